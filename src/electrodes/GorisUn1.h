#pragma once
// "Горизонтальный заземлитель в земле 1.": the buried horizontal electrode by the second
// method, R = ρ/(2πL)·[ln(L²/(D·T)) + 2T/L − 0,5·(2T/L)² − 0,61].
#include "HorizForm.h"

// The picture of that formula, ρ drawn as `ro` with `roMarks` over `under`; `l2` is the
// numerator of the logarithm with its "2", `dt` its denominator (shared with ρэ in
// two-layer soil).
void DrawBuried1Formula(draw::Bitmap& bm, const QString& ro, const FormulaMarks& roMarks, const QString& under,
                        const QString& l2, const QString& dt, const QString& t, const QString& l, const QString& tail);
// The report's lines of that formula: typed (ρ as the Symbol r with `roIndex`) or two
// pictures numbered from 1.
void WriteBuried1R(ReportWriter& word, bool pictures, const FormulaMarks& roMarks, const QString& roIndex,
                   const QString& ro, const QString& l, const QString& d, const QString& t, const QString& r);

class TGorizFm1 : public THorizForm {
    Q_OBJECT
public:
    explicit TGorizFm1(QWidget* parent = nullptr);
    int HelpContext() const override { return 303; }

    void ShowCalculationLine(double d) override;
    static void DrawFormulaR(draw::Bitmap& bm);
    QString ReportHeading() const override { return QStringLiteral("Горизонтальный заземлитель в земле."); }

protected:
    double formulaR(double ro0, double k, double l, double d, double t, double& ro) const override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
};

TGorizFm1* GorizFm1();

namespace electrodes {
void registerGorizFm1();
}
