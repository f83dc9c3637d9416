// A size is its record. On every form, each list of sizes in turn (a construction panel's, a form's
// own list of diameters or widths): the size's value edited in its table (the materials) while the
// form shows it, the form shows the value the record holds now and calculates with it, whether it
// comes back from another window or is calculated where it stands; a calculation saved with the
// old value loads it as stored and names it, the table no longer holding it; the record deleted,
// no other size is chosen in its place and "Расчет" names the size.
#include "Database.h"
#include "KitData.h"
#include "ModalSteps.h"
#include "RegisteredFormWalk.h"
#include "SechCalc.h"
#include "SechFrame.h"
#include "SizeList.h"
#include "ValidCase.h"
#include "btnFrame.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QToolButton>
#include <cmath>
#include <iostream>

namespace {

// A list of sizes of the form: its table, the column its value grows in, the text of a row.
struct SizeChoice {
    QComboBox* list;
    QString table, field;
    std::function<QString(qint64)> textOf;
};

QList<SizeChoice> sizeChoices(TCalcForm* form)
{
    QList<SizeChoice> out;
    for (TfrmSech* p : form->findChildren<TfrmSech*>()) {
        const sech::Construction* c = sech::Find(p->cmbSech->currentText());
        if (p->window() != form || p->GetListMode() != 0 || !c) continue;
        const QString field = c->profile == sech::Profile::Angle || c->profile == sech::Profile::Strip ? QStringLiteral("Shir")
                              : c->profile == sech::Profile::Square                                      ? QStringLiteral("Storona")
                                                                                                        : QStringLiteral("Diam");
        out.append({p->cmbDiam, c->table, field, [c](qint64 key) {
                        const auto row = kitdata::sectionRow(c->table, key);
                        return row ? sech::SizeText(c->profile, *row) : QString();
                    }});
    }
    for (TSizeList* l : form->findChildren<TSizeList*>())
        if (l->combo()->window() == form)
            out.append({l->combo(), l->table(), l->field(), [l](qint64 key) {
                            const auto v = kitdata::sizeValue(l->table(), l->field(), key);
                            return v ? (v->word.isEmpty() ? num::general(v->value) : v->word) : QString();
                        }});
    return out;
}

class SizeFollowWalk : public RegisteredFormWalk {
protected:
    static void TearDownTestSuite()
    {
        std::cout << "[ size follow ] " << lists << " lists of sizes on " << forms << " forms: " << edited
                  << " followed an edit of their size after another window, " << editedShown << " where they stood, "
                  << loaded << " loads of the old size named it, " << gone << " named the size deleted\n";
    }
    static inline int forms = 0, lists = 0, edited = 0, editedShown = 0, loaded = 0, gone = 0;

    // The size's value made 5 % larger in its table: the text its row reads now.
    static QString growSize(const SizeChoice& c, qint64 key)
    {
        const double was = db::scalar(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(c.field, c.table), {key}).toDouble();
        db::exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(c.table, c.field), {std::round(was * 1.05e6) / 1e6, key});
        return c.textOf(key);
    }
    // The form's R with the list's size chosen again by the user.
    QString rChoosingAgain(QComboBox* list)
    {
        const int at = list->currentIndex();
        emit list->activated(at);
        form->Calculate(false);
        return form->resultField()->text();
    }
    // "Расчет" after an edit of the size: no message, the size's text now shown, R that of the size shown.
    bool followsEdit(QComboBox* list, const QString& now)
    {
        rec.clear();
        form->Calculate(true);
        const QString r = form->resultField()->text();
        EXPECT_EQ(rec.texts(msg::Kind::Error), QStringList());
        EXPECT_EQ(list->currentText(), now);
        if (list->currentText() != now || !rec.texts(msg::Kind::Error).isEmpty() || r.isEmpty()) return false;
        const QString chosen = rChoosingAgain(list);
        EXPECT_EQ(chosen, r) << "R is not that of the size shown";
        return chosen == r;
    }
};

TEST_P(SizeFollowWalk, ASizeEditedInItsTableIsFollowedAndNamedWhenGone)
{
    if (form->ButtonFrame1->btnAutoScore->isChecked()) form->ButtonFrame1->btnAutoScore->click();
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << rec.texts().join(u'|').toStdString();
    const QList<SizeChoice> choices = sizeChoices(form);
    if (choices.isEmpty()) GTEST_SKIP() << "no list of sizes";
    ++forms;
    QWidget elsewhere;  // another window of the program, the materials edited meanwhile
    for (const SizeChoice& c : choices) {
        QComboBox* list = c.list;
        SCOPED_TRACE(list->parentWidget()->objectName().toStdString() + "/" + list->objectName().toStdString());
        if (list->count() == 0) continue;
        // A size from the middle of the list: grown, it stays within the sizes a form offers.
        list->setCurrentIndex(list->count() / 2);
        emit list->activated(list->count() / 2);
        if (!testsupport::giveValidCase(form, rec)) continue;  // a size the form's method does not take
        ++lists;
        const QString old = list->currentText();
        const QVariant key = list->currentData();
        ASSERT_TRUE(key.isValid()) << "the size " << old.toStdString() << " is chosen by no record";
        const QSqlRecord original = [&] {
            QSqlQuery row(QSqlDatabase::database(QStringLiteral("TolmarZU32")));
            row.prepare(QStringLiteral("SELECT rowid AS rowid, * FROM %1 WHERE rowid = ?").arg(c.table));
            row.addBindValue(key);
            return row.exec() && row.next() ? row.record() : QSqlRecord();
        }();
        rec.clear();
        rec.setDefaultAnswer(msg::Answer::Yes);  // the one saved calculation, the one a load offers
        rec.queueInput(QStringLiteral("Размер"));
        form->ButtonFrame1btnSaveClick();
        ASSERT_EQ(rec.texts(msg::Kind::Error), QStringList());

        // Edited while the user is in another window, then again where the form stands.
        formactivation::windowActivated(&elsewhere);
        const QString now = growSize(c, key.toLongLong());
        formactivation::windowActivated(form);
        edited += followsEdit(list, now);
        const QString again = growSize(c, key.toLongLong());
        editedShown += followsEdit(list, again);

        // The calculation saved with the old size: loaded as stored, named.
        rec.clear();
        loadInDialog(form);
        const QStringList errors = rec.texts(msg::Kind::Error);
        const bool named = !errors.isEmpty() && errors.front().contains(u'"' + old + u'"');
        EXPECT_TRUE(named) << rec.texts().join(u'|').toStdString();
        EXPECT_FALSE(testsupport::showsResult(form));
        loaded += named && !testsupport::showsResult(form);

        // Deleted: no other size stands for it, where the form stands and after another window.
        list->setCurrentIndex(list->findData(key));
        emit list->activated(list->currentIndex());
        ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << rec.texts().join(u'|').toStdString();
        ASSERT_EQ(list->currentText(), again);
        db::exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(c.table), {key});
        bool held = true;
        for (bool away : {false, true}) {
            if (away) {
                formactivation::windowActivated(&elsewhere);
                formactivation::windowActivated(form);
            }
            rec.clear();
            form->Calculate(true);
            const QStringList said = rec.texts(msg::Kind::Error);
            const bool says = !said.isEmpty() && said.front().contains(u'"' + again + u'"');
            EXPECT_TRUE(says) << away << ": " << rec.texts().join(u'|').toStdString();
            EXPECT_EQ(list->currentIndex(), -1) << away << ": " << list->currentText().toStdString();
            EXPECT_FALSE(testsupport::showsResult(form));
            held = held && says && list->currentIndex() < 0 && !testsupport::showsResult(form);
        }
        gone += held;

        // The next list from the table as shipped and a size of its own.
        QStringList columns, marks;
        QVariantList values;
        for (int i = 0; i < original.count(); ++i) {
            columns << original.fieldName(i);
            marks << QStringLiteral("?");
            values << original.value(i);
        }
        db::exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(c.table, columns.join(u','), marks.join(u',')), values);
        formactivation::windowActivated(&elsewhere);
        formactivation::windowActivated(form);
        list->setCurrentIndex(0);
        emit list->activated(0);
    }
}

// A word in the size of a material's row (sqlite3: UPDATE st_krug SET Diam = 'шестнадцать'): each
// list of sizes of the form lists that row by its word; chosen, "Расчет" is there and names the
// word, once, with no result; the number put back, the form calculates as before.
class WordInSizeListWalk : public RegisteredFormWalk {};

TEST_P(WordInSizeListWalk, ARowWhoseSizeIsAWordIsListedByItAndNamedByTheCalculation)
{
    if (form->ButtonFrame1->btnAutoScore->isChecked()) form->ButtonFrame1->btnAutoScore->click();
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << rec.texts().join(u'|').toStdString();
    const QList<SizeChoice> choices = sizeChoices(form);
    if (choices.isEmpty()) GTEST_SKIP() << "no list of sizes";
    const QString result = form->resultField()->text();
    auto* score = form->findChild<QAbstractButton*>(QStringLiteral("btnScore"));
    ASSERT_TRUE(score);
    QWidget elsewhere;  // the table edited while another window is active
    const auto readAgain = [&] {
        formactivation::windowActivated(&elsewhere);
        formactivation::windowActivated(form);
    };
    // The list built anew from its table, as the construction chosen again or the next start builds it.
    const auto listAnew = [](QComboBox* list) {
        QWidget* w = list;
        while (w && !qobject_cast<TfrmSech*>(w)) w = w->parentWidget();
        if (auto* frame = qobject_cast<TfrmSech*>(w)) frame->cmbSechChange();
        else if (auto* sizes = list->findChild<TSizeList*>()) sizes->Refill();
    };
    for (const SizeChoice& c : choices) {
        QComboBox* list = c.list;
        SCOPED_TRACE((list->parentWidget()->objectName() + u'/' + list->objectName() + u' ' + c.table + u'.' + c.field).toStdString());
        if (list->currentIndex() < 0) continue;
        const QVariant key = list->currentData(), kept = db::scalar(
            QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(c.field, c.table), {list->currentData()});
        ASSERT_TRUE(key.isValid());
        ASSERT_TRUE(db::exec(QStringLiteral("UPDATE %1 SET %2 = 'шестнадцать' WHERE rowid = ?").arg(c.table, c.field), {key}));
        readAgain();
        listAnew(list);
        const int at = list->findData(key);
        ASSERT_GE(at, 0) << "the row is not listed";
        EXPECT_TRUE(list->itemText(at).startsWith(QStringLiteral("шестнадцать"))) << list->itemText(at).toStdString();
        list->setCurrentIndex(at);
        emit list->activated(at);
        EXPECT_TRUE(score->isEnabled()) << "\"Расчет\" is not there to name the word";
        rec.clear();
        score->click();
        const QStringList errors = rec.texts(msg::Kind::Error);
        EXPECT_EQ(errors.size(), 1) << rec.texts().join(u'|').toStdString();
        EXPECT_TRUE(!errors.isEmpty() && errors.front().startsWith(QStringLiteral("В таблице "))
                    && errors.front().endsWith(QStringLiteral("— «шестнадцать» — не число.")))
            << rec.texts().join(u'|').toStdString();
        EXPECT_FALSE(testsupport::showsResult(form));
        ASSERT_TRUE(db::exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(c.table, c.field), {kept, key}));
        readAgain();
        listAnew(list);
        list->setCurrentIndex(list->findData(key));
        emit list->activated(list->currentIndex());
        rec.clear();
        form->Calculate(true);
        EXPECT_EQ(form->resultField()->text(), result) << rec.texts().join(u'|').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Registered, SizeFollowWalk, ::testing::Range(1, 81), registeredFormName);
INSTANTIATE_TEST_SUITE_P(Registered, WordInSizeListWalk, ::testing::Range(1, 81), registeredFormName);

}  // namespace
