/*
 * Drives the settings dialog against a freshly seeded temporary database and compares what its
 * controls show, what it refuses and what ends up stored. A test fills the controls by their
 * object names, presses the save or cancel button, and then reads the params record through SQL,
 * past the dialog's own state. The dialogs it opens in turn are replaced by static hooks that a
 * test sets and TearDown takes back. Message boxes go to a recorder, so a silent save is checked
 * by an empty list. Calling FormActivate again stands for the next opening of the same form
 * object.
 */
#include "ParPrUnt.h"

#include "DataUnit.h"
#include "DbTable.h"
#include "RUnit.h"
#include "Database.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DlgCommon.h"
#include "HelpWindow.h"
#include "KitHooks.h"
#include "MainUnt.h"
#include "Messages.h"
#include "NormCalc.h"
#include "OtherCopyWrite.h"
#include "RadioGroup.h"
#include "SizeText.h"
#include "SpinStep.h"
#include "TestEntry.h"
#include "TestSupport.h"
#include "WinColor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The form is reached through a pointer that dlg::ensure provides and that the fixture does not
// delete. Its contents come from the params record each time FormActivate runs, so a test that
// changes the record by SQL refreshes the table and calls FormActivate again before looking at the
// controls.
struct ParPrTest : ::testing::Test {
    QTemporaryDir dir;
    // A member, so it records from before SetUp until the fixture ends; a test with several saves
    // clears it in between to look at the boxes of one save.
    msg::Recorder boxes;
    TParPrFrm* f = nullptr;

    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(app::setUpData(dir.path(), QStringLiteral(":/seed"), &error)) << error.toStdString();
        f = dlg::ensure(ParPrFrm);
        // Loads the record into the controls without showing the window; a test that needs
        // keyboard focus shows the form itself.
        f->FormActivate();
    }
    void TearDown() override
    {
        // The hooks are static and several tests give them lambdas that capture local variables by
        // reference. Left in place, such a lambda could be called by a later test after those
        // variables are gone.
        TParPrFrm::normsDialog = nullptr;
        TParPrFrm::sourcesDialog = nullptr;
        TParPrFrm::fontChooser = nullptr;
        dlg::colourChooser = nullptr;
        kithooks::soilsDialog = nullptr;
        app::tearDownData();
    }

    // Looks a control up by object name and type. EXPECT is used because ASSERT can stand in void
    // functions only; a wrong name is therefore reported here and null is returned.
    template <class T = QWidget>
    T* w(const char* name) const
    {
        T* found = f->findChild<T*>(QString::fromUtf8(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    QLineEdit* edit(const char* name) const { return w<QLineEdit>(name); }
    QComboBox* combo(const char* name) const { return w<QComboBox>(name); }
    TRadioGroup* radio(const char* name) const { return w<TRadioGroup>(name); }
    // Selects by text, so a test names the entry it means and fails here if the list does not
    // offer it, where a bare setCurrentIndex(-1) would quietly clear the selection.
    static void choose(QComboBox* c, const QString& text)
    {
        const int i = c->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        c->setCurrentIndex(i);
    }
    void save() const { w<QPushButton>("btnSave")->click(); }

    // Reads the stored value straight from the database, so a value that got no further than a
    // control or a table buffer does not count as saved. The field name is put into the text
    // because SQL cannot bind a column name as a parameter.
    static QVariant param(const char* field)
    {
        return db::scalar(QStringLiteral("SELECT %1 FROM params").arg(QString::fromUtf8(field)));
    }
    // Flattens all columns of all rows into one list; two such lists are equal when no stored
    // value has changed, whichever field a failed save might have touched.
    static QVariantList record()
    {
        QSqlQuery q(db::database());
        q.exec(QStringLiteral("SELECT * FROM params"));
        QVariantList out;
        while (q.next())
            for (int i = 0; i < q.record().count(); ++i) out << q.value(i);
        return out;
    }
};

TEST_F(ParPrTest, OpensOnTheShippedRecord)
{
    EXPECT_EQ(f->windowTitle(), "Параметры программы.");
    EXPECT_EQ(help::contextOf(f), 100);
    const auto* pages = w<QTabWidget>("PageControl1");
    QStringList titles;
    for (int i = 0; i < pages->count(); ++i) titles << pages->tabText(i);
    EXPECT_EQ(titles, QStringList({"Грунты", "Заземлители", "Синхронизация", "Коррозия", "Двухслойные модели", "Графика",
                                   "Потенциал", "Общие"}));
    EXPECT_EQ(w<QPushButton>("btnSave")->text(), "Сохранить");
    EXPECT_EQ(w<QPushButton>("btnCancel")->text(), "Отмена");
    EXPECT_EQ(w<QPushButton>("btnHelp")->text(), "Справка...");

    EXPECT_EQ(combo("cmbGrunt")->currentText(), "суглинок");
    EXPECT_EQ(combo("cmbGrunt_2Sloy_Niz")->currentText(), "глина");
    EXPECT_EQ(combo("cmbGrunt_Elektrolit_Nap")->currentText(), "бентонит");
    EXPECT_EQ(edit("EditPK")->text(), "1");
    EXPECT_EQ(combo("cmbRaion")->currentText(), "II");
    EXPECT_EQ(combo("cmbSech")->currentText(), "сталь круглая");
    EXPECT_EQ(combo("cmbDiam")->currentText(), "0,016");
    EXPECT_EQ(combo("cmbDiam")->toolTip(), "Диаметр круглой стали");
    EXPECT_EQ(combo("cmbSechG")->currentText(), "сталь полосовая");
    EXPECT_EQ(combo("cmbDiamG")->currentText(), "0,04x0,004");
    EXPECT_EQ(edit("EditTrubMinTol")->text(), "3,5");
    EXPECT_EQ(edit("EditCuPolosMinSech")->text(), "50");
    EXPECT_EQ(combo("cmbSourceRdop")->currentText(), "ПУЭ, 7-е издание");
    EXPECT_EQ(edit("EditTip")->text(), "напряжением до 1 кВ с заземленной нейтралью");
    EXPECT_EQ(edit("EditUlin")->text(), "380/220");
    EXPECT_EQ(edit("EditIzo")->text(), "");
    EXPECT_EQ(edit("EditRtreb")->text(), "4");
    EXPECT_EQ(w<QLabel>("lblRdop")->text(), "(4)");
    EXPECT_EQ(radio("rdgUdel")->itemIndex(), 0);
    EXPECT_EQ(radio("rdgKor_1Sloy_Nap")->itemIndex(), 1);
    EXPECT_EQ(edit("EditKHrasVert")->text(), "1,3");
    EXPECT_EQ(combo("cmbDecRoFormulaVert")->currentIndex(), 1);
    EXPECT_FALSE(w<QCheckBox>("chkHrasMaxVertSet")->isChecked());
    EXPECT_EQ(edit("EditGraphicGorZazDlinaMax")->text(), "400");
    EXPECT_TRUE(w<QCheckBox>("chkGraphicLuchInColor")->isChecked());
    EXPECT_EQ(w<QFrame>("shpGraphicLuchColor1")->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(w<QLabel>("lblPlanFontName")->text(), "MS Sans Serif");
    EXPECT_EQ(w<QLabel>("lblKartaFontSize")->text(), "6");
    EXPECT_EQ(edit("EditMinNvManyRyad")->text(), "6");
    // The lower bound depends on the two-row switch: 6 while such configurations are allowed, 9
    // when they are not.
    EXPECT_EQ(w<QLabel>("lblMinNvManyRyad")->text(), "(6 .. 300)");
    EXPECT_EQ(combo("cmbSelectKIManyRyad")->currentIndex(), 1);
    // The levels as u_color holds them, in the dialog's own copy.
    ASSERT_TRUE(w<DbGrid>("DBGrid1")->table());
    EXPECT_EQ(w<DbGrid>("DBGrid1")->table()->recordCount(), 10);
    DbGrid* levels = w<DbGrid>("DBGrid1");
    // Row 1 is the second level, 0,1 - 0,2; the column is looked up by field, so the check does
    // not depend on the order of the columns.
    EXPECT_EQ(levels->model()->index(1, levels->tableModel()->columnOfField(levels->table()->fieldIndex("MaxU"))).data().toString(),
              "0,2");
    EXPECT_EQ(w<TSpinButton>("btnPK_2Sloy_Verh001")->toolTip(), "Изменение значения параметра на 0,01");
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.texts().join(" | ").toStdString();
}

TEST_F(ParPrTest, ChangesOnEveryPageAreSavedInOneRecord)
{
    // Грунты
    choose(combo("cmbGrunt_Nas_Nas"), "песок");
    edit("EditPK_Nap_Main")->setText("1,2");
    choose(combo("cmbRaion"), "III");
    // Заземлители
    choose(combo("cmbSechG"), "сталь угловая");
    // Setting the index from code does not emit QComboBox::activated, which is kept for the user's
    // own choice, so the handler that refills the sizes is called by hand.
    f->cmbSechGChange();
    ASSERT_GT(combo("cmbDiamG")->count(), 1);
    combo("cmbDiamG")->setCurrentIndex(1);
    // Kept as text because it comes from the shipped sizes; it is compared with the stored record
    // and again with the next opening.
    const QString angle = combo("cmbDiamG")->currentText();
    edit("EditTrubMinDiam")->setText("40");
    // Синхронизация: the norms dialog gives the eighth type with an object
    const QString opVL = norms::InstallationTypes().at(norms::OpVL);
    const QString object = norms::ObjectNames().value(1);
    // Stands in for the norms dialog closed with OK. The answer is filled by position: type,
    // object, three blanks, then 250 for P, a blank, 25 for Rtreb and 30 for Rdop, as the checks
    // after the save show.
    TParPrFrm::normsDialog = [&](const TRForm::Request&) {
        return std::optional<TRForm::Answer>(TRForm::Answer{opVL, object, "", "", "", "250", "", "25", "30"});
    };
    w<QPushButton>("btnRdop")->click();
    radio("rdgNSloy2Sloy")->setItemIndex(1);
    // Коррозия
    radio("rdgKorGrunt")->setItemIndex(1);
    // Двухслойные модели
    edit("EditKHrasVert")->setText("1,5");
    w<QCheckBox>("chkHrasMaxVertSet")->setChecked(true);
    combo("cmbIncRoFormulaGor")->setCurrentIndex(1);
    // Графика
    edit("EditGraphicDiamVertMin")->setText("6");
    // Returning true means a colour was picked, and the colour goes back through the reference;
    // the font chooser below works in the same way.
    dlg::colourChooser = [](QColor& c) {
        c = QColor(1, 2, 3);
        return true;
    };
    w<QPushButton>("btnGraphicLuchColor3")->click();
    // Потенциал
    TParPrFrm::fontChooser = [](QFont& font) {
        font.setFamily("Arial");
        font.setPointSize(9);
        return true;
    };
    w<QPushButton>("btnKrivFont")->click();
    // Общие
    w<QCheckBox>("chkAllowTwoRyad")->click();
    // Switching two-row configurations off moves the lower bound from 6 to 9, and the entry of 6,
    // now below it, is raised to 9 with it.
    EXPECT_EQ(edit("EditMinNvManyRyad")->text(), "9");
    combo("cmbSelectKIManyRyad")->setCurrentIndex(0);

    save();
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.texts().join(" | ").toStdString();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(param("Grunt_Nas_Nas").toString(), "песок");
    EXPECT_DOUBLE_EQ(param("PK_Nap_Main").toDouble(), 1.2);
    EXPECT_EQ(param("Raion").toString(), "III");
    EXPECT_EQ(param("ConstructG").toString(), "сталь угловая");
    EXPECT_EQ(param("RazmerG").toString(), angle);
    EXPECT_DOUBLE_EQ(param("TrubMinDiam").toDouble(), 40);
    // Type and object share one field, written as "type (object)"; the next opening has to take
    // the text apart again for the norms dialog.
    EXPECT_EQ(param("TipEU").toString(), opVL + " (" + object + ")");
    // The answer left this value blank, and a blank is stored as NULL, replacing the 380/220 that
    // was there.
    EXPECT_TRUE(param("Ulin").isNull());
    EXPECT_DOUBLE_EQ(param("P").toDouble(), 250);
    EXPECT_DOUBLE_EQ(param("Rtreb").toDouble(), 25);
    EXPECT_DOUBLE_EQ(param("Rdop").toDouble(), 30);
    EXPECT_EQ(param("SinhrNSloy2Sloy").toInt(), 1);
    EXPECT_EQ(param("KorGrunt").toInt(), 1);
    EXPECT_DOUBLE_EQ(param("KHrasVert").toDouble(), 1.5);
    EXPECT_EQ(param("HrasMaxVertSet").toInt(), 1);
    EXPECT_EQ(param("IncRoFormulaGor").toInt(), 1);
    EXPECT_EQ(param("GraphicDiamVertMin").toInt(), 6);
    EXPECT_EQ(param("GraphicLuchColor3").toLongLong(), wincolor::fromColor(QColor(1, 2, 3)));
    EXPECT_EQ(param("GraphicLuchColor4").toLongLong(), 16711935);  // untouched colours keep their values
    EXPECT_EQ(param("KrivFontName").toString(), "Arial");
    EXPECT_EQ(param("KrivFontSize").toInt(), 9);
    EXPECT_EQ(param("AllowTwoRyad").toInt(), 0);
    EXPECT_EQ(param("MinNvManyRyad").toInt(), 9);
    // This list is stored by a word, not by its index: entry 0 is written as "ряд".
    EXPECT_EQ(param("SelectKIManyRyad").toString(), "ряд");
    // Unchanged fields keep their values.
    EXPECT_EQ(param("Grunt").toString(), "суглинок");
    EXPECT_DOUBLE_EQ(param("TrubMinTol").toDouble(), 3.5);
    EXPECT_EQ(param("SourceRdop").toString(), "ПУЭ, 7-е издание");

    // The next opening shows the saved record, the eighth type split for the norms dialog.
    f->FormActivate();
    EXPECT_EQ(combo("cmbDiamG")->currentText(), angle);
    TRForm::Request asked;
    // An empty answer stands for a cancelled norms dialog. The request is copied out so that its
    // parts can be checked after the click.
    TParPrFrm::normsDialog = [&](const TRForm::Request& r) {
        asked = r;
        return std::optional<TRForm::Answer>();
    };
    w<QPushButton>("btnRdop")->click();
    EXPECT_EQ(asked.type, opVL);
    EXPECT_EQ(asked.object, object);
    EXPECT_EQ(asked.p, "250");
    EXPECT_EQ(edit("EditTip")->text(), opVL + " (" + object + ")");  // cancelled: nothing changes
}

// One refused entry: the control, the text put into it, the expected message and the page the
// dialog should turn to. A null message stands for the long text kept in the test as vert.
struct Refusal {
    const char* edit;
    const char* text;
    const char* message;
    int page;
};

TEST_F(ParPrTest, EachRefusedEntryShowsItsMessageAndSavesNothing)
{
    const QString vert = "Ошибка. Поле \"К - коэффициент определения расчетной глубины Нрасч. двухслойной модели земли\" "
                         "(страница \"Двухслойные модели\", панель \"Двухслойная модель земли для заземляющих устройств, "
                         "содержащих вертикальные электроды\") должно иметь значение в пределах от 1,1 до 2.";
    // The entries cover different checks: a blank, a zero, a text that is no number (3,2,1),
    // values outside their range (0,6 where 0,5 is the most, 301 where 300 is) and an odd number
    // where an even one is asked for.
    const Refusal cases[] = {
        {"EditPK", "", "Введите значение коэффициента поправки.", 0},
        {"EditPK_Elektrolit_Nap", "0", "Значение коэффициента поправки должно быть больше 0.", 0},
        {"EditKrugMinDiam", "", "Введите значение минимального диаметра круглой стали.", 1},
        {"EditCuPolosMinSech", "0", "Значение минимального сечения полосовой меди должно быть больше 0.", 1},
        {"EditTrubMinDiam", "3,2,1", "\"3,2,1\" - некорректное значение для минимального внешнего диаметра стальной трубы.", 1},
        {"EditHrasMaxGorSet", "", "Введите значение максимальной расчетной глубины двухслойной модели земли.", 4},
        {"EditKHrasVert", "2,0006", nullptr, 4},
        {"EditKHrasGorHakel", "0,6",
         "Ошибка. Поле \"К - коэффициент определения расчетной глубины Нрасч. двухслойной модели земли для горизонтальных "
         "электролитических электродов\" (страница \"Двухслойные модели\", панель \"Двухслойная модель земли для "
         "заземляющих устройств, содержащих только горизонтальные проводники\") должно иметь значение в пределах от 0,05 "
         "до 0,5.",
         4},
        {"EditGraphicDiamVertMin", "5",
         "Ошибка. Поле \"Минимальный диаметр заземлителя, пикселей\" (страница \"Графика\", панель \"Параметры графических "
         "схем\") должно иметь чётное значение.",
         5},
        {"EditGraphicDiamNapMin", "0", "Значение минимального диаметра наполнителя на графической схеме должно быть больше 0.",
         5},
        {"EditGraphic_Da_Def", "0", "Значение диаметра наполнителя, принятого по умолчанию, должно быть больше 0.", 5},
        {"EditMinNvManyRyad", "301",
         "Количество вертикальных электродов, допускающее формирование многорядных конфигураций контуров, должно быть в "
         "пределах от 6 до 300.",
         7},
    };
    // Taken once before the loop: since no case may store anything, the same snapshot holds for
    // all of them.
    const QVariantList before = record();
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.edit);
        // Reloads the stored record, which clears the bad entry of the case before; otherwise that
        // one could be refused in place of the entry under test.
        f->FormActivate();
        // Gives the result a known value, so the check below shows that the refused save did not
        // end the dialog.
        f->setResult(0);
        // No case expects page 2, so the page found after the save proves that the refusal itself
        // turned to the page of the bad field.
        w<QTabWidget>("PageControl1")->setCurrentIndex(2);
        boxes.clear();
        edit(c.edit)->setText(QString::fromUtf8(c.text));
        save();
        EXPECT_EQ(boxes.texts(msg::Kind::Error), QStringList{c.message ? QString::fromUtf8(c.message) : vert});
        EXPECT_EQ(w<QTabWidget>("PageControl1")->currentIndex(), c.page);
        EXPECT_EQ(edit(c.edit)->text(), QString::fromUtf8(c.text));  // the entry stays as the user left it
        EXPECT_EQ(f->result(), 0);
        EXPECT_EQ(record(), before);
    }
}

TEST_F(ParPrTest, RangesAreTestedOnValuesRoundedToThreeDecimals)
{
    // To three decimals 1,0999 becomes 1,100 and 2,0004 becomes 2,000, both within 1,1 .. 2. The
    // 2,0006 of the refused entries becomes 2,001 and lies outside.
    for (const char* k : {"1,0999", "2,0004"}) {
        f->FormActivate();
        edit("EditKHrasVert")->setText(k);
        save();
        EXPECT_TRUE(boxes.boxes().empty()) << k;
    }
    // The rounding serves the range test alone: the value is stored as typed, with its fourth
    // decimal.
    EXPECT_DOUBLE_EQ(param("KHrasVert").toDouble(), 2.0004);

    // Without two-row configurations the count starts at 9.
    f->FormActivate();
    w<QCheckBox>("chkAllowTwoRyad")->click();
    EXPECT_EQ(w<QLabel>("lblMinNvManyRyad")->text(), "(9 .. 300)");
    edit("EditMinNvManyRyad")->setText("8");
    save();
    EXPECT_EQ(boxes.texts(msg::Kind::Error),
              QStringList{"Количество вертикальных электродов, допускающее формирование многорядных конфигураций "
                          "контуров, должно быть в пределах от 9 до 300."});
    // Allowing two rows again widens the range to 6 .. 300, and the 8 refused a moment ago fits
    // it, so the entry is left alone.
    w<QCheckBox>("chkAllowTwoRyad")->click();
    EXPECT_EQ(w<QLabel>("lblMinNvManyRyad")->text(), "(6 .. 300)");
    EXPECT_EQ(edit("EditMinNvManyRyad")->text(), "8");
}

TEST_F(ParPrTest, CancelLeavesTheRecordAndTheNextOpeningShowsItAgain)
{
    // Three kinds of control are changed below, an edit, a list and a switch, so the reload after
    // the cancel is checked for each kind.
    const QVariantList before = record();
    edit("EditPK")->setText("3");
    choose(combo("cmbGrunt"), "песок");
    radio("rdgUdel")->setItemIndex(1);
    w<QPushButton>("btnCancel")->click();
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_EQ(record(), before);
    f->FormActivate();
    EXPECT_EQ(edit("EditPK")->text(), "1");
    EXPECT_EQ(combo("cmbGrunt")->currentText(), "суглинок");
    EXPECT_EQ(radio("rdgUdel")->itemIndex(), 0);
}

// Two copies save the settings at once: the other copy's change comes while this copy saves (it
// holds the write lock, its row written, and commits a moment later). This copy's save reads the
// record in its own write, after the other's commit: the value the other copy saved is not
// written over, the save is refused, and the rest stays as the other copy left it.
TEST_F(ParPrTest, ASaveOfAnotherCopyMeanwhileIsNotWrittenOver)
{
    // Two fields are changed: one that the other copy writes too (40 here, 55 there) and one that
    // it does not touch. The second shows whether a refused save still lets part of the record
    // through.
    edit("EditTrubMinDiam")->setText("40");
    edit("EditKHrasVert")->setText("1,5");
    testsupport::OtherCopyWrite other(db::path());
    // The other write has to be under way before save() is called, or the two would not meet.
    ASSERT_TRUE(other.start({QStringLiteral("UPDATE params SET TrubMinDiam = 55")})) << other.error().toStdString();
    save();
    // Has to come before the reads below: they expect the value the other copy commits.
    EXPECT_TRUE(other.finish()) << "the other copy did not commit: " << other.error().toStdString();
    EXPECT_EQ(boxes.texts(msg::Kind::Error).size(), 1u) << boxes.texts().join("|").toStdString();
    EXPECT_DOUBLE_EQ(param("TrubMinDiam").toDouble(), 55);
    // The coefficient was changed in this copy alone, yet it is not stored either: the save is
    // refused as a whole, not field by field.
    EXPECT_NE(param("KHrasVert").toDouble(), 1.5);
}

// An empty switch or list shows the first choice. A record the settings name that its table does
// not hold (a soil or region deleted) is shown missing, by its name, and a save leaves it as it
// is: nothing is written that the user did not choose.
TEST_F(ParPrTest, EmptySwitchesShowTheFirstChoiceAndMissingRecordsAreNamed)
{
    db::exec("UPDATE params SET SinhrUdel = NULL, Raion = 'Z', Grunt = 'нет такого', ConstructV = NULL");
    // The UPDATE went past the table object, which still holds the earlier record; without the
    // refresh FormActivate would load that one.
    DataModule1->tblParams->refresh();
    f->FormActivate();
    EXPECT_EQ(radio("rdgUdel")->itemIndex(), 0);
    EXPECT_EQ(combo("cmbRaion")->currentIndex(), -1);
    // With no entry selected the list shows its placeholder, and that is where the missing name
    // appears; the index of -1 keeps it apart from a real choice.
    EXPECT_EQ(combo("cmbRaion")->placeholderText(), "«Z» — нет в списке");
    EXPECT_EQ(combo("cmbGrunt")->currentIndex(), -1);
    EXPECT_EQ(combo("cmbGrunt")->placeholderText(), "«нет такого» — нет в списке");
    EXPECT_EQ(combo("cmbSech")->currentText(), sizetext::constructions().front().name);
    save();
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.texts().join(" | ").toStdString();
    EXPECT_EQ(param("SinhrUdel").toInt(), 0);
    // The list had no selection at the save, and the stored name is still there: a missing record
    // is not overwritten with a blank.
    EXPECT_EQ(param("Raion").toString(), "Z");
    EXPECT_EQ(param("Grunt").toString(), "нет такого");
    // Chosen by the user, a record is written.
    choose(combo("cmbGrunt"), "песок");
    save();
    EXPECT_EQ(param("Grunt").toString(), "песок");
}

// The supports' norm object the settings name, deleted: named missing, its norms shown as no
// one's (never another object's), nothing written in their place; "Изменить..." asks for the
// missing object, which the norms dialog names and chooses none for.
TEST_F(ParPrTest, ADeletedNormObjectIsNamedAndItsNormsAreNeitherShownNorWritten)
{
    const QString opVL = norms::InstallationTypes().at(norms::OpVL);
    const QString object = norms::ObjectNames().value(1);
    // The norms are stored as 30 so that the test can tell a field left blank on screen from a
    // stored value that was wiped.
    db::exec("UPDATE params SET TipEU = ?, Rdop = 30, Rtreb = 30", {opVL + " (" + object + ")"});
    db::exec("DELETE FROM op_VL0 WHERE Name = ?", {object});
    DataModule1->tblParams->refresh();
    f->FormActivate();
    EXPECT_EQ(edit("EditTip")->text(), opVL + " («" + object + "» — нет в списке)");
    EXPECT_EQ(edit("EditRtreb")->text(), "");
    EXPECT_EQ(w<QLabel>("lblRdop")->text(), "()");
    TRForm::Request asked;
    TParPrFrm::normsDialog = [&](const TRForm::Request& r) {
        asked = r;
        // Fills the real norms dialog from the request without running it modally, so its controls
        // can be inspected after the click.
        TRForm::instance()->Prepare(r);
        return std::optional<TRForm::Answer>();
    };
    w<QPushButton>("btnRdop")->click();
    EXPECT_EQ(asked.type, opVL);
    EXPECT_EQ(asked.object, object);
    EXPECT_EQ(TRForm::instance()->cmbObj->currentIndex(), -1);
    EXPECT_EQ(TRForm::instance()->cmbObj->placeholderText(), "«" + object + "» — нет в списке");
    EXPECT_EQ(TRForm::instance()->EditRdop_->text(), "");
    save();
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.texts().join(" | ").toStdString();
    EXPECT_EQ(param("TipEU").toString(), opVL + " (" + object + ")");
    // The dialog showed blanks for both norms, but they were not the user's entries, so the stored
    // 30 stays.
    EXPECT_DOUBLE_EQ(param("Rdop").toDouble(), 30);
    EXPECT_DOUBLE_EQ(param("Rtreb").toDouble(), 30);

    // Another object chosen by the user is written with its norms.
    const QString chosen = norms::ObjectNames().value(0);
    // The same button, now answered with an object that exists; it shows that the old norms were
    // kept because nothing was chosen, not because the fields cannot be written.
    TParPrFrm::normsDialog = [&](const TRForm::Request&) {
        return std::optional<TRForm::Answer>(TRForm::Answer{opVL, chosen, "", "", "", "100", "", "10", "10"});
    };
    f->FormActivate();
    w<QPushButton>("btnRdop")->click();
    EXPECT_EQ(edit("EditTip")->text(), opVL + " (" + chosen + ")");
    save();
    EXPECT_EQ(param("TipEU").toString(), opVL + " (" + chosen + ")");
    EXPECT_DOUBLE_EQ(param("Rdop").toDouble(), 10);
    EXPECT_DOUBLE_EQ(param("Rtreb").toDouble(), 10);
}

TEST_F(ParPrTest, ConstructionChangeRefillsTheSizes)
{
    choose(combo("cmbSech"), "сталь угловая");
    f->cmbSechChange();
    EXPECT_EQ(combo("cmbDiam")->toolTip(), "Размеры угловой стали: ширина полки х ширина полки х толщина полки");
    QStringList items;
    for (int i = 0; i < combo("cmbDiam")->count(); ++i) items << combo("cmbDiam")->itemText(i);
    // The list has to match the sizes of the new construction exactly and in order, so a leftover
    // from the previous one would show as well.
    EXPECT_EQ(items, sizetext::sizesOf("сталь угловая"));
    EXPECT_EQ(combo("cmbDiam")->currentIndex(), 0);
}

TEST_F(ParPrTest, ReferenceButtonsRefillAndReselect)
{
    // The soils dialog stops offering two soils: the one the user picked and a stored one.
    choose(combo("cmbGrunt_Nap_Nap"), "торф");
    choose(combo("cmbGrunt"), "песок");
    // Runs in place of the soils dialog and withdraws two soils by setting Vkl to 0. One was
    // picked in a list but not saved, the other is the stored soil of another list, and the two
    // lists have to react differently.
    kithooks::soilsDialog = [] {
        db::exec("UPDATE P_udel SET Vkl = 0 WHERE Grunt IN ('торф', 'насыпной грунт')");
    };
    w<QPushButton>("btnGrunt")->click();
    EXPECT_EQ(combo("cmbGrunt")->currentText(), "песок");              // still offered: kept
    // The unsaved pick is no longer offered, so the list falls back to the soil still stored for
    // this field, which the table does offer.
    EXPECT_EQ(combo("cmbGrunt_Nap_Nap")->currentText(), "бентонит");   // gone: the stored soil
    EXPECT_EQ(combo("cmbGrunt_Nas_Nas")->currentIndex(), -1);          // stored soil gone: named, not replaced
    EXPECT_EQ(combo("cmbGrunt_Nas_Nas")->placeholderText(), "«насыпной грунт» — нет в списке");
    EXPECT_EQ(combo("cmbGrunt")->findText("торф"), -1);

    // A new norm source appears in the list and, once saved, becomes the current source.
    TParPrFrm::sourcesDialog = [] {
        DbTable* t = DataModule1->tblRdopVar;
        ASSERT_TRUE(t->append());
        t->setFieldValue("VarName", "Свой источник");
        ASSERT_TRUE(t->post());
        // Moves off the new source, so the last check of the test proves that the save made it
        // current and not that the append left it there.
        t->first();
    };
    w<QPushButton>("btnSource")->click();
    // The list was refilled with the new source in it, yet the selection stays where it was until
    // the user changes it.
    EXPECT_EQ(combo("cmbSourceRdop")->currentText(), "ПУЭ, 7-е издание");
    choose(combo("cmbSourceRdop"), "Свой источник");
    save();
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.texts().join(" | ").toStdString();
    EXPECT_EQ(param("SourceRdop").toString(), "Свой источник");
    EXPECT_EQ(DataModule1->tblRdopVar->asString("VarName"), "Свой источник");
}

TEST_F(ParPrTest, LevelColourAndPreview)
{
    // This is the dialog's own copy of the levels, not the stored table; the two moves put it on
    // the second level, the one with Kod 2.
    DbTable* u = w<DbGrid>("DBGrid1")->table();
    u->first();
    u->next();
    EXPECT_EQ(w<QFrame>("shpUColor")->palette().color(QPalette::Window), wincolor::toColor(16727040));
    dlg::colourChooser = [](QColor& c) {
        c = QColor(10, 20, 30);
        return true;
    };
    w<QPushButton>("btnUColor")->click();
    // Picking a colour leaves the row in edit; it takes the post below to put it into the copy,
    // and the stored colour is still the old one after that.
    EXPECT_EQ(u->state(), DbState::Edit);
    ASSERT_TRUE(u->post());
    // Stored by "Сохранить" alone.
    EXPECT_EQ(db::scalar("SELECT UColor FROM u_color WHERE Kod = 2").toLongLong(), 16727040);

    w<QPushButton>("btnPreview")->click();
    // Direct children are the cells themselves, one for each of the ten levels; a deeper search
    // could count frames nested inside a cell.
    const auto cells = w<QFrame>("pnlPreview")->findChildren<QFrame*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(cells.size(), 10);
    EXPECT_EQ(cells[1]->toolTip(), "Цвет уровня U/Up = 0,1 - 0,2");
    // Cells are 20 pixels wide and stand side by side, so the second one begins at x = 20.
    EXPECT_EQ(cells[1]->geometry(), QRect(20, 2, 20, 20));
    EXPECT_EQ(cells[1]->palette().color(QPalette::Window), QColor(10, 20, 30));
    EXPECT_EQ(u->recNo(), 2);  // the current level stays
    save();
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.texts().join(" | ").toStdString();
    EXPECT_EQ(db::scalar("SELECT UColor FROM u_color WHERE Kod = 2").toLongLong(), wincolor::fromColor(QColor(10, 20, 30)));
}

// Nothing the level grid shows is stored before "Сохранить": a level typed and left without ✔, a
// level deleted or added, all go with Отмена, Escape or the close button. A level whose maximum
// is not above its minimum, or that overlaps another, is refused naming its cell; "Сохранить"
// stores the levels with the settings.
TEST_F(ParPrTest, TheLevelsAreStoredBySaveAlone)
{
    // Reads the stored levels as short texts such as "2:0.1-0.2", with the decimal point of the
    // database where the grid shows a comma. Comparing whole lists also catches a level added or
    // deleted.
    const auto levels = [] {
        QStringList out;
        QSqlQuery q = db::query("SELECT Kod, MinU, MaxU FROM u_color ORDER BY Kod");
        while (q.next()) out << q.value(0).toString() + ':' + q.value(1).toString() + '-' + q.value(2).toString();
        return out;
    };
    const QStringList shipped = levels();
    ASSERT_EQ(shipped.size(), 10);
    // The typing below looks for the editor through the focus widget, which exists only while the
    // window is active, so the helper waits for that. Page 6 is the one with the level grid.
    const auto open = [this] {
        f->show();
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        w<QTabWidget>("PageControl1")->setCurrentIndex(6);
    };
    const auto columnOf = [this](const char* field) {
        DbGrid* g = w<DbGrid>("DBGrid1");
        return g->tableModel()->columnOfField(g->table()->fieldIndex(field));
    };
    const int minU = columnOf("MinU"), maxU = columnOf("MaxU");
    // Edits a cell with keys alone: F2 opens the editor, Ctrl+A selects the old text so that the
    // new text replaces it, and Tab commits and moves on. Going to a cell of another row first
    // makes the grid leave the row it was on.
    const auto type = [this](int row, int column, const char* text) {
        DbGrid* g = w<DbGrid>("DBGrid1");
        g->setFocus();
        g->setCurrentIndex(g->model()->index(row, column));
        QTest::keyClick(g, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(qobject_cast<QLineEdit*>(editor));
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QString::fromUtf8(text));
        QTest::keyClick(editor, Qt::Key_Tab);
    };
    // Three ways out of the dialog that must all drop the changes; they run in turn on the same
    // form object, so a change that survived one of them would show up in the next round.
    const std::pair<const char*, std::function<void()>> leavings[] = {
        {"Отмена", [this] { w<QPushButton>("btnCancel")->click(); }},
        {"Escape", [this] { QTest::keyClick(f, Qt::Key_Escape); }},
        {"the close button", [this] { f->close(); }},
    };
    for (const auto& [how, leave] : leavings) {
        SCOPED_TRACE(how);
        open();
        type(1, maxU, "0,15");
        type(0, maxU, "0,05");  // the second row left for the first: stored in the dialog's copy
        DbGrid* g = w<DbGrid>("DBGrid1");
        EXPECT_EQ(g->model()->index(1, maxU).data().toString(), "0,15");
        // Deletes the level that is current after the typing. The confirmation is the one box
        // expected in the round, which also shows that leaving the dialog asks nothing.
        QTest::mouseClick(w<DbNavigator>("DBNavigator1")->button(DbNavigator::Delete), Qt::LeftButton);
        leave();
        QApplication::processEvents();
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(levels(), shipped);
        EXPECT_EQ(boxes.texts(), QStringList{"Удалить запись?"});
        boxes.clear();
    }

    open();
    DbGrid* g = w<DbGrid>("DBGrid1");
    EXPECT_EQ(g->model()->rowCount(), 10);
    EXPECT_EQ(g->model()->index(1, maxU).data().toString(), "0,2");
    // Reversed, then overlapping its neighbour: each refused in its cell, nothing stored.
    type(1, maxU, "0,1");
    // The level begins at 0,1, so a maximum of 0,1 is equal to the minimum and not above it, which
    // is enough to be refused.
    save();
    EXPECT_EQ(boxes.texts(), QStringList{"Ошибка. Значение поля \"Максимум (U/Uз)\" должно быть больше значения поля "
                                         "\"Минимум (U/Uз)\"."});
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(g->currentIndex(), g->model()->index(1, maxU));
    boxes.clear();
    // Now the level itself is in order, 0,1 - 0,25, but the next one begins at 0,2 and the two
    // would share 0,2 - 0,25.
    type(1, maxU, "0,25");
    save();
    EXPECT_EQ(boxes.texts(), QStringList{"Ошибка. Уровень 0,1 - 0,25 перекрывает уровень 0,2 - 0,3: уровни не должны "
                                         "перекрываться. Измените значения полей \"Минимум (U/Uз)\" и \"Максимум (U/Uз)\"."});
    EXPECT_EQ(g->currentIndex(), g->model()->index(1, maxU));  // the one typed
    EXPECT_EQ(levels(), shipped);
    boxes.clear();
    // The neighbour moved up first, then the level: both stored by "Сохранить".
    type(1, maxU, "0,2");
    QTest::mouseClick(w<DbNavigator>("DBNavigator1")->button(DbNavigator::Post), Qt::LeftButton);
    // In this order the levels never overlap on the way: first 0,1 - 0,2 and 0,25 - 0,3, then 0,1
    // - 0,25 and 0,25 - 0,3. Levels that merely touch at 0,25 are accepted.
    type(2, minU, "0,25");
    type(1, maxU, "0,25");
    save();
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.texts().join(" | ").toStdString();
    EXPECT_FALSE(f->isVisible());
    // The other eight levels must come out as shipped, so the expected list is the old one with
    // two entries replaced.
    QStringList now = shipped;
    now[1] = "2:0.1-0.25";
    now[2] = "3:0.25-0.3";
    EXPECT_EQ(levels(), now);
}

// The hook is cleared first, so finding it set proves that the install call did it, and cleared
// again so that later tests do not inherit it.
TEST(ParPrInstall, MainMenuOpensTheSettings)
{
    TMainForm::showSettingsDialog = nullptr;
    InstallSettingsDialog();
    EXPECT_TRUE(static_cast<bool>(TMainForm::showSettingsDialog));
    TMainForm::showSettingsDialog = nullptr;
}

// Records renamed in the dialogs the settings open, their old names given to other records: the
// settings keep the records they show by their keys, under their new names, and save them so. The
// norms dialog ("Изменить...") keeps its object through "Настройка...", and so do the settings
// when it is left with "Отмена" or the norm tables are opened from the settings themselves.
TEST_F(ParPrTest, TheRecordsShownAreKeptByTheirKeysThroughARenameUnderTheDialog)
{
    const QString opVL = norms::InstallationTypes().at(norms::OpVL);
    const QString object = norms::ObjectNames().value(0), other = norms::ObjectNames().value(1);
    ASSERT_FALSE(object.isEmpty() || other.isEmpty());
    // The norms of the first object are stored next to its name; the other object has 30 Ом, so a
    // mix-up of the two would show in the numbers as well as in the name.
    db::exec("UPDATE params SET TipEU = ?, P = 100, Rdop = 10, Rtreb = 10, Rsu = NULL", {opVL + " (" + object + ")"});
    db::exec("INSERT INTO sRdopVar (VarName) VALUES ('Другой источник')");
    DataModule1->tblParams->refresh();
    DataModule1->tblRdopVar->refresh();
    f->FormActivate();
    // Renames `from` to `to` in the table's field as the user does in its grid.
    const auto rename = [this](DbTable* t, const QString& field, const QString& from, const QString& to) {
        // Edits through the table object, as a grid does, and not by SQL. The locate and the post
        // leave the table on the renamed record, which adds to the test: the dialog must not take
        // the table's current record for its own.
        ASSERT_TRUE(t->locate(field, from)) << from.toStdString();
        ASSERT_TRUE(t->edit());
        t->setFieldValue(field, to);
        ASSERT_TRUE(t->post()) << boxes.texts().join(u'|').toStdString();
    };
    DbTable* objects = DataModule1->tblOp_VL0;
    // The object renamed under the norms dialog, another given its old name (30 Ом there), then OK.
    TParPrFrm::normsDialog = [&](const TRForm::Request& r) {
        TRForm* d = TRForm::instance();
        d->Prepare(r);
        // Registered before the click, because the click opens a modal window and does not return
        // until that window is closed.
        testsupport::onNextModal([&] {
            // The order is needed: the first rename frees the old name and the second gives it to
            // the other object. A lookup by name would now find the wrong object without any
            // error.
            rename(objects, "Name", object, object + "-2");
            rename(objects, "Name", other, object);
            QApplication::activeModalWidget()->close();
        });
        d->btnParam->click();
        // Hands back what the real norms dialog holds after the renames, as if it had been closed
        // with OK.
        return std::optional<TRForm::Answer>(d->Current());
    };
    w<QPushButton>("btnRdop")->click();
    EXPECT_EQ(edit("EditTip")->text(), opVL + " (" + object + "-2)");
    EXPECT_EQ(edit("EditRtreb")->text(), "10");
    EXPECT_EQ(w<QLabel>("lblRdop")->text(), "(10)");
    // Renamed again under the norms dialog left with "Отмена", then in the norm tables.
    TParPrFrm::normsDialog = [&](const TRForm::Request&) {
        // The rename is stored at once and stays, although the dialog is then cancelled; the
        // settings have to follow it even without an answer.
        rename(objects, "Name", object + "-2", object + "-3");
        return std::optional<TRForm::Answer>();
    };
    w<QPushButton>("btnRdop")->click();
    EXPECT_EQ(edit("EditTip")->text(), opVL + " (" + object + "-3)");
    // The source and the region renamed, their old names given to others.
    DbTable* sources = DataModule1->tblRdopVar;
    // Both names are read before anything is renamed, since the later checks build the new names
    // from them.
    const QString source = combo("cmbSourceRdop")->currentText(), region = combo("cmbRaion")->currentText();
    const QString otherRegion = db::scalar("SELECT Raion FROM raion WHERE Raion <> ? ORDER BY rowid", {region}).toString();
    TParPrFrm::sourcesDialog = [&] {
        rename(objects, "Name", object + "-3", object + "-4");
        rename(sources, "VarName", source, source + "-2");
        rename(sources, "VarName", "Другой источник", source);
    };
    w<QPushButton>("btnSource")->click();
    EXPECT_EQ(combo("cmbSourceRdop")->currentText(), source + "-2");
    EXPECT_EQ(edit("EditTip")->text(), opVL + " (" + object + "-4)");
    kithooks::regionsDialog = [&] {
        // The same exchange as for the objects: the region shown gets a new name, and its old name
        // goes to another region, which must not be selected in its place.
        rename(DataModule1->TableRaion, "Raion", region, region + "-2");
        rename(DataModule1->TableRaion, "Raion", otherRegion, region);
    };
    w<QPushButton>("btnRaion")->click();
    // TearDown does not clear this hook, and its lambda refers to local variables of this test, so
    // it is taken back here.
    kithooks::regionsDialog = nullptr;
    EXPECT_EQ(combo("cmbRaion")->currentText(), region + "-2");

    save();
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.texts().join(" | ").toStdString();
    // The object was renamed three times, to -2, -3 and -4, in three different places; the last
    // name has to reach the record together with the object's own 10 Ом.
    EXPECT_EQ(param("TipEU").toString(), opVL + " (" + object + "-4)");
    EXPECT_DOUBLE_EQ(param("Rdop").toDouble(), 10);
    EXPECT_DOUBLE_EQ(param("Rtreb").toDouble(), 10);
    EXPECT_EQ(param("SourceRdop").toString(), source + "-2");
    EXPECT_EQ(param("Raion").toString(), region + "-2");
}

}  // namespace

// The messages name a field as the dialog captions it: every field the dialog shows has a caption
// of its own, no two the same.
TEST_F(ParPrTest, EveryFieldShownIsCaptionedAsTheDialogLabelsIt)
{
    DbTable* t = DataModule1->tblParams;
    // Keyed by caption, so a second field with the same caption is found on arrival and the
    // failure can name both fields.
    QHash<QString, QString> fieldOf;  // by caption
    for (int i = 0; i < t->fieldCount(); ++i) {
        const QString field = t->fieldName(i);
        // The record may also hold fields that have no control in the dialog; they need no caption
        // and are passed over.
        if (!f->control(field)) continue;
        const QString caption = f->captionOf(field);
        EXPECT_FALSE(caption.isEmpty()) << field.toStdString();
        EXPECT_FALSE(fieldOf.contains(caption)) << field.toStdString() << " and " << fieldOf.value(caption).toStdString()
                                                << ": " << caption.toStdString();
        fieldOf.insert(caption, field);
    }
    EXPECT_EQ(f->captionOf(QStringLiteral("PK_2sloy_Niz")), QStringLiteral("Двухслойный грунт, нижний слой: коэффициент поправки"));
    EXPECT_EQ(f->captionOf(QStringLiteral("Grunt")), QStringLiteral("Однородный грунт: грунт (вода)"));
    EXPECT_EQ(f->captionOf(QStringLiteral("KrugMinDiam")), QStringLiteral("Сталь круглая: минимальный диаметр, мм"));
}
