/*
 * Runs the installation panel, where the type, its inputs, the existing resistance Rсущ., the
 * required Rтреб. and the allowed Rдоп. are kept consistent with each other. Typing Rсущ. derives
 * Rтреб., typing Rтреб. derives Rсущ., and a linked soil resistivity or the norms dialog refreshes
 * the rest. The fields themselves hold the state as text, with Rдоп. kept in brackets in its
 * label. Change handlers act when their own field has the input focus, so texts set by code do not
 * start a second derivation. Beside the texts, the frame keeps the record of the chosen norm
 * object and the name of one that was not found.
 */
#include "EUFrame.h"

#include "InputChecks.h"
#include "NumText.h"
#include "KitData.h"
#include "Messages.h"
#include "NormCalc.h"
#include "NormRelation.h"
#include "ScreenFit.h"
#include "SpinStep.h"
#include "pFrame.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString HintBase = QStringLiteral("Удельное сопротивление грунта электроустановки. ");
const QString HintOff = QStringLiteral("Удельное сопротивление грунта электроустановки. Синхронизация отключена.");

QLineEdit* edit(QWidget* parent, const char* name, bool readOnly, const char* text = "")
{
    auto* e = new QLineEdit(QString::fromUtf8(text), parent);
    e->setObjectName(QString::fromUtf8(name));
    e->setReadOnly(readOnly);
    // Read-only fields can still be clicked, to select and copy their text, but the Tab key passes
    // over them.
    if (readOnly) e->setFocusPolicy(Qt::ClickFocus);
    return e;
}

void conversionError(const QString& text, const QString& name)
{
    msg::error(InvalidValueText(text, name));
}

}  // namespace

// Holds the dialog as a replaceable function, so the frame needs no knowledge of the window behind
// it. While it is empty, Button4Click returns without doing anything.
std::function<bool(NormsDialogData&)>& TfrmEU::NormsDialog()
{
    static std::function<bool(NormsDialogData&)> dialog;
    return dialog;
}

TfrmEU::TfrmEU(QWidget* parent, const QString& name) : QFrame(parent)
{
    setObjectName(name);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    GroupBox1 = new QGroupBox(QStringLiteral(" Характеристика электроустановки "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    outer->addWidget(GroupBox1);
    auto* g = new QGridLayout(GroupBox1);
    g->setContentsMargins(6, 4, 6, 4);

    EditTip = edit(GroupBox1, "EditTip", true, "напряжением до 1 кВ с заземленной нейтралью");
    EditIzo = edit(GroupBox1, "EditIzo", true);
    EditUlin = edit(GroupBox1, "EditUlin", true, "380/220");
    EditS = edit(GroupBox1, "EditS", true);
    EditP = edit(GroupBox1, "EditP", true, "100");
    EditP->setToolTip(HintOff);
    EditRsu = edit(GroupBox1, "EditRsu", false);
    EditRtreb = edit(GroupBox1, "EditRtreb", false, "4");
    lblRdop = new QLabel(GroupBox1);
    lblRdop->setObjectName(QStringLiteral("lblRdop"));
    chkInclude = new QCheckBox(QStringLiteral("Включить в отчет"), GroupBox1);
    chkInclude->setObjectName(QStringLiteral("chkInclude"));
    chkInclude->setChecked(true);
    Button4 = new QPushButton(QStringLiteral("Изменить..."), GroupBox1);
    Button4->setObjectName(QStringLiteral("Button4"));

    SpinButton1 = new TSpinButton(GroupBox1, QStringLiteral("SpinButton1"));
    SpinButton2 = new TSpinButton(GroupBox1, QStringLiteral("SpinButton2"));
    btnR1 = new TSpinButton(GroupBox1, QStringLiteral("btnR1"));
    btnR01 = new TSpinButton(GroupBox1, QStringLiteral("btnR01"));
    SpinButton1->setFocusControl(EditRsu);
    SpinButton2->setFocusControl(EditRsu);
    btnR1->setFocusControl(EditRtreb);
    btnR01->setFocusControl(EditRtreb);
    // The same steps, 1 and 0.1, are passed again as literals in the connections below; a change
    // of a step has to be made in both places.
    for (auto* b : {SpinButton1, btnR1}) b->setStep(1);
    for (auto* b : {SpinButton2, btnR01}) b->setStep(0.1);

    const auto label = [&](const char* name, const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), GroupBox1);
        l->setObjectName(QString::fromUtf8(name));
        return l;
    };
    g->addWidget(label("Label1", "Тип:"), 0, 0);
    g->addWidget(EditTip, 0, 1, 1, 7);
    g->addWidget(Button4, 0, 8);
    g->addWidget(label("Label2", "Iзо, А:"), 1, 0);
    g->addWidget(EditIzo, 1, 1);
    g->addWidget(label("Label3", "Uлин., В:"), 1, 2);
    g->addWidget(EditUlin, 1, 3);
    g->addWidget(label("Label4", "S, кВА:"), 1, 4);
    g->addWidget(EditS, 1, 5);
    g->addWidget(label("Label5", "р, Ом м:"), 1, 6);
    g->addWidget(EditP, 1, 7);
    g->addWidget(chkInclude, 1, 8);
    g->addWidget(label("Label6", "Rсущ., Ом:"), 2, 0);
    auto* rsu = new QHBoxLayout;
    rsu->addWidget(EditRsu);
    rsu->addWidget(SpinButton1);
    rsu->addWidget(SpinButton2);
    g->addLayout(rsu, 2, 1);
    g->addWidget(label("Label7", "Rтреб., Ом:"), 2, 2);
    auto* rtreb = new QHBoxLayout;
    rtreb->addWidget(EditRtreb);
    rtreb->addWidget(btnR1);
    rtreb->addWidget(btnR01);
    g->addLayout(rtreb, 2, 3);
    g->addWidget(lblRdop, 2, 4, 1, 2);

    for (auto* e : {EditRsu, EditRtreb}) InstallFloatKeyFilter(e);
    // textChanged also fires for setText, so both handlers have to tell a user's edit from the
    // frame's own writing; they do it by the focus test on their first line. The default texts
    // above are set before these connections and reach no handler.
    connect(EditRsu, &QLineEdit::textChanged, this, [this] { EditRsuChange(); });
    connect(EditRtreb, &QLineEdit::textChanged, this, [this] { EditRtrebChange(); });
    connect(Button4, &QPushButton::clicked, this, &TfrmEU::Button4Click);
    connect(SpinButton1, &TSpinButton::upClick, this, [this](TSpinButton* s) { step(s, 1, true); });
    connect(SpinButton1, &TSpinButton::downClick, this, [this](TSpinButton* s) { step(s, 1, false); });
    connect(btnR1, &TSpinButton::upClick, this, [this](TSpinButton* s) { step(s, 1, true); });
    connect(btnR1, &TSpinButton::downClick, this, [this](TSpinButton* s) { step(s, 1, false); });
    connect(SpinButton2, &TSpinButton::upClick, this, [this](TSpinButton* s) { step(s, 0.1, true); });
    connect(SpinButton2, &TSpinButton::downClick, this, [this](TSpinButton* s) { step(s, 0.1, false); });
    connect(btnR01, &TSpinButton::upClick, this, [this](TSpinButton* s) { step(s, 0.1, true); });
    connect(btnR01, &TSpinButton::downClick, this, [this](TSpinButton* s) { step(s, 0.1, false); });
}

// Merges the type row and the resistance row into one to save height. It is tried once: shorter_
// is set before the width is tested, so a refused attempt is not repeated later. True is returned
// when the layout was really changed.
bool TfrmEU::ShorterLayout()
{
    auto* g = qobject_cast<QGridLayout*>(GroupBox1->layout());
    if (shorter_ || !g) return false;
    shorter_ = true;
    // Only where the type still reads whole beside the resistances.
    const int spacing = std::max(0, g->horizontalSpacing());
    // Adds up the width of one joined row: margins, eight gaps, the type's label, the type text in
    // its own font with 12 pixels to spare, and the button.
    int need = g->contentsMargins().left() + g->contentsMargins().right() + 8 * spacing +
               g->itemAtPosition(0, 0)->sizeHint().width() + EditTip->fontMetrics().horizontalAdvance(EditTip->text()) +
               12 + Button4->sizeHint().width();
    // Columns 0 to 4 of the last row hold two labels, two field groups and Rдоп. The Rдоп. label
    // spans columns 4 and 5, so stopping at column 4 counts it once.
    for (int column = 0; column < 5; ++column)
        if (QLayoutItem* item = g->itemAtPosition(2, column)) need += item->sizeHint().width();
    // Leaving here is still free of effect, as nothing has been taken out of the grid yet.
    if (need > GroupBox1->contentsRect().width()) return false;
    HoldTextsWhole(EditTip, {EditTip->text()});
    // The type's label stays in its column: the type starts where Iзо does. Its row takes the
    // type, its button and the last row's Rсущ., Rтреб. and Rдоп.
    QList<QLayoutItem*> moved;
    // takeAt passes the layout item to the caller and leaves the widget alive. The items are
    // gathered first in the order in which they will stand in the new row.
    for (QWidget* w : {static_cast<QWidget*>(EditTip), static_cast<QWidget*>(Button4)}) moved << g->takeAt(g->indexOf(w));
    for (int column = 0; column < 5; ++column)
        if (QLayoutItem* item = g->itemAtPosition(2, column)) moved << g->takeAt(g->indexOf(item));
    auto* row = new QHBoxLayout;
    row->setSpacing(spacing);
    // The two kinds of item differ in ownership. A widget's item is a mere wrapper, deleted here
    // because addWidget makes a new one. A nested layout is itself the item, so it must survive,
    // and its parent is cleared because Qt refuses to add a layout that already has one.
    for (QLayoutItem* item : moved) {
        if (QWidget* w = item->widget()) {
            delete item;
            row->addWidget(w, w == EditTip ? 1 : 0);
        } else if (QLayout* l = item->layout()) {
            l->setParent(nullptr);
            row->addLayout(l);
        }
    }
    g->addLayout(row, 0, 1, 1, 8);
    // Its two rows close up as the inputs' rows do.
    g->setVerticalSpacing(2);
    g->setContentsMargins(6, 2, 6, 2);
    // The layouts above measure it as it is now, not as their next turn of the events finds it.
    g->activate();
    GroupBox1->updateGeometry();
    updateGeometry();
    return true;
}

const QString& TfrmEU::ExistingName()
{
    static const QString name = QStringLiteral("сопротивления растеканию существующего заземляющего устройства Rсущ.");
    return name;
}

const QString& TfrmEU::RequiredName()
{
    static const QString name = QStringLiteral("требуемого сопротивления растеканию рассчитываемого заземляющего устройства Rтреб.");
    return name;
}

// An empty Rсущ. passes, since it means there is no existing device. Otherwise the tests run from
// the simplest up: a positive number, then its digits, then whether an Rтреб. can be derived from
// it. With show false the refusal is reported by the result alone, without a message or a move of
// the focus.
bool TfrmEU::CheckExisting(bool show)
{
    const QString rsu = EditRsu->text();
    if (rsu.trimmed().isEmpty()) return true;
    if (!CheckPositiveFloat(EditRsu, ExistingName(), show)) return false;
    QString refusal = norms::DigitsRefusal(ExistingName(), rsu);
    double rdop = 0;
    // The closeness test needs a numeric Rдоп.; without one, nothing can be said about the
    // distance and the value is let through.
    if (refusal.isEmpty() && num::tryParse(rdopText(), rdop) && !eu::RequiredFromExisting(rdopText(), rsu))
        refusal = QStringLiteral("Ошибка. Значение Rсущ. = %1 Ом слишком близко к Rдоп. = %2 Ом: требуемое сопротивление "
                                 "растеканию рассчитываемого заземляющего устройства в записи без степени десяти "
                                 "содержит больше %3 цифр.")
                      .arg(rsu.trimmed(), rdopText())
                      .arg(norms::ExistingDigits);
    if (refusal.isEmpty()) return true;
    if (show) {
        msg::error(refusal);
        FocusField(EditRsu);
    }
    return false;
}

// Gives the reason why Rтреб. cannot be used, or an empty text. The derivation is run for its
// indistinct flag alone and its result is dropped. By the formula in the last message, Rдоп. 4 and
// Rтреб. 5 give Rсущ. 4*5/(5-4) = 20, while an Rтреб. of 4.0001 already gives 160004.
QString TfrmEU::requiredRefusal() const
{
    const QString rtreb = EditRtreb->text();
    if (QString digits = norms::DigitsRefusal(RequiredName(), rtreb); !digits.isEmpty()) return digits;
    bool indistinct = false;
    eu::ExistingFromRequired(rdopText(), rtreb, &indistinct);
    if (!indistinct) return {};
    // Near Rдоп. the Rсущ. of Rтреб. grows beyond 17 digits; far above it, no Rсущ. is told from Rдоп.
    if (num::parseOr(rtreb, 0) < 2 * num::parseOr(rdopText(), 0))
        return QStringLiteral("Ошибка. Значение Rтреб. = %1 Ом слишком близко к Rдоп. = %2 Ом: сопротивление растеканию "
                              "существующего заземляющего устройства в записи без степени десяти содержит больше %3 цифр.")
            .arg(rtreb.trimmed(), rdopText())
            .arg(norms::ExistingDigits);
    // Reached when Rтреб. is at least twice Rдоп.; with Rдоп. 4 the division between the two
    // messages lies at 8.
    return QStringLiteral("Ошибка. Значение Rтреб. = %1 Ом слишком велико: сопротивление растеканию существующего заземляющего "
                          "устройства Rсущ. = Rдоп.*Rтреб. / (Rтреб.-Rдоп.) неотличимо от Rдоп. = %2 Ом.")
        .arg(rtreb.trimmed(), rdopText());
}

bool TfrmEU::CheckRequired(bool show)
{
    const QString rtreb = EditRtreb->text();
    if (rtreb.trimmed().isEmpty()) return true;
    if (!CheckPositiveFloat(EditRtreb, RequiredName(), show)) return false;
    QString refusal = requiredRefusal();
    // Beside an Rсущ. the pair stands as typed and derived: whether one tells the other from Rдоп.
    // was asked as it was typed.
    if (!EditRsu->text().trimmed().isEmpty() && norms::DigitsRefusal(RequiredName(), rtreb).isEmpty()) refusal.clear();
    // With an Rсущ. present, a refusal for too many digits is the one kind that can still be
    // standing here; the indistinct kind has been cleared above.
    if (refusal.isEmpty()) return true;
    if (show) {
        msg::error(refusal);
        FocusField(EditRtreb);
    }
    return false;
}

// Inverse of setRdop: "(4)" gives "4" and "()" gives an empty text. Calculations read Rдоп. back
// from the label, so any other decoration of that label would end up in the numbers.
QString TfrmEU::rdopText() const
{
    const QString t = lblRdop->text();
    return t.size() >= 2 ? t.mid(1, t.size() - 2) : QString();
}

void TfrmEU::setRdop(const QString& rdop) { lblRdop->setText(u'(' + rdop + u')'); }

// Texts kept by RememberInstallation win over the stored parameters, provided the remembered type
// is not empty. Both ways end in FollowNormObject, because the object named in the type may have
// been renamed or removed in the norms since the texts were saved.
void TfrmEU::InitInstallation()
{
    if (!remembered_.isEmpty() && !remembered_[0].isEmpty()) {
        // The order must match the list built in RememberInstallation: six fields, then the Rдоп.
        // label at 6 and Rтреб. at 7. The label is restored directly, as its text was saved with
        // the brackets.
        const QList<QLineEdit*> edits{EditTip, EditIzo, EditUlin, EditS, EditP, EditRsu};
        for (int i = 0; i < edits.size(); ++i) edits[i]->setText(remembered_[i]);
        lblRdop->setText(remembered_[6]);
        EditRtreb->setText(remembered_[7]);
        FollowNormObject();
        return;
    }
    // The parameters bring a type text without a record, so the old record is dropped and the
    // object is then searched for by its name.
    objectKod_.clear();
    missingObject_.clear();
    using kitdata::paramText;
    EditTip->setText(paramText(QStringLiteral("TipEU")));
    EditIzo->setText(paramText(QStringLiteral("Iz")));
    EditUlin->setText(paramText(QStringLiteral("Ulin")));
    EditS->setText(paramText(QStringLiteral("S")));
    EditP->setText(paramText(QStringLiteral("P")));
    EditRsu->setText(paramText(QStringLiteral("Rsu")));
    EditRtreb->setText(paramText(QStringLiteral("Rtreb")));
    setRdop(paramText(QStringLiteral("Rdop")));
    FollowNormObject();
}

// Keeps the object of a support type in step with the norms. A found object updates the record
// and, if its name differs, the type text. One that is not found marks the type text and empties
// Rтреб. and Rдоп., since they belonged to a norm that is no longer there. Other types carry no
// object, so both the record and the missing name are dropped.
void TfrmEU::FollowNormObject()
{
    const QString supports = eu::SupportsType() + QStringLiteral(" (");
    if (!EditTip->text().startsWith(supports)) {
        objectKod_.clear();
        missingObject_.clear();
        return;
    }
    // Named missing, it stays so until chosen; without the norms there is nothing to judge by.
    if (!missingObject_.isEmpty() || !norms::CurrentSource()) return;
    const QString name = eu::ObjectName(EditTip->text());
    const auto found =
        norms::FollowObject(name, objectKod_.isValid() ? std::optional<qint64>(objectKod_.toLongLong()) : std::nullopt);
    if (found) {
        objectKod_ = found->first;
        if (found->second != name) EditTip->setText(supports + found->second + u')');
        return;
    }
    // The bare name is kept apart because the field is about to show it with a mark of absence;
    // the message and the norms dialog need the name itself.
    missingObject_ = name;
    objectKod_.clear();
    EditTip->setText(supports + msg::missingFromList(name) + u')');
    EditRtreb->clear();
    setRdop(QString());
}

QString TfrmEU::missingObjectMessage() const
{
    return QStringLiteral("Объект «%1» в нормах допустимых сопротивлений не найден: допустимое сопротивление Rдоп. и "
                          "требуемое Rтреб. не определены. Выберите тип электроустановки кнопкой \"Изменить...\" панели "
                          "\"Характеристика электроустановки\".")
        .arg(missingObject_);
}

// The positions in this list are read back by number in InitInstallation, so a new field has to be
// added in both.
void TfrmEU::RememberInstallation()
{
    remembered_ = {EditTip->text(), EditIzo->text(), EditUlin->text(), EditS->text(), EditP->text(),
                   EditRsu->text(), lblRdop->text(), EditRtreb->text()};
}

// Derives Rдоп. from the installation and then Rтреб. from Rдоп. and Rсущ. Both outputs may come
// back empty: for a missing object silently, for a norm not found with a message. The object's
// name is read from EditTip rather than from the type argument, so the field must already hold the
// current type.
void TfrmEU::CalcRdopRtreb(const QString& type, const QString& izo, const QString& ulin, const QString& s,
                           const QString& p, const QString& rsu, QString& rdop, QString& rtreb)
{
    rtreb.clear();
    // A missing object gives no norm, never one looked up by the text that names it: "Расчет"
    // names it, once, not every step of a linked resistivity.
    if (!missingObject_.isEmpty()) {
        rdop.clear();
        return;
    }
    rdop = eu::AllowedResistance({type, izo, ulin, s, p, rsu, EditTip->text(),
                                  objectKod_.isValid() ? std::optional<qint64>(objectKod_.toLongLong()) : std::nullopt},
                                 eu::Lookups());
    if (rdop.isEmpty()) {
        msg::error(QStringLiteral("Ошибка. Предельно допустимое сопротивление растеканию заземляющего устройства не найдено."));
        return;
    }
    // No result has two causes, told apart by parsing Rсущ. again: a text that is no number is
    // reported here, the others are left to CheckExisting. An empty Rсущ. does give a result,
    // Rдоп. itself.
    const auto r = eu::RequiredFromExisting(rdop, rsu);
    double v = 0;
    if (r) rtreb = *r;
    else if (!num::tryParse(rsu, v)) conversionError(rsu, ExistingName());
    // An Rсущ. not above 0 or of too many digits leaves no Rтреб.: the calculation's check names it.
}

// Recalculates Rдоп. and Rтреб. after the user's edit of Rсущ. A text that does not parse leaves
// both as they were. Writing Rтреб. below fires EditRtrebChange, which returns because the focus
// is here; without that test the two fields would keep rewriting each other.
void TfrmEU::EditRsuChange()
{
    if (!HasInputFocus(EditRsu)) return;
    double v = 0;
    if (!EditRsu->text().isEmpty() && !num::tryParse(EditRsu->text(), v)) {
        conversionError(EditRsu->text(), ExistingName());
        emit userChanged(true);
        return;
    }
    QString rdop, rtreb;
    CalcRdopRtreb(EditTip->text(), EditIzo->text(), EditUlin->text(), EditS->text(), EditP->text(), EditRsu->text(), rdop, rtreb);
    EditRtreb->setText(rtreb);
    setRdop(rdop);
    emit userChanged(true);
}

// Goes the opposite way from EditRsuChange: Rдоп. is taken from its label and not looked up again,
// and Rсущ. is derived. On a refusal Rсущ. is emptied, so that it does not stand beside an Rтреб.
// it was not derived from. Each way out past the focus test emits userChanged(true), so a listener
// hears of refused texts too.
void TfrmEU::EditRtrebChange()
{
    if (!HasInputFocus(EditRtreb)) return;
    // A refused Rтреб. stays as typed, every key of it, and derives no Rсущ.: the message names the
    // text the field holds, as the calculation's check does.
    const QString rtreb = EditRtreb->text();
    double v = 0;
    if (!rtreb.trimmed().isEmpty() && !num::tryParse(rtreb, v)) {
        EditRsu->clear();
        conversionError(rtreb, RequiredName());
        emit userChanged(true);
        return;
    }
    if (const QString refusal = rtreb.trimmed().isEmpty() ? QString() : requiredRefusal(); !refusal.isEmpty()) {
        EditRsu->clear();
        // While a key types, the calculation's check says it, once, when the edit ends (automatic
        // mode) or on "Расчет"; a paste or a spin arrow is told at once.
        if (FieldBeingTyped() != EditRtreb) msg::error(refusal);
        emit userChanged(true);
        return;
    }
    // Rтреб. has passed its own tests by now, so a missing result is put down to Rдоп. and the
    // message names that value.
    const auto rsu = eu::ExistingFromRequired(rdopText(), rtreb);
    if (!rsu) {
        conversionError(rdopText(), QStringLiteral("допустимого сопротивления растеканию Rдоп."));
        emit userChanged(true);
        return;
    }
    EditRsu->setText(*rsu);
    emit userChanged(true);
}

// An Rтреб. that fails the check stops the step for the arrows of both fields; an empty one does
// not. Downward steps go through a separate function from upward ones.
void TfrmEU::step(TSpinButton* sender, double stepValue, bool up)
{
    if (!EditRtreb->text().isEmpty() && !CheckFloat(EditRtreb, RequiredName(), true))
        return;
    if (up) SpinUp(sender, stepValue);
    else SpinDownPositive(sender, stepValue);
}

// Common end of the SyncRo variants, which differ in the soil they choose. SinhrUdel then decides
// which of that soil's two resistivity fields is read: EditRo when it is not zero, EditRo0
// otherwise. A null source counts as not linked.
void TfrmEU::sync(bool linked, bool shown, TFrameP* source, const QString& mode)
{
    if (!source) linked = false;
    const bool design = kitdata::paramInt(QStringLiteral("SinhrUdel")) != 0;
    SyncRoText(linked, shown, source ? (design ? source->EditRo : source->EditRo0)->text() : QString(),
               (design ? QStringLiteral("расчетному удельному сопротивлению ") : QStringLiteral("удельному сопротивлению "))
                   + mode);
}

// Without a link the tooltip alone changes and EditP keeps its last value. With one, the
// resistivity is copied and Rдоп. and Rтреб. are derived anew from the present Rсущ., which
// replaces an Rтреб. typed before.
void TfrmEU::SyncRoText(bool linked, bool shown, const QString& ro, const QString& what)
{
    if (!(linked && shown)) {
        EditP->setToolTip(HintOff);
        return;
    }
    EditP->setText(ro);
    EditP->setToolTip(HintBase + QChar(13) + QStringLiteral("Синхронизация по ") + what + u'.');
    QString rdop, rtreb;
    CalcRdopRtreb(EditTip->text(), EditIzo->text(), EditUlin->text(), EditS->text(), EditP->text(), EditRsu->text(), rdop, rtreb);
    EditRtreb->setText(rtreb);
    setRdop(rdop);
}

void TfrmEU::SyncRo(bool linked, bool shown, TFrameP* soil) { sync(linked, shown, soil, QStringLiteral("грунта")); }

// The filler is taken when SinhrNap is not zero, the main soil otherwise. If the chosen one is
// null the link is treated as off; the other soil does not step in.
void TfrmEU::SyncRoNap(bool linked, bool shown, TFrameP* mainSoil, TFrameP* filler)
{
    const bool fill = kitdata::paramInt(QStringLiteral("SinhrNap")) != 0;
    sync(linked, shown, fill ? filler : mainSoil, fill ? QStringLiteral("грунта-наполнителя") : QStringLiteral("основного грунта"));
}

void TfrmEU::SyncRoSloy(bool linked, bool shown, TFrameP* upper, TFrameP* lower)
{
    const bool low = kitdata::paramInt(QStringLiteral("SinhrSloy")) != 0;
    sync(linked, shown, low ? lower : upper, low ? QStringLiteral("нижнего слоя грунта") : QStringLiteral("верхнего слоя грунта"));
}

// Reads the same SinhrSloy parameter as SyncRoSloy, so one setting serves both: not zero means the
// lower layer there and the vertical electrode here.
void TfrmEU::SyncRoStand(bool linked, bool shown, TFrameP* vertical, TFrameP* horizontal)
{
    const bool v = kitdata::paramInt(QStringLiteral("SinhrSloy")) != 0;
    sync(linked, shown, v ? vertical : horizontal,
         v ? QStringLiteral("грунта вертикального электрода") : QStringLiteral("грунта горизонтального проводника"));
}

void TfrmEU::SyncRoNas(bool linked, bool shown, TFrameP* mainSoil, TFrameP* backfill)
{
    const bool nas = kitdata::paramInt(QStringLiteral("SinhrNas")) != 0;
    sync(linked, shown, nas ? backfill : mainSoil, nas ? QStringLiteral("насыпного грунта") : QStringLiteral("основного грунта"));
}

// Passes the present texts to the norms dialog and takes over its whole answer. If the dialog
// returns false, no field or record is touched. A missing object is passed by its bare name, since
// the type field shows it with the mark of absence.
void TfrmEU::Button4Click()
{
    auto& dialog = NormsDialog();
    if (!dialog) return;
    NormsDialogData d;
    d.type = eu::DialogType(EditTip->text());
    d.object = !missingObject_.isEmpty() ? missingObject_
               : EditTip->text().contains(QStringLiteral("опоры ВЛ")) ? eu::ObjectName(EditTip->text())
                                                                       : QString();
    d.objectKod = objectKod_;
    d.izo = EditIzo->text();
    d.ulin = EditUlin->text();
    d.s = EditS->text();
    d.p = EditP->text();
    d.rsu = EditRsu->text();
    if (!dialog(d)) return;
    // Clearing the missing name lets CalcRdopRtreb look up norms again. The record is kept for the
    // support type alone, because the other types have no object.
    missingObject_.clear();
    objectKod_ = d.outType == eu::SupportsType() ? d.outObjectKod : QVariant();
    EditTip->setText(d.outType == eu::SupportsType() ? d.outType + QStringLiteral(" (") + d.outObject + u')' : d.outType);
    EditIzo->setText(d.outIzo);
    EditUlin->setText(d.outUlin);
    EditS->setText(d.outS);
    EditP->setText(d.outP);
    EditRsu->setText(d.outRsu);
    EditRtreb->setText(d.outRtreb);
    setRdop(d.outRdop);
    // The argument is false here, while edits typed into the two resistance fields send true.
    emit userChanged(false);
}
