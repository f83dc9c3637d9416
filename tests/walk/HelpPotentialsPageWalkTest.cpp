// The page of the potentials window names, by their titles in «», exactly the calculation forms
// whose window shows the button that opens it.
#include "CalcForm.h"
#include "FormRegistry.h"
#include "FormsWalkFixture.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

using HelpPotentialsPageWalk = walk::FormsData;

TEST_F(HelpPotentialsPageWalk, ListsTheFormsThatShowThePotentialsButton)
{
    QFile file(QDir(testsupport::sourceDir() + QStringLiteral("/help")).filePath(QStringLiteral("karta.html")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(file.readAll()));
    QSet<QString> quoted;
    // Neither mark may occur inside the capture, so a match never runs from one quotation into the
    // next; of nested marks, as in «a «b» c», only the inner b is taken.
    static const QRegularExpression quotation(QStringLiteral("«([^«»]+)»"));
    // Plain text keeps a title whole where tags split it; simplified() folds line breaks and
    // repeated spaces, as it does for the window titles compared below.
    for (auto it = quotation.globalMatch(doc.toPlainText()); it.hasNext();) quoted << it.next().captured(1).simplified();

    QStringList unlisted, listedWithout;
    int shown = 0;
    for (const QString& listText : app::registeredForms()) {
        auto* form = qobject_cast<TCalcForm*>(app::formByListText(listText));
        ASSERT_NE(form, nullptr) << listText.toStdString();
        const auto* button = form->findChild<QAbstractButton*>(QStringLiteral("btnPotencial"));
        // isVisibleTo() answers for the button as if the form were shown, so the form need not be
        // on screen.
        const bool has = button && button->isVisibleTo(form);
        const QString title = form->windowTitle().simplified();
        shown += has ? 1 : 0;
        if (has && !quoted.contains(title)) unlisted << title;
        // Quoted text that matches no form's title is ignored, but quoting the title of a form
        // without the button fails, whatever the sentence says.
        if (!has && quoted.contains(title)) listedWithout << title;
    }
    // Without this, a renamed button would leave has false for every form, and a page quoting no
    // titles would pass.
    EXPECT_GT(shown, 0);
    EXPECT_TRUE(unlisted.isEmpty()) << "karta.html does not list " << unlisted.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(listedWithout.isEmpty()) << "karta.html lists forms without the button: "
                                         << listedWithout.join(QStringLiteral(" | ")).toStdString();
}

}  // namespace
