// Every message a window gives when its fields are walked is quoted on the window's page, with the
// text the window shows; a calculation form's page may leave the messages every form shares to
// «Окно расчета», which it links to. Each field of each registered form, of the potentials window
// as each of them fills it and of each other shell window with a "Расчет" is emptied, set to 0,
// below 0 and to a large value in turn, and calculated.
#include "CalcForm.h"
#include "FormRegistry.h"
#include "FormsWalkFixture.h"
#include "HelpMap.h"
#include "HelpWindow.h"
#include "KartaFrm.h"
#include "PotentialsWindows.h"
#include "ShellWindows.h"
#include "TestSupport.h"
#include "ValidCase.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTimer>
#include <iostream>
#include <map>
#include <set>
#include <gtest/gtest.h>

namespace {

const QString kHelpMessagesFormPage = QStringLiteral("form.html");

QString helpMessagesDir() { return testsupport::sourceDir() + QStringLiteral("/help"); }

QString helpMessagesHtml(const QString& page)
{
    QFile file(QDir(helpMessagesDir()).filePath(page));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Compared letter case, runs of blanks, dashes and quote kinds aside.
QString helpMessagesFolded(QString text)
{
    text = text.toLower();
    text.replace(QChar(0x0451), QChar(0x0435));  // ё
    for (QChar q : {QChar(0x00AB), QChar(0x00BB), QChar(0x201C), QChar(0x201D), QChar(0x201E)}) text.replace(q, u'"');
    for (QChar d : {QChar(0x2014), QChar(0x2013), QChar(0x2212)}) text.replace(d, u'-');
    text.replace(QChar(0x00A0), u' ');
    text.remove(QChar(0x200B));
    return text.simplified();
}

// What a page quotes in «…», each quotation whole (one quoted inside another stays in it), as a
// pattern of the whole message in which "…" stands for what the window puts in.
std::vector<QRegularExpression> helpMessagesQuotations(const QString& page)
{
    QTextDocument doc;
    doc.setHtml(helpMessagesHtml(page));
    const QString text = doc.toPlainText();
    std::vector<QRegularExpression> out;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QChar(0x00AB)) {
            if (depth++ == 0) start = i + 1;
        } else if (text[i] == QChar(0x00BB) && depth > 0 && --depth == 0) {
            const QString quotation = helpMessagesFolded(text.mid(start, i - start));
            // A name standing for any («…») quotes no message.
            static const QRegularExpression word(QStringLiteral("\\p{L}{3}"));
            if (!word.match(quotation).hasMatch()) continue;
            QStringList parts = quotation.split(QChar(0x2026));
            for (QString& part : parts) part = QRegularExpression::escape(part);
            out.emplace_back(QRegularExpression::anchoredPattern(parts.join(QStringLiteral(".*"))));
        }
    }
    return out;
}

// The fields the user types numbers in: editable, enabled and shown; spin boxes and lists keep
// their ranges.
QList<QLineEdit*> helpMessagesInputs(const QWidget* window)
{
    QList<QLineEdit*> inputs;
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        const QWidget* owner = e->parentWidget();
        if (!e->isReadOnly() && e->isEnabled() && e->isVisibleTo(window) && !qobject_cast<const QAbstractSpinBox*>(owner) &&
            !qobject_cast<const QComboBox*>(owner))
            inputs << e;
    }
    return inputs;
}

// The texts each field is given in turn.
const QStringList& helpMessagesTexts()
{
    static const QStringList texts{QString(), QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("1000")};
    return texts;
}

class HelpMessagesWalk : public walk::FormsData {
protected:
    // Each field given each text and `calculate` run, the field's text then put back; what the
    // window said goes to its page.
    void walkFields(QWidget* window, const QString& page, bool formPage, const std::function<void()>& calculate,
                    const std::function<void()>& restored = {})
    {
        ++windows;
        for (QLineEdit* input : helpMessagesInputs(window)) {
            const QString valid = input->text();
            for (const QString& text : helpMessagesTexts()) {
                // Set as a calculation reads it, not typed: the field's own reactions to typing
                // are walked elsewhere.
                if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
                input->setText(text);
                calculate();
            }
            input->setText(valid);
            if (restored) restored();
            // What the changes posted (layouts, repaints) is done, as between a user's keys.
            QApplication::processEvents();
        }
        for (const msg::Box& box : rec.boxes()) {
            ++said;
            heard[page].insert(box.text);
            if (!quotedOn(page, box.text) && !(formPage && quotedOn(kHelpMessagesFormPage, box.text)))
                unquoted[page].emplace(box.text, window->windowTitle());
        }
        rec.clear();
    }
    QString pageOf(int context) const { return map.page(context).section(u'#', 0, 0); }
    bool quotedOn(const QString& page, const QString& message)
    {
        auto it = quoted.find(page);
        if (it == quoted.end()) it = quoted.emplace(page, helpMessagesQuotations(page)).first;
        const QString folded = helpMessagesFolded(message);
        for (const QRegularExpression& q : it->second)
            if (q.match(folded).hasMatch()) return true;
        return false;
    }
    bool linksToFormPage(const QString& page)
    {
        return helpMessagesHtml(page).contains(QStringLiteral("href=\"") + kHelpMessagesFormPage + u'"');
    }

    msg::Recorder rec;
    const help::HelpMap map = help::HelpMap::load(QDir(helpMessagesDir()).filePath(QStringLiteral("map.txt")));
    std::map<QString, std::vector<QRegularExpression>> quoted;
    std::map<QString, std::set<QString>> heard;                   // page -> the messages its windows gave
    std::map<QString, std::map<QString, QString>> unquoted;       // page -> message -> the window
    int windows = 0, said = 0;
};

TEST_F(HelpMessagesWalk, EveryMessageIsQuotedOnItsWindowsPage)
{
    for (const QString& listText : app::registeredForms()) {
        auto* form = qobject_cast<TCalcForm*>(app::openFormByListText(listText));
        ASSERT_NE(form, nullptr) << listText.toStdString();
        const QString page = pageOf(form->HelpContext());
        formactivation::windowActivated(form);  // as shown: the soil and construction lists filled
        EXPECT_TRUE(testsupport::calculateValidCase(form)) << listText.toStdString() << ": no valid case";
        rec.clear();
        walkFields(form, page, linksToFormPage(page), [form] { form->Calculate(true); },
                   [form] { testsupport::fillBoltDistances(form); });
        form->close();
    }
    // The potentials window as each form that has it fills it: its point's "Расчет" reads every field.
    testsupport::eachPotentialsWindow(rec, [this](const QString&, TKartaFrm* karta) {
        walkFields(karta, pageOf(help::contextOf(karta)), false, [karta] { karta->btnScorePnt->click(); });
    });
    // The other shell windows that calculate, a dialog one opens on its own closed as the user would.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    closer.start(0);
    walk::eachShellWindow({}, [this](QWidget* window) {
        QPushButton* score = nullptr;
        for (QPushButton* b : window->findChildren<QPushButton*>())
            if (b->window() == window && b->text() == QStringLiteral("Расчет")) score = b;
        const QString page = pageOf(help::contextOf(window));
        if (!score || page.isEmpty() || qobject_cast<TCalcForm*>(window) || qobject_cast<TKartaFrm*>(window)) return;
        window->show();
        walkFields(window, page, false, [score] { score->click(); });
        window->hide();
    });
    closer.stop();

    QStringList lines;
    for (const auto& [page, messages] : unquoted)
        for (const auto& [message, where] : messages)
            lines << page + QStringLiteral(": «") + message + QStringLiteral("» (") + where + u')';
    int distinct = 0;
    for (const auto& [page, messages] : heard) distinct += int(messages.size());
    EXPECT_TRUE(lines.isEmpty()) << lines.size() << " messages are not quoted on their windows' pages:\n"
                                 << lines.join(u'\n').toStdString();
    std::cout << "[ messages ] " << windows << " windows, " << said << " messages, " << distinct
              << " distinct by page, " << lines.size() << " not quoted\n";
}

}  // namespace
