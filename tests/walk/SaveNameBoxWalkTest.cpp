// Every save under a name the user gives. The box that asks a saved calculation's name, as every
// registered form opens it: its caption and its default name read whole on the screen. And each
// form's save, the fitting set of the fitting settings and both constructors' "Сохранить как...":
// a name already saved, typed in another letter case or with spaces at its ends, replaces that
// record only after the question (a name is stored without spaces at its ends), "Нет" (the default) asking the name again with the text typed and leaving the record
// as it was, "Да" replacing it. Where two records of the name stand (a database written before names
// stood once; the one opened with spaces at its ends), the one the user opened is the one replaced.
#include "WindowWalk.h"

#include "AllForms.h"
#include "CalcForm.h"
#include "CreateKontU.h"
#include "CreateZUU.h"
#include "Database.h"
#include "DbGrid.h"
#include "DbTable.h"
#include "FormData.h"
#include "FormRegistry.h"
#include "KitData.h"
#include "KontStore.h"
#include "Messages.h"
#include "OpenUnit.h"
#include "OtherCopyWrite.h"
#include "ParamUnt.h"
#include "ScreenFit.h"
#include "TestEntry.h"
#include "TestSupport.h"
#include "ValidCase.h"
#include "btnFrame.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <chrono>
#include <functional>
#include <utility>
#include <gtest/gtest.h>
#include <memory>

namespace {

// What a title bar needs for a caption: the text in the widest usual title font, and room for
// the window's icon and its three buttons.
int saveBoxTitleNeed(const QString& caption)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(caption) + 4 * 24;
}

struct SaveBoxSeen {
    QString caption, defaultName;
    int width = 0, titleNeed = 0;
    QStringList clipped;
    QString other;  // a box that is not the name box
};

const QString kFirstName = QStringLiteral("Дубль");
const QString kSecondName = QStringLiteral("дубль");
const QString kOpenedName = QStringLiteral("ДУБЛЬ");
// The copy as a database written before names were stored trimmed holds it.
const QString kOpenedStored = kOpenedName + u' ';

// The tables that keep records by name, with the word the question names their records by.
struct NamedStore {
    QString table, kind;
};
const NamedStore kNamedStores[] = {
    {QStringLiteral("hist1"), QStringLiteral("Расчет")},     {QStringLiteral("DGlubNap0"), QStringLiteral("Расчет")},
    {QStringLiteral("histmk0"), QStringLiteral("Расчет")},   {QStringLiteral("history"), QStringLiteral("Расчет")},
    {QStringLiteral("podbor0"), QStringLiteral("Набор параметров подбора")},
    {QStringLiteral("project"), QStringLiteral("Проект")},  {QStringLiteral("proj_kont"), QStringLiteral("Проект")},
};

// The rows of a record that go with it, by Kod0.
QStringList saveWalkDetails(const QString& table)
{
    if (table == u"DGlubNap0") return {QStringLiteral("DGlubNap1"), QStringLiteral("DGlubNap2")};
    if (table == u"histmk0") return {QStringLiteral("histmk1")};
    if (table == u"podbor0") return {QStringLiteral("podbor1")};
    if (table == u"proj_kont") return {QStringLiteral("land_kont")};
    return {};
}

// The columns of a table but its key.
QString saveWalkColumns(const QString& table)
{
    QStringList columns;
    QSqlQuery q = db::query(QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE name <> 'Kod'"), {table});
    while (q.next()) columns << db::quoted(q.value(0).toString());
    return columns.join(u", ");
}

// A copy of the record `kod` with its rows, named `name`, written behind the program's back; its Kod.
qint64 saveWalkCopy(const QString& table, qint64 kod, const QString& name)
{
    const QString columns = saveWalkColumns(table);
    db::exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %1 WHERE Kod = ?").arg(table, columns), {kod});
    const qint64 copy = db::scalar(QStringLiteral("SELECT MAX(Kod) FROM ") + table).toLongLong();
    db::exec(QStringLiteral("UPDATE %1 SET Name = ? WHERE Kod = ?").arg(table), {name, copy});
    for (const QString& detail : saveWalkDetails(table)) {
        const QString rest = saveWalkColumns(detail).remove(QStringLiteral("\"Kod0\", "));
        db::exec(QStringLiteral("INSERT INTO %1 (Kod0, %2) SELECT ?, %2 FROM %1 WHERE Kod0 = ?").arg(detail, rest), {copy, kod});
    }
    return copy;
}

// A stored record: its table and every field as text.
struct SavedRow {
    const NamedStore* store = nullptr;
    QStringList fields;
};

// The records of the walk's name (either letter case) in every store.
std::vector<SavedRow> saveWalkRows()
{
    std::vector<SavedRow> rows;
    for (const NamedStore& s : kNamedStores) {
        QSqlQuery q = db::query(QStringLiteral("SELECT * FROM ") + s.table);
        while (q.next()) {
            const QSqlRecord r = q.record();
            if (r.value(QStringLiteral("Name")).toString().trimmed().compare(kFirstName, Qt::CaseInsensitive) != 0) continue;
            SavedRow row{&s, {}};
            for (int i = 0; i < r.count(); ++i) row.fields << r.fieldName(i) + u'=' + r.value(i).toString();
            rows.push_back(row);
        }
    }
    return rows;
}

int saveWalkCount(const QString& table) { return db::scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }

// `load` opens a load dialog; the record `kod` is chosen in its list and taken with OK, as the user does.
void saveWalkPick(qint64 kod, const std::function<void()>& load)
{
    bool picked = false;
    testsupport::onNextModal([kod, &picked] {
        QWidget* box = QApplication::activeModalWidget();
        for (DbGrid* grid : box->findChildren<DbGrid*>()) {
            DbTable* t = grid->table();
            if (!t || t->master() || t->fieldIndex(QStringLiteral("Kod")) < 0) continue;
            picked = t->locate(QStringLiteral("Kod"), kod);
            break;
        }
        auto* ok = box->findChild<QPushButton*>(QStringLiteral("btnOK"));
        if (picked && ok && ok->isEnabled()) ok->click();
        else if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->reject();
    });
    load();
    EXPECT_TRUE(picked) << "the record " << kod << " is not in the load list";
}

class SaveNameBoxWalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::registerAllForms();
        QString error;
        ASSERT_TRUE(data.open(&error)) << error.toStdString();
    }
    void TearDown() override { testsupport::FormData::close(); }

    // One save by name: `save` saves under the name the recorder gives, as the user does. Saved
    // as "Дубль", then again as "дубль" with "Нет" and Cancel, then with "Да". Then a copy named
    // "ДУБЛЬ" is put beside it behind the program's back, `open` opens that copy as the user does,
    // and a save as "Дубль" with "Да" replaces the copy, never the record beside it.
    void tryPath(const QString& path, const std::function<void()>& save, const std::function<void(qint64)>& open)
    {
        SCOPED_TRACE(path.toStdString());
        msg::Recorder boxes;
        ++tried;
        for (const NamedStore& s : kNamedStores)  // an earlier path's record (a store or code shared)
            db::exec(QStringLiteral("UPDATE %1 SET Name = ? WHERE TRIM(Name) IN (?, ?, ?)").arg(s.table),
                     {QStringLiteral("Путь ") + QString::number(tried), kFirstName, kSecondName, kOpenedName});

        boxes.queueInput(QStringLiteral("  ") + kFirstName + u' ');
        save();
        const std::vector<SavedRow> first = saveWalkRows();
        ASSERT_EQ(first.size(), 1u) << "saved as «Дубль» in no store or in several: " << boxes.texts().join(u'|').toStdString();
        const NamedStore& store = *first.front().store;
        EXPECT_TRUE(first.front().fields.contains(QStringLiteral("Name=") + kFirstName)) << "stored with its spaces";
        EXPECT_TRUE(boxes.texts(msg::Kind::Question).isEmpty()) << boxes.texts().join(u'|').toStdString();
        const int records = saveWalkCount(store.table);

        boxes.clear();
        boxes.queueInput(kSecondName);
        boxes.queueAnswer(msg::Answer::No);
        boxes.queueInput(std::nullopt);
        save();
        const QString question = store.kind + QStringLiteral(" «Дубль» уже сохранен. Заменить его?");
        QStringList asked;
        for (const msg::Box& b : boxes.boxes())
            asked << (b.kind == msg::Kind::Input ? QStringLiteral("input offering ") + b.offered : b.text);
        ASSERT_EQ(asked.size(), 3) << asked.join(u'|').toStdString();
        EXPECT_EQ(asked[1], question);
        EXPECT_EQ(asked[2], QStringLiteral("input offering ") + kSecondName) << "the text typed is not kept";
        const std::vector<SavedRow> kept = saveWalkRows();
        ASSERT_EQ(kept.size(), 1u) << "«Нет» left " << kept.size() << " records of the name";
        EXPECT_EQ(kept.front().fields, first.front().fields) << "«Нет» changed the stored record";
        EXPECT_EQ(saveWalkCount(store.table), records);

        boxes.clear();
        boxes.queueInput(kSecondName + QStringLiteral("  "));
        boxes.queueAnswer(msg::Answer::Yes);
        save();
        EXPECT_EQ(boxes.texts(msg::Kind::Question), QStringList{question});
        const std::vector<SavedRow> replaced = saveWalkRows();
        ASSERT_EQ(replaced.size(), 1u) << "«Да» left " << replaced.size() << " records of the name";
        EXPECT_TRUE(replaced.front().fields.contains(QStringLiteral("Name=") + kSecondName)) << "«Да» did not replace it";
        EXPECT_EQ(saveWalkCount(store.table), records);
        ++paths[store.table];

        const qint64 beside = db::scalar(QStringLiteral("SELECT Kod FROM %1 WHERE Name = ?").arg(store.table), {kSecondName})
                                  .toLongLong();
        const qint64 copy = saveWalkCopy(store.table, beside, kOpenedStored);
        {
            msg::Recorder quiet;  // what the load says of the copy's values is not the matter here
            open(copy);
        }
        const std::vector<SavedRow> two = saveWalkRows();
        boxes.clear();
        boxes.queueInput(kFirstName);
        boxes.queueAnswer(msg::Answer::Yes);
        save();
        EXPECT_EQ(boxes.texts(msg::Kind::Question),
                  QStringList{store.kind + QStringLiteral(" «ДУБЛЬ» уже сохранен. Заменить его?")})
            << "the save does not name the record opened";
        const std::vector<SavedRow> after = saveWalkRows();
        ASSERT_EQ(after.size(), 2u) << "two records of the name before the save, " << after.size() << " after";
        int opened = 0, untouched = 0;
        for (const SavedRow& row : after) {
            if (row.fields.contains(QStringLiteral("Name=") + kOpenedStored)) ++opened;
            for (const SavedRow& before : two)
                if (before.fields.contains(QStringLiteral("Name=") + kSecondName) && row.fields == before.fields) ++untouched;
        }
        EXPECT_EQ(opened, 0) << "the record opened was not replaced";
        EXPECT_EQ(untouched, 1) << "the record beside the one opened was replaced";
        if (opened != 0 || untouched != 1) ++missed;

        // Another copy saves under a new name between this copy's look-up of it and its write:
        // the write meets the other copy's record and asks about it; "Нет" keeps it.
        const QString race = QStringLiteral("Гонка");
        const QString columns = saveWalkColumns(store.table);
        testsupport::OtherCopyWrite other(db::path());
        boxes.clear();
        boxes.queueInput(race);
        boxes.queueAnswer(msg::Answer::No);
        boxes.queueInput(std::nullopt);
        bool started = false;
        boxes.whenSaid([&](const msg::Box& b) {
            if (b.kind != msg::Kind::Input || std::exchange(started, true)) return;
            EXPECT_TRUE(other.start({QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %1 WHERE Kod = %3")
                                         .arg(store.table, columns)
                                         .arg(beside),
                                     QStringLiteral("UPDATE %1 SET Name = '%2' WHERE Kod = (SELECT MAX(Kod) FROM %1)")
                                         .arg(store.table, race)},
                                    std::chrono::milliseconds(120)))
                << other.error().toStdString();
        });
        save();
        EXPECT_TRUE(other.finish()) << "the other copy did not commit: " << other.error().toStdString();
        boxes.whenSaid({});
        EXPECT_EQ(boxes.texts(msg::Kind::Question), QStringList{store.kind + QStringLiteral(" «Гонка» уже сохранен. Заменить его?")})
            << "the other copy's record was not asked about: " << boxes.texts().join(u'|').toStdString();
        EXPECT_EQ(db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Name = ?").arg(store.table), {race}).toInt(), 1);
        EXPECT_EQ(saveWalkCount(store.table), records + 2) << "the copy beside and the other copy's record";
        db::exec(QStringLiteral("UPDATE %1 SET Name = ? WHERE Name = ?").arg(store.table),
                 {QStringLiteral("Гонка ") + QString::number(tried), race});
    }

    // The fitting settings of the standard device: a set of one parameter saved by name.
    void tryFittingSet(TCalcForm* form)
    {
        testsupport::onNextModal([this] {
            auto* dialog = qobject_cast<TParamFrm*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog) << "the fitting settings did not open";
            dialog->EditR->setText(QStringLiteral("4"));
            dialog->ListBox1->setCurrentRow(0);
            dialog->btnAdd->click();
            tryPath(QStringLiteral("the fitting set"), [dialog] { dialog->btnSave->click(); },
                    [dialog](qint64 kod) { saveWalkPick(kod, [dialog] { dialog->btnLoad->click(); }); });
            dialog->reject();
        });
        msg::Recorder quiet;  // the fitting cancelled says nothing
        form->ButtonFrame1->btnPodbor->click();
    }

    // A constructor with one project open: its copy saved under a name.
    template <class Constructor>
    void tryConstructor(const QString& path, const std::function<std::optional<qint64>()>& create)
    {
        ASSERT_TRUE(create());
        msg::Recorder quiet;
        auto form = std::make_unique<Constructor>();
        form->runDialog = [](QDialog*) { return false; };
        form->show();
        ASSERT_TRUE(form->openProject());
        QAction* saveAs = form->menuItem(QStringLiteral("mnSaveAsProj"));
        ASSERT_TRUE(saveAs && saveAs->isEnabled());
        Constructor* shown = form.get();
        tryPath(path, [saveAs] { saveAs->trigger(); }, [shown](qint64 kod) {
            // "Открыть...": the project of that Kod chosen in the list, as the user clicks it.
            shown->runDialog = [kod](QDialog* d) {
                auto* list = qobject_cast<zu::TOpenForm*>(d);
                if (!list) return false;
                for (int row = 0; row < list->DBGrid1->rowCount(); ++row) {
                    list->DBGrid1->setCurrentCell(row, 0);
                    if (list->chosen() == kod) return true;
                }
                return false;
            };
            shown->menuItem(QStringLiteral("mnOpenProj"))->trigger();
            shown->runDialog = [](QDialog*) { return false; };
            EXPECT_EQ(shown->openProject() ? shown->openProject()->kod : 0, kod) << "the copy did not open";
        });
        form->hide();
    }

    int tried = 0, missed = 0;
    QHash<QString, int> paths;

    testsupport::FormData data;
};

TEST_F(SaveNameBoxWalk, TheNameBoxReadsWholeAndANameSavedIsReplacedOnlyWhenTheUserSaysSo)
{
    int walked = 0;
    for (const QString& text : app::registeredForms()) {
        auto* form = qobject_cast<TCalcForm*>(app::openFormByListText(text));
        if (!form) continue;
        SCOPED_TRACE(form->objectName().toStdString());
        formactivation::windowActivated(form);
        {
            msg::Recorder rec;
            if (!testsupport::giveValidCase(form, rec) || !form->ButtonFrame1->btnSave->isEnabled()) {
                ADD_FAILURE() << "no valid case: " << rec.texts().join(u'|').toStdString();
                form->close();
                continue;
            }
        }
        SaveBoxSeen seen;
        testsupport::onNextModal([&seen] {
            QWidget* box = QApplication::activeModalWidget();
            auto* input = qobject_cast<QInputDialog*>(box);
            if (!input) {
                seen.other = box->windowTitle();
            } else {
                QApplication::processEvents();  // laid out as shown
                seen.caption = input->windowTitle();
                seen.defaultName = input->textValue();
                seen.width = input->width();
                seen.titleNeed = saveBoxTitleNeed(seen.caption);
                seen.clipped = walk::clippedTexts(input);
                EXPECT_LE(input->frameGeometry().width(), walk::screen().width());
            }
            if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->reject();
        });
        form->ButtonFrame1->btnSave->click();
        EXPECT_EQ(seen.other, QString());
        EXPECT_FALSE(seen.defaultName.isEmpty());
        EXPECT_GE(seen.width, std::min(seen.titleNeed, walk::screen().width()))
            << "the caption «" << seen.caption.toStdString() << "» is cut";
        EXPECT_TRUE(seen.clipped.isEmpty()) << seen.clipped.join(u'\n').toStdString();
        tryPath(text, [form] { form->ButtonFrame1->btnSave->click(); },
                [form](qint64 kod) { saveWalkPick(kod, [form] { form->ButtonFrame1->btnLoad->click(); }); });
        if (QString::fromLatin1(form->metaObject()->className()) == u"TStandFrm" && !paths.contains(QStringLiteral("podbor0")))
            tryFittingSet(form);
        form->close();
        ++walked;
    }
    EXPECT_GT(walked, 0);
    tryConstructor<zu::TCreateZUF>(QStringLiteral("the grid constructor"), [] {
        zu::ProjectSettings p;
        p.name = QStringLiteral("Подстанция");
        return zu::ProjectStore().createProject(p);
    });
    tryConstructor<kont::TCreateKontF>(QStringLiteral("the standard constructor"), [] {
        zu::ProjectSettings p;
        p.name = QStringLiteral("Подстанция");
        return kont::KontStore().createProject(p, {});
    });

    QStringList counts;
    for (auto it = paths.cbegin(); it != paths.cend(); ++it) counts << it.key() + u' ' + QString::number(it.value());
    counts.sort();
    std::printf("save-by-name paths tried: %d, held: %s; the opened record not the one replaced: %d\n", tried,
                qPrintable(counts.join(QStringLiteral(", "))), missed);
    for (const NamedStore& s : kNamedStores) EXPECT_TRUE(paths.contains(s.table)) << "no save into " << s.table.toStdString();
}

}  // namespace
