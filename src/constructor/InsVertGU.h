#pragma once
// Placing vertical electrodes along the selected conductor or along every branch of
// conductors, by one of six rules, with a preview and a report of what is skipped.
#include "InsVertGCalc.h"
#include "PlacementDlg.h"

class QCheckBox;
class QLineEdit;

namespace kont {

class TInsVertGF : public zu::TPlacementDlg {
    Q_OBJECT
public:
    explicit TInsVertGF(QWidget* parent = nullptr);
    // The selected conductor, every conductor and electrode, the snap step; the plan and its
    // rulers for the preview; the length proposed.
    void setInput(const PlacementInput& in, int scale, const zu::PlanPainting& plan, const QImage& top, const QImage& left,
                  const QString& length);
    // Checks the fields, places and reports; false (with its message) when anything is refused.
    bool PlaceElectrodes() override;
    void FillSpacingList();
    const Placement& result() const { return result_; }
    double length() const { return input_.L; }

    QCheckBox* chkUseToAll;
    QLineEdit* EditVertElekKol;

protected:
    std::vector<std::pair<QPointF, double>> placed() const override;
    void fillLists() override { FillSpacingList(); }

private:
    void rdgTipClick();
    // The offset and the length as far as they read; false with a message otherwise.
    bool readCommon(bool offset);
    PlacementInput input_;
    Placement result_;
};

}  // namespace kont
