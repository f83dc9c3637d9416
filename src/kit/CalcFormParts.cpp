// The skeleton's roads beyond one calculation: saved calculations and the input buffer,
// fitting and the sweeps, reports, scheme, potentials, bill of materials, similar
// calculations and the close veto.
#include "CalcForm.h"
#include "BesideWindow.h"

#include "CountEdit.h"

#include "Canvas.h"
#include "DataUnit.h"
#include "FormRun.h"
#include "DbTable.h"
#include "EUFrame.h"
#include "FieldLabel.h"
#include "FormRegistry.h"
#include "Formula.h"
#include "HistSave.h"
#include "HistUnt1.h"
#include "InputChecks.h"
#include "KartaFrm.h"
#include "KitData.h"
#include "KitHooks.h"
#include "Messages.h"
#include "NumText.h"
#include "ReportWindow.h"
#include "SechFrame.h"
#include "UViewShem.h"
#include "WordReport.h"
#include "WordReportParagraphs.h"
#include "pFrame.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QWindow>

// --- saved calculations and the input buffer ---------------------------------------------------

void TCalcForm::setSavedCalculation(int kodTip, const QString& defaultName)
{
    savedCode_ = kodTip;
    defaultName_ = defaultName;
}

void TCalcForm::addStored(const QString& field, const QString& caption, std::function<QVariant()> get,
                          std::function<void(const QString&)> set)
{
    stored_.append({field, caption, std::move(get), std::move(set), {}});
}

void TCalcForm::addStored(const QString& field, const QString& caption, std::function<QVariant()> get,
                          std::function<void(const QString&)> set, std::function<bool()> takes)
{
    stored_.append({field, caption, std::move(get), std::move(set), std::move(takes)});
}

void TCalcForm::addStoredSoil(TSoilFrame* f, const QString& gruntField, const QString& roField, const QString& kField)
{
    addStored(gruntField, QStringLiteral("Тип грунта:"), [f] { return QVariant(f->ComboGrunt->currentText()); },
              [f](const QString& t) {
                  f->selectSoil(t);
                  f->ComboGruntChange();
              });
    addStored(roField, QStringLiteral("Удельное сопротивление грунта, Ом м:"), [f] { return QVariant(f->EditRo0->text()); },
              [f](const QString& t) { f->EditRo0->setText(t); });
    if (f->EditPKV)
        addStored(kField, QStringLiteral("Коэффициент поправки:"), [f] { return QVariant(f->EditPKV->text()); },
                  [f](const QString& t) { f->EditPKV->setText(t); });
}

void TCalcForm::giveStoredSoil(TSoilFrame* f, const QString& field, const QString& soil)
{
    giveStored(field, QStringLiteral("Тип грунта:"), soil,
               [f](const QString& t) {
                   f->selectSoil(t);
                   f->ComboGruntChange();
               },
               [f] { return QVariant(f->ComboGrunt->currentText()); });
}

void TCalcForm::giveStoredSize(TfrmSech* f, const QString& field, const QString& caption, const QString& size)
{
    giveStored(field, caption, size,
               [f](const QString& t) {
                   TfrmSech::selectText(f->cmbDiam, t);
                   f->cmbDiamChange();
               },
               [f] { return QVariant(f->cmbDiam->currentText()); });
}

void TCalcForm::addStoredSection(TfrmSech* f, const QString& sizeCaption, const QString& modeField,
                                 const QString& constructField, const QString& sizeField)
{
    addStored(modeField, QString(), [f] { return QVariant(f->GetListMode()); },
              [f](const QString& t) { f->SetListMode(int(num::parseOr(t, 0))); });
    addStored(constructField, QStringLiteral("Конструкция заземлителя:"), [f] { return QVariant(f->cmbSech->currentText()); },
              [f](const QString& t) {
                  TfrmSech::selectText(f->cmbSech, t);
                  f->cmbSechChange();
              });
    addStored(sizeField, sizeCaption, [f] { return QVariant(f->cmbDiam->currentText()); },
              [f](const QString& t) {
                  TfrmSech::selectText(f->cmbDiam, t);
                  f->cmbDiamChange();
              });
}

void TCalcForm::addStoredEdit(QLineEdit* edit, const QString& field, const QString& caption)
{
    addStored(field, caption, [edit] { return QVariant(edit->text()); }, [edit](const QString& t) { edit->setText(t); });
}

namespace {

// A count kept in a plain field: a whole number above 0, or nothing yet.
bool calcPartsHoldsCount(const QLineEdit* edit)
{
    const QString t = edit->text().trimmed();
    int v = 0;
    return t.isEmpty() || (num::tryParseInt(t, v) && v > 0);
}

}  // namespace

void TCalcForm::addStoredCount(QLineEdit* edit, const QString& field, const QString& caption)
{
    addStored(field, caption, [edit] { return QVariant(edit->text()); }, [edit](const QString& t) { edit->setText(t); },
              [edit] { return calcPartsHoldsCount(edit); });
}

QStringList TCalcForm::historyList() const
{
    if (!historyList_.isEmpty()) return historyList_;
    QStringList pairs;
    for (const auto& s : stored_)
        if (!s.caption.isEmpty()) pairs << s.caption << s.field;
    return pairs;
}

void TCalcForm::ButtonFrame1btnSaveClick()
{
    if (!ResultOnCurrentData() || !CheckInputs(true)) return;
    hist::Values values;
    for (const auto& s : stored_) values.append({s.field, s.get()});
    if (result_) values.append({QStringLiteral("R"), result_->text()});
    const std::optional<QString> name = hist::AskCalculationName(
        saveCaption_, savePrompt_, defaultName_, [this](const QString& typed) { return hist::SavedHist1(savedCode_, typed); },
        [this, &values](const QString& typed, savename::Answered& answered) {
            return hist::SaveHist1(savedCode_, typed, values, &answered);
        });
    if (name) savedName_ = *name;
}

namespace {

bool calcPartsWholeNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool: return true;
    default: return false;
    }
}

// The count fields of a form and their texts, to tell which one a stored value was given to.
QList<QPair<QWidget*, QString>> calcPartsCountTexts(QWidget* form)
{
    QList<QPair<QWidget*, QString>> out;
    for (TCountEdit* c : form->findChildren<TCountEdit*>()) out.append({c, c->text()});
    for (QSpinBox* c : form->findChildren<QSpinBox*>()) out.append({c, c->text()});
    return out;
}

// A count field left for the user: the stored text, or nothing where the field cannot show it.
void calcPartsLeave(QWidget* count, const QString& typed)
{
    if (auto* c = qobject_cast<TCountEdit*>(count)) c->setText(typed);
    else if (auto* spin = qobject_cast<QSpinBox*>(count)) spin->clear();
}

// The name of a stored field as the form shows it: the label beside the field it went to; for a
// field without one (or not known), as the load dialog lists it: its caption, or the caption the
// history list pairs with it. Without the colon.
QString calcPartsFieldName(QWidget* shown, const QString& field, const QString& caption, const QStringList& historyPairs)
{
    QString label;
    if (auto* button = qobject_cast<QAbstractButton*>(shown)) label = QString(button->text()).remove(u'&').simplified();
    else if (shown) label = FieldLabelOf(shown);
    while (label.endsWith(u':')) label.chop(1);
    if (!label.trimmed().isEmpty()) return label.trimmed();
    QString name = caption;
    for (qsizetype i = 0; name.isEmpty() && i + 1 < historyPairs.size(); i += 2)
        if (historyPairs[i + 1].compare(field, Qt::CaseInsensitive) == 0) name = historyPairs[i];
    name = name.trimmed();
    while (name.endsWith(u':')) name.chop(1);
    return name.trimmed();
}

// The message for a stored value its field could not take, given as `text` to the field stored
// as `field` with its `caption`, which now reads `now`; empty when the field took it.
QString calcPartsRefused(const QString& field, const QString& caption, const QVariant& now, const QStringList& historyPairs,
                         const QString& text, const QList<QPair<QWidget*, QString>>& countsBefore, bool took,
                         QWidget* shownIn, QWidget*& left)
{
    const QString typed = text.trimmed();
    // A count field the value went to, when it could not hold it (out of its range, no count).
    QWidget* count = nullptr;
    bool refused = !took;
    for (const auto& [w, before] : countsBefore) {
        auto* c = qobject_cast<TCountEdit*>(w);
        auto* spin = qobject_cast<QSpinBox*>(w);
        if ((c ? c->text() : spin->text()) == before) continue;
        count = w;
        if (c ? !c->SpinNExit(false) : spin->cleanText().isEmpty()) refused = true;
        break;
    }
    // A whole number (a count, a choice, a switch) reads back as the number stored.
    if (calcPartsWholeNumber(now) && !typed.isEmpty()) {
        int v = 0;
        if (!num::tryParseInt(typed, v) || now.toLongLong() != v) refused = true;
    }
    if (!refused) return {};
    if (!count && calcPartsWholeNumber(now)) {
        // The setter made a count of its own that the field held already (2,7 read as 3): the
        // one count field showing it.
        for (const auto& entry : countsBefore) {
            auto* c = qobject_cast<TCountEdit*>(entry.first);
            auto* spin = qobject_cast<QSpinBox*>(entry.first);
            const bool shows = c ? c->value() == now.toLongLong() && !c->text().trimmed().isEmpty()
                                 : !spin->cleanText().isEmpty() && spin->value() == now.toLongLong();
            if (!shows) continue;
            if (count) {
                count = nullptr;  // more than one: none is known to be the stored one
                break;
            }
            count = entry.first;
        }
    }

    // The field is left for the user with the stored text, not a value of its own making.
    left = count;
    calcPartsLeave(count, typed);

    const QString name = calcPartsFieldName(count ? count : shownIn, field, caption, historyPairs);
    QString range;
    if (auto* c = qobject_cast<TCountEdit*>(count)) range = u' ' + c->RangeText().mid(QStringLiteral("Ошибка. ").size());
    // A field the form shows without a caption of its own is named as the record keeps it.
    const QString of = !name.isEmpty()  ? QStringLiteral(" поля «") + name + u'»'
                       : range.isEmpty() ? QStringLiteral(" поля ") + field + QStringLiteral(" сохраненного расчета")
                                         : QString();
    return QStringLiteral("Ошибка. Сохраненное значение \"") + typed + u'"' + of + QStringLiteral(" недопустимо.") + range
           + QStringLiteral(" Введите значение и повторите расчет.");
}

// The fields a load may fill: edits (read-only ones too: a load fills some of them), lists and
// spin boxes, not the edits inside the last two.
QList<QWidget*> calcPartsLoadFields(QWidget* form)
{
    QList<QWidget*> out;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            QWidget* owner = e->parentWidget();
            if (qobject_cast<QAbstractSpinBox*>(owner) || qobject_cast<QComboBox*>(owner)) continue;
            out << w;
        } else if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)) {
            out << w;
        }
    }
    return out;
}

// A field the user types in or chooses from, not a result the form writes.
bool calcPartsTyped(const QWidget* w)
{
    const auto* e = qobject_cast<const QLineEdit*>(w);
    return !e || !e->isReadOnly();
}

}  // namespace

// Fills the inputs with automatic mode released, then one calculation with messages. A stored
// value a field cannot take (a record of another version or edited by hand) is said once, the
// field left for the user and no result shown.
void TCalcForm::restoreStored(const std::function<QString(const StoredField&)>& valueOf)
{
    QToolButton* autoScore = ButtonFrame1->btnAutoScore;
    const bool wasDown = autoScore->isChecked();
    autoScore->setChecked(false);
    beginStoredLoad();
    for (const auto& s : stored_) giveStored(s.field, s.caption, valueOf(s), s.set, s.get, s.takes);
    if (storedTaken()) Calculate(true);
    autoScore->setChecked(wasDown);
}

void TCalcForm::giveStored(const QString& field, const QString& caption, const QString& text,
                           const std::function<void(const QString&)>& set, const std::function<QVariant()>& get,
                           const std::function<bool()>& takes)
{
    const auto counts = calcPartsCountTexts(this);
    QStringList before;
    if (loadingStored_)
        for (const LoadedField& f : loadFields_) before << (f.field ? FieldText(f.field) : QString());
    set(text);
    // The field the value went to: the one that changed to show it, named as the form labels it.
    QWidget* shownIn = storedShownIn_.value(field);
    if (loadingStored_ && !text.trimmed().isEmpty()) {
        LoadedField* shows = nullptr;
        for (qsizetype i = 0; i < loadFields_.size(); ++i) {
            QWidget* w = loadFields_[i].field;
            if (!w || !calcPartsTyped(w) || FieldText(w) == before[i] || FieldText(w).trimmed() != text.trimmed()) continue;
            shows = shows ? nullptr : &loadFields_[i];
            if (!shows) break;  // more than one: none is known to be the stored one
        }
        if (shows) {
            shows->caption = calcPartsFieldName(shows->field, field, caption, historyList());
            shownIn = shows->field;
        }
    }
    if (!storedRefusal_.isEmpty()) return;
    QWidget* left = nullptr;
    // A list without the stored item shows nothing: the field did not take it either.
    const QVariant now = get();
    bool lost = false;
    if (loadingStored_ && !text.trimmed().isEmpty() && now.typeId() == QMetaType::QString && now.toString().trimmed().isEmpty())
        for (qsizetype i = 0; i < loadFields_.size(); ++i) {
            auto* list = qobject_cast<QComboBox*>(loadFields_[i].field.data());
            if (!list || list->isEditable() || !list->currentText().isEmpty() || before[i].isEmpty()) continue;
            shownIn = lost ? nullptr : list;  // more than one: none is known to be the stored one's
            lost = true;
        }
    storedRefusal_ =
        calcPartsRefused(field, caption, now, historyList(), text, counts, (!takes || takes()) && !lost, shownIn, left);
    storedRefusedField_ = left;
    storedRefusedText_ = text.trimmed();
}

void TCalcForm::giveCount(QLineEdit* edit, const QString& field, const QString& caption, const QString& text)
{
    giveStored(field, caption, text, [edit](const QString& t) { edit->setText(t); }, [edit] { return QVariant(edit->text()); },
               [edit] { return calcPartsHoldsCount(edit); });
}

void TCalcForm::beginStoredLoad()
{
    if (loadingStored_) return;  // a form's own restore around the one of its base
    loadingStored_ = true;
    loaded_.clear();
    loadFields_.clear();
    for (QWidget* w : calcPartsLoadFields(this)) loadFields_.append({w, FieldText(w), {}, {}});
}

bool TCalcForm::storedTaken()
{
    // The inputs the load filled, for the calculation that follows it.
    if (std::exchange(loadingStored_, false))
        for (LoadedField& f : std::exchange(loadFields_, {})) {
            if (!f.field) continue;
            f.loaded = FieldText(f.field);
            if (f.loaded != f.before && !f.loaded.trimmed().isEmpty()) loaded_.append(f);
        }
    if (storedRefusal_.isEmpty()) return true;
    loaded_.clear();
    // What the load did after the value was refused (a layout's bounds) may have shown a count again.
    calcPartsLeave(storedRefusedField_, storedRefusedText_);
    ClearResult();
    msg::error(std::exchange(storedRefusal_, QString()));
    return false;
}

// The first check the calculation after a load fails: when the value it refuses is the one a
// field took from the record, the message names the stored value and the field, once, as a
// stored count's message does. The refused field is the input the check reads, or the one it
// puts the focus in as it refuses, or the one input that took the text the check refuses in a
// field the form writes itself; failing those, the one input whose value from before the load
// would pass the check.
bool TCalcForm::SayStoredRefusal(const CheckEntry& check, const QList<LoadedField>& loaded)
{
    // The fields still showing what the load gave them.
    QList<const LoadedField*> still;
    for (const LoadedField& f : loaded)
        if (f.field && FieldText(f.field) == f.loaded) still << &f;
    const auto stillIn = [&still](const QWidget* w) -> const LoadedField* {
        for (const LoadedField* f : still)
            if (w && f->field == w) return f;
        return nullptr;
    };
    const LoadedField* refused = calcPartsTyped(check.field) ? stillIn(check.field) : nullptr;

    // The check's own words become the reason.
    QStringList rules;
    {
        const msg::Recorder said;
        QWidget* focusBefore = focusWidget();
        check.run(true);
        rules = said.texts();
        if (!refused && focusWidget() != focusBefore && calcPartsTyped(focusWidget())) refused = stillIn(focusWidget());
    }
    if (!refused && check.field) {
        // A load may also copy a stored value into a field the form derives from it.
        const QString text = FieldText(check.field);
        for (const LoadedField* f : still) {
            if (!calcPartsTyped(f->field) || f->loaded != text) continue;
            if (refused) {
                refused = nullptr;  // more than one: none is known to be refused
                break;
            }
            refused = f;
        }
        if (!refused) refused = stillIn(check.field);  // a result field the load wrote the value into
    }
    for (const LoadedField* f : still) {
        if (refused || check.field || !calcPartsTyped(f->field) || f->before.trimmed().isEmpty()) continue;
        bool passes = false;
        {
            const QSignalBlocker quiet(f->field);  // no handler sees the trial
            const msg::Recorder unsaid;
            SetFieldText(f->field, f->before);
            passes = FieldText(f->field) == f->before && check.run(false);
            SetFieldText(f->field, f->loaded);
        }
        if (!passes) continue;
        refused = f;
        for (const LoadedField* other : still) {  // a second one would leave it unknown
            if (other == f || !calcPartsTyped(other->field) || other->before.trimmed().isEmpty()) continue;
            const QSignalBlocker quiet(other->field);
            const msg::Recorder unsaid;
            SetFieldText(other->field, other->before);
            if (FieldText(other->field) == other->before && check.run(false)) refused = nullptr;
            SetFieldText(other->field, other->loaded);
            if (!refused) break;
        }
        break;
    }
    if (!refused) return false;

    const QString value = refused->loaded.trimmed();
    const QString name = refused->caption.isEmpty() ? FieldLabelOf(refused->field) : refused->caption;
    QString text = QStringLiteral("Ошибка. Сохраненное значение \"") + value + u'"'
                   + (name.isEmpty() ? QString() : QStringLiteral(" поля «") + name + u'»') + QStringLiteral(" недопустимо.");
    for (QString rule : rules) {
        rule = rule.trimmed();
        if (rule.startsWith(QStringLiteral("Ошибка."))) rule = rule.mid(QStringLiteral("Ошибка.").size()).trimmed();
        if (!rule.isEmpty() && !rule.contains(u'"' + value + u'"')) text += u' ' + rule;
    }
    if (!text.endsWith(u'.')) text += u'.';
    msg::error(text + QStringLiteral(" Введите значение и повторите расчет."));
    FocusField(refused->field);
    return true;
}

void TCalcForm::ButtonFrame1btnLoadClick()
{
    if (!hist::LoadHist1(savedCode_, historyList())) return;
    DbTable* table = DataModule1->TableHist1;
    savedName_ = table->asString(QStringLiteral("Name"));
    restoreStored([table](const StoredField& s) { return table->asString(s.field); });
}

QVector<std::pair<QString, QVariant>> TCalcForm::storedValues() const
{
    QVector<std::pair<QString, QVariant>> out;
    for (const auto& s : stored_) out.append({s.field, s.get()});
    return out;
}

void TCalcForm::ButtonFrame1btnCopyClick()
{
    if (!CheckInputs(true)) return;
    buffer_.clear();
    for (const auto& s : stored_) {
        const QVariant v = s.get();
        buffer_ << (v.typeId() == QMetaType::QString ? v.toString() : num::exact(v.toDouble()));
    }
    ButtonFrame1->btnPaste->setEnabled(true);
}

void TCalcForm::ButtonFrame1btnPasteClick()
{
    if (buffer_.size() != stored_.size()) return;
    int i = 0;
    restoreStored([this, &i](const StoredField&) { return buffer_.value(i++); });
}

// --- fitting ----------------------------------------------------------------------------------

void TCalcForm::addFitParam(const FitOffer& offer, QLineEdit* field, TSoilFrame* soil)
{
    addDynamicFitParam([offer](bool) { return offer; }, field, soil);
}

void TCalcForm::addDynamicFitParam(std::function<FitOffer(bool sweep)> offer, QLineEdit* field, TSoilFrame* soil)
{
    fitParams_.append({std::move(offer), field, soil});
    if (field) bindFitPopup(field);
}

void TCalcForm::addFitPopupField(QLineEdit* field) { bindFitPopup(field); }

QList<QPair<FitOffer, QLineEdit*>> TCalcForm::fitParams(bool sweep) const
{
    QList<QPair<FitOffer, QLineEdit*>> params;
    for (const auto& p : fitParams_)
        if (FitOffer o = p.offer(sweep); !o.name.isEmpty()) params.append({o, p.field});
    return params;
}

void TCalcForm::bindFitPopup(QLineEdit* field)
{
    if (!popupMenu_) {
        popupMenu_ = new QMenu(this);
        popupMenu_->setObjectName(QStringLiteral("PopupMenu1"));
        QAction* n1 = popupMenu_->addAction(QStringLiteral("Подбор параметра"));
        n1->setObjectName(QStringLiteral("N1"));
        QAction* n2 = popupMenu_->addAction(QStringLiteral("Подбор параметра с выводом данных..."));
        n2->setObjectName(QStringLiteral("N2"));
        connect(n1, &QAction::triggered, this, [this] {
            if (popupField_) N1Click(popupField_);
        });
        connect(n2, &QAction::triggered, this, [this] {
            if (popupField_) N2Click(popupField_);
        });
    }
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(field, &QWidget::customContextMenuRequested, this, [this, field](const QPoint& pos) { openFitPopup(field, pos); });
}

void TCalcForm::openFitPopup(QLineEdit* field, const QPoint& pos)
{
    if (run_) return;  // one run at a time
    field->setFocus();
    setSweptField(field);
    if (!PopupMenu1Popup()) return;
    popupField_ = field;
    popupMenu_->exec(field->mapToGlobal(pos));
}

bool TCalcForm::PopupMenu1Popup()
{
    if (!CheckInputs(true)) return false;
    TSoilFrame* soil = soils_.isEmpty() ? nullptr : soils_.first().frame;
    TfrmSech* section = sections_.isEmpty() ? nullptr : sections_.first().frame;
    return CheckFitPreconditions(frmEU1 ? frmEU1->EditRtreb : nullptr, soil ? soil->EditRo0 : nullptr,
                                 soil ? soil->EditPKV : nullptr, nullptr, nullptr,
                                 section ? section->btnAllMat->isChecked() : true, true);
}

FitHost TCalcForm::fitHost(bool sweep)
{
    FitHost h;
    h.formCode = FormCode();
    TSoilFrame* soil = soils_.isEmpty() ? nullptr : soils_.first().frame;
    for (const auto& p : fitParams_) {
        FitOffer o = p.offer(sweep);
        if (o.name.isEmpty()) continue;  // not offered for the inputs as they stand
        if (TSoilFrame* own = p.soil ? p.soil : soil; o.table == 1 && own && !o.ownBounds) {
            o.begin = num::exact(own->GetRoMax());
            o.end = num::exact(own->GetRoMin());
            o.minimum = o.end;
            o.maximum = o.begin;
        }
        h.offers.push_back(o);
    }
    auto steps = std::make_shared<StepCheck>();
    h.start = [this, steps, sweep] {
        FitStart();
        BeginStepCheck(*steps, sweep);
    };
    h.setValue = [this, steps](const QString& name, double v) {
        FitSet(name, v);
        if (!steps->setAgain(name, v)) SetStepValue(*steps, name, v);
    };
    h.compute = [this, steps] { return CheckedStep(*steps); };
    h.setAlone = [this](const QString& name, double v) { FitSet(name, v); };
    h.computeAlone = [this] { return FitCompute(); };
    h.finish = [this](const FitOutcome& out) {
        FitWriteBack(out);
        UpdateButtons();
    };
    h.ended = [this] {
        FitEnded();
        UpdateButtons();
    };
    h.sweepColumns = [this, steps](const QString& name) {
        steps->columns = SweepColumns(name);
        steps->columnsKnown = true;
        steps->prepared = false;
        return steps->columns;
    };
    h.soilRange = [soil] {
        return soil ? std::pair<double, double>{soil->GetRoMin(), soil->GetRoMax()} : std::pair<double, double>{0, 0};
    };
    h.sweepFailureIsError = sweepFailureError_;
    h.gauge = ButtonFrame1->Gauge1;
    h.breakButton = ButtonFrame1->btnBreak;
    h.runBegins = [this] { BeginRun(); };
    h.runEnds = [this] { EndRun(); };
    h.runClosed = [this] { return closeAfterRun_; };
    return h;
}

void TCalcForm::BeginRun()
{
    // The break button, the gauge and the help stay; everything else waits for the run's end.
    run_ = std::make_unique<FormRun>(this, QList<QWidget*>{ButtonFrame1->btnBreak, ButtonFrame1->Gauge1, ButtonFrame1->SpeedButton1});
}

void TCalcForm::EndRun()
{
    run_.reset();
    if (closeAfterRun_) {
        // Once the run's handler has done: closed as it would be without a run (its veto included).
        QMetaObject::invokeMethod(this, [this] {
            closeAfterRun_ = false;
            close();
        }, Qt::QueuedConnection);
        return;
    }
    // What changed in the data under the run (in another window) is followed once it is over.
    QMetaObject::invokeMethod(this, &TCalcForm::FollowData, Qt::QueuedConnection);
}

void TCalcForm::ButtonFrame1btnPodborClick()
{
    FitHost host = fitHost();
    RunParameterFitting(host, frmEU1 ? frmEU1->EditRtreb->text() : QString());
}

void TCalcForm::SweepParameter(QLineEdit* field, bool withTable)
{
    if (frmEU1 && !CheckPositiveFloat(frmEU1->EditRtreb, QStringLiteral(" допустимого сопротивления растеканию"), true))
        return;
    for (const auto& p : fitParams_)
        if (p.field == field) {
            FitHost host = fitHost(true);
            if (TSoilFrame* soil = p.soil)
                host.soilRange = [soil] { return std::pair<double, double>{soil->GetRoMin(), soil->GetRoMax()}; };
            const double target = frmEU1 ? num::parseOr(frmEU1->EditRtreb->text(), 0) : 0;
            RunParameterSweep(host, p.offer(true).name, target, withTable);
            return;
        }
}

// --- reports ------------------------------------------------------------------------------------

void TCalcForm::WriteSoilParagraph(ReportWriter& word, TSoilFrame* soil)
{
    auto* ro = soil->findChild<QLineEdit*>(QStringLiteral("EditRo"));
    WordWriteSoilParagraph(soil->ComboGrunt->currentText(), soil->EditPKV ? soil->EditPKV->text() : QStringLiteral("1"),
                           ro ? ro->text() : soil->EditRo0->text(), soil->GetRo0(), word);
}

double TCalcForm::WriteConstructionParagraph(ReportWriter& word, TfrmSech* section, const QString& symbol)
{
    return WordWriteConstructionParagraph(section->cmbSech->currentText(), section->cmbDiam->currentText(),
                                          section->EditDiam->text(), symbol, word);
}

void TCalcForm::WriteReportPictures(ReportWriter& word) { WordInsertPicture(pictureFile_, word); }

void TCalcForm::Report(bool pictures)
{
    // The installation is checked as the calculation checks it, at this moment: no verdict from a
    // frame "Расчет" would refuse. The rest is what R was calculated from.
    if (!CheckInstallation(true)) return;
    QProgressBar* gauge = ButtonFrame1->Gauge1;
    struct Restore {
        QProgressBar* gauge;
        ~Restore()
        {
            gauge->hide();
            QApplication::restoreOverrideCursor();
        }
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Restore restore{gauge};
    const formula::PrintResolution sharpFormulas;
    ReportWriter word = WordConnectDocument();
    // The report file takes the calculation's name: the saved one, else the form's.
    ReportWindow::instance().setSuggestedName(savedName_.isEmpty() ? windowTitle() : savedName_);
    gauge->setRange(0, ReportSteps());
    gauge->setValue(0);
    gauge->show();
    const std::function<void()> advance = [gauge] { gauge->setValue(std::min(gauge->value() + 1, gauge->maximum())); };

    WordTypeHeading(ReportHeading() + QStringLiteral("\r\r"), word);
    advance();
    if (ButtonFrame1->btnPicture->isChecked()) WriteReportPictures(word);
    advance();
    const bool include = frmEU1 && frmEU1->chkInclude->isChecked();
    const InstallationTexts eu = frmEU1 ? InstallationTexts::fromFrame(frmEU1) : InstallationTexts{};
    if (include) WordWriteInstallationParagraph(eu, word);
    advance();
    WriteReport(word, pictures, advance);
    if (include) WordWriteConclusion(eu, ReportObjectName(), num::parseOr(result_ ? result_->text() : QString(), 0), word);
    advance();
}

void TCalcForm::ButtonFrame1btnReportClick() { Report(false); }
void TCalcForm::ButtonFrame1btnNewReportClick() { Report(true); }

// --- scheme, potentials, bill of materials ----------------------------------------------------

draw::Bitmap TCalcForm::DrawScheme(int) { return draw::Bitmap(20, 20); }

void TCalcForm::ButtonFrame1btnViewSchemaClick() { ShowSchemeViews(DrawScheme(ButtonFrame1->scale())); }

void TCalcForm::ShowSchemeViews(const draw::Bitmap& main, const draw::Bitmap* left, const draw::Bitmap* top)
{
    TViewShemF& viewer = TViewShemF::instance();
    viewer.setView(viewer.ImageMainVid, main);
    left ? viewer.setView(viewer.ImageVidSleva, *left) : viewer.ClearView(viewer.ImageVidSleva);
    top ? viewer.setView(viewer.ImageVidSverhu, *top) : viewer.ClearView(viewer.ImageVidSverhu);
    viewer.MemoTip->setPlainText(SchemeTitle());
    viewer.lblScale->setText(QStringLiteral("1 : ") + ButtonFrame1->cmbScale->currentText());
    viewer.exec();
}

void TCalcForm::setPotentialButton(QAbstractButton* button)
{
    potential_ = button;
    addResultButton(button);
    connect(button, &QAbstractButton::clicked, this, [this] { btnPotencialClick(); });
}

TKartaFrm* TCalcForm::PotentialWindow()
{
    static QPointer<TKartaFrm> window;
    if (!window) window = new TKartaFrm;
    return window;
}

void TCalcForm::btnPotencialClick()
{
    TKartaFrm* karta = PotentialWindow();
    if (!FillPotentials(*karta)) return;
    // Owned, at this opening, by the form that opens it: left with the form it first stood on,
    // the desktop kept the keys on the window under it.
    if (QWidget* owner = window(); karta->parentWidget() != owner) karta->setParent(owner, karta->windowFlags());
    karta->btnScoreKriv->setEnabled(karta->HasCurves());
    karta->exec();
}

void TCalcForm::setSpecification(TfrmSech* vertical, std::function<double()> verticalLength, int verticalCount,
                                 TfrmSech* horizontal, std::function<double()> horizontalLength, int horizontalCount)
{
    specVertical_ = vertical;
    specVerticalLength_ = std::move(verticalLength);
    specVerticalCount_ = verticalCount;
    specHorizontal_ = horizontal;
    specHorizontalLength_ = std::move(horizontalLength);
    specHorizontalCount_ = horizontalCount;
}

void TCalcForm::ButtonFrame1btnSpecifikationClick()
{
    TfrmSech* any = specVertical_ ? specVertical_ : specHorizontal_;
    if (!any) return;
    any->ShowSpecification(windowTitle(), specVertical_, specVerticalLength_ ? specVerticalLength_() : 0, specVerticalCount_,
                           specHorizontal_, specHorizontalLength_ ? specHorizontalLength_() : 0, specHorizontalCount_);
}

// --- similar calculations and the close veto --------------------------------------------------

namespace {

bool formBound(const QString& className)
{
    const app::CalcForm* f = app::calcFormByClass(className);
    return f && app::registeredForms().contains(f->listText());
}

}  // namespace

void TCalcForm::addSibling(const QString& itemName, const QString& caption, const QString& className,
                           const QString& hint)
{
    QAction* item = ButtonFrame1->PopupMenuScore->addAction(caption);
    item->setObjectName(itemName);
    if (!hint.isEmpty()) item->setToolTip(hint);
    siblings_.append({item, className});
    connect(item, &QAction::triggered, this, [this, className] {
        auto* form = qobject_cast<TCalcForm*>(app::formByClass(className));
        if (!form) return;
        form->ButtonFrame1->btnShodScore->setEnabled(false);
        if (!opened_.contains(form)) opened_.append(form);
        // Beside this form, each coming forward when clicked (this form is modal only to the
        // window it was opened from).
        ShowBeside(form, this);
    });
}

void TCalcForm::ButtonFrame1PopupMenuScorePopup(QMenu*)
{
    for (const auto& s : siblings_) {
        const bool bound = formBound(s.className);
        s.item->setVisible(bound);
        bool showing = false;
        for (const auto& f : opened_)
            if (f && s.className == QLatin1String(f->metaObject()->className()) && f->isVisible()) showing = true;
        s.item->setEnabled(bound && !showing);
    }
}

QList<TCalcForm*> TCalcForm::shownSiblings() const
{
    QList<TCalcForm*> shown;
    for (const auto& f : opened_)
        if (f && f->isVisible()) shown.append(f);
    return shown;
}

QString TCalcForm::closeVetoName() const
{
    QString name = windowTitle();
    if (name.endsWith(QLatin1Char('.'))) name.chop(1);
    return name;
}

bool TCalcForm::closeRefused() const
{
    // A form opened as a similar calculation has the button off and opens none itself; a run
    // holds the button too, and the form's own state of it is what counts.
    const QWidget* similar = ButtonFrame1->btnShodScore;
    const bool opener = run_ ? run_->availableButForRun(similar) : similar->isEnabled();
    return opener && !shownSiblings().isEmpty();
}

void TCalcForm::closeEvent(QCloseEvent* e)
{
    // Refused before anything else: a run under way goes on.
    if (closeRefused()) {
        msg::information(QStringLiteral("Завершение работы с расчетным диалогом \"%1\" возможно только после "
                                        "закрытия всех расчетных диалогов, вызванных из него.")
                             .arg(closeVetoName()));
        e->ignore();
        return;
    }
    // Closed under a run (the title bar, Alt+F4): the run is broken first, the form closed after it.
    if (run_) {
        e->ignore();
        closeAfterRun_ = true;
        ButtonFrame1->btnBreakClick();
        return;
    }
    if (ButtonFrame1->btnShodScore->isEnabled()) {
        for (const auto& f : opened_)
            if (f) f->ButtonFrame1->btnShodScore->setEnabled(true);
        opened_.clear();
    }
    QWidget::closeEvent(e);
}

void TCalcForm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1) {
        ShowHelpContext(HelpContext());
        return;
    }
    // Under a run Esc is the break button, and no other key reaches the form's inputs.
    if (run_) {
        if (e->key() == Qt::Key_Escape) ButtonFrame1->btnBreakClick();
        return;
    }
    // Esc closes the form as its close button does, through the close veto.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    // Enter in a field that holds no number (a count out of its range) refuses the calculation as
    // "Расчет" does, also while the button waits for another field; Enter is leaving the field for
    // the button, so its exit check speaks next, as it does when the mouse goes there; else it runs
    // the calculation when its button allows it. The fields pass Enter on.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        if (QWidget* focus = focusWidget())
            for (const CheckEntry& c : numberTextChecks())
                if ((c.field == focus || c.field->isAncestorOf(focus)) && (!c.run(true) || !PassExitCheck(c.field))) {
                    ClearResult();
                    UpdateButtons();
                    return;
                }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && score_ && score_->isEnabled() &&
        score_->isVisible()) {
        QWidget* focus = focusWidget();  // the form's field that has or last had the focus
        if (focus &&
            (qobject_cast<QLineEdit*>(focus) || qobject_cast<QComboBox*>(focus) ||
             qobject_cast<QAbstractSpinBox*>(focus))) {
            score_->click();
            return;
        }
    }
    QWidget::keyPressEvent(e);
}
