// Every registered form keeps what it shows, its result included, when another window of the
// program (the report, help) was active meanwhile and nothing it was calculated from changed:
// also when that window was the form's report, closed again as the user closes it. The inputs
// are the user's own, not the defaults activation would bring back.
#include "CalcForm.h"
#include "RegisteredFormWalk.h"
#include "ComplexForms.h"
#include "ConstructorForms.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "ElectrodeForms.h"
#include "FormData.h"
#include "FormRegistry.h"
#include "FormState.h"
#include "ValidCase.h"
#include "GridForms.h"
#include "Messages.h"
#include "NumText.h"
#include "ReportWindow.h"
#include "StandardForms.h"
#include "StructureForms.h"
#include "TabOrder.h"
#include "btnFrame.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <gtest/gtest.h>

namespace {

class ActivationWalk : public RegisteredFormWalk {};

// A field the user types into: shown, enabled and not read-only.
bool typedField(const QWidget* w, const QWidget* form)
{
    if (!w->isVisibleTo(form) || !w->isEnabled()) return false;
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return !e->isReadOnly();
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(w)) return !s->isReadOnly();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->isEditable();
    return false;
}

// The fields the user types into in reading order: the installation frame and the button bar
// last, the fields of the page a tab widget shows where the tab widget stands.
QList<QWidget*> typedFieldsInReadingOrder(TCalcForm* form)
{
    const QList<QWidget*> last{form->frmEU1, form->ButtonFrame1};
    QList<QWidget*> fields;
    const std::function<void(QWidget*)> take = [&](QWidget* root) {
        for (QWidget* w : ReadingOrder(root, last)) {
            const bool lastOne = std::any_of(last.begin(), last.end(), [w](const QWidget* l) { return l && (l == w || l->isAncestorOf(w)); });
            if (root != form && lastOne) continue;
            if (auto* tabs = qobject_cast<QTabWidget*>(w); tabs && tabs->currentWidget() && tabs->isVisibleTo(form))
                take(tabs->currentWidget());
            else if (typedField(w, form) && !fields.contains(w))
                fields << w;
        }
    };
    take(form);
    return fields;
}

// The user's own values rather than the defaults activation would restore: every number field
// the user types into takes another number (a count one more, a length a fifth less), typed as a
// user types it, where the calculation accepts it; the form ends calculated. False when no
// result shows.
bool typeOwnValues(TCalcForm* form, msg::Recorder& rec)
{
    const auto typeInto = [](QLineEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    };
    for (QWidget* w : typedFieldsInReadingOrder(form)) {
        auto* e = qobject_cast<QLineEdit*>(w);
        double v = 0;
        if (!e || !num::tryParse(e->text(), v) || v == 0) continue;
        const QString before = e->text();
        int whole = 0;
        typeInto(e, num::tryParseInt(before, whole) ? QString::number(whole + 1) : num::general(v * 0.8));
        if (testsupport::calculatesShowingR(form, rec)) continue;
        typeInto(e, before);
    }
    return testsupport::calculatesShowingR(form, rec);
}

// A form opens with the focus in its first field in reading order (the installation frame and
// the button bar come last), so the user types at once; and again once closed and reopened.
// Made active again from another window, it leaves the focus where the user put it. Closed with
// the focus in a number field that holds no number, it reopens with no word about that field:
// the focus the opening moves to the first field is no leaving of it by the user.
TEST_P(ActivationWalk, OpensWithTheFirstFieldFocused)
{
    const QList<QWidget*> fields = typedFieldsInReadingOrder(form);
    ASSERT_FALSE(fields.isEmpty());
    QWidget* first = fields[0];
    QLineEdit* wrong = nullptr;
    for (QWidget* f : fields.mid(1))
        if (auto* e = qobject_cast<QLineEdit*>(f); e && !wrong && IsNumberField(e) && HasExitCheck(e)) wrong = e;
    QString wrongWas;
    for (const char* step : {"opened", "reopened"}) {
        SCOPED_TRACE(step);
        QWidget* focus = form->focusWidget();
        EXPECT_TRUE(focus && (focus == first || first->isAncestorOf(focus)))
            << (focus ? focus->objectName().toStdString() : "no focus") << " instead of " << first->objectName().toStdString();
        EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
        if (wrong && !wrongWas.isEmpty()) wrong->setText(std::exchange(wrongWas, {}));
        // The user moved on to the next field.
        if (fields.size() > 1) {
            QWidget* next = fields[1];
            next->setFocus();
            QWidget other;
            formactivation::windowActivated(&other);
            formactivation::windowActivated(form);
            EXPECT_EQ(form->focusWidget(), next->focusProxy() ? next->focusProxy() : next);
        }
        if (wrong && step == std::string("opened")) {
            wrong->setFocus();
            wrongWas = wrong->text();
            wrong->setText(QStringLiteral("абв"));
        }
        form->close();
        form->show();
        // Shown again, the window gives the focus back to the field that had it; the opening
        // then moves it to the first field.
        (void)QTest::qWaitForWindowActive(form);
        formactivation::windowActivated(form);
    }
}

TEST_P(ActivationWalk, AnotherWindowLeavesTheResultAndTheInputs)
{
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << "no valid case: " << rec.texts().join("|").toStdString();
    ASSERT_FALSE(form->ButtonFrame1->btnAutoScore->isChecked());
    ASSERT_TRUE(typeOwnValues(form, rec)) << rec.texts().join("|").toStdString();

    const QStringList shown = FormWidgetState(form);
    QWidget report;  // a window of the program beside the form
    formactivation::windowActivated(&report);
    formactivation::windowActivated(form);
    EXPECT_EQ(changedLines(shown, FormWidgetState(form)), QString());
    EXPECT_TRUE(form->ButtonFrame1->btnSave->isEnabled());
    EXPECT_TRUE(form->ButtonFrame1->btnReport->isEnabled());
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    form->close();
}

// The form shown as the main window shows it (modal), so that its report window becomes the
// form's own window; the report closed through its menu ("Закрыть", "Нет" to saving) and by
// its title bar's close button.
TEST_P(ActivationWalk, ClosingTheReportLeavesTheResultAndTheInputs)
{
    form->hide();
    form->setWindowModality(Qt::ApplicationModal);
    form->show();
    formactivation::windowActivated(form);
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << "no valid case: " << rec.texts().join("|").toStdString();
    ASSERT_FALSE(form->ButtonFrame1->btnAutoScore->isChecked());
    ASSERT_TRUE(typeOwnValues(form, rec)) << rec.texts().join("|").toStdString();
    const QStringList shown = FormWidgetState(form);
    ReportWindow& report = ReportWindow::instance();
    for (const bool byMenu : {true, false}) {
        SCOPED_TRACE(byMenu ? "Файл - Закрыть" : "close button");
        rec.clear();
        form->ButtonFrame1->btnReport->click();
        ASSERT_TRUE(report.isVisible());
        ASSERT_TRUE(report.document() && !report.document()->isEmpty());
        formactivation::windowActivated(&report);
        formactivation::windowActivated(form);  // the report stays open
        EXPECT_EQ(changedLines(shown, FormWidgetState(form)), QString());

        formactivation::windowActivated(&report);
        rec.queueAnswer(msg::Answer::No);
        if (byMenu) report.findChild<QAction*>(QStringLiteral("actClose"))->trigger();
        else report.close();
        EXPECT_FALSE(report.isVisible());
        EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("Сохранить изменения в документе отчета?")});
        formactivation::windowActivated(form);
        EXPECT_EQ(changedLines(shown, FormWidgetState(form)), QString());
        EXPECT_TRUE(form->ButtonFrame1->btnSave->isEnabled());
        EXPECT_TRUE(form->ButtonFrame1->btnReport->isEnabled());
        EXPECT_TRUE(form->ButtonFrame1->btnViewSchema->isEnabled());
    }
    form->close();
    form->setWindowModality(Qt::NonModal);
}

INSTANTIATE_TEST_SUITE_P(Registered, ActivationWalk, ::testing::Range(1, 81), registeredFormName);

}  // namespace
