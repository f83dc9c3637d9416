// The form opens from its line of the calculation list as the main window opens it, fits the
// smallest screen and closes again without a message box.
#include "FormData.h"
#include "FormRegistry.h"
#include "UtilisationTables.h"
#include "KitData.h"
#include "Messages.h"
#include "StandardForms.h"
#include "TestEntry.h"
#include "TestSupport.h"
#include "btnFrame.h"
#include "CalcForm.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

// Opens registered forms by list text or class name on the test data and checks that they appear,
// fit and stay silent. The modal call returns only when the form closes, so the first test polls
// with a timer from inside that call. Both tests open the data before registering forms and
// destroy the forms before tearing the data down.
TEST(StandList, OpensModallyFromItsLineAndFitsTheScreen)
{
    testsupport::FormData data;
    QString error;
    ASSERT_TRUE(data.open(&error)) << error.toStdString();
    standard::registerForms();
    const QString text = QStringLiteral("Стандартное заземляющее устройство...");
    QWidget* form = app::formByListText(text);
    ASSERT_TRUE(form);
    msg::Recorder rec;
    bool shown = false;
    QSize minimum;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // The timer may fire before the form is up; it then simply waits for the next tick.
        if (!form->isVisible()) return;
        timer.stop();
        shown = true;
        // The larger of the layout's minimum and the one set explicitly, as either can keep the
        // window from shrinking.
        minimum = form->minimumSizeHint().expandedTo(form->minimumSize());
        form->close();
    });
    timer.start(10);
    EXPECT_TRUE(app::execFormByListText(text));
    EXPECT_TRUE(shown);
    EXPECT_EQ(form->windowTitle(), "Стандартное заземляющее устройство.");
    EXPECT_LE(minimum.width(), 1366);
    EXPECT_LE(minimum.height(), 728);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    app::destroyForms();
    app::tearDownData();
}

// Every standard device reads utilisation coefficients: its bar opens their tables.
TEST(StandList, EveryStandardDeviceOpensTheUtilisationTables)
{
    testsupport::FormData data;
    QString error;
    ASSERT_TRUE(data.open(&error)) << error.toStdString();
    standard::registerForms();
    for (const char* cls : {"TStandFrm", "TStandFmD", "TStandNFm", "TStandNFm1", "TStanNapNF"}) {
        SCOPED_TRACE(cls);
        auto* form = qobject_cast<TCalcForm*>(app::formByClass(QString::fromLatin1(cls)));
        ASSERT_TRUE(form);
        form->show();
        // Lets the pending show events run before the bar is used.
        QApplication::processEvents();
        TButtonFrame* bar = form->ButtonFrame1;
        testsupport::expectUtilisationTablesOpen(bar);
        form->hide();
    }
    app::destroyForms();
    app::tearDownData();
}
