// A form opened again shows what the user left: on every registered form every field the user
// types into is given a text its check refuses (nothing, 0, a number above its range), the form
// closed with Escape and opened again from its list; each field shows the text it had, and
// "Расчет" refuses as it did before.
#include "CalcForm.h"
#include "CountEdit.h"
#include "FieldChecks.h"
#include "FormRegistry.h"
#include "RegisteredFormWalk.h"
#include "ValidCase.h"
#include "btnFrame.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// What each way of leaving a field wrong types into it: nothing, 0, or a number above what it
// takes (a count one above its range, digit by digit; any other number beyond the largest input).
enum class ReopenProbe { Empty, Zero, Above };

QString reopenProbeText(const QWidget* field, ReopenProbe probe)
{
    switch (probe) {
    case ReopenProbe::Empty: return {};
    case ReopenProbe::Zero: return QStringLiteral("0");
    case ReopenProbe::Above:
        if (auto* count = qobject_cast<const TCountEdit*>(field)) return QString::number(count->MaxValue() + 1);
        if (auto* spin = qobject_cast<const QSpinBox*>(field)) return QString::number(qint64(spin->maximum()) + 1);
        return QStringLiteral("9999999");
    }
    return {};
}

class ReopenedFormWalk : public RegisteredFormWalk {
protected:
    QStringList texts(const QList<QWidget*>& fields) const
    {
        QStringList shown;
        for (QWidget* f : fields) shown << FieldText(f);
        return shown;
    }
    // What "Расчет" says first (nothing while it waits for a field), and whether it was enabled.
    QString refusal()
    {
        if (!score->isEnabled()) return QStringLiteral("(Расчет ждет)");
        // The calculation's own refusal, not what the field left last says of itself.
        FocusWithoutExitCheck(score, Qt::TabFocusReason);
        rec.clear();
        QTest::mouseClick(score, Qt::LeftButton);
        return rec.texts().value(0) + QStringLiteral(" R=") + form->resultField()->text();
    }
    // Escape in `field`, as the user closes the form from where the typing ended.
    void closeAndOpenAgain(QWidget* field)
    {
        FocusWithoutExitCheck(field, Qt::TabFocusReason);
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == form ? focus : form, Qt::Key_Escape);
        ASSERT_FALSE(form->isVisible()) << "Escape left the form open: " << rec.texts().join("|").toStdString();
        ASSERT_EQ(app::openFormByListText(text), form);
        activate();
        ++reopened;
    }
    // The form shown with a case it calculates, calculated only when asked ("Расчет").
    void startWithAValidCase()
    {
        activate();
        if (form->ButtonFrame1->btnAutoScore->isChecked()) form->ButtonFrame1->btnAutoScore->click();
        ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << "no valid case: " << rec.texts().join("|").toStdString();
        score = form->findChild<QAbstractButton*>(QStringLiteral("btnScore"));
        ASSERT_TRUE(score);
    }
    // The form's range hints.
    void collectHints()
    {
        hints.clear();
        for (QLabel* l : form->findChildren<QLabel*>())
            if (l->objectName().startsWith(QLatin1String("lblRange"))) hints << l;
    }
    QStringList hintTexts() const
    {
        QStringList shown;
        for (const QLabel* l : hints) shown << l->text().trimmed();
        return shown;
    }
    QAbstractButton* score = nullptr;
    QList<QLabel*> hints;  // the range hints
    int reopened = 0;
};

TEST_P(ReopenedFormWalk, EveryFieldShowsWhatTheUserLeft)
{
    startWithAValidCase();
    if (HasFatalFailure()) return;
    const QList<QWidget*> fields = typedFieldsOf(form);
    ASSERT_FALSE(fields.isEmpty());
    collectHints();
    // What is compared: the typed fields and the choices beside them (a list the form fills again).
    QList<QWidget*> shownFields = fields;
    for (QComboBox* c : form->findChildren<QComboBox*>())
        if (c->window() == form && !c->isEditable() && IsWithinReach(c)) shownFields << c;
    int typed = 0;
    for (const auto& [probe, name] : {std::pair{ReopenProbe::Empty, "nothing"}, std::pair{ReopenProbe::Zero, "0"},
                                      std::pair{ReopenProbe::Above, "above the range"}}) {
        SCOPED_TRACE(name);
        QWidget* last = nullptr;
        for (QWidget* f : fields) {
            if (!f->isEnabled() || !IsWithinReach(f)) continue;  // an earlier field's text took it away
            typeIntoField(f, reopenProbeText(f, probe));
            last = f;
            ++typed;
        }
        const QStringList left = texts(shownFields), hintsLeft = hintTexts();
        const QString refused = refusal();
        closeAndOpenAgain(last);
        const QStringList shown = texts(shownFields), hintsShown = hintTexts();
        for (qsizetype i = 0; i < shownFields.size(); ++i)
            EXPECT_EQ(shown[i], left[i]) << walkFieldName(shownFields[i]) << " opened again";
        // A range hint follows the fields as they are shown, not what they held before.
        for (qsizetype i = 0; i < hints.size(); ++i)
            EXPECT_EQ(hintsShown[i], hintsLeft[i]) << hints[i]->objectName().toStdString() << " opened again";
        EXPECT_EQ(refusal(), refused) << "what \"Расчет\" says, opened again";
    }
    std::printf("[reopened forms] %s: opened again %d times, %lld fields, %d texts typed\n", text.toStdString().c_str(),
                reopened, static_cast<long long>(fields.size()), typed);
    form->close();
}

// A count typed beyond its range is refused with the same message whether "Расчет" is pressed
// straight from it or after the form was closed and opened again: each count alone, the other
// fields valid ("Длина горизонтального проводника должна быть больше диаметра." came for Nв 150
// opened again, from the conductor's length the refused count left empty); opened again, the
// range hints that need the count are empty ("(12,625 .. 202)" stood from a count refused before).
TEST_P(ReopenedFormWalk, ARefusedCountIsNamedOpenedAgainToo)
{
    startWithAValidCase();
    if (HasFatalFailure()) return;
    collectHints();
    int counts = 0;
    for (QWidget* f : typedFieldsOf(form)) {
        if (!qobject_cast<QSpinBox*>(f) && !qobject_cast<TCountEdit*>(f)) continue;
        if (!f->isEnabled() || !IsWithinReach(f)) continue;
        SCOPED_TRACE(walkFieldName(f));
        const QString valid = FieldText(f);
        // The range hints that follow the count: they move with another count within the range.
        const QStringList hintsBefore = hintTexts();
        const int hi = qobject_cast<QSpinBox*>(f) ? qobject_cast<QSpinBox*>(f)->maximum() : qobject_cast<TCountEdit*>(f)->MaxValue();
        typeIntoField(f, QString::number(valid.toInt() < hi ? valid.toInt() + 1 : valid.toInt() - 1));
        const QStringList hintsWithOther = hintTexts();
        QList<QLabel*> followers;
        for (qsizetype i = 0; i < hints.size(); ++i)
            if (hintsWithOther[i] != hintsBefore[i] && !hintsWithOther[i].isEmpty()) followers << hints[i];
        const QString above = reopenProbeText(f, ReopenProbe::Above);
        typeIntoField(f, above);
        // "Расчет" pressed straight from the field: leaving it speaks first.
        rec.clear();
        QTest::mouseClick(score, Qt::LeftButton);
        const QString typedThen = rec.texts().value(0);
        // A field that brings a refused count to its range on leaving holds no refused count.
        if (FieldText(f) == above) {
            closeAndOpenAgain(score);
            EXPECT_EQ(refusal(), typedThen + QStringLiteral(" R=")) << "what \"Расчет\" says, opened again";
            // Opened again, a hint that needs the count is empty, whatever the count was before.
            for (const QLabel* h : followers)
                EXPECT_EQ(h->text().trimmed(), "") << h->objectName().toStdString() << " opened again with the count refused";
            ++counts;
        }
        typeIntoField(f, valid);
        if (auto* spin = qobject_cast<QSpinBox*>(f)) spin->interpretText();
        testsupport::fillBoltDistances(form);
        ASSERT_TRUE(testsupport::calculatesShowingR(form, rec)) << rec.texts().join(u'|').toStdString();
    }
    std::printf("[reopened forms] %s: %d counts refused and opened again\n", text.toStdString().c_str(), counts);
    form->close();
}

INSTANTIATE_TEST_SUITE_P(Registered, ReopenedFormWalk, ::testing::Range(1, 81), registeredFormName);

}  // namespace
