// The two Word reports of the standard device in multi-layer soil: the device, its electrodes
// and conductor, the layers, the two models told from the reductions' step records, and the
// resistances, as typed formulas or as formula pictures. The skeleton writes the heading, the
// picture, the installation and the verdict around them. One routine serves both variants.
#include "StandNBase.h"

#include "FormulaLayers.h"
#include "FormWidgets.h"
#include "NumText.h"
#include "SechFrame.h"
#include "StandFormula.h"
#include "TwoModelReport.h"
#include "WordReport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

namespace standnreport {

// Both are Cyrillic letters used as indices. They aren't interchangeable with the Latin B that
// some lines pass on purpose, although the two look alike in print.
const QString V = QStringLiteral("В"), G = QStringLiteral("Г");

}  // namespace standnreport

twomodelreport::ReportWords TStandNBase::reportWords(bool pictures) const
{
    // Collects the wording in which this device's report departs from the shared one; members not
    // set here keep their defaults.
    twomodelreport::ReportWords w;
    w.whom = QStringLiteral("вертикального электрода");
    w.depthO = tops();
    w.blockEnd.clear();
    // A carriage return ends a paragraph in Word, so the conductor's part is preceded by an empty
    // one.
    w.conductorLead = QStringLiteral("\r");
    w.lengthIndex = QStringLiteral("B");  // the Latin letter, as the report has always had it
    // The added colon belongs to the typed report; with pictures the title keeps its default
    // ending.
    if (!pictures) w.realTitleEnd = QStringLiteral(" :");
    return w;
}

void TStandNBase::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    using namespace standnreport;
    const auto t = [&word](const QString& s) { WordTypeText(s, word); };
    const auto sub = [&word](const QString& s) { WordTypeSubscript(s, word); };
    // The field texts are read once at the start. The report writes what the form shows and
    // calculates nothing itself.
    const QString to = EditGlub->text(), lv = EditLv->text(), nv = SpinNV->text(), s = EditRasV->text();

    // The device.
    t(QStringLiteral("\rЗаземляющее устройство располагается %1 и представляет собой совокупность "
                     "вертикальных электродов, соединенных между собой горизонтальным проводником.")
          .arg(reportSoil()));
    if (!tops())
        t(QStringLiteral(" При этом торцы вертикальных электродов выводятся на поверхность земли, горизонтальный проводник "
                         "размещается в земле."));
    t(QStringLiteral("\r"));
    if (tops()) {
        // A symbol with an index takes three calls, letter, subscript and the rest, because
        // WordTypeText alone can't lower a character. The splitting of the sentences below has the
        // same reason.
        t(QStringLiteral("Глубина заложения заземляющего устройства: Т"));
        sub(QStringLiteral("O"));
        t(QStringLiteral(" = %1 м.\r").arg(to));
    }

    // The electrodes.
    t(QStringLiteral("\rПараметры вертикальных электродов:\r- конструкция электрода: ") + frmSechV->cmbSech->currentText());
    twomodelreport::writeConstructionEnding(word, frmSechV, V, false);
    t(QStringLiteral("- длина электрода: L"));
    sub(V);
    t(QStringLiteral(" = %1 м;\r").arg(lv));
    if (tops()) {
        t(QStringLiteral("- расстояние от поверхности земли до середины электрода: Т = L"));
        sub(V);
        t(QStringLiteral("/2+T"));
        sub(QStringLiteral("O"));
        // With Lв = 3 and To = 0.7 the line reads 3/2+0.7 = 2.2 m. The surface variant skips it,
        // since its formula for rв has no depth term.
        t(QStringLiteral(" = %1/2+%2 = %3 м;\r").arg(lv, to, EditT->text()));
    }
    t(QStringLiteral("- количество электродов: N"));
    sub(V);
    t(QStringLiteral(" = %1 шт.;\r- расстояние между электродами: s = %2 м;\r").arg(nv, s));
    // Only the layout in several rows states its size: b electrodes in a row and a rows. The other
    // layouts are fully described by their name.
    if (layout() == stand::Rows) {
        const stand::RowSize size = rowSize();
        t(QStringLiteral("- порядок размещения электродов: %1; количество электродов в ряду: b = %2 шт.; количество рядов: a = %3 шт.")
              .arg(layout(), QString::number(size.b), QString::number(size.a))
          + (reportPartsGoOn() ? QStringLiteral(";\r") : QStringLiteral("\r")));
    } else {
        // The ending depends on whether the hook below continues the list: a semicolon when more
        // items follow, a full stop when this is the last. A subclass that adds items in
        // reportExtra must therefore also answer reportPartsGoOn accordingly.
        t(QStringLiteral("- порядок размещения электродов: %1").arg(layout())
          + (reportPartsGoOn() ? QStringLiteral(";\r") : QStringLiteral(".\r")));
    }
    reportExtra(word, Place::Electrodes, pictures);
    // advance is called after each finished part, here and in the routines called below. A new
    // part needs its own call at its end to keep the steps even.
    advance();

    // The conductor.
    t(QStringLiteral("\rПараметры горизонтального проводника:\r- конструкция проводника: ") + frmSechG->cmbSech->currentText());
    twomodelreport::writeConstructionEnding(word, frmSechG, G, true);
    // This item exists only where the electrodes reach the surface; otherwise the depth was given
    // for the whole device above.
    if (!tops()) t(QStringLiteral("- глубина заложения проводника: Т = %1 м;\r").arg(to));
    // The index of Nв is the Latin B here, as the reports have always had it.
    twomodelreport::writeConductorLength(word, layout(), cmbRazmerRyad->currentText(), nv, s, EditLg->text(),
                                         reportPartsGoOn() ? QStringLiteral(";\r") : QStringLiteral(".\r"), QStringLiteral("B"));
    reportExtra(word, Place::Conductor, pictures);
    advance();

    // The layers.
    t(QStringLiteral("\rМногослойный грунт в месте расположения заземляющего устройства.\r"));
    // The electrodes' correction line ends with a blank, their length's index with the Latin B.
    twomodelreport::writeLayers(word, Layers->rows(TLayerGridPair::V), Layers->rows(TLayerGridPair::G),
                                QStringLiteral("вертикального электрода"), advance, true,
                                {QStringLiteral("; "), QStringLiteral("_B")});
    t(QStringLiteral("\r"));
    reportExtra(word, Place::Layers, pictures);
    advance();

    // The models.
    const twomodelorder::ModelSections m = modelSections();
    // The models are told from the same ModelSections as in the calculation order, so the two
    // documents can't name different steps. The flag selects pictures or typed formulas, and
    // reportWords gets it too because one title differs.
    twomodelreport::writeModels(word, m, reportWords(pictures), advance, pictures);
    // The conductor's ratio lines end its section with an empty paragraph.
    if (num::parseOr(m.fg.pe1, 0) != num::parseOr(m.fg.pe2, 0)) t(QStringLiteral("\r"));
    // The comparison above is between numbers, not texts, so two spellings of one value count as
    // equal. Unreadable texts both become 0 and add no paragraph either.
    reportExtra(word, Place::Models, pictures);
    advance();

    // Up to here both kinds of report share one path; only the resistances have a routine of their
    // own for each kind.
    if (pictures) WriteReportResistancePictures(word, advance);
    else WriteReportResistanceLines(word, advance);
}

// Goes from one electrode to all of them, from the conductor alone to the conductor among the
// electrodes, and then to the total, each step using the result before it. It calls advance seven
// times, as WriteReportResistancePictures does, so both kinds of report take the same number of
// steps here.
void TStandNBase::WriteReportResistanceLines(ReportWriter& word, const std::function<void()>& advance)
{
    using namespace standnreport;
    const QString lv = EditLv->text(), nv = SpinNV->text(), s = EditRasV->text();
    const QString rv1 = partTexts().rv1, rg1 = partTexts().rg1, kig = EditKIG->text();
    const QString all = QStringLiteral("вертикальных электродов");

    reportElectrodeResistanceLines(word);
    advance();
    twomodelreport::writeUtilisation(word, QStringLiteral("Коэффициент использования вертикальных электродов:\r"), V,
                                     EditKIV->text(), nv, s, lv);
    advance();
    // The resistance of one electrode is divided by the count times the utilisation coefficient.
    // With rв = 30, 10 electrodes and a coefficient of 0.6 this is 30/(10*0.6) = 5 Ohm.
    twomodelreport::writeElementsSum(word, all, rv1, nv, EditKIV->text(), partTexts().rv);
    advance();
    reportConductorAloneLines(word);
    advance();
    twomodelreport::writeUtilisation(word, QStringLiteral("Коэффициент использования горизонтального проводника:\r"), G, kig,
                                     nv, s, lv);
    advance();
    twomodelreport::writeConductorWithElements(word, all, rg1, kig, partTexts().rg);
    advance();
    twomodelreport::writeTotal(word, partTexts().rv, partTexts().rg, EditVS1->text());
    advance();
}

void TStandNBase::reportConductorAloneLines(ReportWriter& word)
{
    // The variant flag goes along with the depth because the same field is called To in one
    // variant and T in the other.
    twomodelreport::writeConductorAlone(word, partTexts().peg, EditLg->text(), frmSechG->designDiameterText(),
                                        EditGlub->text(), partTexts().rg1, tops());
}

void TStandNBase::reportElectrodeResistanceLines(ReportWriter& word)
{
    using namespace standnreport;
    // Types a text and sets the given letters in it as indices. The formulas can so be written as
    // whole strings, instead of being cut at every index as in WriteReport.
    const auto low = [&word](const QString& text, const QString& letters) {
        standformula::WordTypeWithSubscripts(text, letters, word);
    };
    const QString lv = EditLv->text(), rv1 = partTexts().rv1;
    WordTypeText(QStringLiteral("Сопротивление одного вертикального электрода:\r"), word);
    word.alignCenter();
    low(QStringLiteral("rВ = "), V);
    // The rho needs the symbol font and its index has several characters, so the start of the
    // formula is typed in separate calls. The rest of the same line follows from the branch for
    // the variant.
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeSubscript(QStringLiteral("Э_В"), word);
    const QString dv = frmSechV->designDiameterText(), pev = partTexts().pev;
    if (tops()) {
        low(QStringLiteral("/(2*П*LВ) * [Ln(2*LВ/DВ)+1/2*Ln((4*Т+LВ)/(4*Т-LВ))], Ом;\r"), V);
        // The placeholders are numbered by argument, not by place: %6 is pi and comes second in
        // the line. The argument list must keep its order if the text is rearranged.
        low(QStringLiteral("rВ = %1/(2*%6*%2) * [Ln(2*%2/%3)+1/2*Ln((4*%4+%2)/(4*%4-%2))] = %5 Ом.\r")
                .arg(pev, lv, dv, EditT->text(), rv1, num::pi(rv1)),
            V);
    } else {
        low(QStringLiteral("/(2*П*LВ) * Ln(4*LВ/DВ), Ом;\r"), V);
        low(QStringLiteral("rВ = %1/(2*%5*%2) * Ln(4*%2/%3) = %4 Ом.\r").arg(pev, lv, dv, rv1, num::pi(rv1)), V);
    }
    // Alignment stays in force for what is typed next, so it is set back here; without this the
    // following parts would be centred as well.
    word.alignLeft();
}

void TStandNBase::WriteReportResistancePictures(ReportWriter& word, const std::function<void()>& advance)
{
    using namespace standnreport;
    using standformula::frac;
    using standformula::text;
    using twomodelreport::marks;
    using twomodelreport::sub2;
    const auto t = [&word](const QString& s) { WordTypeText(s, word); };
    // One bitmap serves all the pictures. Each is drawn and inserted before the next is drawn over
    // it, so drawing and inserting must stay paired as in the lambda below.
    draw::Bitmap bm = NewFormulaBitmap();
    // The resistances' pictures are numbered from 1 again.
    int pictures = 0;
    const auto picture = [&](const std::vector<standformula::Piece>& pieces, int tail = 10) {
        standformula::drawPieces(bm, pieces, false, tail);
        WordInsertFormulaBitmap(bm, word, pictures);
    };
    // A title, then its two pictures centred.
    const auto block = [&](const QString& title, const std::vector<standformula::Piece>& symbols,
                           const std::vector<standformula::Piece>& numbers, int symbolsTail = 10) {
        // The title is typed while the alignment is still left, and left is restored after the
        // pictures. Each block can therefore rely on the state the previous one left behind.
        t(title + u'\r');
        word.alignCenter();
        picture(symbols, symbolsTail);
        picture(numbers);
        word.alignLeft();
        advance();
    };
    const QString lv = EditLv->text(), nv = SpinNV->text(), s = EditRasV->text();
    const QString rv1 = partTexts().rv1, kiv = EditKIV->text(), rv = partTexts().rv;
    const QString rg1 = partTexts().rg1, kig = EditKIG->text(), rg = partTexts().rg;

    FormulaPieces a1, a2;
    // The pieces come from a separate method that fills two lists, symbols and figures. The
    // conductor's formula below is obtained in the same way, and block treats these lists like the
    // ones written in place.
    reportElectrodePictures(a1, a2);
    block(QStringLiteral("Сопротивление одного вертикального электрода:"), a1, a2);

    twomodelreport::writeUtilisation(word, QStringLiteral("Коэффициент использования вертикальных электродов:\r"), V, kiv, nv,
                                     s, lv);
    advance();

    // In the symbols the letter h is marked 's' and appears as the Greek eta, the utilisation
    // coefficient. The figures need no marks, because they hold neither indices nor symbols.
    block(QStringLiteral("Общее сопротивление вертикальных электродов:"),
          {text(QStringLiteral("RВ = "), sub2()),
           frac(QStringLiteral("rВ"), QStringLiteral("NВ*hВ"), sub2(), marks({{2, 'b'}, {4, 's'}, {5, 'b'}})),
           text(QStringLiteral(", Ом;"))},
          {text(QStringLiteral("RВ = "), sub2()), frac(rv1, nv + u'*' + kiv), text(QStringLiteral(" = %1 Ом.").arg(rv))});

    FormulaPieces c1, c2;
    reportConductorPictures(c1, c2);
    block(QStringLiteral("Сопротивление только горизонтального проводника:"), c1, c2);

    twomodelreport::writeUtilisation(word, QStringLiteral("Коэффициент использования горизонтального проводника:\r"), G, kig,
                                     nv, s, lv);
    advance();

    // The last argument removes the margin after the symbols' picture. It applies to this picture
    // alone; the figures below it keep the default of 10.
    block(QStringLiteral("Сопротивление горизонтального проводника с учетом влияния вертикальных электродов:"),
          {text(QStringLiteral("RГ = "), sub2()), frac(QStringLiteral("rГ"), QStringLiteral("hГ"), sub2(), marks({{1, 's'}, {2, 'b'}})),
           text(QStringLiteral(", Ом;"))},
          {text(QStringLiteral("RГ = "), sub2()), frac(rg1, kig), text(QStringLiteral(" = %1 Ом.").arg(rg))}, 0);

    const FormulaMarks vg = marks({{2, 'b'}, {5, 'b'}});
    // The two parts act in parallel, so the total is product over sum: with RВ = 10 and RГ = 15 it
    // is 150/25 = 6 Ohm, below either of them.
    block(QStringLiteral("Общее сопротивление заземляющего устройства:"),
          {text(QStringLiteral("R = ")), frac(QStringLiteral("RВ*RГ"), QStringLiteral("RВ+RГ"), vg, vg), text(QStringLiteral(", Ом;"))},
          {text(QStringLiteral("R = ")), frac(rv + u'*' + rg, rv + u'+' + rg), text(QStringLiteral(" = %1 Ом.").arg(EditVS1->text()))});
}

void TStandNBase::reportElectrodePictures(FormulaPieces& a1, FormulaPieces& a2) const
{
    using standformula::frac;
    using standformula::text;
    using twomodelreport::marks;
    using twomodelreport::sub2;
    const QString lv = EditLv->text(), rv1 = partTexts().rv1, dv = frmSechV->designDiameterText();
    const FormulaMarks roV = marks({{1, 's'}, {2, 'b'}, {3, 'b'}, {4, 'b'}});
    // Both lists are built in step, a1 with the symbols and a2 with the values at the same places.
    // The assignments discard what the caller's lists held, and the branches below append the part
    // that depends on the variant.
    a1 = {text(QStringLiteral("rВ = "), sub2()),
          frac(QStringLiteral("rЭ_В"), QStringLiteral("2*П*LВ"), roV, marks({{6, 'b'}}))};
    a2 = {text(QStringLiteral("rВ = "), sub2()),
          frac(partTexts().pev, QStringLiteral("2*") + num::pi(rv1) + QStringLiteral("*") + lv)};
    if (tops()) {
        const QString t2 = EditT->text();
        a1.insert(a1.end(), {text(QStringLiteral(" * [ Ln")), frac(QStringLiteral("2*LВ"), QStringLiteral("DВ"), marks({{4, 'b'}}), sub2()),
                             text(QStringLiteral(" + 0,5*Ln")),
                             frac(QStringLiteral("4*T+LВ"), QStringLiteral("4*T-LВ"), marks({{6, 'b'}}), marks({{6, 'b'}})),
                             text(QStringLiteral(" ], Ом;"))});
        // With T = 2.2 and Lв = 3 the last fraction reads 4*2.2+3 over 4*2.2-3. The depth used is
        // the middle's, from EditT, not the depth of the tops.
        a2.insert(a2.end(), {text(QStringLiteral(" * [ Ln")), frac(QStringLiteral("2*") + lv, dv), text(QStringLiteral(" + 0,5*Ln")),
                             frac(QStringLiteral("4*%1+%2").arg(t2, lv), QStringLiteral("4*%1-%2").arg(t2, lv)),
                             text(QStringLiteral(" ] = %1 Ом.").arg(rv1))});
    } else {
        a1.insert(a1.end(), {text(QStringLiteral(" * Ln")), frac(QStringLiteral("4*LВ"), QStringLiteral("DВ"), marks({{4, 'b'}}), sub2()),
                             text(QStringLiteral(", Ом;"))});
        a2.insert(a2.end(), {text(QStringLiteral(" * Ln")), frac(QStringLiteral("4*") + lv, dv),
                             text(QStringLiteral(" = %1 Ом.").arg(rv1))});
    }
}

void TStandNBase::reportConductorPictures(FormulaPieces& symbols, FormulaPieces& numbers) const
{
    using standformula::frac;
    using standformula::text;
    using twomodelreport::marks;
    using twomodelreport::sub2;
    const QString lg = EditLg->text(), to = EditGlub->text(), dg = frmSechG->designDiameterText();
    const FormulaMarks roV = marks({{1, 's'}, {2, 'b'}, {3, 'b'}, {4, 'b'}});
    // The text and the marks are picked by the same flag, because the index of T shifts the one of
    // D from the fourth place to the fifth.
    const QString under = tops() ? QStringLiteral("TO*DГ") : QStringLiteral("T*DГ");
    const FormulaMarks underMarks = tops() ? marks({{2, 'b'}, {5, 'b'}}) : marks({{4, 'b'}});
    symbols = {text(QStringLiteral("rГ = "), sub2()),
           frac(QStringLiteral("rЭ_Г"), QStringLiteral("2*П*LГ"), roV, marks({{6, 'b'}})), text(QStringLiteral(" * Ln")),
           frac(QStringLiteral("LГ2"), under, marks({{2, 'b'}, {3, 'p'}}), underMarks), text(QStringLiteral(", Ом;"))};
    // The exponent is appended to the number as a plain digit and raised by its mark. A length of
    // 24.5 becomes "24.52" with a mark at position 5, the text's size plus one, and appears as
    // 24.5 squared; without the mark it would read as 24.52.
    numbers = {text(QStringLiteral("rГ = "), sub2()), frac(partTexts().peg, QStringLiteral("2*") + num::pi(partTexts().rg1) + QStringLiteral("*") + lg),
           text(QStringLiteral(" * Ln")), frac(lg + u'2', to + u'*' + dg, marks({{int(lg.size()) + 1, 'p'}})),
           text(QStringLiteral(" = %1 Ом.").arg(partTexts().rg1))};

}
