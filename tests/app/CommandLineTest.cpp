// The command line read before the application object: the program's own options, Qt's
// options passed through in the forms Qt takes them, and what is wrong said in Russian.
#include "CommandLine.h"

#include <gtest/gtest.h>

namespace {

using cmdline::Action;

TEST(CommandLineTest, OptionsAndTheirPrecedence)
{
    struct Case {
        QStringList args;
        Action action;
    };
    const Case cases[] = {
        {{}, Action::Start},
        {{"--self-check"}, Action::SelfCheck},
        {{"-h"}, Action::Help},
        {{"-?"}, Action::Help},
        {{"--version"}, Action::Version},
        {{"-v"}, Action::Version},
        {{"--self-check", "--version"}, Action::Version},
        {{"-v", "--help"}, Action::Help},
        // Qt's own, with a value after a space or "=", with one or two dashes
        {{"-platform", "offscreen", "--self-check"}, Action::SelfCheck},
        {{"--platform=offscreen"}, Action::Start},
        {{"-style", "fusion", "-reverse", "-qwindowgeometry", "800x600+0+0"}, Action::Start},
        {{"-display", ":1", "-qmljsdebugger=port:3768"}, Action::Start},
    };
    for (const Case& c : cases) {
        const cmdline::Parsed p = cmdline::parse(QStringList{"TolmarZU32"} + c.args);
        EXPECT_EQ(p.action, c.action) << c.args.join(' ').toStdString() << ": " << p.error.toStdString();
    }
}

TEST(CommandLineTest, WrongOnesAreNamed)
{
    struct Case {
        QStringList args;
        const char* error;
    };
    const Case cases[] = {
        {{"--bogus"}, "неизвестный параметр --bogus"},
        {{"-selfcheck"}, "неизвестный параметр -selfcheck"},
        {{"--self-check", "-x=1"}, "неизвестный параметр -x"},
        {{"old.sqlite"}, "лишний аргумент old.sqlite"},
        {{"--", "--help"}, "лишний аргумент --help"},
        {{"-style"}, "после параметра -style нужно значение"},
        {{"--version=2"}, "параметр --version не принимает значения"},
    };
    for (const Case& c : cases) {
        const cmdline::Parsed p = cmdline::parse(QStringList{"TolmarZU32"} + c.args);
        EXPECT_EQ(p.action, Action::Wrong) << c.args.join(' ').toStdString();
        EXPECT_EQ(p.error, QString::fromUtf8(c.error)) << c.args.join(' ').toStdString();
    }
    EXPECT_TRUE(cmdline::usage().contains("--self-check"));
    // As the manual page has it: no database is made where the Data folder beside the program is passed over.
    EXPECT_TRUE(cmdline::usage().simplified().contains("но не тогда, когда папка Data рядом с программой обходится"));
}

}  // namespace
