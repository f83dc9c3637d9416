/*
 * Turns an area S and a stack of soil layers into a grounding resistance. S gives the radius r0 of
 * an equivalent hemisphere, r0 and the layer thicknesses give the parameters Ni, these give ρэ,
 * and ρэ with r0 gives R. A change of area or layers either recalculates at once or refreshes the
 * intermediate values and drops the old result. The calculation order and the report read the
 * texts on screen, so the fields must be filled before either is written. Parameter fitting works
 * on copies of the inputs and touches the form when it writes back.
 */
#include "KonturNU.h"

#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "Formula.h"
#include "KitData.h"
#include "LayerGrid.h"
#include "MemoUnit.h"
#include "Messages.h"
#include "NumText.h"
#include "DataUnit.h"
#include "DbTable.h"
#include "InputChecks.h"
#include "KitHooks.h"
#include "MemoUnit.h"
#include "WordReport.h"
#include "btnFrame.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace konturnform {

const QString Title = QStringLiteral("Заземляющее устройство представляет собой контурный заземлитель, образованный "
                                     "горизонтальной сеткой и вертикальными электродами и расположенный в многослойной "
                                     "земле.");
const QString EquivalentLine = QStringLiteral("Синхронизация по эквивалентному удельному сопротивлению многослойного грунта.");

// <N_1>+...+<N_j> as the cells show them.
QString nSum(const layers::LayerRows& rows, int j)
{
    // With j = 0 the result is an empty string, so callers that wrap it in "1+..." need at least
    // one summand.
    QStringList n;
    for (int i = 0; i < j; ++i) n << rows[i].li;
    return n.join(u'+');
}

// The denominator of a layer's term in the numeric line (i 0-based).
QString termDenominator(const layers::LayerRows& rows, int i)
{
    // The first layer has no sum before it, so its denominator is one bracket; the general form
    // would begin with an empty "(1+)". For i = 1 and cells 2 and 3 the result is (1+2)*(1+2+3).
    if (i == 0) return QStringLiteral("(1+") + rows[0].li + u')';
    return QStringLiteral("(1+") + nSum(rows, i) + QStringLiteral(")*(1+") + nSum(rows, i + 1) + u')';
}

// "<ρn>*[1/(1+<ΣN(n−1)>) + ..." up to the bracket, the numbers of the layers' sum.
QString numericSum(const layers::LayerRows& rows, int n)
{
    // Needs n of at least 1 to read the last row, and n of at least 2 for a meaningful line. With
    // two layers of 100 and 50 Ом м and N1 = 2 it gives 50*[1/(1+2) + 100/50*2/(1+2), and the
    // caller adds the closing bracket. From the second term on the denominator is a product, so it
    // gets its own brackets after the slash.
    const QString ron = rows[n - 1].ro;
    QString line = ron + QStringLiteral("*[1/(1+") + nSum(rows, n - 1) + u')';
    for (int i = 0; i < n - 1; ++i) {
        const QString den = termDenominator(rows, i);
        line += QStringLiteral(" + ") + rows[i].ro + u'/' + ron + u'*' + rows[i].li + u'/' + (i == 0 ? den : u'(' + den + u')');
    }
    return line;
}

// Positions count from 1 and include brackets, signs and dots: in "(1+N1)" the index stands at 5.
// Changing a formula's text therefore means recounting the positions passed here.
FormulaMarks low(std::initializer_list<int> positions)
{
    FormulaMarks m;
    for (int p : positions) formula::mark(m, p, QStringLiteral("Sub"));
    return m;
}

// Fits texts such as "r1" or "rK", a Greek letter with a one-character index. A longer index such
// as "K-1" has to be marked by hand, as pekvLine3 does.
FormulaMarks rhoIndex() { return formula::greekWithIndex(QStringLiteral("r1")); }

// Opens a picture wide enough to draw on, 1000 pixels, with room for a two-storey fraction in
// height. The height depends on the font, so the font is set first. Drawing then moves x along and
// endLine cuts off the unused width.
void startLine(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    ResetFormulaBitmap(bm, 1000, 2 * draw::textHeight(bm, QStringLiteral("d = ")) + 16);
}

// Must follow the last drawing call, because x is then the right edge of the formula; 10 pixels of
// margin match the left one.
void endLine(draw::Bitmap& bm, int x) { bm.setSize(x + 10, bm.height()); }

// The last term of the general formula. The tail is a parameter because the report ends the line
// with a semicolon and the registered drawer with a comma.
void pekvLine3(draw::Bitmap& bm, const QString& tail)
{
    startLine(bm);
    const int y = bm.height() / 2;
    int x = 10;
    DrawCenteredText(bm, y, QStringLiteral("+"), x);
    FormulaMarks top;
    // The letter r appears as ρ in the Symbol font; characters 2 to 4, "K-1", form its index.
    formula::mark(top, 1, QStringLiteral("Symbol"));
    formula::markRange(top, 2, 4, QStringLiteral("Sub"));
    DrawFormulaFraction(bm, y, QStringLiteral("rK-1"), QStringLiteral("rK"), top, rhoIndex(), x);
    DrawCenteredText(bm, y, QStringLiteral("*"), x);
    DrawFormulaFraction(bm, y, QStringLiteral("NK-1"), QStringLiteral("(1+N1+N2+...+NK-2)*(1+N1+N2+...+NK-1)"),
                        low({2, 3, 4}), low({5, 8, 15, 16, 17, 24, 27, 34, 35, 36}), x);
    DrawCenteredText(bm, y, tail, x);
    endLine(bm, x);
}

}  // namespace konturnform

TKonturNF::TKonturNF(QWidget* parent) : TKonturForm(parent)
{
    namespace f = konturnform;
    setObjectName(QStringLiteral("KonturNF"));
    setWindowTitle(QStringLiteral("Контурный заземлитель из горизонтальной сетки и вертикальных электродов в многослойной "
                                  "земле."));
    // The frame and the group box get the form as parent, so Qt deletes them together with it.
    frmEU1 = new TfrmEU(this);
    GroupBox2 = new QGroupBox(QStringLiteral(" Многослойный грунт "), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    // The bold font is meant for the group's caption, but child widgets inherit it, so the grid is
    // set back to plain below.
    QFont bold = GroupBox2->font();
    bold.setBold(true);
    GroupBox2->setFont(bold);
    LayerGrid1 = new TLayerGrid(GroupBox2, TLayerGrid::Summary::Thickness, QStringLiteral("LayerGrid1"));
    QFont plain = LayerGrid1->font();
    plain.setBold(false);
    LayerGrid1->setFont(plain);
    // Column 5 is renamed because this form keeps Ni there; UpdatePekv writes and clears the same
    // column.
    LayerGrid1->StringGrid1->horizontalHeaderItem(5)->setText(QStringLiteral("Ni"));
    LayerGrid1->setColumnWidths({238, 55, 40, 53, 41, 52, 37});
    // No thickening of the last layer and no total here.
    for (QWidget* w : {static_cast<QWidget*>(LayerGrid1->btnIncH), static_cast<QWidget*>(LayerGrid1->lblSH),
                       static_cast<QWidget*>(LayerGrid1->EditSH)})
        w->hide();
    auto* box = new QVBoxLayout(GroupBox2);
    box->addWidget(LayerGrid1);

    // The order of these calls sets the order of the rows in the inputs grid: the area first, then
    // r0 and ρэ below it.
    addArea();
    EditR0 = addResultRow(QStringLiteral("EditR0"), QStringLiteral("Label4"),
                          QStringLiteral("r0 - радиус эквивалентного полусферического заземлителя, м:"));
    EditPekv = addResultRow(QStringLiteral("EditPekv"), QStringLiteral("Label7"),
                            QStringLiteral("рэ - эквивалентное удельное сопротивление грунта, Ом м:"));
    layOut(GroupBox2);

    setInstallationFrame(frmEU1);
    setPicture(Image1, QStringLiteral("KonturN.bmp"));
    setResult(EditVS1, btnScore);
    setSavedCalculation(201, QStringLiteral("Контурный заземлитель 1."));
    // Fewer than two layers leave "Расчет" enabled: the grid has no status line, so the press
    // says what is missing.
    addRequiredCondition([this] {
        // With two or more layers both intermediate values must be present. UpdatePekv empties
        // them when the area or the layers give no value, which makes this condition fail.
        return LayerGrid1->layerCount() < 2 || (!EditR0->text().isEmpty() && !EditPekv->text().isEmpty());
    });
    area->addAreaCheck(QStringLiteral("площади заземлителя"));
    addCustomCheck([this](bool show) { return LayerGrid1->checkFilled(show); }, LayerGrid1);
    // Gives the message for the case the required condition above lets through: with one layer the
    // press reaches this check and is refused here.
    addCondition([this](const FormValues&) {
        return refuseUnless(LayerGrid1->layerCount() >= 2, QStringLiteral("Многослойный грунт должен иметь не менее двух слоев."));
    });
    area->addFitParams();
    addSibling(QStringLiteral("popKonturEiF"),
               QStringLiteral("Контурный заземлитель в земле с непрерывным изменением удельного сопротивления по глубине..."),
               QStringLiteral("TKonturEiF"),
               QStringLiteral("Заземляющие устройства промышленных электроустановок. Справочник электромонтажника, 1989"));

    // Both hooks are connected after the grid and the other fields exist, since their handlers
    // read them.
    LayerGrid1->afterAction = [this](LayerAction a) { layerAction(a); };
    connect(LayerGrid1, &TLayerGrid::currentLayerChanged, this, [this] { UpdateButtons(); });
    QMenu* menu = layerfit::sweepMenu(this, [this](bool withTable) { SweepLayerCell(withTable); });
    // The checks of PopupMenu1Popup run first and may show their messages; after that the menu is
    // still withheld on a column that has no parameter to fit.
    layerfit::attachPopup(LayerGrid1->StringGrid1, menu, [this](QWidget*) {
        return PopupMenu1Popup() && !layerfit::paramOfColumn(LayerGrid1->currentColumn()).isEmpty();
    });
    // Every write to EditPekv that changes its text, clearing included, reaches the linked
    // installation through this signal, so the methods that set ρэ need no call of their own. Qt
    // does not emit it when the text stays the same.
    connect(EditPekv, &QLineEdit::textChanged, this, [this] {
        if (ButtonFrame1->btnLinkRo->isChecked()) SyncInstallationRo();
    });
    resize(1100, 720);
}

// AreaChanged does nothing while activating() holds, so r0, Ni and ρэ are derived here in one go.
void TKonturNF::ActivateFields() { UpdatePekv(); }

// Refreshes r0, the Ni column and ρэ without calculating R. When ρэ cannot be had it also clears
// the result; on success the old result is left to the caller, and autoOrUpdate clears it.
void TKonturNF::UpdatePekv()
{
    // The check is silent because this runs while the user is still typing. Without a positive
    // area nothing derived from it may stay, so Ni is blanked in each layer as well.
    if (!CheckPositiveFloat(EditS, QString(), false)) {
        EditR0->clear();
        EditPekv->clear();
        for (int i = 1; i <= LayerGrid1->layerCount(); ++i) LayerGrid1->setCell(i, 5, QString());
        ClearResult();
        return;
    }
    const double r0 = konturei::Radius(FieldNumber(EditS));
    EditR0->setText(num::general(r0));
    layers::LayerRows rows = LayerGrid1->rows();
    konturn::FillLayerN(rows, r0);
    // Grid rows count from 1 and the vector from 0, hence i + 1. The hasLayers() test keeps Ni out
    // of a grid without layers even if rows() returns something.
    for (int i = 0; i < rows.size() && LayerGrid1->hasLayers(); ++i) LayerGrid1->setCell(i + 1, 5, rows[i].li);
    const std::optional<double> pe = konturn::Pekv(rows);
    if (!pe) {
        EditPekv->clear();
        ClearResult();
        return;
    }
    // This is the preview of ρэ; a calculation replaces it with its own value in showResult.
    EditPekv->setText(num::computed(num::roundVisible(*pe, 2)));
}

// In automatic mode the calculation fills the intermediate fields itself. Otherwise they are
// refreshed and the result is dropped, as it belongs to the former inputs. The buttons come last
// because their conditions read the fields just written.
void TKonturNF::autoOrUpdate()
{
    if (ButtonFrame1->btnAutoScore->isChecked()) {
        Calculate(true);
    } else {
        UpdatePekv();
        ClearResult();
    }
    UpdateButtons();
}

// Fields filled during activation would each start a calculation on half-filled data, so such
// changes are ignored.
void TKonturNF::AreaChanged()
{
    if (activating()) return;
    autoOrUpdate();
}

// Deleting the last layer clears ρэ and the result without a recalculation; r0 stays, as it
// depends on the area alone. Link leaves the layer data as they are, so it needs the
// synchronisation below and no new ρэ.
void TKonturNF::layerAction(LayerAction action)
{
    if (action == LayerAction::Delete && !LayerGrid1->hasLayers()) {
        EditPekv->clear();
        ClearResult();
    } else if (action != LayerAction::Link) {
        autoOrUpdate();
    }
    // The textChanged handler of EditPekv covers a changed ρэ. This call also passes on actions
    // that leave its text the same, such as switching the link on.
    if (action != LayerAction::Add && ButtonFrame1->btnLinkRo->isChecked()) SyncInstallationRo();
    UpdateButtons();
}

void TKonturNF::SyncInstallationRo()
{
    // isVisibleTo(this) tells whether the frame would show once the form does, so the answer is
    // right even while the form itself is hidden.
    LayerGrid1->SyncInstallation(frmEU1, ButtonFrame1->btnLinkRo->isChecked(), frmEU1->isVisibleTo(this), EditPekv->text(),
                                 konturnform::EquivalentLine);
}

// The rows and r0 go back to the screen before the outcome is tested, so a refused calculation
// still shows them. An empty problem text means failure without a message; a zero ρэ gets its
// wording from ZeroRefusal.
bool TKonturNF::Compute()
{
    layers::LayerRows rows = LayerGrid1->rows();
    const konturn::Result r = konturn::Calculate(rows, FieldNumber(EditS));
    LayerGrid1->setRows(rows);
    EditR0->setText(num::general(r.r0));
    if (!r.ok) {
        if (!r.problem.isEmpty()) msg::error(r.zeroPe ? ZeroRefusal(r.problem) : r.problem);
        return false;
    }
    showResult(r);
    return true;
}

// Shared by the calculation and the fitting. The three fields must be written before
// WriteCalculationOrder, which takes its numbers from their texts and not from r.
void TKonturNF::showResult(const konturn::Result& r)
{
    EditR0->setText(num::general(r.r0));
    EditPekv->setText(num::general(r.pe));
    EditVS1->setText(num::general(r.r));
    WriteCalculationOrder();
}

// --- calculation order ------------------------------------------------------------------------------

void TKonturNF::WriteCalculationOrder()
{
    namespace f = konturnform;
    // Begins the order, which EndKonturOrder below completes into Memo1; everything between adds
    // lines in reading order.
    KonturOrder o = BeginKonturOrder(f::Title, frmEU1);
    const QString s = EditS->text(), r0 = EditR0->text(), pe = EditPekv->text(), r = EditVS1->text();
    area->writeOrder(o);
    o.line(QString());
    orderRadius(o, r0);
    o.line(QStringLiteral("Многослойный грунт в месте расположения заземляющего устройства:"));
    const layers::LayerRows rows = LayerGrid1->rows();
    const int n = layers::layerCount(rows);
    for (int i = 0; i < n; ++i) {
        const layers::LayerRow& l = rows[i];
        const QString k = QString::number(i + 1);
        QString line = QStringLiteral("- ") + k + QStringLiteral("-й слой: ") + l.soil + QStringLiteral("; удельное сопротивление p")
                       + k + QStringLiteral(" = ") + l.ro0 + QStringLiteral(" Ом м; ");
        // MemoParamList grows by three strings per value: description, symbol, value. Leaving one
        // out would shift all entries after it. For the second layer this adds "удельное
        // сопротивление p2", "p2" and the uncorrected resistivity.
        MemoParamList << QStringLiteral("удельное сопротивление p") + k << QStringLiteral("p") + k << l.ro0;
        // A coefficient of one changes nothing and is left out. The comparison is with the text
        // "1", not with a number, and WriteReport applies the same rule.
        if (l.k != u"1") {
            line += QStringLiteral("поправочный коэффициент Кп") + k + QStringLiteral(" = ") + l.k
                    + QStringLiteral("; с учетом поправочного коэффициента p") + k + QStringLiteral(" = ") + l.ro0 + u'*' + l.k
                    + QStringLiteral(" = ") + l.ro + QStringLiteral(" Ом м; ");
            MemoParamList << QStringLiteral("поправочный коэффициент Кп") + k << QStringLiteral("Кп") + k << l.k;
        }
        line += QStringLiteral("толщина слоя H") + k + QStringLiteral(" = ") + l.h + QStringLiteral(" м; ");
        MemoParamList << QStringLiteral("толщина слоя H") + k << QStringLiteral("H") + k << l.h;
        // With H1 = 6 and r0 = 3 the line reads "N1 = H1 / r0 = 6 / 3 = 2". The last layer ends
        // with a full stop, the others with a semicolon.
        line += QStringLiteral("значение параметра N") + k + QStringLiteral(" = H") + k + QStringLiteral(" / r0 = ") + l.h
                + QStringLiteral(" / ") + r0 + QStringLiteral(" = ") + l.li + (i + 1 < n ? QStringLiteral("; ") : QStringLiteral("."));
        MemoParamList << QStringLiteral("значение параметра N") + k << QStringLiteral("N") + k << l.li;
        o.line(line);
    }
    o.line(QString());
    o.line(QStringLiteral("Эквивалентное удельное сопротивление земли:"));
    o.line(QStringLiteral("pэ = pn*[1/(1+N1+N2+...+N(n-1)) + p1/pn*N1/(1+N1) + p2/pn*N2/((1+N1)*(1+N1+N2)) + "
                          "p3/pn*N3/((1+N1+N2)*(1+N1+N2+N3)) + p4/pn*N4/((1+N1+N2+N3)*(1+N1+N2+N3+N4)) + ... + "
                          "p(n-1)/pn*N(n-1)/((1+N1+N2+...+N(n-2))*(1+N1+N2+...N(n-1)))], Ом м;"));
    o.line(QString());
    // With fewer than two layers there is no sum to write, and numericSum would read before the
    // first row if there were none.
    if (n >= 2) {
        o.line(QStringLiteral("pэ = ") + f::numericSum(rows, n) + QStringLiteral("] = ") + pe + QStringLiteral(" Ом м."));
    }
    o.both(QString(), QStringLiteral("Эквивалентное удельное сопротивление земли"), QStringLiteral("pэ"), pe);
    orderHemisphereR(o, pe, r0, r);
    EndKonturOrder(o, frmEU1, QStringLiteral("контурный заземлитель"), QStringLiteral("Rз"), r, Memo1);
}

// --- fitting ------------------------------------------------------------------------------------------

bool TKonturNF::PopupMenu1Popup()
{
    // Fitting starts from the present inputs, so they must pass the full check, with messages,
    // before the required resistance is examined.
    if (!CheckInputs(true)) return false;
    return CheckFitPreconditions(frmEU1->EditRtreb, nullptr, nullptr, nullptr, nullptr, true, true);
}

void TKonturNF::SweepParameter(QLineEdit* field, bool withTable)
{
    // The required resistance is the target of the search, so it is checked first; the area may
    // then still refuse the field before the common sweep starts.
    if (!CheckPositiveFloat(frmEU1->EditRtreb, QStringLiteral(" допустимого сопротивления растеканию"), true)) return;
    if (!area->prepareSweep(field)) return;
    TKonturForm::SweepParameter(field, withTable);
}

void TKonturNF::SweepLayerCell(bool withTable)
{
    if (!CheckPositiveFloat(frmEU1->EditRtreb, QStringLiteral(" допустимого сопротивления растеканию"), true)) return;
    // The current column decides which parameter varies, the current row which layer. A column
    // without a parameter ends the call silently.
    const QString name = layerfit::paramOfColumn(LayerGrid1->currentColumn());
    if (name.isEmpty()) return;
    FitHost host = fitHost(true);
    // The offers depend on the soil of the layer, and the sweep is abandoned when none can be
    // added.
    if (!layerfit::addSweepOffers(host, name, LayerGrid1->row(LayerGrid1->currentRow()).soil)) return;
    RunParameterSweep(host, name, num::parseOr(frmEU1->EditRtreb->text(), 0), withTable);
}

// Takes working copies, so the trial values of a sweep do not disturb the grid or the area fields.
// The grid's row number counts from 1, fitRow_ from 0. The previous run's result is dropped here.
void TKonturNF::FitStart()
{
    fitRows_ = LayerGrid1->rows();
    fitRow_ = LayerGrid1->currentRow() - 1;
    fitArea_ = area->values();
    fit_ = {};
}

// The area is asked first; a name it does not take goes to the cell of the layer that was current
// when the fitting started.
void TKonturNF::FitSet(const QString& name, double value)
{
    if (!KonturArea::setValue(fitArea_, name, value)) layerfit::setCell(fitRows_, fitRow_, name, value);
}

// Calculates on the copies and writes no field, so it can run for each trial value. A zero ρэ
// passes its explanation on; other failures count as violated with an empty text.
FitStep TKonturNF::FitCompute()
{
    fit_ = konturn::Calculate(fitRows_, fitArea_.area());
    if (!fit_.ok) return FitStep::violated(fit_.zeroPe ? ZeroRefusal(fit_.problem) : QString());
    return FitStep::result(fit_.r);
}

// The inputs reached by the search are shown even when it failed. They are written before the
// results, because a change of the area can run AreaChanged, which clears a result in manual mode.
void TKonturNF::FitWriteBack(const FitOutcome& outcome)
{
    LayerGrid1->setRows(fitRows_);
    area->writeBack(fitArea_);
    // r0 can be known although ρэ or R is not, so it is shown on its own when positive.
    if (fit_.r0 > 0) EditR0->setText(num::general(fit_.r0));
    if (outcome.violated || !fit_.ok) {
        EditPekv->clear();
        ClearResult();
        return;
    }
    showResult(fit_);
}

// --- store and buffer ----------------------------------------------------------------------------------

layerstore::Inputs TKonturNF::inputs() const
{
    // The store's fields are shared names: L carries a, T carries b and count carries the area S.
    // restoreInputs reads them back by the same mapping, so the two must change together.
    layerstore::Inputs in;
    in.L = EditA->text();
    in.T = EditB->text();
    in.count = EditS->text();
    in.rows = LayerGrid1->rows();
    return in;
}

// Automatic calculation is switched off while the fields are filled one by one, otherwise each
// step could calculate on a mix of old and new data. One calculation follows at the end if
// storedTaken() agrees.
void TKonturNF::restoreInputs(const layerstore::Inputs& in, bool keepAutomatic)
{
    QToolButton* autoScore = ButtonFrame1->btnAutoScore;
    const bool wasDown = autoScore->isChecked();
    autoScore->setChecked(false);
    beginStoredLoad();
    LayerGrid1->setRows(in.rows);
    EditA->setText(in.L);
    EditB->setText(in.T);
    // S is set after a and b, so the stored area replaces whatever their change may have written
    // to EditS.
    EditS->setText(in.count);
    if (storedTaken()) Calculate(true);
    // Loading passes true and gets the former state of the button back; pasting passes false and
    // leaves it off.
    if (keepAutomatic) autoScore->setChecked(wasDown);
    UpdateButtons();
}

namespace konturnform {
// A function-local static is created on first use and lives until the program ends. All instances
// of this form share it, so a copy made in one can be pasted in another.
layerstore::Buffer& buffer()
{
    static layerstore::Buffer b;
    return b;
}
}  // namespace konturnform

void TKonturNF::ButtonFrame1btnSaveClick()
{
    // A result that no longer matches the inputs must not be stored with them, so this is asked
    // before the inputs are checked. The number 10 passed below is the same in the load.
    if (!ResultOnCurrentData()) return;
    if (!CheckInputs(true)) return;
    layerstore::saveAsked(10, QStringLiteral("Контурный заземлитель 1."), inputs(), EditVS1->text());
}

void TKonturNF::ButtonFrame1btnLoadClick()
{
    layerstore::LoadSetup setup;
    setup.caption = QStringLiteral("Загрузка контурного заземлителя.");
    // The column names are the store's own; the titles below show L, T and Da as a, b and S.
    setup.columns = {QStringLiteral("Name"), QStringLiteral("L"), QStringLiteral("T"), QStringLiteral("Da"), QStringLiteral("R")};
    setup.titles = {{QStringLiteral("L"), QStringLiteral("a, м")},
                    {QStringLiteral("T"), QStringLiteral("b, м")},
                    {QStringLiteral("Da"), QStringLiteral("S, м2")}};
    setup.legend = {QStringLiteral(" Наименование - наименование контурного заземлителя."),
                    QStringLiteral(" a, м - длина контурного заземлителя, м."),
                    QStringLiteral(" b, м - ширина контурного заземлителя, м."),
                    QStringLiteral(" S, м2 - площадь контурного заземлителя, м2."),
                    QStringLiteral(" R, Ом - сопротивление заземлителя, Ом.")};
    setup.withCount = true;
    // An empty optional leaves the form as it was.
    const std::optional<layerstore::Inputs> in = layerstore::load(10, setup);
    if (in) restoreInputs(*in, true);
}

void TKonturNF::ButtonFrame1btnCopyClick()
{
    // Invalid inputs are refused here, so they do not replace what the buffer already holds.
    if (!CheckInputs(true)) return;
    konturnform::buffer().copy(inputs());
    ButtonFrame1->btnPaste->setEnabled(true);
}

void TKonturNF::ButtonFrame1btnPasteClick()
{
    // The automatic mode stays off after a paste.
    if (konturnform::buffer().filled()) restoreInputs(konturnform::buffer().paste(), false);
}

void TKonturNF::ButtonFrame1btnGruntClick()
{
    LayerGrid1->showSoilsOnCurrentLayer();
    UpdateButtons();
}

// --- reports and formula pictures ------------------------------------------------------------------------

void TKonturNF::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    namespace f = konturnform;
    // The letter r in the Symbol font prints as ρ; the index follows as a subscript.
    const auto rho = [&word](const QString& index) {
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeSubscript(index, word);
    };
    const auto sub = [&word](const QString& text, const QString& index) {
        WordTypeText(text, word);
        WordTypeSubscript(index, word);
    };
    // The report takes the texts on screen, so its numbers agree with the form and the calculation
    // order.
    const QString s = EditS->text(), r0 = EditR0->text(), pe = EditPekv->text(), r = EditVS1->text();
    WordTypeText(QStringLiteral("\r") + f::Title + QStringLiteral("\r"), word);
    area->writeReport(word);
    advance();
    reportRadius(word, r0, true);
    WordTypeText(QStringLiteral("Многослойный грунт в месте расположения заземляющего устройства:\r"), word);
    const layers::LayerRows rows = LayerGrid1->rows();
    const int n = layers::layerCount(rows);
    for (int i = 0; i < n; ++i) {
        const layers::LayerRow& l = rows[i];
        const QString k = QString::number(i + 1);
        WordTypeText(QStringLiteral("- ") + k + QStringLiteral("-й слой: ") + l.soil + QStringLiteral("; удельное сопротивление "),
                     word);
        rho(k);
        WordTypeText(QStringLiteral(" = ") + l.ro0 + QStringLiteral(" Ом м; "), word);
        if (l.k != u"1") {
            WordTypeText(QStringLiteral("поправочный коэффициент ") + l.k + QStringLiteral("; с учетом поправочного коэффициента "),
                         word);
            rho(k);
            WordTypeText(QStringLiteral(" = ") + l.ro0 + u'*' + l.k + QStringLiteral(" = ") + l.ro + QStringLiteral(" Ом м; "), word);
        }
        sub(QStringLiteral("толщина слоя Н"), k);
        sub(QStringLiteral(" = ") + l.h + QStringLiteral(" м; значение параметра N"), k);
        sub(QStringLiteral(" = H"), k);
        sub(QStringLiteral(" / r"), QStringLiteral("0"));
        WordTypeText(QStringLiteral(" = ") + l.h + QStringLiteral(" / ") + r0 + QStringLiteral(" = ") + l.li
                         + (i + 1 < n ? QStringLiteral("; ") : QStringLiteral(".")) + QStringLiteral("\r"),
                     word);
    }
    advance();
    // ρ of the last layer stands in front of the bracket and under each ratio; the test avoids
    // reading a row before the first when there are no layers.
    const QString ron = n >= 1 ? rows[n - 1].ro : QString();
    int counter = 0;
    draw::Bitmap bm = NewFormulaBitmap();
    // Both branches call advance() twice, so the report makes four steps with or without pictures.
    // A step added to one branch needs its match in the other.
    if (pictures) {
        WordTypeText(QStringLiteral("\rЭквивалентное удельное сопротивление многослойной земли (для K слоев):\r"), word);
        word.alignCenter();
        DrawFormulaPekvLine1(bm);
        WordInsertFormulaBitmap(bm, word, counter);
        DrawFormulaPekvLine2(bm);
        WordInsertFormulaBitmap(bm, word, counter);
        // Calls the helper with a semicolon, as the numeric line follows; DrawFormulaPekvLine3
        // ends with a comma.
        f::pekvLine3(bm, QStringLiteral(" ], Ом м;"));
        WordInsertFormulaBitmap(bm, word, counter);
        advance();
        // The numeric line in pictures no wider than 630 pixels.
        f::startLine(bm);
        // Computed once for all the pictures of this line: startLine gives each the same height,
        // so y still holds after a restart.
        const int y = bm.height() / 2;
        int x = 10;
        DrawCenteredFormulaText(bm, y, QStringLiteral("rЭ = ") + ron + QStringLiteral(" * [ "), formula::greekWithIndex(QStringLiteral("rЭ")),
                                x);
        DrawFraction(bm, y, QStringLiteral("1"), QStringLiteral("1+") + f::nSum(rows, n - 1), x);
        DrawCenteredText(bm, y, QStringLiteral("+"), x);
        // Finishes the current picture, inserts it and opens an empty one. It captures x by
        // reference, so drawing goes on from the left margin.
        const auto restart = [&] {
            f::endLine(bm, x);
            WordInsertFormulaBitmap(bm, word, counter);
            f::startLine(bm);
            x = 10;
        };
        for (int i = 0; i < n - 1; ++i) {
            const QString den = f::termDenominator(rows, i);
            // A fraction is as wide as the wider of its two parts. With x = 400, ratio 40, "Ln" 15
            // and denominator 180 the sum is 645 with the margin, above 630, so the term moves to
            // a new picture. The first term stays beside the opening bracket whatever its width.
            const int wide = std::max(draw::textWidth(bm, rows[i].ro), draw::textWidth(bm, ron));
            if (i > 0 && wide + draw::textWidth(bm, QStringLiteral("Ln")) + x + draw::textWidth(bm, den) + 10 > 630) {
                restart();
                // The plus already drawn at the end of the previous picture is repeated at the
                // start of the new one, as is usual for a broken formula.
                DrawCenteredText(bm, y, QStringLiteral("+"), x);
            }
            DrawFraction(bm, y, rows[i].ro, ron, x);
            DrawCenteredText(bm, y, QStringLiteral("*"), x);
            DrawFraction(bm, y, rows[i].li, den, x);
            // A plus follows each term but the last: with n = 4 the terms are i = 0, 1, 2 and the
            // sign comes after 0 and 1.
            if (i + 2 < n) DrawCenteredText(bm, y, QStringLiteral(" + "), x);
        }
        const QString tail = pe + QStringLiteral(" Ом м.");
        // If the value does not fit, the closing bracket and equals sign stay on this picture and
        // the equals sign is repeated before the value on the next.
        if (draw::textWidth(bm, QStringLiteral(" ] = ")) + x + draw::textWidth(bm, tail) + 10 > 630) {
            DrawCenteredText(bm, y, QStringLiteral(" ] = "), x);
            restart();
            DrawCenteredText(bm, y, QStringLiteral(" = ") + tail, x);
        } else {
            DrawCenteredText(bm, y, QStringLiteral(" ] = ") + tail, x);
        }
        f::endLine(bm, x);
        WordInsertFormulaBitmap(bm, word, counter);
        word.alignLeft();
        advance();
    } else {
        WordTypeText(QStringLiteral("\rЭквивалентное удельное сопротивление многослойной земли (для n слоев):\r"), word);
        word.alignCenter();
        rho(QStringLiteral("Э"));
        WordTypeText(QStringLiteral(" = "), word);
        rho(QStringLiteral("n"));
        sub(QStringLiteral(" * [ 1/(1+N"), QStringLiteral("1"));
        sub(QStringLiteral("+N"), QStringLiteral("2"));
        sub(QStringLiteral("+...+N"), QStringLiteral("n-1"));
        WordTypeText(QStringLiteral(") + "), word);
        // ρi/ρn·Ni/((1+N1+...+Ni-1)·(1+N1+...+Ni)) for i = 1, 2, 3 and n-1.
        rho(QStringLiteral("1"));
        WordTypeText(QStringLiteral("/"), word);
        rho(QStringLiteral("n"));
        sub(QStringLiteral("*N"), QStringLiteral("1"));
        sub(QStringLiteral("/(1+N"), QStringLiteral("1"));
        WordTypeText(QStringLiteral(") + "), word);
        rho(QStringLiteral("2"));
        WordTypeText(QStringLiteral("/"), word);
        rho(QStringLiteral("n"));
        sub(QStringLiteral("*N"), QStringLiteral("2"));
        sub(QStringLiteral("/((1+N"), QStringLiteral("1"));
        sub(QStringLiteral(")*(1+N"), QStringLiteral("1"));
        sub(QStringLiteral("+N"), QStringLiteral("2"));
        WordTypeText(QStringLiteral(")) + "), word);
        rho(QStringLiteral("3"));
        WordTypeText(QStringLiteral("/"), word);
        rho(QStringLiteral("n"));
        sub(QStringLiteral("*N"), QStringLiteral("3"));
        sub(QStringLiteral("/((1+N"), QStringLiteral("1"));
        sub(QStringLiteral("+N"), QStringLiteral("2"));
        sub(QStringLiteral(")*(1+N"), QStringLiteral("1"));
        sub(QStringLiteral("+N"), QStringLiteral("2"));
        sub(QStringLiteral("+N"), QStringLiteral("3"));
        WordTypeText(QStringLiteral(")) + ... + "), word);
        rho(QStringLiteral("n-1"));
        WordTypeText(QStringLiteral("/"), word);
        rho(QStringLiteral("n"));
        sub(QStringLiteral("*N"), QStringLiteral("n-1"));
        sub(QStringLiteral("/((1+N"), QStringLiteral("1"));
        sub(QStringLiteral("+N"), QStringLiteral("2"));
        sub(QStringLiteral("+...+N"), QStringLiteral("n-2"));
        sub(QStringLiteral(")*(1+N"), QStringLiteral("1"));
        sub(QStringLiteral("+N"), QStringLiteral("2"));
        sub(QStringLiteral("+...+N"), QStringLiteral("n-1"));
        WordTypeText(QStringLiteral("))], Ом м;\r"), word);
        advance();
        rho(QStringLiteral("Э"));
        if (n >= 2)
            WordTypeText(QStringLiteral(" = ") + f::numericSum(rows, n) + QStringLiteral("] = ") + pe + QStringLiteral(" Ом м.\r\r"),
                         word);
        word.alignLeft();
        advance();
    }
    // The last argument selects the tight form of the numbers' line.
    reportHemisphereR(word, pictures, pe, r0, r, true);
}

void TKonturNF::DrawFormulaR0(draw::Bitmap& bm) { DrawHemisphereR0(bm, QStringLiteral("d = ")); }

// Draws the start of the general formula up to the second layer's term. It ends with a plus that
// the second line repeats, and the second ends with one that the third repeats, so the three
// pictures read as one broken formula.
void TKonturNF::DrawFormulaPekvLine1(draw::Bitmap& bm)
{
    namespace f = konturnform;
    f::startLine(bm);
    const int y = bm.height() / 2;
    int x = 10;
    FormulaMarks head;
    formula::mark(head, 1, QStringLiteral("Symbol"));
    formula::mark(head, 2, QStringLiteral("Sub"));
    formula::mark(head, 6, QStringLiteral("Symbol"));
    formula::mark(head, 7, QStringLiteral("Sub"));
    DrawCenteredFormulaText(bm, y, QStringLiteral("rЭ = rK * [ "), head, x);
    DrawFormulaFraction(bm, y, QStringLiteral("1"), QStringLiteral("1+N1+N2+...+NK-1"), {}, f::low({4, 7, 14, 15, 16}), x);
    DrawCenteredText(bm, y, QStringLiteral("+"), x);
    DrawFormulaFraction(bm, y, QStringLiteral("r1"), QStringLiteral("rK"), f::rhoIndex(), f::rhoIndex(), x);
    DrawCenteredText(bm, y, QStringLiteral("*"), x);
    DrawFormulaFraction(bm, y, QStringLiteral("N1"), QStringLiteral("(1+N1)"), f::low({2}), f::low({5}), x);
    DrawCenteredText(bm, y, QStringLiteral("+"), x);
    DrawFormulaFraction(bm, y, QStringLiteral("r2"), QStringLiteral("rK"), f::rhoIndex(), f::rhoIndex(), x);
    DrawCenteredText(bm, y, QStringLiteral("*"), x);
    DrawFormulaFraction(bm, y, QStringLiteral("N2"), QStringLiteral("(1+N1)*(1+N1+N2)"), f::low({2}), f::low({5, 12, 15}), x);
    DrawCenteredText(bm, y, QStringLiteral("+"), x);
    f::endLine(bm, x);
}

void TKonturNF::DrawFormulaPekvLine2(draw::Bitmap& bm)
{
    namespace f = konturnform;
    f::startLine(bm);
    const int y = bm.height() / 2;
    int x = 10;
    DrawCenteredText(bm, y, QStringLiteral("+"), x);
    DrawFormulaFraction(bm, y, QStringLiteral("r3"), QStringLiteral("rK"), f::rhoIndex(), f::rhoIndex(), x);
    DrawCenteredText(bm, y, QStringLiteral("*"), x);
    // The index positions run through both brackets: 5 and 8 are in the first, 15, 18 and 21 in
    // the second.
    DrawFormulaFraction(bm, y, QStringLiteral("N3"), QStringLiteral("(1+N1+N2)*(1+N1+N2+N3)"), f::low({2}),
                        f::low({5, 8, 15, 18, 21}), x);
    DrawCenteredText(bm, y, QStringLiteral("+ ... +"), x);
    f::endLine(bm, x);
}

void TKonturNF::DrawFormulaPekvLine3(draw::Bitmap& bm) { konturnform::pekvLine3(bm, QStringLiteral(" ], Ом м,")); }

void TKonturNF::DrawFormulaR(draw::Bitmap& bm) { DrawHemisphereR(bm); }

namespace complex {

void registerKonturNF()
{
    // The drawers are bound by strings, so renaming a function does not change the name it is
    // bound under. The factory creates the form without a parent.
    TKonturForm::bindFormAndDrawers(QStringLiteral("TKonturNF"), [] { return static_cast<QWidget*>(new TKonturNF); },
                                    {{"DrawFormulaR0", &TKonturNF::DrawFormulaR0},
                                     {"DrawFormulaPekvLine1", &TKonturNF::DrawFormulaPekvLine1},
                                     {"DrawFormulaPekvLine2", &TKonturNF::DrawFormulaPekvLine2},
                                     {"DrawFormulaPekvLine3", &TKonturNF::DrawFormulaPekvLine3},
                                     {"DrawFormulaR", &TKonturNF::DrawFormulaR}});
}

}  // namespace complex
