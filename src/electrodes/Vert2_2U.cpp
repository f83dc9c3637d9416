#include "Vert2_2U.h"

#include "Canvas.h"
#include "Formula.h"
#include "FormRegistry.h"
#include "FormulaLayers.h"
#include "InputChecks.h"
#include "KartaFrm.h"
#include "Messages.h"
#include "NumText.h"
#include "SpinStep.h"
#include "Vert2_1U.h"
#include "Vert2_2Calc.h"
#include "WordReport.h"
#include "pFrame.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

FormulaMarks superAt(int position)
{
    FormulaMarks m;
    formula::mark(m, position, QStringLiteral("Super"));
    return m;
}

// A superscript "2" right after the text before it (no blank, unlike WordTypeSuperscript).
void typeSquare(ReportWriter& word)
{
    word.setFontSize(10);
    word.setSuperscript(true);
    word.insertText(QStringLiteral("2"));
    word.collapseToEnd();
}

// R = ρэ/(2·П·L²)·[ L·Ln(4·L/D) + (L+T)·Ln((L+T)/(L+2·T)) + T·Ln(2·T/(L+2·T)) − 0,307·L ] with the given texts.
void drawR(draw::Bitmap& bm, const QString& ro, const FormulaMarks& roMarks, const QString& under,
           const FormulaMarks& underMarks, const QString& l, const QString& d, const QString& t, const QString& tail)
{
    const int h = draw::textHeight(bm, QStringLiteral("R = "));
    ResetFormulaBitmap(bm, 1000, 2 * h + 16);
    const int y = bm.height() / 2;
    int x = 10;
    DrawCenteredText(bm, y, QStringLiteral("R = "), x);
    DrawFormulaFraction(bm, y, ro, under, roMarks, underMarks, x);
    DrawCenteredText(bm, y, QStringLiteral(" * [ ") + l + QStringLiteral("*Ln"), x);
    DrawFraction(bm, y, QStringLiteral("4*") + l, d, x);
    DrawCenteredText(bm, y, QStringLiteral(" + (") + l + QStringLiteral("+") + t + QStringLiteral(")*Ln"), x);
    DrawFraction(bm, y, l + QStringLiteral("+") + t, l + QStringLiteral("+2*") + t, x);
    DrawCenteredText(bm, y, QStringLiteral(" + ") + t + QStringLiteral("*Ln"), x);
    DrawFraction(bm, y, QStringLiteral("2*") + t, l + QStringLiteral("+2*") + t, x);
    DrawCenteredText(bm, y, QStringLiteral(" - 0,307*") + l + QStringLiteral(" ]"), x);
    DrawCenteredText(bm, y, tail, x);
    bm.setSize(x + 10, bm.height());
}

void drawSymbols(draw::Bitmap& bm, const QString& tail)
{
    drawR(bm, QStringLiteral("rЭ"), formula::greekWithIndex(QStringLiteral("rЭ")), QStringLiteral("2*П*L2"), superAt(6),
          QStringLiteral("L"), QStringLiteral("D"), QStringLiteral("T"), tail);
}

}  // namespace

TVert2_2F::TVert2_2F(QWidget* parent)
    : TRod2Form({QStringLiteral("Вертикальный заземлитель в двухслойной земле 3."), QStringLiteral("Vert2_2.bmp"),
                 QStringLiteral("L - длина заземлителя, м:"),
                 QStringLiteral("Расчетная формула:   R = pэ / (2*П*L*L) * [L*Ln(4*L/D) + (L+T)*Ln((L+T) / (L+2*T) ) + "
                                "T*Ln(2*T/(L+2*T)) - 0,307*L], Ом"),
                 QStringLiteral("Label5"), QStringLiteral("Label6"), QStringLiteral("PanelRaschet"),
                 {QStringLiteral("L >> D"), QStringLiteral("Для полосы шириной B:  D = 0,5 B"),
                  QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B"),
                  QStringLiteral("рэ = L / (L1/p1 + L2/p2), Ом м")},
                 304, QStringLiteral("Вертикальный заземлитель в двухслойной земле 1.")},
                parent)
{
    setObjectName(QStringLiteral("Vert2_2F"));
    EditDlina->setToolTip(QStringLiteral("Общая длина заземлителя, м"));

    QWidget* box = EditDlina->parentWidget();
    Label3 = new QLabel(QStringLiteral("T - расстояние от поверхности земли, м:"), box);
    Label3->setObjectName(QStringLiteral("Label3"));
    EditGlub = new QLineEdit(QStringLiteral("0,7"), box);
    EditGlub->setObjectName(QStringLiteral("EditGlub"));
    EditGlub->setToolTip(QStringLiteral("Расстояние от поверхности земли до верхнего края заземлителя, м"));
    EditGlub->setMaximumWidth(90);
    EditGlub->setPalette(EditDlina->palette());
    InstallFloatKeyFilter(EditGlub);
    BindFloatExitCheck(EditGlub);
    // T steps exactly like L: down stops at one step.
    SpinButtonT1 = MakeSpin(box, QStringLiteral("SpinButtonT1"), EditGlub, 1);
    SpinButtonT01 = MakeSpin(box, QStringLiteral("SpinButtonT01"), EditGlub, 0.1);
    SpinButtonT001 = MakeSpin(box, QStringLiteral("SpinButtonT001"), EditGlub, 0.01);
    addInputRow(Label3, EditGlub, SpinButtonT1, SpinButtonT01, SpinButtonT001);
    addDerivedRows(QStringLiteral("L1 - длина части заземлителя в верхнем слое, м:"),
                   QStringLiteral("L2 - длина части заземлителя в нижнем слое, м:"));
    EditL1->setToolTip(QStringLiteral("Длина части заземлителя в верхнем слое земли, м"));
    EditL2->setToolTip(QStringLiteral("Длина части заземлителя в нижнем слое земли, м"));
    clearSplitOnInvalid_ = true;

    // The derived fields and the advice follow T before the automatic-mode step runs.
    connect(EditGlub, &QLineEdit::textChanged, this, [this] {
        UpdateDerivedValues();
        if (!activating()) ApplySectionAdvice();
    });
    bindInput(EditGlub);
    addRequiredField(EditGlub);

    layers_->addChecks();
    addSectionChecks(frmSech1);
    addCheck(EditDlina, Check::PositiveFloat, QStringLiteral("длины заземлителя"));
    addCheck(EditGlub, Check::PositiveFloat, QStringLiteral("расстояния от поверхности земли до заземлителя"));
    addCheck(EditH, Check::PositiveFloat, QStringLiteral("толщины (мощности) верхнего слоя земли"));
    layers_->addRangeChecks();
    addCustomCheck([this](bool show) {
        if (diameter() < num::parseOr(EditDlina->text(), 0)) return true;
        if (show) msg::error(QStringLiteral("Ошибка. Длина вертикального заземлителя должна быть больше диаметра."));
        return false;
    });

    for (auto [item, caption, cls] :
         {std::tuple{"popDVertFm", "Вертикальный заземлитель в земле...", "TDVertFm"},
          {"popDVertFm1", "Вертикальный заземлитель в земле 1...", "TDVertFm1"},
          {"popVert2Fm", "Вертикальный заземлитель в двухслойной земле 1...", "TVert2Fm"},
          {"popVert2_1F", "Вертикальный заземлитель в двухслойной земле 2...", "TVert2_1F"},
          {"popVertNFrm", "Вертикальный заземлитель в многослойной земле (2-слойная модель)...", "TVertNFrm"}})
        addSibling(QString::fromUtf8(item), QString::fromUtf8(caption), QString::fromUtf8(cls));

    finishRod2(QStringLiteral("Размер заземлителя, м:"), QStringLiteral("50"), QString(), QString());
    const QString tCaption = QStringLiteral("Расстояние от поверхности земли до заземлителя, м:");
    addStoredEdit(EditGlub, QStringLiteral("D2"), tCaption);
    setHistoryList(historyList() + QStringList{tCaption, QStringLiteral("D2")});
    // The long captions must not squeeze the values.
    for (QLineEdit* e : {EditDlina, EditH, EditGlub, EditL1, EditL2, EditPekv}) e->setMinimumWidth(60);
    resize(860, 585);
}

bool TVert2_2F::topDepth(double& t) const
{
    return CheckPositiveFloat(EditGlub, QString(), false) && num::tryParse(EditGlub->text(), t);
}

bool TVert2_2F::Compute()
{
    const double ro01 = pFrame->GetRo0(), ro02 = pFrame1->GetRo0();
    const double k1 = num::parseOr(pFrame->EditPKV->text(), 0), k2 = num::parseOr(pFrame1->EditPKV->text(), 0);
    const double l = num::parseOr(EditDlina->text(), 0), h = num::parseOr(EditH->text(), 0);
    const double t = num::parseOr(EditGlub->text(), 0), d = diameter();
    vert2_2::Parts p;
    const double r = vert2_2::ComputeR(ro01, k1, ro02, k2, d, l, h, t, p);
    EditVS1->setText(num::general(r));
    EditL1->setText(num::general(p.l1));
    EditL2->setText(num::general(p.l2));
    EditPekv->setText(num::general(p.roE));
    ShowCalculationLine(d);
    return true;
}

void TVert2_2F::ShowCalculationLine(double d)
{
    EditRaschet->setText(
        vert2_2::CalculationLine(EditPekv->text(), EditDlina->text(), d, EditGlub->text(), EditVS1->text()));
}

void TVert2_2F::FitStart()
{
    TRod2Form::FitStart();
    fitT_ = num::parseOr(EditGlub->text(), 0);
}

FitStep TVert2_2F::FitCompute()
{
    // Fitting runs without the form's checks: the formula needs T > 0.
    if (!(fitL_ > fitD_) || !(fitT_ > 0)) return FitStep::violated();
    vert2_2::Parts p;
    const double r = vert2_2::ComputeR(fitSoil_.ro01, fitSoil_.k1, fitSoil_.ro02, fitSoil_.k2, fitD_, fitL_, fitH_, fitT_, p);
    fitSoil_.ro1 = p.ro1;
    fitSoil_.ro2 = p.ro2;
    fitL1_ = p.l1;
    fitL2_ = p.l2;
    fitPekv_ = p.roE;
    return FitStep::result(r);
}

void TVert2_2F::DrawFormulaPekv(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    DrawHarmonicFormula(bm, QStringLiteral("rЭ"), QStringLiteral("L"), {QStringLiteral("L1"), QStringLiteral("L2")},
                        {QStringLiteral("r1"), QStringLiteral("r2")}, {QStringLiteral("false"), QStringLiteral("false")});
}

void TVert2_2F::DrawFormulaR(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    drawSymbols(bm, QStringLiteral(", Ом,"));
}

void TVert2_2F::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    const QString h = EditH->text(), l = EditDlina->text(), t = EditGlub->text(), roE = EditPekv->text(),
                  r = EditVS1->text();
    layers_->writeSoilParagraph(word, h);
    advance();
    WordTypeText(QStringLiteral("\rЗаземляющее устройство представляет собой вертикальный заземлитель длиной L = ") + l
                     + QStringLiteral(" м.\rРасстояние от поверхности земли до верхнего края заземлителя: Т = ") + t
                     + QStringLiteral(" м.\r"),
                 word);
    WriteRodSplitParagraph(word, QStringLiteral("T"), t, h, l, EditL1->text(), EditL2->text());
    advance();
    const double d = WriteConstructionParagraph(word, frmSech1, QStringLiteral("D"));
    int counter = 0;
    writeEquivalentRo(word, pictures, counter);
    advance();
    WordTypeText(QStringLiteral("Сопротивление растеканию заземлителя:\r"), word);
    word.alignCenter();
    const QString dText = num::general(d);
    if (!pictures) {
        WordTypeText(QStringLiteral("R = "), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeSubscript(QStringLiteral("э"), word);
        WordTypeText(QStringLiteral(" / (2*П*L"), word);
        typeSquare(word);
        WordTypeText(QStringLiteral(") * [L*Ln(4*L/D) + (L+T)*Ln((L+T)/(L+2*T)) + T*Ln(2*T/(L+2*T)) - 0,307*L], Ом;\r"),
                     word);
        WordTypeText(QStringLiteral("R = ") + roE + QStringLiteral(" / (2*3,14*") + l, word);
        typeSquare(word);
        WordTypeText(QStringLiteral(") * [") + l + QStringLiteral("*Ln(4*") + l + QStringLiteral("/") + dText
                         + QStringLiteral(") + (") + l + QStringLiteral("+") + t + QStringLiteral(")*Ln((") + l
                         + QStringLiteral("+") + t + QStringLiteral(")/(") + l + QStringLiteral("+2*") + t
                         + QStringLiteral(")) + ") + t + QStringLiteral("*Ln(2*") + t + QStringLiteral("/(") + l
                         + QStringLiteral("+2*") + t + QStringLiteral(")) - 0,307*") + l + QStringLiteral("] = ") + r
                         + QStringLiteral(" Ом.\r"),
                     word);
    } else {
        draw::Bitmap bm = NewFormulaBitmap();
        drawSymbols(bm, QStringLiteral(", Ом;"));
        WordInsertFormulaBitmap(bm, word, counter);
        drawR(bm, roE, {}, QStringLiteral("2*3,14*") + l + QStringLiteral("2"), superAt(l.size() + 8), l, dText, t,
              QStringLiteral(" = ") + r + QStringLiteral(" Ом."));
        WordInsertFormulaBitmap(bm, word, counter);
    }
    word.alignLeft();
    advance();
}

draw::Bitmap TVert2_2F::DrawScheme(int scale) { return drawTwoLayerRod(scale, num::parseOr(EditGlub->text(), 0)); }

bool TVert2_2F::FillPotentials(TKartaFrm& karta)
{
    const QString t = EditGlub->text();
    return fillTwoLayerPotentials(karta, QStringLiteral("Вертикальный заземлитель в двухслойной земле"), &t);
}

TVert2_2F* Vert2_2F() { return qobject_cast<TVert2_2F*>(app::formByClass(QStringLiteral("TVert2_2F"))); }

namespace electrodes {

void registerVert2_2F()
{
    app::bindForm(QStringLiteral("TVert2_2F"), [] { return new TVert2_2F; });
    app::bindDrawer(QStringLiteral("TVert2_2F.DrawFormulaPekv"), [](draw::Bitmap& bm, int) { TVert2_2F::DrawFormulaPekv(bm); });
    app::bindDrawer(QStringLiteral("TVert2_2F.DrawFormulaR"), [](draw::Bitmap& bm, int) { TVert2_2F::DrawFormulaR(bm); });
}

}  // namespace electrodes
