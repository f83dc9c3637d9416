// The reports' shared paragraphs of the deep electrodes with fill: the description, the
// layers of the main soil, the fill soil and the construction.
#include "GlubNapForm.h"

#include "DGlubDraw.h"
#include "FormulaLayers.h"
#include "LayerModelForm.h"
#include "NumText.h"
#include "SechFrame.h"
#include "WordReport.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLineEdit>

QString TGlubNapForm::ReportHeading() const
{
    // The methods' numbers stay off the heading.
    QString heading = texts_.caption;
    // Only an ending " 1." or " 2." is cut, so "Заземлитель 2." becomes "Заземлитель."; a caption
    // with another ending goes out unchanged.
    if (heading.endsWith(QStringLiteral(" 1.")) || heading.endsWith(QStringLiteral(" 2."))) heading = heading.chopped(3) + u'.';
    return heading;
}

// WriteReport appends " м." to this text, so an override has to end with a bare number too. The
// argument is unused here.
QString TGlubNapForm::fillDescription(bool) const { return QStringLiteral("диаметром Da = ") + EditDa->text(); }

// The total grows with the layers because writeLayerList is handed the same advance callback as
// the fixed steps of WriteReport and writeSoilAndConstruction.
int TGlubNapForm::ReportSteps() const { return LayerGrid1->rowCount() + 8; }

// L and ρ are copied from their fields as text, so EditPsr must already hold the mean of the last
// calculation. That is why writeSoilAndConstruction calls this only under psrIsMean().
void TGlubNapForm::writeMeanResistivity(ReportWriter& word, bool pictures)
{
    const layers::LayerRows rows = LayerGrid1->rows();
    const QString l = EditDlina->text(), ro = EditPsr->text();
    WordTypeText(QStringLiteral("\rСреднее удельное сопротивление многослойного грунта по глубине скважины:\r"), word);
    // With one layer the sum has a single term and the mean is simply that layer's ρ1, so no
    // fraction is drawn. The return comes before alignCenter(), so the alignment needs no
    // restoring. Without pictures a single layer still goes through the general text below.
    if (pictures && rows.size() == 1) {
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeText(QStringLiteral(" = "), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeSubscript(QStringLiteral("1"), word);
        WordTypeText(QStringLiteral(" = ") + ro + QStringLiteral(" Ом м.\r"), word);
        return;
    }
    word.alignCenter();
    if (pictures) {
        // The lists run in parallel, one entry per layer, with the symbols numbered from 1: two
        // layers give L1, L2 and r1, r2. The letter r stands for ρ.
        QStringList ls, rs, primed, li, ri;
        for (int i = 0; i < rows.size(); ++i) {
            ls << QStringLiteral("L") + QString::number(i + 1);
            rs << QStringLiteral("r") + QString::number(i + 1);
            primed << QStringLiteral("false");
            li << rows[i].li;
            ri << rows[i].ro;
        }
        draw::Bitmap bm = NewFormulaBitmap();
        WordInsertHarmonicFormula(bm, word, QStringLiteral("r"), QStringLiteral("L"), ls, rs, primed, reportCounter_);
        WordInsertHarmonicNumbers(bm, word, QStringLiteral("r"), l, ro, li, ri, reportCounter_);
    } else {
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeText(QStringLiteral(" = L / ("), word);
        dglubdraw::typeSymbolicSum(word);
        WordTypeText(QStringLiteral("), Ом м;\r"), word);
        // Layers of 4 m at 100 and 6 m at 50 with L = 10 print as 10 / (4/100+6/50) = 62,5, since
        // the sum is 0,16.
        QStringList terms;
        for (const layers::LayerRow& r : rows) terms << r.li + u'/' + r.ro;
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeText(QStringLiteral(" = ") + l + QStringLiteral(" / (") + terms.join(u'+') + QStringLiteral(") = ") + ro
                         + QStringLiteral(" Ом м.\r"),
                     word);
    }
    word.alignLeft();
}

double TGlubNapForm::writeSoilAndConstruction(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    writeLayerList(word, LayerGrid1->rows(), QStringLiteral(" м; \r"), advance, true,
                   QStringLiteral("заземлителя"),
                   QStringLiteral("Грунты в месте расположения заземляющего устройства.\rОсновной многослойный грунт:\r"));
    const QString k = pFrame->EditPKV->text(), ro0 = pFrame->EditRo0->text();
    // The mean's paragraph begins with its own break.
    const QString end = psrIsMean() ? QString() : QStringLiteral("\r");
    WordTypeText(QStringLiteral("Грунт - наполнитель: ") + pFrame->ComboGrunt->currentText()
                     + QStringLiteral("; удельное сопротивление "),
                 word);
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeSubscript(QStringLiteral("а"), word);
    // The comparison is on the text. For ρ0 = 50 and a factor of 1,2 the long wording ends in
    // "50*1,2 = 60", the product being read from EditRo and not multiplied here; for "1" the plain
    // ρ0 is enough.
    if (k != QLatin1String("1")) {
        WordTypeText(QStringLiteral(" = ") + ro0 + QStringLiteral(" Ом м; поправочный коэффициент ") + k
                         + QStringLiteral("; с учетом поправочного коэффициента "),
                     word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeSubscript(QStringLiteral("а"), word);
        WordTypeText(QStringLiteral(" = ") + ro0 + u'*' + k + QStringLiteral(" = ") + pFrame->EditRo->text()
                         + QStringLiteral(" Ом м.") + end,
                     word);
    } else {
        WordTypeText(QStringLiteral(" = ") + ro0 + QStringLiteral(" Ом м.") + end, word);
    }
    advance();
    if (psrIsMean()) writeMeanResistivity(word, pictures);
    advance();
    // D comes back from the construction paragraph, for callers whose formulas need the number.
    return WriteConstructionParagraph(word, frmSech1, QStringLiteral("D"));
}

void TGlubNapForm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    WordTypeText(QStringLiteral("\rЗаземляющее устройство представляет собой глубинный заземлитель длиной L = ")
                     + EditDlina->text() + QStringLiteral(" м, расположенный в грунте - наполнителе ")
                     + fillDescription(pictures) + QStringLiteral(" м.\r"),
                 word);
    advance();
    // Must precede writeSoilAndConstruction, which may already insert the pictures of the mean.
    // The counter is a member because separate methods share it, so without the reset a second
    // report would carry on from the first one's count.
    reportCounter_ = 0;
    writeSoilAndConstruction(word, pictures, advance);
    writeReportRatios(word);
    advance();
    WordTypeText(QStringLiteral("Сопротивление растеканию заземлителя:\r"), word);
    word.alignCenter();
    writeReportFormulas(word, pictures);
    word.alignLeft();
    advance();
}
