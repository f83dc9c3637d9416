/*
 * Runs the input form of a rod whose top lies To below the surface, adding To and the derived T to
 * the shared layer-model form. A change of To may first move the linked length, then the soil is
 * reduced again and T and the range hints are refreshed; a change of length comes in through the
 * hooks around the base form's reduction. Sweeps work on separate working values instead of the
 * fields, and writeBackInputs copies them back. The report and the formula pictures are built from
 * the field texts and the last reduced model.
 */
#include "VertNUn.h"

#include "Canvas.h"
#include "DVertUn.h"
#include "Formula.h"
#include "FormRegistry.h"
#include "InputChecks.h"
#include "KitData.h"
#include "LayerGrid.h"
#include "Messages.h"
#include "NumText.h"
#include "RodForm.h"
#include "ReportWriter.h"
#include "SechFrame.h"
#include "SpinStep.h"
#include "VertNCalc.h"
#include "WordReport.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <cmath>

namespace {

// Serves both as the title of the sweep parameter and as its key: FitSet and SweepColumns compare
// names with this constant, so the registration has to use it too.
const QString kDepthParam = QStringLiteral("Расстояние от поверхности земли, м");

// The rounded bound of the linked parameter, kept inside the true one.
double lowerBound(double v)
{
    // Rounding to three places can land below the bound, and then one step of 0.001 is added:
    // 1.2344 gives 1.234 and then 1.235, while 1.2346 gives 1.235 at once.
    double r = num::round(v, 3);
    if (r < v) r += 0.001;
    return r;
}

// The mirror case for an upper limit: 1.2346 rounds up to 1.235 and is taken back to 1.234, so the
// value written to a field does not exceed the limit.
double upperBound(double v)
{
    double r = num::round(v, 3);
    if (r > v) r -= 0.001;
    return r;
}

}  // namespace

TVertNFrm::TVertNFrm(QWidget* parent)
    : TVertNForm({QStringLiteral("Вертикальный заземлитель в многослойной земле (2-слойная модель)."),
                  QStringLiteral("VertNto2.bmp"),
                  QStringLiteral("Расчетная формула:   R = pэ / (2*П*L) * [Ln(2*L/D) + 0,5*Ln((4*T+L) / (4*T-L))], Ом"),
                  QStringLiteral("Вертикальный заземлитель в многослойной земле (2-слойная модель)"),
                  QStringLiteral("(H1э-To)/L"),
                  QStringLiteral("(H1э-To)/L - относительная глубина заложения вертикального заземлителя."),
                  QStringLiteral("Вертикальный заземлитель 1."), QStringLiteral("Загрузка вертикального заземлителя."),
                  QStringLiteral("SpinButtonL"),
                  {QStringLiteral("L >> D; To > 0"), QStringLiteral("Для полосы шириной B:  D = 0,5 B"),
                   QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B"), QStringLiteral("p1э/p2э = 0,01 .. 100 "),
                   QStringLiteral("(H1э-To)/L = 0,05 .. 4 "), QStringLiteral("T = To+L/2")},
                  {QStringLiteral(" Наименование - наименование заземлителя."),
                   QStringLiteral(" Конструкция - конструкция заземлителя."), QStringLiteral(" Размер - размер заземлителя."),
                   QStringLiteral(" L, м - длина заземлителя, м."),
                   QStringLiteral(" Т, м - расстояние от поверхности земли до заземлителя, м."),
                   QStringLiteral(" N - состояние кнопок выбора конструкции заземлителя."),
                   QStringLiteral(" R, Ом - сопротивление заземлителя, Ом.")},
                  20, 500},
                 parent)
{
    setObjectName(QStringLiteral("VertNFrm"));
    // The added widgets get the same parent as the base form's length field, so they share its
    // grid layout and Qt deletes them with that parent. The base constructor must already have
    // created the field.
    QWidget* box = EditDlina->parentWidget();
    const InputRow t =
        addInputRow(1, QStringLiteral("Label1"), QStringLiteral("Tо - расстояние от поверхности земли, м:"),
                    QStringLiteral("EditGlub"), QStringLiteral("0,7"), QStringLiteral("SpinButtonT"));
    Label1 = t.label, EditGlub = t.edit, SpinButtonT1 = t.step1, SpinButtonT01 = t.step01, SpinButtonT001 = t.step001;
    lblRangeTo = new QLabel(QStringLiteral("(0,5<=To<=1)"), box);
    lblRangeTo->setObjectName(QStringLiteral("lblRangeTo"));
    lblRangeTo->setToolTip(QStringLiteral("Диапазон допустимых значений расстояния от поверхности земли до заземлителя для "
                                          "текущих значений толщины верхнего слоя земли и длины вертикального заземлителя"));
    lblRangeTo->setStyleSheet(QStringLiteral("color: maroon"));
    // Hidden until a reduction with real layers; afterReduction decides when it appears.
    lblRangeTo->hide();
    Label2 = new QLabel(QStringLiteral("T - глубина заложения заземлителя, м:"), box);
    Label2->setObjectName(QStringLiteral("Label2"));
    EditT = new QLineEdit(box);
    EditT->setObjectName(QStringLiteral("EditT"));
    // T is derived from L and To, so it can be selected and copied but not typed.
    EditT->setReadOnly(true);
    EditT->setFocusPolicy(Qt::ClickFocus);
    EditT->setMaximumWidth(80);
    inputs_->addWidget(lblRangeTo, 1, 3);
    inputs_->addWidget(Label2, 2, 0);
    inputs_->addWidget(EditT, 2, 1);
    // Fills T for the starting values. This has to wait until EditT exists, and it is needed
    // because the change signal of To is connected only further down.
    showDepthT();

    addRequiredField(EditGlub);
    // A top above the surface has no buried-rod formula (4T − L may fall to 0).
    addCheck(EditGlub, Check::Depth, QStringLiteral("глубины заложения"));
    addModelChecks();
    addLengthFitting();
    connect(EditGlub, &QLineEdit::textChanged, this, [this] { EditGlubChange(); });
    addExtraSweep({EditGlub, kDepthParam, QStringLiteral("То - расстояние от поверхности земли, м"),
                   QStringLiteral("Tо, м"), QStringLiteral("Tо, м - расстояние от поверхности земли, м")});

    AddVerticalRodSiblings(*this, QStringLiteral("TVertNFrm"));
    addSibling(QStringLiteral("popDGlubFrm"), QStringLiteral("Глубинный заземлитель в многослойном грунте..."),
               QStringLiteral("TDGlubFrm"), RodMethodBook(QStringLiteral("TDGlubFrm")));
    resize(894, 561);
}

// Unreadable text counts as 0, the same as a rod at the surface, so the validity checks have to
// tell the two apart.
double TVertNFrm::topDepth() const { return num::parseOr(EditGlub->text(), 0); }
QWidget* TVertNFrm::topDepthField() const { return EditGlub; }
QString TVertNFrm::topDepthText() const { return EditGlub->text(); }
bool TVertNFrm::topDepthValid() const
{
    return CheckFloat(EditGlub, QString(), false) && CheckInputMaximum(EditGlub, QString(), false);
}
bool TVertNFrm::rangeDepthValid() const
{
    return CheckPositiveFloat(EditGlub, QStringLiteral("глубины заложения"), false);
}

bool TVertNFrm::realLayerMode() const
{
    const layers::LayerRows rows = gridRows();
    // The order matters: the first row is read only after the layer count is known to be 2. The
    // rod's top must also lie strictly inside the upper layer: with H1 = 2, To = 0.7 qualifies and
    // To = 2 does not. Typing in To can therefore switch the mode.
    return chkNoCreateModel->isChecked() && layers::layerCount(rows) == 2
           && num::parseOr(rows[0].h, 0) > num::parseOr(EditGlub->text(), 0);
}

double TVertNFrm::resistance(double roE, double l, double d, double to) const
{
    // Works from its arguments alone, so it can serve field values and sweep values alike. With L
    // = 5 and To = 0.7, T is 3.2 and the second logarithm takes 17.8 / 7.8.
    return vertn::ComputeR(roE, l, d, vertn::DepthT(to, l));
}

void TVertNFrm::ShowCalculationLine(double d)
{
    EditRaschet->setText(vertn::CalculationLine(EditPe->text(), EditDlina->text(), d, EditT->text(), EditVS1->text()));
}

void TVertNFrm::showDepthT()
{
    // L must be positive, while To only has to be a number. On bad input T is cleared, so no depth
    // from earlier values stays on screen.
    if (CheckPositiveFloat(EditDlina, QString(), false) && CheckFloat(EditGlub, QString(), false))
        EditT->setText(vertn::DepthText(topDepth(), num::parseOr(EditDlina->text(), 0)));
    else
        EditT->clear();
}

void TVertNFrm::afterReduction()
{
    // Visibility is set first because ShowRangeTo reads it and leaves the label empty while it is
    // hidden.
    lblRangeTo->setVisible(model_.realLayers);
    ShowRangeTo();
}

void TVertNFrm::afterLengthReduction()
{
    showDepthT();
    ShowRangeTo();
}

void TVertNFrm::ShowRangeTo()
{
    double h1 = 0, l = 0;
    // isHidden reports only an explicit hide, so the range is also worked out while the window
    // itself is not yet shown.
    if (lblRangeTo->isHidden() || !num::tryParse(EditHe1->text(), h1) || !(h1 > 0) || !num::tryParse(EditDlina->text(), l)
        || !(l > 0)) {
        lblRangeTo->clear();
        return;
    }
    // Solves 0.05 <= (H1 - To)/L <= 4 for To and cuts both ends at 0. With H1 = 10 and L = 2 the
    // range is 2 to 9.9; with H1 = 3 the lower end would be -5 and becomes 0, so only "To<=2.9" is
    // shown.
    const double tmin = std::max(0.0, num::round(h1 - 4 * l, 5)), tmax = std::max(0.0, num::round(h1 - 0.05 * l, 5));
    // An upper end of 0 means the upper layer is too thin for this length, for example H1 = 0.1
    // with L = 2, and no range can be offered.
    if (tmin > tmax || tmax == 0) lblRangeTo->setText(QStringLiteral("?"));
    else if (tmin == 0) lblRangeTo->setText(QStringLiteral("(To<=") + num::general(tmax) + QStringLiteral(" )"));
    else
        lblRangeTo->setText(QStringLiteral("(") + num::general(tmin) + QStringLiteral("<=To<=") + num::general(tmax)
                            + QStringLiteral(" )"));
}

void TVertNFrm::pullLinkedParameter(bool lengthChanged)
{
    // Writes made by the program must not start another pull, or the two fields would keep
    // adjusting each other.
    if (writingByProgram() || !ButtonFrame1->btnLinkParam->isChecked() || !realLayerMode()) return;
    double l = 0, h1 = 0, to = 0;
    if (!num::tryParse(EditDlina->text(), l) || !num::tryParse(EditHe1->text(), h1) || !num::tryParse(EditGlub->text(), to)
        || !(l > 0) || !(h1 > 0) || !(to > 0))
        return;
    if (lengthChanged) {
        double t = to;
        // A longer or shorter rod moves To only when it leaves the range: with H1 = 3 and L = 0.5
        // the lower limit is 1, so To = 0.7 becomes 1.
        if (t < h1 - 4 * l) t = lowerBound(h1 - 4 * l);
        if (t > h1 - 0.05 * l) t = upperBound(h1 - 0.05 * l);
        // For a long rod the upper limit can reach 0 or less, as with H1 = 1 and L = 30, where it
        // is -0.5. The floor keeps the rod's top below the surface.
        t = std::max(t, 0.1);
        if (t != to) programWrite([&] { EditGlub->setText(num::general(t)); });
        // To may just have moved, and the permitted range of L depends on it. The other branch
        // refreshes the range of To for the same reason.
        ShowRangeL();
    } else {
        double v = l;
        // The same inequality solved for L: with H1 = 10 and To = 1 the length must lie between
        // 2.25 and 180, so L = 2 becomes 2.25.
        if (v < (h1 - to) / 4) v = lowerBound((h1 - to) / 4);
        if (v > (h1 - to) / 0.05) v = upperBound((h1 - to) / 0.05);
        if (v != l) programWrite([&] { EditDlina->setText(num::general(v)); });
        ShowRangeTo();
    }
}

void TVertNFrm::EditGlubChange()
{
    if (writingByProgram()) return;
    // Pulled first, because it may rewrite L, and the reduction that follows must see the final
    // pair of values.
    pullLinkedParameter(false);
    reduceIfValid(ButtonFrame1->btnAutoScore->isChecked());
    showDepthT();
    ShowRangeL();
    ShowRangeTo();
    AutoStep();
    updateLayerButtons();
}

// --- fitting -------------------------------------------------------------------------------------

void TVertNFrm::FitSet(const QString& name, double value)
{
    if (name == kDepthParam) fitTo_ = value;
    else TVertNForm::FitSet(name, value);
    // The new value is stored before the other one is pulled, since the limits are calculated from
    // it. Outside a sweep, values are set one by one and must not disturb each other.
    if (sweeping_ && (name == kDepthParam || name == lengthParam())) pullLinkedWorkingValue(name == lengthParam());
}

// The mode is judged from the fields, not from the working values, so the depth being swept does
// not switch the link on or off.
bool TVertNFrm::linkedParameters() const { return ButtonFrame1->btnLinkParam->isChecked() && realLayerMode(); }

void TVertNFrm::pullLinkedWorkingValue(bool lengthChanged)
{
    // Takes H1 from the working rows; an empty set gives 0 and ends the pull. The limits and the
    // floor match those of pullLinkedParameter and have to be changed together with them.
    const double h1 = fitRows_.isEmpty() ? 0 : num::parseOr(fitRows_[0].h, 0);
    if (!linkedParameters() || !(h1 > 0) || !(fitL_ > 0)) return;
    if (lengthChanged) {
        if (fitTo_ < h1 - 4 * fitL_) fitTo_ = lowerBound(h1 - 4 * fitL_);
        if (fitTo_ > h1 - 0.05 * fitL_) fitTo_ = upperBound(h1 - 0.05 * fitL_);
        fitTo_ = std::max(fitTo_, 0.1);
    } else {
        if (fitL_ < (h1 - fitTo_) / 4) fitL_ = lowerBound((h1 - fitTo_) / 4);
        if (fitL_ > (h1 - fitTo_) / 0.05) fitL_ = upperBound((h1 - fitTo_) / 0.05);
    }
}

std::vector<FitHost::SweepColumn> TVertNFrm::SweepColumns(const QString& name)
{
    // A linked sweep changes a second value unseen, so the table gets a column for it: To when L
    // is swept, L when To is. The lambdas read the working value at the moment of the call, and
    // the form must outlive them.
    if (!linkedParameters()) return {};
    if (name == lengthParam())
        return {{QStringLiteral("Tо, м"), QStringLiteral("Tо, м - расстояние от поверхности земли, м"),
                 [this] { return num::general(fitTo_); }, EditGlub, [this] { return fitTo_; }}};
    if (name == kDepthParam)
        return {{QStringLiteral("L, м"), QStringLiteral("L, м - длина заземлителя, м"), [this] { return num::general(fitL_); },
                 EditDlina, [this] { return fitL_; }}};
    return {};
}

void TVertNFrm::writeBackInputs()
{
    TVertNForm::writeBackInputs();
    EditGlub->setText(num::general(fitTo_));
    // T comes last because it depends on both L and To, which are in their fields only now.
    showDepthT();
}

// --- saved calculations and the buffer -------------------------------------------------------------

void TVertNFrm::restoreTopDepth(const QString& to)
{
    EditGlub->setText(to);
    // Refreshed directly, because EditGlubChange returns at once while the program is writing
    // fields.
    showDepthT();
}

layerstore::Buffer& TVertNFrm::inputBuffer()
{
    // One buffer for all forms of this class, kept until the program ends, so its contents outlive
    // any single window.
    static layerstore::Buffer buffer;
    return buffer;
}

// --- reports -------------------------------------------------------------------------------------

namespace {

FormulaMarks rhoE()
{
    return formula::greekWithIndex(QStringLiteral("rЭ"));
}

}  // namespace

void TVertNFrm::DrawFormulaR(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    DrawBuriedRodFormula(bm, QStringLiteral("rЭ"), rhoE(), QStringLiteral(" ], Ом,"));
}

void TVertNFrm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    const QString l = EditDlina->text(), to = EditGlub->text(), t = EditT->text();
    WordTypeText(QStringLiteral("\rЗаземляющее устройство представляет собой вертикальный заземлитель длиной L = ") + l
                     + QStringLiteral(" м, расположенный в многослойном грунте.\r"),
                 word);
    // Types the construction paragraph and also returns D, so the call must keep its place in the
    // text; the value is used only in the resistance formula at the end.
    const double d = WriteConstructionParagraph(word, frmSech1, QStringLiteral("D"));
    WordTypeText(QStringLiteral("Расстояние от поверхности земли до верхнего края заземлителя: То = ") + to
                     + QStringLiteral(" м.\r"),
                 word);
    WordTypeText(QStringLiteral("Глубина заложения заземлителя: Т = L/2+To =") + l + QStringLiteral("/2+") + to
                     + QStringLiteral(" = ") + t + QStringLiteral(" м.\r\r"),
                 word);
    writeLayerParagraphs(word, advance);
    // Starts at 0 for each report and runs on through the model formulas into the resistance
    // formula.
    int counter = 0;
    writeModelParagraphs(word, pictures, counter, advance);

    WordTypeText(QStringLiteral("\r"), word);
    WriteBuriedRodR(word, pictures, counter, QStringLiteral("rЭ"), rhoE(), QStringLiteral("Э"), EditPe->text(), l,
                    num::general(d), t, EditVS1->text());
}

void TVertNFrm::writeDepthParagraphs(ReportWriter& word)
{
    const QString k = kitdata::paramText(QStringLiteral("KHrasVert")), l = EditDlina->text(), to = EditGlub->text();
    // K is read at this moment while Hрасч comes from the last reduction. With K = 2, L = 5 and To
    // = 0.7 the line reads 2*(5+0.7) = 11.4, and H1 below is 5.7.
    WordTypeText(QStringLiteral("Расчетная глубина двухслойной модели земли:\rHрасч. = ") + k + QStringLiteral("*(L+To) = ")
                     + k + QStringLiteral("*(") + l + QStringLiteral("+") + to + QStringLiteral(") = ")
                     + num::general(model_.hRasch) + QStringLiteral(" м.\r"),
                 word);
    WordTypeText(QStringLiteral("Толщина верхнего слоя двухслойной модели земли:\rH"), word);
    WordTypeSubscript(QStringLiteral("1Э"), word);
    WordTypeText(QStringLiteral(" = L+To = ") + l + QStringLiteral("+") + to + QStringLiteral(" = ") + EditHe1->text()
                     + QStringLiteral(" м.\r"),
                 word);
}

QPair<QString, QString> TVertNFrm::relativeDepthAroundH() const { return {QStringLiteral("("), QStringLiteral("-To)")}; }

QString TVertNFrm::relativeDepthNumbers() const
{
    // Numeric form of (H1-To)/L. In the reduced model, where H1 = L+To, it comes to 1, as in
    // (5.7-0.7)/5; with real layers it depends on the soil.
    return QStringLiteral("(") + EditHe1->text() + QStringLiteral("-") + EditGlub->text() + QStringLiteral(")/")
           + EditDlina->text();
}

// Gives null when the registry returns no form or one of another type, so callers have to check
// the result.
TVertNFrm* VertNFrm() { return qobject_cast<TVertNFrm*>(app::formByClass(QStringLiteral("TVertNFrm"))); }

namespace electrodes {

void registerVertNFrm()
{
    // The name must match the one VertNFrm() looks up. The form itself is created only when the
    // lambda is called.
    TVertNForm::bindFormAndDrawers(QStringLiteral("TVertNFrm"), []() -> QWidget* { return new TVertNFrm; },
                                   &TVertNFrm::DrawFormulaR);
}

}  // namespace electrodes
