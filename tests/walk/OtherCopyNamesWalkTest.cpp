// A record is what a window shows, wherever it was changed. For each kind of named record a form
// or the settings show, the second copy of the program renames the record this copy shows, gives
// another record its old name, then deletes it. After each step this copy calculates, saves and
// loads (the settings: saves and opens again): the same record under its new name and the same
// R; once it is gone, the calculation and the save are refused naming it, the load names it, and
// the settings show it missing, by its name, and write nothing in its place.
#include "CalcForm.h"
#include "Database.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "FormRegistry.h"
#include "FormsWalkFixture.h"
#include "Messages.h"
#include "ModalSteps.h"
#include "NumText.h"
#include "OtherCopyRun.h"
#include "ParPrUnt.h"
#include "ValidCase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>
#include <cstdio>
#include <functional>
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

const QString kSaved = QStringLiteral("Связь");

// The three steps of the second copy on the record `shown` of `file` (its name in `field`), with
// `other` taking the old name; the name the record holds after each.
struct OtherCopySteps {
    QString file, field, shown, other;
    QString renamedTo = {};  // a name of its own where the field takes no text (a length)
    QString renamed() const { return renamedTo.isEmpty() ? shown + QStringLiteral("-Б") : renamedTo; }
    QString step(int i) const
    {
        const QString head = QStringLiteral("Запись\t") + file + u'\t' + field + u'\t';
        if (i == 0) return head + shown + u'\t' + renamed();
        if (i == 1) return head + other + u'\t' + shown;
        return head + renamed();
    }
    static const char* what(int i) { return i == 0 ? "renamed" : i == 1 ? "its old name taken" : "deleted"; }
};

// A form showing the record in a list of its own.
struct FormKind {
    const char* what;
    QString className;
    OtherCopySteps steps;
    QString list;                      // the list's objectName
    QString savedSql;                  // the saved calculation's column naming the record
    std::function<void(TCalcForm*)> prepare = {};  // what shows the list's choice (a switch)
};

class OtherCopyNames : public walk::FormsData {
protected:
    bool other(const QString& step)
    {
        QCoreApplication::processEvents();  // the user goes to the other copy: this one's action is over
        QString output;
        const bool done = walk::runOtherCopy(data.dir.path(), step, output);
        EXPECT_TRUE(done) << step.toStdString() << "\n" << output.toStdString();
        return done;
    }
    static bool names(const QStringList& errors, const QString& name)
    {
        return !errors.isEmpty() && errors.front().contains(u'"' + name + u'"');
    }
    // The class of the first form of the list of single electrodes.
    static QString firstSingle()
    {
        for (const app::CalcForm& f : app::calcForms())
            if (f.list == app::CalcListKind::Single && f.item == 1) return f.className;
        return QString();
    }
    // The form of the class opened through its list and prepared, `choice` chosen in its list
    // `listName` as the user chooses it; null (a failure said) where any of it is missing.
    static TCalcForm* openChoosing(const QString& className, const QString& listName, const QString& choice,
                                   const std::function<void(TCalcForm*)>& prepare)
    {
        const app::CalcForm* entry = app::calcFormByClass(className);
        auto* form = entry ? qobject_cast<TCalcForm*>(app::openFormByListText(entry->listText())) : nullptr;
        if (!form) {
            ADD_FAILURE() << "no form " << className.toStdString();
            return nullptr;
        }
        formactivation::windowActivated(form);
        if (prepare) prepare(form);
        auto* list = form->findChild<QComboBox*>(listName);
        const int at = list ? list->findText(choice) : -1;
        if (at < 0) {
            ADD_FAILURE() << "no «" << choice.toStdString() << "» in " << listName.toStdString();
            return nullptr;
        }
        list->setCurrentIndex(at);
        emit list->activated(at);
        return form;
    }
    msg::Recorder rec;
};

TEST_F(OtherCopyNames, AFormFollowsTheRecordItShowsWhereverItWasChanged)
{
    // Two soils of ranges of their own: one taking the other's old name gives another ρ0 and R.
    for (const QVariantList& soil : {QVariantList{QStringLiteral("Тест"), 10, 1000, 100}, QVariantList{QStringLiteral("Другой"), 1, 2, 1.5}})
        ASSERT_TRUE(db::exec(QStringLiteral("INSERT INTO P_udel (Grunt, PMin, PMax, PDefault, GruntColor, Vkl) VALUES (?, ?, ?, ?, 0, 1)"),
                             soil));
    const QString hakGor = db::scalar(QStringLiteral("SELECT Name FROM HakGoriz ORDER BY rowid")).toString();
    const QString hakGorOther = db::scalar(QStringLiteral("SELECT Name FROM HakGoriz ORDER BY rowid LIMIT 1 OFFSET 1")).toString();
    const QString single1 = firstSingle();
    const std::vector<FormKind> kinds = {
        {"soil", single1, {"P_udel.DB", "Grunt", "Тест", "Другой"}, "ComboGrunt",
         "SELECT Grunt FROM hist1 WHERE Name = ?"},
        {"coating", "TGBFundFm",
         {"pokrutie0.db", "Vid", "Полимерная мастика (эпоксидная, полиуретановая)", "Обмазочная битумная изоляция"},
         "cmbVid", "SELECT Construct FROM hist1 WHERE Name = ?",
         [](TCalcForm* form) {
             auto* on = form->findChild<QCheckBox*>(QStringLiteral("chkPokrutie"));
             if (on && !on->isChecked()) on->click();
         }},
        {"Hakel vertical product", "THakVertF", {"HakVert.db", "Name", "ЭЛ-В-N54-3", "ЭЛ-В-N54-6"}, "cmbShifrElektrod",
         "SELECT Construct FROM DGlubNap0 WHERE Name = ?"},
        {"Hakel horizontal product", "THakGorF", {"HakGoriz.db", "Name", hakGor, hakGorOther}, "cmbShifrElektrod",
         "SELECT Construct FROM DGlubNap0 WHERE Name = ?"},
        // An ERICO electrode is named by its length: corrected in the fourth decimal, R to its two stays.
        {"ERICO product", "TChemVertF", {"ChemVert.DB", "L", "3,05", "3,66", "3,0501"}, "cmbDlina",
         "SELECT replace(CAST(L AS TEXT), '.', ',') FROM hist1 WHERE Name = ?"},
    };
    QWidget elsewhere;  // another window of the program the user goes to and comes back from
    int steps = 0, held = 0;
    for (const FormKind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        TCalcForm* form = openChoosing(kind.className, kind.list, kind.steps.shown, kind.prepare);
        ASSERT_TRUE(form);
        auto* list = form->findChild<QComboBox*>(kind.list);
        ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << rec.texts().join(u'|').toStdString();
        ASSERT_EQ(list->currentText(), kind.steps.shown);
        const QString r = form->resultField()->text();

        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(OtherCopySteps::what(i));
            ++steps;
            if (!other(kind.steps.step(i))) continue;
            const QString name = kind.steps.renamed();
            const bool gone = i == 2;
            const int failures = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
            // Calculate.
            if (gone) {  // away to another window and back, as the user may be meanwhile
                formactivation::windowActivated(&elsewhere);
                formactivation::windowActivated(form);
            }
            rec.clear();
            form->Calculate(true);
            if (gone) {
                EXPECT_TRUE(names(rec.texts(msg::Kind::Error), name)) << rec.texts().join(u'|').toStdString();
                EXPECT_FALSE(testsupport::showsResult(form)) << "R " << form->resultField()->text().toStdString();
                EXPECT_NE(list->currentText(), kind.steps.shown) << "another record shown under the old name";
            } else {
                EXPECT_EQ(rec.texts(msg::Kind::Error), QStringList());
                EXPECT_EQ(list->currentText(), name);
                EXPECT_EQ(form->resultField()->text(), r);
            }
            // Save.
            rec.clear();
            if (!gone) db::exec(QStringLiteral("DELETE FROM hist1 WHERE Name = ?"), {kSaved});
            if (!gone) db::exec(QStringLiteral("DELETE FROM DGlubNap0 WHERE Name = ?"), {kSaved});
            rec.queueInput(kSaved);
            form->ButtonFrame1btnSaveClick();
            const QString saved = db::scalar(kind.savedSql, {kSaved}).toString();
            if (gone) {
                EXPECT_TRUE(names(rec.texts(msg::Kind::Error), name)) << rec.texts().join(u'|').toStdString();
            } else {
                EXPECT_EQ(rec.texts(msg::Kind::Error), QStringList());
                EXPECT_EQ(saved, name) << "the calculation saved names no record the table holds";
            }
            // Load what was saved.
            rec.clear();
            loadInDialog(form);
            if (gone) {
                EXPECT_TRUE(names(rec.texts(msg::Kind::Error), name)) << rec.texts().join(u'|').toStdString();
                EXPECT_FALSE(testsupport::showsResult(form));
            } else {
                EXPECT_EQ(rec.texts(msg::Kind::Error), QStringList());
                EXPECT_EQ(list->currentText(), name);
                EXPECT_EQ(form->resultField()->text(), r);
            }
            held += ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() == failures;
        }
        form->close();
    }
    std::printf("[other copy names] forms: %d steps of the other copy, %d held\n", steps, held);
}

// A record whose values the second copy changes under a form showing it: the form, the list that
// chooses it, the field showing the value changed, the second copy's two changes of it.
struct ValueKind {
    const char* what;
    QString className, list, choice, shows;
    std::function<QStringList(TCalcForm*)> steps;  // the second copy's steps, from what the form chose
    std::function<void(TCalcForm*)> prepare = {};
    std::function<void(TCalcForm*, int)> before = {};  // before each change
};

QString otherCopyValueStep(const QString& file, const QString& keyField, const QString& key, const QString& field,
                           const QString& value)
{
    return QStringList{QStringLiteral("Значение"), file, keyField, key, field, value}.join(u'\t');
}

// Changed by the second copy while the form shows it (automatic mode off): the form follows at once,
// showing the new value and no result of the old one; changed again with automatic mode on and
// saved at once, before this copy has seen it: the save stores R calculated from what it stores.
TEST_F(OtherCopyNames, AFormFollowsTheValuesOfItsRecordWhereverTheyWereChanged)
{
    ASSERT_TRUE(db::exec(QStringLiteral("INSERT INTO P_udel (Grunt, PMin, PMax, PDefault, GruntColor, Vkl) VALUES ('Тест', 10, 1000, 20, 0, 1)")));
    const auto soilRo0 = [](TCalcForm* form, int change) {
        form->findChild<QLineEdit*>(QStringLiteral("EditRo0"))->setText(change == 0 ? QStringLiteral("500") : QStringLiteral("300"));
    };
    const QString single1 = firstSingle();
    const auto chosenVariant = [](TCalcForm* form) {
        QSqlQuery q = db::query(QStringLiteral("SELECT Kod, Tol, Sloev FROM pokrutie1 WHERE Kod0 = ? ORDER BY Kod"),
                                {form->findChild<QComboBox*>(QStringLiteral("cmbVid"))->currentData()});
        while (q.next())
            if (num::general(q.value(1).toDouble()) == form->findChild<QComboBox*>(QStringLiteral("cmbTol"))->currentText() &&
                q.value(2).toString() == form->findChild<QComboBox*>(QStringLiteral("cmbSloev"))->currentText())
                return q.value(0).toString();
        return QString();
    };
    const QString hakGor = db::scalar(QStringLiteral("SELECT Name FROM HakGoriz ORDER BY rowid")).toString();
    const std::vector<ValueKind> kinds = {
        {"ERICO electrode", "TChemVertF", "cmbDlina", "4,57", "cmbDlina", [](TCalcForm*) {
             return QStringList{otherCopyValueStep("ChemVert.DB", "L", "4,57", "L", "4,6"), otherCopyValueStep("ChemVert.DB", "L", "4,6", "L", "4,62")};
         }},
        // ρ0 500 outside the range narrowed; 300 within the range widened again.
        {"soil range", single1, "ComboGrunt", "Тест", "lblRMinMax", [](TCalcForm*) {
             return QStringList{otherCopyValueStep("P_udel.DB", "Grunt", "Тест", "PMax", "400"), otherCopyValueStep("P_udel.DB", "Grunt", "Тест", "PMax", "600")};
         }, {}, soilRo0},
        {"coating's Ri", "TGBFundFm", "cmbVid", "Полимерная мастика (эпоксидная, полиуретановая)", "EditRi", [&](TCalcForm* form) {
             const QString kod = chosenVariant(form);
             return QStringList{otherCopyValueStep("pokrutie1.db", "Kod", kod, "Ri", "1234"), otherCopyValueStep("pokrutie1.db", "Kod", kod, "Ri", "2345")};
         }, [](TCalcForm* form) {
             auto* on = form->findChild<QCheckBox*>(QStringLiteral("chkPokrutie"));
             if (on && !on->isChecked()) on->click();
         }},
        {"Hakel vertical product", "THakVertF", "cmbShifrElektrod", "ЭЛ-В-N54-3", "EditDv", [](TCalcForm*) {
             return QStringList{otherCopyValueStep("HakVert.db", "Name", "ЭЛ-В-N54-3", "D", "0,06"), otherCopyValueStep("HakVert.db", "Name", "ЭЛ-В-N54-3", "D", "0,065")};
         }},
        {"Hakel horizontal product", "THakGorF", "cmbShifrElektrod", hakGor, "EditDe", [hakGor](TCalcForm*) {
             return QStringList{otherCopyValueStep("HakGoriz.db", "Name", hakGor, "D", "0,06"), otherCopyValueStep("HakGoriz.db", "Name", hakGor, "D", "0,065")};
         }},
    };
    const auto shown = [](TCalcForm* form, const QString& name) {
        QWidget* w = form->findChild<QWidget*>(name);
        if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
        if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
        if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
        return QStringLiteral("no ") + name;
    };
    const auto order = [](TCalcForm* form) {
        auto* line = form->findChild<QLineEdit*>(QStringLiteral("EditRaschet"));
        return line ? line->text() : QString();
    };
    int steps = 0, held = 0;
    for (const ValueKind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        TCalcForm* form = openChoosing(kind.className, kind.list, kind.choice, kind.prepare);
        ASSERT_TRUE(form);
        if (form->ButtonFrame1->btnAutoScore->isChecked()) form->ButtonFrame1->btnAutoScore->click();
        ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << rec.texts().join(u'|').toStdString();
        const QStringList changes = kind.steps(form);
        for (int i = 0; i < 2; ++i) {
            const bool automatic = i == 1;
            SCOPED_TRACE(automatic ? "automatic mode, saved at once" : "automatic mode off, followed at once");
            ++steps;
            const int failures = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
            if (form->ButtonFrame1->btnAutoScore->isChecked() != automatic) form->ButtonFrame1->btnAutoScore->click();
            if (kind.before) kind.before(form, i);
            ASSERT_TRUE(testsupport::calculatesShowingR(form, rec)) << rec.texts().join(u'|').toStdString();
            const QString value = shown(form, kind.shows), r = form->resultField()->text();
            if (!other(changes[i])) continue;
            rec.clear();
            if (!automatic) {
                // Nothing of this copy moves: the change of the file alone is followed.
                EXPECT_TRUE(QTest::qWaitFor([form] { return form->followsCurrentData(); }, 60000)) << "the form did not follow the file";
                EXPECT_NE(shown(form, kind.shows), value) << "the value of the record as it was";
                EXPECT_EQ(form->resultField()->text(), QString()) << "R " << r.toStdString() << " beside the changed value";
                EXPECT_EQ(order(form), QString()) << "the calculation order of the old value stands";
                EXPECT_FALSE(form->ButtonFrame1->btnSave->isEnabled());
            } else {
                db::exec(QStringLiteral("DELETE FROM hist1 WHERE Name = ?"), {kSaved});
                db::exec(QStringLiteral("DELETE FROM DGlubNap0 WHERE Name = ?"), {kSaved});
                rec.queueInput(kSaved);
                form->ButtonFrame1btnSaveClick();
                EXPECT_NE(shown(form, kind.shows), value) << "the value of the record as it was";
                QVariant saved = db::scalar(QStringLiteral("SELECT R FROM hist1 WHERE Name = ?"), {kSaved});
                if (!saved.isValid()) saved = db::scalar(QStringLiteral("SELECT R FROM DGlubNap0 WHERE Name = ?"), {kSaved});
                const QString standing = form->resultField()->text();
                if (standing.isEmpty()) {
                    EXPECT_FALSE(saved.isValid()) << "saved R " << saved.toString().toStdString() << " with no result shown";
                    EXPECT_FALSE(rec.boxes().empty()) << "the save stopped without a word";
                } else {
                    rec.clear();
                    form->Calculate(true);
                    EXPECT_EQ(form->resultField()->text(), standing) << "R stands beside another value";
                    EXPECT_EQ(saved.toDouble(), num::parseOr(standing, 0)) << "R saved beside values it did not come from";
                }
            }
            held += ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() == failures;
        }
        form->close();
    }
    std::printf("[other copy values] %d changes of the other copy under a form, %d held\n", steps, held);
}

// A settings' record: the list that shows it (none: the text of `edit` names it in brackets).
struct SettingKind {
    const char* what;
    OtherCopySteps steps;
    QString column;  // of params
    QString list;    // the settings dialog's list
    QString edit;    // or the field naming it "<kind> (<name>)"
    QStringList given = {};  // params columns the record gave: none shown once it is gone, and kept
    QString held(const QString& name) const
    {
        return edit.isEmpty() ? name : QStringLiteral("опоры ВЛ и другие заземляемые объекты (") + name + u')';
    }
};

TEST_F(OtherCopyNames, TheSettingsFollowTheRecordsTheyNameWhereverTheyWereChanged)
{
    const auto first = [](const char* sql) { return db::scalar(QString::fromUtf8(sql)).toString(); };
    // A second source of norms, to take the first one's name.
    ASSERT_TRUE(db::exec(QStringLiteral("INSERT INTO sRdopVar (VarName) VALUES (?)"), {QStringLiteral("Источник уточненный")}));
    const std::vector<SettingKind> kinds = {
        {"default soil", {"P_udel.DB", "Grunt", first("SELECT Grunt FROM params"),
                          first("SELECT Grunt FROM P_udel WHERE Grunt <> (SELECT Grunt FROM params) ORDER BY rowid")}, "Grunt", "cmbGrunt", {}},
        {"climatic region", {"raion.db", "Raion", first("SELECT Raion FROM params"), first("SELECT Raion FROM raion ORDER BY rowid DESC")},
         "Raion", "cmbRaion", {}},
        {"norm object",
         {"op_VL0.db", "Name", first("SELECT Name FROM op_VL0 ORDER BY Kod LIMIT 1 OFFSET 1"), first("SELECT Name FROM op_VL0 ORDER BY Kod")},
         "TipEU", {}, "EditTip", {"Rtreb", "Rdop"}},
        {"norm source",
         {"sRdopVar.db", "VarName", first("SELECT SourceRdop FROM params"), first("SELECT VarName FROM sRdopVar ORDER BY Kod DESC")},
         "SourceRdop", "cmbSourceRdop", {}},
    };
    const auto param = [](const QString& column) {
        return db::scalar(QStringLiteral("SELECT %1 FROM params").arg(column)).toString();
    };
    // A value as the dialog shows it: a field's text, a label's without its brackets.
    const auto shownValue = [](TParPrFrm* f, const QString& column) {
        if (auto* e = qobject_cast<QLineEdit*>(f->control(column))) return e->text();
        auto* label = qobject_cast<QLabel*>(f->control(column));
        return label ? label->text().remove(u'(').remove(u')') : QStringLiteral("no control");
    };
    int steps = 0, held = 0;
    for (const SettingKind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        ASSERT_FALSE(kind.steps.shown.isEmpty() || kind.steps.other.isEmpty() || kind.steps.shown == kind.steps.other);
        ASSERT_TRUE(db::exec(QStringLiteral("UPDATE params SET %1 = ?").arg(kind.column), {kind.held(kind.steps.shown)}));
        TParPrFrm* f = dlg::ensure(ParPrFrm);
        f->show();
        const auto shows = [&]() -> QString {
            if (!kind.edit.isEmpty()) return f->findChild<QLineEdit*>(kind.edit)->text();
            auto* list = kind.column == u"Grunt" ? f->soilList(kind.column) : f->findChild<QComboBox*>(kind.list);
            return list->currentIndex() >= 0 ? list->currentText() : QStringLiteral("missing ") + list->placeholderText();
        };
        ASSERT_EQ(shows(), kind.held(kind.steps.shown));
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(OtherCopySteps::what(i));
            ++steps;
            if (!other(kind.steps.step(i))) continue;
            const QString name = kind.steps.renamed();
            const int failures = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
            QStringList given;
            for (const QString& column : kind.given) given << param(column);
            // "Сохранить" in the dialog open all the while: nothing the user chose, nothing written.
            rec.clear();
            EXPECT_TRUE(f->btnSaveClick()) << rec.texts().join(u'|').toStdString();
            EXPECT_EQ(param(kind.column), kind.held(name)) << "the settings do not name the record they named";
            // Opened again: the record under its name now, or missing and named.
            f->hide();
            f->show();
            if (i < 2) {
                EXPECT_EQ(shows(), kind.held(name));
            } else {
                EXPECT_TRUE(shows().contains(name)) << shows().toStdString();
                if (kind.edit.isEmpty()) {
                    EXPECT_TRUE(shows().startsWith(QStringLiteral("missing "))) << shows().toStdString();
                } else {
                    EXPECT_TRUE(shows().contains(QStringLiteral("«") + name + QStringLiteral("» — нет в списке"))) << shows().toStdString();
                }
                for (const QString& column : kind.given)
                    EXPECT_EQ(shownValue(f, column), QString()) << column.toStdString() << ": a value of no record shown";
                EXPECT_TRUE(f->btnSaveClick()) << rec.texts().join(u'|').toStdString();
                EXPECT_EQ(param(kind.column), kind.held(name)) << "a save wrote a record the user did not choose";
                QStringList kept;
                for (const QString& column : kind.given) kept << param(column);
                EXPECT_EQ(kept, given) << "a save wrote values the user did not choose";
            }
            held += ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() == failures;
        }
        f->hide();
    }
    std::printf("[other copy names] settings: %d steps of the other copy, %d held\n", steps, held);
}

}  // namespace
