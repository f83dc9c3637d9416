/*
 * Works out a correction coefficient K into EditPKV, from the table of climatic regions or from a
 * temperature. The criterion group chooses the way: by region, the kind, length and humidity name
 * the table field to read; by temperature, K comes from an exponential formula. A change of an
 * input in use replaces the text of EditPKV, also one typed by hand. Each showing refills the
 * region list and returns to the region of the settings, and OK is refused while the input K rests
 * on is missing or fails its check.
 */
#include "PoprUnit.h"

#include "Database.h"
#include "NumberSpin.h"

#include "HelpWindow.h"
#include "InputChecks.h"
#include "KitData.h"
#include "Messages.h"
#include "NumText.h"
#include "RadioGroup.h"
#include "SpinStep.h"
#include "TableRoutines.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <cmath>

namespace {

constexpr int HelpContext = 10;

}  // namespace

TPoprForm::TPoprForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PoprForm"));
    setWindowTitle(QStringLiteral("Выбор коэффициента поправки к р."));
    auto* g = new QGridLayout(this);

    rdgKrit = new TRadioGroup(this, QStringLiteral("rdgKrit"), QStringLiteral(" Выбор критерия "),
                              {"климатический район:", "температура, град.:"});
    ComboRaion = new QComboBox(this);
    ComboRaion->setObjectName(QStringLiteral("ComboRaion"));
    SpinTemp = new TNumberSpin(this);
    SpinTemp->setObjectName(QStringLiteral("SpinTemp"));
    SpinTemp->setRange(-50, 50);
    SpinTemp->setValue(20);
    SetSpinRangeName(SpinTemp, QStringLiteral("температуры"));
    // Matches the criterion group, which starts on its first item, the region; rdgKritClick swaps
    // the enabled inputs from then on.
    SpinTemp->setEnabled(false);
    rdgVid = new TRadioGroup(this, QStringLiteral("rdgVid"), QStringLiteral(" Вид заземлителей "), {"вертикальные", "горизонтальные"});
    rdgDlina = new TRadioGroup(this, QStringLiteral("rdgDlina"), QStringLiteral(" Длина электрода "), {"3 метра", "5 метров"});
    rdgVlaga = new TRadioGroup(this, QStringLiteral("rdgVlaga"), QStringLiteral(" Влажность земли во время измерений "),
                               {"повышенная", "средняя", "малая"}, 1);
    Label30 = new QLabel(QStringLiteral("Коэффициент поправки:"), this);
    Label30->setObjectName(QStringLiteral("Label30"));
    QFont bold = Label30->font();
    bold.setBold(true);
    Label30->setFont(bold);
    EditPKV = new QLineEdit(QStringLiteral("1"), this);
    EditPKV->setObjectName(QStringLiteral("EditPKV"));
    SpinButton1 = MakeSpin(this, QStringLiteral("SpinButton1"), EditPKV, 1);
    SpinButton2 = MakeSpin(this, QStringLiteral("SpinButton2"), EditPKV, 0.1);
    SpinButton001 = MakeSpin(this, QStringLiteral("SpinButton001"), EditPKV, 0.01);
    btnOK = new QPushButton(QStringLiteral("ОК"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Отмена"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnHelp = new QPushButton(QStringLiteral("Справка..."), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));

    auto* krit = new QGridLayout;
    krit->addWidget(rdgKrit, 0, 0, 2, 1);
    krit->addWidget(ComboRaion, 0, 1);
    krit->addWidget(SpinTemp, 1, 1);
    g->addLayout(krit, 0, 0, 1, 3);
    g->addWidget(rdgVid, 1, 0);
    g->addWidget(rdgDlina, 1, 1);
    g->addWidget(rdgVlaga, 1, 2);
    auto* k = new QHBoxLayout;
    k->addWidget(Label30);
    k->addWidget(EditPKV);
    for (auto* b : {SpinButton1, SpinButton2, SpinButton001}) k->addWidget(b);
    k->addStretch(1);
    g->addLayout(k, 2, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (auto* b : {btnOK, btnCancel, btnHelp}) buttons->addWidget(b);
    g->addLayout(buttons, 3, 0, 1, 3);

    InstallFloatKeyFilter(EditPKV);
    BindFloatExitCheck(EditPKV);
    InstallSignedIntegerKeyFilter(SpinTemp);  // below 0 too
    BindExitHandler(SpinTemp, [this] { SpinTempExit(); });
    connect(rdgKrit, &TRadioGroup::clicked, this, [this] { rdgKritClick(); });
    connect(rdgVid, &TRadioGroup::clicked, this, [this] { rdgVidClick(); });
    connect(rdgDlina, &TRadioGroup::clicked, this, [this] { LookupRegionK(); });
    connect(rdgVlaga, &TRadioGroup::clicked, this, [this] { LookupRegionK(); });
    // `activated` comes only from the user's choice, so setting the index in FormActivate or
    // LookupRegionK does not start another lookup.
    connect(ComboRaion, &QComboBox::activated, this, [this] { ComboRaionChange(); });
    // The text is followed rather than the value, so K also reacts while the field is empty or
    // half typed.
    connect(SpinTemp, &QSpinBox::textChanged, this, [this] { SpinTempChange(); });
    // K is taken with the temperature it was derived from: one outside its range is named first.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        // By region, no choice means no K. The message names the region that was looked for and
        // not found, if there is one.
        if (rdgKrit->itemIndex() == 0 && ComboRaion->currentIndex() < 0) {
            msg::error(missingRegion_.isEmpty()
                           ? QStringLiteral("Ошибка. Выберите климатический район.")
                           : QStringLiteral("Ошибка. Климатический район \"%1\" в таблице климатических районов не найден. "
                                            "Выберите климатический район.")
                                 .arg(missingRegion_));
            FocusField(ComboRaion);
            return;
        }
        // The spin box is disabled while K comes from a region, and its content is then not
        // checked.
        if (!SpinTemp->isEnabled() || CheckSpinCount(SpinTemp, true)) accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    help::bind(this, HelpContext, btnHelp);
}

void TPoprForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void TPoprForm::FormActivate()
{
    // The list is filled first, since the search for the settings' region below goes through its
    // items.
    FillRegionList(ComboRaion);
    // The settings' region; one its table no longer holds is named, and none chosen in its place.
    const QString raion = kitdata::paramText(QStringLiteral("Raion"));
    const int i = ComboRaion->findText(raion, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Also clears a name left from an earlier showing once the region is found or the settings
    // hold none.
    missingRegion_ = raion.isEmpty() || i >= 0 ? QString() : raion;
    ComboRaion->setPlaceholderText(missingRegion_.isEmpty() ? QString() : msg::missingFromList(raion));
    // Three cases: a settings' region found at index 4 gives 4; one named but not found gives -1,
    // so the placeholder shows; with none in the settings the first item is taken, or -1 when the
    // list is empty.
    ComboRaion->setCurrentIndex(i >= 0 || !missingRegion_.isEmpty() ? i : (ComboRaion->count() > 0 ? 0 : -1));
    // Setting the index raises no `activated`, so K is looked up here. By temperature this call
    // returns at once and K stays as it was.
    ComboRaionChange();
}

// Enables the inputs of the chosen criterion, disables those of the other, and takes K anew from
// the ones now in use.
void TPoprForm::rdgKritClick()
{
    const bool zone = rdgKrit->itemIndex() == 0;
    SpinTemp->setEnabled(!zone);
    for (QWidget* w : {static_cast<QWidget*>(ComboRaion), static_cast<QWidget*>(rdgVid), static_cast<QWidget*>(rdgVlaga),
                       static_cast<QWidget*>(rdgDlina)})
        w->setEnabled(zone);
    if (zone) {
        ComboRaionChange();
        LookupRegionK();
    } else {
        SpinTempChange();
    }
}

void TPoprForm::rdgVidClick()
{
    // The two length items keep their indexes and change meaning: the second is 5 m for vertical
    // electrodes and 50 m for horizontal ones. regionField pairs the same lengths with the same
    // indexes, so the two must be changed together. New item texts raise no click, hence the
    // lookup at the end.
    const bool vertical = rdgVid->itemIndex() == 0;
    rdgDlina->setItemText(0, vertical ? QStringLiteral("3 метра") : QStringLiteral("10 метров"));
    rdgDlina->setItemText(1, vertical ? QStringLiteral("5 метров") : QStringLiteral("50 метров"));
    LookupRegionK();
}

QString TPoprForm::regionField() const
{
    // Joins kind, length and humidity: horizontal, second length and third humidity give "G50m".
    // With no humidity chosen the index is -1, and the clamp to 0..2 keeps it inside the array.
    const bool vertical = rdgVid->itemIndex() == 0;
    const bool first = rdgDlina->itemIndex() == 0;
    const char* humidity[] = {"p", "s", "m"};
    const char* length = vertical ? (first ? "3" : "5") : (first ? "10" : "50");
    return QLatin1String(vertical ? "V" : "G") + QLatin1String(length) +
           QLatin1String(humidity[std::clamp(rdgVlaga->itemIndex(), 0, 2)]);
}

void TPoprForm::LookupRegionK()
{
    // FormActivate comes here under either criterion; a K derived from the temperature must not be
    // replaced by one of a region.
    if (rdgKrit->itemIndex() != 0) return;
    // No region, no K.
    if (ComboRaion->currentIndex() < 0) {
        EditPKV->clear();
        return;
    }
    // The region of the item chosen, also where another region holds its name.
    const QVariant key = ComboRaion->currentData();
    // Has to exist before the reads it watches. Without it a region that could not be read would
    // look like one deleted from the table.
    const db::FaultWatch reads;
    const std::optional<QString> name = key.isValid() ? kitdata::regionName(key.toLongLong()) : std::nullopt;
    // An item without a key is looked up by its text instead, and the checks of its name below do
    // not apply to it.
    const auto k = key.isValid() ? kitdata::regionValue(key.toLongLong(), regionField())
                                 : kitdata::regionValue(ComboRaion->currentText(), regionField());
    if (reads.failed()) return;  // not read (another copy's lock): K stays as it was
    if (key.isValid() && !name) {
        // Deleted since the list was read (another copy): named missing, and no K taken for it.
        missingRegion_ = ComboRaion->currentText();
        ComboRaion->setPlaceholderText(msg::missingFromList(missingRegion_));
        // Comes after the name is copied, as the current text is lost with the index. With no item
        // current the placeholder shows and OK asks for a region.
        ComboRaion->setCurrentIndex(-1);
        EditPKV->clear();
        return;
    }
    // The region was renamed since the list was read: the key still finds it, and the item takes
    // the new name.
    if (name && *name != ComboRaion->currentText()) ComboRaion->setItemText(ComboRaion->currentIndex(), *name);
    // A region without a value in this field gives 1, the text the field also starts with.
    EditPKV->setText(k ? num::general(*k) : QStringLiteral("1"));
}

// K follows the temperature typed; while the text is no whole number there is none.
void TPoprForm::SpinTempChange()
{
    int t = 0;
    // K is 1 at 20 degrees and grows as the soil gets colder: 0 gives exp(0.44), shown as 1.55,
    // and 50 gives exp(-0.66), shown as 0.52. The range is not checked here but on leaving the
    // field and on OK.
    if (num::tryParseInt(SpinTemp->cleanText(), t)) EditPKV->setText(num::format(QStringLiteral("0.##"), std::exp(-0.022 * (t - 20))));
    else EditPKV->clear();
}

void TPoprForm::SpinTempExit()
{
    // The typed text is read, not value(), which a spin box keeps within its range, so an entry
    // outside it would not show there.
    const QString text = SpinTemp->cleanText();
    if (text.isEmpty()) {
        msg::error(QStringLiteral("Ошибка. Ввод значения обязателен."));
        FocusField(SpinTemp);
        return;
    }
    int t = 0;
    if (num::tryParseInt(text, t) && (t < SpinTemp->minimum() || t > SpinTemp->maximum())) {
        msg::error(SpinRangeText(SpinTemp));
        FocusField(SpinTemp);
        // The nearest limit replaces the entry: 60 becomes 50, and -70 becomes -50.
        SpinTemp->setValue(std::clamp(t, SpinTemp->minimum(), SpinTemp->maximum()));
    }
}

TPoprForm* PoprForm()
{
    // Built on the first call and kept, so the criterion, kind, length and humidity stay as last
    // chosen from one showing to the next.
    static TPoprForm* form = new TPoprForm;
    return form;
}
