/*
 * Builds the form for seven fixed arrangements of horizontal rays and computes, fits, draws and
 * reports its resistance. The chosen layout lives in schema_: a picture click goes through
 * Image1Click and a restored value through the stored "Schema" setter, and both end in showLayout,
 * which changes the frames, the ray count and the table filter together. Compute and the drawings
 * then read schema_ with the text fields, while FitCompute takes its numbers from the fit members
 * and leaves the fields alone. A change of layout clears the coefficient field, because the old
 * value belongs to the former layout.
 */
#include "LuchUnit.h"

#include "Canvas.h"
#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DrawSettings.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "Inapplicable.h"
#include "Formula.h"
#include "TableRoutines.h"
#include "Messages.h"
#include "NumText.h"
#include "PictureChoices.h"
#include "PlanViews.h"
#include "RayStar.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "SoilSections.h"
#include "WordReport.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <cmath>
#include <numbers>

namespace {

// A picture that tells its click.
class LuchLayoutPicture : public QLabel {
public:
    LuchLayoutPicture(QWidget* parent, std::function<void()> click) : QLabel(parent), click_(std::move(click)) {}

protected:
    // Acts on the press itself without waiting for the release; other buttons do nothing.
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton) click_();
    }

private:
    std::function<void()> click_;
};

}  // namespace

// The base form is built first, then its conditions page is swapped for the page of pictures.
// showLayout(1) has to stay at the end: it uses the panels, lblTip, choices_ and chkFilter, which
// are created on the way.
TLuchForm::TLuchForm(QWidget* parent)
    : TRayForm(
          rayTexts({QStringLiteral("Лучевой заземлитель в земле."),
                    QStringLiteral("luch1.bmp"),
                    QStringLiteral("l - длина луча, м:"),
                    QStringLiteral("Расчетная формула:   R = [p / (2*П*l) * Ln(l*l/(T*D))] / [N*k], Ом"),
                    QStringLiteral("Label5"),
                    QStringLiteral("Label6"),
                    QStringLiteral("PanelRaschet"),
                    {QStringLiteral("l >> D; l >> 4T "), QStringLiteral("Для полосы шириной B:  D = 0,5 B"),
                     QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B")},
                    32,
                    QStringLiteral("Лучевой заземлитель в земле 1.")},
                   {Texts::Spin{QStringLiteral("btnL10"), 10}, Texts::Spin{QStringLiteral("btnL1"), 1},
                    Texts::Spin{QStringLiteral("btnL01"), 0.1}}),
          [] {
              RayTexts r;
              r.depthSpins = {{QStringLiteral("btnT1"), 1}, {QStringLiteral("btnT01"), 0.1}, {QStringLiteral("btnT001"), 0.01}};
              // The number of rays follows from the layout, so showLayout writes it to EditN and
              // the user gets no count control.
              r.countEdit = false;
              return r;
          }(),
          parent)
{
    setObjectName(QStringLiteral("LuchForm"));
    EditDlina->setText(QStringLiteral("10"));
    btnPotencial->hide();
    // Shows the permitted length range, and stays empty for a layout whose length is not bounded.
    lblL = MakeLabel(EditDlina->parentWidget(), QStringLiteral("lblL"), QString());
    lblL->setToolTip(QStringLiteral("Диапазон допустимых значений длины луча"));
    inputs_->addWidget(lblL, 0, 5);

    // The pages: the layouts' pictures and the coefficient table.
    TablePagesTexts pages;
    pages.conditionsTitle = QStringLiteral(" Условия применения формулы ");
    pages.noteTitle = QStringLiteral("Примечание");
    pages.noteName = QStringLiteral("GroupBox2");
    pages.tableTab = QStringLiteral("Коэффициенты использования");
    pages.notes = {QStringLiteral("Тип - номер типа лучевого заземлителя."),
                   QStringLiteral("Длина, м - длина отдельного луча заземлителя."),
                   QStringLiteral("КИ - значение коэффициента использования.")};
    const TablePages p = buildTablePages(this, pages);
    PageControl1 = p.pages;
    DBGrid1 = p.grid;
    DBNavigator1 = p.navigator;
    for (auto b : {DbNavigator::First, DbNavigator::Prior, DbNavigator::Next, DbNavigator::Last, DbNavigator::Refresh})
        DBNavigator1->setButtonVisible(b, false);
    DBNavigator1->setConfirmDelete(false);
    dlg::Column length(QStringLiteral("Dlina"), QStringLiteral("Длина, м"), 60);
    length.pickList = {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("40")};
    length.dropDownRows = 3;
    dlg::setColumns(DBGrid1, {dlg::Column(QStringLiteral("N"), QStringLiteral("Тип"), 40), length,
                              dlg::Column(QStringLiteral("KI"), QStringLiteral("КИ"), 60)});
    // Index 1 is the coefficient table here, and again after the page of pictures is inserted at
    // index 0.
    chkFilter = new QCheckBox(QStringLiteral("Фильтрация по типу заземлителя"), PageControl1->widget(1));
    chkFilter->setObjectName(QStringLiteral("chkFilter"));
    chkFilter->setChecked(true);
    PageControl1->widget(1)->layout()->addWidget(chkFilter);
    // clicked fires on user action but not on setChecked, so setting the box from code does not
    // refilter the table.
    connect(chkFilter, &QCheckBox::clicked, this, [this] { applyFilter(); });
    // The layouts' page takes the place of the conditions page.
    QWidget* conditionsPage = PageControl1->widget(0);
    // removeTab takes the page out of the tabs without deleting it, hence the explicit delete.
    PageControl1->removeTab(0);
    delete conditionsPage;
    delete Image1;
    // Image1 stays null until the first layout's picture takes over its role below.
    Image1 = nullptr;
    auto* typePage = new QWidget;
    typePage->setObjectName(QStringLiteral("TabSheet1"));
    ScrollBox1 = new QScrollArea(typePage);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    auto* strip = new QWidget;
    auto* column = new QVBoxLayout(strip);
    // Indexes run from 0 and layouts from 1: the pass with i = 2 makes PanelImage3 and Image3,
    // whose press calls Image1Click(3). The lambda copies i, so each picture keeps its own number.
    for (int i = 0; i < 7; ++i) {
        auto* panel = new QFrame(strip);
        panel->setObjectName(QStringLiteral("PanelImage%1").arg(i + 1));
        panel->setFrameShape(QFrame::StyledPanel);
        auto* image = new LuchLayoutPicture(panel, [this, i] { Image1Click(i + 1); });
        image->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        image->setAlignment(Qt::AlignCenter);
        image->setMinimumSize(160, 120);
        (new QVBoxLayout(panel))->addWidget(image);
        column->addWidget(panel);
        PanelImage[size_t(i)] = panel;
        Images[size_t(i)] = image;
    }
    ScrollBox1->setWidget(strip);
    // Needs the filled Images array. The first callback reads the current layout, the second picks
    // one through the same Image1Click as a mouse press, so both ways have the same effects.
    choices_ = new PictureChoices(strip, {Images.begin(), Images.end()}, [this] { return schema_; },
                                  [this](int layout) { Image1Click(layout); });
    ScrollBox1->setWidgetResizable(true);
    auto* tipRow = new QHBoxLayout;
    tipRow->addWidget(MakeLabel(typePage, QStringLiteral("Label7"), QStringLiteral("Выбранный тип:")));
    lblTip = MakeLabel(typePage, QStringLiteral("lblTip"), QStringLiteral("1"));
    tipRow->addWidget(lblTip);
    tipRow->addStretch();
    auto* typeLayout = new QVBoxLayout(typePage);
    typeLayout->addLayout(tipRow);
    typeLayout->addWidget(ScrollBox1, 1);
    PageControl1->insertTab(0, typePage, QStringLiteral("Тип"));
    PageControl1->setCurrentIndex(0);
    // Both tab captions show whole.
    PageControl1->setMinimumWidth(PageControl1->tabBar()->sizeHint().width() + 12);
    placePagesLeft(PageControl1);
    Image1 = Images[0];
    setPicture(Image1, QStringLiteral("luch1.bmp"));

    addRayChecks();
    // Both limits are included, and a layout without bounds accepts any length here. schema_ is
    // read when the check runs, so the rule follows the current choice.
    addCondition([this](const FormValues& v) {
        const double l = v(EditDlina);
        return refuseUnless(!luch::LayoutBounded(schema_) || (l >= luch::LayoutLMin && l <= luch::LayoutLMax), QStringLiteral("Ошибка. Длина луча должна быть пределах от 10 до 40 м."));
    });
    AddRaySiblings(*this, QStringLiteral("TLuchForm"));
    // The last argument is empty because the ray count is fixed by the layout and can't be varied
    // in a fit.
    finishRays(QString(),
               FitOffer{QStringLiteral("Длина луча, м"), QStringLiteral("10"), QStringLiteral("40"), QStringLiteral("1"),
                        QStringLiteral("double"), QString(), QString(), QStringLiteral("начальное значение меньше конечного"),
                        2, QStringLiteral("l, м"), QStringLiteral("l, м - длина луча, м")},
               std::nullopt);
    // Restoring a layout accepts any text: "abc" and "0" give 1, "9" gives 7, so showLayout gets a
    // number within the arrays. Unlike Image1Click, this neither changes the length nor calls
    // AutoStep, so restoring a record does not alter its length field.
    addStored(QStringLiteral("Schema"), QStringLiteral("Номер схемы:"), [this] { return QVariant(schema_); },
              [this](const QString& t) {
                  showLayout(std::clamp(int(num::parseOr(t, 1)), 1, 7));
                  lblL->setText(luch::LayoutBounded(schema_) ? QStringLiteral("(10 .. 40)") : QString());
                  EditKI->clear();
              });
    setStoredShownIn(QStringLiteral("Schema"), lblTip);
    showLayout(1);
}

// Drops the reason of a failed lookup; Compute and FitCompute call the lookup directly because
// they need that text.
double TLuchForm::InterpolateKI(int layout, double l) { return coef::InterpolateKILayout(layout, l).value.value_or(-1); }

// On false, min and max are left untouched, so the caller must test the result before reading
// them.
bool TLuchForm::lengthBounds(double& min, double& max) const
{
    if (!luch::LayoutBounded(schema_)) return false;
    min = luch::LayoutLMin;
    max = luch::LayoutLMax;
    return true;
}

// Requires a layout from 1 to 7. The length, the coefficient and the range label are left to the
// callers. schema_ is set first because both choices_ and applyFilter read it.
void TLuchForm::showLayout(int layout)
{
    schema_ = layout;
    // The chosen layout's panel is framed boldly, the others plainly.
    for (int i = 0; i < 7; ++i) {
        QFrame* p = PanelImage[size_t(i)];
        p->setFrameShape(i + 1 == layout ? QFrame::Box : QFrame::StyledPanel);
        p->setLineWidth(i + 1 == layout ? 3 : 1);
    }
    lblTip->setText(QString::number(layout));
    choices_->showChosen();
    EditN->setText(QString::number(luch::LayoutRays(layout)));
    applyFilter();
}

// Does nothing while the data module or its table is absent; ActivateFields comes back here
// through Image1Click once the table is attached. For layout 3 the filter is N = 3, and the check
// box decides whether it is in force or the whole table shows.
void TLuchForm::applyFilter()
{
    DbTable* t = DataModule1 ? DataModule1->LuchTable : nullptr;
    if (!t) return;
    t->setFilter({{QStringLiteral("N"), QString::number(schema_)}});
    t->setFiltered(chkFilter->isChecked());
}

// The full effect of a user's choice: besides showing the layout it brings the length into the new
// layout's range and steps on.
void TLuchForm::Image1Click(int layout)
{
    showLayout(layout);
    EditKI->clear();
    if (!luch::LayoutBounded(layout)) {
        lblL->clear();
    } else {
        lblL->setText(QStringLiteral("(10 .. 40)"));
        // Text that is no number counts as 0 and so becomes 10. For a bounded layout "7" gives 10,
        // "55" gives 40, and "25" stays.
        const double l = num::parseOr(EditDlina->text(), 0);
        if (l < luch::LayoutLMin) EditDlina->setText(QStringLiteral("10"));
        else if (l > luch::LayoutLMax) EditDlina->setText(QStringLiteral("40"));
        UpdateDepthRange();
    }
    // Comes last so that it meets the new layout, ray count and length already in place.
    AutoStep();
}

void TLuchForm::ActivateFields()
{
    // The skeleton loads the first picture; the other layouts' follow.
    for (int i = 1; i < 7; ++i) LoadPictureFile(Images[size_t(i)], QStringLiteral("luch%1.bmp").arg(i + 1));
    // The table is opened if needed and attached before the layout is chosen again below, so that
    // the filter reaches it.
    if (DbTable* t = DataModule1 ? DataModule1->LuchTable : nullptr) {
        if (!t->isActive()) t->open();
        DBGrid1->setTable(t);
        DBNavigator1->setTable(t);
    }
    // Repeats the current choice, which also clears the coefficient and may correct the length,
    // before the base activation runs.
    Image1Click(schema_);
    TRayForm::ActivateFields();
}

QString TLuchForm::zeroCoefficientText() const
{
    // A table's coefficient, not a tiny soil: the form's own advice.
    return InapplicableText(inapplicable::zero(QStringLiteral("коэффициент использования")));
}

// Both refusals return before any field is written, so the fields keep their earlier contents. On
// success the coefficient and the resistance are written first, since ShowCalculationLine reads
// them back from their fields.
bool TLuchForm::Compute()
{
    const double l = num::parseOr(EditDlina->text(), 0), d = diameter(), t = depth();
    const coef::Result k = coef::InterpolateKILayout(schema_, l);
    if (!k.value) {
        msg::error(k.problem);
        return false;
    }
    // The coefficient stands in the denominator of the formula, so 0 can't give a resistance.
    if (*k.value == 0) {
        msg::error(zeroCoefficientText());
        return false;
    }
    EditKI->setText(num::general(*k.value));
    double ro = 0;
    const double r = luch::ComputeR(pFrame->GetRo0(), num::parseOr(pFrame->EditPKV->text(), 0), l, d, t, rayCount(),
                                    *k.value, ro);
    EditVS1->setText(num::general(r));
    ShowCalculationLine(d);
    return true;
}

// One trial of a fit, on the fit members instead of the fields. Failures are returned as a step
// status and no message box is opened, so a series of trials is not interrupted.
FitStep TLuchForm::FitCompute()
{
    const bool inBounds = !luch::LayoutBounded(schema_) || (fitL_ >= luch::LayoutLMin && fitL_ <= luch::LayoutLMax);
    // The comparisons with D and 4T are strict: with T = 2.5 a length of 10 is a violation,
    // because 10 > 10 is false.
    if (!(fitL_ > fitD_ && fitL_ > 4 * fitT_ && inBounds)) return FitStep::violated();
    const coef::Result k = coef::InterpolateKILayout(schema_, fitL_);
    if (!k.value) return FitStep::missing(k.problem);
    if (*k.value == 0) return FitStep::refused(zeroCoefficientText());
    fitCoef_ = *k.value;
    return FitStep::result(luch::ComputeR(fitRo0_, fitK_, fitL_, fitD_, fitT_, fitN_, fitCoef_, fitRo_));
}

// Uses the texts as displayed, so the line agrees with the fields digit for digit; just the
// diameter comes in as a number.
void TLuchForm::ShowCalculationLine(double d)
{
    EditRaschet->setText(luch::CalculationLineLayout(pFrame->EditRo->text(), EditDlina->text(), EditGlub->text(), d,
                                                     EditN->text(), EditKI->text(), EditVS1->text()));
}

// The report gets the chosen layout's picture: luch3.bmp for layout 3.
void TLuchForm::WriteReportPictures(ReportWriter& word) { WordInsertPicture(QStringLiteral("luch%1.bmp").arg(schema_), word); }

void TLuchForm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    writeBuriedReport(word, pictures, advance, QStringLiteral("лучевой заземлитель"), true);
}

// Draws the front, side and plan views with shared lambdas. These draw into *bm at groundY and
// rayDepth, so each view must point bm to its own bitmap first, and the plan must also change the
// other two. A ray keeps its colour number in the three views.
draw::StarViews TLuchForm::DrawSchemeViews(int scale)
{
    const draw::RaySettings rs = draw::raySettings();
    const draw::DrawSettings ds = draw::drawSettings();
    const double l = num::parseOr(EditDlina->text(), 0), t = depth(), d = diameter();
    int lp = draw::MetersToPixels(scale, l);
    // A ray too long for the drawing is cut to lengthMax and marked as broken, while its label
    // still gives the real length.
    const bool broken = lp > rs.lengthMax;
    if (broken) lp = rs.lengthMax;
    const int tp = draw::MetersToPixels(scale, t), gp = draw::MetersToPixels(scale, 10);
    // The floor keeps a thin conductor visible at small scales.
    const int dp = std::max(draw::MetersToPixels(scale, d), ds.diamVertMin);
    const int x0 = 50;
    const double rad60 = std::numbers::pi / 3;
    // Projections of a ray at 60 degrees: for lp = 200, c is 100 and s is 173.
    const int c = int(std::nearbyint(std::cos(rad60) * lp)), s = int(std::nearbyint(std::sin(rad60) * lp));
    const QString soil = pFrame->ComboGrunt->currentText(), label = schemeRoText();
    const int layout = schema_;

    draw::Bitmap* bm = nullptr;
    int groundY = 30;
    double rayDepth = t;
    // The plan is filled with soil at full height and then made 30 pixels shorter, so a plan
    // height passed in must include those 30. The other views put the ground surface at 30, which
    // matches the initial groundY.
    const auto view = [&](int w, int h, bool plan) {
        draw::Bitmap b(w, h);
        draw::SetSchemeFont(b);
        if (plan) {
            draw::DrawHomogeneousSoil(b, soil, label, 0);
            b.setSize(w, h - 30);
        } else {
            draw::DrawGroundSurface(b, 30);
            draw::DrawHomogeneousSoil(b, soil, label, 30);
        }
        return b;
    };
    // A negative real means that the label shows l. Pass brk as false for a piece whose pixel
    // length was not derived from the capped lp, or it would get a break mark of its own.
    const auto ray = [&](int colour, int x, int px, int a, int bOff, int cOff, double real = -1, bool brk = true) {
        draw::SetRayPen(*bm, rs, colour);
        draw::DrawHorizontalElectrodePx(*bm, x, groundY, px, cOff, bOff, a, scale, rayDepth, real < 0 ? l : real, d,
                                        brk && broken);
    };
    // A ray seen end-on, pointing at the viewer.
    const auto square = [&](int colour, int x, int y) {
        draw::SetRayPen(*bm, rs, colour);
        draw::DrawRayEndSquare(*bm, x, y, dp);
    };
    const auto conductor = [&](int colour, int x, int y, int angle) {
        draw::SetRayPen(*bm, rs, colour);
        draw::DrawConductorPlan(*bm, x, y, angle, lp, scale, d, broken);
    };
    // Dimension between the two joints: 10 m, written in millimetres.
    const auto spacing = [&](int yFrom, int yLine, bool marks) {
        bm->canvas.penColor = Qt::black;
        draw::DrawHorizontalDimension(*bm, x0 + lp - 1, yFrom, x0 + lp + gp - 1, yLine, QStringLiteral("10000"), marks, marks);
    };
    const int twoJoints = 2 * lp + gp + 110;

    draw::StarViews v;
    // Front view.
    const int frontW = layout == 2 ? c + lp + 110 : layout == 6 ? lp + 110 : layout >= 4 && layout != 6 ? twoJoints : 2 * lp + 110;
    v.main = view(frontW, tp + 110, false);
    bm = &v.main;
    const int sq = tp + 30;
    switch (layout) {
    case 1: ray(1, x0, lp, 30, 15, 0); ray(2, x0 + lp, lp, 30, 0, 25); break;
    // The two slanted rays coincide from the front, so one shortened ray stands for both, labelled
    // with its projection: 5 for l = 10.
    case 2: ray(1, x0, lp, 30, 15, 0); ray(2, x0 + lp, c, 30, 0, 25, num::round(std::cos(rad60) * l, 3)); break;
    case 3: ray(1, x0, lp, 30, 15, 0); ray(3, x0 + lp, lp, 30, 0, 25); square(2, x0 + lp, sq); break;
    case 4:
        ray(1, x0, lp, 30, 15, 0); ray(5, x0 + lp + gp, lp, 30, 0, 25); spacing(sq, tp + 60, true);
        square(2, x0 + lp, sq); square(4, x0 + lp + gp, sq);
        break;
    case 5:
        // The joining conductor is gp long with its own label of 10, and takes no break even when
        // the rays do.
        ray(1, x0, lp, 30, 15, 0); ray(1, x0 + lp, gp, 30, 0, 0, 10, false); ray(5, x0 + lp + gp, lp, 30, 0, 25);
        square(2, x0 + lp, sq); square(4, x0 + lp + gp, sq);
        break;
    case 6: ray(1, x0, lp, 30, 15, 25); break;
    default: ray(1, x0, lp, 30, 15, 0); ray(3, x0 + lp + gp, lp, 30, 0, 25); spacing(sq, tp + 60, true); square(2, x0 + lp, sq);
    }
    // The drawing calls leave a ray colour in the pen, so black is restored for later drawing.
    v.main.canvas.penColor = Qt::black;

    // Side view.
    const int sideW = layout == 1 ? 110 : layout == 2 ? 2 * s + 110 : layout == 6 ? lp + 110 : 2 * lp + 110;
    v.left = view(sideW, tp + 110, false);
    bm = &v.left;
    switch (layout) {
    // From the side this layout is a single end: it is dp wide and labelled with the diameter.
    case 1: ray(1, x0, dp, 0, 15, 30, d, false); break;
    case 2: {
        // The side projection of a slanted ray: 8.66 for l = 10.
        const double real = num::round(std::sin(rad60) * l, 3);
        ray(3, x0, s, 30, 15, 0, real); ray(2, x0 + s, s, 30, 0, 30, real); square(1, x0 + s, sq);
        break;
    }
    case 6: ray(2, x0, lp, 30, 15, 25); break;
    default: {
        const int first = layout == 4 || layout == 5 ? 3 : 4;
        ray(first, x0, lp, 30, 15, 0); ray(2, x0 + lp, lp, 30, 0, 25); square(1, x0 + lp, sq);
    }
    }
    v.left.canvas.penColor = Qt::black;

    // Plan.
    const int Y = layout == 1 ? 40 : layout == 2 ? s + 30 : lp + 30, dd = lp + 25;
    const int planW = frontW;
    // Layout 6 has no ray pointing down, so it needs no extra lp below the row.
    const int planH = layout == 1 ? Y + 80 : layout == 2 ? Y + s + 55 : layout == 6 ? Y + 75 : lp + Y + 75;
    v.top = view(planW, planH, true);
    bm = &v.top;
    // With zero depth the same ray lambda draws on the row Y instead of below a ground surface.
    groundY = Y;
    rayDepth = 0;
    // Angles turn clockwise on the screen: 90 points down and 270 up, which is why the heights
    // above reserve lp on those sides.
    switch (layout) {
    case 1: ray(1, x0, lp, 30, 15, 0); ray(2, x0 + lp, lp, 30, 0, 0); break;
    case 2: ray(1, x0, lp, 30, 15, 0); conductor(2, x0 + lp, Y - 2, 60); conductor(3, x0 + lp, Y - 2, 300); break;
    case 3:
        ray(1, x0, lp, dd, 15, 0); ray(3, x0 + lp, lp, dd, 0, 0); conductor(2, x0 + lp, Y, 90); conductor(4, x0 + lp, Y, 270);
        break;
    case 4:
    case 5:
        // Layout 5 has a real conductor between the joints; layout 4 has a gap there and gets a
        // dimension instead.
        if (layout == 5) ray(1, x0 + lp, gp, dd, 0, 0, 10, false);
        ray(1, x0, lp, dd, 15, 0); conductor(3, x0 + lp, Y, 270); conductor(2, x0 + lp, Y, 90);
        ray(5, x0 + lp + gp, lp, dd, 0, 0); conductor(6, x0 + lp + gp, Y, 270); conductor(4, x0 + lp + gp, Y, 90);
        if (layout == 4) spacing(Y, Y + dd, false);
        break;
    case 6: ray(1, x0, lp, 25, 15, 0); conductor(2, x0, Y, 270); break;
    default:
        // The first ray has its dimension above the row because its neighbour points down; at the
        // second joint it is the other way round.
        ray(1, x0, lp, -25, 15, 0); spacing(Y, Y + dd, true); conductor(2, x0 + lp, Y, 90);
        ray(3, x0 + lp + gp, lp, 25, 0, 0); conductor(4, x0 + lp + gp, Y, 270);
    }
    v.top.canvas.penColor = Qt::black;
    return v;
}

// Layout 5 needs two lengths in its list, one piece of 10 m and six rays of the entered length;
// the other layouts use the base list.
void TLuchForm::ButtonFrame1btnSpecifikationClick()
{
    if (schema_ != 5) {
        TRayForm::ButtonFrame1btnSpecifikationClick();
        return;
    }
    frmSech1->ShowSpecification(windowTitle(), frmSech1, 10, 1, frmSech1, num::parseOr(EditDlina->text(), 0), 6);
}

// Gives null when the lookup yields no object of this class, so callers should check the result.
TLuchForm* LuchForm() { return qobject_cast<TLuchForm*>(app::formByClass(QStringLiteral("TLuchForm"))); }

namespace electrodes {

// The class name must equal the one LuchForm() looks up. The formula drawers are static, so they
// need no open form.
void registerLuchForm()
{
    app::bindForm(QStringLiteral("TLuchForm"), [] { return new TLuchForm; });
    app::bindDrawer(QStringLiteral("TLuchForm.DrawFormulaR1"), [](draw::Bitmap& bm, int) { TRayForm::DrawRayFormulaR1(bm, QStringLiteral("L")); });
    app::bindDrawer(QStringLiteral("TLuchForm.DrawFormulaR"), [](draw::Bitmap& bm, int) { TRayForm::DrawRayFormulaR(bm); });
}

}  // namespace electrodes
