#include "DataUnit.h"
#include "Database.h"
#include "DbGrid.h"
#include "DbTable.h"
#include "DlgFixture.h"
#include "DlgInputs.h"
#include "TestSupport.h"
#include "NormCalc.h"
#include "NormRelation.h"
#include "OtherCopyWrite.h"
#include "ParRdopU.h"
#include "RUnit.h"
#include "HelpMap.h"
#include "HelpWindow.h"
#include "ScreenFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// The norms dialog and the norm-table dialog, offscreen, on the shipped norms.
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

struct RForm : ShippedData {
    TRForm* form = nullptr;
    void SetUp() override
    {
        ShippedData::SetUp();
        form = TRForm::instance();
    }
    // Opens the dialog as a caller does (without its modal loop) and returns it.
    TRForm* open(const TRForm::Request& r)
    {
        form->Prepare(r);
        form->show();
        return form;
    }
    QString text(const char* name) const { return form->findChild<QLineEdit*>(name)->text(); }
};

}  // namespace

TEST_F(RForm, AllowedAndRequiredResistanceOnOpening)
{
    open({norms::InstallationTypes()[4], {}, {}, "380/220", {}, "100", "10"});
    EXPECT_EQ(form->lblObos->text(), u("Обоснование (ПУЭ, 7-е издание)"));
    EXPECT_EQ(text("EditRdop_"), "4");
    EXPECT_EQ(text("EditRtreb_"), "6,67");
    EXPECT_TRUE(form->btnOK->isEnabled());
    EXPECT_EQ(form->MemoScore->toPlainText(), u("Электроустановка напряжением до 1 кВ с заземленной нейтралью:\n"
                                                "при р<=100 Ом м и Uлин=380/220 B --> R <= 4 Ом."));
    // The existing device alone keeps to the norm: no required resistance.
    form->EditRsu_->setText("3");
    EXPECT_EQ(text("EditRdop_"), "4");
    EXPECT_EQ(text("EditRtreb_"), "");
    form->EditRsu_->clear();
    EXPECT_EQ(text("EditRtreb_"), "4");
    // An existing device of more digits than the installation takes, significant or written without
    // a power of ten (the largest resistance a double holds among them), is refused in the
    // justification's place as its frame refuses it, OK off.
    const QString name = u("сопротивления растеканию существующего заземляющего устройства");
    for (const char* huge : {"1E308", "1,7976931348623157E308", "1E-320", "4,0000000000000000001"}) {
        form->EditRsu_->setText(huge);
        EXPECT_EQ(form->MemoScore->toPlainText(), norms::DigitsRefusal(name, huge)) << huge;
        EXPECT_TRUE(form->MemoScore->toPlainText().contains(u("= ") + huge + u(" Ом"))) << huge;
        EXPECT_EQ(text("EditRtreb_"), "") << huge;
        EXPECT_FALSE(form->btnOK->isEnabled()) << huge;
    }
    form->EditRsu_->clear();

    const TRForm::Answer a = form->Current();
    EXPECT_EQ(a.type, norms::InstallationTypes()[4]);
    EXPECT_EQ(a.ulin, "380/220");
    EXPECT_EQ(a.izo, "");  // disabled for this type
    EXPECT_EQ(a.rdop, "4");
    EXPECT_TRUE(boxes.texts().isEmpty());
}

// Justified as typed, an existing device of 0 Ом or less is refused in the justification's place,
// OK off: it was taken without a word.
TEST_F(RForm, AnExistingResistanceNotAboveZeroIsNamed)
{
    open({norms::InstallationTypes()[4], {}, {}, "380/220", {}, "100", "10"});
    ASSERT_TRUE(form->chkAuto->isChecked());
    for (const char* rsu : {"-5", "0", "-0"}) {
        form->EditRsu_->setText(rsu);
        EXPECT_EQ(form->MemoScore->toPlainText(),
                  u("Значение сопротивления растеканию существующего заземляющего устройства должно быть больше 0."))
            << rsu;
        EXPECT_EQ(text("EditRtreb_"), "") << rsu;
        EXPECT_FALSE(form->btnOK->isEnabled()) << rsu;
    }
    form->EditRsu_->setText("10");
    EXPECT_EQ(text("EditRtreb_"), "6,67");
    EXPECT_TRUE(form->btnOK->isEnabled());
    // Rтреб. as the line "4*4,00000000000001 / (4,00000000000001-4)" gives it, not as the doubles of
    // its numbers do (1,6376725917710935E15), every digit in its place.
    form->EditRsu_->setText("4,00000000000001");
    EXPECT_EQ(text("EditRtreb_"), "1600000000000004");
}

TEST_F(RForm, RepeatedGroundingsAndObjects)
{
    open({norms::InstallationTypes()[5], {}, {}, "380/220", {}, "50", {}});
    EXPECT_EQ(text("EditRdop_"), "30");
    EXPECT_EQ(text("EditRpovtor"), "10");
    EXPECT_TRUE(form->EditRpovtor->isEnabled());

    const QString object = u("Опоры ВЛ 3-20 кВ в ненаселенной местности");
    open({norms::InstallationTypes()[7], object, {}, {}, {}, "200", {}});
    EXPECT_EQ(form->cmbObj->currentText(), object);
    EXPECT_TRUE(form->cmbObj->isEnabled());
    EXPECT_EQ(text("EditRdop_"), "60");
    EXPECT_EQ(text("EditRpovtor"), "");
    EXPECT_EQ(form->Current().object, object);

    // An object that the source does not have is named, not selected: no result, no OK.
    open({norms::InstallationTypes()[7], u("нет такого"), {}, {}, {}, "200", {}});
    EXPECT_EQ(form->cmbObj->currentIndex(), -1);
    EXPECT_EQ(form->cmbObj->placeholderText(), u("«нет такого» — нет в списке"));
    EXPECT_EQ(text("EditRdop_"), "");
    EXPECT_FALSE(form->btnOK->isEnabled());
}

// Back from the norm tables ("Настройка..."), the object list keeps to its object: a missing one
// stays named and one deleted there is named, never the first object with its norms in their place.
TEST_F(RForm, BackFromTheNormTablesNoOtherObjectTakesThePlaceOfAMissingOne)
{
    const QString object = u("Опоры ВЛ 3-20 кВ в ненаселенной местности");
    const QString gone = u("нет такого");
    for (const QString& asked : {gone, object}) {
        open({norms::InstallationTypes()[7], asked, {}, {}, {}, "200", {}});
        testsupport::onNextModal([&] {
            if (asked == object) db::exec(QStringLiteral("DELETE FROM op_VL0 WHERE Name = ?"), {object});
            QApplication::activeModalWidget()->close();
        });
        form->btnParam->click();
        EXPECT_EQ(form->cmbObj->currentIndex(), -1) << asked.toStdString();
        EXPECT_EQ(form->cmbObj->placeholderText(), u("«") + asked + u("» — нет в списке")) << asked.toStdString();
        EXPECT_EQ(text("EditRdop_"), "") << asked.toStdString();
        EXPECT_FALSE(form->btnOK->isEnabled());
    }
}

// An object renamed in the norm tables and its old name given to another object (of other norms):
// back in the dialog the object shown is the one chosen, under its new name, with its own norms.
TEST_F(RForm, BackFromTheNormTablesTheObjectIsKeptByItsRecordThroughARename)
{
    const QString object = u("Опоры ВЛ напряжением выше 1 кВ"), other = u("Опоры ВЛ 3-20 кВ в ненаселенной местности");
    const QString renamed = object + u("-2");
    open({norms::InstallationTypes()[7], object, {}, {}, {}, "100", {}});
    ASSERT_EQ(text("EditRdop_"), "10");
    testsupport::onNextModal([&] {
        DbTable* objects = DataModule1->tblOp_VL0;
        for (const auto& [from, to] : {std::pair{object, renamed}, std::pair{other, object}}) {
            ASSERT_TRUE(objects->locate(QStringLiteral("Name"), from)) << from.toStdString();
            ASSERT_TRUE(objects->edit());
            objects->setFieldValue(QStringLiteral("Name"), to);
            ASSERT_TRUE(objects->post()) << boxes.texts().join(u'|').toStdString();
        }
        QApplication::activeModalWidget()->close();
    });
    form->btnParam->click();
    EXPECT_EQ(form->cmbObj->currentText(), renamed);
    EXPECT_EQ(text("EditRdop_"), "10");
    EXPECT_EQ(form->MemoScore->toPlainText().contains(u("R <= 10 Ом")), true) << form->MemoScore->toPlainText().toStdString();
    EXPECT_EQ(form->Current().object, renamed);
    EXPECT_EQ(form->Current().rdop, "10");
}

// The list was read before another copy renamed or deleted an object: picked, the renamed one
// is taken under its name now with its own norms; the deleted one stands named missing, no norm
// taken for it.
TEST_F(RForm, AnObjectPickedIsTakenAsItIsStoredNow)
{
    const QString object = u("Опоры ВЛ напряжением выше 1 кВ"), other = u("Опоры ВЛ 3-20 кВ в ненаселенной местности");
    open({norms::InstallationTypes()[7], object, {}, {}, {}, "100", {}});
    const int at = form->cmbObj->findText(other);
    ASSERT_GE(at, 0);
    const auto otherCopyWrites = [](const QStringList& statements) {
        testsupport::OtherCopyWrite copy(db::path());
        ASSERT_TRUE(copy.start(statements, std::chrono::milliseconds(0))) << copy.error().toStdString();
        ASSERT_TRUE(copy.finish()) << copy.error().toStdString();
    };
    const auto pick = [&](int i) {
        form->cmbObj->setCurrentIndex(i);
        emit form->cmbObj->activated(i);
    };
    pick(at);
    const QString rdop = text("EditRdop_");
    ASSERT_FALSE(rdop.isEmpty());
    pick(form->cmbObj->findText(object));
    otherCopyWrites({u("UPDATE op_VL0 SET Name = Name || '-2' WHERE Name = '") + other + u("'")});
    pick(at);
    EXPECT_EQ(form->cmbObj->currentText(), other + u("-2"));
    EXPECT_TRUE(form->MemoScore->toPlainText().startsWith(other + u("-2:"))) << form->MemoScore->toPlainText().toStdString();
    EXPECT_EQ(text("EditRdop_"), rdop);
    EXPECT_EQ(form->Current().object, other + u("-2"));

    pick(form->cmbObj->findText(object));
    otherCopyWrites({u("DELETE FROM op_VL0 WHERE Name = '") + other + u("-2'")});
    pick(at);
    EXPECT_EQ(form->cmbObj->currentIndex(), -1);
    EXPECT_EQ(form->cmbObj->placeholderText(), u("«") + other + u("-2» — нет в списке"));
    EXPECT_EQ(text("EditRdop_"), "");
    EXPECT_FALSE(form->btnOK->isEnabled());
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();
}

TEST_F(RForm, TypesWithCurrentAndPower)
{
    open({norms::InstallationTypes()[1], {}, "20", {}, {}, "100", {}});
    EXPECT_EQ(text("EditRdop_"), "10");
    EXPECT_TRUE(form->MemoScore->toPlainText().endsWith(u("R <= 250/Iзо = 250/20 = 12,5 Ом (но не более 10 Ом).")));
    form->btnIzo10->clickUp();  // 30
    form->btnIzo10->clickUp();  // 40
    form->btnIzo10->clickUp();  // 50
    EXPECT_EQ(form->EditI->text(), "50");
    EXPECT_EQ(text("EditRdop_"), "5");

    // The combined type with power: both tables, the smaller value.
    open({norms::InstallationTypes()[3], {}, "20", {}, "160", "100", {}});
    EXPECT_EQ(text("EditRdop_"), "4");
    EXPECT_TRUE(form->MemoScore->toPlainText().endsWith(u("Окончательно принимается R <= 4 Ом.")));
    // The combined type with voltage whose second table finds nothing: no allowed resistance.
    open({norms::InstallationTypes()[2], {}, "50", "380/220", {}, "100", {}});
    EXPECT_EQ(text("EditRdop_"), "4");
    form->ComboUlin->setCurrentIndex(-1);
    form->EditIChange();
    EXPECT_EQ(text("EditRdop_"), "");
    EXPECT_FALSE(form->btnOK->isEnabled());
}

TEST_F(RForm, ChecksWithoutAutomaticJustification)
{
    open({norms::InstallationTypes()[4], {}, {}, "380/220", {}, "100", {}});
    form->chkAuto->click();  // off: the results go, the user asks for them
    EXPECT_EQ(text("EditRdop_"), "");
    const struct {
        const char* p;
        const char* rsu;
        const char* message;
    } cases[] = {
        {"", "", "Введите значение удельного сопротивления грунта р."},
        {"abc", "", "\"abc\" - некорректное значение для удельного сопротивления грунта р."},
        {"0", "", "Значение удельного сопротивления грунта р должно быть больше 0."},
        {"100", "x", "\"x\" - некорректное значение для сопротивления растеканию существующего заземляющего устройства."},
    };
    for (const auto& c : cases) {
        form->EditPekv->setText(u(c.p));
        form->EditRsu_->setText(u(c.rsu));
        boxes.clear();
        form->Button1Click();
        EXPECT_EQ(boxes.texts(msg::Kind::Error), QStringList{u(c.message)}) << c.p;
        EXPECT_EQ(text("EditRdop_"), "") << c.p;
        EXPECT_FALSE(form->btnOK->isEnabled()) << c.p;
    }
    form->EditRsu_->clear();
    form->Button1Click();
    EXPECT_EQ(text("EditRdop_"), "4");
    // With automatic justification a wrong text is silent.
    form->chkAuto->click();
    boxes.clear();
    form->EditPekv->setText("abc");
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_EQ(text("EditRdop_"), "");
}

TEST_F(RForm, NormTableDialogFollowsTheType)
{
    const int expected[] = {0, 1, 2, 2, 3, 4, 5, 6};
    for (int t = 0; t < 8; ++t) EXPECT_EQ(TParRdopF::ItemOfNormsType(t), expected[t]) << t;
    TParRdopF* p = TParRdopF::instance();
    p->show();
    p->setItemIndex(3);
    p->RadioGroup1Click();
    EXPECT_EQ(p->gridNorm->table(), DataModule1->tblBefore1_zn);
    EXPECT_FALSE(p->grpObj->isVisibleTo(p));
    p->setItemIndex(6);
    p->RadioGroup1Click();
    EXPECT_EQ(p->gridNorm->table(), DataModule1->tblOp_VL1);
    EXPECT_TRUE(p->grpObj->isVisibleTo(p));
    p->hide();
}

TEST_F(RForm, SwitchingTheSourceChangesTheNorms)
{
    db::exec("INSERT INTO sRdopVar (VarName) VALUES (?)", {u("РД")});
    DataModule1->tblRdopVar->refresh();
    DataModule1->tblRdopVar->last();
    open({norms::InstallationTypes()[4], {}, {}, "380/220", {}, "100", {}});
    EXPECT_EQ(form->lblObos->text(), u("Обоснование (РД)"));
    EXPECT_EQ(text("EditRdop_"), "");
    EXPECT_EQ(form->cmbObj->count(), 0);
    DataModule1->tblRdopVar->first();
    form->FormActivate();
    EXPECT_EQ(text("EditRdop_"), "4");
}

// Help asked for from either norms dialog, by F1 and by "Справка...", with the help closed:
// where the screen has room beside the dialog, none of its buttons (nor its check box) lies under it.
TEST_F(RForm, HelpOpensClearOfTheDialogsButtons)
{
    help::setHelpDir(testsupport::sourceDir() + QStringLiteral("/help"));
    HelpWindow& help = HelpWindow::instance();
    TParRdopF* tables = TParRdopF::instance();
    open({norms::InstallationTypes()[4], {}, {}, "380/220", {}, "100", "10"});
    form->hide();
    const struct {
        QDialog* dialog;
        QStringList buttons;
    } cases[] = {{form, {u("Обоснование"), u("Настройка..."), u("OK"), u("Автообоснование"), u("Справка...")}},
                 {tables, {u("Закрыть"), u("Справка...")}}};
    // Sized by the user wider than the room beside either dialog: it stands over the dialog.
    help.show();
    help.resize(ScreenArea(form).width() * 9 / 10, ScreenArea(form).height() * 9 / 10);
    QTest::qWait(0);
    for (const auto& c : cases) {
        // Wide, in the middle of the screen: neither side has the room for the help whole.
        c.dialog->resize(ScreenArea(c.dialog).width() * 3 / 4, c.dialog->height());
        c.dialog->move(ScreenArea(c.dialog).center() - c.dialog->frameGeometry().center() + c.dialog->pos());
        c.dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.dialog));
        for (const bool byKey : {true, false}) {
            SCOPED_TRACE(c.dialog->windowTitle().toStdString() + (byKey ? " F1" : " Справка..."));
            help.close();
            c.dialog->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(c.dialog));
            if (byKey) QTest::keyClick(c.dialog, Qt::Key_F1);
            else c.dialog->findChild<QPushButton*>(QStringLiteral("btnHelp"))->click();
            ASSERT_TRUE(help.isVisible());
            const QRect frame = help.frameGeometry();
            EXPECT_TRUE(ScreenArea(c.dialog).contains(frame));
            int found = 0;
            for (const QAbstractButton* b : c.dialog->findChildren<QAbstractButton*>()) {
                if (!b->isVisible() || !c.buttons.contains(b->text())) continue;
                ++found;
                EXPECT_FALSE(frame.intersects(QRect(b->mapToGlobal(QPoint()), b->size()))) << b->text().toStdString();
            }
            EXPECT_GE(found, 2);
        }
        c.dialog->hide();
    }
    help.close();
    help::setHelpDir({});
}
