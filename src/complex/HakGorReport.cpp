// The two reports of the horizontal electrolytic electrodes: one-line formulas or formula
// pictures; they read the texts the last calculation left in the form and tell the reduction
// from the step record of the last reduction.
#include "HakGorU.h"

#include "Formula.h"
#include "FormWidgets.h"
#include "KitData.h"
#include "LayerModelForm.h"
#include "NumText.h"
#include "WordReport.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>


// Writes the report from top to bottom: electrodes, layers and fill, soil model, r, Ки, R. The
// flag pictures selects drawn or typed formulas, and both forms take their numbers from the same
// fields. Calls to advance mark the progress steps, some made here and some by the helpers that
// receive it, and ReportSteps has to agree with their number.
void THakGorF::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    const QString l = EditLe->text(), t = EditGlub->text();
    WordTypeText(QStringLiteral("\rЗаземляющее устройство располагается в многослойной земле и представляет собой совокупность "
                                "горизонтальных электролитических электродов компании \"Хакель Рос\", соединенных между собой "
                                "горизонтальным проводником. При этом горизонтальные электроды помещаются в высокопроводящий "
                                "грунт-наполнитель. Сопротивление растеканию горизонтального проводника в расчете не "
                                "учитывается.\r\r"),
                 word);

    // The electrodes and their placement.
    QString placement = QStringLiteral("- порядок размещения электродов: ") + ComboRazm->currentText();
    // For rows the size text is split at the Latin x: "5x3" means 5 electrodes in a row and 3
    // rows.
    if (ComboRazm->currentText() == stand::Rows) {
        const QString size = cmbRazmerRyad->currentText();
        const qsizetype x = size.indexOf(u'x');
        placement += QStringLiteral("; количество электродов в ряду: b = ") + size.left(x) +
                     QStringLiteral(" шт.; количество рядов: a = ") + size.mid(x + 1) + QStringLiteral(" шт.;\r");
    } else {
        // Both branches end the item with a line break, because the text that follows placement
        // starts a new list item.
        placement += QStringLiteral(";\r");
    }
    // The line for La shows the sum with its terms, such as 2.5+2*0.1 = 2.7, but the total is the
    // text of EditLa and is not added up again here.
    WordTypeText(QStringLiteral("Параметры горизонтальных электролитических электродов:\r- шифр электрода: ") +
                     cmbShifrElektrod->currentText() + QStringLiteral(";\r- материал электрода: ") + EditMaterialElektrod->text() +
                     QStringLiteral(";\r- диаметр электрода: D = ") + EditDe->text() + QStringLiteral(" м;\r- длина электрода: L = ") +
                     l + QStringLiteral(" м;\r- глубина заложения электрода: Т = ") + t +
                     QStringLiteral(" м;\r- коэффициент солевой обработки: C = ") + EditC->text() +
                     QStringLiteral(";\r- количество электродов: N = ") + SpinNe->text() +
                     QStringLiteral(" шт.;\r- расстояние между электродами: s = ") + EditRasE->text() + QStringLiteral(" м;\r") +
                     placement + QStringLiteral("- разность полудлин наполнителя и электрода: dL = ") + Edit_dL->text() +
                     QStringLiteral(" м;\r- длина наполнителя электрода: Lа = L+2*dL = ") + l + QStringLiteral("+2*") +
                     Edit_dL->text() + QStringLiteral(" = ") + EditLa->text() +
                     QStringLiteral(" м;\r- диаметр наполнителя электрода: Da = ") + EditDa->text() + QStringLiteral(" м.\r\r"),
                 word);
    advance();

    // The layers and the fill.
    const layers::LayerRows rows = LayerGrid1->rows();
    // The list receives advance so that it can report progress while it goes through the layers.
    writeLayerList(word, rows, QStringLiteral(" м; \r"), advance, false);
    WordTypeText(QStringLiteral("\rГрунт - наполнитель для горизонтального электрода:\r- тип грунта: ") +
                     pFrameNap->ComboGrunt->currentText() + QStringLiteral(";\r- удельное сопротивление грунта-наполнителя: "),
                 word);
    typeRho(QStringLiteral("Н_0"), word);
    WordTypeText(QStringLiteral(" = ") + pFrameNap->EditRo0->text() + QStringLiteral(" Ом м;\r"), word);
    // The comparison is with the text "1" and not with a number. At exactly "1" the calculated
    // resistivity equals the initial one, so the report leaves out the coefficient and the
    // product; another text takes the long form.
    if (pFrameNap->EditPKV->text() != QLatin1String("1")) {
        WordTypeText(QStringLiteral("- поправочный коэффициент грунта-наполнителя: Kпн = ") + pFrameNap->EditPKV->text() +
                         QStringLiteral(";\r- расчетное удельное сопротивление грунта-наполнителя:\r"),
                     word);
        typeRho(QStringLiteral("Н"), word);
        WordTypeText(QStringLiteral(" = "), word);
        typeRho(QStringLiteral("H_0"), word);
        // The product is written out from the fields: ρ0 = 10 with Kп = 1.5 reads 10*1.5 = 15, the
        // last number being the frame's own calculated value.
        WordTypeText(QStringLiteral("*Kпн = ") + pFrameNap->EditRo0->text() + u'*' + pFrameNap->EditPKV->text() +
                         QStringLiteral(" = ") + pFrameNap->EditRo->text() + QStringLiteral(" Ом м.\r\r"),
                     word);
    } else {
        WordTypeText(QStringLiteral("- расчетное удельное сопротивление грунта-наполнителя: "), word);
        typeRho(QStringLiteral("Н"), word);
        WordTypeText(QStringLiteral(" = "), word);
        typeRho(QStringLiteral("H_0"), word);
        WordTypeText(QStringLiteral(" = ") + pFrameNap->EditRo0->text() + QStringLiteral(" Ом м.\r\r"), word);
    }
    advance();

    // The reduction, the ratios and ρэ.
    const auto relativeDepth = [&](bool numbers) {
        // The two forms end differently. With numbers the line is complete, with a full stop and a
        // line break; without them it stops after the value, so that text can follow on the same
        // line.
        WordTypeText(QStringLiteral("(H"), word);
        WordTypeSubscript(QStringLiteral("1Э"), word);
        if (numbers)
            WordTypeText(QStringLiteral("-T)/L = (") + EditHe1->text() + u'-' + t + QStringLiteral(")/") + l +
                             QStringLiteral(" = ") + EditH_T_L->text() + QStringLiteral(".\r"),
                         word);
        else
            WordTypeText(QStringLiteral("-T)/L=") + EditH_T_L->text(), word);
    };
    // One counter serves the whole report: it goes to writeConductorModel and then to the picture
    // insertions for r and R.
    int counter = 0;
    // The values are given by position, so their order has to follow the members of
    // ConductorModel. The model is the one kept in model_, while the layers are read from the grid
    // now; the two belong together only while the grid has not changed since the reduction. The
    // lambdas capture local variables by reference, so c must not outlive this call.
    layerreport::ConductorModel c{model_,
                                  rows,
                                  layerreport::modelValues(model_, EditPe1_Pe2->text(), EditPe_Pe2->text(), PartText(EditPe)),
                                  EditHe1->text(),
                                  EditHe2->text(),
                                  pictures ? QStringLiteral("Относительная глубина заложения горизонтального заземлителя:\r")
                                           : QStringLiteral("Относительная глубина заложения горизонтального электрода:\r"),
                                  [&] {
                                      // The cap on the calculated depth is read from the
                                      // parameters at the time of the report, not from the
                                      // settings the calculation used.
                                      layerreport::writeCappedDepth(word, model_, kitdata::paramText(QStringLiteral("HrasMaxGor")),
                                                                    l, t, QStringLiteral("L"), QStringLiteral("KHrasGorHakel"));
                                  },
                                  [&] { relativeDepth(true); },
                                  [&] { relativeDepth(false); },
                                  false};
    // This has to come before the part on r, which uses the ρэ explained here.
    layerreport::writeConductorModel(word, pictures, counter, advance, c);

    // r of one electrode.
    const bool byL = cmbFormula->currentIndex() == 0;
    // The numbers stay as field texts, so the formulas show the same digits as the form.
    const QString la = EditLa->text(), da = EditDa->text(), pe = PartText(EditPe), pn = pFrameNap->EditRo->text();
    WordTypeText(QStringLiteral("Сопротивление одного горизонтального электрода:\r"), word);
    // Centring covers both the drawn and the typed formula and is undone after the branches, so
    // neither branch may return early.
    word.alignCenter();
    if (pictures) {
        draw::Bitmap bm = NewFormulaBitmap();
        // The function asks whether to divide by La, hence the negation of byL.
        hakgororder::electrodeFormula(bm, !byL, QStringLiteral(" ], Ом;"));
        WordInsertFormulaBitmap(bm, word, counter);
        // The numerator comes with its own marks, since the position of the exponents depends on
        // how many characters La and T take.
        const auto [numerator, numeratorMarks] = hakgororder::rootNumerator(la, t);
        // The same bitmap is drawn again for the formula with numbers, so the lettered one has to
        // be inserted before this call. The pieces follow the order of electrodeFormula, and a
        // change to the formula there has to be repeated here and in the typed branch.
        DrawFormulaPicture(bm, QStringLiteral("r = "), [&](int y, int& x) {
            DrawCenteredText(bm, y, QStringLiteral("r = "), x);
            DrawFraction(bm, y, EditC->text() + u'*' + pe, QStringLiteral("2*") + num::pi(PartText(EditRe1)) + QStringLiteral("*") + (byL ? l : la), x);
            DrawCenteredText(bm, y, QStringLiteral(" * [ Ln"), x);
            DrawFraction(bm, y, QStringLiteral("2*") + la, da, x);
            DrawCenteredText(bm, y, QStringLiteral(" + Ln"), x);
            DrawFormulaFraction(bm, y, numerator, QStringLiteral("4*") + t, numeratorMarks, {}, x);
            DrawCenteredText(bm, y, QStringLiteral(" + "), x);
            DrawFraction(bm, y, pn, pe, x);
            DrawCenteredText(bm, y, QStringLiteral("*Ln"), x);
            DrawFraction(bm, y, da, EditDe->text(), x);
            DrawCenteredText(bm, y, QStringLiteral(" ] = ") + PartText(EditRe1) + QStringLiteral(" Ом."), x);
        });
        WordInsertFormulaBitmap(bm, word, counter);
    } else {
        // Superscripts and the ρ symbols need calls of their own, so one formula is spread over
        // many pieces and its brackets open and close in different calls. Of the three round
        // brackets left open after Ln, the first to close is the one under the root, before the
        // exponent 1/2; the other two close around 4*T.
        WordTypeText(QStringLiteral("r = (C*"), word);
        typeRho(QStringLiteral("Э"), word);
        // Only the divisor depends on the choice of formula; the rest of the text is common to
        // both.
        WordTypeText(byL ? QStringLiteral(") / (2*П*L) * [Ln(2*La/Da)+Ln((La+(La")
                         : QStringLiteral(") / (2*П*La) * [Ln(2*La/Da)+Ln((La+(La"),
                     word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral("+16*T"), word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral(")"), word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(QStringLiteral(")/(4*T))+"), word);
        typeRho(QStringLiteral("Н"), word);
        WordTypeText(QStringLiteral("/"), word);
        typeRho(QStringLiteral("Э"), word);
        WordTypeText(QStringLiteral("*Ln(Da/D)], Ом;\r"), word);
        // The numeric line repeats the pieces of the lettered one in the same order, with the same
        // breaks at the exponents.
        WordTypeText(QStringLiteral("r = (") + EditC->text() + u'*' + pe + QStringLiteral(") / (2*") + num::pi(PartText(EditRe1)) + QStringLiteral("*") + (byL ? l : la) +
                         QStringLiteral(") * [Ln(2*") + la + u'/' + da + QStringLiteral(")+Ln((") + la + QStringLiteral("+(") + la,
                     word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral("+16*") + t, word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral(")"), word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(QStringLiteral(")/(4*") + t + QStringLiteral("))+") + pn + u'/' + pe + QStringLiteral("*Ln(") + da + u'/' +
                         EditDe->text() + QStringLiteral(")] = ") + PartText(EditRe1) + QStringLiteral(" Ом.\r"),
                     word);
    }
    // Restores left alignment for the headings that follow, whichever branch ran.
    word.alignLeft();
    advance();

    // Ки and R.
    const double s = num::parseOr(EditRasE->text(), 0), lv = num::parseOr(l, 0);
    WordTypeText(QStringLiteral("Коэффициент использования горизонтальных электродов:\r"), word);
    word.alignCenter();
    // In the Symbol font the letter h appears as η, the sign this report uses for Ки.
    WordTypeSymbol(QStringLiteral("h"), word);
    WordTypeText(QStringLiteral(" = F(N; s/L);\r"), word);
    WordTypeSymbol(QStringLiteral("h"), word);
    // The ratio is worked out again from the fields and shown with up to three decimals, so S = 8
    // and L = 3 read 2.667, while Ки itself is taken from its field. The length must not be 0.
    WordTypeText(QStringLiteral(" = F(") + SpinNe->text() + QStringLiteral("; ") + num::format(QStringLiteral("0.###"), s / lv) +
                     QStringLiteral(") = ") + EditKi->text() + QStringLiteral(".\r"),
                 word);
    word.alignLeft();
    advance();
    WordTypeText(QStringLiteral("Общее сопротивление заземляющего устройства:\r"), word);
    word.alignCenter();
    if (pictures) {
        draw::Bitmap bm = NewFormulaBitmap();
        DrawFormulaPicture(bm, QStringLiteral("R = "), [&](int y, int& x) {
            DrawCenteredText(bm, y, QStringLiteral("R = "), x);
            // The mark covers position 3 alone, the h of "N*h", which turns into η; N and the
            // asterisk keep the normal font.
            DrawFormulaFraction(bm, y, QStringLiteral("r"), QStringLiteral("N*h"), {}, formula::marked(3, 3, QStringLiteral("Symbol")), x);
            DrawCenteredText(bm, y, QStringLiteral(", Ом;"), x);
        });
        WordInsertFormulaBitmap(bm, word, counter);
        // The bitmap is reused once the lettered formula has been inserted. With r = 4.08, N = 10
        // and Ки = 0.6 the picture reads 4.08 over 10*0.6 = 0.68.
        DrawFormulaPicture(bm, QStringLiteral("R = "), [&](int y, int& x) {
            DrawCenteredText(bm, y, QStringLiteral("R = "), x);
            DrawFraction(bm, y, PartText(EditRe1), SpinNe->text() + u'*' + EditKi->text(), x);
            DrawCenteredText(bm, y, QStringLiteral(" = ") + EditVS1->text() + QStringLiteral(" Ом."), x);
        });
        WordInsertFormulaBitmap(bm, word, counter);
    } else {
        // The typed form puts the lettered formula and its numeric line into one run of calls,
        // with a line break between them; the sign η needs a call of its own because of its font.
        WordTypeText(QStringLiteral("R = r / (N*"), word);
        WordTypeSymbol(QStringLiteral("h"), word);
        WordTypeText(QStringLiteral("), Ом;\rR = ") + PartText(EditRe1) + QStringLiteral(" / (") + SpinNe->text() + u'*' +
                         EditKi->text() + QStringLiteral(") = ") + EditVS1->text() + QStringLiteral(" Ом.\r"),
                     word);
    }
    word.alignLeft();
    advance();
}

// The total grows with the soil: three layers give 11 steps. WriteReport calls advance five times
// itself and passes it to writeLayerList and writeConductorModel for the rest. Whoever adds or
// removes a step there has to adjust the 8, or the progress will no longer end together with the
// report.
int THakGorF::ReportSteps() const { return LayerGrid1->layerCount() + 8; }
