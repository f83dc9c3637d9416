// The calculation registry: the three lists, the binding of the 80 forms to their texts,
// records and drawers, and the shipped methods reference that goes with it.
#include "AppFiles.h"
#include "DataUnit.h"
#include "DbTable.h"
#include "FormRegistry.h"
#include "Literature.h"
#include "Messages.h"
#include "MethodTemplate.h"
#include "PictureLoad.h"
#include "TestEntry.h"
#include "TestSupport.h"

#include <QDialog>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace app;

namespace {

// The tests that walk this array treat the three lists as one body of 100 lines, 80 calculations
// and 20 separators. A kind left out here would escape the icon and picture checks, and the totals
// below would fall short.
const CalcListKind kLists[] = {CalcListKind::Single, CalcListKind::Complex, CalcListKind::Structures};

// The marks column of the binding table, record 1 first.
const int kMarks[80] = {1, 1, 1, 1, 2, 3, 1, 1, 1, 1, 1, 1, 0, 1, 2, 1, 1, 1, 0, 2,
                        2, 1, 2, 1, 1, 1, 1, 1, 2, 2, 5, 9, 6, 1, 1, 6, 2, 2, 2, 1,
                        1, 2, 2, 1, 6, 4, 6, 6, 3, 3, 6, 1, 9, 1, 6, 12, 1, 6, 2, 2,
                        4, 4, 4, 4, 5, 6, 5, 7, 3, 1, 1, 11, 12, 12, 6, 4, 4, 11, 13, 4};

}  // namespace

TEST(CalcRegistry, ListsHoldEightyDistinctTextsAndTwentySeparators)
{
    // The sizes count separators as well: 39 + 42 + 19 = 100, which must equal the 80 entries and
    // 20 separators counted in the loop.
    EXPECT_EQ(calcList(CalcListKind::Single).size(), 39u);
    EXPECT_EQ(calcList(CalcListKind::Complex).size(), 42u);
    EXPECT_EQ(calcList(CalcListKind::Structures).size(), 19u);
    QSet<QString> texts;
    int separators = 0, entries = 0;
    for (CalcListKind kind : kLists) {
        const auto& list = calcList(kind);
        EXPECT_FALSE(list.front().isSeparator());
        for (const CalcListEntry& e : list) {
            if (e.isSeparator()) {
                ++separators;
                // A separator has no icon, and the skip that follows keeps its text out of the
                // set, where repeated separators would spoil the comparison with the entry count.
                EXPECT_TRUE(e.icon.isEmpty());
                continue;
            }
            ++entries;
            texts.insert(e.text);
            EXPECT_TRUE(e.text.endsWith(QLatin1String("..."))) << e.text.toStdString();
            EXPECT_FALSE(e.icon.isEmpty()) << e.text.toStdString();
        }
    }
    EXPECT_EQ(separators, 20);
    EXPECT_EQ(entries, 80);
    // The set drops repeats, so 80 here together with 80 entries means that no text occurs twice,
    // even in two different lists.
    EXPECT_EQ(texts.size(), 80);
}

TEST(CalcRegistry, EveryTextIsBoundToOneFormAndEveryRecordToOneForm)
{
    const auto& forms = calcForms();
    // This must be fatal, because the loop indexes the registry up to 79.
    ASSERT_EQ(forms.size(), 80u);
    QSet<QString> classes, texts;
    for (int i = 0; i < 80; ++i) {
        const CalcForm& f = forms[i];
        // Records are numbered from 1 in registry order: forms[0] is record 1 and forms[79] is
        // record 80. Inserting a form in the middle shifts the record of each one after it.
        EXPECT_EQ(f.record, i + 1);
        // The instance name is the class name without its first letter, so TRudForm gives RudForm.
        EXPECT_EQ(f.instanceName, f.className.mid(1));
        const QString text = f.listText();
        ASSERT_FALSE(text.isEmpty()) << f.className.toStdString();
        EXPECT_NE(text, QLatin1String("-")) << f.className.toStdString();
        // Addresses are compared, not contents: each lookup has to return the registry's own
        // element, so a pointer from one lookup can be matched with that of another.
        EXPECT_EQ(calcFormByListText(text), &f);
        EXPECT_EQ(calcFormByRecord(f.record), &f);
        // The caption drops two of the three closing dots: "Рудное месторождение..." becomes
        // "Рудное месторождение." with one dot left.
        EXPECT_EQ(f.caption(), text.chopped(2));
        EXPECT_EQ(calcFormByCaption(f.caption()), &f);
        classes.insert(f.className);
        texts.insert(text);
    }
    EXPECT_EQ(classes.size(), 80);
    EXPECT_EQ(texts.size(), 80);
    // Records 0 and 81 lie just outside 1 .. 80 and must give null instead of a neighbouring form.
    EXPECT_EQ(calcFormByRecord(0), nullptr);
    EXPECT_EQ(calcFormByRecord(81), nullptr);
}

TEST(CalcRegistry, TextsAreComparedCharacterForCharacter)
{
    // The double space before the last word belongs to the key. Tidying it in the list alone would
    // break the lookup of this form.
    const QString twoSpaces = QStringLiteral("Квадратная сетка с квадратными ячейками и вертикальными  электродами...");
    ASSERT_TRUE(calcFormByListText(twoSpaces));
    EXPECT_EQ(calcFormByListText(twoSpaces)->className, "TSet2_Frm");
    EXPECT_EQ(calcFormByListText(QStringLiteral("Горизонтальная сетка с вертикальными  электродами в двухслойной "
                                                "земле..."))->className,
              "TSet6_Frm");
    // With the double space reduced to one the text finds nothing, so the lookup must not
    // normalise white space.
    EXPECT_EQ(calcFormByListText(QString(twoSpaces).replace(QStringLiteral("  "), QStringLiteral(" "))), nullptr);
    EXPECT_EQ(calcFormByListText(QStringLiteral("вертикальный заземлитель в земле...")), nullptr);
    EXPECT_EQ(calcFormByListText(QString()), nullptr);
}

TEST(CalcRegistry, MarksAndDrawersFollowTheBindingTable)
{
    for (const CalcForm& f : calcForms()) {
        // Records count from 1 and the array from 0, so record 49 reads kMarks[48], which is 3.
        EXPECT_EQ(f.markCount(), kMarks[f.record - 1]) << f.record;
        for (const MarkDrawers& mark : f.marks)
            for (const DrawerRef& d : mark) EXPECT_TRUE(d.name.startsWith(f.className + u'.')) << d.name.toStdString();
    }
    // Record 49's second mark yields three pictures.
    const CalcForm* kontur = calcFormByRecord(49);
    // Fatal, since the next lines index the marks; the second mark is marks[1] and its third
    // picture marks[1][2].
    ASSERT_EQ(kontur->marks.size(), 3u);
    EXPECT_EQ(kontur->marks[1].size(), 3u);
    EXPECT_EQ(kontur->marks[1][2].name, "TKonturNF.DrawFormulaPekvLine3");
    // Drawers with variants are called with 1 for their first mark and 2 for their second.
    for (const auto& [record, first] : {std::pair{5, 0}, {6, 1}, {15, 0}, {43, 0}, {73, 8}, {75, 3}}) {
        // Each pair holds a record and the zero-based index of the first of two neighbouring
        // marks: {73, 8} compares marks[8] and marks[9] of that record's twelve.
        const CalcForm* f = calcFormByRecord(record);
        EXPECT_EQ(f->marks[first][0].variant, 1) << record;
        EXPECT_EQ(f->marks[first + 1][0].variant, 2) << record;
        // Both marks name the same drawer, so the variant number alone tells the two pictures
        // apart.
        EXPECT_EQ(f->marks[first][0].name, f->marks[first + 1][0].name) << record;
    }
    // Records 13 and 19 are the two with no marks in kMarks; naming their classes pins the zeros
    // to the right forms.
    EXPECT_EQ(calcFormByRecord(13)->className, "TGoriz2Fm");
    EXPECT_EQ(calcFormByRecord(19)->className, "TVert2Fm");
}

TEST(CalcRegistry, CodesOfTheSavedCalculationsAndFitting)
{
    const CalcForm* fund = calcFormByClass(QStringLiteral("TFundForm"));
    // This form carries a second code beside its main one, 35 next to 34, and the second one
    // serves fitting too.
    EXPECT_EQ(fund->savedCode, 34);
    EXPECT_EQ(fund->savedCodeAlt, 35);
    EXPECT_EQ(fund->fittingCodeAlt, 35);
    const CalcForm* field = calcFormByClass(QStringLiteral("TMKFundFm"));
    EXPECT_EQ(field->store, SavedStore::HistMK0);
    EXPECT_EQ(field->fittingCode, 100);
    EXPECT_EQ(calcFormByClass(QStringLiteral("TStandFrm"))->store, SavedStore::History);
    EXPECT_EQ(calcFormByClass(QStringLiteral("TVertNasF"))->savedCode, 42);
    EXPECT_EQ(calcFormByClass(QStringLiteral("TVertNasF"))->fittingCode, 102);
    EXPECT_EQ(calcFormByClass(QStringLiteral("TUglGorNF"))->store, SavedStore::DGlubNap0);
    // Codes never repeat within one store.
    QSet<QString> saved, fitting;
    for (const CalcForm& f : calcForms()) {
        // The store is part of the key, so two forms may share a code as long as they save to
        // different stores.
        const QString key = QString("%1/%2").arg(int(f.store)).arg(f.savedCode);
        // Code 0 is exempt from the check, so several forms of one store may have it.
        if (f.savedCode) {
            EXPECT_FALSE(saved.contains(key)) << f.record;
        }
        saved.insert(key);
        // Fitting codes are compared without the store, so they must differ across the whole
        // registry.
        EXPECT_FALSE(fitting.contains(QString::number(f.fittingCode))) << f.record;
        fitting.insert(QString::number(f.fittingCode));
    }
}

TEST(CalcRegistry, EveryIconIsShippedAndFoundBesideTheProgram)
{
    // The icon folder is a setting that outlives this test, hence the call at the end that takes
    // the repository path away again.
    setButtonsDir(testsupport::sourceDir() + QStringLiteral("/buttons"));
    for (CalcListKind kind : kLists)
        for (const CalcListEntry& e : calcList(kind))
            if (!e.isSeparator()) {
                const QPixmap pm = listIcon(e.icon);
                EXPECT_FALSE(pm.isNull()) << e.icon.toStdString();
                // Only the height is limited, to 16 pixels; an icon may be wider.
                EXPECT_LE(pm.height(), 16) << e.icon.toStdString();
            }
    EXPECT_EQ(iconOfListText(QStringLiteral("Трубопровод в земле...")), "ilDKrugPl.bmp");
    EXPECT_TRUE(iconOfListText(QStringLiteral("-")).isEmpty());
    EXPECT_TRUE(iconOfListText(QStringLiteral("Нет такого расчета...")).isEmpty());
    setButtonsDir({});
}

// The picture each list line shows beside its method, as the lists load it from the shipped
// Picture folder: present under the name's base and decodable, not the "Рисунок отсутствует"
// placeholder.
TEST(CalcRegistry, EveryListLinePictureIsShippedAndDecodes)
{
    // PictureDir is global, so its value is kept here and put back after the loop for the tests
    // that follow.
    const QString saved = PictureDir;
    PictureDir = testsupport::sourceDir() + QStringLiteral("/pictures/");
    for (CalcListKind kind : kLists)
        for (const CalcListEntry& e : calcList(kind)) {
            if (e.isSeparator()) continue;
            const CalcForm* f = calcFormByListText(e.text);
            ASSERT_TRUE(f) << e.text.toStdString();
            // The picture name is appended directly to the folder, which is why PictureDir has to
            // end with a slash.
            const QPixmap pm = picture::loadAny(PictureDir + f->picture, Qt::transparent);
            EXPECT_FALSE(pm.isNull()) << f->picture.toStdString() << " " << e.text.toStdString();
            EXPECT_TRUE(pm.width() >= 80 && pm.height() >= 80) << f->picture.toStdString();
        }
    PictureDir = saved;
}

TEST(CalcRegistry, FormsAndDrawersBindByNameAndOpenByListText)
{
    // Binding reports an unknown class by returning false, so a misspelt name shows up here and
    // not when the form is opened.
    EXPECT_FALSE(bindForm(QStringLiteral("TNoSuchForm"), [] { return new QWidget; }));
    EXPECT_FALSE(bindDrawer(QStringLiteral("TUVertFm.DrawFormulaNothing"), [](draw::Bitmap&, int) {}));
    EXPECT_TRUE(bindDrawer(QStringLiteral("TRudForm.DrawFormulaRLinza"), [](draw::Bitmap&, int) {}));
    EXPECT_TRUE(drawer(QStringLiteral("TRudForm.DrawFormulaRLinza")));
    // A drawer that has not been bound comes back empty, so a caller can test for it before
    // calling.
    EXPECT_FALSE(drawer(QStringLiteral("TRudForm.DrawFormulaRZhila")));

    const QString text = QStringLiteral("Рудное месторождение...");
    EXPECT_EQ(formByListText(text), nullptr);  // not built yet: opens nothing
    // This has to run before the binding below, while the class still has no factory.
    EXPECT_FALSE(execFormByListText(text));
    int made = 0;
    // The counter shows when the factory runs. Binding makes nothing; the first opening makes the
    // form.
    ASSERT_TRUE(bindForm(QStringLiteral("TRudForm"), [&made] {
        ++made;
        auto* d = new QDialog;
        d->setObjectName(QStringLiteral("RudForm"));
        d->setWindowTitle(QStringLiteral("Рудное месторождение."));
        return d;
    }));
    EXPECT_TRUE(registeredForms().contains(text));
    QWidget* w = openFormByListText(text);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->objectName(), "RudForm");
    EXPECT_EQ(formByClass(QStringLiteral("TRudForm")), w);
    w->hide();
    // The timer is queued before the modal call because that call blocks; its event loop then
    // fires the timer, and accept() ends the dialog with a true result.
    QTimer::singleShot(0, w, [w] { static_cast<QDialog*>(w)->accept(); });
    EXPECT_TRUE(execFormByListText(text));  // shown modally, closed by the timer
    // Opening and then running modally used the same instance, so the factory ran once.
    EXPECT_EQ(made, 1);
    // Destroying drops the instances but keeps the bindings: the next opening calls the factory
    // again and the counter reaches 2.
    destroyForms();
    EXPECT_TRUE(openFormByListText(text));
    EXPECT_EQ(made, 2);
    destroyForms();
}

// The shipped methods reference: one record per form in the order of the registry, every
// template well formed with the marks of its form, every book one of the pick list.
TEST(ShippedMethods, EveryRecordMatchesItsFormAndPassesTheTemplateCheck)
{
    QTemporaryDir dir;
    msg::Recorder boxes;
    QString error;
    ASSERT_TRUE(setUpData(dir.path(), QStringLiteral(":/seed"), &error)) << error.toStdString();
    DbTable* prim = DataModule1->tblPrim;
    // Fatal, because each row number is used below to fetch a form, and a record past 80 would
    // give null.
    ASSERT_EQ(prim->recordCount(), 80);
    QSet<QString> cited;
    for (prim->first(); !prim->eof(); prim->next()) {
        // The position of a row ties it to its form, so the rows must stand in registry order.
        const int record = prim->recNo();
        const CalcForm* f = calcFormByRecord(record);
        EXPECT_EQ(prim->asString("MenuName"), f->listText()) << record;
        EXPECT_EQ(prim->asString("FileName"), f->picture) << record;
        const QString text = prim->asString("Prim");
        EXPECT_FALSE(text.contains(u'\r')) << record;
        const method::Check c = method::checkTemplate(text, record);
        EXPECT_TRUE(c.ok) << record << " " << c.message.toStdString();
        // The book table is read afresh at each method, and at least one book must be found each
        // time.
        DbTable* books = DataModule1->tblPrim1;
        EXPECT_GT(books->recordCount(), 0) << record;
        for (books->first(); !books->eof(); books->next()) {
            const QString book = books->asString("BookName");
            EXPECT_TRUE(literature::pickListBooks().contains(book)) << record << " " << book.toStdString();
            cited.insert(book);
        }
    }
    // The opposite direction of the check above: there each cited book must be in the pick list,
    // here each menu book must be cited by some method.
    for (const QString& book : literature::menuBooks()) EXPECT_TRUE(cited.contains(book)) << book.toStdString();
    EXPECT_TRUE(boxes.boxes().empty());
    // The table pointers used above come from the data module, so this stays the last step.
    tearDownData();
}
