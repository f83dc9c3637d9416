#pragma once
// "Глубинный заземлитель в многослойном грунте с наполнителем 1.": a deep electrode with its
// top at the depth T in a column of fill, R = Pср/(2π·Σ Li/ρi) + ρа/(2πL)·ln(Da/D), Pср from
// Psr.db by T/L and Da/L.
#include "GlubNapForm.h"

class TDGlubNapF : public TGlubNapForm {
    Q_OBJECT
public:
    explicit TDGlubNapF(QWidget* parent = nullptr);
    static void DrawFormulaR(draw::Bitmap& bm);

protected:
    Outcome resistance(const Values& v, const dglub::Lengths& lengths) const override;
    QString calculationLine(double d) const override;
    bool psrIsMean() const override { return false; }
    void writeReportRatios(ReportWriter& word) override;
    void writeReportFormulas(ReportWriter& word, bool pictures) override;
};

TDGlubNapF* DGlubNapF();

namespace electrodes {
void registerDGlubNapF();
}
