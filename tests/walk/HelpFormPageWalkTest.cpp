// The page «Окно расчета» tells the bar every calculation form carries: each tooltip a form's bar
// shows (its own variant of the tables button included) is named on it as the user reads it. And
// the report window has a page of its own that F1 there opens, listed in the contents, which every
// page speaking of the report window links to.
#include "CalcForm.h"
#include "FormRegistry.h"
#include "FormsWalkFixture.h"
#include "HelpMap.h"
#include "HelpWindow.h"
#include "ReportWindow.h"
#include "TestSupport.h"
#include "btnFrame.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>
#include <QToolButton>
#include <iostream>
#include <map>
#include <gtest/gtest.h>

namespace {

const QString kHelpFormPage = QStringLiteral("form.html");
const QString kHelpReportPage = QStringLiteral("report.html");

QString helpFormPageDir() { return testsupport::sourceDir() + QStringLiteral("/help"); }

QString helpFormPageHtml(const QString& page)
{
    QFile file(QDir(helpFormPageDir()).filePath(page));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The text as the help window shows it, compared letter case, runs of blanks and quote kinds aside.
QString helpFormPageText(const QString& page)
{
    QTextDocument doc;
    doc.setHtml(helpFormPageHtml(page));
    QString text = doc.toPlainText().toLower();
    for (QChar q : {QChar(0x00AB), QChar(0x00BB), QChar(0x201C), QChar(0x201D), QChar(0x201E)}) text.replace(q, u'"');
    text.replace(QChar(0x00A0), u' ');
    return text.simplified();
}

using HelpFormPageWalk = walk::FormsData;

TEST_F(HelpFormPageWalk, EveryTooltipOfTheCalculationBarIsNamedOnTheFormPage)
{
    const QString text = helpFormPageText(kHelpFormPage);
    ASSERT_FALSE(text.isEmpty());
    std::map<QString, QStringList> missing;  // tooltip -> the forms whose bar shows it
    int forms = 0, tooltips = 0;
    for (const QString& listText : app::registeredForms()) {
        auto* form = qobject_cast<TCalcForm*>(app::formByListText(listText));
        ASSERT_NE(form, nullptr) << listText.toStdString();
        ++forms;
        QStringList hints;
        for (const QToolButton* b : form->ButtonFrame1->findChildren<QToolButton*>()) hints << b->toolTip();
        for (const QComboBox* c : form->ButtonFrame1->findChildren<QComboBox*>()) hints << c->toolTip();
        for (const QString& hint : hints) {
            if (hint.isEmpty()) continue;
            ++tooltips;
            if (!text.contains(QString(hint).toLower().simplified())) missing[hint] << form->windowTitle();
        }
    }
    QStringList lines;
    for (const auto& [hint, where] : missing)
        lines << u'"' + hint + QStringLiteral("\" (") + QString::number(where.size()) + QStringLiteral(" forms, e.g. ")
                     + where.first() + u')';
    EXPECT_TRUE(lines.isEmpty()) << lines.size() << " tooltips of the bar are not named on " << kHelpFormPage.toStdString()
                                 << ":\n" << lines.join(u'\n').toStdString();
    std::cout << "[ bar ] " << forms << " forms, " << tooltips << " tooltips, " << missing.size()
              << " distinct ones not named on " << kHelpFormPage.toStdString() << "\n";
}

TEST_F(HelpFormPageWalk, TheReportWindowHasAPageEveryMentionOfItLinksTo)
{
    // Its own page, opened by F1 in the window, in the contents.
    const help::HelpMap map = help::HelpMap::load(QDir(helpFormPageDir()).filePath(QStringLiteral("map.txt")));
    const int context = help::contextOf(&ReportWindow::instance());
    EXPECT_NE(context, 0) << "F1 in the report window opens no page of its own";
    EXPECT_EQ(map.page(context).section(u'#', 0, 0), kHelpReportPage) << "context " << context;
    EXPECT_TRUE(QFile::exists(QDir(helpFormPageDir()).filePath(kHelpReportPage)));
    EXPECT_TRUE(helpFormPageHtml(help::kContentsPage).contains(QStringLiteral("href=\"") + kHelpReportPage + u'"'))
        << "the contents do not list the report window";

    // "окно отчета", "в окне отчета", "окна отчета": a page that sends the user there links to it.
    static const QRegularExpression mention(QStringLiteral("окн[оаеу] отч[её]та"));
    QStringList unlinked;
    int mentioning = 0;
    for (const QFileInfo& file : QDir(helpFormPageDir()).entryInfoList({QStringLiteral("*.html")}, QDir::Files)) {
        if (file.fileName() == kHelpReportPage || !mention.match(helpFormPageText(file.fileName())).hasMatch()) continue;
        ++mentioning;
        if (!helpFormPageHtml(file.fileName()).contains(QStringLiteral("href=\"") + kHelpReportPage)) unlinked << file.fileName();
    }
    EXPECT_GT(mentioning, 0);
    EXPECT_TRUE(unlinked.isEmpty()) << unlinked.size() << " of " << mentioning
                                    << " pages speak of the report window without a link to it: "
                                    << unlinked.join(QStringLiteral(", ")).toStdString();
}

}  // namespace
