// Saving, loading, copying and pasting the standard device with fill: the multi-layer store
// under Tip 705 with both layer sets and the fill's fields, and the form's buffer. The shared
// steps are TStandNBase's; the fill is carried in the master record's own fields.
#include "StanNapNU.h"

#include "btnFrame.h"
#include "pFrameGV.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Ties a field name of the record to the edit that shows it, through a pointer to member applied
// to the current form. Saving, restoring and the list of extra fields in the load setup all walk
// the table, so a new row reaches all three; the columns, titles and legend of the load window are
// written by hand and need their own entries.
struct StanNapNStoredField {
    const char* field;
    QLineEdit* TStanNapNF::*edit;
};

// The fill sizes and their master fields.
const StanNapNStoredField stanNapNSizes[] = {
    {"DL_v", &TStanNapNF::Edit_dLv},
    {"Da_v", &TStanNapNF::EditDa_v},
    {"DL_g", &TStanNapNF::Edit_dLg},
    {"Da_g", &TStanNapNF::EditDa_g},
};

}  // namespace

layerstore::Inputs TStanNapNF::storedInputs() const
{
    // The base fills its part first, and the fill's texts are then added to the same record. They
    // are stored as the form shows them, without conversion to numbers.
    layerstore::Inputs in = TStandNBase::storedInputs();
    in.extra.insert(QStringLiteral("Grunt_nap"), pFrameNap->ComboGrunt->currentText());
    in.extra.insert(QStringLiteral("Ro0_nap"), pFrameNap->EditRo0->text());
    // Kp_nap is the electrode's coefficient and Kp_nap1 the conductor's. The corrected
    // resistivities are not added here, just the soil's own value and the two factors.
    // restoreInputs has to read the keys back in the same pairing.
    in.extra.insert(QStringLiteral("Kp_nap"), pFrameNap->EditPKV->text());
    in.extra.insert(QStringLiteral("Kp_nap1"), pFrameNap->EditPKG->text());
    for (const auto& f : stanNapNSizes) in.extra.insert(QLatin1String(f.field), (this->*f.edit)->text());
    return in;
}

void TStanNapNF::restoreInputs(const layerstore::Inputs& in, const hist::Values& extra)
{
    // The fill first, quietly: the device's restore ends in the one calculation.
    const auto value = [&in](const char* field) { return in.extra.value(QLatin1String(field)); };
    // The button's state is remembered because automatic calculation is switched off while the
    // fill's fields are written one after another. Otherwise a calculation could start from a half
    // restored set, with the new soil but the old sizes.
    const bool automatic = ButtonFrame1->btnAutoScore->isChecked();
    ButtonFrame1->btnAutoScore->setChecked(false);
    beginStoredLoad();  // the base's restore ends it
    programWrite([&] {
        // The soil goes in before its resistivity, so the stored number is written last and
        // stands, whatever the choice of soil may have put into that edit.
        giveStoredSoil(pFrameNap, QStringLiteral("Grunt_nap"), value("Grunt_nap"));
        pFrameNap->EditRo0->setText(value("Ro0_nap"));
        pFrameNap->EditPKV->setText(value("Kp_nap"));
        pFrameNap->EditPKG->setText(value("Kp_nap1"));
        for (const auto& f : stanNapNSizes) (this->*f.edit)->setText(value(f.field));
    });
    // The state is put back before the base's restore and not after it, so the base works under
    // the user's own setting: a button that was on is off for the fill and on again for the next
    // call.
    ButtonFrame1->btnAutoScore->setChecked(automatic);
    TStandNBase::restoreInputs(in, extra);
}

void TStanNapNF::ButtonFrame1btnLoadClick()
{
    layerstore::LoadSetup setup;
    setup.caption = QStringLiteral("Загрузка стандартного заземляющего устройства.");
    // Columns are named by record fields, and the titles below give some of them a readable
    // heading.
    setup.columns = {QStringLiteral("Name"),  QStringLiteral("Grunt_nap"),  QStringLiteral("Ro0_nap"),
                     QStringLiteral("Kp_nap"), QStringLiteral("Kp_nap1"),   QStringLiteral("Construct"),
                     QStringLiteral("Razmer"), QStringLiteral("Construct1"), QStringLiteral("Razmer1"),
                     QStringLiteral("L"),      QStringLiteral("T"),          QStringLiteral("Razm"),
                     QStringLiteral("A"),      QStringLiteral("B"),          QStringLiteral("S"),
                     QStringLiteral("Nv"),     QStringLiteral("DL_v"),       QStringLiteral("Da_v"),
                     QStringLiteral("DL_g"),   QStringLiteral("Da_g"),       QStringLiteral("BtnNum"),
                     QStringLiteral("BtnNum1"), QStringLiteral("R")};
    // The fields A and B carry crossed headings: A is shown as b, the number of electrodes in a
    // row, and B as a, the number of rows. The legend further down explains them in the same
    // sense, so the headings must not be "straightened" on their own.
    setup.titles = {{QStringLiteral("Grunt_nap"), QStringLiteral("Тип грунта")},
                    {QStringLiteral("Ro0_nap"), QStringLiteral("р0н, Ом м")},
                    {QStringLiteral("Kp_nap"), QStringLiteral("Кпн_в")},
                    {QStringLiteral("Kp_nap1"), QStringLiteral("Kпн_г")},
                    {QStringLiteral("Construct"), QStringLiteral("Конструкция ВЭ")},
                    {QStringLiteral("Razmer"), QStringLiteral("Размер ВЭ")},
                    {QStringLiteral("L"), QStringLiteral("Lв, м")},
                    {QStringLiteral("T"), QStringLiteral("То, м")},
                    {QStringLiteral("A"), QStringLiteral("b, шт.")},
                    {QStringLiteral("B"), QStringLiteral("a, шт.")},
                    {QStringLiteral("DL_v"), QStringLiteral("dL_в, м")},
                    {QStringLiteral("Da_v"), QStringLiteral("Da_в, м")},
                    {QStringLiteral("DL_g"), QStringLiteral("dL_г, м")},
                    {QStringLiteral("Da_g"), QStringLiteral("Da_г, м")},
                    {QStringLiteral("BtnNum"), QStringLiteral("N(вэ)")}};
    setup.modelSwitch = true;
    const char* legend[] = {
        "Наименование - наименование заземляющего устройства.",
        "Тип грунта - тип грунта - наполнителя.",
        "р0н, Ом м - удельное сопротивление грунта - наполнителя, Ом м.",
        "Кпн_в - коэффициент поправки р0 наполнителя для вертикальных электродов.",
        "Кпн_г - коэффициент поправки р0 наполнителя для горизонтального проводника.",
        "Конструкция ВЭ - конструкция вертикального электрода.",
        "Размер ВЭ - размер вертикального электрода.",
        "Конструкция ГП - конструкция горизонтального проводника.",
        "Размер ГП - размер горизонтального проводника.",
        "Lв, м - длина вертикального электрода, м.",
        "То, м - глубина заложения, м.",
        "Размещение - порядок размещения электродов.",
        "b, шт. - количество электродов в ряду, шт. (для рядов).",
        "a, шт. - количество рядов электродов, шт. (для рядов).",
        "S, м - расстояние между вертикальными электродами, м.",
        "Nв, шт. - количество вертикальных электродов, шт.",
        "dL_в, м - разность полудлин наполнителя и вертикального электрода, м.",
        "Da_в, м - диаметр наполнителя для вертикального электрода, м.",
        "dL_г, м - разность полудлин наполнителя и горизонтального проводника, м.",
        "Da_г, м - диаметр наполнителя для горизонтального проводника, м.",
        "N(вэ) - состояние кнопок выбора конструкции вертикального электрода.",
        "N(гп) - состояние кнопок выбора конструкции горизонтального проводника.",
        "R, Ом - сопротивление заземляющего устройства, Ом.",
    };
    // The legend lines are plain char literals with Cyrillic text, so they are converted
    // explicitly from UTF-8. Each gets a leading space.
    for (const char* line : legend) setup.legend << u' ' + QString::fromUtf8(line);
    layerstore::setPairLayers(setup, QStringLiteral("вертикального электрода"), QStringLiteral("электрода"));
    // The four soil fields named here and the sizes added from the table are the keys
    // restoreInputs looks up. A new fill field has to appear here as well as in storedInputs and
    // restoreInputs.
    setup.extraFields = {QStringLiteral("Construct1"), QStringLiteral("Razmer1"), QStringLiteral("A"),
                         QStringLiteral("B"),          QStringLiteral("Razm"),    QStringLiteral("S"),
                         QStringLiteral("Nv"),         QStringLiteral("BtnNum1"), QStringLiteral("Grunt_nap"),
                         QStringLiteral("Ro0_nap"),    QStringLiteral("Kp_nap"),  QStringLiteral("Kp_nap1")};
    for (const auto& f : stanNapNSizes) setup.extraFields << QLatin1String(f.field);
    // An empty result leaves the form untouched. Otherwise the record takes the common path
    // through restoreInputs, with an empty second argument because the load supplies no further
    // values.
    if (const std::optional<layerstore::Inputs> in = layerstore::load(stanapn::Tip, setup)) restoreInputs(*in, {});
}
