#pragma once
// "Многопластинчатый заземлитель в земле.": n equal plates on edge at the depth To in one row
// at the spacing s, along or across the axis of the complex device, rectangular (b × a) or
// round (D, taken as the square of equal area): R = ρ/(2πa)·[ln(4a/b) + a/(4To)]/(n·k), or
// with a/(2To), k from ki_plast.db by n, s/b and the orientation.
#include "ShapeForm.h"

class TCountEdit;
class DbGrid;
class DbNavigator;
class QTabWidget;
class TRadioGroup;

class TDPlManyF : public TShapeForm {
    Q_OBJECT
public:
    explicit TDPlManyF(QWidget* parent = nullptr);
    int HelpContext() const override { return 401; }

    enum SizeIndex { B, A, Diam, To, S, N };

    QTabWidget* PageControl1;
    DbGrid* DBGrid1;
    DbNavigator* DBNavigator1;
    TRadioGroup *rdgOrient = nullptr, *rdgForma = nullptr, *rdgFormula = nullptr;
    QLineEdit *EditB, *EditA, *EditDiam, *EditGlub, *EditS, *EditKI;
    TCountEdit* SpinN;
    QLabel *lblRangeB, *lblRangeA, *lblRangeD, *lblRangeT, *lblRangeS, *lblRangeN;

    bool round() const;
    void rdgOrientClick();
    void rdgFormaClick();
    void rdgFormulaClick();
    static void DrawFormulaR(int index, draw::Bitmap& bm);
    draw::Bitmap DrawScheme(int scale) override;
    std::optional<draw::Bitmap> DrawLeftView(int scale) override;
    std::optional<draw::Bitmap> DrawTopView(int scale) override;

protected:
    Values fieldValues() const override;
    bool Compute() override;
    FitStep FitCompute() override;
    double shapeR(Values& v) const override;
    QString calculationLine() const override;
    QString resultText(double r) const override;
    void linkSizes(int changed, Values& v) override;
    void deriveSizes(int changed, Values& v) override;
    void sweepLink(int changed, Values& v) override;
    void showRanges() override;
    std::vector<int> sweepSizes(int i) const override;
    void FitSet(const QString& name, double value) override;
    void writeBack(const Values& v) override;
    void FitWriteBack(const FitOutcome& outcome) override;
    void ActivateFields() override;
    QString reportDescription() const override;
    void writeFormulaLines(ReportWriter& word) const override;
    void drawFormula(draw::Bitmap& bm, bool numbers) const override;
    void WriteReportPictures(ReportWriter& word) override;

private:
    // R and k of the values; no value (and the lookup's message) without a table cell.
    struct Outcome {
        std::optional<double> r;
        double k = 0;
        QString problem;
    };
    Outcome evaluate(Values& v) const;
    QString orientKey() const;
    // The scheme's measures in pixels: depth, spacing, the plate's horizontal and vertical
    // extent, its edges, the count; whether the height label fits beside the plate.
    struct SchemeSizes {
        int t, sp, l, h, y1, y2, n;
        double to, s, length, height;
        bool fits, along, round;
    };
    SchemeSizes schemeSizes(int scale) const;
    QString pictureName() const;
    double fitK_ = 0;
};

namespace electrodes {
void registerDPlManyF();
}
