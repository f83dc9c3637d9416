/*
 * Turns the command line into one action and carries out those that only print. arguments()
 * decodes argv, parse() chooses the action or composes an error, and answer() prints the help,
 * version or error and returns an exit code, or -1 when the program should go on. Qt's own options
 * are declared to the parser too, so they are not reported as unknown, but they do not affect the
 * action.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <cstdio>

#ifndef TOLMAR_VERSION
// Used only when the build does not define it. The value must be a string literal, since version()
// joins it to the literals around it.
#define TOLMAR_VERSION "3.2"
#endif

namespace cmdline {
namespace {

// Qt's own options, taken by the application object from the same command line: those that
// take a value, then those that do not.
const char* const kQtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                                       "qwindowicon", "qwindowtitle", "geometry", "title", "icon", "display", "name",
                                       "visual", "style", "stylesheet", "session", "qmljsdebugger"};
const char* const kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

// parse() both registers these objects and queries them, so the spellings are written once.
struct CommandLineOptions {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")}};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}};
    QCommandLineOption selfCheck{QStringLiteral("self-check")};
};

// The name of a command-line word that names an option: "--style=x" -> "style"; empty for a value.
QString optionName(const QString& word)
{
    // A lone "-" counts as a value, not an option.
    if (!word.startsWith(u'-') || word.size() < 2) return {};
    QString name = word.mid(word.startsWith(QStringLiteral("--")) ? 2 : 1);
    // Without '=' indexOf() gives -1, and left(-1) returns the whole name.
    return name.left(name.indexOf(u'='));
}

// Knows only Qt's options; the program's own three take no value and give false.
bool takesValue(const QString& name)
{
    for (const char* o : kQtValueOptions)
        if (name == QLatin1String(o)) return true;
    return false;
}

void writeTo(FILE* stream, const QString& text)
{
    // The output is UTF-8 whatever the locale, although arguments() reads the local encoding.
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

}  // namespace

QStringList arguments(int argc, char** argv)
{
    QStringList out;
    for (int i = 0; i < argc; ++i) out << QString::fromLocal8Bit(argv[i]);
    return out;
}

// Expects the program name as the first word, as argv has it.
Parsed parse(const QStringList& arguments)
{
    CommandLineOptions o;
    QCommandLineParser parser;
    // "-platform" is one option, as Qt reads it, not six letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({o.help, o.version, o.selfCheck});
    // A non-empty value name is what makes the parser expect a value; the flags below are added
    // without one.
    for (const char* name : kQtValueOptions)
        parser.addOption(QCommandLineOption(QLatin1String(name), QString(), QStringLiteral("value")));
    for (const char* name : kQtFlags) parser.addOption(QCommandLineOption(QLatin1String(name)));

    Parsed p;
    // parse() only reports failure, whereas process() would print and exit by itself. It takes the
    // first word as the program name, so an empty list gets a substitute.
    if (!parser.parse(arguments.isEmpty() ? QStringList{QStringLiteral("TolmarZU32")} : arguments)) {
        p.action = Action::Wrong;
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            QString typed = unknown.first();
            // The parser returns the name without dashes, so the word is looked up again to quote
            // it as typed: "--foo=3" is reported as "--foo".
            for (const QString& word : arguments.mid(1))
                if (optionName(word) == typed) {
                    typed = word.left(word.indexOf(u'='));
                    break;
                }
            p.error = QStringLiteral("неизвестный параметр ") + typed;
            return p;
        }
        // An option without the value it needs, or a value given to one that takes none.
        for (qsizetype i = 1; i < arguments.size(); ++i) {
            const QString name = optionName(arguments[i]);
            if (name.isEmpty()) continue;
            const bool valueGiven = arguments[i].contains(u'=');
            // Only the last word can lack its value, because otherwise the next word is taken as
            // the value: "-style" at the end fails, "-style fusion" does not.
            if (takesValue(name) && !valueGiven && i + 1 == arguments.size()) {
                p.error = QStringLiteral("после параметра ") + arguments[i] + QStringLiteral(" нужно значение");
                return p;
            }
            // Catches input such as "--help=1" and quotes only the part before '='.
            if (!takesValue(name) && valueGiven) {
                p.error = QStringLiteral("параметр ") + arguments[i].left(arguments[i].indexOf(u'='))
                          + QStringLiteral(" не принимает значения");
                return p;
            }
        }
        p.error = QStringLiteral("неверная командная строка");
        return p;
    }
    // Checked before the options, so "--help extra" is an error. After that help wins over
    // version, and version over the self-check.
    if (!parser.positionalArguments().isEmpty()) {
        p.action = Action::Wrong;
        p.error = QStringLiteral("лишний аргумент ") + parser.positionalArguments().first();
    } else if (parser.isSet(o.help)) {
        p.action = Action::Help;
    } else if (parser.isSet(o.version)) {
        p.action = Action::Version;
    } else if (parser.isSet(o.selfCheck)) {
        p.action = Action::SelfCheck;
    }
    // With none of these options set, the action keeps the initial value Parsed gives it.
    return p;
}

QString usage()
{
    return QStringLiteral(
        "Использование: TolmarZU32 [параметр]\n"
        "Tolmar ZU 3.2 - расчет сопротивления растеканию тока заземлителей и заземляющих устройств.\n"
        "Без параметров открывается окно программы.\n"
        "\n"
        "Параметры:\n"
        "  --self-check   проверить установку, ничего не спрашивая: рассчитать,\n"
        "                 сохранить и загрузить расчет в копии базы данных\n"
        "                 пользователя (файлы пользователя не меняются; базы еще нет -\n"
        "                 она создается, как при первом запуске, но не тогда, когда\n"
        "                 папка Data рядом с программой обходится); что сделано и\n"
        "                 что мешает работе (поврежденная база, нет права записи, нет\n"
        "                 дисплея), выводится на консоль по-английски; код выхода\n"
        "                 0 - проверка прошла, 1 - нет\n"
        "  -h, --help     показать эту справку и выйти\n"
        "  -v, --version  показать версию программы и выйти\n"
        "\n"
        "Принимаются и параметры Qt, например -platform offscreen или -style fusion.\n");
}

QString version() { return QStringLiteral("Tolmar ZU 3.2, версия " TOLMAR_VERSION "\n"); }

// 2 marks a wrong command line, apart from the 0 and 1 that the help text gives for the
// self-check.
int answer(const Parsed& parsed)
{
    switch (parsed.action) {
    case Action::Help:
        writeTo(stdout, usage());
        return 0;
    case Action::Version:
        writeTo(stdout, version());
        return 0;
    case Action::Wrong:
        writeTo(stderr, QStringLiteral("TolmarZU32: ") + parsed.error
                            + QStringLiteral(".\nСправка о параметрах: TolmarZU32 --help\n"));
        return 2;
    case Action::Start:
    case Action::SelfCheck:
        break;
    }
    // Negative, so it cannot be confused with the exit codes above.
    return -1;
}

}  // namespace cmdline
