// Every calculation form bound to the registry, walked field by field with hostile texts: no
// crash, no hang, no loop of message boxes, no impossible resistance or non-finite text on the
// screen, and the form calculates again once the field holds its valid value. Forms of every
// library are walked as soon as they are registered.
#include "CalcForm.h"
#include "RegisteredFormWalk.h"
#include "ComplexForms.h"
#include "ConstructorForms.h"
#include "ElectrodeForms.h"
#include "FormData.h"
#include "ValidCase.h"
#include "FormRegistry.h"
#include "GridForms.h"
#include "KitData.h"
#include "LayerFill.h"
#include "Messages.h"
#include "NumText.h"
#include "StandardForms.h"
#include "StructureForms.h"
#include "TestEntry.h"
#include "TestSupport.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QHash>
#include <QTableWidget>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Ends the run with the step it hung in when one step takes longer than `limit`.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit) : limit_(limit), thread_([this] { watch(); }) {}
    ~Watchdog()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    void step(const QString& what)
    {
        const QByteArray text = what.left(200).toUtf8();
        std::snprintf(what_, sizeof what_, "%s", text.constData());
        started_ = Clock::now().time_since_epoch().count();
    }

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // Woken at once when the case ends: a sleep would hold every case up to its length.
        while (!wake_.wait_for(lock, std::chrono::milliseconds(100), [this] { return stop_; })) {
            if (Clock::now() - Clock::time_point(Clock::duration(started_.load())) > limit_) {
                std::fprintf(stderr, "Hung in: %s\n", what_);
                std::_Exit(3);
            }
        }
    }
    std::chrono::seconds limit_;
    std::atomic<Clock::rep> started_{Clock::now().time_since_epoch().count()};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    char what_[256] = {};
    std::thread thread_;
};

const QStringList& hostileTexts()
{
    static const QStringList texts{"1e308", "-1e308", "1e-308", "0",   "-0",  "nan", "inf", "1,2,3",
                                   "5.5",   QString(10000, u'7'), "абв", "",    "   "};
    return texts;
}

// A text the number module writes only for a value that is no number.
bool nonFinite(const QString& text)
{
    return text.contains(QLatin1String("INF")) || text.contains(QLatin1String("NAN"));
}

// The numeric inputs of the form: its own editable edits that hold a number once it calculates.
QList<QLineEdit*> numericInputs(TCalcForm* form)
{
    QList<QLineEdit*> fields;
    for (QLineEdit* e : form->findChildren<QLineEdit*>()) {
        double v = 0;
        QWidget* owner = e->parentWidget();
        if (e->isReadOnly() || !e->isEnabled() || qobject_cast<QComboBox*>(owner) || qobject_cast<QAbstractSpinBox*>(owner))
            continue;
        if (num::tryParse(e->text(), v)) fields << e;
    }
    return fields;
}

// What the form shows must be possible: no R that is not a positive number, and no
// "INF"/"NAN" in any edit or grid cell but the one just typed into.
void expectNothingImpossible(TCalcForm* form, QLineEdit* typed, const QString& where)
{
    if (QLineEdit* r = form->resultField(); r && !r->text().isEmpty()) {
        double v = 0;
        EXPECT_TRUE(num::tryParse(r->text(), v) && v > 0) << where.toStdString() << ": R = " << r->text().toStdString();
    }
    for (QLineEdit* e : form->findChildren<QLineEdit*>()) {
        if (e == typed) continue;
        EXPECT_FALSE(nonFinite(e->text())) << where.toStdString() << ": " << e->objectName().toStdString() << " = "
                                           << e->text().left(80).toStdString();
    }
    for (QTableWidget* t : form->findChildren<QTableWidget*>())
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c) {
                const QTableWidgetItem* item = t->item(r, c);
                EXPECT_FALSE(item && nonFinite(item->text())) << where.toStdString() << ": cell " << r << "," << c << " = "
                                                              << item->text().toStdString();
            }
}

class FormWalk : public RegisteredFormWalk {};

TEST_P(FormWalk, HostileTextsInEveryNumericInput)
{
    Watchdog watchdog(std::chrono::seconds(20));

    watchdog.step(text + ": valid case");
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << "no valid case: " << rec.texts().join("|").toStdString();
    ASSERT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();

    const QList<QLineEdit*> fields = numericInputs(form);
    for (QLineEdit* field : fields) {
        const QString valid = field->text();
        for (const QString& hostile : hostileTexts()) {
            const QString where = text + " / " + field->objectName() + " = \"" + hostile.left(12) + '"';
            watchdog.step(where);
            rec.clear();
            field->setText(hostile);
            form->Calculate(true);
            // One refusal per step; an automatic-mode step may add one more, never a loop.
            EXPECT_LE(rec.boxes().size(), 3u) << where.toStdString() << ": " << rec.texts().join("|").left(300).toStdString();
            expectNothingImpossible(form, field, where);
        }
        watchdog.step(text + " / " + field->objectName() + " restored");
        field->setText(valid);
        testsupport::fillBoltDistances(form);
        EXPECT_TRUE(testsupport::calculatesShowingR(form, rec)) << (text + " / " + field->objectName()).toStdString()
                                  << " no longer calculates: " << rec.texts().join("|").toStdString();
        EXPECT_TRUE(rec.boxes().empty()) << field->objectName().toStdString() << ": " << rec.texts().join("|").toStdString();
    }
    form->close();
}

INSTANTIATE_TEST_SUITE_P(Registered, FormWalk, ::testing::Range(1, 81), registeredFormName);

}  // namespace
