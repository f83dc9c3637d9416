// Every number a calculation shows reads whole at any size: each number input of every registered
// form given, in turn, the largest and the smallest value the form still calculates with, and every
// number the program wrote (a read-only field, a table's cell) measured against its room; then,
// from the calculation with the longest resistance, the windows the form opens with its result
// (the potentials, the touch voltage, a sweep's table), each with its own inputs at their extremes
// (Uз "22698,358" read "2698,358" in a field of 64 px, R 1,35·10¹⁶² lost its first digits). The
// largest numbers a double holds come first: refused with a message or calculated, never INF
// ("Rтреб., Ом" INF beside Rсущ. 1e308); the touch voltage writes no result above 0 as 0
// (Rз.доп. 0,000144 read "0" at Iз 999999999999). What the window derives from a value is measured
// at every value tried, refused or not: on a fresh form ρ 1,7976931348623157E308 left р cut to
// "…36232E308" at its first change. At the largest and the smallest numbers a double holds every
// field and message writes the number as typed, and a field's spin button steps it to a number.
#include "../forms/RegisteredFormWalk.h"
#include "NumberRoom.h"
#include "SweepRoom.h"
#include "WindowWalk.h"
#include "WrittenNumbers.h"

#include "CalcForm.h"
#include "DiagForm.h"
#include "FieldChecks.h"
#include "KartaFrm.h"
#include "Messages.h"
#include "ShellDialogsInstalled.h"
#include "NumText.h"
#include "Upr_dopU.h"
#include "ValidCase.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <iostream>
#include <optional>
#include <string_view>

namespace {

// The values an input is tried with, the largest first, then the smallest first: the first the
// form calculates with stands for its end of the range.
const char* const kExtremeLargest[] = {"1,7976931348623157E308", "1E308", "1E300", "999999999999", "1000000", "999999,999",
                                       "100000", "10000", "1000", "100", "10"};
// The largest numbers a double holds: refused with a message, if not calculated with.
bool extremeWalkLargestDouble(const char* value) { return std::string_view(value).find("E308") != std::string_view::npos; }
const char* const kExtremeSmallest[] = {"-1000000", "0", "1E-320", "1E-100", "1E-10", "0,0001", "0,01", "0,1", "1", "2"};

// What no number can be, wherever the window shows it.
QStringList extremeWalkNotFinite(QWidget* window)
{
    QStringList found;
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        const QString t = e->text().trimmed();
        if (t.contains(QLatin1String("INF")) || t.contains(QLatin1String("NAN"))) found << e->objectName() + " «" + t + "»";
    }
    return found;
}

// Runs `action` on the modal window of class `Window` that `open` brings up, while it is up; true
// when one came.
template <class Window>
bool extremeWalkOnModal(const std::function<void()>& open, const std::function<void(Window*)>& action)
{
    return testsupport::onModalOf<Window>(open, action);
}

class ExtremeNumbersWalk : public RegisteredFormWalk {
protected:
    static void SetUpTestSuite() { walk::placeWindowsAsTheProgram(); }
    static void TearDownTestSuite()
    {
        std::cout << "[ extremes ] " << forms << " forms and " << windows.size() << " windows they open ("
                  << QStringList(windows.values()).join(u' ').toStdString() << ") measured at " << steps
                  << " extremes of their inputs; " << walk::numbersMeasured() << " measurements of a number field; "
                  << largestTried << " inputs tried at 1E308 and 1,7976931348623157E308 (" << largestCalculated
                  << " calculated, the rest refused with a message)\n";
    }

    // Every number the window shows reads whole; the window measured once laid out afresh where
    // one seems cut (a field that widened with its text has its room after the layout ran).
    void expectWhole(QWidget* window, const QString& where)
    {
        ++steps;
        const auto measure = [window] {
            QStringList cut;
            for (QLineEdit* e : window->findChildren<QLineEdit*>())
                if (e->isReadOnly() && e->isVisibleTo(window)) walk::cutNumber(e, cut);  // not the user's own text
            for (QComboBox* c : window->findChildren<QComboBox*>())
                if (c->isVisibleTo(window)) walk::cutNumber(c, cut);
            for (QTableWidget* t : window->findChildren<QTableWidget*>())
                if (t->isVisibleTo(window)) walk::cutNumberCells(t, cut);
            return cut;
        };
        QStringList cut = measure();
        if (!cut.isEmpty()) {
            walk::settle(window);
            cut = measure();
        }
        EXPECT_TRUE(cut.isEmpty()) << where.toStdString() << ":\n" << cut.join(u'\n').toStdString();
        const QStringList impossible = extremeWalkNotFinite(window);
        EXPECT_TRUE(impossible.isEmpty()) << where.toStdString() << ": " << impossible.join(u' ').toStdString();
    }

    // For a look by eye: TOLMAR_SHOTS=/tmp/shots build/test/bin/test_walk --gtest_filter=*ExtremeNumbersWalk*
    void shoot(QWidget* window, const QString& what, const std::function<void()>& prepare = {})
    {
        const QString shots = qEnvironmentVariable("TOLMAR_SHOTS");
        if (shots.isEmpty()) return;
        if (prepare) prepare();
        walk::settle(window);
        QDir().mkpath(shots);
        window->grab().save(QStringLiteral("%1/extremes-%2-%3.png").arg(shots, form->objectName(), what));
    }

    // Gives `input` the first of `values` its window calculates with (`calculate` says whether
    // it did), measures the window and returns the value; none when no value calculates.
    std::optional<QString> extreme(QWidget* window, QLineEdit* input, const auto& values,
                                   const std::function<bool()>& calculate, const QString& where)
    {
        for (const char* value : values) {
            const QString typed = QString::fromLatin1(value);
            const std::string at = where.toStdString() + " / " + input->objectName().toStdString() + " = " + value;
            const bool written = std::find(std::begin(testsupport::kNumberExtremes), std::end(testsupport::kNumberExtremes),
                                           std::string_view(value)) != std::end(testsupport::kNumberExtremes);
            // Pasted as the user does: what follows the field as it is typed runs.
            FocusWithoutExitCheck(input, Qt::OtherFocusReason);
            if (written) {
                // Its spin buttons step it to a number, the value stepped.
                const QString stepped = testsupport::steppedOtherwise(input, typed);
                EXPECT_TRUE(stepped.isEmpty()) << at << ": stepped up, it reads " << stepped.toStdString();
            }
            input->setText(typed);
            const bool calculated = calculate();
            if (written) {
                // Every field and message writes it as typed, a value derived from it too.
                const QStringList otherwise =
                    testsupport::writtenOtherwiseIn(window, {typed}) + testsupport::writtenOtherwise(rec.texts().join(u'|'), {typed});
                EXPECT_TRUE(otherwise.isEmpty()) << at << ": written otherwise: " << otherwise.join(QStringLiteral("; ")).toStdString();
            }
            if (extremeWalkLargestDouble(value)) {
                ++largestTried;
                if (calculated) ++largestCalculated;
                EXPECT_TRUE(calculated || !rec.texts().isEmpty())
                    << where.toStdString() << " / " << input->objectName().toStdString() << " = " << value
                    << ": no result and no message";
                const QStringList impossible = extremeWalkNotFinite(window);
                EXPECT_TRUE(impossible.isEmpty()) << where.toStdString() << " / " << input->objectName().toStdString()
                                                  << " = " << value << ": " << impossible.join(u' ').toStdString();
            }
            // What the window derived from the value reads whole from its first change on, refused or not.
            expectWhole(window, where + " / " + input->objectName() + " = " + QString::fromLatin1(value));
            if (calculated) return QString::fromLatin1(value);
        }
        return std::nullopt;
    }

    // Each of the window's inputs at its largest and at its smallest, the others as they were.
    void eachInputAtItsExtremes(QWidget* window, const QList<QLineEdit*>& inputs, const std::function<bool()>& calculate,
                                const QString& where, const std::function<void(QLineEdit*, const QString&)>& after = {})
    {
        for (QLineEdit* input : inputs) {
            const QString valid = input->text();
            for (const auto& values : {std::vector<const char*>(std::begin(kExtremeLargest), std::end(kExtremeLargest)),
                                       std::vector<const char*>(std::begin(kExtremeSmallest), std::end(kExtremeSmallest))})
                if (const std::optional<QString> value = extreme(window, input, values, calculate, where); value && after)
                    after(input, *value);
            FocusWithoutExitCheck(input, Qt::OtherFocusReason);
            input->setText(valid);
        }
    }

    bool calculates()
    {
        rec.clear();
        form->Calculate(true);
        return testsupport::showsResult(form);
    }

    // The window of class `Window` that the form's button opens with its result (where the form
    // has the button): set up by `inputs`, which gives the inputs it takes, each of them at its
    // extremes, `calculate` telling whether a result shows. Shot with its first input `shown`.
    template <class Window>
    void resultWindow(const char* buttonName, const QString& where, const std::function<QList<QLineEdit*>(Window*)>& inputs,
                      const std::function<bool(Window*)>& calculate, const char* shown)
    {
        auto* button = form->findChild<QAbstractButton*>(QString::fromLatin1(buttonName));
        if (!button || !button->isVisibleTo(form) || !button->isEnabled()) return;
        const bool opened = extremeWalkOnModal<Window>([button] { button->click(); }, [&](Window* window) {
            windows << window->objectName();
            walk::settle(window);
            const QList<QLineEdit*> taken = inputs(window);
            const auto calculated = [&] {
                rec.clear();
                return calculate(window);
            };
            eachInputAtItsExtremes(window, taken, calculated, where + " / " + window->objectName());
            shoot(window, window->objectName(), [&] {
                taken.first()->setText(QString::fromLatin1(shown));
                calculated();
            });
            static_cast<QDialog*>(window)->reject();
        });
        EXPECT_TRUE(opened) << where.toStdString() << ": no window from " << buttonName;
    }

    // The potentials at the finest precision, and the touch-voltage check as the form hands it over.
    void resultWindows(const QString& where)
    {
        resultWindow<TKartaFrm>(
            "btnPotencial", where,
            [](TKartaFrm* karta) {
                karta->cmbToch->setCurrentIndex(karta->cmbToch->count() - 1);
                return QList<QLineEdit*>{karta->EditIz_, karta->EditX0, karta->EditY0, karta->EditZ0};
            },
            [](TKartaFrm* karta) {
                karta->btnScorePntClick();
                return !karta->EditFz_->text().isEmpty() && !karta->EditF->text().isEmpty();
            },
            "1000000");
        resultWindow<TUpr_dopF>(
            "btnUpr_dop", where, [](TUpr_dopF* touch) { return QList<QLineEdit*>{touch->EditIz, touch->EditTv}; },
            [](TUpr_dopF* touch) {
                touch->btnScore->click();
                if (touch->EditUpr->text().isEmpty()) return false;
                // Each result is a quantity above 0.
                for (QLineEdit* e : {touch->EditUpr_dop, touch->EditM, touch->EditB, touch->EditKp, touch->EditUz,
                                     touch->EditRz_dop, touch->EditUpr, touch->EditIz_max})
                    EXPECT_NE(e->text(), "0") << e->objectName().toStdString() << " at Iз " << touch->EditIz->text().toStdString()
                                              << ", Tв " << touch->EditTv->text().toStdString();
                return true;
            },
            "1E-100");
    }

    // The table of a sweep of the form's first fitted field.
    void sweepTable(const QString& where)
    {
        for (QLineEdit* field : form->findChildren<QLineEdit*>()) {
            if (field->contextMenuPolicy() != Qt::CustomContextMenu || !field->isVisibleTo(form)) continue;
            rec.clear();
            extremeWalkOnModal<TDiagForm>([this, field] { form->N2Click(field); }, [&](TDiagForm* diag) {
                windows << diag->objectName();
                walk::settle(diag);
                expectWhole(diag, where + " / sweep of " + field->objectName());
                const QStringList cut = walk::sweepNotWhole(diag);
                EXPECT_TRUE(cut.isEmpty()) << where.toStdString() << " / sweep of " << field->objectName().toStdString()
                                           << ":\n" << cut.join(u'\n').toStdString();
                shoot(diag, QStringLiteral("sweep"));
                diag->reject();
            });
            return;
        }
    }

    static inline int forms = 0;
    static inline int steps = 0;
    static inline int largestTried = 0;
    static inline int largestCalculated = 0;
    static inline QSet<QString> windows;
    // The norms behind the installation frame's Rдоп. and Rтреб., as the program has them.
    testsupport::ShellDialogsInstalled shell;
};

TEST_P(ExtremeNumbersWalk, EveryNumberReadsWholeAtTheInputsExtremes)
{
    form->show();
    walk::settle(form);
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << rec.texts().join(u'|').toStdString();
    ++forms;
    // The input and value that gave the longest resistance, for the windows the result opens.
    QLineEdit* longestInput = nullptr;
    QString longestValue;
    qsizetype longest = form->resultField()->text().size();
    eachInputAtItsExtremes(form, registeredFormNumberInputs(form), [this] { return calculates(); }, text,
                           [&](QLineEdit* input, const QString& value) {
                               if (form->resultField()->text().size() <= longest) return;
                               longest = form->resultField()->text().size();
                               longestInput = input;
                               longestValue = value;
                           });
    testsupport::fillBoltDistances(form);
    QString where = text;
    if (longestInput) {
        longestInput->setText(longestValue);
        where += " / " + longestInput->objectName() + " = " + longestValue;
    }
    ASSERT_TRUE(calculates()) << where.toStdString() << ": " << rec.texts().join(u'|').toStdString();
    shoot(form, QStringLiteral("longest"));
    resultWindows(where);
    sweepTable(where);
    form->close();
}

INSTANTIATE_TEST_SUITE_P(Registered, ExtremeNumbersWalk, ::testing::Range(1, 81), registeredFormName);

}  // namespace
