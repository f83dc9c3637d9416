#pragma once
// What the two electrode placement dialogs share: the rule, the offset, count, spacing and
// length fields, the legend, the preview of the new electrodes over the plan and the report.
#include "ZuDialog.h"

#include <QPointF>
#include <vector>

class QComboBox;
class QFormLayout;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;
class TRadioGroup;

namespace zu {

class TPlacementDlg : public TZuDialog {
    Q_OBJECT
public:
    // Checks the inputs and computes the positions and the report; false when an input fails.
    virtual bool PlaceElectrodes() = 0;
    bool CloseQuery() override { return PlaceElectrodes(); }
    void ClearPreview();

    TRadioGroup* rdgTip;
    QLineEdit* EditVertElekOtstup;
    QComboBox* cmbVertElekShag;
    QLineEdit* EditL;
    QPlainTextEdit* Memo1;
    TPlanPreview* preview_;

protected:
    struct Texts {
        QString rules;          // caption of the rule group
        QStringList items;      // the rules
        QString offsetLabel;
        QString offset;         // its first value
        SpinDown offsetDown;
    };
    // `above` (may be null) stands over the rules; the count row goes in with addCountRow.
    TPlacementDlg(QWidget* parent, const QString& name, const QString& caption, int helpContext, const Texts& t,
                  QWidget* above = nullptr);
    // The count field with its spin button (steps of 1 within minimum .. maximum).
    void addCountRow(QWidget* field, int minimum, int maximum);
    void setPlan(int scale, const PlanPainting& plan, const QImage& top, const QImage& left, const QString& length);
    // The new electrodes (position and length) after a successful PlaceElectrodes.
    virtual std::vector<std::pair<QPointF, double>> placed() const = 0;
    // The proposed counts or spacings for the present length.
    virtual void fillLists() = 0;
    void showEvent(QShowEvent* e) override;
    int scale_ = 500;

private:
    QFormLayout* fields_;
};

}  // namespace zu
