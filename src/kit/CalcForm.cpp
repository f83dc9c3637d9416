#include "CalcForm.h"

#include "Inapplicable.h"

#include "CountEdit.h"
#include "Database.h"
#include "DbErrors.h"
#include "EUFrame.h"
#include "FormRun.h"
#include "FieldChecks.h"
#include "FormPanels.h"
#include "FormState.h"
#include "FormWidgets.h"
#include "Inapplicable.h"
#include "InputChecks.h"
#include "KIUnit.h"
#include "KitData.h"
#include "KitHooks.h"
#include "LayerGrid.h"
#include "Messages.h"
#include "StoredNumber.h"
#include "NumText.h"
#include "NumberSpin.h"
#include "ScreenFit.h"
#include "SechFrame.h"
#include "SizeList.h"
#include "TabOrder.h"
#include "TableRoutines.h"
#include "WindowWidget.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QPointer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace formactivation {
namespace {

TCalcForm* g_active = nullptr;


// The shown calculation forms follow the data wherever it was changed.
void followDataEverywhere()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<TCalcForm*>(w); form && form->isVisible()) form->FollowData();
}

// Another copy of the program writes the database file: the file watched, each change that is
// another connection's (SQLite's data_version moves) followed by the shown forms at once.
class CalcFormDataWatch : public QObject {
public:
    CalcFormDataWatch()
    {
        connect(&files_, &QFileSystemWatcher::fileChanged, this, [this] { changed(); });
    }
    void watch()
    {
        const QString file = db::path();
        if (file != path_ || (!file.isEmpty() && !files_.files().contains(file))) {
            if (!files_.files().isEmpty()) files_.removePaths(files_.files());
            path_ = file;
            if (!file.isEmpty() && QFileInfo::exists(file)) files_.addPath(file);
            version_ = fileVersion();
        }
    }

private:
    static QString fileVersion()
    {
        return db::isOpen() ? QString::number(db::fileVersion()) : QString();
    }
    void changed()
    {
        watch();  // a file written anew is watched again
        const QString now = fileVersion();
        if (now == version_) return;  // this copy's own write
        version_ = now;
        followDataEverywhere();
    }

    QFileSystemWatcher files_;
    QString path_, version_;
};

CalcFormDataWatch* dataWatch()
{
    static QPointer<CalcFormDataWatch> watch;
    if (!watch && qApp) {
        watch = new CalcFormDataWatch;
        watch->setParent(qApp);
    }
    return watch;
}

void listen()
{
    static bool connected = false;
    if (connected || !qApp) return;
    connected = true;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* w) { windowActivated(widgetOfWindow(w)); });
    // Back from another application (the other copy among them): what it wrote is followed.
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, qApp, [](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) followDataEverywhere();
    });
}

}  // namespace

void windowActivated(QWidget* window)
{
    if (!window) return;
    window = window->window();
    // A calculation form counts however it is shown (the main window shows it modally);
    // other modal windows are the form's own dialogs and message boxes.
    const bool form = qobject_cast<TCalcForm*>(window) != nullptr;
    if (!form && (window->isModal() || window->windowModality() != Qt::NonModal)) return;
    const Qt::WindowType type = window->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen) return;
    if (window == g_active) return;
    if (TCalcForm* previous = g_active) {
        g_active = nullptr;
        previous->FormDeactivate();
    }
    if (auto* form = qobject_cast<TCalcForm*>(window)) {
        g_active = form;
        form->FormActivate();
    }
}

TCalcForm* activeForm() { return g_active; }

void forget(TCalcForm* form)
{
    if (g_active == form) g_active = nullptr;
}

}  // namespace formactivation

namespace {

// The first field the user types into, in reading order, before the widgets of `last`: shown,
// enabled and not read-only. A tab widget stands in the order for the fields of the page it shows.
QWidget* firstTypedField(QWidget* form, QWidget* root, const QList<QWidget*>& last)
{
    const auto lastOnes = [&last](const QWidget* w) {
        return std::any_of(last.begin(), last.end(), [w](const QWidget* l) { return l && (l == w || l->isAncestorOf(w)); });
    };
    for (QWidget* w : ReadingOrder(root, last)) {
        if (!w->isVisibleTo(form) || !w->isEnabled()) continue;
        if (root != form && lastOnes(w)) continue;  // they come last in the form, not in a page
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            if (QWidget* page = tabs->currentWidget())
                if (QWidget* first = firstTypedField(form, page, last)) return first;
            continue;
        }
        if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->isReadOnly()) return w;
        if (auto* s = qobject_cast<QAbstractSpinBox*>(w); s && !s->isReadOnly()) return w;
        if (auto* c = qobject_cast<QComboBox*>(w); c && c->isEditable()) return w;
    }
    return nullptr;
}

}  // namespace

TCalcForm::TCalcForm(QWidget* parent) : QWidget(parent)
{
    ButtonFrame1 = new TButtonFrame(this);
    ButtonFrame1->setHost(this);
    formactivation::listen();
}

TCalcForm::~TCalcForm() { formactivation::forget(this); }

bool TCalcForm::isActiveForm() const { return formactivation::activeForm() == this; }

void TCalcForm::addSoilFrame(TSoilFrame* frame, const QString& key)
{
    soils_.append({frame, key});
    connect(frame->ComboGrunt, &QComboBox::activated, this, [this] { inputChanged(); });
    connect(frame->EditRo0, &QLineEdit::textChanged, this, [this, frame] { soilValueChanged(frame, false); });
    if (frame->EditPKV) connect(frame->EditPKV, &QLineEdit::textChanged, this, [this, frame] { soilValueChanged(frame, true); });
}

void TCalcForm::addSectionFrame(TfrmSech* frame, const QString& symbolD, const QString& symbolB, const QString& kind,
                                TSoilFrame* soil)
{
    sections_.append({frame, symbolD, symbolB, kind, soil});
    connect(frame->cmbSech, &QComboBox::activated, this, [this] { inputChanged(); });
    connect(frame->cmbDiam, &QComboBox::activated, this, [this] { inputChanged(); });
    for (auto* b : {frame->btnAllMat, frame->btnRecMat, frame->btnDopMat})
        connect(b, &QToolButton::clicked, this, [this] { inputChanged(); });
}

void TCalcForm::addSizeList(TSizeList* list, const QString& what) { sizeLists_.append({list, what}); }

void TCalcForm::setInstallationFrame(TfrmEU* frame)
{
    frmEU1 = frame;
    if (!frmEU1) return;
    // An existing device of no resistance is none: Rсущ. is refused as every resistance is, and
    // so is a requirement of none, or of more digits than the relation tells apart; each named.
    checks_.append({[frame](bool show) { return !IsWithinReach(frame->EditRsu) || frame->CheckExisting(show); },
                    frame->EditRsu, TfrmEU::ExistingName()});
    checks_.append({[frame](bool show) { return !IsWithinReach(frame->EditRtreb) || frame->CheckRequired(show); },
                    frame->EditRtreb, TfrmEU::RequiredName()});
    connect(frmEU1, &TfrmEU::userChanged, this, [this](bool typed) { InstallationChanged(typed); });
}

void TCalcForm::InstallationChanged(bool typed)
{
    if (activating_) return;
    // R does not follow the frame, but the verdict and the order's lines of the installation do:
    // in automatic mode they are written again (quietly while a field is typed, "Расчет" names what
    // it refuses), else the result goes with them, as after any input's change.
    if (ButtonFrame1->btnAutoScore->isChecked()) Calculate(!typed);
    else ClearResult();
    UpdateButtons();
}

void TCalcForm::setPicture(QLabel* image, const QString& fileName)
{
    image_ = image;
    pictureFile_ = fileName;
    FitPictureToLabel(image);
}

void TCalcForm::setResult(QLineEdit* result, QAbstractButton* score)
{
    result_ = result;
    score_ = score;
    if (score_) connect(score_, &QAbstractButton::clicked, this, [this] {
        Calculate(true);
        // R needs no norm; the verdict does: the object the installation names, gone, is named.
        if (result_ && !result_->text().isEmpty() && frmEU1 && !frmEU1->missingObject().isEmpty()
            && frmEU1->EditRtreb->text().trimmed().isEmpty())
            msg::warning(frmEU1->missingObjectMessage());
    });
}

void TCalcForm::addResultField(QLineEdit* field, const QString& name) { resultFields_.append({field, name}); }
void TCalcForm::addDerivedField(QLineEdit* field, const QString& name) { resultFields_.append({field, name, true}); }
void TCalcForm::addResultResistance(QLineEdit* field, const QString& name) { resultFields_.append({field, name, false, true}); }

QList<QLineEdit*> TCalcForm::resultFields() const
{
    QList<QLineEdit*> fields;
    for (const auto& f : resultFields_)
        if (!f.derived) fields << f.field;
    return fields;
}

QString TCalcForm::InapplicableText(const QString& what) const { return inapplicable::text(what, inapplicableAdvice_); }

QString TCalcForm::ZeroRefusal(const QString& what) const { return inapplicable::zeroText(what, inapplicableAdvice_); }

namespace {

// Why a resistance as shown is refused: a shown 0 may be a resistance above 0 too small for the
// form's decimals (Кп 1E-320), so it is not called "не больше нуля".
QString calcFormNotAboveZero(double shown)
{
    return shown == 0 ? QStringLiteral("получается равным нулю в пределах точности формы")
                      : QStringLiteral("получается не больше нуля");
}

}  // namespace

QString TCalcForm::ResistanceRefusal(double shown) const
{
    if (!std::isfinite(shown)) return InapplicableText(QStringLiteral("сопротивление растеканию не выражается конечным числом"));
    const QString what = QStringLiteral("сопротивление растеканию ") + calcFormNotAboveZero(shown);
    return shown == 0 ? inapplicable::text(what, inapplicable::tinyAdvice(inapplicableAdvice_)) : InapplicableText(what);
}

// The texts as shown are what is saved and reported, so the guard reads them back: what it
// refuses, empty when every result is usable.
QString TCalcForm::GuardResults()
{
    QString what;
    double v = 0;
    bool tiny = false;
    if (result_) {
        if (!num::tryParse(result_->text(), v)) what = QStringLiteral("сопротивление растеканию не выражается конечным числом");
        else if (!UsableResistance(v)) {
            what = QStringLiteral("сопротивление растеканию ") + calcFormNotAboveZero(v);
            tiny = v == 0;
        }
    }
    for (const auto& f : resultFields_) {
        if (f.field->text().isEmpty()) continue;
        if (!num::tryParse(f.field->text(), v)) {
            if (what.isEmpty()) what = f.name + QStringLiteral(" не выражается конечным числом");
            f.field->clear();  // a derived one too, which a cleared result leaves standing
        } else if (f.resistance && !UsableResistance(v) && what.isEmpty()) {
            what = f.name + u' ' + calcFormNotAboveZero(v);
            tiny = v == 0;
        }
    }
    if (what.isEmpty()) return what;
    return tiny ? inapplicable::text(what, inapplicable::tinyAdvice(inapplicableAdvice_)) : InapplicableText(what);
}

void TCalcForm::addRequiredField(QWidget* field) { required_.append(field); }
void TCalcForm::addResultButton(QAbstractButton* button) { resultButtons_.append(button); }

void TCalcForm::bindInput(QLineEdit* edit)
{
    connect(edit, &QLineEdit::textChanged, this, [this] { inputChanged(); });
}

void TCalcForm::bindUserInput(QLineEdit* edit)
{
    connect(edit, &QLineEdit::textChanged, this, [this, edit] {
        if (HasInputFocus(edit)) inputChanged();
    });
}

void TCalcForm::addCheck(QWidget* field, Check kind, const QString& name, const QString& negativeText)
{
    // What reads the field without a word (a range hint, a derived value) refuses what the check does.
    if (kind != Check::Filled) SetFieldMaximum(field, MaxInputValue);
    checks_.append({[field, kind, name, negativeText](bool show) {
        switch (kind) {
        case Check::Filled: return CheckFilled(field, name, show);
        case Check::Float: return CheckFloat(field, name, show) && CheckInputMaximum(field, name, show);
        case Check::PositiveFloat: return CheckPositiveFloat(field, name, show) && CheckInputMaximum(field, name, show);
        case Check::PositiveInteger:
            return CheckPositiveInteger(field, name, show) && CheckInputMaximum(field, name, show);
        case Check::Depth: return CheckDepth(field, name, false, show, negativeText);
        case Check::PositiveDepth: return CheckDepth(field, name, true, show, negativeText);
        }
        return false;
    }, field, name, false, true, [field, kind, name, negativeText](const FormValues& v) -> FormRefusal {
        // The same from a number: a number is given, so only its value may be refused. The
        // field's maximum is read once a run (beside a count's range, 0 and 1).
        const double x = v(field);
        const auto refusal = [&v, field, &name, x](bool positive, bool integer) {
            return FieldNumberRefusal(name, x, positive, integer, v.fixedOf(field, 2, [field] { return FieldMaximum(field); }));
        };
        switch (kind) {
        case Check::Filled: return std::nullopt;
        case Check::Float: return refusal(false, false);
        case Check::PositiveFloat: return refusal(true, false);
        case Check::PositiveInteger: return refusal(true, true);
        case Check::Depth:
        case Check::PositiveDepth:
            if (x < 0) return negativeText.isEmpty() ? NegativeDepthText() : negativeText;
            return refusal(kind == Check::PositiveDepth, false);
        }
        return std::nullopt;
    }});
    // A step compares the number alone.
    StepTest& test = checks_.last().test;
    test.field = field;
    test.kind = kind == Check::Filled ? StepTest::Kind::None : StepTest::Kind::Number;
    test.positive = kind == Check::PositiveFloat || kind == Check::PositiveInteger || kind == Check::PositiveDepth;
    test.integer = kind == Check::PositiveInteger;
    test.notNegative = kind == Check::Depth || kind == Check::PositiveDepth;
    test.bounds = [field] { return std::pair<double, double>(0, FieldMaximum(field)); };
}

void TCalcForm::addCheckWhile(std::function<bool()> applies, QWidget* field, Check kind, const QString& name)
{
    addCheck(field, kind, name);
    CheckEntry& c = checks_.last();
    c.run = [applies, run = std::move(c.run)](bool show) { return !applies() || run(show); };
    c.refuses = [applies, field, refuses = std::move(c.refuses)](const FormValues& v) -> FormRefusal {
        if (v.fixedOf(field, 4, [&applies] { return double(applies()); }) == 0) return std::nullopt;
        return refuses(v);
    };
}

void TCalcForm::addSoilChecks(TSoilFrame* f)
{
    if (f->EditPKV) addCheck(f->EditPKV, Check::PositiveFloat, QStringLiteral("коэффициента поправки"));
    if (auto* gv = f->findChild<QLineEdit*>(QStringLiteral("EditPKG")))
        addCheck(gv, Check::PositiveFloat, QStringLiteral("коэффициента поправки"));
    addCheck(f->ComboGrunt, Check::Filled, QStringLiteral("типа грунта"));
    addCheck(f->EditRo0, Check::Filled, QStringLiteral("удельного сопротивления грунта"));
}

void TCalcForm::addSectionChecks(TfrmSech* f)
{
    addCheck(f->cmbSech, Check::Filled, QStringLiteral("конструкции заземлителя"));
    addCheck(f->cmbDiam, Check::Filled, QStringLiteral("размеров заземлителя"));
    addCheck(f->EditDiam0, Check::PositiveFloat, QStringLiteral("диаметра заземлителя"));
}

namespace {
struct RangeWords {
    double min = 0, max = 0;
    QString text;
};
}  // namespace

void TCalcForm::addSoilRangeCheck(TSoilFrame* f)
{
    checks_.append({[f](bool show) {
        // A text that is no number above 0 ("-0") is refused naming the field, once.
        if (!CheckPositiveFloat(f->EditRo0, TSoilFrame::Ro0Name(), show)) return false;
        const double ro0 = num::parseOr(f->EditRo0->text(), 0);
        if (ro0 >= f->RMin && ro0 <= f->RMax) return true;
        if (show) msg::error(f->rangeMessage());
        return false;
    }, f->EditRo0, {}, false, true, [f, said = std::make_shared<RangeWords>()](const FormValues& v) {
        const double ro0 = v(f->EditRo0);
        // A number not above 0 in the words "Расчет" gives it first.
        const double maximum = v.fixedOf(f->EditRo0, 2, [f] { return FieldMaximum(f->EditRo0); });
        if (FormRefusal refused = FieldNumberRefusal(TSoilFrame::Ro0Name(), ro0, true, false, maximum))
            return refused;
        if (ro0 >= f->RMin && ro0 <= f->RMax) return FormRefusal();
        // A fitting may refuse most of its steps so: the words written once for the bounds (the
        // soil found or not read once a run, beside the field's maximum, 2).
        if (v.fixedOf(f->EditRo0, 3, [f] { return double(f->missingSoil().isEmpty()); }) == 0)
            return FormRefusal(f->rangeMessage());
        if (said->text.isEmpty() || said->min != f->RMin || said->max != f->RMax) *said = {f->RMin, f->RMax, f->rangeMessage()};
        return FormRefusal(said->text);
    }, {StepTest::Kind::Within, f->EditRo0, false, false, false, [f] {
        return std::pair<double, double>(std::max(f->RMin, std::numeric_limits<double>::denorm_min()),
                                         std::min(f->RMax, FieldMaximum(f->EditRo0)));
    }}});
}

void TCalcForm::addCustomCheck(std::function<bool(bool)> check, QWidget* field) { checks_.append({std::move(check), field}); }

void TCalcForm::addFieldCheck(std::function<bool(bool)> check, FormCondition refuses, QWidget* field)
{
    CheckEntry entry;
    entry.run = std::move(check);
    entry.field = field;
    entry.refuses = std::move(refuses);
    checks_.append(entry);
}

void TCalcForm::addCondition(FormCondition condition, QWidget* focus)
{
    addCondition(std::move(condition), [focus = QPointer<QWidget>(focus)](const FormValues&) { return focus.data(); });
}

void TCalcForm::addCondition(FormCondition condition, std::function<QWidget*(const FormValues&)> focusOf)
{
    CheckEntry entry;
    entry.run = [condition, focusOf = std::move(focusOf)](bool show) {
        const FormValues values;
        const FormRefusal refused = condition(values);
        if (!refused) return true;
        if (show && !refused->isEmpty()) {
            msg::error(*refused);
            if (QWidget* focus = focusOf ? focusOf(values) : nullptr) ShowField(focus);
        }
        return false;
    };
    entry.refuses = std::move(condition);
    checks_.append(entry);
}

void TCalcForm::addRelation(const StepRelation& relation, const QString& words, QWidget* focus)
{
    // Read in order, a then b, as a condition written out reads them.
    addCondition([relation, words](const FormValues& v) {
        const double x = v(relation.a);
        return refuseUnless(relation.holds(x, relation.other(v)), words);
    }, focus);
    StepTest& test = checks_.last().test;
    test.kind = StepTest::Kind::Relation;
    test.relation = relation;
    test.words = words;
}

void TCalcForm::addDerivedCheck(std::function<bool(bool)> check)
{
    checks_.append({std::move(check), nullptr, {}, false, false});
}

void TCalcForm::addFitRangeField(QWidget* field, int kind, const QString& caption)
{
    fitFields_.append({field, kind, [caption] { return caption; }});
}

void TCalcForm::addFitRangeField(QWidget* field, int kind, std::function<QString()> caption)
{
    fitFields_.append({field, kind, std::move(caption)});
}

void TCalcForm::ApplySectionAdvice()
{
    for (const auto& s : sections_) initSection(s);
}

void TCalcForm::initSection(const SectionEntry& s)
{
    const bool design = kitdata::paramInt(QStringLiteral("KorGrunt")) != 0;
    QLineEdit* ro = nullptr;
    if (s.soil) {
        ro = s.soil->EditRo0;
        if (design)
            if (auto* r = s.soil->findChild<QLineEdit*>(QStringLiteral("EditRo"))) ro = r;
    }
    s.frame->InitSection(s.symbolD, s.symbolB, s.kind,
                         design ? QStringLiteral("по расчетному удельному сопротивлению грунта")
                                : QStringLiteral("по удельному сопротивлению грунта"),
                         ro);
}

void TCalcForm::FormActivate()
{
    // Under a run the form is left as it is: what changed meanwhile is followed at its end.
    if (run_) {
        keptState_.clear();
        leftDataVersion_.clear();
        return;
    }
    // Back from another window of the program (its report, help) that changed none of the data:
    // the form still shows what the user left, and restoring it would only bring the defaults
    // of its own activation back over what was typed (and clear the result calculated from it).
    if (auto* watch = formactivation::dataWatch()) watch->watch();
    if (const QString left = std::exchange(leftDataVersion_, {}); !left.isEmpty() && left == dataVersionText()) {
        keptState_.clear();
        UpdateButtons();
        return;
    }
    const int calculations = shownCalculations_;
    RestoreFromData();
    // A result stays when the form shows what it was calculated from and the data is as it
    // was, or when the data changed and a calculation from what the form now shows gives it
    // back; it is calculated again or cleared when not. Without a result, one step for all
    // the texts activation set, not one per text.
    const QStringList kept = std::exchange(keptState_, {});
    const bool hadResult = !kept.isEmpty();
    if (hadResult && kept.constLast() != dataVersionText()) {
        SettleResult(kept.first(kept.size() - 1), true, calculations);
    } else {
        QStringList now = hadResult ? activationState() : QStringList();
        // A form's own handlers may clear the result while activation restores the same inputs:
        // with the data as it was, calculated again quietly it must come back as it was shown.
        if (hadResult && now != kept) {
            Calculate(false);
            now = activationState();
        }
        if (hadResult ? now != kept : pendingStep_ || stepOnActivation_) AutoStep();
    }
    UpdateButtons();
    if (ButtonFrame1->btnLinkRo->isChecked()) SyncInstallationRo();
    settledVersion_ = dataVersionText();
    if (!tabOrdered_) {  // once laid out: the main inputs, the installation frame, the button bar
        tabOrdered_ = true;
        SetReadingTabOrder(this, {frmEU1, ButtonFrame1});
    }
    // Opened, the form takes typing at once; activated again, the focus stays where the user left it.
    if (std::exchange(focusFirstField_, false))
        if (QWidget* first = firstTypedField(this, this, {frmEU1, ButtonFrame1})) FocusWithoutExitCheck(first, Qt::OtherFocusReason);
}

void TCalcForm::FormDeactivate()
{
    RememberFrames();
    keptState_ = result_ && !result_->text().isEmpty() ? activationState() : QStringList();
    leftDataVersion_ = dataVersionText();
}

void TCalcForm::RememberFrames()
{
    for (const auto& s : soils_) s.frame->RememberSoil();
    for (const auto& s : sections_) s.frame->RememberSection();
    if (frmEU1) frmEU1->RememberInstallation();
}

void TCalcForm::RestoreFromData()
{
    activating_ = true;
    pendingStep_ = false;
    // The design text of the result field ("0.00", with a point) is no result.
    if (result_ && result_->text() == QLatin1String("0.00")) result_->clear();
    if (image_ && !pictureFile_.isEmpty()) LoadPictureFile(image_, pictureFile_);
    for (const auto& s : soils_) s.frame->InitSoil(s.key);
    ApplySectionAdvice();
    if (frmEU1) frmEU1->InitInstallation();
    ActivateFields();
    activating_ = false;
}

void TCalcForm::SettleResult(const QStringList& kept, bool hadResult, int calculationsBefore)
{
    // A form's own handler or activation may have calculated again already and said what it refused.
    const bool told = shownCalculations_ != calculationsBefore;
    const auto showing = [this] { return result_ && !result_->text().isEmpty(); };
    const QStringList shown = FormWidgetState(this);
    if (!hadResult && !showing()) {
        if (shown != kept) AutoStep();  // an input the data gave changed: as if typed
        return;
    }
    {
        const msg::Recorder quiet;  // the step below says what is wrong
        Calculate(false);
    }
    const QStringList fresh = FormWidgetState(this);
    if (showing() ? fresh == shown || fresh == kept : told) return;
    AutoStep();
}

bool TCalcForm::event(QEvent* e)
{
    if (e->type() == QEvent::WindowBlocked && isActiveForm() && blockedDataVersion_.isEmpty()) {
        blockedDataVersion_ = dataVersionText();
        blockedState_ = FormWidgetState(this);
        blockedResult_ = result_ && !result_->text().isEmpty();
    } else if (e->type() == QEvent::WindowUnblocked && !blockedDataVersion_.isEmpty()) {
        unblockedCalculations_ = shownCalculations_;
        // After the handler that opened the dialog has done its part.
        QMetaObject::invokeMethod(this, &TCalcForm::DialogsClosed, Qt::QueuedConnection);
    }
    return QWidget::event(e);
}

void TCalcForm::DialogsClosed()
{
    // Under another dialog by now: its closing settles both.
    if (QWidget* modal = QApplication::activeModalWidget(); blockedDataVersion_.isEmpty() || (modal && modal != this)) return;
    const QString version = std::exchange(blockedDataVersion_, {});
    const QStringList kept = std::exchange(blockedState_, {});
    if (version == dataVersionText() || !isVisible()) return;
    RememberFrames();
    RestoreFromData();
    SettleResult(kept, blockedResult_, unblockedCalculations_);
    UpdateButtons();
    settledVersion_ = dataVersionText();
}

void TCalcForm::FollowData()
{
    if (following_ || activating_ || settledVersion_.isEmpty() || !isVisible() || !blockedDataVersion_.isEmpty()) return;
    // Under a dialog, its closing or the next activation settles the form; a long loop under way
    // (fitting, a sweep: the hourglass) works on its own copies, and the save after it settles.
    if (QWidget* modal = QApplication::activeModalWidget(); (modal && modal != this) || QApplication::overrideCursor()) return;
    // A key typing: the edit itself calculates the result again or clears it, reading the data.
    if (typingHere() || dataVersionText() == settledVersion_) return;
    following_ = true;
    const int calculations = shownCalculations_;
    const QStringList kept = FormWidgetState(this);
    const bool hadResult = result_ && !result_->text().isEmpty();
    RememberFrames();
    RestoreFromData();
    SettleResult(kept, hadResult, calculations);
    UpdateButtons();
    settledVersion_ = dataVersionText();
    following_ = false;
}

bool TCalcForm::followsCurrentData() const { return !settledVersion_.isEmpty() && settledVersion_ == dataVersionText(); }

bool TCalcForm::ResultOnCurrentData()
{
    const bool hadResult = result_ && !result_->text().isEmpty();
    const int shown = shownCalculations_;
    FollowData();
    if (!hadResult || !result_->text().isEmpty()) return true;
    if (shownCalculations_ != shown) return false;  // the calculation again said what it refuses
    // Cleared with automatic mode off: what a calculation from the data as it now is refuses is
    // said, else that the data changed.
    QString refused;
    {
        const msg::Recorder probe;
        Calculate(true);
        if (const QStringList errors = probe.texts(msg::Kind::Error); !errors.isEmpty()) refused = errors.first();
    }
    ClearResult();
    UpdateButtons();
    if (!refused.isEmpty()) msg::error(refused);
    else
        msg::information(QStringLiteral("Данные справочников, по которым был выполнен расчет, изменились: результат расчета "
                                        "удален. Выполните расчет снова."));
    return false;
}

QString TCalcForm::dataVersionText()
{
    // With what another copy of the program wrote to the file since (the file's version); a read
    // the file refused (another copy's lock) changed nothing the form shows.
    const db::DataVersion v = db::referenceVersion();
    return QString::number(v.connection) + u' ' + QString::number(v.changes) + u' ' + QString::number(db::fileVersion());
}

// The widgets' texts and the version of the data (settings, norms, coefficient tables).
QStringList TCalcForm::activationState() const { return FormWidgetState(this) << dataVersionText(); }

namespace {

// The pages (of a tab widget) the widget is on; null when it is on none.
const QStackedWidget* calcFormPagesOf(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto* pages = qobject_cast<const QStackedWidget*>(p)) return pages;
    return nullptr;
}

}  // namespace

void TCalcForm::setVisible(bool visible)
{
    // Before the window is made and placed: a form larger than its screen is fitted to it.
    if (visible && !screenFitted_) {
        screenFitted_ = true;
        ensurePolished();
        HoldNumbersWhole(this);
        HoldTabTitlesWhole(this);
        HoldTextBoxesReadable(this);
        if (auto* order = findChild<QLineEdit*>(QStringLiteral("EditRaschet"))) {
            WidenWithText(order, ScreenRoom(this).width() - 160);  // beside its label "Порядок расчета:"
            // Too tall for the screen: the order's line above the formula, in view before it.
            addShorterStep([order] { return OrderRowFirst(order); });
        }
        resize(size().boundedTo(ScreenRoom(this)).expandedTo(minimumSizeHint().boundedTo(ScreenRoom(this))));
        // The installation's required resistance stays in view beside R where the body scrolls;
        // too tall for the screen, its frame takes two rows.
        if (frmEU1) {
            StayInViewWhenScrolling(frmEU1);
            addShorterStep([frame = frmEU1] { return frame->ShorterLayout(); });
        }
        // Now and whenever the form grows later (its lists fill once it is activated): labels
        // wrap, then the section frames stack their lists, and at last the body scrolls under
        // the button bar, which stays in view.
        KeepWithinScreenRoom(this, ButtonFrame1, [this, next = qsizetype(0)]() mutable {
            while (next < sections_.size()) {
                TfrmSech* frame = sections_[next++].frame;
                if (frame->isVisibleTo(this)) {
                    frame->NarrowLayout();
                    // With its twins on the other pages of its tab widget: the pages look alike.
                    if (const QStackedWidget* pages = calcFormPagesOf(frame))
                        for (const auto& s : sections_)
                            if (calcFormPagesOf(s.frame) == pages) s.frame->NarrowLayout();
                    return true;
                }
            }
            // The soil frames all at once: the pages of the layers look alike.
            bool narrowed = false;
            for (const SoilEntry& s : soils_) narrowed = s.frame->NarrowLayout() || narrowed;
            return narrowed;
        }, [this, next = qsizetype(0)]() mutable {
            while (next < shorterSteps_.size())
                if (shorterSteps_[next++]()) return true;
            return false;
        });
    }
    QWidget::setVisible(visible);
}

void TCalcForm::hideEvent(QHideEvent* e)
{
    if (!e->spontaneous()) focusFirstField_ = true;  // closed, not minimised
    if (isActiveForm()) {
        formactivation::forget(this);
        FormDeactivate();
    }
    leftDataVersion_.clear();  // shown again, the form is restored whole
    blockedDataVersion_.clear();
    blockedState_.clear();
    QWidget::hideEvent(e);
}

namespace {

// The number fields the user types into, in the order Tab goes through them.
QList<QWidget*> calcFormNumberFields(QWidget* form)
{
    QList<QWidget*> fields;
    for (QWidget* w = form->nextInFocusChain(); w && w != form; w = w->nextInFocusChain()) {
        if (w->window() != form || !w->isEnabled() || !IsNumberField(w) || fields.contains(w)) continue;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (e->isReadOnly() || qobject_cast<QComboBox*>(e->parentWidget()) || qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
                continue;  // a combo box's edit stands for the combo box
        } else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) {
            if (s->isReadOnly() || !qobject_cast<QSpinBox*>(w)) continue;
        } else if (auto* c = qobject_cast<QComboBox*>(w); !c || !c->isEditable()) {
            continue;
        }
        if (IsWithinReach(w)) fields << w;
    }
    return fields;
}

}  // namespace

QList<TCalcForm::CheckEntry> TCalcForm::numberTextChecks() const
{
    QList<CheckEntry> entries;
    for (QWidget* field : calcFormNumberFields(const_cast<TCalcForm*>(this))) {
        QString name = IsIntegerField(field) ? QStringLiteral("целочисленного параметра") : QStringLiteral("числового параметра");
        for (const CheckEntry& c : checks_)
            if (c.field == field && !c.name.isEmpty()) {
                name = c.name;
                break;
            }
        // A count is checked as its field checks it on leaving: within its range, and given.
        if (auto* spin = qobject_cast<QSpinBox*>(field)) {
            entries.append({[spin](bool show) { return CheckSpinCount(spin, show); }, field, name, true, true,
                            [spin](const FormValues& v) { return CountRefusal(v, spin); },
                            {StepTest::Kind::Within, spin, false, true, false, [spin] {
                                 return std::pair<double, double>(SpinCountMinimum(spin), SpinCountMaximum(spin));
                             }}});
            continue;
        }
        if (auto* count = qobject_cast<TCountEdit*>(field)) {
            entries.append({[count](bool show) {
                if (count->SpinNExit(false)) return true;
                if (show) {
                    ShowField(count);
                    count->SpinNExit(true);
                }
                return false;
            }, field, name, true, true, [count](const FormValues& v) { return count->CountRefusal(v(count)); },
                            {StepTest::Kind::Within, count, false, true, false, [count] {
                                 return std::pair<double, double>(count->MinValue(), count->MaxValue());
                             }}});
            continue;
        }
        entries.append({[field, name](bool show) {
            const QString text = FieldText(field);
            double v = 0;
            if (text.trimmed().isEmpty() || num::tryParse(text, v)) return true;
            if (show) {
                msg::error(InvalidValueText(text, name));
                ShowField(field);
            }
            return false;
        }, field, name, false, true, [field](const FormValues& v) {
            v(field);  // a step's value is a number
            return FormRefusal();
        }, {StepTest::Kind::None, field}});
    }
    return entries;
}

bool TCalcForm::CheckInputs(bool show)
{
    // The calculation after a load: a value it refuses may be the stored one of a field.
    const QList<LoadedField> loaded = show ? std::exchange(loaded_, {}) : QList<LoadedField>();
    // The records chosen as the database holds them now: a rename or a delete made in another
    // copy is read here, so a calculation and a save never go by a name the record lost. A value
    // of theirs stored as a word is no number of any size: the calculation refuses naming it.
    const stored::WordWatch words;
    if (!FollowRecords(show)) return false;
    if (words.met()) {
        if (show) msg::error(words.message());
        return false;
    }
    // The texts that are no numbers, the form's own checks with their messages, then the counts
    // held to their ranges; a count the form refuses without a word is named by its own check.
    QList<CheckEntry> texts, counts;
    for (const CheckEntry& c : numberTextChecks()) (c.count ? counts : texts) << c;
    for (const auto& c : texts + checks_ + counts) {
        if (!loaded.isEmpty()) {
            bool passes = false;
            {
                const msg::Recorder quiet;  // a check asked to be quiet says nothing
                passes = c.run(false);
            }
            if (passes) continue;
            if (SayStoredRefusal(c, loaded)) return false;
        }
        const unsigned said = msg::saidCount();
        if (c.run(show)) continue;
        if (show && msg::saidCount() == said)
            for (const CheckEntry& count : counts)
                if (!count.run(true)) break;
        return false;
    }
    // Every layer grid of the form, whatever the form declared: a Кп of 0 is never calculated.
    for (const TLayerGrid* g : findChildren<TLayerGrid*>())
        if (!g->checkCoefficients(show)) return false;
    return true;
}

bool TCalcForm::FollowRecords(bool show)
{
    if (frmEU1) frmEU1->FollowNormObject();  // no refusal: R needs no norm
    for (const auto& s : soils_) {
        s.frame->FollowSoilRecord();
        if (s.frame->missingSoil().isEmpty()) continue;
        if (show) {
            msg::error(s.frame->missingMessage());
            ShowField(s.frame->ComboGrunt);
        }
        return false;
    }
    for (const auto& s : sections_) {
        s.frame->FollowSizeRecord();
        if (s.frame->missingSize().isEmpty()) continue;
        if (show) {
            msg::error(s.frame->missingSizeMessage());
            ShowField(s.frame->cmbDiam);
        }
        return false;
    }
    for (const auto& [list, what] : sizeLists_) {
        list->Follow();
        if (list->missing().isEmpty()) continue;
        if (show) {
            msg::error(list->missingMessage(what));
            ShowField(list->combo());
        }
        return false;
    }
    return FollowOwnRecords(show);
}

bool TCalcForm::CheckInstallation(bool show)
{
    if (!frmEU1) return true;
    for (const CheckEntry& c : numberTextChecks() + checks_)
        if (c.field && frmEU1->isAncestorOf(c.field) && !c.run(show)) return false;
    return true;
}

void TCalcForm::Calculate(bool show)
{
    // A key typing into a field of the form: the text is not yet what the user means ("1" on the
    // way to "140"), so what is refused goes quietly with its result, and is said when the edit ends.
    if (show && typingHere()) {
        bool said = false;
        {
            const msg::Recorder quiet;
            Calculate(false);
            said = !quiet.boxes().empty();
        }
        if (said || !result_ || result_->text().isEmpty()) HoldCalculation();
        return;
    }
    if (show) ++shownCalculations_;
    QString refused;
    const db::FaultWatch reads;
    const stored::WordWatch words;
    const stored::WordsTold told;  // a box the calculation says after a word names the word
    const unsigned said = msg::saidCount();
    if (!CheckInputs(show) || !Compute() || !(refused = GuardResults()).isEmpty() || reads.failed() || words.met()) ClearResult();
    UpdateButtons();
    // Data the file refused to give (another copy's lock) gives no result; the message names the
    // fault, once, whatever the calculation concluded from the reads that failed.
    if (reads.failed()) {
        const db::FaultNote fault = reads.fault();
        if (show && msg::saidCount() == said) msg::error(dberr::faultMessage(fault.error, fault.writing));
        return;
    }
    // A table value the calculation read stored as a word: named, whatever the calculation made of it.
    if (words.met()) {
        if (show && msg::saidCount() == said) msg::error(words.message());
        return;
    }
    // Said once nothing shows what was refused: the form behind the message is never seen with it.
    if (show && !refused.isEmpty()) msg::error(refused);
}

bool TCalcForm::typingHere() const
{
    const QWidget* typed = FieldBeingTyped();
    return typed && typed->window() == this;
}

void TCalcForm::HoldCalculation()
{
    // Once for the key, however many of the form's handlers calculated or cleared.
    if (!heldCalculation_.expired() || !ButtonFrame1->btnAutoScore->isChecked()) return;
    auto held = std::make_shared<char>();
    heldCalculation_ = held;
    HoldUntilEditEnds([form = QPointer<TCalcForm>(this), held] {
        if (!form || !form->ButtonFrame1->btnAutoScore->isChecked()) return;
        // "Расчет" clicked says it itself.
        if (QApplication::focusWidget() == form->score_ && QApplication::mouseButtons() != Qt::NoButton) return;
        form->Calculate(true);
    }, true);
}

// Every result the form declared goes with R, whatever refused the calculation.
void TCalcForm::ClearResult()
{
    // A result a typed key took away (a form's own handler may clear it without calculating) is
    // calculated again when the edit ends, which says what refuses it.
    if (typingHere()) HoldCalculation();
    if (result_) result_->clear();
    for (const auto& f : resultFields_)
        if (!f.derived) f.field->clear();
    ClearResultExtra();
}

void TCalcForm::UpdateButtons()
{
    if (run_) return;  // the run's end gives the buttons back, then updates them
    bool filled = true;
    // A list naming a record that is gone stays "filled", and so do the fields of a soil frame
    // naming its soil gone or a value of it stored as a word (its ρ0 has no value of it): the
    // calculation names the record.
    const auto missingSoilOf = [this](const QWidget* f) {
        return std::any_of(soils_.cbegin(), soils_.cend(), [f](const SoilEntry& s) {
            return (!s.frame->missingSoil().isEmpty() || !s.frame->wordFault().isEmpty()) && s.frame->isAncestorOf(f);
        });
    };
    // So do the fields of a section frame whose size is listed by a word of its record.
    const auto wordSizeOf = [this](const QWidget* f) {
        return std::any_of(sections_.cbegin(), sections_.cend(),
                           [f](const SectionEntry& s) { return s.frame->sizeIsWord() && s.frame->isAncestorOf(f); });
    };
    for (QWidget* f : required_)
        filled = filled && (!FieldText(f).isEmpty() || !f->property("missingRecord").toString().isEmpty() || missingSoilOf(f)
                            || wordSizeOf(f));
    for (const auto& c : requiredConditions_) filled = filled && c();
    if (score_) score_->setEnabled(filled);
    const bool save = filled && result_ && !result_->text().isEmpty();
    ButtonFrame1->btnSave->setEnabled(save);
    ButtonFrame1->btnCopy->setEnabled(copyWithSave_ ? save : filled);
    ButtonFrame1->btnPodbor->setEnabled(filled);
    for (auto* b : {ButtonFrame1->btnReport, ButtonFrame1->btnNewReport, ButtonFrame1->btnViewSchema}) b->setEnabled(save);
    for (auto* b : resultButtons_) b->setEnabled(save);
}

void TCalcForm::AutoStep()
{
    // Activation ends with one step for all it set, whichever handler asks for one meanwhile.
    if (activating_) {
        pendingStep_ = true;
        return;
    }
    if (ButtonFrame1->btnAutoScore->isChecked()) Calculate(true);
    else ClearResult();
    UpdateButtons();
}

void TCalcForm::inputChanged() { AutoStep(); }

void TCalcForm::soilValueChanged(TSoilFrame* frame, bool coefficient)
{
    const bool design = kitdata::paramInt(QStringLiteral("KorGrunt")) == 1;
    if (!activating_) {
        for (const auto& s : sections_)
            if (s.soil == frame && s.frame->GetListMode() != 0 && (!coefficient || design)) s.frame->FillConstructions();
        SyncInstallationRo();
    }
    inputChanged();
}

void TCalcForm::SyncInstallationRo()
{
    if (!frmEU1 || soils_.isEmpty()) return;
    auto* soil = qobject_cast<TFrameP*>(soils_.first().frame);
    if (!soil) return;
    frmEU1->SyncRo(ButtonFrame1->btnLinkRo->isChecked(), frmEU1->isVisibleTo(this), soil);
}

void TCalcForm::ButtonFrame1btnAutoScoreClick()
{
    if (ButtonFrame1->btnAutoScore->isChecked()) Calculate(true);
}

void TCalcForm::ButtonFrame1btnLinkRoClick() { SyncInstallationRo(); }

void TCalcForm::ButtonFrame1btnGruntClick()
{
    for (const auto& s : soils_) s.frame->RememberSoil();
    if (kithooks::soilsDialog) kithooks::soilsDialog();
    activating_ = true;
    for (const auto& s : soils_) s.frame->InitSoil(s.key);
    activating_ = false;
    UpdateButtons();
}

void TCalcForm::reselectSections(const QList<QPair<QString, QString>>& kept)
{
    for (int i = 0; i < sections_.size() && i < kept.size(); ++i) {
        TfrmSech* f = sections_[i].frame;
        if (TfrmSech::selectText(f->cmbSech, kept[i].first)) {
            f->cmbSechChange();
            if (TfrmSech::selectText(f->cmbDiam, kept[i].second)) f->cmbDiamChange();
        }
    }
}

void TCalcForm::ButtonFrame1btnMaterialClick()
{
    QList<QPair<QString, QString>> kept;
    for (const auto& s : sections_) {
        kept.append({s.frame->cmbSech->currentText(), s.frame->cmbDiam->currentText()});
        s.frame->RememberSection();  // the size by its record: its value may be edited there
    }
    if (kithooks::materialsDialog)
        kithooks::materialsDialog(kept.isEmpty() ? QString() : kept[0].first, kept.isEmpty() ? QString() : kept[0].second);
    ApplySectionAdvice();
    QList<QPair<QString, QString>> now;
    for (const auto& s : sections_) now.append({s.frame->cmbSech->currentText(), s.frame->cmbDiam->currentText()});
    if (now != kept) inputChanged();  // a size edited or gone is as a size chosen
    UpdateButtons();
}

void TCalcForm::ButtonFrame1btnKorGruntClick()
{
    QList<QPair<QString, QString>> kept;
    for (const auto& s : sections_) {
        kept.append({s.frame->cmbSech->currentText(), s.frame->cmbDiam->currentText()});
        s.frame->LocateKorGrunt();
    }
    if (kithooks::corrosivityDialog) kithooks::corrosivityDialog();
    for (const auto& s : sections_)
        if (s.frame->GetListMode() != 0) s.frame->FillConstructions();
    reselectSections(kept);
    UpdateButtons();
}

void TCalcForm::offerUtilisationTables()
{
    ButtonFrame1->btnKI->setEnabled(true);
    ButtonFrame1->btnKI->setToolTip(QStringLiteral("Таблицы коэффициентов использования"));
}

void TCalcForm::ButtonFrame1btnKIClick()
{
    TKIForm::instance()->exec();
}

void TCalcForm::ButtonFrame1btnParPodborClick()
{
    for (const auto& f : fitFields_)
        if (HasInputFocus(f.field)) {
            ShowFitRangesDialog(FormCode(), f.kind, f.caption());
            return;
        }
    ShowFitRangesDialog(FormCode(), 1, QString());
}
