// A saved calculation keeps its own records: a calculation saved on every registered form (the
// save, with automatic mode off, changing no field the form shows: no result emptied), then every soil, coating and
// Hakel product renamed in its reference (and a new soil given each old soil name, with another
// range), loads back with the same inputs under the new names and the same R; once the product a
// calculation chose is gone (a Hakel product deleted, an ERICO length changed, then deleted), a
// load gives every other input back, names the missing product and shows no other product's
// values, and "Расчет" is refused; once its soils are deleted, a load names the missing soil.
// One pass over the forms for each step.
#include "CalcForm.h"
#include "DataUnit.h"
#include "DataUnit1.h"
#include "DbTable.h"
#include "FormState.h"
#include "FieldChecks.h"
#include "KitHooks.h"
#include "ModalSteps.h"
#include "RegisteredFormWalk.h"
#include "ValidCase.h"
#include "Database.h"
#include "EUFrame.h"
#include "FreshReport.h"
#include "ShellDialogsInstalled.h"
#include "NumText.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

struct NameFollowSaved {
    QString text;        // the form's list text
    QStringList state;   // what the form showed when it saved
    QString r;
    QStringList soils;   // the soils its frames showed
    QString product;     // the product its list showed (a Hakel code, an ERICO length)
    QHash<QString, QString> typed;  // the typed fields' texts by their names
};

// The list of the form's product: the Hakel codes, the ERICO lengths.
QComboBox* nameFollowProductList(TCalcForm* form)
{
    for (const char* name : {"cmbShifrElektrod", "cmbDlina"})
        if (auto* list = form->findChild<QComboBox*>(QString::fromLatin1(name))) return list;
    return nullptr;
}

// The ERICO length shown as `text` made current.
bool nameFollowLocateLength(DbTable* t, const QString& text)
{
    for (t->first(); !t->eof(); t->next())
        if (num::general(t->asFloat(QStringLiteral("L"))) == text) return true;
    return false;
}

// The material and sizes of the Hakel product `code`: what a form must not show under a code
// that is gone.
QStringList nameFollowProductTexts(const QString& code)
{
    QStringList out;
    for (DbTable* t : {DataModule1->tblHakVert, DataModule1->tblHakGor}) {
        if (!t->locate(QStringLiteral("Name"), code)) continue;
        out << t->asString(QStringLiteral("Material"));
        for (const char* f : {"D", "L", "Lv"})
            if (t->fieldIndex(QLatin1String(f)) >= 0) out << num::general(t->asFloat(QLatin1String(f)));
    }
    return out;
}

// The texts of the form's fields, typed and shown (a table's cells aside: a save may put a
// grid into its stored form, as the metal columns' distances).
QStringList nameFollowFieldTexts(TCalcForm* form)
{
    QStringList out;
    for (QLineEdit* e : form->findChildren<QLineEdit*>())
        if (e->window() == form) out << QString::fromStdString(walkFieldName(e)) + u'=' + e->text();
    out.sort();
    return out;
}

QHash<QString, QString> nameFollowTyped(TCalcForm* form)
{
    QHash<QString, QString> out;
    for (QWidget* w : typedFieldsOf(form)) out.insert(QString::fromStdString(walkFieldName(w)), FieldText(w));
    return out;
}

class NameFollowWalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(data.open(&error)) << error.toStdString();
        testsupport::registerAllForms();
    }
    void TearDown() override { testsupport::FormData::close(); }

    TCalcForm* openForm(const QString& text)
    {
        auto* form = qobject_cast<TCalcForm*>(app::openFormByListText(text));
        if (form) formactivation::windowActivated(form);
        return form;
    }
    // Every record of the reference renamed as the user does in its grid, "<name> (уточненный)".
    void renameAll(DbTable* t, const QString& field)
    {
        ASSERT_TRUE(t && (t->isActive() || t->open()));
        QStringList names;
        for (t->first(); !t->eof(); t->next()) names << t->asString(field);
        for (const QString& name : names) {
            ASSERT_TRUE(t->locate(field, name)) << name.toStdString();
            ASSERT_TRUE(t->edit());
            const QString to = name + QStringLiteral(" (уточненный)");
            t->setFieldValue(field, to);
            ASSERT_TRUE(t->post()) << name.toStdString() << ": " << rec.texts().join("|").toStdString();
            renamed.insert(name, to);
        }
    }
    // A form's state as it compares across the rename: the old names read as the new ones, and
    // no list's count of items (a soil list holds the new soils too).
    QStringList comparable(const QStringList& state, bool mapNames) const
    {
        static const QRegularExpression counted(QStringLiteral("^\\d+ (.*)$"));
        QStringList out;
        for (const QString& line : state) {
            const qsizetype eq = line.indexOf(u'=');
            QStringList cells = line.mid(eq + 1).split(u'\t');
            for (QString& cell : cells) {
                if (const auto m = counted.match(cell); m.hasMatch()) cell = m.captured(1);
                if (mapNames && renamed.contains(cell)) cell = renamed.value(cell);
                // A description names them in its sentences ("грунт - суглинок;").
                else if (mapNames && cell.contains(u'\n')) cell = renamedIn(cell);
            }
            out << line.left(eq + 1) + cells.join(u'\t');
        }
        return out;
    }

    // The old names in a text replaced by the new ones, the longest first and each once.
    QString renamedIn(QString text) const
    {
        QStringList olds = renamed.keys();
        std::sort(olds.begin(), olds.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
        for (qsizetype i = 0; i < olds.size(); ++i) text.replace(olds[i], QStringLiteral("\x01%1\x02").arg(i));
        for (qsizetype i = 0; i < olds.size(); ++i) text.replace(QStringLiteral("\x01%1\x02").arg(i), renamed.value(olds[i]));
        return text;
    }

    testsupport::FormData data;
    msg::Recorder rec;
    QHash<QString, QString> renamed;  // old name -> new name
};

QList<TSoilFrame*> nameFollowSoilFrames(TCalcForm* form)
{
    QList<TSoilFrame*> frames;
    for (TSoilFrame* f : form->findChildren<TSoilFrame*>())
        if (f->window() == form && f->ComboGrunt->currentIndex() >= 0) frames << f;
    return frames;
}

TEST_F(NameFollowWalk, ASavedCalculationKeepsItsOwnRecords)
{
    // 1. A calculation saved on every form.
    std::vector<NameFollowSaved> saved;
    int keptBySave = 0;
    for (const app::CalcForm& entry : app::calcForms()) {
        const QString text = entry.listText();
        if (!app::registeredForms().contains(text)) continue;
        TCalcForm* form = openForm(text);
        if (!form) continue;
        SCOPED_TRACE(text.toStdString());
        if (form->ButtonFrame1->btnAutoScore->isChecked()) form->ButtonFrame1->btnAutoScore->click();
        if (!testsupport::giveValidCase(form, rec)) {
            ADD_FAILURE() << "no valid case: " << rec.texts().join("|").toStdString();
            form->close();
            continue;
        }
        NameFollowSaved s{text, FormWidgetState(form), form->resultField()->text(), {}, {}, nameFollowTyped(form)};
        for (TSoilFrame* f : nameFollowSoilFrames(form)) s.soils << f->ComboGrunt->currentText();
        if (QComboBox* list = nameFollowProductList(form)) s.product = list->currentText();
        const QStringList fields = nameFollowFieldTexts(form);
        rec.clear();
        rec.queueInput(QStringLiteral("Связь"));
        form->ButtonFrame1btnSaveClick();
        EXPECT_TRUE(rec.texts(msg::Kind::Error).isEmpty()) << rec.texts().join("|").toStdString();
        const QString bySave = changedLines(fields, nameFollowFieldTexts(form));
        EXPECT_EQ(bySave, QString()) << "the save changed the form";
        if (bySave.isEmpty()) ++keptBySave;
        saved.push_back(s);
        form->close();
    }

    // 2. Every soil, coating and product renamed; each old soil name given to a new soil of
    // another range, which a load by the old name would take.
    renameAll(DataModule1->TableUde, QStringLiteral("Grunt"));
    renameAll(DataModule2->tblPokrutie0, QStringLiteral("Vid"));
    renameAll(DataModule1->tblHakVert, QStringLiteral("Name"));
    renameAll(DataModule1->tblHakGor, QStringLiteral("Name"));
    if (HasFatalFailure()) return;
    DbTable* soils = DataModule1->TableUde;
    for (auto it = renamed.cbegin(); it != renamed.cend(); ++it) {
        if (!soils->locate(QStringLiteral("Grunt"), it.value())) continue;
        const QVariant color = soils->value(QStringLiteral("GruntColor")), vkl = soils->value(QStringLiteral("Vkl"));
        ASSERT_TRUE(soils->append());
        soils->setFieldValue(QStringLiteral("Grunt"), it.key());
        soils->setFieldValue(QStringLiteral("PMin"), 1.0);
        soils->setFieldValue(QStringLiteral("PMax"), 2.0);
        soils->setFieldValue(QStringLiteral("PDefault"), 1.5);
        soils->setFieldValue(QStringLiteral("GruntColor"), color);
        soils->setFieldValue(QStringLiteral("Vkl"), vkl);
        ASSERT_TRUE(soils->post()) << it.key().toStdString() << ": " << rec.texts().join("|").toStdString();
    }

    // 3. Each loads as it was saved, under the new names; its frames showed a new soil of an old
    // name before the load.
    int same = 0;
    for (const NameFollowSaved& s : saved) {
        SCOPED_TRACE(s.text.toStdString());
        TCalcForm* form = openForm(s.text);
        ASSERT_TRUE(form);
        for (TSoilFrame* f : nameFollowSoilFrames(form)) {
            const QString shown = renamed.key(f->ComboGrunt->currentText());
            if (shown.isEmpty()) continue;
            f->selectSoil(shown);
            f->ComboGruntChange();
        }
        rec.clear();
        loadInDialog(form);
        EXPECT_TRUE(rec.texts(msg::Kind::Error).isEmpty()) << rec.texts().join("|").toStdString();
        const QString changed = changedLines(comparable(s.state, true), comparable(FormWidgetState(form), false));
        EXPECT_EQ(changed, QString());
        EXPECT_EQ(form->resultField()->text(), s.r);
        if (changed.isEmpty() && form->resultField()->text() == s.r && rec.texts(msg::Kind::Error).isEmpty()) ++same;
        form->close();
    }

    // 4. The product each calculation chose gone: a Hakel product deleted, an ERICO length
    // changed (its only name), then deleted. Before the load the form shows another product.
    const auto loadsWithoutItsProduct = [&](int& named, int& withProduct) {
        for (const NameFollowSaved& s : saved) {
            if (s.product.isEmpty()) continue;
            ++withProduct;
            SCOPED_TRACE(s.text.toStdString());
            TCalcForm* form = openForm(s.text);
            ASSERT_TRUE(form);
            QComboBox* list = nameFollowProductList(form);
            ASSERT_TRUE(list && list->count() > 0);
            list->setCurrentIndex(0);
            emit list->activated(0);
            const QStringList other = nameFollowProductTexts(list->currentText());
            rec.clear();
            loadInDialog(form);
            const QStringList errors = rec.texts(msg::Kind::Error);
            const QString gone = renamed.value(s.product, s.product);
            const bool says = !errors.isEmpty() && errors[0].contains(u'"' + gone + u'"');
            EXPECT_TRUE(says) << "missing " << gone.toStdString() << ": " << rec.texts().join("|").toStdString();
            EXPECT_FALSE(testsupport::showsResult(form));
            EXPECT_EQ(list->currentText(), QString());
            // Every other input as saved; a field the product fills shows no other product's value.
            QStringList changed;
            const QHash<QString, QString> typed = nameFollowTyped(form);
            for (auto it = s.typed.cbegin(); it != s.typed.cend(); ++it)
                if (typed.value(it.key()) != it.value())
                    changed << it.key() + QStringLiteral(": ") + it.value() + QStringLiteral(" -> ") + typed.value(it.key());
            for (QLineEdit* e : form->findChildren<QLineEdit*>())
                if (e->window() == form && e->isReadOnly() && other.contains(e->text())
                    && !s.state.contains(e->objectName() + u'=' + e->text()))
                    changed << e->objectName() + QStringLiteral(" shows the other product's ") + e->text();
            EXPECT_EQ(changed.join(QStringLiteral("; ")), QString());
            rec.clear();
            form->Calculate(true);
            EXPECT_FALSE(rec.texts(msg::Kind::Error).isEmpty()) << "\"Расчет\" is not refused";
            EXPECT_FALSE(testsupport::showsResult(form));
            if (says && changed.isEmpty() && !rec.texts(msg::Kind::Error).isEmpty() && !testsupport::showsResult(form)) ++named;
            form->close();
        }
    };
    for (const NameFollowSaved& s : saved) {
        if (s.product.isEmpty()) continue;
        if (DbTable* lengths = DataModule1->tblChemVert; s.text.contains(u"ERICO")) {
            ASSERT_TRUE(nameFollowLocateLength(lengths, s.product)) << s.product.toStdString();
            ASSERT_TRUE(lengths->edit());
            lengths->setFieldValue(QStringLiteral("L"), num::parseOr(s.product, 0) + 0.01);
            ASSERT_TRUE(lengths->post()) << rec.texts().join("|").toStdString();
            continue;
        }
        for (DbTable* t : {DataModule1->tblHakVert, DataModule1->tblHakGor})
            while (t->locate(QStringLiteral("Name"), renamed.value(s.product))) ASSERT_TRUE(t->deleteRecord());
    }
    int productNamed = 0, withProduct = 0;
    loadsWithoutItsProduct(productNamed, withProduct);
    for (const NameFollowSaved& s : saved) {
        if (!s.text.contains(u"ERICO")) continue;
        while (nameFollowLocateLength(DataModule1->tblChemVert, num::general(num::parseOr(s.product, 0) + 0.01)))
            ASSERT_TRUE(DataModule1->tblChemVert->deleteRecord());
    }
    loadsWithoutItsProduct(productNamed, withProduct);

    // 5. The renamed soils deleted: a load names the saved soil that is gone.
    for (const QString& name : renamed)
        while (soils->locate(QStringLiteral("Grunt"), name)) ASSERT_TRUE(soils->deleteRecord()) << name.toStdString();
    int named = 0, withSoil = 0;
    for (const NameFollowSaved& s : saved) {
        if (s.soils.isEmpty()) continue;
        ++withSoil;
        SCOPED_TRACE(s.text.toStdString());
        TCalcForm* form = openForm(s.text);
        ASSERT_TRUE(form);
        rec.clear();
        loadInDialog(form);
        const QStringList errors = rec.texts(msg::Kind::Error);
        bool saysSoil = false;
        for (const QString& soil : s.soils)
            if (!errors.isEmpty() && errors[0].contains(u'"' + renamed.value(soil) + u'"')) saysSoil = true;
        // A Hakel calculation lost its product at step 4: a load names one missing record, the product first.
        if (!s.product.isEmpty() && renamed.contains(s.product) && !errors.isEmpty() &&
            errors[0].contains(u'"' + renamed.value(s.product) + u'"'))
            saysSoil = true;
        EXPECT_TRUE(saysSoil) << "soils " << s.soils.join("|").toStdString() << ": " << rec.texts().join("|").toStdString();
        EXPECT_FALSE(testsupport::showsResult(form));
        if (saysSoil) ++named;
        form->close();
    }
    std::printf("[name follow] %d forms saved a calculation, %d of them unchanged by the save, %d loaded as saved after "
                "the rename; %d loads of a product gone, %d named it with the other inputs back and \"Расчет\" refused; "
                "%d with a soil, %d named it once deleted\n",
                int(saved.size()), keptBySave, same, withProduct, productNamed, withSoil, named);
}

}  // namespace

namespace {

// What a newly opened form shows of the records the settings name, once the norm object of the
// installation type and the default soil are deleted: its installation frame names the object
// missing, with no Rдоп or Rтреб of it, and each soil frame that showed the soil names it missing,
// with no other soil's range; "Расчет" names the missing soil, or, calculating without a norm,
// the missing object, and the report names the object. Never another record in their place.
TEST_F(NameFollowWalk, ANewlyOpenedFormNamesTheSettingsRecordsThatAreGone)
{
    const QString soil = db::scalar(QStringLiteral("SELECT Grunt FROM params")).toString();
    const QString object = db::scalar(QStringLiteral("SELECT Name FROM op_VL0 ORDER BY Kod")).toString();
    ASSERT_FALSE(soil.isEmpty() || object.isEmpty());
    const QString supports = QStringLiteral("опоры ВЛ и другие заземляемые объекты");
    ASSERT_TRUE(db::exec(QStringLiteral("UPDATE params SET TipEU = ?, Rtreb = 10, Rdop = 10"), {supports + " (" + object + ")"}));
    // The frames that show the default soil, as a form opens.
    QHash<QString, QStringList> showing;  // list text -> its frames showing the soil
    for (const app::CalcForm& entry : app::calcForms()) {
        const QString text = entry.listText();
        if (!app::registeredForms().contains(text)) continue;
        TCalcForm* form = openForm(text);
        if (!form) continue;
        for (TSoilFrame* f : form->findChildren<TSoilFrame*>())
            if (f->window() == form && f->ComboGrunt->currentText() == soil) showing[text] << QString::fromStdString(walkFieldName(f));
        if (form->frmEU1) {
            EXPECT_EQ(form->frmEU1->EditRtreb->text(), "10") << text.toStdString();
        }
        form->close();
    }
    EXPECT_FALSE(showing.isEmpty());
    QString error;
    ASSERT_TRUE(data.reopen(&error)) << error.toStdString();  // the forms made anew
    testsupport::registerAllForms();
    ASSERT_TRUE(db::exec(QStringLiteral("DELETE FROM op_VL1 WHERE Kod0 = (SELECT Kod FROM op_VL0 WHERE Name = ?)"), {object}));
    ASSERT_TRUE(db::exec(QStringLiteral("DELETE FROM op_VL0 WHERE Name = ?"), {object}));
    ASSERT_TRUE(db::exec(QStringLiteral("DELETE FROM P_udel WHERE Grunt = ?"), {soil}));

    const QString missingObject = supports + QStringLiteral(" («") + object + QStringLiteral("» — нет в списке)");
    int forms = 0, frames = 0, refused = 0, calculated = 0, reported = 0;
    for (const app::CalcForm& entry : app::calcForms()) {
        const QString text = entry.listText();
        if (!app::registeredForms().contains(text)) continue;
        SCOPED_TRACE(text.toStdString());
        rec.clear();
        TCalcForm* form = openForm(text);
        if (!form) continue;
        ++forms;
        if (form->ButtonFrame1->btnAutoScore->isChecked()) form->ButtonFrame1->btnAutoScore->click();
        if (TfrmEU* eu = form->frmEU1) {
            EXPECT_EQ(eu->EditTip->text(), missingObject);
            EXPECT_EQ(eu->EditRtreb->text(), "") << "Rтреб of an object that is gone";
            EXPECT_EQ(eu->rdopText(), "") << "Rдоп of an object that is gone";
        }
        for (TSoilFrame* f : form->findChildren<TSoilFrame*>()) {
            if (f->window() != form || !showing.value(text).contains(QString::fromStdString(walkFieldName(f)))) continue;
            SCOPED_TRACE(walkFieldName(f));
            ++frames;
            EXPECT_EQ(f->ComboGrunt->currentIndex(), -1) << "another soil in its place: " << f->ComboGrunt->currentText().toStdString();
            EXPECT_EQ(f->ComboGrunt->placeholderText(), QStringLiteral("«") + soil + QStringLiteral("» — нет в списке"));
            EXPECT_EQ(f->lblRMinMax->text(), "") << "a range of no soil";
        }
        auto* score = form->findChild<QAbstractButton*>(QStringLiteral("btnScore"));
        if (!score || !score->isEnabled()) {
            form->close();
            continue;
        }
        rec.clear();
        score->click();
        if (showing.contains(text)) {
            ++refused;
            EXPECT_FALSE(testsupport::showsResult(form));
            EXPECT_TRUE(rec.texts(msg::Kind::Error).join(u'|').contains(u'"' + soil + u'"')) << rec.texts().join(u'|').toStdString();
        } else if (form->frmEU1) {
            if (!testsupport::showsResult(form)) {
                testsupport::giveValidInputs(form);
                rec.clear();
                score->click();
            }
            if (testsupport::showsResult(form)) {
                ++calculated;
                EXPECT_TRUE(rec.texts(msg::Kind::Warning).join(u'|').contains(QStringLiteral("«") + object + QStringLiteral("»")))
                    << rec.texts().join(u'|').toStdString();
                if (form->frmEU1->chkInclude->isChecked()) {
                    const QStringList report = testsupport::freshReportParagraphs(form);
                    EXPECT_TRUE(report.join(u'\n').contains(QStringLiteral("Тип электроустановки: ") + missingObject))
                        << report.join(u'\n').toStdString();
                    EXPECT_FALSE(report.join(u'\n').contains(QStringLiteral("Rтреб"))) << report.join(u'\n').toStdString();
                    ++reported;
                }
            }
        }
        form->close();
    }
    std::printf("[missing settings records] %d forms opened, %d soil frames naming the soil, %d calculations refused naming it, "
                "%d calculated naming the object, %d reports\n",
                forms, frames, refused, calculated, reported);
}

}  // namespace

namespace {

// The installation frame of an open form keeps its norm object by its record: renamed (another
// object given its old name) it shows the new name and the object's own norms; deleted, it names
// the object missing, with no Rдоп or Rтреб, and "Расчет" names it beside R.
TEST_F(NameFollowWalk, AnOpenFormsInstallationKeepsItsNormObject)
{
    const testsupport::ShellDialogsInstalled shell;  // the norms the frame looks up
    const QString object = db::scalar(QStringLiteral("SELECT Name FROM op_VL0 ORDER BY Kod")).toString();
    const QString other = db::scalar(QStringLiteral("SELECT Name FROM op_VL0 ORDER BY Kod LIMIT 1 OFFSET 1")).toString();
    const QString supports = QStringLiteral("опоры ВЛ и другие заземляемые объекты");
    ASSERT_TRUE(db::exec(QStringLiteral("UPDATE params SET TipEU = ?, P = 100, Rsu = NULL, Rtreb = 10, Rdop = 10"),
                         {supports + " (" + object + ")"}));
    const app::CalcForm* entry = nullptr;
    for (const app::CalcForm& f : app::calcForms())
        if (f.list == app::CalcListKind::Single && f.item == 1) entry = &f;
    ASSERT_TRUE(entry);
    TCalcForm* form = openForm(entry->listText());
    ASSERT_TRUE(form && form->frmEU1);
    TfrmEU* eu = form->frmEU1;
    ASSERT_EQ(eu->EditTip->text(), supports + " (" + object + ")");
    QWidget elsewhere;
    DbTable* objects = DataModule1->tblOp_VL0;
    const auto rename = [&](const QString& from, const QString& to) {
        ASSERT_TRUE(objects->locate(QStringLiteral("Name"), from)) << from.toStdString();
        ASSERT_TRUE(objects->edit());
        objects->setFieldValue(QStringLiteral("Name"), to);
        ASSERT_TRUE(objects->post()) << rec.texts().join(u'|').toStdString();
    };
    formactivation::windowActivated(&elsewhere);  // the norm tables, another window of the program
    rename(object, object + "-2");
    rename(other, object);
    formactivation::windowActivated(form);
    EXPECT_EQ(eu->EditTip->text(), supports + " (" + object + "-2)");
    EXPECT_EQ(eu->rdopText(), "10");
    // Rдоп and Rтреб beside an Rсущ of 20 are the object's own (the other gives 30).
    QString rdop, rtreb;
    eu->CalcRdopRtreb(eu->EditTip->text(), eu->EditIzo->text(), eu->EditUlin->text(), eu->EditS->text(), eu->EditP->text(),
                      QStringLiteral("20"), rdop, rtreb);
    EXPECT_EQ(rdop, "10");
    EXPECT_EQ(rtreb, "20");

    formactivation::windowActivated(&elsewhere);
    ASSERT_TRUE(objects->locate(QStringLiteral("Name"), object + "-2"));
    while (DataModule1->tblOp_VL1->isActive() && !DataModule1->tblOp_VL1->isEmpty()) ASSERT_TRUE(DataModule1->tblOp_VL1->deleteRecord());
    rec.setDefaultAnswer(msg::Answer::Yes);
    ASSERT_TRUE(objects->deleteRecord()) << rec.texts().join(u'|').toStdString();
    formactivation::windowActivated(form);
    EXPECT_EQ(eu->EditTip->text(), supports + QStringLiteral(" («") + object + QStringLiteral("-2» — нет в списке)"));
    EXPECT_EQ(eu->EditRtreb->text(), "");
    EXPECT_EQ(eu->rdopText(), "");
    rec.clear();
    form->findChild<QAbstractButton*>(QStringLiteral("btnScore"))->click();
    EXPECT_TRUE(testsupport::showsResult(form));
    EXPECT_EQ(rec.texts(msg::Kind::Warning), QStringList{eu->missingObjectMessage()});
    EXPECT_TRUE(eu->missingObjectMessage().contains(QStringLiteral("«") + object + QStringLiteral("-2»")));
    form->close();
}

}  // namespace
