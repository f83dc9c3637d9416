#pragma once
// "Глубинный заземлитель у поверхности многослойного грунта с наполнителем.": a deep electrode
// from the ground surface in a column of fill, R = ρ/(2πL)·[ln(4L/Da) + ρа/ρ·ln(Da/D)], ρ the
// mean along it.
#include "GlubNapForm.h"

class TUGlubNapF : public TGlubNapForm {
    Q_OBJECT
public:
    explicit TUGlubNapF(QWidget* parent = nullptr);
    static void DrawFormulaPekv(draw::Bitmap& bm);
    static void DrawFormulaR(draw::Bitmap& bm);

protected:
    Outcome resistance(const Values& v, const dglub::Lengths& lengths) const override;
    QString calculationLine(double d) const override;
    void writeReportFormulas(ReportWriter& word, bool pictures) override;
};

TUGlubNapF* UGlubNapF();

namespace electrodes {
void registerUGlubNapF();
}
