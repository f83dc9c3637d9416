/*
 * Provides the common behaviour of the shape forms: it builds the window, keeps the list of size
 * fields, runs the calculation and the parameter sweep, and writes the report and schemes. A
 * derived form adds its sizes with addSize and supplies the formula and texts through virtual
 * methods. Field texts are gathered into a Values record, which shapeR turns into a resistance. A
 * sweep works on its own record, fit_, and touches the fields when it writes its outcome back. The
 * position of a size in sizes_ is its index everywhere, in Values::s too.
 */
#include "ShapeForm.h"

#include "DrawSettings.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormWidgets.h"
#include "KartaFrm.h"
#include "KitData.h"
#include "Literature.h"
#include "NumText.h"
#include "SechFrame.h"
#include "SchemeBase.h"
#include "SoilSections.h"
#include "SpinStep.h"
#include "UViewShem.h"
#include "WordReport.h"
#include "pFrame.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

TShapeForm::TShapeForm(const Texts& texts, QWidget* parent) : TCalcForm(parent), ownSoil_(texts.ownSoil)
{
    setWindowFlag(Qt::Dialog);
    setWindowTitle(texts.caption);
    ButtonFrame1->cmbScale->setCurrentIndex(6);
    // The references of materials and the bill of materials serve the conductor of a construction frame.
    for (QToolButton* b : {ButtonFrame1->btnMaterial, ButtonFrame1->btnKorGrunt, ButtonFrame1->btnSpecifikation})
        b->setEnabled(texts.section);
    ButtonFrame1->btnLinkParam->setEnabled(texts.link);

    // The soil and section frames are created on request, which is why later code tests both
    // pointers before using them.
    if (ownSoil_) pFrame = new TFrameP(this);
    if (texts.section) frmSech1 = new TfrmSech(this);
    frmEU1 = new TfrmEU(this);

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::StyledPanel);
    Image1 = MakeLabel(Panel2, QStringLiteral("Image1"), QString());
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setMinimumSize(180, 180);
    (new QVBoxLayout(Panel2))->addWidget(Image1);

    auto* inputsBox = new QWidget(this);
    inputs_ = new QGridLayout(inputsBox);

    Label10 = MakeLabel(this, QStringLiteral("Label10"), QStringLiteral("Сопротивление, Ом:"));
    QFont bold = Label10->font();
    bold.setBold(true);
    Label10->setFont(bold);
    EditVS1 = MakeResultEdit(this, QStringLiteral("EditVS1"), QString(), 110);
    EditVS1->setFont(bold);
    EditVS1->setMinimumWidth(80);
    btnScore = MakeScoreButton(this);
    btnPotencial = MakePotentialButton(this);
    btnPotencial->setVisible(texts.potentials);

    GroupBox1 = MakeConditionsBox(this, texts.conditions);
    GroupBox1->setTitle(texts.conditionsTitle);
    const CalculationPanelParts calculation =
        MakeCalculationPanel(this, QStringLiteral("lblFormula"), texts.formula, QStringLiteral("Label5"));
    PanelRaschet = calculation.frame;
    lblFormula = calculation.formula;
    lblOrder = calculation.order;
    EditRaschet = calculation.line;

    left_ = new QVBoxLayout;
    if (pFrame) left_->addWidget(pFrame);
    if (frmSech1) left_->addWidget(frmSech1);
    // This stretch has to stay the last item of the column: stackSizesUnderSoil inserts the sizes
    // just before it.
    left_->addStretch();
    centre_ = MakeResultColumn(inputsBox, Label10, EditVS1, btnScore, btnPotencial, GroupBox1);
    LayOutCalcForm(this, ButtonFrame1, left_, centre_, Panel2, PanelRaschet, frmEU1);

    if (pFrame) {
        addSoilFrame(pFrame, QStringLiteral("1Sloy"));
        // The casts give the combo box and the edits one common type, without which the braced
        // list could not be deduced.
        for (QWidget* f : {static_cast<QWidget*>(pFrame->ComboGrunt), static_cast<QWidget*>(pFrame->EditRo0),
                           static_cast<QWidget*>(pFrame->EditPKV)})
            addRequiredField(f);
        // ρ0 as a positive number, not only filled: a zero or a text that is no number stops here
        // with one message.
        addCheck(pFrame->EditPKV, Check::PositiveFloat, QStringLiteral("коэффициента поправки"));
        addCheck(pFrame->ComboGrunt, Check::Filled, QStringLiteral("типа грунта"));
        addCheck(pFrame->EditRo0, Check::PositiveFloat, QStringLiteral("удельного сопротивления грунта"));
        addStoredSoil(pFrame);
    }
    if (frmSech1) {
        addSectionFrame(frmSech1, QStringLiteral("d"), QStringLiteral("B"), QStringLiteral("горизонтальный"), pFrame);
        addRequiredField(frmSech1->cmbSech);
        addRequiredField(frmSech1->cmbDiam);
        addSectionChecks(frmSech1);
        addStoredSection(frmSech1);
    }
    setInstallationFrame(frmEU1);
    setPicture(Image1, texts.picture);
    setResult(EditVS1, btnScore);
    if (texts.potentials) setPotentialButton(btnPotencial);
    setSavedCalculation(texts.code, texts.defaultName);
    setInapplicableAdvice(QStringLiteral("Проверьте размеры заземлителя."));
}

// Moves the column of sizes and result from the middle layout into the left one. If the column is
// not found in the middle layout nothing changes, so a second call has no effect.
void TShapeForm::stackSizesUnderSoil()
{
    auto* middle = qobject_cast<QBoxLayout*>(left_->parent());
    if (!middle || middle->indexOf(centre_) < 0) return;
    middle->removeItem(centre_);
    // A Qt layout refuses a child layout that still has a parent, so the column has to be detached
    // before it is inserted.
    centre_->setParent(nullptr);
    left_->insertLayout(left_->count() - 1, centre_);  // above the stretch
}

// The order of calls decides the index of each size, and shapeR, linkSizes and the sweep rely on
// that index.
QLineEdit* TShapeForm::addSize(const Size& size)
{
    QWidget* box = inputs_->parentWidget();
    SizeRow row;
    row.label = new QLabel(size.caption, box);
    // mid(4) drops the prefix "Edit", so EditDiam gets the label lblDiam; EditDlina is the one
    // exception.
    row.label->setObjectName(size.edit == QStringLiteral("EditDlina") ? QStringLiteral("lblDV")
                                                                      : QStringLiteral("lbl") + size.edit.mid(4));
    row.edit = MakeInputEdit(box, size.edit, size.value);
    row.edit->setMinimumWidth(60);
    // Only the fitted sizes are green.
    if (size.fit.name.isEmpty()) row.edit->setPalette(box->palette());
    BindFloatExitCheck(row.edit);
    const std::array<std::pair<QString, double>, 3> steps{std::pair{QStringLiteral("1"), 1.0}, {QStringLiteral("01"), 0.1},
                                                          {QStringLiteral("001"), 0.01}};
    // Three explicit names are used when given; otherwise names are composed, so a spin text "D"
    // yields SpinButtonD1, SpinButtonD01 and SpinButtonD001 for steps of 1, 0.1 and 0.01.
    for (size_t i = 0; i < 3; ++i)
        row.spins[i] = MakeSpin(box,
                                size.spinNames.size() == 3 ? size.spinNames[int(i)]
                                                           : QStringLiteral("SpinButton") + size.spin + steps[i].first,
                                row.edit, steps[i].second);
    const int r = AddInputGridRow(inputs_, row.label, row.edit, row.spins[0], row.spins[1], row.spins[2]);
    if (!size.range.isEmpty()) {
        row.range = MakeLabel(box, size.range, QString());
        row.range->setToolTip(size.rangeHint);
        QPalette pal = row.range->palette();
        pal.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
        row.range->setPalette(pal);
        // The width is reserved from a long sample text, so the column keeps room for a range
        // while the label is still empty.
        row.range->setMinimumWidth(row.range->fontMetrics().horizontalAdvance(QStringLiteral("( 0,00000 < b < 00,0000 )")));
        inputs_->addWidget(row.range, r, 5);
    }
    row.fitName = size.fit.name;
    row.column = size.fit.column;
    row.legend = size.fit.legend;
    const int index = int(sizes_.size());
    // push_back stores a copy, so the row has to be complete here; fields set on it afterwards
    // would not reach sizes_.
    sizes_.push_back(row);
    addRequiredField(row.edit);
    addCheck(row.edit, Check::PositiveFloat, size.name);
    addStoredEdit(row.edit, size.field, size.stored);
    if (!size.fit.name.isEmpty()) {
        addFitParam(size.fit, row.edit);
        addFitRangeField(row.edit, size.fit.table, size.fit.name);
    }
    // The link first, so that the automatic step sees the linked sizes.
    connect(row.edit, &QLineEdit::textChanged, this, [this, index] { sizeChanged(index); });
    bindInput(row.edit);
    return row.edit;
}

// Sets the window size and, for a form with its own soil, adds the range check and the sweep
// parameters Кп and ρ0. A form without its own soil leaves early, as pFrame does not exist there.
void TShapeForm::finishShape()
{
    resize(861, 409);
    if (!ownSoil_) return;
    addSoilRangeCheck(pFrame);
    // The names of this offer and the next are also the keys compared in FitSet. If one were
    // changed here alone, the sweep would no longer alter that value.
    FitOffer k{QStringLiteral("Коэффициент поправки"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0,1"),
               QStringLiteral("double"), QStringLiteral("1"), QStringLiteral("10"),
               QStringLiteral("начальное значение больше конечного"), 2, QStringLiteral("Кп"),
               QStringLiteral("Кп - коэффициент поправки")};
    FitOffer ro{QStringLiteral("Удельное сопротивление грунта, Ом м"), QString(), QString(), QStringLiteral("1"),
                QStringLiteral("double"), QString(), QString(), QStringLiteral("начальное значение больше конечного"),
                1, QStringLiteral("p, Ом м"), QStringLiteral("p, Ом м - удельное сопротивление грунта, Ом м")};
    addFitParam(k, pFrame->EditPKV);
    addFitParam(ro, pFrame->EditRo0);
    addFitRangeField(pFrame->EditRo0, 1, ro.name);
    addFitRangeField(pFrame->EditPKV, 2, k.name);
}

double TShapeForm::sizeValue(int i) const { return FieldNumber(sizeEdit(i)); }

// Reads the fields as they stand. Values of a missing frame keep their defaults, an unreadable
// section diameter becomes 0, and ro is left for shapeR to fill.
TShapeForm::Values TShapeForm::fieldValues() const
{
    Values v;
    if (pFrame) {
        v.ro0 = pFrame->GetRo0();
        v.k = FieldNumber(pFrame->EditPKV);
    }
    if (frmSech1) v.d = num::parseOr(frmSech1->designDiameterText(), 0);
    for (size_t i = 0; i < sizes_.size(); ++i) v.s[i] = FieldNumber(sizes_[i].edit);
    return v;
}

void TShapeForm::sizeChanged(int changed)
{
    // The focus test stops recursion. Say typing in size 0 makes the link change size 1: setText
    // on that field enters this method again with index 1, which has no focus, so that call just
    // refreshes the ranges.
    if (HasInputFocus(sizeEdit(changed))) {
        const Values before = fieldValues();
        Values v = before;
        bool all = true;
        // The check runs silently on every size, because linking needs positive numbers and a
        // half-typed field should not raise a message.
        for (const SizeRow& r : sizes_) all = all && CheckPositiveFloat(r.edit, QString(), false);
        if (all && ButtonFrame1->btnLinkParam->isEnabled() && ButtonFrame1->btnLinkParam->isChecked()) linkSizes(changed, v);
        deriveSizes(changed, v);
        // Skips the field being typed in, so its text and cursor are left alone, and rewrites
        // another one just when its value really changed.
        for (size_t i = 0; i < sizes_.size(); ++i)
            if (int(i) != changed && v.s[i] != before.s[i]) sizes_[i].edit->setText(num::computed(v.s[i]));
    }
    showRanges();
}

// Applies the link at once when the button is switched on. A focused size with index 1 or higher
// leads; in all other cases size 0 does.
void TShapeForm::ButtonFrame1btnLinkParamClick()
{
    if (!ButtonFrame1->btnLinkParam->isChecked() || sizes_.empty()) return;
    for (size_t i = 1; i < sizes_.size(); ++i)
        if (HasInputFocus(sizes_[i].edit)) {
            sizeChanged(int(i));
            return;
        }
    QWidget* kept = focusWidget();
    // sizeChanged ignores a field without focus, so size 0 borrows the focus for the call and the
    // previous widget gets it back afterwards.
    sizeEdit(0)->setFocus();
    sizeChanged(0);
    if (kept) kept->setFocus();
}

bool TShapeForm::Compute()
{
    Values v = fieldValues();
    // The result goes into its field first, because calculationLine may quote it, as the sphere's
    // does.
    EditVS1->setText(resultText(shapeR(v)));
    EditRaschet->setText(calculationLine());
    return true;
}

QString TShapeForm::resultText(double r) const { return num::computed(r); }

void TShapeForm::ClearResultExtra() { EditRaschet->clear(); }

void TShapeForm::ActivateFields() { showRanges(); }

// Takes the field values as the starting point of a sweep; the steps then change fit_ and not the
// fields. ro is cleared because it is a derived value that shapeR works out from ρ0 and Кп.
void TShapeForm::FitStart()
{
    fit_ = fieldValues();
    fit_.ro = 0;
}

void TShapeForm::FitSet(const QString& name, double value)
{
    if (name == QStringLiteral("Коэффициент поправки")) fit_.k = value;
    else if (name == QStringLiteral("Удельное сопротивление грунта, Ом м")) fit_.ro0 = value;
    // A size is found by its fit name, and sizes without one are passed over. In a linked sweep
    // the dependent sizes follow in the same step, before FitCompute sees the record.
    for (size_t i = 0; i < sizes_.size(); ++i)
        if (!sizes_[i].fitName.isEmpty() && name == sizes_[i].fitName) {
            fit_.s[i] = value;
            if (sweepLinked_ && int(i) == sweepSize_) sweepLink(int(i), fit_);
        }
}

FitStep TShapeForm::FitCompute()
{
    // Validity is tested before shapeR since the shape formulas divide by the sizes without
    // checking them.
    if (!valid(fit_)) return FitStep::violated();
    return FitStep::result(shapeR(fit_));
}

// Puts a record into the fields, with ρ recalculated as ρ0·Кп to 5 decimals. The conductor
// diameter v.d is not written, and the ranges are refreshed again once all sizes are in place.
void TShapeForm::writeBack(const Values& v)
{
    if (pFrame) {
        pFrame->EditRo0->setText(num::general(v.ro0));
        pFrame->EditPKV->setText(num::general(v.k));
        pFrame->EditRo->setText(num::computed(num::roundVisible(v.ro0 * v.k, 5)));
    }
    for (size_t i = 0; i < sizes_.size(); ++i) sizes_[i].edit->setText(num::general(v.s[i]));
    showRanges();
}

void TShapeForm::FitWriteBack(const FitOutcome& outcome)
{
    sweeping_ = false;
    sweepLinked_ = false;
    sweepSize_ = -1;
    writeBack(fit_);
    // The inputs are written back even for a violated outcome, but then the result is cleared, so
    // no resistance stands beside sizes it does not belong to.
    if (outcome.violated) {
        ClearResult();
    } else {
        EditVS1->setText(num::general(outcome.r));
        EditRaschet->setText(calculationLine());
    }
}

// A sweep that found nothing writes nothing back: its marks end here all the same.
void TShapeForm::FitEnded()
{
    sweeping_ = false;
    sweepLinked_ = false;
    sweepSize_ = -1;
}

// Marks which size is swept and returns the columns to show for it. For a name that matches no
// size, such as that of ρ0 or Кп, the list is empty and sweepSize_ stays -1. FitSet depends on the
// marks set here to move linked sizes.
std::vector<FitHost::SweepColumn> TShapeForm::SweepColumns(const QString& name)
{
    std::vector<FitHost::SweepColumn> columns;
    sweeping_ = true;
    sweepSize_ = -1;
    for (size_t i = 0; i < sizes_.size(); ++i)
        if (name == sizes_[i].fitName) sweepSize_ = int(i);
    if (sweepSize_ < 0) return columns;
    sweepLinked_ = ButtonFrame1->btnLinkParam->isEnabled() && ButtonFrame1->btnLinkParam->isChecked();
    for (int j : sweepSizes(sweepSize_))
        columns.push_back({sizes_[size_t(j)].column, sizes_[size_t(j)].legend,
                           [this, j] { return num::general(fit_.s[size_t(j)]); }, sizes_[size_t(j)].edit,
                           [this, j] { return fit_.s[size_t(j)]; }, &fit_.s[size_t(j)]});
    return columns;
}

// Writes the soil, the description and then the formula, either as two text lines or as two
// pictures, first with symbols and then with numbers. The centring is undone at the end so that it
// does not carry over to the text that follows.
void TShapeForm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    if (pFrame) WriteSoilParagraph(word, pFrame);
    advance();
    writeDescription(word);
    WordTypeText(QStringLiteral("Сопротивление растеканию заземлителя:\r"), word);
    word.alignCenter();
    if (!pictures) {
        writeFormulaLines(word);
    } else {
        int counter = 0;
        draw::Bitmap bm = NewFormulaBitmap();
        drawFormula(bm, false);
        WordInsertFormulaBitmap(bm, word, counter);
        drawFormula(bm, true);
        WordInsertFormulaBitmap(bm, word, counter);
    }
    word.alignLeft();
}

void TShapeForm::writeDescription(ReportWriter& word) { WordTypeText(reportDescription(), word); }

void TShapeForm::writeFormulaLines(ReportWriter& word) const
{
    WordTypeText(QStringLiteral("R = "), word);
    // The letter is typed as a symbol to appear as ρ, which splits the line into three parts;
    // reportFormula supplies what comes after it.
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeText(reportFormula() + QStringLiteral("\r"), word);
    WordTypeText(reportNumbers() + QStringLiteral("\r"), word);
}

QString TShapeForm::schemeRoText() const
{
    if (!pFrame) return QString();
    // A non-zero setting labels the soil with the corrected ρ, zero with the entered ρ0.
    return kitdata::paramInt(QStringLiteral("GraphicGruntRoUdel")) != 0 ? pFrame->EditRo->text() : pFrame->EditRo0->text();
}

// Background for a view from above, filled with soil from row 0. It reads pFrame, so the form must
// have its own soil.
draw::Bitmap TShapeForm::soilPlan(int width, int height) const
{
    draw::Bitmap bm(width, height);
    draw::SetSchemeFont(bm);
    draw::DrawHomogeneousSoil(bm, pFrame->ComboGrunt->currentText(), schemeRoText(), 0);
    // The last 30 rows are cut off after drawing, so callers have height - 30 to work with. For a
    // disc of 100 pixels discPlan asks for 205 rows and keeps 175, and its dimension line at row
    // 155 still fits.
    bm.setSize(width, height - 30);
    return bm;
}

// Background for a vertical section, with the ground surface at row 30. Callers have to add 30 to
// a depth in pixels, and pFrame must exist here too.
draw::Bitmap TShapeForm::soilSection(int width, int height) const
{
    draw::Bitmap bm(width, height);
    draw::SetSchemeFont(bm);
    draw::DrawGroundSurface(bm, 30);
    draw::DrawHomogeneousSoil(bm, pFrame->ComboGrunt->currentText(), schemeRoText(), 30);
    return bm;
}

draw::Bitmap TShapeForm::plateSide(int scale, int x, int width, int height, double length, double depth,
                                   int lengthOffset, int depthOffset, double d) const
{
    draw::Bitmap bm = soilSection(width, height);
    draw::DrawHorizontalElectrode(bm, x, 30, depthOffset, 15, lengthOffset, scale, depth, length, d, false);
    return bm;
}

draw::Bitmap TShapeForm::discPlan(int scale, double bigD, int dimX) const
{
    const int ld = draw::MetersToPixels(scale, bigD);
    draw::Bitmap bm = soilPlan(ld + 125, ld + 105);
    DrawShapeDisc(bm, 60, 30, ld);
    // At dimX = 60 the dimension ends one pixel earlier: a disc of 100 pixels is measured from 60
    // to 159, and with dimX = 59 from 59 to 159.
    draw::DrawHorizontalDimension(bm, dimX, 30 + ld / 2, dimX + ld - (dimX == 60 ? 1 : 0), ld + 55, draw::mmText(bigD),
                                  true, true);
    return bm;
}

draw::Bitmap TShapeForm::ringPlan(int scale, double bigD, double d) const
{
    const int pd = draw::MetersToPixels(scale, bigD);
    // The minimum keeps a thin conductor visible at small scales, where its true width could round
    // to nothing.
    const int g = std::max(draw::MetersToPixels(scale, d), draw::drawSettings().diamVertMin);
    draw::Bitmap bm = soilPlan(pd + 100, pd + 105);
    DrawShapeDisc(bm, 50, 30, pd);
    bm.canvas.penWidth = 2;
    // The ring is a full disc with a smaller ellipse in the soil colour over it. The colour has to
    // be set after DrawShapeDisc, which leaves the window colour in the brush. With pd = 200 and g
    // = 4 the outer edge runs from 50 to 250 and the inner from 54 to 246.
    bm.canvas.brushColor = draw::soilColor(pFrame->ComboGrunt->currentText(), draw::clWindow());
    draw::ellipse(bm, 50 + g, 30 + g, 50 + pd - g, 30 + pd - g);
    bm.canvas.penWidth = 1;
    const int centre = 30 + pd / 2;
    draw::DrawHorizontalDimension(bm, 49, centre, 49 + pd, 55 + pd, draw::mmText(bigD), true, true);
    draw::DrawHorizontalDimension(bm, 49 + pd - g, centre, 49 + pd, centre, draw::mmText(d), true, true);
    return bm;
}

void TShapeForm::ButtonFrame1btnViewSchemaClick()
{
    const int scale = ButtonFrame1->scale();
    const draw::Bitmap bm = DrawScheme(scale);
    // The viewer is one shared instance, so a view this shape lacks is cleared explicitly;
    // otherwise the picture of an earlier scheme could remain.
    TViewShemF& viewer = TViewShemF::instance();
    viewer.setView(viewer.ImageMainVid, bm);
    const std::optional<draw::Bitmap> left = DrawLeftView(scale);
    if (left) viewer.setView(viewer.ImageVidSleva, *left);
    else viewer.ClearView(viewer.ImageVidSleva);
    const std::optional<draw::Bitmap> top = DrawTopView(scale);
    if (top) viewer.setView(viewer.ImageVidSverhu, *top);
    else viewer.ClearView(viewer.ImageVidSverhu);
    viewer.MemoTip->setPlainText(windowTitle());
    viewer.lblScale->setText(QStringLiteral("1 : ") + ButtonFrame1->cmbScale->currentText());
    viewer.exec();
}

// Copies ρ and the resistance as field texts, so the calculation should be done first; the form
// also needs its own soil frame.
void TShapeForm::fillPotentialBase(TKartaFrm& karta, const QString& type, bool lRow, bool toRow, bool zRow) const
{
    karta.EditTipZaz->setText(type);
    karta.SetHomogeneousInputs(lRow, toRow, zRow);
    karta.EditRo_->setText(pFrame->EditRo->text());
    karta.EditRz_->setText(EditVS1->text());
}

FormulaMarks ShapeRhoMarks()
{
    FormulaMarks m;
    // Marks the first character for the Symbol font, in which the letter "r" is drawn as ρ.
    formula::mark(m, 1, QStringLiteral("Symbol"));
    return m;
}

// Returns an empty string when there is no valid range, which blanks the label; otherwise "0,2 < T
// < 5" becomes "( 0,2 < T < 5 )".
QString ShapeRangeText(bool ok, const QString& text) { return ok ? QStringLiteral("( ") + text + QStringLiteral(" )") : QString(); }

void DrawShapeDisc(draw::Bitmap& bm, int x, int y, int size)
{
    bm.canvas.penWidth = 2;
    bm.canvas.brushStyle = draw::BrushStyle::Solid;
    bm.canvas.brushColor = draw::clWindow();
    draw::ellipse(bm, x, y, x + size, y + size);
    // The pen returns to width 1 for the dimension lines that follow, but the brush stays solid in
    // the window colour.
    bm.canvas.penWidth = 1;
}

namespace shapebooks {
// These numbers are positions in the list from menuBooks, so reordering that list would make the
// names below return other books.
QString safety1988() { return literature::menuBooks()[2]; }
QString handbook1982() { return literature::menuBooks()[3]; }
QString industrial1989() { return literature::menuBooks()[4]; }
QString wire1971() { return literature::menuBooks()[15]; }
}  // namespace shapebooks
