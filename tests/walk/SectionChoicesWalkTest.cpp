// Choosing a construction or a size writes nothing to the error output, wherever the user chooses
// one: both lists of the settings' tab "Заземлители", every item of the materials dialog, every
// construction of every section frame of every form in each of its lists (all, recommended and
// allowed materials), and every size list of a form. ("сталь круглая омедненная" in the settings
// wrote «DataModule1: no table st_krug_cu.DB»: the size lookup asked the first data module for a
// table of the second.)
#include "CalcForm.h"
#include "DlgCommon.h"
#include "FormRegistry.h"
#include "FormsWalkFixture.h"
#include "Messages.h"
#include "ParPrUnt.h"
#include "SechFrame.h"
#include "SizeList.h"
#include "StalUnit.h"

#include <QApplication>
#include <QComboBox>
#include <QToolButton>
#include <gtest/gtest.h>

namespace sectionchoiceswalk {

// Every message Qt or the program writes while a choice is made, with the choice.
QStringList said;
QString choosing;
QtMessageHandler previous = nullptr;

void record(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // The offscreen platform's own notice of a window whose size hints changed: no platform the
    // program runs on says it.
    if (!text.startsWith(QLatin1String("This plugin does not support"))) said << choosing + QStringLiteral(": ") + text;
    if (previous) previous(type, context, text);
}

// Records what is said while `choose` runs.
void whileChoosing(const QString& what, const std::function<void()>& choose)
{
    choosing = what;
    previous = qInstallMessageHandler(record);
    choose();
    QApplication::processEvents();
    qInstallMessageHandler(previous);
}

// Each line of the list in turn, as the user picks it.
void pickEach(QComboBox* list, const std::function<void(int)>& after = {})
{
    for (int i = 0; i < list->count(); ++i) {
        list->setCurrentIndex(i);
        emit list->activated(i);
        if (after) after(i);
    }
}

}  // namespace sectionchoiceswalk

namespace {

class SectionChoicesWalk : public walk::FormsData {
protected:
    void TearDown() override
    {
        sectionchoiceswalk::said.clear();
        walk::FormsData::TearDown();
    }
    msg::Recorder boxes;  // a list of recommended materials without a resistivity says so
};

TEST_F(SectionChoicesWalk, TheSettingsAndTheMaterialsSayNothingOnTheErrorOutput)
{
    using namespace sectionchoiceswalk;
    TParPrFrm* settings = dlg::ensure(ParPrFrm);
    settings->show();
    settings->FormActivate();
    int choices = 0;
    for (const char* name : {"cmbSech", "cmbSechG"}) {
        auto* constructions = settings->findChild<QComboBox*>(QLatin1String(name));
        ASSERT_TRUE(constructions);
        ASSERT_GE(constructions->count(), 11);
        auto* sizes = settings->findChild<QComboBox*>(QLatin1String(name) == "cmbSech" ? "cmbDiam" : "cmbDiamG");
        ASSERT_TRUE(sizes);
        for (int i = 0; i < constructions->count(); ++i) {
            whileChoosing(QStringLiteral("settings, ") + constructions->itemText(i), [&] {
                constructions->setCurrentIndex(i);
                emit constructions->activated(i);
                pickEach(sizes);
            });
            ++choices;
        }
    }
    settings->close();

    auto* materials = new TStalForm;
    materials->show();
    for (int i = 0; i < TStalForm::ItemCount; ++i)
        whileChoosing(QStringLiteral("materials, item %1").arg(i), [&] { materials->setItemIndex(i); });
    delete materials;
    EXPECT_EQ(choices, 2 * 11);
    EXPECT_TRUE(said.isEmpty()) << said.join(u'\n').toStdString();
}

TEST_F(SectionChoicesWalk, EverySectionListOfTheFormsSaysNothingOnTheErrorOutput)
{
    using namespace sectionchoiceswalk;
    int frames = 0, sizeLists = 0;
    for (const QString& text : app::registeredForms()) {
        auto* form = qobject_cast<TCalcForm*>(app::openFormByListText(text));
        if (!form) continue;
        QApplication::processEvents();
        for (TfrmSech* frame : form->findChildren<TfrmSech*>()) {
            ++frames;
            for (QToolButton* mode : {frame->btnAllMat, frame->btnRecMat, frame->btnDopMat})
                whileChoosing(text + u' ' + frame->objectName() + u' ' + mode->objectName(), [&] {
                    mode->click();
                    pickEach(frame->cmbSech, [&](int) { pickEach(frame->cmbDiam); });
                });
            frame->btnAllMat->click();
        }
        for (TSizeList* list : form->findChildren<TSizeList*>()) {
            ++sizeLists;
            whileChoosing(text + u' ' + list->combo()->objectName(), [&] { pickEach(list->combo()); });
        }
        form->close();
    }
    std::printf("%d section frames, %d size lists\n", frames, sizeLists);
    EXPECT_TRUE(said.isEmpty()) << said.size() << " messages:\n" << said.mid(0, 30).join(u'\n').toStdString();
}

}  // namespace
