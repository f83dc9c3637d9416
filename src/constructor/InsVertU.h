#pragma once
// Placing vertical electrodes along the perimeter of a contour by one of six rules.
#include "InsVertCalc.h"
#include "ZuDialog.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class TRadioGroup;

namespace zu {

class TInsVertF : public TZuDialog {
    Q_OBJECT
public:
    explicit TInsVertF(QWidget* parent = nullptr);
    void setInput(const InsVertInput& in, int scale, const QImage& plan, const QImage& top, const QImage& left,
                  const QString& length);
    // Checks the inputs and computes the positions and the report; false when an input fails.
    bool PlaceElectrodes();
    bool CloseQuery() override { return PlaceElectrodes(); }
    void ClearPreview();
    void FillCountAndSpacingLists();
    const InsVertOutcome& result() const { return result_; }

    TRadioGroup* rdgTip;
    QLineEdit* EditVertElekOtstup;
    QComboBox* cmbVertElekKol;
    QComboBox* cmbVertElekShag;
    QLineEdit* EditL;
    QPlainTextEdit* Memo1;
    TPlanPreview* preview_;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ruleClick();
    InsVertInput input_;
    InsVertOutcome result_;
    int scale_ = 500;
};

}  // namespace zu
