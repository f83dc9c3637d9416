/*
 * Works out from the command line and the environment which platform plugin and X display Qt would
 * use, then tries that display over xcb. Command line words win over QT_QPA_PLATFORM and DISPLAY.
 * A probe does all its work in its constructor: it connects, sorts the outcome into a finding and
 * keeps the connection only when the display is usable. The two wording methods then build their
 * text from the stored finding, name, screen numbers and server's reason, so they still work after
 * release().
 */
#include "DisplayProbe.h"

#include <fcntl.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace display {
namespace {

// xcb_connect with what libxcb writes on the error output (a server's reason for refusing the
// connection) taken as `said` instead: the program says it in its own words.
xcb_connection_t* probeConnect(const char* name, int* screen, QString& said)
{
    int pipeEnds[2];
    const int kept = ::dup(STDERR_FILENO);
    // Without a spare descriptor or a pipe it connects all the same; `said` then stays as it was
    // and libxcb's words go to the real error output.
    if (kept < 0 || ::pipe(pipeEnds) != 0) {
        if (kept >= 0) ::close(kept);
        return xcb_connect(name, screen);
    }
    ::fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
    ::dup2(pipeEnds[1], STDERR_FILENO);
    ::close(pipeEnds[1]);
    // Standard error belongs to the whole process, so only the connect stands between the two dup2
    // calls.
    xcb_connection_t* connection = xcb_connect(name, screen);
    ::dup2(kept, STDERR_FILENO);
    ::close(kept);
    // Read once the write end is closed and standard error is back; the non-blocking read end lets
    // the loop stop when nothing is left to read.
    QByteArray bytes;
    char chunk[512];
    for (ssize_t n; (n = ::read(pipeEnds[0], chunk, sizeof chunk)) > 0;) bytes.append(chunk, qsizetype(n));
    ::close(pipeEnds[0]);
    said = QString::fromLocal8Bit(bytes).simplified();
    return connection;
}

}  // namespace

Platform platformOf(int argc, char** argv)
{
    Platform p;
    // No break on a match, so the last option given wins; a `-platform` with no word after it is
    // passed over.
    for (int i = 1; i < argc; ++i) {
        const QString word = QString::fromLocal8Bit(argv[i]);
        if ((word == QLatin1String("-platform") || word == QLatin1String("--platform")) && i + 1 < argc) {
            p.named = QString::fromLocal8Bit(argv[i + 1]);
            p.at = i;
            p.words = 2;
        } else if (word.startsWith(QLatin1String("-platform=")) || word.startsWith(QLatin1String("--platform="))) {
            // Cuts at the first '=' only: `-platform=xcb:a=b` gives "xcb:a=b".
            p.named = word.section(u'=', 1);
            p.at = i;
            p.words = 1;
        }
    }
    // Tests the place, not the text: an empty `-platform=` still keeps the variable from being
    // read.
    if (p.at < 0) p.named = qEnvironmentVariable("QT_QPA_PLATFORM");
    // "xcb:option=value;offscreen" becomes "xcb:option=value", then "xcb".
    p.plugin = p.named.section(u';', 0, 0).section(u':', 0, 0).trimmed();
    return p;
}

bool takesX(const Platform& platform)
{
    if (platform.plugin.isEmpty()) return qEnvironmentVariable("WAYLAND_DISPLAY").isEmpty();
    return platform.plugin == QLatin1String("xcb");
}

QByteArray displayName(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "-display") == 0 || qstrcmp(argv[i], "--display") == 0) return QByteArray(argv[i + 1]);
    return qgetenv("DISPLAY");
}

Probe::Probe(const QByteArray& name) : name_(name)
{
    if (name_.isEmpty()) return;
    // With the screen asked for, the connection fails when the server has no such screen.
    int screen = 0;
    connection_ = probeConnect(name_.constData(), &screen, reason_);
    // xcb_connect fills in the number from the name: 9 for ":0.9", 0 when it has none.
    screen_ = screen;
    const int error = connection_ ? xcb_connection_has_error(connection_) : XCB_CONN_ERROR;
    if (error == 0) {
        finding_ = Finding::Usable;
        screens_ = xcb_setup_roots_length(xcb_get_setup(connection_));
        return;
    }
    // The codes for a bad name and a missing screen come first; for the rest, a message caught
    // from libxcb tells a refusal from silence.
    finding_ = error == XCB_CONN_CLOSED_PARSE_ERR         ? Finding::BadName
               : error == XCB_CONN_CLOSED_INVALID_SCREEN ? Finding::NoScreen
               : reason_.isEmpty()                       ? Finding::NoServer
                                                         : Finding::Refused;
    if (finding_ == Finding::NoScreen) {
        // How many it has, from a connection to its first.
        QByteArray first = name_;
        const int dot = first.lastIndexOf('.');
        // Only a dot after the last colon starts a screen number: ":0.9" becomes ":0", while a dot
        // in a host name stays.
        if (dot > first.lastIndexOf(':')) first.truncate(dot);
        QString ignored;
        if (xcb_connection_t* c = probeConnect(first.constData(), nullptr, ignored)) {
            if (!xcb_connection_has_error(c)) screens_ = xcb_setup_roots_length(xcb_get_setup(c));
            xcb_disconnect(c);
        }
    }
    // A failed xcb connection must be disconnected too, to free it.
    release();
}

Probe::~Probe() { release(); }

void Probe::release()
{
    if (connection_) xcb_disconnect(connection_);
    // Nulled so that the destructor, or a second call, does not disconnect twice.
    connection_ = nullptr;
}

QString Probe::englishWhy() const
{
    const QString named = QString::fromLocal8Bit(name_);
    switch (finding_) {
    case Finding::Usable: return {};
    case Finding::NotNamed: return QStringLiteral("no display is named");
    case Finding::BadName: return QStringLiteral("\"%1\" is no display name").arg(named);
    case Finding::NoServer: return QStringLiteral("no X server answers on \"%1\"").arg(named);
    // Both texts go in with one arg() call, so a "%1" inside the server's words is not taken as a
    // placeholder.
    case Finding::Refused: return QStringLiteral("the X server of \"%1\" refused the connection (\"%2\")").arg(named, reason_);
    case Finding::NoScreen:
        return screens_ > 0 ? QStringLiteral("the X server of \"%1\" has no screen %2 (it has %3)").arg(named).arg(screen_).arg(screens_)
                            : QStringLiteral("the X server of \"%1\" has no screen %2").arg(named).arg(screen_);
    }
    return {};
}

QString Probe::russianWhy() const
{
    const QString named = QString::fromLocal8Bit(name_);
    switch (finding_) {
    case Finding::Usable: return {};
    case Finding::NotNamed: return QStringLiteral("дисплей не указан (переменная DISPLAY пуста)");
    case Finding::BadName: return QStringLiteral("«%1» не является именем дисплея").arg(named);
    case Finding::NoServer: return QStringLiteral("X-сервер дисплея «%1» не отвечает").arg(named);
    case Finding::Refused: return QStringLiteral("X-сервер дисплея «%1» отказал в подключении: «%2»").arg(named, reason_);
    case Finding::NoScreen:
        return screens_ > 0 ? QStringLiteral("у X-сервера дисплея «%1» нет экрана %2 (экранов у него: %3)").arg(named).arg(screen_).arg(screens_)
                            : QStringLiteral("у X-сервера дисплея «%1» нет экрана %2").arg(named).arg(screen_);
    }
    return {};
}

}  // namespace display
