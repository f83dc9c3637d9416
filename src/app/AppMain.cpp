#include "AppMain.h"
#include "ReferenceCells.h"

#include "CommandLine.h"
#include "DataUnit.h"
#include "DataUnit1.h"
#include "Database.h"
#include "DisplayStart.h"
#include "Emblem.h"
#include "DialogRules.h"
#include "FocusRules.h"
#include "Messages.h"
#include "FormRegistry.h"
#include "MainUnt.h"
#include "MenuKeys.h"
#include "PasteGuard.h"
#include "PrimUnit.h"
#include "ProgramEnd.h"
#include "ProgramFolders.h"
#include "QtTranslations.h"
#include "ScreenFit.h"
#include "RecordChecks.h"
#include "SelfCheckStart.h"
#include "SplashUn.h"
#include "StoreStart.h"
#include "TableEdits.h"
#include "VectorState.h"
#include "WindowMemory.h"
#include "WindowOwners.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QWindow>
#include <cstdio>
#include <memory>

namespace app {
namespace {

// However the program ends, every window and data module goes, then the connection.
void endRun()
{
    tableedits::storeOrCancelAll();  // however the program ends, no typed record goes unsaid

    destroyForms();
    delete MainForm;
    MainForm = nullptr;
    delete DataModule2;  // the dialogs bound to the data go with it
    delete DataModule1;
    DataModule2 = nullptr;
    DataModule1 = nullptr;
    db::close();
}

// --self-check: the start's work without a window of its own or a question, on a copy of the
// user's database (SelfCheckStart.h), then the check itself; the last line gives the verdict.
int checkSelf(const std::function<void()>& installParts, const std::function<int(QTextStream&)>& selfCheck,
              const QString& noDisplay)
{
    QTextStream out(stdout);
    msg::Recorder said;  // no box waits for an answer; an error or a warning is a problem
    said.setDefaultAnswer(msg::Answer::No);
    const selfcheckstart::Place place = selfcheckstart::sayPlace(out, QCoreApplication::applicationDirPath(), noDisplay);
    int problems = place.problems;
    if (!selfcheckstart::sayTempFolder(out)) {  // nothing could be kept apart from the user's files
        out << "self-check: FAILED\n";
        return 1;
    }
    if (installParts) installParts();
    MainForm = new TMainForm;  // not shown: the check's form opens on its own
    const selfcheckstart::Store store = selfcheckstart::openCopy(
        out, folders::dataDir() + QStringLiteral("/TolmarZU32.sqlite"), !place.besidePassedOver);
    problems += store.problems;
    if (store.open) {
        DataModule1 = new TDataModule1();
        DataModule2 = new TDataModule2();
        recordchecks::setPrimTemplateCheck(CheckPrimTemplate);
        ClearUpperVectorState();
        if (selfCheck(out) != 0) ++problems;
    }
    for (const msg::Box& box : said.boxes())
        if (box.kind == msg::Kind::Error || box.kind == msg::Kind::Warning) {
            out << QStringLiteral("problem: the program said: \u00ab") << box.text.simplified() << QStringLiteral("\u00bb\n");
            ++problems;
        }
    const bool ok = store.open && problems == 0;
    out << (ok ? "self-check: ok\n" : "self-check: FAILED\n");
    out.flush();
    endRun();
    return ok ? 0 : 1;
}

}  // namespace

int run(int argc, char** argv, const std::function<void()>& installParts,
        const std::function<int(QTextStream&)>& selfCheck)
{
    // Answered on the console before anything needs a display.
    const cmdline::Parsed options = cmdline::parse(cmdline::arguments(argc, argv));
    if (const int code = cmdline::answer(options); code >= 0) return code;
    const bool checking = selfCheck && options.action == cmdline::Action::SelfCheck;
    std::unique_ptr<display::Probe> probe;  // its connection held until the application has its own
    QString noDisplay;
    if (checking) noDisplay = selfcheckstart::chooseDisplay(argc, argv, probe);
    else if (!displaystart::mayOpenWindow(argc, argv, probe)) return 1;
    const QString plugin = display::platformOf(argc, argv).plugin;

    displaystart::QtStartWatch watch([checking, &plugin](const QString& qtWords) {
        if (checking) {
            selfcheckstart::sayQtFailed(plugin, qtWords);
            return;
        }
        std::fputs(qPrintable(qtWords + u'\n'), stderr);
        std::fputs(displaystart::noWindowWords(QStringLiteral("Qt не удалось запустить платформу «%1»")
                                                   .arg(plugin.isEmpty() ? QStringLiteral("xcb") : plugin))
                       .toLocal8Bit()
                       .constData(),
                   stderr);
    });
    QApplication application(argc, argv);
    watch.end(!checking);
    if (probe) probe->release();
    QApplication::setApplicationName(QStringLiteral("TolmarZU32"));
    QApplication::setWindowIcon(emblem(64));
    installQtTranslations();
    if (checking) selfcheckstart::keepApart();  // after the translations: it takes Qt's away
    InstallFocusRules();
    msg::followActiveWindows();
    InstallDialogRules();
    windowowners::install();  // a modal window is owned by the window it stands on, and modal to it only
    menukeys::install();
    pasteguard::install();  // Qt's text boxes end the program pasting a clipboard nobody owns
    programend::install();  // however the program is to end, every window that may refuse is asked first
    if (checking) return checkSelf(installParts, selfCheck, noDisplay);

    auto* splash = new TSplashFm;
    splash->show();
    // Painted before the start's work goes on: until the window system has mapped the window,
    // a paint goes nowhere and it shows black.
    QElapsedTimer waited;
    waited.start();
    while (splash->windowHandle() && !splash->windowHandle()->isExposed() && waited.elapsed() < 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    splash->repaint();
    QApplication::processEvents();

    if (installParts) installParts();

    // The main window first: its creation points the alias at the data folder.
    MainForm = new TMainForm;
    KeepWindowsOnScreen();  // installed first, it runs after the memory has restored a window
    windowmemory::install(MainForm);  // the main window always opens maximised
    noteDataFolder(QCoreApplication::applicationDirPath());
    if (!openStore(folders::dataDir() + QStringLiteral("/TolmarZU32.sqlite"))) {
        delete splash;
        delete MainForm;
        return 1;
    }
    DataModule1 = new TDataModule1();
    DataModule2 = new TDataModule2();
    refcells::sayWordCells();
    // A methods-reference record is saved only with a well-formed template.
    recordchecks::setPrimTemplateCheck(CheckPrimTemplate);

    splash->hide();
    delete splash;

    // Its size beside the maximised state, should the desktop not maximise it or the user restore
    // it: the room of its screen, not the 200 x 100 a window of no size of its own is given.
    const QRect area = ScreenArea(MainForm);
    QRect normal(QPoint(), ScreenRoom(MainForm));
    normal.moveCenter(area.center());
    MainForm->setGeometry(normal);
    MainForm->showMaximized();
    ClearUpperVectorState();
    const int code = application.exec();
    endRun();
    return code;
}

}  // namespace app
