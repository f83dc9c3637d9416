#include "pFrame.h"

#include "DataUnit.h"
#include "Database.h"
#include "DbTable.h"
#include "InputChecks.h"
#include "KitData.h"
#include "Messages.h"
#include "NumText.h"
#include "PoprUnit.h"
#include "RoIncUnt.h"
#include "SpinStep.h"
#include "TableRoutines.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <utility>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace {

const QColor MoneyGreen(0xC0, 0xDC, 0xC0);

struct KeyFields {
    const char* key;
    const char* soil;
    const char* coef;
};
const KeyFields Keys[] = {
    {"1Sloy", "Grunt", "PK"},
    {"2Sloy_Verh", "Grunt_2sloy_Verh", "PK_2sloy_Verh"},
    {"2Sloy_Niz", "Grunt_2sloy_Niz", "PK_2sloy_Niz"},
    {"Nap_Main", "Grunt_Nap_Main", "PK_Nap_Main"},
    {"Nap_Nap", "Grunt_Nap_Nap", "PK_Nap_Nap"},
    {"Nas_Main", "Grunt_Nas_Main", "PK_Nas_Main"},
    {"Nas_Nas", "Grunt_Nas_Nas", "PK_Nas_Nas"},
    {"NSloy_Nap", "Grunt_NSloy_Nap", "PK_NSloy_Nap"},
    {"Elektrolit_Nap", "Grunt_Elektrolit_Nap", "PK_Elektrolit_Nap"},
};

QLabel* label(QWidget* parent, const char* name, const char* text)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QString::fromUtf8(name));
    return l;
}

void paint(QLineEdit* e, const QColor& c)
{
    QPalette p = e->palette();
    p.setColor(QPalette::Base, c);
    e->setPalette(p);
}

}  // namespace

TSoilFrame::TSoilFrame(QWidget* parent, const QString& name) : QFrame(parent)
{
    setObjectName(name);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setToolTip(QStringLiteral("Панель выбора удельного сопротивления грунта (воды)"));
    outer->addWidget(Panel1);
    grid_ = new QGridLayout(Panel1);
    grid_->setContentsMargins(4, 4, 4, 4);
    grid_->setVerticalSpacing(2);

    Label24 = label(Panel1, "Label24", "Тип грунта (воды):");
    ComboGrunt = new QComboBox(Panel1);
    ComboGrunt->setObjectName(QStringLiteral("ComboGrunt"));
    ComboGrunt->setMaxVisibleItems(25);
    ComboGrunt->setToolTip(QStringLiteral("Тип грунта (воды)"));
    Label3 = label(Panel1, "Label3", "р - удельное сопротивление грунта (воды), Ом м (при температуре 20 град. Цельсия):");
    EditRo0 = new QLineEdit(QStringLiteral("0"), Panel1);
    EditRo0->setObjectName(QStringLiteral("EditRo0"));
    EditRo0->setMaximumWidth(80);
    btnShag1 = new TSpinButton(Panel1, QStringLiteral("btnShag1"));
    btnShag2 = new TSpinButton(Panel1, QStringLiteral("btnShag2"));
    btnShag3 = new TSpinButton(Panel1, QStringLiteral("btnShag3"));
    btnShag1->setStep(1);
    btnShag2->setStep(0.1);
    btnShag3->setStep(0.01);
    lblRMinMax = label(Panel1, "lblRMinMax", "");
    lblRMinMax->setToolTip(QStringLiteral("Допустимый диапазон изменения удельного сопротивления данного типа грунта"));
    lblRMinMax->setMinimumWidth(lblRMinMax->fontMetrics().horizontalAdvance(QStringLiteral("(00000 - 00000)")));
    btnParamShag = new QToolButton(Panel1);
    btnParamShag->setObjectName(QStringLiteral("btnParamShag"));
    btnParamShag->setText(QStringLiteral("..."));
    btnParamShag->setToolTip(QStringLiteral("Настройка шагов изменения удельного сопротивления грунта"));

    grid_->addWidget(Label24, 0, 0);
    grid_->addWidget(ComboGrunt, 0, 1, 1, 2);
    grid_->addWidget(Label3, 1, 0, 1, 3);
    auto* ro0 = new QHBoxLayout;
    ro0->setSpacing(1);
    ro0->addWidget(EditRo0);
    for (auto* b : {btnShag1, btnShag2, btnShag3}) {
        b->setFocusControl(EditRo0);
        ro0->addWidget(b);
    }
    ro0->addSpacing(4);
    ro0->addWidget(lblRMinMax);
    ro0->addStretch(1);
    ro0->addWidget(btnParamShag);
    grid_->addLayout(ro0, 2, 0, 1, 3);

    InstallFloatKeyFilter(EditRo0);
    BindExitHandler(EditRo0, [this] { EditRo0Exit(); });
    connect(ComboGrunt, &QComboBox::activated, this, [this] { ComboGruntChange(); });
    connect(EditRo0, &QLineEdit::textChanged, this, [this] { EditPKVChange(); });
    const std::pair<TSpinButton*, double TSoilFrame::*> shags[] = {
        {btnShag1, &TSoilFrame::Shag1}, {btnShag2, &TSoilFrame::Shag2}, {btnShag3, &TSoilFrame::Shag3}};
    for (const auto& [b, field] : shags) {
        connect(b, &TSpinButton::upClick, this, [this, field = field](TSpinButton* s) { shag(s, this->*field, true); });
        connect(b, &TSpinButton::downClick, this, [this, field = field](TSpinButton* s) { shag(s, this->*field, false); });
    }
    connect(btnParamShag, &QToolButton::clicked, this, [] { RoIncFrm()->exec(); });
}

QLineEdit* TSoilFrame::makeCoefficientEdit(QWidget* parent, const QString& name, const QString& hint)
{
    auto* e = new QLineEdit(QStringLiteral("1"), parent);
    e->setObjectName(name);
    e->setToolTip(hint);
    e->setMinimumWidth(40);  // a narrow frame squeezes the field, not the value
    e->setMaximumWidth(80);
    InstallFloatKeyFilter(e);
    BindFloatExitCheck(e);
    connect(e, &QLineEdit::textChanged, this, [this] { EditPKVChange(); });
    return e;
}

void TSoilFrame::setInputColor(const QColor& color)
{
    paint(EditRo0, color);
    if (EditPKV) paint(EditPKV, color);
}

QString TSoilFrame::rangeMessage() const
{
    if (!missingSoil().isEmpty()) return missingMessage();
    if (!WordFault.isEmpty()) return WordFault;
    return QStringLiteral("Ошибка. Допустимые значения удельного сопротивления грунта: ") + num::exact(RMin) +
           QStringLiteral(" .. ") + num::exact(RMax) + u'.';
}

void TSoilFrame::selectSoil(const QString& grunt)
{
    ComboGrunt->setCurrentIndex(ComboGrunt->findText(grunt, Qt::MatchExactly | Qt::MatchCaseSensitive));
    MissingGrunt = ComboGrunt->currentIndex() < 0 ? grunt.trimmed() : QString();
    MissingKey.clear();
    nameMissingSoil();
}

QString TSoilFrame::missingSoil() const { return ComboGrunt->currentIndex() < 0 ? MissingGrunt : QString(); }

QString TSoilFrame::missingMessage() const
{
    return QStringLiteral("Ошибка. Грунт \"%1\" в таблице грунтов не найден. Выберите тип грунта.").arg(missingSoil());
}

void TSoilFrame::FollowSoilRecord()
{
    if (ComboGrunt->currentIndex() < 0 && !MissingGrunt.isEmpty()) {
        takeSoilBack();
        return;
    }
    const QVariant key = ComboGrunt->currentData();
    if (ComboGrunt->currentIndex() < 0 || !key.isValid()) return;
    const db::FaultWatch reads;
    const std::optional<QString> name = kitdata::soilName(key.toLongLong());
    const auto soil = kitdata::findSoil(key.toLongLong());
    if (reads.failed()) return;  // not read (another copy's lock): nothing is known gone
    if (!name || !soil) {
        MissingGrunt = ComboGrunt->currentText();
        MissingKey = key;
        ComboGrunt->setCurrentIndex(-1);
        RMin = RMax = 0;
        WordFault.clear();
        lblRMinMax->clear();
        nameMissingSoil();
        // Deleted and added back before this copy heard of it (sqlite3, another copy): the record
        // of its name that stands now is the soil.
        takeSoilBack();
        return;
    }
    if (*name != ComboGrunt->currentText()) ComboGrunt->setItemText(ComboGrunt->currentIndex(), *name);
    // The range as it is now; ρ0 stays as the user left it, the range check judges it.
    takeSoilRange(*soil);
}

void TSoilFrame::takeSoilRange(const kitdata::SoilRange& soil)
{
    WordFault = soil.word;
    RMin = soil.pmin;
    RMax = soil.pmax;
    // A bound stored as a word gives no range: the calculation names the word.
    if (std::isnan(soil.pmin) || std::isnan(soil.pmax)) lblRMinMax->clear();
    else lblRMinMax->setText(u'(' + num::exact(soil.pmin) + QStringLiteral(" - ") + num::exact(soil.pmax) + u')');
}

void TSoilFrame::takeSoilBack()
{
    const db::FaultWatch reads;
    const std::vector<kitdata::NamedRow> rows = kitdata::soilRows();
    if (reads.failed()) return;
    const auto back = std::find_if(rows.cbegin(), rows.cend(), [this](const kitdata::NamedRow& r) { return r.name == MissingGrunt; });
    if (back == rows.cend()) return;
    const auto soil = kitdata::findSoil(back->key);
    if (reads.failed() || !soil) return;
    FillSoilList(ComboGrunt);
    ComboGrunt->setCurrentIndex(ComboGrunt->findData(back->key));
    if (ComboGrunt->currentIndex() < 0) return;
    MissingGrunt.clear();
    MissingKey.clear();
    nameMissingSoil();
    takeSoilRange(*soil);
    // ρ0 as the user left it; emptied while the soil was missing, the soil's own.
    if (EditRo0->text().isEmpty()) EditRo0->setText(defaultRo0(*soil));
}

QString TSoilFrame::defaultRo0(const kitdata::SoilRange& soil) { return std::isnan(soil.pdefault) ? QString() : num::exact(soil.pdefault); }

namespace {
// The soil of the list's current item: by its key, by its name where the item has none.
std::optional<kitdata::SoilRange> pFrameChosenSoil(const QComboBox* list)
{
    if (list->currentIndex() < 0) return std::nullopt;
    const QVariant key = list->currentData();
    return key.isValid() ? kitdata::findSoil(key.toLongLong()) : kitdata::findSoil(list->currentText());
}
}  // namespace

void TSoilFrame::LocateSoil() const
{
    DbTable* t = DataModule1 ? DataModule1->TableUde : nullptr;
    if (!t) return;
    // The row of the soil chosen, also where another soil holds its name.
    if (const auto soil = pFrameChosenSoil(ComboGrunt))
        if (t->locate({QStringLiteral("Grunt"), QStringLiteral("PMin"), QStringLiteral("PMax"), QStringLiteral("PDefault")},
                      {ComboGrunt->currentText(), soil->pmin, soil->pmax, soil->pdefault}))
            return;
    t->locate(QStringLiteral("Grunt"), ComboGrunt->currentText());
}

void TSoilFrame::ComboGruntChange()
{
    // The soil picked as it is stored now: renamed since the list was read, under its name now;
    // deleted, it stands missing, named, with ρ0 as the user left it.
    if (ComboGrunt->currentIndex() >= 0 && ComboGrunt->currentData().isValid()) {
        FollowSoilRecord();
        if (ComboGrunt->currentIndex() < 0) return;
    }
    const auto soil = pFrameChosenSoil(ComboGrunt);
    if (!soil) {
        RMin = RMax = 0;
        WordFault.clear();
        lblRMinMax->clear();
        EditRo0->setText(QStringLiteral("0"));
        return;
    }
    MissingGrunt.clear();
    MissingKey.clear();
    nameMissingSoil();
    takeSoilRange(*soil);
    EditRo0->setText(defaultRo0(*soil));  // no number for a word
    if (const auto steps = kitdata::roIncSteps(soil->pmax)) {
        Shag1 = (*steps)[0];
        Shag2 = (*steps)[1];
        Shag3 = (*steps)[2];
        btnShag1->setStep(Shag1);
        btnShag2->setStep(Shag2);
        btnShag3->setStep(Shag3);
    }
}

void TSoilFrame::updateProduct(QLineEdit* k, QLineEdit* ro0, QLineEdit* result)
{
    // No product of a factor that is no number above 0: the old one would stand for it.
    if (!CheckPositiveFloat(k, {}, false) || !CheckPositiveFloat(ro0, {}, false)) {
        result->clear();
        return;
    }
    const double product = num::parseOr(k->text(), 0) * num::parseOr(ro0->text(), 0);
    // A product beyond any number shows nothing; the calculation's checks name the input.
    if (std::isfinite(product)) result->setText(num::computed(num::roundVisible(product, 5)));
    else result->clear();
}

void TSoilFrame::InitSoil(const QString& key)
{
    // The soils not read (another copy's lock): the frame stays as it was, nothing is known gone.
    const db::FaultWatch reads;
    FillSoilList(ComboGrunt);
    if (reads.failed()) return;
    // The very soil remembered: its record by its key, under the name it holds now (another soil
    // may hold the old one); by its name where it was never chosen by a key (a load).
    // A soil the table still holds but the lists no longer offer gives way to the key's default.
    const bool held = SavedKey.isValid() ? kitdata::soilName(SavedKey.toLongLong()).has_value()
                                         : kitdata::findSoil(SavedGrunt).has_value();
    if (reads.failed()) return;
    int at = SavedGrunt.isEmpty() ? -1
             : SavedKey.isValid() ? ComboGrunt->findData(SavedKey)
                                  : ComboGrunt->findText(SavedGrunt, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Its record gone, a record of its name added back since (here, by another copy or another
    // application) stands for it, as it does for a copy started now.
    bool back = false;
    if (at < 0 && !held && SavedKey.isValid() && !SavedGrunt.isEmpty()) {
        at = ComboGrunt->findText(SavedGrunt, Qt::MatchExactly | Qt::MatchCaseSensitive);
        back = at >= 0;
    }
    if (!SavedGrunt.isEmpty() && (at >= 0 || !held)) {
        ComboGrunt->setCurrentIndex(at);
        ComboGruntChange();
        // A soil deleted since stays missing, named by the next calculation: never another
        // soil's range and values without a word.
        if (at < 0) {
            MissingGrunt = SavedGrunt;
            MissingKey = SavedKey;
        }
        nameMissingSoil();
        if (!(back && SavedRo0.isEmpty())) EditRo0->setText(SavedRo0);  // as the user left it, nothing too
        restoreCoefficients();
        return;
    }
    // The key's soil of the settings. One the soils no longer offer (deleted, here or by another
    // copy) is named missing as the settings name it, never another soil with its range and
    // values in its place; "Расчет" names it. The first soil for a key the settings name none for.
    if (!applyKey(key) || (ComboGrunt->currentIndex() < 0 && MissingGrunt.isEmpty())) {
        if (ComboGrunt->count() > 0) ComboGrunt->setCurrentIndex(0);
        MissingGrunt.clear();
        setUnitCoefficients();
    }
    const QString missing = MissingGrunt;
    ComboGruntChange();
    if (!missing.isEmpty()) {
        MissingGrunt = missing;
        EditRo0->clear();  // no value of a soil that is not there
        nameMissingSoil();
    }
}

void TSoilFrame::nameMissingSoil()
{
    const QString missing = missingSoil();
    ComboGrunt->setPlaceholderText(missing.isEmpty() ? QString() : msg::missingFromList(missing));
    ComboGrunt->setProperty("missingRecord", missing);
}

bool TSoilFrame::applyKey(const QString& key)
{
    for (const auto& k : Keys) {
        if (key != QLatin1String(k.key)) continue;
        selectSoil(kitdata::paramText(QString::fromLatin1(k.soil)));
        EditPKV->setText(kitdata::paramText(QString::fromLatin1(k.coef)));
        return true;
    }
    return false;
}

void TSoilFrame::restoreCoefficients()
{
    if (!SavedPKV.isEmpty()) EditPKV->setText(SavedPKV);
}

void TSoilFrame::setUnitCoefficients() { EditPKV->setText(QStringLiteral("1")); }

void TSoilFrame::RememberSoil()
{
    const bool missing = !missingSoil().isEmpty();
    SavedGrunt = missing ? MissingGrunt : ComboGrunt->currentText();
    SavedKey = missing ? MissingKey : ComboGrunt->currentData();
    SavedRo0 = EditRo0->text();
    SavedPKV = EditPKV->text();
}

double TSoilFrame::GetRoMin() const
{
    const QString t = lblRMinMax->text();
    const int dash = t.indexOf(u'-');
    if (dash < 0) return 0;
    return num::parseOr(t.mid(1, dash - 1), 0);
}

double TSoilFrame::GetRoMax() const
{
    const QString t = lblRMinMax->text();
    const int dash = t.indexOf(u'-');
    if (dash < 0) return 0;
    return num::parseOr(t.mid(dash + 1, t.size() - dash - 2), 0);
}

QString TSoilFrame::Ro0Name() { return QStringLiteral("удельного сопротивления грунта"); }

double TSoilFrame::GetRo0()
{
    if (!CheckPositiveFloat(EditRo0, Ro0Name(), true)) return 0;
    return num::parseOr(EditRo0->text(), 0);
}

int TSoilFrame::StepRoundDigits(double step)
{
    if (step >= 1) return 0;
    return 2 - static_cast<int>(num::general(step).size());
}

void TSoilFrame::shag(TSpinButton* button, double step, bool up)
{
    if (!CheckPositiveFloat(EditRo0, Ro0Name(), true)) return;
    const double ro0 = num::parseOr(EditRo0->text(), 0);
    const double candidate = num::round(up ? ro0 + step : ro0 - step, -StepRoundDigits(step));
    if (up) {
        if (candidate <= RMax) SpinUp(button, step);
    } else if (candidate >= RMin) {
        SpinDownPositive(button, step);
    }
}

void TSoilFrame::EditRo0Exit()
{
    // The soil as it is stored now. One that is gone has no range nor value (its ρ0 emptied), and
    // the calculation names it: leaving the field never says so again, nor holds the user in it.
    FollowSoilRecord();
    if (!missingSoil().isEmpty() || !WordFault.isEmpty()) return;
    const bool visible = EditRo0->isVisible();
    if (EditRo0->text().isEmpty()) {
        msg::error(QStringLiteral("Ошибка. Ввод значения обязателен."));
        if (visible) FocusField(EditRo0);
        return;
    }
    if (!CheckPositiveFloat(EditRo0, Ro0Name(), true)) return;
    const double v = num::parseOr(EditRo0->text(), 0);
    if (v < RMin || v > RMax) {
        msg::error(rangeMessage());
        if (visible) FocusField(EditRo0);
    }
}

bool TSoilFrame::chooseCoefficient(QString& text)
{
    TPoprForm* dialog = PoprForm();
    if (dialog->exec() != QDialog::Accepted) return false;
    text = dialog->EditPKV->text();
    return true;
}

TFrameP::TFrameP(QWidget* parent, const QString& name) : TSoilFrame(parent, name)
{
    Label30 = label(Panel1, "Label30", "Коэффициент поправки:");
    EditPKV = makeCoefficientEdit(Panel1, QStringLiteral("EditPKV"), QStringLiteral("Значение коэффициента поправки"));
    btnPKV1 = MakeSpin(Panel1, QStringLiteral("btnPKV1"), EditPKV, 1);
    btnPKV01 = MakeSpin(Panel1, QStringLiteral("btnPKV01"), EditPKV, 0.1);
    btnPKV001 = MakeSpin(Panel1, QStringLiteral("btnPKV001"), EditPKV, 0.01);
    SpeedButton2 = new QToolButton(Panel1);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("..."));
    SpeedButton2->setToolTip(QStringLiteral("Выбор коэффициента поправки к р"));
    Label18 = label(Panel1, "Label18", "р - расчетное удельное сопротивление грунта (воды), Ом м:");
    EditRo = new QLineEdit(Panel1);
    EditRo->setObjectName(QStringLiteral("EditRo"));
    EditRo->setReadOnly(true);
    EditRo->setFocusPolicy(Qt::ClickFocus);
    EditRo->setMinimumWidth(56);
    EditRo->setMaximumWidth(80);
    QPalette p = EditRo->palette();
    p.setColor(QPalette::Base, palette().color(QPalette::Button));
    EditRo->setPalette(p);

    auto* row = new QHBoxLayout;
    row->setSpacing(1);
    row->addWidget(Label30);
    row->addWidget(EditPKV);
    for (auto* b : {btnPKV1, btnPKV01, btnPKV001}) row->addWidget(b);
    row->addWidget(SpeedButton2);
    row->addSpacing(8);
    row->addWidget(Label18);
    row->addWidget(EditRo);
    row->addStretch(1);
    grid_->addLayout(row, 3, 0, 1, 3);
    setInputColor(MoneyGreen);

    connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        QString k;
        if (chooseCoefficient(k)) EditPKV->setText(k);
    });
}

bool TFrameP::NarrowLayout()
{
    if (std::exchange(narrow_, true)) return false;
    // The resistivity under the coefficient, their fields in one column.
    delete grid_->itemAtPosition(3, 0)->layout();  // the widgets stay
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(1);
    rows->addWidget(Label30, 0, 0);
    rows->addWidget(EditPKV, 0, 1);
    int column = 2;
    for (QWidget* b : std::initializer_list<QWidget*>{btnPKV1, btnPKV01, btnPKV001, SpeedButton2}) rows->addWidget(b, 0, column++);
    rows->addWidget(Label18, 1, 0);
    rows->addWidget(EditRo, 1, 1);
    rows->setColumnStretch(column, 1);
    grid_->addLayout(rows, 3, 0, 1, 3);
    return true;
}

void TFrameP::UpdateRo() { updateProduct(EditPKV, EditRo0, EditRo); }
