#include "DVertUn.h"

#include "Canvas.h"
#include "DVertCalc.h"
#include "Formula.h"
#include "FormRegistry.h"
#include "InputChecks.h"
#include "KartaFrm.h"
#include "KitData.h"
#include "Messages.h"
#include "NumText.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "SoilSections.h"
#include "SpinStep.h"
#include "WordReport.h"
#include "pFrame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr double MinDepth = 0.5;

// The soil frame's key filter and exit check of K: this form checks K only before a
// calculation. They are the field's plain (meta-object-less) event filters.
void dropInputFilters(QLineEdit* edit)
{
    for (QObject* child : edit->children())
        if (!child->isWidgetType() && child->metaObject() == &QObject::staticMetaObject) {
            edit->removeEventFilter(child);
            child->deleteLater();
        }
}

}  // namespace

TDVertFm::TDVertFm(QWidget* parent)
    : TRodForm({QStringLiteral("Вертикальный заземлитель в земле."), QStringLiteral("vert.bmp"),
                QStringLiteral("L - длина стержня, м:"),
                QStringLiteral("Расчетная формула:   R = p / (2*П*L) * [Ln(2*L/D) + 0,5*Ln((4*T+L) / (4*T-L))], Ом"),
                QStringLiteral("Label5"), QStringLiteral("Label6"), QStringLiteral("PanelRaschet"),
                {QStringLiteral("L >> D "), QStringLiteral("Tо >= 0,5 м "), QStringLiteral("Для полосы шириной B:  D = 0,5 B"),
                 QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B")},
                4, QStringLiteral("Вертикальный заземлитель в земле 1.")},
               parent)
{
    setObjectName(QStringLiteral("DVertFm"));
    Panel2->setObjectName(QStringLiteral("Panel3"));
    dropInputFilters(pFrame->EditPKV);

    QWidget* box = EditDlina->parentWidget();
    Label3 = new QLabel(QStringLiteral("Tо - расстояние от поверхности земли, м:"), box);
    Label3->setObjectName(QStringLiteral("Label3"));
    EditGlub = new QLineEdit(QStringLiteral("0,7"), box);
    EditGlub->setObjectName(QStringLiteral("EditGlub"));
    EditGlub->setMaximumWidth(90);
    EditGlub->setPalette(EditDlina->palette());
    InstallFloatKeyFilter(EditGlub);
    BindFloatExitCheck(EditGlub);
    SpinButtonT1 = MakeSpin(box, QStringLiteral("SpinButtonT1"), EditGlub, 1);
    SpinButtonT01 = MakeSpin(box, QStringLiteral("SpinButtonT01"), EditGlub, 0.1);
    SpinButtonT001 = MakeSpin(box, QStringLiteral("SpinButtonT001"), EditGlub, 0.01);
    for (auto [button, step] : {std::pair{SpinButtonT1, 1.0}, {SpinButtonT01, 0.1}, {SpinButtonT001, 0.01}}) {
        // The down step of To stops at 0,5.
        disconnect(button, &TSpinButton::downClick, nullptr, nullptr);
        connect(button, &TSpinButton::downClick, this, [this, step](TSpinButton* s) { SpinButtonTDownClick(s, step); });
    }
    const int row = addInputRow(Label3, EditGlub, SpinButtonT1, SpinButtonT01, SpinButtonT001);
    lblRangeTo = new QLabel(QStringLiteral("( To >= 0,5 )"), box);
    lblRangeTo->setObjectName(QStringLiteral("lblRangeTo"));
    lblRangeTo->setToolTip(QStringLiteral("Диапазон допустимых значений глубины заложения"));
    inputs_->addWidget(lblRangeTo, row, 5);
    Label7 = new QLabel(QStringLiteral("T - глубина заложения, м:"), box);
    Label7->setObjectName(QStringLiteral("Label7"));
    EditT = new QLineEdit(box);
    EditT->setObjectName(QStringLiteral("EditT"));
    EditT->setReadOnly(true);
    EditT->setFocusPolicy(Qt::ClickFocus);
    EditT->setMaximumWidth(90);
    addInputRow(Label7, EditT);

    // T follows L and To before the automatic-mode step runs.
    connect(EditDlina, &QLineEdit::textChanged, this, [this] { EditDlinaChange(); });
    connect(EditGlub, &QLineEdit::textChanged, this, [this] { EditDlinaChange(); });
    bindInput(EditGlub);
    addRequiredField(EditGlub);
    setStepOnActivation(true);

    addCheck(pFrame->EditPKV, Check::PositiveFloat, QStringLiteral("коэффициента поправки"));
    addCheck(pFrame->ComboGrunt, Check::Filled, QStringLiteral("типа грунта"));
    addCheck(pFrame->EditRo0, Check::PositiveFloat, QStringLiteral("удельного сопротивления грунта"));
    addSectionChecks(frmSech1);
    addCheck(EditDlina, Check::PositiveFloat, QStringLiteral("длины заземлителя"));
    addCheck(EditGlub, Check::PositiveFloat, QStringLiteral("глубины заложения"));
    addSoilRangeCheck(pFrame);
    addCustomCheck([this](bool show) {
        if (diameter() < num::parseOr(EditDlina->text(), 0)) return true;
        if (show) msg::error(QStringLiteral("Ошибка. Длина вертикального стержня должна быть больше диаметра."));
        return false;
    });
    addCustomCheck([this](bool show) {
        if (num::parseOr(EditGlub->text(), 0) >= MinDepth) return true;
        if (show) msg::error(QStringLiteral("Ошибка. Глубина заложения должна быть больше либо равна 0,5 м."));
        return false;
    });

    addStoredEdit(EditGlub, QStringLiteral("T"), QStringLiteral("Расстояние от поверхности земли до заземлителя, м:"));
    for (auto [item, caption, cls] :
         {std::tuple{"popDVertFm1", "Вертикальный заземлитель в земле 1...", "TDVertFm1"},
          {"popVert2Fm", "Вертикальный заземлитель в двухслойной земле 1...", "TVert2Fm"},
          {"popVert2_1F", "Вертикальный заземлитель в двухслойной земле 2...", "TVert2_1F"},
          {"popVert2_2F", "Вертикальный заземлитель в двухслойной земле 3...", "TVert2_2F"},
          {"popVertNFrm", "Вертикальный заземлитель в многослойной земле (2-слойная модель)...", "TVertNFrm"}})
        addSibling(QString::fromUtf8(item), QString::fromUtf8(caption), QString::fromUtf8(cls));
    finishRod();
    resize(861, 449);
}

void TDVertFm::EditDlinaChange()
{
    if (CheckPositiveFloat(EditDlina, QString(), false) && CheckPositiveFloat(EditGlub, QString(), false))
        EditT->setText(dvert::DepthText(num::parseOr(EditGlub->text(), 0), num::parseOr(EditDlina->text(), 0)));
    else
        EditT->clear();
}

void TDVertFm::SpinButtonTDownClick(TSpinButton* sender, double step)
{
    if (!CheckPositiveFloat(EditGlub, QStringLiteral("числового параметра"), true)) return;
    if (num::parseOr(EditGlub->text(), 0) - step >= MinDepth - 1e-9) SpinDownPositive(sender, step);
}

bool TDVertFm::Compute()
{
    const double ro0 = pFrame->GetRo0();
    const double k = num::parseOr(pFrame->EditPKV->text(), 0);
    const double l = num::parseOr(EditDlina->text(), 0);
    const double t = l / 2 + num::parseOr(EditGlub->text(), 0);
    const double d = diameter();
    double ro = 0;
    EditVS1->setText(num::general(dvert::ComputeR(ro0, k, l, d, t, ro)));
    ShowCalculationLine(d);
    return true;
}

void TDVertFm::ShowCalculationLine(double d)
{
    EditRaschet->setText(
        dvert::CalculationLine(pFrame->EditRo->text(), EditDlina->text(), d, EditT->text(), EditVS1->text()));
}

void TDVertFm::FitStart()
{
    TRodForm::FitStart();
    fitTo_ = num::parseOr(EditGlub->text(), 0);
    fitT_ = fitL_ / 2 + fitTo_;
}

void TDVertFm::FitSet(const QString& name, double value)
{
    TRodForm::FitSet(name, value);
    if (name == QStringLiteral("Длина стержня, м")) fitT_ = num::round(fitL_ / 2 + fitTo_, 2);
}

FitStep TDVertFm::FitCompute()
{
    if (!(fitL_ > fitD_) || !(fitTo_ >= MinDepth)) return FitStep::violated();
    return FitStep::result(dvert::ComputeR(fitRo0_, fitK_, fitL_, fitD_, fitT_, fitRo_));
}

void TDVertFm::writeBackInputs()
{
    TRodForm::writeBackInputs();
    EditGlub->setText(num::general(fitTo_));
    EditT->setText(num::general(fitT_));
}

namespace {

// R = ρ/(2·П·L)·[ Ln(2·L/D) + 0,5·Ln((4·T+L)/(4·T−L)) ] with the given texts.
void drawR(draw::Bitmap& bm, const QString& ro, const FormulaMarks& roMarks, const QString& under, const QString& l,
           const QString& d, const QString& t, const QString& tail)
{
    const int h = draw::textHeight(bm, QStringLiteral("R = "));
    ResetFormulaBitmap(bm, 1000, 2 * h + 16);
    const int y = bm.height() / 2;
    int x = 10;
    DrawCenteredText(bm, y, QStringLiteral("R = "), x);
    DrawFormulaFraction(bm, y, ro, under, roMarks, {}, x);
    DrawCenteredText(bm, y, QStringLiteral(" * [ Ln"), x);
    DrawFraction(bm, y, QStringLiteral("2*") + l, d, x);
    DrawCenteredText(bm, y, QStringLiteral(" + 0,5*Ln"), x);
    DrawFraction(bm, y, QStringLiteral("4*") + t + QStringLiteral("+") + l, QStringLiteral("4*") + t + QStringLiteral("-") + l, x);
    DrawCenteredText(bm, y, tail, x);
    bm.setSize(x + 10, bm.height());
}

}  // namespace

void TDVertFm::DrawFormulaR(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    drawR(bm, QStringLiteral("r"), rhoMarks(), QStringLiteral("2*П*L"), QStringLiteral("L"), QStringLiteral("D"),
          QStringLiteral("T"), QStringLiteral(" ], Ом,"));
}

void TDVertFm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    const QString ro = pFrame->EditRo->text(), l = EditDlina->text(), to = EditGlub->text(), t = EditT->text(),
                  r = EditVS1->text();
    const double d = writeRodParagraphs(word, advance);
    WordTypeText(QStringLiteral("Расстояние от поверхности земли до верхнего края заземлителя: То = ") + to
                     + QStringLiteral(" м.\r"),
                 word);
    WordTypeText(QStringLiteral("Глубина заложения заземлителя: Т = То+L/2 = ") + to + QStringLiteral("+") + l
                     + QStringLiteral("/2 = ") + t + QStringLiteral(" м.\r"),
                 word);
    advance();
    WordTypeText(QStringLiteral("Сопротивление растеканию заземлителя:\r"), word);
    word.alignCenter();
    const QString dText = num::general(d);
    if (!pictures) {
        WordTypeText(QStringLiteral("R = "), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeText(QStringLiteral(" / (2*П*L) * [Ln(2*L/D) + 0,5*Ln((4*T+L)/(4*T-L))], Ом;\r"), word);
        WordTypeText(QStringLiteral("R = ") + ro + QStringLiteral("/(2*3,14*") + l + QStringLiteral(") * [Ln(2*") + l
                         + QStringLiteral("/") + dText + QStringLiteral(") + 0,5*Ln((4*") + t + QStringLiteral("+") + l
                         + QStringLiteral(")/(4*") + t + QStringLiteral("-") + l + QStringLiteral("))] = ") + r
                         + QStringLiteral(" Ом.\r"),
                     word);
    } else {
        int counter = 0;
        draw::Bitmap bm = NewFormulaBitmap();
        drawR(bm, QStringLiteral("r"), rhoMarks(), QStringLiteral("2*П*L"), QStringLiteral("L"), QStringLiteral("D"),
              QStringLiteral("T"), QStringLiteral(" ], Ом;"));
        WordInsertFormulaBitmap(bm, word, counter);
        drawR(bm, ro, {}, QStringLiteral("2*3,14*") + l, l, dText, t, QStringLiteral(" ] = ") + r + QStringLiteral(" Ом."));
        WordInsertFormulaBitmap(bm, word, counter);
    }
    word.alignLeft();
}

draw::Bitmap TDVertFm::DrawScheme(int scale)
{
    const double t = num::parseOr(EditT->text(), 0);
    draw::Bitmap bm = drawBuriedRod(scale, num::parseOr(EditGlub->text(), 0), num::parseOr(EditDlina->text(), 0));
    draw::DrawVerticalDimension(bm, 80, 30, 50, draw::MetersToPixels(scale, t) + 30, num::general(t * 1000), true, true);
    return bm;
}

bool TDVertFm::FillPotentials(TKartaFrm& karta)
{
    return fillBuriedRodPotentials(karta, QStringLiteral("То - расстояние от поверхности земли, м:"), EditGlub->text());
}

TDVertFm* DVertFm() { return qobject_cast<TDVertFm*>(app::formByClass(QStringLiteral("TDVertFm"))); }

namespace electrodes {

void registerDVertFm()
{
    app::bindForm(QStringLiteral("TDVertFm"), [] { return new TDVertFm; });
    app::bindDrawer(QStringLiteral("TDVertFm.DrawFormulaR"), [](draw::Bitmap& bm, int) { TDVertFm::DrawFormulaR(bm); });
}

}  // namespace electrodes
