/*
 * Runs the dialog that finds the allowed and the required resistance of an earthing device for a
 * chosen installation type. Prepare loads a request into the widgets, and these hold the inputs
 * and results themselves, with no model beside them. A changed input clears the results, refreshes
 * the buttons and, with automatic justification on, goes on to Button1Click, which checks the
 * inputs, calls norms::Justify and shows its outcome. OK depends on the allowed resistance being
 * filled in, so UpdateButtons has to follow a change of that field. Execute shows the form
 * modally, and Current reads the answer back from the same widgets.
 */
#include "RUnit.h"

#include "DataUnit.h"
#include "Database.h"
#include "DlgCommon.h"
#include "DlgInputs.h"
#include "HelpWindow.h"
#include "Messages.h"
#include "NormCalc.h"
#include "NormRelation.h"
#include "NumText.h"
#include "ParRdopU.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QLineEdit* edit(QWidget* parent, const char* name, const QString& text = {}, bool readOnly = false)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(readOnly);
    return e;
}

QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    if (name) l->setObjectName(QString::fromLatin1(name));
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default from the start, so a focused one would take
    // Return for itself. Turned off here, Return stays with btnOK.
    b->setAutoDefault(false);
    return b;
}

// The objects of the current source, each item carrying its record's Kod.
void fillObjectItems(QComboBox* list)
{
    // Callers set the current index themselves afterwards: clearing loses the selection, and Qt
    // may pick the first item of a refilled list on its own.
    list->clear();
    for (const auto& [kod, name] : norms::ObjectRows()) list->addItem(name, kod);
}

// The names stand in the genitive because they complete a sentence, as in "Значение ... должно
// быть больше 0." in Button1Click; a new one needs the same case.
const QString kNameP = QStringLiteral("удельного сопротивления грунта р");
const QString kNameRsu = QStringLiteral("сопротивления растеканию существующего заземляющего устройства");
const QString kNameI = QStringLiteral("тока замыкания на землю Iзо");
const QString kNameS = QStringLiteral("суммарной мощности трансформаторов (генераторов) S");

}  // namespace

TRForm* RForm = nullptr;

TRForm* TRForm::instance() { return dlg::ensure(RForm); }

TRForm::TRForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RForm"));
    setWindowTitle(QStringLiteral("Предельно допустимые сопротивления заземляющих устройств."));
    auto* root = new QVBoxLayout(this);

    RadioGroup1 = new QGroupBox(QStringLiteral(" Тип электроустановки "), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    QFont bold = RadioGroup1->font();
    bold.setBold(true);
    RadioGroup1->setFont(bold);
    auto* typeBox = new QVBoxLayout(RadioGroup1);
    typeGroup = new QButtonGroup(RadioGroup1);
    const QStringList& types = norms::InstallationTypes();
    for (int i = 0; i < types.size(); ++i) {
        auto* r = new QRadioButton(types[i], RadioGroup1);
        QFont normal = r->font();
        normal.setBold(false);
        r->setFont(normal);  // the items in the normal font, the caption bold
        // The button id is the type's position in norms::InstallationTypes(). typeIndex, Prepare
        // and Current convert through it, and the handlers compare it with fixed numbers, so
        // reordering that list changes which fields a type uses.
        typeGroup->addButton(r, i);
        typeBox->addWidget(r);
    }
    auto* objRow = new QHBoxLayout;
    lblObj = label(RadioGroup1, "lblObj", QStringLiteral("Выбор объекта:"));
    // Children inherit the group box's bold font; the dialog's own font brings the label, and the
    // list below, back to normal weight.
    lblObj->setFont(font());
    cmbObj = new QComboBox(RadioGroup1);
    cmbObj->setObjectName(QStringLiteral("cmbObj"));
    cmbObj->setMaxVisibleItems(16);
    cmbObj->setFont(font());
    objRow->addWidget(lblObj);
    objRow->addWidget(cmbObj, 1);
    typeBox->addLayout(objRow);
    root->addWidget(RadioGroup1);

    auto* params = new QGroupBox(QStringLiteral(" Параметры электроустановки "), this);
    auto* grid = new QGridLayout(params);
    int row = 0;
    // Puts a field's spin buttons into column 2 of the given row. The call is the last use of its
    // row, so callers advance the counter there with row++; the voltage row has no spin buttons
    // and advances it in addWidget.
    auto spins = [&](int r, std::initializer_list<dlg::SpinPair*> list) {
        auto* h = new QHBoxLayout;
        h->setSpacing(1);
        for (auto* s : list) h->addWidget(s);
        h->addStretch();
        grid->addLayout(h, r, 2);
    };
    stI = label(params, "stI", QStringLiteral("Расчетный ток замыкания на землю Iзо, А:"));
    EditI = edit(params, "EditI", QStringLiteral("5"));
    btnIzo10 = dlg::MakeSpin(params, QStringLiteral("btnIzo10"), EditI, 10);
    btnIzo1 = dlg::MakeSpin(params, QStringLiteral("btnIzo1"), EditI, 1);
    btnIzo01 = dlg::MakeSpin(params, QStringLiteral("btnIzo01"), EditI, 0.1);
    grid->addWidget(stI, row, 0);
    grid->addWidget(EditI, row, 1);
    spins(row++, {btnIzo10, btnIzo1, btnIzo01});

    stUlin = label(params, "stUlin", QStringLiteral("Линейное напряжение источника тока Uлин., В (3-фазное/1-фазное):"));
    ComboUlin = new QComboBox(params);
    ComboUlin->setObjectName(QStringLiteral("ComboUlin"));
    ComboUlin->addItems({QStringLiteral("220/127"), QStringLiteral("380/220"), QStringLiteral("660/380")});
    ComboUlin->setCurrentIndex(1);
    grid->addWidget(stUlin, row, 0);
    grid->addWidget(ComboUlin, row++, 1);

    stS = label(params, "stS", QStringLiteral("Суммарная мощность генераторов (трансформаторов) S, кВА:"));
    ComboS = new QComboBox(params);
    ComboS->setObjectName(QStringLiteral("ComboS"));
    ComboS->setEditable(true);
    // A typed power is used as it stands but not added to the list when Return is pressed.
    ComboS->setInsertPolicy(QComboBox::NoInsert);
    ComboS->addItems({"25", "40", "63", "100", "160", "250", "400", "630", "1000", "1600", "2500", "4000", "6300", "10000"});
    ComboS->setCurrentIndex(3);
    btnS100 = dlg::MakeSpin(params, QStringLiteral("btnS100"), ComboS, 100);
    btnS10 = dlg::MakeSpin(params, QStringLiteral("btnS10"), ComboS, 10);
    btnS1 = dlg::MakeSpin(params, QStringLiteral("btnS1"), ComboS, 1);
    grid->addWidget(stS, row, 0);
    grid->addWidget(ComboS, row, 1);
    spins(row++, {btnS100, btnS10, btnS1});

    stPekv = label(params, "stPekv", QStringLiteral("Удельное сопротивление грунта p, Ом м:"));
    EditPekv = edit(params, "EditPekv", QStringLiteral("100"));
    btnP100 = dlg::MakeSpin(params, QStringLiteral("btnP100"), EditPekv, 100);
    btnP10 = dlg::MakeSpin(params, QStringLiteral("btnP10"), EditPekv, 10);
    btnP1 = dlg::MakeSpin(params, QStringLiteral("btnP1"), EditPekv, 1);
    grid->addWidget(stPekv, row, 0);
    grid->addWidget(EditPekv, row, 1);
    spins(row++, {btnP100, btnP10, btnP1});

    stRsu = label(params, "stRsu", QStringLiteral("Сопротивление существующего заземляющего устройства, Ом:"));
    // Starts empty, which is a valid input: Button1Click then reckons without an existing device,
    // and the required resistance equals the allowed one.
    EditRsu_ = edit(params, "EditRsu_");
    btnRsu1 = dlg::MakeSpin(params, QStringLiteral("btnRsu1"), EditRsu_, 1);
    btnRsu01 = dlg::MakeSpin(params, QStringLiteral("btnRsu01"), EditRsu_, 0.1);
    grid->addWidget(stRsu, row, 0);
    grid->addWidget(EditRsu_, row, 1);
    spins(row++, {btnRsu1, btnRsu01});
    grid->setColumnStretch(0, 1);
    root->addWidget(params);
    for (QWidget* w : {static_cast<QWidget*>(EditI), static_cast<QWidget*>(ComboS), static_cast<QWidget*>(EditPekv),
                       static_cast<QWidget*>(EditRsu_)})
        dlg::InstallFloatKeyFilter(w);

    lblObos = label(this, "lblObos", QString());
    lblObos->setWordWrap(true);  // the norms' source may be named at length
    refreshSourceLabel();        // never "Обоснование ()": the source is known from the start
    root->addWidget(lblObos);
    MemoScore = new QPlainTextEdit(this);
    MemoScore->setObjectName(QStringLiteral("MemoScore"));
    MemoScore->setReadOnly(true);
    MemoScore->setMinimumHeight(96);  // six lines; the dialog keeps within a laptop screen
    root->addWidget(MemoScore, 1);

    auto* results = new QGridLayout;
    EditRdop_ = edit(this, "EditRdop_", {}, true);
    EditRtreb_ = edit(this, "EditRtreb_", {}, true);
    EditRpovtor = edit(this, "EditRpovtor", {}, true);
    lblSR = label(this, "lblSR", QStringLiteral("Общее сопротивление всех повторных заземлений, Ом:"));
    results->addWidget(label(this, nullptr, QStringLiteral("Допустимое сопротивление, Ом:")), 0, 0);
    results->addWidget(EditRdop_, 0, 1);
    results->addWidget(label(this, nullptr, QStringLiteral("Требуемое сопротивление, Ом:")), 1, 0);
    results->addWidget(EditRtreb_, 1, 1);
    results->addWidget(lblSR, 2, 0);
    results->addWidget(EditRpovtor, 2, 1);
    results->setColumnStretch(0, 1);
    root->addLayout(results);

    auto* buttons = new QHBoxLayout;
    chkAuto = new QCheckBox(QStringLiteral("Автообоснование"), this);
    chkAuto->setObjectName(QStringLiteral("chkAuto"));
    chkAuto->setChecked(true);
    Button1 = button(this, "Button1", QStringLiteral("Обоснование"));
    btnParam = button(this, "btnParam", QStringLiteral("Настройка..."));
    btnOK = button(this, "btnOK", QStringLiteral("OK"));
    btnOK->setDefault(true);  // Return takes the allowed resistance, from any field
    btnOK->setEnabled(false);
    btnCancel = button(this, "btnCancel", QStringLiteral("Отмена"));
    btnHelp = button(this, "btnHelp", QStringLiteral("Справка..."));
    buttons->addWidget(chkAuto);
    buttons->addWidget(Button1);
    buttons->addWidget(btnParam);
    buttons->addStretch();
    for (QPushButton* b : {btnOK, btnCancel, btnHelp}) buttons->addWidget(b);
    root->addLayout(buttons);
    help::bind(this, 9, btnHelp);

    // Connected only once the widgets are built and filled. ComboS->setCurrentIndex(3) above
    // changes the edit text, and a handler run at that point would reach result fields that did
    // not exist yet.
    connect(typeGroup, &QButtonGroup::idClicked, this, &TRForm::RadioGroup1Click);
    connect(EditI, &QLineEdit::textChanged, this, &TRForm::EditIChange);
    // The signal activated reports the user's choice only. Code that sets the index of ComboUlin
    // or cmbObj has to call EditIChange or justifyWhenAuto itself.
    connect(ComboUlin, &QComboBox::activated, this, &TRForm::EditIChange);
    connect(EditPekv, &QLineEdit::textChanged, this, &TRForm::EditIChange);
    connect(ComboS, &QComboBox::editTextChanged, this, &TRForm::ComboSChange);
    connect(chkAuto, &QCheckBox::clicked, this, &TRForm::chkAutoClick);
    connect(EditRsu_, &QLineEdit::textChanged, this, &TRForm::chkAutoClick);
    connect(cmbObj, &QComboBox::activated, this, &TRForm::cmbObjChange);
    connect(Button1, &QPushButton::clicked, this, &TRForm::Button1Click);
    connect(btnParam, &QPushButton::clicked, this, &TRForm::btnParamClick);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Has to come last: it runs RadioGroup1Click, which touches the inputs, results and buttons.
    // With chkAuto checked it also justifies at once, from the defaults 380/220 and 100.
    setTypeIndex(4);
}

int TRForm::typeIndex() const { return typeGroup->checkedId(); }

// An index without a button, such as the -1 Prepare gets for an unknown type name, leaves no type
// chosen; typeIndex then gives -1 and UpdateButtons turns off both Button1 and OK.
void TRForm::setTypeIndex(int index)
{
    if (QAbstractButton* b = typeGroup->button(index)) {
        b->setChecked(true);
    } else if (QAbstractButton* checked = typeGroup->checkedButton()) {
        // Qt refuses to uncheck the checked button of an exclusive group, so exclusiveness is
        // lifted for that one call.
        typeGroup->setExclusive(false);
        checked->setChecked(false);
        typeGroup->setExclusive(true);
    }
    // Called directly because idClicked comes from user clicks, not from setChecked.
    RadioGroup1Click();
}

void TRForm::refreshSourceLabel()
{
    lblObos->setText(QStringLiteral("Обоснование (") + norms::CurrentSourceName() + u')');
}

void TRForm::clearResults()
{
    EditRdop_->clear();
    EditRtreb_->clear();
    EditRpovtor->clear();
    MemoScore->clear();
}

// Calls the handler itself, not the button, so a justification is also tried while Button1 is
// disabled; Button1Click therefore has to cope with incomplete input.
void TRForm::justifyWhenAuto()
{
    if (chkAuto->isChecked()) Button1Click();
}

bool TRForm::CheckInput(QWidget* control, const QString& name)
{
    // Silent with automatic justification; a text that is no number gets its message too.
    return dlg::CheckPositiveFloat(control, name, !chkAuto->isChecked());
}

// Decides from the present texts alone, so it must run after the fields have changed. Only
// emptiness is tested here; whether a value is a positive number is left to Button1Click.
void TRForm::UpdateButtons()
{
    // The spin buttons follow the labels, whose enabled state is set only by RadioGroup1Click, so
    // they go by type even where Prepare has switched the field itself.
    for (QWidget* w : {btnIzo10, btnIzo1, btnIzo01}) w->setEnabled(stI->isEnabled());
    for (QWidget* w : {btnS100, btnS10, btnS1}) w->setEnabled(stS->isEnabled());
    bool inputs = false;
    const bool i = !EditI->text().isEmpty(), u = !ComboUlin->currentText().isEmpty(), s = !ComboS->currentText().isEmpty();
    // Type 3, for example, needs both power and current: with S "100" and an empty current, inputs
    // is false and Button1 goes off. Type 7 passes without a look at the object; Button1Click
    // stops when none is selected.
    switch (typeIndex()) {
    case 0: case 7: inputs = true; break;
    case 1: inputs = i; break;
    case 2: inputs = u && i; break;
    case 3: inputs = s && i; break;
    case 4: case 5: inputs = u; break;
    case 6: inputs = s; break;
    default: inputs = false;
    }
    Button1->setEnabled(!EditPekv->text().isEmpty() && inputs);
    // An empty EditRdop_ keeps OK off, so the dialog cannot be accepted without an allowed
    // resistance.
    btnOK->setEnabled(Button1->isEnabled() && !EditRdop_->text().isEmpty());
}

void TRForm::RadioGroup1Click()
{
    const int t = typeIndex();
    // The same grouping of types is repeated in the switch of UpdateButtons and in the checks of
    // Button1Click; a change in one has to be made in all three. Type 2 takes current and voltage,
    // type 3 current and power.
    const bool withI = t >= 1 && t <= 3, withU = t == 2 || t == 4 || t == 5, withS = t == 3 || t == 6;
    stI->setEnabled(withI);
    EditI->setEnabled(withI);
    stUlin->setEnabled(withU);
    ComboUlin->setEnabled(withU);
    stS->setEnabled(withS);
    ComboS->setEnabled(withS);
    cmbObj->setEnabled(t == 7);
    lblObj->setEnabled(t == 7);
    cmbObj->setToolTip(cmbObj->currentText());
    lblSR->setEnabled(t == 5);
    EditRpovtor->setEnabled(t == 5);
    clearResults();
    UpdateButtons();
    justifyWhenAuto();
}

// The common path after an edit. The results go first, so that UpdateButtons sees an empty
// EditRdop_ and turns OK off; without automatic justification it stays off until Button1 is
// pressed, and no resistance of earlier inputs can be accepted.
void TRForm::EditIChange()
{
    clearResults();
    UpdateButtons();
    justifyWhenAuto();
}

void TRForm::ComboSChange() { EditIChange(); }

// Serves both the check box and the existing resistance field, so switching automatic
// justification off also clears the results shown.
void TRForm::chkAutoClick() { EditIChange(); }

void TRForm::cmbObjChange()
{
    // The object picked as it is stored now: renamed since the list was read (another copy), under
    // its name now; deleted, it stands missing, named, and no norm is taken for it.
    if (cmbObj->currentIndex() >= 0 && cmbObj->currentData().isValid()) {
        const QString listed = cmbObj->currentText();
        const qint64 kod = cmbObj->currentData().toLongLong();
        // A failed read could look like a deleted record, so the list is changed only when the
        // watch reports no failure; otherwise the item stays as picked.
        const db::FaultWatch reads;
        const auto now = norms::FollowObject(listed, kod);
        if (!reads.failed()) {
            // A match under another record number counts as missing too: the name now belongs to a
            // different object, whose norm must not be used.
            if (!now || now->first != kod) {
                cmbObj->setPlaceholderText(msg::missingFromList(listed));
                // With no index the list's current text is empty, which makes Button1Click stop
                // for type 7. Setting the index does not emit activated, so this handler is not
                // entered again.
                cmbObj->setCurrentIndex(-1);
            } else if (now->second != listed) {
                cmbObj->setItemText(cmbObj->currentIndex(), now->second);
            }
        }
    }
    cmbObj->setToolTip(cmbObj->currentText());
    // Results always belong to the object shown, also without automatic justification.
    EditIChange();
}

// Runs each time the form is shown, so under Execute it follows Prepare and justifies once more.
// UpdateButtons is called last for the manual mode, where nothing else would turn OK off after the
// clearing.
void TRForm::FormActivate()
{
    refreshSourceLabel();
    EditRdop_->clear();
    EditRpovtor->clear();
    MemoScore->clear();
    justifyWhenAuto();
    UpdateButtons();
}

void TRForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

namespace {
// The object list's item standing for `object` of the record `kod` (see norms::FollowObject).
int rformObjectItem(const QComboBox* list, const QString& object, const QVariant& kod)
{
    const auto found = norms::FollowObject(object, kod.isValid() ? std::optional<qint64>(kod.toLongLong()) : std::nullopt);
    return found ? list->findData(found->first) : -1;
}
}  // namespace

void TRForm::FillObjects(const QString& object, const QVariant& kod)
{
    const QSignalBlocker block(cmbObj);
    fillObjectItems(cmbObj);
    // With neither a name nor a record asked for, the first object is offered. A name that cannot
    // be found gives -1 instead, and the placeholder then shows it as missing.
    const int at = object.isEmpty() && !kod.isValid() ? 0 : rformObjectItem(cmbObj, object, kod);
    // An object the source no longer holds is named, never replaced by another.
    cmbObj->setPlaceholderText(at < 0 && !object.isEmpty() ? msg::missingFromList(object) : QString());
    // The index is set even when it is -1, to undo a first item that Qt may have selected during
    // filling.
    if (cmbObj->count() > 0) cmbObj->setCurrentIndex(at);
    cmbObj->setToolTip(cmbObj->currentText());
}

void TRForm::btnParamClick()
{
    // The choice is noted before the settings dialog opens, because refilling the list below wipes
    // it. An object already missing has an empty text and no record, so only the placeholder tells
    // it from an empty list.
    const QString object = cmbObj->currentText();
    const bool none = cmbObj->currentIndex() < 0 && !cmbObj->placeholderText().isEmpty();
    const QVariant kod = cmbObj->currentData();
    TParRdopF::instance()->Execute(typeIndex(), typeIndex() == 7 ? object : QString(), typeIndex() == 7 ? kod : QVariant());
    refreshSourceLabel();
    const QSignalBlocker block(cmbObj);
    fillObjectItems(cmbObj);
    if (cmbObj->count() > 0) {
        // The object chosen before by its record, under the name it holds now (renamed there,
        // another object given its old name); by its name only where the norms' source changed.
        const int i = object.isEmpty() && !kod.isValid() ? -1 : rformObjectItem(cmbObj, object, kod);
        // A missing object stays named, one gone meanwhile is named: never another in its place.
        if (i < 0 && !object.isEmpty()) cmbObj->setPlaceholderText(msg::missingFromList(object));
        // Falls back to the first item only if nothing was chosen and nothing was named as
        // missing, as when the list was empty and objects were added in the settings. A chosen
        // object now gone, or one missing before, keeps -1.
        cmbObj->setCurrentIndex(i >= 0 || none || !object.isEmpty() ? i : 0);
    }
    cmbObj->setToolTip(cmbObj->currentText());
    // The tables may have changed under the results.
    clearResults();
    UpdateButtons();
    justifyWhenAuto();
}

// Checks the inputs in turn and stops at the first that fails, so one attempt gives at most one
// refusal. The values are parsed only after their check, which is why the fallback 0 of parseOr is
// not expected to reach the norms.
void TRForm::Button1Click()
{
    MemoScore->clear();
    // Leaves MemoScore alone: a refusal written there just before must remain readable. It was
    // emptied at the start, so no earlier justification can remain either.
    auto fail = [this] {
        EditRdop_->clear();
        EditRtreb_->clear();
        EditRpovtor->clear();
        UpdateButtons();
    };
    if (!CheckInput(EditPekv, kNameP)) return fail();
    norms::Inputs in;
    in.type = typeIndex();
    in.p = num::parseOr(EditPekv->text(), 0);
    std::optional<double> rsu;
    if (!EditRsu_->text().isEmpty()) {
        if (!CheckInput(EditRsu_, kNameRsu)) {
            // Justified as typed, the refusal stands where the justification would: an existing
            // device of no resistance is none, and OK stays off.
            double v = 0;
            // A text that parses yet failed the check is a number not above zero, such as "0", and
            // gets this line. Unparsable text leaves the memo empty, as it may be half typed.
            if (chkAuto->isChecked() && num::tryParse(EditRsu_->text(), v))
                MemoScore->setPlainText(QStringLiteral("Значение ") + kNameRsu + QStringLiteral(" должно быть больше 0."));
            return fail();
        }
        rsu = num::parseOr(EditRsu_->text(), 0);
        // Of more digits than the installation takes (a report writes it without a power of ten),
        // refused as its frame refuses it, naming it as typed.
        if (const QString refusal = norms::DigitsRefusal(kNameRsu, EditRsu_->text()); !refusal.isEmpty()) {
            if (chkAuto->isChecked()) MemoScore->setPlainText(refusal);
            else msg::error(refusal);
            return fail();
        }
    }
    const int t = in.type;
    // Only the fields the type uses are checked, so bad text left in a disabled one does not block
    // the result. The voltage is passed on for every type.
    if (t >= 1 && t <= 3) {
        if (!CheckInput(EditI, kNameI)) return fail();
        in.izo = num::parseOr(EditI->text(), 0);
    }
    if (t == 3 || t == 6) {
        if (!CheckInput(ComboS, kNameS)) return fail();
        in.s = num::parseOr(ComboS->currentText(), 0);
    }
    in.ulin = ComboUlin->currentText();
    if (t == 7) {
        if (cmbObj->currentText().isEmpty()) return fail();
        in.object = cmbObj->currentText();
        // The record number goes along with the name so that the object can be told from another
        // of the same name.
        if (cmbObj->currentData().isValid()) in.objectKod = cmbObj->currentData().toLongLong();
    }
    const norms::Justification j = norms::Justify(in);
    MemoScore->setPlainText(j.lines.join(u'\n'));
    // No allowed resistance leaves the field empty, which keeps OK off while the memo still shows
    // the lines returned.
    EditRdop_->setText(j.rdop ? num::computed(*j.rdop) : QString());
    EditRpovtor->setText(t == 5 && j.total ? num::computed(*j.total) : QString());
    // The required value starts as the allowed one: with "4" allowed and no existing device, both
    // fields read "4". Given an existing device, the value is replaced below, or emptied when
    // RequiredText returns none.
    EditRtreb_->setText(EditRdop_->text());
    if (j.rdop && rsu) {
        // From the numbers as shown, as the report's line reads them.
        EditRtreb_->setText(norms::RequiredText(EditRdop_->text(), EditRsu_->text()).value_or(QString()));
    }
    UpdateButtons();
}

// Sets all the inputs but not chkAuto, which Request does not carry and which stays as it was.
void TRForm::Prepare(const Request& r)
{
    setTypeIndex(norms::InstallationTypes().indexOf(r.type));
    FillObjects(r.object, r.objectKod);
    cmbObj->setToolTip(cmbObj->currentText());
    // Must follow setTypeIndex, since it overrides the enabling done by type: a value in the
    // request enables its field and an empty one disables it. Current returns an empty text for a
    // disabled field.
    EditI->setEnabled(!r.izo.isEmpty());
    // In automatic mode each changed text already starts a justification from a half-loaded form.
    // That shows no message box, because CheckInput is silent then, and the EditIChange at the end
    // replaces its results.
    EditI->setText(r.izo);
    ComboUlin->setEnabled(!r.ulin.isEmpty());
    // A voltage not in the list gives -1 and an empty text, which keeps Button1 off for types 2, 4
    // and 5.
    ComboUlin->setCurrentIndex(ComboUlin->findText(r.ulin));
    ComboS->setEnabled(!r.s.isEmpty());
    ComboS->setEditText(r.s);
    EditPekv->setText(r.p);
    EditRsu_->setText(r.rsu);
    // The results of exactly these inputs (the object list was filled quietly).
    EditIChange();
}

TRForm::Answer TRForm::Current() const
{
    Answer a;
    const int t = typeIndex();
    a.type = t >= 0 ? norms::InstallationTypes().at(t) : QString();
    a.object = cmbObj->currentText();
    // The object's name is returned for every type, its record number only for this one.
    if (t == norms::OpVL) a.objectKod = cmbObj->currentData();
    a.izo = EditI->isEnabled() ? EditI->text() : QString();
    a.ulin = ComboUlin->isEnabled() ? ComboUlin->currentText() : QString();
    a.s = ComboS->isEnabled() ? ComboS->currentText() : QString();
    a.p = EditPekv->text();
    a.rsu = EditRsu_->text();
    a.rtreb = EditRtreb_->text();
    a.rdop = EditRdop_->text();
    return a;
}

std::optional<TRForm::Answer> TRForm::Execute(const Request& request)
{
    Prepare(request);
    // An accepted answer has a non-empty rdop, because OK is enabled only then; rtreb may still be
    // empty.
    if (exec() != QDialog::Accepted) return std::nullopt;
    return Current();
}
