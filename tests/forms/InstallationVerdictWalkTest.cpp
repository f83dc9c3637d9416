// A report's verdict follows the installation frame as it stands when the report is made: the
// form calculated with Rсущ. 5, then Rсущ. changed to 0, -5, -0 or 20, or Rтреб. emptied, without
// "Расчет", in both automatic modes; then each report button and the save. Each path is refused
// naming the field changed, or finds no result to write (emptied with the change), or writes a
// report whose installation lines and verdict are the frame's as it stands: Rсущ. as the frame
// holds it and named only where given, the existing device called sufficient only where one was
// given, Rтреб. and the verdict of R against it. Before, the reports wrote «Rсущ. = -0 Ом.» and
// called an existing device sufficient where the user gave none (Rтреб. emptied wrote Rдоп. into
// Rсущ.).
#include "CalcForm.h"
#include "EUFrame.h"
#include "MarkedReport.h"
#include "NumText.h"
#include "RegisteredFormWalk.h"
#include "ReportWindow.h"
#include "ResistivityLayers.h"
#include "ShellDialogsInstalled.h"
#include "btnFrame.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextDocument>
#include <QToolButton>
#include <gtest/gtest.h>
#include <iostream>

namespace {

class InstallationVerdictWalk : public RegisteredFormWalk {
protected:
    static void TearDownTestSuite()
    {
        std::cout << "[ installation verdict ] " << forms << " forms, " << paths << " report and save paths after a change of "
                  << "the frame: " << emptied << " found no result, " << refused << " refused naming the field, " << written
                  << " reports written from the frame as it stands, " << asked << " saves asked for a name\n";
    }
    static inline int forms = 0, paths = 0, emptied = 0, refused = 0, written = 0, asked = 0;
    testsupport::ShellDialogsInstalled shell;  // the norms behind Rдоп.
};

void installationVerdictEmptyReport()
{
    ReportWindow& window = ReportWindow::instance();
    if (!window.hasDocument()) return;
    window.document()->setModified(false);
    window.closeDocument();
}

// The value of "<symbol> = … = X Ом." at the end of a line naming `symbol`; empty when none.
QString installationVerdictValue(const QString& line, const QString& symbol)
{
    if (!line.contains(symbol + QStringLiteral(" = "))) return {};
    static const QRegularExpression last(QStringLiteral("= ([^=]*) Ом\\.$"));
    const QRegularExpressionMatch m = last.match(line);
    return m.hasMatch() ? m.captured(1) : QString();
}

// What in the report's lines does not follow the frame as it stands, R as the form shows it.
QStringList installationVerdictMisses(const QStringList& lines, const TfrmEU* eu, double r)
{
    QStringList out;
    const QString rsu = num::plain(eu->EditRsu->text()), rtreb = num::plain(eu->EditRtreb->text());
    QString reportedRsu, reportedRtreb, verdict;
    bool sufficient = false;
    static const QRegularExpression verdictLine(QStringLiteral("Так как \\S+ (<=|>) Rтреб\\."));
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral("Сопротивление растеканию существующего заземляющего устройства:")))
            reportedRsu = installationVerdictValue(line, QStringLiteral("Rсущ."));
        if (const QString v = installationVerdictValue(line, QStringLiteral("Rтреб.")); !v.isEmpty()) reportedRtreb = v;
        if (line.contains(QStringLiteral("Существующее заземляющее устройство удовлетворяет"))) sufficient = true;
        if (const QRegularExpressionMatch m = verdictLine.match(line); m.hasMatch()) verdict = m.captured(1);
    }
    if (reportedRsu != rsu) out << QStringLiteral("Rсущ. «%1» in the report, «%2» in the frame").arg(reportedRsu, rsu);
    if (sufficient && (rsu.isEmpty() || !rtreb.isEmpty()))
        out << QStringLiteral("an existing device called sufficient, Rсущ. «%1», Rтреб. «%2»").arg(rsu, rtreb);
    if (reportedRtreb != rtreb) out << QStringLiteral("Rтреб. «%1» in the report, «%2» in the frame").arg(reportedRtreb, rtreb);
    const QString due = rtreb.isEmpty() ? QString() : num::parseOr(rtreb, 0) >= r ? QStringLiteral("<=") : QStringLiteral(">");
    if (verdict != due) out << QStringLiteral("verdict «R %1 Rтреб.», the frame gives «%2»").arg(verdict, due);
    return out;
}

TEST_P(InstallationVerdictWalk, ReportsAndSavesFollowTheFrameAsItStands)
{
    QLineEdit* result = form->resultField();
    ASSERT_TRUE(result);
    auto* eu = form->findChild<TfrmEU*>();
    if (!eu || !IsWithinReach(eu->EditRsu)) GTEST_SKIP() << "no installation frame";
    eu->chkInclude->setChecked(true);
    const auto calculate = [this] { return calculated(); };
    ResistivityLayers layers(form);
    if (!layers.calculates(calculate)) GTEST_SKIP() << "the defaults do not calculate";
    ++forms;
    const auto typed = [](QLineEdit* field, const char* value) {
        FocusWithoutExitCheck(field, Qt::OtherFocusReason);
        field->setText(QString::fromUtf8(value));
    };
    TButtonFrame* bar = form->ButtonFrame1;
    const struct {
        QLineEdit* field;
        const char* text;
        const char* symbol;
        bool refused;       // "Расчет" refuses the frame so changed
        const char* start;  // Rсущ. the form was calculated with
    } changes[] = {{eu->EditRsu, "0", "Rсущ.", true, "5"},
                   {eu->EditRsu, "-5", "Rсущ.", true, "5"},
                   {eu->EditRsu, "-0", "Rсущ.", true, "5"},
                   {eu->EditRsu, "20", "Rсущ.", false, "5"},
                   {eu->EditRtreb, "", "Rтреб.", false, ""}};
    QStringList misses;
    for (const bool automatic : {false, true}) {
        for (const auto& change : changes) {
            for (QToolButton* path : {bar->btnReport, bar->btnNewReport, bar->btnSave}) {
                bar->btnAutoScore->setChecked(false);
                typed(eu->EditRsu, "");
                typed(eu->EditRtreb, "4");
                typed(eu->EditRsu, change.start);
                ASSERT_TRUE(calculate()) << rec.texts().join(u'|').toStdString();
                bar->btnAutoScore->setChecked(automatic);
                typed(change.field, change.text);
                const QString what = QStringLiteral("%1 %2 «%3», %4: ")
                                         .arg(automatic ? QStringLiteral("auto") : QStringLiteral("manual"),
                                              QString::fromUtf8(change.symbol), QLatin1String(change.text), path->objectName());
                ++paths;
                // An existing device is named only where the user gave one.
                if (!*change.start && !eu->EditRsu->text().isEmpty())
                    misses << what + QStringLiteral("Rсущ. «%1» written where the user gave none").arg(eu->EditRsu->text());
                if (!path->isEnabled()) {
                    ++emptied;
                    continue;
                }
                installationVerdictEmptyReport();
                bar->btnPicture->setChecked(false);
                rec.clear();
                path->click();
                const QString said = rec.texts().join(u'|');
                const bool named = said.contains(QString::fromUtf8(change.symbol));
                if (path == bar->btnSave) {
                    if (named) ++refused;
                    else if (change.refused) misses << what + QStringLiteral("saved without naming the field: ") + said;
                    else ++asked;
                    continue;
                }
                ReportWindow& window = ReportWindow::instance();
                static const QRegularExpression breaks(QStringLiteral("[\r\n\u2028]"));
                QStringList lines;
                for (const QString& paragraph : testsupport::markedParagraphs(window.hasDocument() ? window.document() : nullptr))
                    lines << paragraph.split(breaks);
                const bool report = lines.join(QString()).contains(QStringLiteral("Тип электроустановки"));
                installationVerdictEmptyReport();
                if (!report) {
                    if (named) ++refused;
                    else misses << what + QStringLiteral("no report and no word naming the field: ") + said;
                    continue;
                }
                if (change.refused) {
                    misses << what + QStringLiteral("a report of a frame \"Расчет\" refuses");
                    continue;
                }
                const QStringList wrong = installationVerdictMisses(lines, eu, num::parseOr(result->text(), 0));
                if (wrong.isEmpty()) ++written;
                else misses << what + wrong.join(QStringLiteral("; "));
            }
        }
    }
    bar->btnAutoScore->setChecked(false);
    form->close();
    EXPECT_TRUE(misses.isEmpty()) << misses.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Registered, InstallationVerdictWalk, ::testing::Range(1, 81), registeredFormName);

}  // namespace
