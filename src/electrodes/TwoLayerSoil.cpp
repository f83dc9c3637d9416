/*
 * Puts the soil frames of two layers on two tabs of a form and carries their values between the
 * fields, the fitting and the report. The form builds the pages first and calls declare()
 * afterwards, so that the onValueChanged hook runs ahead of the skeleton's own handlers. Checks,
 * stored fields and fitting parameters are registered by separate calls. For fitting, values()
 * reads the fields into a record, setValue() changes it by parameter name and writeBack() returns
 * it to the fields. The report methods quote the texts on show and take coefficients and results
 * as text.
 */
#include "TwoLayerSoil.h"

#include "CalcForm.h"
#include "DbTable.h"
#include "EUFrame.h"
#include "FormWidgets.h"
#include "Formula.h"
#include "InputChecks.h"
#include "KitData.h"
#include "Messages.h"
#include "NumText.h"
#include "pFrame.h"
#include "WordReport.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Adding the frame to the sheet's layout also makes it the sheet's child, so a frame taken from
// the form leaves its old place. The stretch holds it at the top.
QWidget* page(QTabWidget* pages, const QString& name, const QString& caption, TFrameP* frame)
{
    auto* sheet = new QWidget(pages);
    sheet->setObjectName(name);
    auto* box = new QVBoxLayout(sheet);
    box->setContentsMargins(2, 2, 2, 2);
    box->addWidget(frame);
    box->addStretch();
    pages->addTab(sheet, caption);
    return sheet;
}

// setValue() compares these names with the parameter it is given, and addFitParams() offers the
// parameters under them, so both have to use the same constants.
const QString UpperRo = QStringLiteral("Удельное сопротивление верхнего слоя грунта, Ом м");
const QString UpperK = QStringLiteral("Коэффициент поправки верхнего слоя");
const QString LowerRo = QStringLiteral("Удельное сопротивление нижнего слоя грунта, Ом м");
const QString LowerK = QStringLiteral("Коэффициент поправки нижнего слоя");

// A number of a frame's edit, as the fitting starts from it.
}  // namespace

// With `first` null a new upper frame is made; otherwise the form's own frame becomes the first
// page. With takeFirstPlace the tabs replace that frame in the form's layout; replaceWidget()
// hands back the old layout item, which the caller has to delete, or null when the frame was not
// there.
TwoSoilPages::TwoSoilPages(TCalcForm* form, TFrameP* first, const Pages& pages, bool takeFirstPlace)
    : QObject(form), form_(form), words_(pages)
{
    pages_ = new QTabWidget(form);
    pages_->setObjectName(pages.control);
    pFrame = first ? first : new TFrameP(pages_, QStringLiteral("pFrame"));
    // Before the frame moves onto its page, which would take it out of the layout.
    if (takeFirstPlace && form->layout()) delete form->layout()->replaceWidget(pFrame, pages_);
    pFrame1 = new TFrameP(pages_, QStringLiteral("pFrame1"));
    TabSheet3 = page(pages_, QStringLiteral("TabSheet3"), pages.first, pFrame);
    TabSheet4 = page(pages_, QStringLiteral("TabSheet4"), pages.second, pFrame1);
    // Connected before the skeleton's handlers (declare()), so the form's derived fields
    // are current when the automatic step calculates.
    for (TFrameP* f : {pFrame, pFrame1}) {
        // The hook is looked up at each change, so it may be set after construction. Its flag
        // tells which field changed: false for ρ0, true for Кп.
        connect(f->EditRo0, &QLineEdit::textChanged, this, [this, f] {
            if (onValueChanged) onValueChanged(f, false);
        });
        connect(f->EditPKV, &QLineEdit::textChanged, this, [this, f] {
            if (onValueChanged) onValueChanged(f, true);
        });
    }
}

void TwoSoilPages::declare()
{
    form_->addSoilFrame(pFrame, words_.firstKey);
    form_->addSoilFrame(pFrame1, words_.secondKey);
    for (TFrameP* f : {pFrame, pFrame1})
        for (QWidget* w : {static_cast<QWidget*>(f->ComboGrunt), static_cast<QWidget*>(f->EditRo0),
                           static_cast<QWidget*>(f->EditPKV)})
            form_->addRequiredField(w);
}

// The lower layer is stored in the fields Construct, D1 and T, the same names that historyPairs()
// lists for it; the two have to stay in step.
void TwoSoilPages::addStored()
{
    form_->addStoredSoil(pFrame);
    form_->addStoredSoil(pFrame1, QStringLiteral("Construct"), QStringLiteral("D1"), QStringLiteral("T"));
}

void TwoSoilPages::locateShownSoil() const
{
    (pages_->currentIndex() == 0 ? pFrame : pFrame1)->LocateSoil();
}

// The parameter chooses between the corrected ρ and the entered ρ0: with ρ0 = 100 and Кп = 1,5 the
// label reads 150 or 100.
QString TwoSoilPages::schemeLabel(const TFrameP* frame)
{
    return kitdata::paramInt(QStringLiteral("GraphicGruntRoUdel")) != 0 ? frame->EditRo->text() : frame->EditRo0->text();
}

// Each layer offers ρ0 and then Кп. ρ0 comes without a start, an end or limits, while Кп starts at
// 2 and goes down to 1 in steps of 0,1, within 1 to 10. The range fields are tied to these
// parameters by the same names.
void TwoSoilPages::addSoilFitParams(const FitWords& first, const FitWords& second)
{
    const QString down = QStringLiteral("начальное значение больше конечного");
    for (auto [f, w] : {std::pair{pFrame, &first}, {pFrame1, &second}}) {
        form_->addFitParam(FitOffer{w->roName, QString(), QString(), QStringLiteral("1"), QStringLiteral("double"), QString(),
                                    QString(), down, 1, w->roColumn,
                                    w->roColumn + QStringLiteral(" - удельное сопротивление ") + w->roOf
                                        + QStringLiteral(", Ом м")},
                           f->EditRo0, f);
        form_->addFitParam(FitOffer{w->kName, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0,1"),
                                    QStringLiteral("double"), QStringLiteral("1"), QStringLiteral("10"), down, 2, w->kColumn,
                                    w->kColumn + QStringLiteral(" - коэффициент поправки ") + w->kOf},
                           f->EditPKV, f);
    }
    for (auto [f, w] : {std::pair{pFrame, &first}, {pFrame1, &second}}) {
        form_->addFitRangeField(f->EditRo0, 1, w->roName);
        form_->addFitRangeField(f->EditPKV, 2, w->kName);
    }
}

void TwoSoilPages::readFrame(const TFrameP* frame, double& ro0, double& k, double& ro)
{
    ro0 = FieldNumber(frame->EditRo0);
    k = FieldNumber(frame->EditPKV);
    ro = FieldNumber(frame->EditRo);
}

// Setting the first two texts can fire their textChanged handlers at once. ρ goes last so that the
// value passed in is the one left on show.
void TwoSoilPages::writeFrame(TFrameP* frame, double ro0, double k, double ro)
{
    frame->EditRo0->setText(num::general(ro0));
    frame->EditPKV->setText(num::general(k));
    frame->EditRo->setText(num::general(ro));
}

// Writes one item of the soil paragraph and leaves the line break to the caller. With ρ0 = 100, Кп
// = 1,5 and ρ = 150 it ends in "= 100*1,5 = 150"; with Кп = "1" it stops after ρ0. `sub` is the
// index of ρ before the correction and `correctedSub` the one after it.
void TwoSoilPages::writeSoilLine(ReportWriter& word, const TFrameP* frame, const QString& item, const QString& after,
                                 const QString& sub, const QString& correctedSub, bool last)
{
    auto rho = [&word](const QString& index) {
        WordTypeSymbol(QStringLiteral("r"), word);
        if (!index.isEmpty()) WordTypeSubscript(index, word);
    };
    const QString ro0 = frame->EditRo0->text(), k = frame->EditPKV->text(), ro = frame->EditRo->text();
    // The correction sentence follows the texts: "1,0" is not "1".
    const bool corrected = k != QStringLiteral("1");
    const QString end = last ? QStringLiteral(" Ом м.") : QStringLiteral(" Ом м;");
    WordTypeText(QStringLiteral("- ") + item + QStringLiteral(": ") + frame->ComboGrunt->currentText() + after
                     + QStringLiteral("; удельное сопротивление "),
                 word);
    rho(sub);
    WordTypeText(QStringLiteral(" = ") + ro0 + (corrected ? QStringLiteral(" Ом м;") : end), word);
    if (corrected) {
        WordTypeText(QStringLiteral(" поправочный коэффициент ") + k + QStringLiteral("; с учетом поправочного коэффициента "), word);
        rho(correctedSub);
        WordTypeText(QStringLiteral(" = ") + ro0 + u'*' + k + QStringLiteral(" = ") + ro + end, word);
    }
}

TwoLayerSoil::TwoLayerSoil(TCalcForm* form, TFrameP* upper)
    : TwoSoilPages(form, upper,
                   {QStringLiteral("PageControl2"), QStringLiteral("Верхний слой"), QStringLiteral("Нижний слой"),
                    QStringLiteral("2Sloy_Verh"), QStringLiteral("2Sloy_Niz")},
                   false)
{
    PageControl2 = pages_;
    pFrame->Label18->setText(QStringLiteral("р1 - расчетное удельное сопротивление грунта (воды), Ом м:"));
    pFrame1->Label18->setText(QStringLiteral("р2 - расчетное удельное сопротивление грунта (воды), Ом м:"));
}

void TwoLayerSoil::addChecks()
{
    using C = TCalcForm::Check;
    for (auto [f, layer] : {std::pair{pFrame, QStringLiteral(" верхнего слоя")}, {pFrame1, QStringLiteral(" нижнего слоя")}}) {
        form_->addCheck(f->EditPKV, C::PositiveFloat, QStringLiteral("коэффициента поправки") + layer);
        form_->addCheck(f->ComboGrunt, C::Filled, QStringLiteral("типа грунта") + layer);
        form_->addCheck(f->EditRo0, C::PositiveFloat, QStringLiteral("удельного сопротивления грунта") + layer);
    }
}

// Separate from addChecks(), so a form can register the checks of its own sizes in between.
void TwoLayerSoil::addRangeChecks()
{
    form_->addSoilRangeCheck(pFrame);
    form_->addSoilRangeCheck(pFrame1);
}

QStringList TwoLayerSoil::historyPairs()
{
    return {QStringLiteral("Тип грунта верхнего слоя:"), QStringLiteral("Grunt"),
            QStringLiteral("Удельное сопротивление верхнего слоя, Ом м:"), QStringLiteral("P"),
            QStringLiteral("Коэффициент поправки:"), QStringLiteral("KP"),
            QStringLiteral("Тип грунта нижнего слоя:"), QStringLiteral("Construct"),
            QStringLiteral("Удельное сопротивление нижнего слоя, Ом м:"), QStringLiteral("D1"),
            QStringLiteral("Коэффициент поправки:"), QStringLiteral("T")};
}

// Odd positions hold field names: 7, 9 and 11 are the soil type, ρ0 and Кп of the lower layer.
// Changing the order in historyPairs() means changing these numbers too.
QStringList TwoLayerSoil::historyPairsOwnFields()
{
    QStringList pairs = historyPairs();
    pairs[7] = QStringLiteral("Grunt1");
    pairs[9] = QStringLiteral("P1");
    pairs[11] = QStringLiteral("KP1");
    return pairs;
}

void TwoLayerSoil::addFitParams()
{
    addSoilFitParams({UpperRo, UpperK, QStringLiteral("p1, Ом м"), QStringLiteral("Кп1"),
                      QStringLiteral("верхнего слоя грунта"), QStringLiteral("верхнего слоя")},
                     {LowerRo, LowerK, QStringLiteral("p2, Ом м"), QStringLiteral("Кп2"),
                      QStringLiteral("нижнего слоя грунта"), QStringLiteral("нижнего слоя")});
}

void TwoLayerSoil::addThicknessRangeCheck(QLineEdit* editH, double minimum, double maximum)
{
    // Both limits are themselves allowed values. The lambda reads H through `v` and not from the
    // edit, and it keeps copies of the limits because it outlives this call.
    form_->addCondition([editH, minimum, maximum](const FormValues& v) {
        const double h = v(editH);
        return refuseUnless(h >= minimum && h <= maximum, [&] {
            return QStringLiteral("Ошибка. Толщина (мощность) верхнего слоя земли должна быть в пределах ")
                   + num::general(minimum) + QStringLiteral(" .. ") + num::general(maximum) + QStringLiteral(" м.");
        });
    });
}

void TwoLayerSoil::addThicknessParam(QLineEdit* editH, const QString& minimum, const QString& maximum,
                                     const QString& step)
{
    // The offer is made by a function because its direction depends on the soils entered at that
    // time: ρ1 = 200 over ρ2 = 50 offers H from 5 down to 1, and ρ1 = 50 over ρ2 = 200 offers it
    // from 1 up to 5. A sweep gets the name with the ratio suffix, which follows the soils in the
    // same way.
    form_->addDynamicFitParam(
        [this, minimum, maximum, step](bool sweep) {
            const bool down = upperNotBetter();
            const QString name = sweep ? thicknessSweepName() : thicknessName();
            return FitOffer{name,
                            down ? QStringLiteral("5") : QStringLiteral("1"),
                            down ? QStringLiteral("1") : QStringLiteral("5"),
                            step,
                            QStringLiteral("double"),
                            minimum,
                            maximum,
                            down ? QStringLiteral("начальное значение больше конечного")
                                 : QStringLiteral("начальное значение меньше конечного"),
                            2,
                            QStringLiteral("H, м"),
                            QStringLiteral("H, м - толщина (мощность) верхнего слоя земли, м") + ratioSuffix()};
        },
        editH);
    form_->addFitRangeField(editH, 2, [this] { return thicknessSweepName(); });
}

// Equal resistivities give true, which agrees with the "(p1>=p2)" of ratioSuffix().
bool TwoLayerSoil::upperNotBetter() const { return FieldNumber(pFrame->EditRo) >= FieldNumber(pFrame1->EditRo); }

QString TwoLayerSoil::ratioSuffix() const
{
    return upperNotBetter() ? QStringLiteral(" (p1>=p2)") : QStringLiteral(" (p1<p2)");
}

QString TwoLayerSoil::thicknessSweepName() const { return thicknessName() + ratioSuffix(); }

TwoLayerSoil::Values TwoLayerSoil::values() const
{
    Values v;
    readFrame(pFrame, v.ro01, v.k1, v.ro1);
    readFrame(pFrame1, v.ro02, v.k2, v.ro2);
    return v;
}

// A name other than the four soil constants gives false and leaves `v` as it was, so a form can go
// on to its own parameters. ρ1 and ρ2 are not renewed here; setValueWithRatio() does that.
bool TwoLayerSoil::setValue(Values& v, const QString& name, double value)
{
    if (name == UpperRo) v.ro01 = value;
    else if (name == UpperK) v.k1 = value;
    else if (name == LowerRo) v.ro02 = value;
    else if (name == LowerK) v.k2 = value;
    else return false;
    return true;
}

void TwoLayerSoil::writeBack(const Values& v) const
{
    writeFrame(pFrame, v.ro01, v.k1, v.ro1);
    writeFrame(pFrame1, v.ro02, v.k2, v.ro2);
}

// Works ρ out anew for each layer before writing, so that the three fields agree: 100 and 1,5 give
// 150. The braces follow the member order ρ0, Кп, ρ, upper layer first.
void TwoLayerSoil::writeBack(double ro01, double k1, double ro02, double k2) const
{
    writeBack(Values{ro01, k1, num::roundVisible(ro01 * k1, 5), ro02, k2, num::roundVisible(ro02 * k2, 5)});
}

QString TwoLayerSoil::ratioText(int decimals) const
{
    // Both resistivities have to be positive numbers, or the text is empty; this also keeps a zero
    // ρ2 out of the division below.
    if (!CheckPositiveFloat(pFrame->EditRo, QString(), false) || !CheckPositiveFloat(pFrame1->EditRo, QString(), false))
        return QString();
    // A ratio beyond any number (ρ2 of next to nothing) shows nothing.
    const double ratio = num::roundVisible(FieldNumber(pFrame->EditRo) / FieldNumber(pFrame1->EditRo), decimals);
    return std::isfinite(ratio) ? num::computed(ratio) : QString();
}

// Changes one input and brings ρ1, ρ2 and their ratio up to date: Кп1 set to 2 with ρ0 = 150 gives
// ρ1 = 300, and over ρ2 = 100 a ratio of 3. For an unknown name nothing changes, `ratio` included.
// The ratio is finite only when ρ2 is not 0.
bool TwoLayerSoil::setValueWithRatio(Values& v, const QString& name, double value, double& ratio)
{
    if (!setValue(v, name, value)) return false;
    v.ro1 = num::roundVisible(v.ro01 * v.k1, 5);
    v.ro2 = num::roundVisible(v.ro02 * v.k2, 5);
    ratio = num::round(v.ro1 / v.ro2, 3);
    return true;
}

// The soil of the page on show is located before the dialog is called. The qualified call goes to
// the base version even if the form overrides the handler, so an override may call this method
// without ending up in itself again. A recalculation follows only with the automatic button down;
// the button states are renewed in either case.
void TwoLayerSoil::soilsDialog() const
{
    locateShownSoil();
    form_->TCalcForm::ButtonFrame1btnGruntClick();
    if (form_->ButtonFrame1->btnAutoScore->isChecked()) form_->Calculate(true);
    form_->UpdateButtons();
}

void TwoLayerSoil::sync(TfrmEU* eu, bool linked, bool shown) const
{
    if (eu) eu->SyncRoSloy(linked, shown, pFrame, pFrame1);
}

bool TwoLayerSoil::fitPreconditions(QWidget* rtreb, bool allSizes) const
{
    return CheckFitPreconditions(rtreb, pFrame->EditRo0, pFrame->EditPKV, pFrame1->EditRo0, pFrame1->EditPKV, allSizes,
                                 allSizes);
}

// The upper line closes with a semicolon and gets its break here. The lower one ends with a full
// stop and no break, which is why writeRatioParagraph() begins with one.
void TwoLayerSoil::writeSoilParagraph(ReportWriter& word, const QString& h) const
{
    WordTypeText(QStringLiteral("Грунт в месте расположения заземляющего устройства:\r"), word);
    writeSoilLine(word, pFrame, QStringLiteral("верхний слой"), QStringLiteral("; мощность (толщина) Н = ") + h + QStringLiteral(" м"),
                  QStringLiteral("1"), QStringLiteral("1"), false);
    WordTypeText(QStringLiteral("\r"), word);
    writeSoilLine(word, pFrame1, QStringLiteral("нижний слой"), QString(), QStringLiteral("2"), QStringLiteral("2"), true);
}

// Quotes ρ1 and ρ2 from the fields next to a ratio passed in as text, so the caller has to hand
// over the ratio of those same values. It starts without a line break, unlike
// writeRatioParagraph().
void TwoLayerSoil::writeRatioSentence(ReportWriter& word, const QString& ratio) const
{
    WordTypeText(QStringLiteral("Отношение удельных сопротивлений верхнего и нижнего слоев грунта: "), word);
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeSubscript(QStringLiteral("1"), word);
    WordTypeText(QStringLiteral(" / "), word);
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeSubscript(QStringLiteral("2"), word);
    WordTypeText(QStringLiteral(" = ") + pFrame->EditRo->text() + QStringLiteral(" / ") + pFrame1->EditRo->text()
                     + QStringLiteral(" = ") + ratio + QStringLiteral(".\r"),
                 word);
}

// Nothing is calculated here: `a` and `r` are quoted as given and have to match the ρ2 on show, as
// in 0,5 * 40 = 20.
void TwoLayerSoil::writeCoefficientR(ReportWriter& word, const QString& a, const QString& r) const
{
    WordTypeText(QStringLiteral("Табличное значение коэффициента: А = ") + a + QStringLiteral(".\r"), word);
    WordTypeText(QStringLiteral("Сопротивление растеканию заземлителя:\r"), word);
    word.alignCenter();
    WordTypeText(QStringLiteral("R = A * "), word);
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeSubscript(QStringLiteral("2"), word);
    WordTypeText(QStringLiteral(", Ом;\r"), word);
    WordTypeText(QStringLiteral("R = ") + a + QStringLiteral(" * ") + pFrame1->EditRo->text() + QStringLiteral(" = ") + r
                     + QStringLiteral(" Ом.\r"),
                 word);
    word.alignLeft();
}

namespace {

void twoLayerRho(ReportWriter& word, const QString& index)
{
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeSubscript(index, word);
}

}  // namespace

void TwoLayerSoil::writeRatioParagraph(ReportWriter& word, const QString& ratio) const
{
    WordTypeText(QStringLiteral("\rОтношение удельных сопротивлений верхнего и нижнего слоев грунта:\r"), word);
    twoLayerRho(word, QStringLiteral("1"));
    WordTypeText(QStringLiteral(" / "), word);
    twoLayerRho(word, QStringLiteral("2"));
    WordTypeText(QStringLiteral(" = ") + pFrame->EditRo->text() + QStringLiteral(" / ") + pFrame1->EditRo->text()
                     + QStringLiteral(" = ") + ratio + QStringLiteral(".\r"),
                 word);
}

void TwoLayerSoil::writeTableA(ReportWriter& word, const QString& l, const QString& ratio, const QString& h,
                               const QString& to, const QString& a) const
{
    WordTypeText(QStringLiteral("Коэффициент A:\r"), word);
    word.alignCenter();
    WordTypeText(QStringLiteral("A = F(L; "), word);
    twoLayerRho(word, QStringLiteral("1"));
    WordTypeText(QStringLiteral("/"), word);
    twoLayerRho(word, QStringLiteral("2"));
    WordTypeText(QStringLiteral("; H; То);\r"), word);
    WordTypeText(QStringLiteral("A = F(") + l + QStringLiteral("; ") + ratio + QStringLiteral("; ") + h + QStringLiteral("; ") + to
                     + QStringLiteral(") = ") + a + QStringLiteral(".\r"),
                 word);
    word.alignLeft();
}

// Writes R = A·ρ2/(N·Ки) with letters and then with numbers, as text or as two pictures. The
// paragraph is still centred on return in both cases, so the caller sets the alignment of what
// follows.
void TwoLayerSoil::writeAOverNK(ReportWriter& word, bool pictures, const QString& a, const QString& n, const QString& k,
                                const QString& r) const
{
    const QString ro2 = pFrame1->EditRo->text();
    word.alignCenter();
    if (!pictures) {
        WordTypeText(QStringLiteral("R = (A*"), word);
        twoLayerRho(word, QStringLiteral("2"));
        WordTypeText(QStringLiteral(") / (N*Ки), Ом;\r"), word);
        WordTypeText(QStringLiteral("R = (") + a + u'*' + ro2 + QStringLiteral(") / (") + n + u'*' + k + QStringLiteral(") = ") + r
                         + QStringLiteral(" Ом.\r"),
                     word);
        return;
    }
    int counter = 0;
    draw::Bitmap bm = NewFormulaBitmap();
    // Positions count from 1: in "A*r2" the third character is drawn in Symbol, where r shows as
    // ρ, and the fourth as its index. The picture with numbers has no such characters and passes
    // no marks.
    FormulaMarks top;
    formula::mark(top, 3, QStringLiteral("Symbol"));
    formula::mark(top, 4, QStringLiteral("Sub"));
    int x = 0;
    int y = BeginRFormula(bm, QStringLiteral("A*r2"), top, QStringLiteral("N*Ки"), {}, x);
    EndRFormula(bm, y, QStringLiteral(", Ом;"), x);
    WordInsertFormulaBitmap(bm, word, counter);
    y = BeginRFormula(bm, a + u'*' + ro2, {}, n + u'*' + k, {}, x);
    EndRFormula(bm, y, QStringLiteral(" = ") + r + QStringLiteral(" Ом."), x);
    WordInsertFormulaBitmap(bm, word, counter);
}
