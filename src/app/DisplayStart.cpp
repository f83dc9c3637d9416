/*
 * Turns a display failure at start into words for the user and exit status 1. mayOpenWindow asks
 * the X display through a probe; a QtStartWatch installs displayStartMessage as Qt's message
 * handler, which queues ordinary messages and hands a fatal one to the callback. end() replays the
 * queue through the earlier handler. Qt's handler is a plain function, so the state is in globals
 * and serves one watch at a time.
 */
#include "DisplayStart.h"

#include <QByteArray>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace displaystart {
namespace {

// The category is copied because the context's pointer need not outlive the handler call.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

std::vector<HeldMessage> g_displayStartHeld;
std::function<void(const QString&)> g_displayStartSaid;
QtMessageHandler g_displayStartPrevious = nullptr;
bool g_displayStartWatching = false;

void displayStartWrite(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

// A message as Qt writes it where no handler of the program's takes it.
void displayStartPassOn(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (g_displayStartPrevious) g_displayStartPrevious(type, context, text);
    else displayStartWrite(stderr, qFormatLogMessage(type, context, text) + u'\n');
}

void displayStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // A broken connection is known by its words, whatever level the message has.
    if (type != QtFatalMsg && !connectionBroke(text)) {
        g_displayStartHeld.push_back({type, QByteArray(context.category ? context.category : ""), text});
        return;
    }
    QStringList words;
    // Held "a" in category default and "b" in category "qt.x", then a fatal "c", give "a; qt.x: b;
    // c"; simplified() folds line breaks into spaces.
    for (const HeldMessage& m : g_displayStartHeld)
        words << (m.category.isEmpty() || m.category == "default" ? m.text : QString::fromUtf8(m.category) + QStringLiteral(": ") + m.text);
    words << text;
    if (g_displayStartSaid) g_displayStartSaid(words.join(QStringLiteral("; ")).simplified());
    // _Exit need not flush the streams, so it is done here.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(1);  // nothing of the program's is open yet: there is nothing to close
}

// Once the application runs: Qt's messages as Qt writes them, and when the X connection breaks,
// which ends the process, the words of it.
void displayStartRunning(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    displayStartPassOn(type, context, text);
    if (connectionBroke(text))
        displayStartWrite(stderr, QStringLiteral("TolmarZU32: связь с X-сервером дисплея прервана, программа завершается. "
                                                 "Несохраненные изменения потеряны.\n"));
}

}  // namespace

bool connectionBroke(const QString& qtWords) { return qtWords.startsWith(QLatin1String("The X11 connection broke")); }

bool mayOpenWindow(int argc, char** argv, std::unique_ptr<display::Probe>& probe)
{
    // True with `probe` left as it was: a platform without X has no connection to hold.
    if (!display::takesX(display::platformOf(argc, argv))) return true;
    probe = std::make_unique<display::Probe>(display::displayName(argc, argv));
    if (probe->finding() == display::Finding::Usable) return true;
    displayStartWrite(stderr, noWindowWords(probe->russianWhy()));
    return false;
}

QString noWindowWords(const QString& why)
{
    return QStringLiteral("TolmarZU32: окно программы не может открыться: ") + why
           + QStringLiteral(". Запустите программу в графическом сеансе или укажите доступный дисплей в переменной DISPLAY.\n");
}

QtStartWatch::QtStartWatch(std::function<void(const QString& qtWords)> said)
{
    g_displayStartHeld.clear();
    // Set before the handler is installed, which may be called from that moment on.
    g_displayStartSaid = std::move(said);
    g_displayStartPrevious = qInstallMessageHandler(displayStartMessage);
    g_displayStartWatching = true;
}

QtStartWatch::~QtStartWatch() { end(false); }

void QtStartWatch::end(bool keepWatching)
{
    // A second call does nothing, so the destructor after end(true) leaves displayStartRunning
    // installed.
    if (!std::exchange(g_displayStartWatching, false)) return;
    // Switched before the replay, so that a message raised meanwhile is not queued again.
    qInstallMessageHandler(keepWatching ? displayStartRunning : g_displayStartPrevious);
    const std::vector<HeldMessage> held = std::exchange(g_displayStartHeld, {});
    for (const HeldMessage& m : held) {
        // The context only points at the category's bytes, which `held` keeps alive through the
        // loop.
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.isEmpty() ? nullptr : m.category.constData());
        displayStartPassOn(m.type, context, m.text);
    }
    // Kept otherwise, since displayStartRunning still passes its messages on through it.
    if (!keepWatching) g_displayStartPrevious = nullptr;
    g_displayStartSaid = nullptr;
}

}  // namespace displaystart
