// No result outlives the data it came from: on every registered form with a soil frame, the soil
// chosen under a result is changed in "Грунты." opened by the form's own button (its accepted
// value, its range, its name). Back on the form, R and the declared results are cleared, or are
// what "Расчет" gives from what the form now shows, and the report prints the same lines after
// that calculation as before it.
#include "CalcForm.h"
#include "DataUnit.h"
#include "DbTable.h"
#include "EUCalc.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "Database.h"
#include "FormRegistry.h"
#include "FormState.h"
#include "FreshReport.h"
#include "KitHooks.h"
#include "MarkedReport.h"
#include "NumText.h"
#include "Param1Fm.h"
#include "RegisteredFormWalk.h"
#include "ReportWindow.h"
#include "ShellDialogsInstalled.h"
#include "SechFrame.h"
#include "StalUnit.h"
#include "TableRoutines.h"
#include "TestSupport.h"
#include "ValidCase.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QAbstractButton>
#include <QHash>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <optional>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTextDocument>
#include <QToolButton>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

namespace {

QStringList changedRefResults(TCalcForm* form)
{
    QStringList shown{form->resultField()->text()};
    for (QLineEdit* r : form->resultFields()) shown << r->objectName() + u'=' + r->text();
    return shown;
}

QStringList changedRefReport(TCalcForm* form)
{
    const QStringList lines = testsupport::freshReportParagraphs(form);
    QCoreApplication::processEvents();  // the report window took the focus
    formactivation::windowActivated(form);
    return lines;
}

// The form back from a dialog that changed its data: no result, or the one "Расчет" gives from
// what the form shows, with a report that prints the same lines after that calculation. In
// automatic mode a refused calculation says why, once. True when a result stands.
bool changedRefSettled(TCalcForm* form, msg::Recorder& rec, bool automatic)
{
    const QStringList shown = changedRefResults(form);
    if (shown.first().isEmpty()) {
        EXPECT_FALSE(form->ButtonFrame1->btnReport->isEnabled());
        if (automatic) {
            EXPECT_EQ(rec.boxes().size(), 1u) << rec.texts().join("|").toStdString();
        }
        return false;
    }
    const QStringList report = changedRefReport(form);
    rec.clear();
    form->Calculate(true);
    EXPECT_EQ(shown, changedRefResults(form)) << "the result stands beside " << FormWidgetState(form).join("; ").toStdString();
    EXPECT_EQ(changedLines(report, changedRefReport(form)), QString());
    return true;
}

// The first soil frame the user works with.
TSoilFrame* changedRefSoilFrame(TCalcForm* form)
{
    for (TSoilFrame* f : form->findChildren<TSoilFrame*>())
        if (f->window() == form && IsWithinReach(f->EditRo0)) return f;
    return nullptr;
}

// Changes the soils table's row of `soil` as the user does in "Грунты." and closes the dialog.
struct SoilRowChange {
    const char* what;
    std::function<void(DbTable&, double ro0)> apply;
};

const SoilRowChange soilRowChanges[] = {
    {"принятое значение", [](DbTable& t, double) {
         const double low = t.value(QStringLiteral("PMin")).toDouble(), high = t.value(QStringLiteral("PMax")).toDouble();
         t.setFieldValue(QStringLiteral("PDefault"), num::round((low + high) / 2 + 0.37, 2));
     }},
    // Narrowed so that ρ0 falls outside (ρ 100 of "суглинок" and 50 .. 90).
    {"диапазон", [](DbTable& t, double ro0) {
         t.setFieldValue(QStringLiteral("PMin"), ro0 / 2);
         t.setFieldValue(QStringLiteral("PDefault"), ro0 * 0.7);
         t.setFieldValue(QStringLiteral("PMax"), ro0 * 0.9);
     }},
    {"наименование", [](DbTable& t, double) {
         t.setFieldValue(QStringLiteral("Grunt"), t.value(QStringLiteral("Grunt")).toString() + QStringLiteral(" (уточненный)"));
     }},
};

// The shell's reference dialogs behind the forms' buttons, as the program installs them, for the
// test's time only.
class ChangedReferenceWalk : public RegisteredFormWalk {
protected:
    void SetUp() override
    {
        RegisteredFormWalk::SetUp();
        shell_.emplace();
    }
    void TearDown() override
    {
        shell_.reset();
        RegisteredFormWalk::TearDown();
    }

private:
    std::optional<testsupport::ShellDialogsInstalled> shell_;
};

TEST_P(ChangedReferenceWalk, AChangedSoilLeavesNoResultOfTheOldData)
{
    TSoilFrame* frame = changedRefSoilFrame(form);
    if (!frame) GTEST_SKIP() << "no soil frame";
    ASSERT_TRUE(form->ButtonFrame1->btnGrunt->isVisibleTo(form) && form->ButtonFrame1->btnGrunt->isEnabled());
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << "no valid case: " << rec.texts().join("|").toStdString();
    int changed = 0, standing = 0;
    for (const bool automatic : {false, true}) {
        for (const SoilRowChange& change : soilRowChanges) {
            SCOPED_TRACE(std::string(change.what) + (automatic ? ", автоматический расчет" : ""));
            if (form->ButtonFrame1->btnAutoScore->isChecked() != automatic) form->ButtonFrame1->btnAutoScore->click();
            const QString soil = frame->ComboGrunt->currentText(), ro0 = frame->EditRo0->text();
            DbTable* t = DataModule1->TableUde;
            ASSERT_TRUE(t->locate(QStringLiteral("Grunt"), soil)) << soil.toStdString();
            const QStringList fields{QStringLiteral("Grunt"), QStringLiteral("PMin"), QStringLiteral("PMax"), QStringLiteral("PDefault")};
            QVariantList row;
            for (const QString& f : fields) row << t->value(f);
            QString changedName = soil;
            testsupport::onNextModal([&] {
                ASSERT_TRUE(t->locate(QStringLiteral("Grunt"), soil));
                ASSERT_TRUE(t->edit());
                change.apply(*t, num::parseOr(ro0, 0));
                changedName = t->value(QStringLiteral("Grunt")).toString();
                ASSERT_TRUE(t->post()) << t->lastError().toStdString();
                QApplication::activeModalWidget()->close();
            });
            rec.clear();
            form->ButtonFrame1->btnGrunt->click();
            QCoreApplication::processEvents();
            formactivation::windowActivated(form);  // the focus back on the form
            ++changed;

            if (changedRefSettled(form, rec, automatic)) ++standing;
            // The row as it was, the soil and ρ0 chosen again, for the next change.
            ASSERT_TRUE(t->locate(QStringLiteral("Grunt"), changedName));
            ASSERT_TRUE(t->edit());
            for (qsizetype i = 0; i < fields.size(); ++i) t->setFieldValue(fields[i], row[i]);
            ASSERT_TRUE(t->post()) << t->lastError().toStdString();
            frame->RememberSoil();
            frame->SavedGrunt = soil;
            frame->SavedRo0 = ro0;
            frame->InitSoil(QString());
            testsupport::fillBoltDistances(form);
            ASSERT_TRUE(testsupport::calculatesShowingR(form, rec)) << rec.texts().join("|").toStdString();
        }
    }
    std::printf("[changed reference] %s: %d changes of the soil under a result, %d left it standing\n",
                text.toStdString().c_str(), changed, standing);
    form->close();
}

// A soil a frame shows renamed in "Грунты.", each frame's in turn (its default among them, as the
// lower layer's глина): back on the form every frame shows a soil the list offers with its values
// (ρ0 within the range its label names), and "Расчет" takes them as before.
TEST_P(ChangedReferenceWalk, ARenamedSoilLeavesEveryFrameWithASoil)
{
    QList<TSoilFrame*> frames;
    for (TSoilFrame* f : form->findChildren<TSoilFrame*>())
        if (f->window() == form && IsWithinReach(f->EditRo0)) frames << f;
    if (frames.isEmpty()) GTEST_SKIP() << "no soil frame";
    if (form->ButtonFrame1->btnAutoScore->isChecked()) form->ButtonFrame1->btnAutoScore->click();
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << "no valid case: " << rec.texts().join("|").toStdString();
    struct Shown {
        QString soil, ro0, k;
    };
    QList<Shown> before;
    for (TSoilFrame* f : frames) before.append({f->ComboGrunt->currentText(), f->EditRo0->text(), f->EditPKV->text()});
    DbTable* t = DataModule1->TableUde;
    int renamed = 0;
    for (qsizetype i = 0; i < frames.size(); ++i) {
        const QString soil = before[i].soil, name = soil + QStringLiteral(" (уточненный)");
        SCOPED_TRACE(frames[i]->objectName().toStdString() + ": " + soil.toStdString());
        testsupport::onNextModal([&] {
            ASSERT_TRUE(t->locate(QStringLiteral("Grunt"), soil)) << soil.toStdString();
            ASSERT_TRUE(t->edit());
            t->setFieldValue(QStringLiteral("Grunt"), name);
            ASSERT_TRUE(t->post()) << t->lastError().toStdString();
            QApplication::activeModalWidget()->close();
        });
        form->ButtonFrame1->btnGrunt->click();
        QCoreApplication::processEvents();
        formactivation::windowActivated(form);
        ++renamed;
        for (TSoilFrame* f : frames) {
            SCOPED_TRACE(f->objectName().toStdString());
            EXPECT_GE(f->ComboGrunt->currentIndex(), 0) << "no soil shown";
            const double ro0 = num::parseOr(f->EditRo0->text(), 0);
            EXPECT_FALSE(f->lblRMinMax->text().isEmpty());
            EXPECT_TRUE(ro0 > 0 && ro0 >= f->GetRoMin() && ro0 <= f->GetRoMax())
                << "ρ0 " << f->EditRo0->text().toStdString() << ' ' << f->lblRMinMax->text().toStdString();
        }
        EXPECT_TRUE(form->findChild<QAbstractButton*>(QStringLiteral("btnScore"))->isEnabled()) << "\"Расчет\" waits";
        // The name back, every frame's soil and values chosen again.
        ASSERT_TRUE(t->locate(QStringLiteral("Grunt"), name));
        ASSERT_TRUE(t->edit());
        t->setFieldValue(QStringLiteral("Grunt"), soil);
        ASSERT_TRUE(t->post()) << t->lastError().toStdString();
        for (qsizetype j = 0; j < frames.size(); ++j) {
            FillSoilList(frames[j]->ComboGrunt);
            frames[j]->selectSoil(before[j].soil);
            frames[j]->ComboGruntChange();
            frames[j]->EditRo0->setText(before[j].ro0);
            frames[j]->EditPKV->setText(before[j].k);
        }
        testsupport::fillBoltDistances(form);
        ASSERT_TRUE(testsupport::calculatesShowingR(form, rec)) << rec.texts().join("|").toStdString();
    }
    std::printf("[changed reference] %s: %d soils renamed under their frames\n", text.toStdString().c_str(), renamed);
    form->close();
}

// The same for the chosen size of a construction changed in the materials reference opened by
// the form's own button (its first dimension a tenth larger, as the user types it over).
TEST_P(ChangedReferenceWalk, AChangedMaterialLeavesNoResultOfTheOldData)
{
    TfrmSech* section = nullptr;
    for (TfrmSech* s : form->findChildren<TfrmSech*>())
        if (!section && s->window() == form && IsWithinReach(s->cmbDiam)) section = s;
    if (!section) GTEST_SKIP() << "no construction frame";
    ASSERT_TRUE(form->ButtonFrame1->btnMaterial->isVisibleTo(form) && form->ButtonFrame1->btnMaterial->isEnabled());
    if (form->ButtonFrame1->btnAutoScore->isChecked()) form->ButtonFrame1->btnAutoScore->click();
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << "no valid case: " << rec.texts().join("|").toStdString();
    QString changed;
    testsupport::onNextModal([&] {
        auto* dialog = qobject_cast<TStalForm*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        DbTable* t = TStalForm::itemTable(dialog->itemIndex());
        ASSERT_TRUE(t && t->edit());
        const double first = t->value(0).toDouble();
        t->setFieldValue(0, num::round(first * 1.1, 6));
        changed = t->fieldName(0) + u' ' + num::general(first) + QStringLiteral(" -> ") + t->displayText(0);
        ASSERT_TRUE(t->post()) << t->lastError().toStdString();
        dialog->close();
    });
    rec.clear();
    form->ButtonFrame1->btnMaterial->click();
    QCoreApplication::processEvents();
    formactivation::windowActivated(form);
    SCOPED_TRACE(changed.toStdString());
    ASSERT_FALSE(changed.isEmpty());
    changedRefSettled(form, rec, false);
    std::printf("[changed reference] %s: %s under a result\n", text.toStdString().c_str(), changed.toStdString().c_str());
    form->close();
}

// The values of every record a form follows changed in the database itself, as another window of
// the program or another copy writes them: the soils' accepted values (nothing the form shows
// changes: the result stands), the soils' ranges (ρ0 falls outside them), every size of the
// steel tables, the coatings' Ri, the Hakel products' and the ERICO electrodes' dimensions.
struct FollowedValueChange {
    const char* what;
    QStringList tables;   // empty: the steel tables of the materials reference
    const char* set;      // the assignments of the UPDATE; empty: every REAL column a tenth larger
    bool kept = false;    // nothing the form shows comes from it: the result stands
};

// A form follows at most one kind of product or size: their changes are made together.
const FollowedValueChange followedValueChanges[] = {
    {"принятые значения грунтов", {"P_udel"}, "PDefault = round((PMin + PMax) / 2 + 0.37, 2)", true},
    {"диапазоны грунтов", {"P_udel"}, "PMax = PMin, PMin = PMin / 2, PDefault = PMin * 0.75"},
    {"размеры стали, Ri покрытий, изделия Hakel и ERICO", {}, ""},
};

QStringList followedValueTables(const FollowedValueChange& change)
{
    QStringList tables = change.tables;
    if (tables.isEmpty()) {
        for (int i = 0; i < TStalForm::ItemCount; ++i)
            if (DbTable* t = TStalForm::itemTable(i); t && !tables.contains(t->tableName(), Qt::CaseInsensitive)) tables << t->tableName();
        for (const char* t : {"pokrutie1", "HakVert", "HakGoriz", "ChemVert"})
            if (!tables.contains(QLatin1String(t), Qt::CaseInsensitive)) tables << QString::fromLatin1(t);
    }
    return tables;
}

// The rows of the tables kept aside, to be put back as they were (their keys too).
void keepFollowedRows(const QStringList& tables)
{
    for (const QString& table : tables) {
        db::exec(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(db::quoted(QStringLiteral("kept_") + table)));
        ASSERT_TRUE(db::exec(QStringLiteral("CREATE TEMP TABLE %1 AS SELECT rowid AS kept_rowid, * FROM %2")
                                 .arg(db::quoted(QStringLiteral("kept_") + table), db::quoted(table))));
    }
}

void putFollowedRowsBack(const QStringList& tables)
{
    db::Transaction once;  // one write of the file, not one for each table
    for (const QString& table : tables) {
        QStringList columns;
        QSqlQuery info = db::query(QStringLiteral("PRAGMA table_info(%1)").arg(db::quoted(table)));
        while (info.next()) columns << db::quoted(info.value(1).toString());
        ASSERT_TRUE(db::exec(QStringLiteral("DELETE FROM %1").arg(db::quoted(table))));
        ASSERT_TRUE(db::exec(QStringLiteral("INSERT INTO %1 (rowid, %2) SELECT kept_rowid, %2 FROM temp.%3")
                                 .arg(db::quoted(table), columns.join(u','), db::quoted(QStringLiteral("kept_") + table))));
    }
    ASSERT_TRUE(once.commit());
}

void changeFollowedValues(const FollowedValueChange& change)
{
    db::Transaction once;
    for (const QString& table : followedValueTables(change)) {
        QString set = QString::fromUtf8(change.set);
        if (set.isEmpty()) {
            QStringList columns;
            QSqlQuery info = db::query(QStringLiteral("PRAGMA table_info(%1)").arg(db::quoted(table)));
            while (info.next())
                if (info.value(2).toString().compare(QLatin1String("REAL"), Qt::CaseInsensitive) == 0)
                    columns << db::quoted(info.value(1).toString()) + QStringLiteral(" = round(") + db::quoted(info.value(1).toString())
                                   + QStringLiteral(" * 1.1, 6)");
            set = columns.join(QStringLiteral(", "));
        }
        ASSERT_FALSE(set.isEmpty()) << table.toStdString();
        ASSERT_TRUE(db::exec(QStringLiteral("UPDATE %1 SET %2").arg(db::quoted(table), set))) << table.toStdString();
    }
    ASSERT_TRUE(once.commit());
}

// R as the form's store saved it under `name`; nothing when none was saved.
std::optional<double> changedRefSavedR(TCalcForm* form, const QString& name)
{
    static const QHash<app::SavedStore, QString> tables{{app::SavedStore::Hist1, QStringLiteral("hist1")},
                                                         {app::SavedStore::DGlubNap0, QStringLiteral("DGlubNap0")},
                                                         {app::SavedStore::HistMK0, QStringLiteral("histmk0")},
                                                         {app::SavedStore::History, QStringLiteral("history")}};
    const app::CalcForm* entry = app::calcFormByClass(QLatin1String(form->metaObject()->className()));
    if (!entry) return std::nullopt;
    const QVariant r = db::scalar(QStringLiteral("SELECT R FROM %1 WHERE Name = ? ORDER BY Kod DESC").arg(tables.value(entry->store)), {name});
    return r.isValid() && !r.isNull() ? std::optional<double>(r.toDouble()) : std::nullopt;
}

// The order of the calculation the form shows: its line, or the memo of its order panel.
QString changedRefOrder(TCalcForm* form)
{
    QString order;
    if (auto* line = form->findChild<QLineEdit*>(QStringLiteral("EditRaschet"))) order += line->text();
    if (auto* panel = form->findChild<QWidget*>(QStringLiteral("PanelRaschet")))
        for (auto* memo : panel->findChildren<QPlainTextEdit*>()) order += memo->toPlainText();
    return order;
}

TEST_P(ChangedReferenceWalk, ChangedValuesOfFollowedRecordsLeaveNoResultOfTheOldOnes)
{
    QWidget elsewhere;  // another window of the program the user goes to and comes back from
    db::exec(QStringLiteral("PRAGMA synchronous = OFF"));  // the walk's many writes, each not waited for on the disk
    int changes = 0, followed = 0, cleared = 0, recalculated = 0, saved = 0;
    // Saved at once under the form, automatic mode off and on; activated again after another window.
    const std::pair<bool, bool> rounds[] = {{false, true}, {true, true}, {false, false}};
    for (const auto& [automatic, saveAtOnce] : rounds) {
        if (form->ButtonFrame1->btnAutoScore->isChecked() != automatic) form->ButtonFrame1->btnAutoScore->click();
        {
            for (const FollowedValueChange& change : followedValueChanges) {
                SCOPED_TRACE(std::string(change.what) + (automatic ? ", автоматический расчет" : "")
                             + (saveAtOnce ? ", сохранен сразу" : ", после другого окна"));
                ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << "no valid case: " << rec.texts().join("|").toStdString();
                const QStringList before = FormWidgetState(form), beforeResults = changedRefResults(form) << changedRefOrder(form);
                const QString r = form->resultField()->text();
                ++changes;
                const QStringList tables = followedValueTables(change);
                keepFollowedRows(tables);
                // Changed in another window of the program, or under the form by another copy.
                if (!saveAtOnce) formactivation::windowActivated(&elsewhere);
                changeFollowedValues(change);
                if (HasFatalFailure()) return;
                struct PutBack {
                    QStringList tables;
                    QWidget* elsewhere;
                    TCalcForm* form;
                    ~PutBack()
                    {
                        formactivation::windowActivated(elsewhere);
                        putFollowedRowsBack(tables);
                        formactivation::windowActivated(form);
                    }
                } putBack{tables, &elsewhere, form};
                rec.clear();
                std::optional<double> savedR;
                if (saveAtOnce) {
                    rec.setDefaultAnswer(msg::Answer::Yes);  // the calculation saved before replaced
                    rec.queueInput(QStringLiteral("Изменение"));
                    form->ButtonFrame1btnSaveClick();
                    savedR = changedRefSavedR(form, QStringLiteral("Изменение"));
                    db::Transaction once;
                    for (const char* store : {"hist1", "DGlubNap0", "histmk0", "history"})
                        db::exec(QStringLiteral("DELETE FROM %1 WHERE Name = 'Изменение'").arg(QLatin1String(store)));
                    once.commit();
                } else {
                    formactivation::windowActivated(form);
                }
                // What a save changes of the form itself (a derived value it clears) is no result of the data.
                const auto shownNow = [&] { return saveAtOnce ? changedRefResults(form) << changedRefOrder(form) : FormWidgetState(form); };
                const QStringList settled = FormWidgetState(form);
                if (settled != before) ++followed;
                if (change.kept) {
                    EXPECT_EQ(changedLines(saveAtOnce ? beforeResults : before, shownNow()), QString()) << "the form changed with nothing it shows";
                }
                if (!testsupport::showsResult(form)) {
                    ++cleared;
                    EXPECT_EQ(changedRefOrder(form), QString()) << "the order of the result cleared stands";
                    EXPECT_FALSE(form->ButtonFrame1->btnSave->isEnabled());
                    EXPECT_FALSE(savedR.has_value()) << "saved R " << *savedR << " beside inputs it did not come from";
                    if (saveAtOnce && !automatic && rec.boxes().empty()) ADD_FAILURE() << "the save stopped without a word";
                    continue;
                }
                if (form->resultField()->text() != r) ++recalculated;
                // What stands is what "Расчет" gives from what the form shows now.
                const QStringList shown = shownNow();
                rec.clear();
                form->Calculate(true);
                EXPECT_EQ(rec.texts(), QStringList());
                EXPECT_EQ(changedLines(shown, shownNow()), QString()) << "the result stands beside other inputs";
                if (saveAtOnce && form->ButtonFrame1->btnSave->isVisibleTo(form)) {
                    ++saved;
                    EXPECT_TRUE(savedR.has_value()) << "nothing saved: " << rec.texts().join("|").toStdString();
                    if (savedR) {
                        EXPECT_EQ(*savedR, num::parseOr(form->resultField()->text(), 0)) << "R saved beside other inputs";
                    }
                }
            }
        }
    }
    std::printf("[changed values] %s: %d changes of followed records, %d followed by the form, %d results cleared, "
                "%d calculated again, %d saves\n",
                text.toStdString().c_str(), changes, followed, cleared, recalculated, saved);
    form->close();
}

INSTANTIATE_TEST_SUITE_P(Registered, ChangedReferenceWalk, ::testing::Range(1, 81), registeredFormName);

}  // namespace
