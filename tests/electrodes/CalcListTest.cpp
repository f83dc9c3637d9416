// Every form of this library opens from its line of the calculation list as the main window
// opens it (modally, on the shipped database) and closes again without a message box.
#include "RegistryFixture.h"
#include "FormRegistry.h"
#include "HelpMap.h"
#include "KitData.h"
#include "Messages.h"
#include "TestEntry.h"
#include "TestSupport.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using CalcList = RegistryFixture;

TEST_F(CalcList, EveryFormOfTheLibraryOpensModallyFromItsLine)
{
    int opened = 0;
    for (const app::CalcForm& f : app::calcForms()) {
        const QString text = f.listText();
        if (!app::formByListText(text)) continue;  // a form of another library, not built yet
        SCOPED_TRACE(text.toStdString());
        msg::Recorder rec;
        QWidget* form = app::formByListText(text);
        bool shown = false;
        QString title;
        int ticks = 0;
        bool stray = false;  // a dialog left open above the form
        QTimer timer;  // the form may run events while it activates: wait until it shows
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (!form->isVisible() && ++ticks < 500) return;
            timer.stop();
            shown = form->isVisible();
            title = form->windowTitle();
            QWidget* modal = QApplication::activeModalWidget();
            stray = modal && modal != form;
            if (stray) modal->close();
            form->close();
        });
        timer.start(10);
        EXPECT_TRUE(app::execFormByListText(text));
        EXPECT_TRUE(shown);
        EXPECT_FALSE(stray);
        EXPECT_EQ(title, f.caption());
        EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
        ++opened;
    }
    EXPECT_GE(opened, 13);  // the vertical electrodes and the multi-layer forms
}

}  // namespace
