#include "ProgramEnd.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QSessionManager>
#include <QThread>
#include <utility>
#include <vector>

namespace programend {

namespace {

struct Guard {
    QPointer<QObject> owner;
    std::function<bool()> ask;
    std::function<void()> release;
};

std::vector<Guard>& guards()
{
    static std::vector<Guard> list;
    return list;
}

bool asking = false;

// Qt answers a Quit by closing the windows one by one, each asking on its own: those closed before
// one refused (help, the main window) were gone while the program ran on. Here nothing closes
// until every window agreed.
class QuitFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != QCoreApplication::instance() || event->type() != QEvent::Quit) return false;
        if (!end()) event->ignore();
        return true;
    }
};

QPointer<QuitFilter> filter;

}  // namespace

void add(QObject* owner, std::function<bool()> ask, std::function<void()> release)
{
    if (!owner) return;
    guards().push_back({owner, std::move(ask), std::move(release)});
}

bool askAll()
{
    if (asking) return false;
    asking = true;
    struct Done {
        ~Done() { asking = false; }
    } done;
    std::erase_if(guards(), [](const Guard& g) { return !g.owner; });
    // A copy: a window asked may open or close another.
    const std::vector<Guard> asked = guards();
    for (const Guard& g : asked)
        if (g.owner && g.ask && !g.ask()) return false;
    for (const Guard& g : asked)
        if (g.owner && g.release) g.release();
    return true;
}

bool end()
{
    if (!askAll()) return false;
    // With no loop running there is nothing to end, and an exit would leave every later loop (a
    // modal dialog's) refusing to run.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
    return true;
}

void install()
{
    auto* application = QCoreApplication::instance();
    if (!application || filter) return;
    filter = new QuitFilter(application);
    application->installEventFilter(filter);
    if (qGuiApp)
        QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, filter, [](QSessionManager& manager) {
            // The session may end only as the program does: each window asked, a refusal cancels it.
            if (!manager.allowsInteraction()) return;
            const bool agreed = askAll();
            manager.release();
            if (!agreed) manager.cancel();
        });
}

}  // namespace programend
