#pragma once
// Placing vertical electrodes along the perimeter of a contour by one of six rules.
#include "InsVertCalc.h"
#include "PlacementDlg.h"

class QComboBox;

namespace zu {

class TInsVertF : public TPlacementDlg {
    Q_OBJECT
public:
    explicit TInsVertF(QWidget* parent = nullptr);
    void setInput(const InsVertInput& in, int scale, const PlanPainting& plan, const QImage& top, const QImage& left,
                  const QString& length);
    bool PlaceElectrodes() override;
    void FillCountAndSpacingLists();
    const InsVertOutcome& result() const { return result_; }

    QComboBox* cmbVertElekKol;

protected:
    std::vector<std::pair<QPointF, double>> placed() const override;
    void fillLists() override { FillCountAndSpacingLists(); }

private:
    void ruleClick();
    InsVertInput input_;
    InsVertOutcome result_;
};

}  // namespace zu
