// No result stands for inputs it was not calculated from: on every registered form, with the
// automatic calculation off, once the user types another number over any field's number, R and
// the declared results are cleared, or are what "Расчет" gives for the new number (a field that
// takes no part in them); and the values derived from a field as it is typed follow it.
#include "AllForms.h"
#include "CalcForm.h"
#include "FormData.h"
#include "CountEdit.h"
#include "FieldChecks.h"
#include "KartaFrm.h"
#include "LineChart.h"
#include "NumText.h"
#include "NumberSpin.h"
#include "PotentialsWindows.h"
#include "RegisteredFormWalk.h"
#include "ValidCase.h"
#include "btnFrame.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChart>
#include <QRadioButton>
#include <QSet>
#include <functional>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QSet>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// The number fields the user types into: editable line edits with a number key filter (not the
// edit of a combo box), enabled and within reach; not the installation's resistances, which R is
// checked against rather than calculated from.
QList<QLineEdit*> staleWalkFields(QWidget* form)
{
    QList<QLineEdit*> fields;
    for (QLineEdit* e : form->findChildren<QLineEdit*>())
        if (e->window() == form && e->isEnabled() && !e->isReadOnly() && IsNumberField(e) &&
            !qobject_cast<QComboBox*>(e->parentWidget()) && !qobject_cast<QAbstractSpinBox*>(e->parentWidget()) &&
            IsWithinReach(e) && walkFieldName(e).find("frmEU1/") == std::string::npos)
            fields << e;
    return fields;
}

// Another number than the field's: a tenth more (one more for a whole number).
QString anotherNumber(const QLineEdit* field)
{
    double v = 0;
    if (!num::tryParse(field->text(), v)) return QStringLiteral("1");
    if (IsIntegerField(field)) return QString::number(qint64(v) + 1);
    return num::general(v == 0 ? 1 : v * 1.1);
}

class StaleResultWalk : public RegisteredFormWalk {};

TEST_P(StaleResultWalk, ATypedNumberLeavesNoResultOfTheOldOne)
{
    activate();
    if (form->ButtonFrame1->btnAutoScore->isChecked()) form->ButtonFrame1->btnAutoScore->click();
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << "no valid case: " << rec.texts().join("|").toStdString();
    int tried = 0;
    for (QLineEdit* field : staleWalkFields(form)) {
        SCOPED_TRACE(walkFieldName(field));
        const QString valid = field->text();
        if (valid.isEmpty()) continue;  // left empty, it takes no part in R
        testsupport::fillBoltDistances(form);
        if (!testsupport::calculatesShowingR(form, rec)) continue;  // a field that takes its value elsewhere
        ShowField(field);
        field->selectAll();
        QTest::keyClicks(field, anotherNumber(field));
        // What still shows must be what the new number gives.
        QStringList shown{form->resultField()->text()};
        for (QLineEdit* r : form->resultFields()) shown << r->objectName() + u'=' + r->text();
        if (!shown.first().isEmpty()) {
            rec.clear();
            form->Calculate(true);
            QStringList again{form->resultField()->text()};
            for (QLineEdit* r : form->resultFields()) again << r->objectName() + u'=' + r->text();
            EXPECT_EQ(shown, again) << "the result of \"" << valid.toStdString() << "\" stands after it became \""
                                    << field->text().toStdString() << '"';
        }
        field->setText(valid);
        ++tried;
    }
    std::printf("[stale results] %s: %d fields typed into\n", text.toStdString().c_str(), tried);
    form->close();
}

// The values the form shows beside its inputs and derives from them as they are typed (S and L of
// a grid, Lг of a device): read-only number fields that are neither R nor a declared result, nor
// the installation's.
QList<QLineEdit*> staleWalkDerived(TCalcForm* form)
{
    const QList<QLineEdit*> results = form->resultFields();
    QList<QLineEdit*> derived;
    for (QLineEdit* e : form->findChildren<QLineEdit*>())
        if (e->window() == form && e->isReadOnly() && e != form->resultField() && !results.contains(e) &&
            !qobject_cast<QComboBox*>(e->parentWidget()) && !qobject_cast<QAbstractSpinBox*>(e->parentWidget()) &&
            IsWithinReach(e) && walkFieldName(e).find("frmEU1/") == std::string::npos)
            derived << e;
    return derived;
}

QStringList staleWalkTexts(const QList<QLineEdit*>& fields)
{
    QStringList texts;
    for (QLineEdit* e : fields) texts << e->text();
    return texts;
}

// A value derived from an input follows it: typed another number, the values that change with it
// are empty while the input holds no valid number pasted in its place (for a count, no whole
// number within its range), and show again what the number gave once it is typed back.
TEST_P(StaleResultWalk, ADerivedValueFollowsItsInput)
{
    activate();
    if (form->ButtonFrame1->btnAutoScore->isChecked()) form->ButtonFrame1->btnAutoScore->click();
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << "no valid case: " << rec.texts().join("|").toStdString();
    const QList<QLineEdit*> derived = staleWalkDerived(form), typed = staleWalkFields(form);
    // A typed number may move a linked input: what follows is compared for the same inputs only;
    // the values that follow the field show again, and any other value that shows is as it was (a
    // result the change cleared comes back with the calculation).
    const auto expectFollows = [&](const QStringList& inputsThen, const QStringList& derivedThen, const QString& how,
                                   const QList<QLineEdit*>& followers) {
        if (staleWalkTexts(typed) != inputsThen) return;
        const QStringList now = staleWalkTexts(derived);
        for (qsizetype i = 0; i < derived.size(); ++i) {
            if (derivedThen[i].isEmpty() || (now[i].isEmpty() && !followers.contains(derived[i]))) continue;
            EXPECT_EQ(now[i], derivedThen[i]) << derived[i]->objectName().toStdString() << ' ' << how.toStdString();
        }
    };
    int inputs = 0, followed = 0;
    for (QLineEdit* field : typed) {
        SCOPED_TRACE(walkFieldName(field));
        const QString valid = field->text();
        if (valid.isEmpty()) continue;
        testsupport::fillBoltDistances(form);
        const QStringList before = staleWalkTexts(derived);
        const QString other = anotherNumber(field);
        ShowField(field);
        field->selectAll();
        QTest::keyClicks(field, other);
        const QStringList withOther = staleWalkTexts(derived), inputsWithOther = staleWalkTexts(typed);
        QList<QLineEdit*> followers;
        for (qsizetype i = 0; i < derived.size(); ++i)
            if (withOther[i] != before[i] && !withOther[i].isEmpty()) followers << derived[i];
        if (!followers.isEmpty()) {
            ++inputs;
            followed += int(followers.size());
            const bool count = IsIntegerField(field);
            QStringList pasted{QStringLiteral("NaN"), QStringLiteral("inf"), QStringLiteral("1,5,5")};
            if (count) pasted << QStringLiteral("1e308") << QStringLiteral("-0") << QStringLiteral("99999999999999999999");
            for (const QString& text : pasted) {
                field->selectAll();
                QApplication::clipboard()->setText(text);
                field->paste();
                ASSERT_EQ(field->text(), text);
                for (QLineEdit* d : followers)
                    EXPECT_EQ(d->text(), "") << d->objectName().toStdString() << " while " << text.toStdString() << " is pasted";
            }
            field->selectAll();
            QTest::keyClicks(field, other);
            expectFollows(inputsWithOther, withOther, QStringLiteral("typed back as ") + other, followers);
        }
        field->setText(valid);
    }
    std::printf("[derived values] %s: %d inputs with %d derived values\n", text.toStdString().c_str(), inputs, followed);
    form->close();
}

// The inputs a derived value may come from: the typed number fields and the spin boxes the user
// types into.
QList<QWidget*> staleWalkInputs(QWidget* form)
{
    QList<QWidget*> inputs;
    for (QLineEdit* e : staleWalkFields(form)) inputs << e;
    for (QSpinBox* s : form->findChildren<QSpinBox*>())
        if (s->window() == form && s->isEnabled() && !s->isReadOnly() && IsWithinReach(s)) inputs << s;
    return inputs;
}

// The values derived from the inputs, the counts the form writes into a greyed spin box (Nэ of a
// grid) among them.
QList<QWidget*> staleWalkDerivedValues(TCalcForm* form)
{
    QList<QWidget*> derived;
    for (QLineEdit* e : staleWalkDerived(form)) derived << e;
    for (QSpinBox* s : form->findChildren<QSpinBox*>())
        if (s->window() == form && !s->isEnabled() && IsWithinReach(s)) derived << s;
    return derived;
}

// Whether the input's own check takes its text: a count within its range, any other number its
// exit check lets go; nothing never.
bool staleWalkTakes(QWidget* input)
{
    int n = 0;
    if (auto* spin = qobject_cast<QSpinBox*>(input)) return SpinCount(spin, n);
    if (auto* count = qobject_cast<TCountEdit*>(input)) return count->SpinNExit(false);
    return !FieldText(input).trimmed().isEmpty() && PassExitCheck(input);
}

// A derived value is empty while an input it needs holds a text the input's check refuses (nothing,
// 0 where the input takes no 0, a count below or above its range), and never negative; one that
// moves in proportion to the input, from a number too small for its decimals (1E-320), is written
// with its significant digits, never 0 (s/Lв of s 1E-320 read "0", S of a grid of A 1E-320 too).
TEST_P(StaleResultWalk, ADerivedValueIsEmptyWhileItsInputIsRefused)
{
    activate();
    if (form->ButtonFrame1->btnAutoScore->isChecked()) form->ButtonFrame1->btnAutoScore->click();
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << "no valid case: " << rec.texts().join("|").toStdString();
    const QList<QWidget*> derived = staleWalkDerivedValues(form);
    const auto texts = [&derived] {
        QStringList t;
        for (QWidget* d : derived) t << FieldText(d);
        return t;
    };
    const QList<QWidget*> all = staleWalkInputs(form);
    const auto inputTexts = [&all] {
        QStringList t;
        for (QWidget* i : all) t << FieldText(i);
        return t;
    };
    int inputs = 0, tried = 0;
    for (QWidget* input : all) {
        SCOPED_TRACE(walkFieldName(input));
        const QString valid = FieldText(input);
        if (valid.isEmpty() || !input->isEnabled()) continue;
        // Another number than the valid one: the values that change with it follow it.
        QString other;
        int lo = 0, hi = 0;
        bool count = true;
        if (auto* spin = qobject_cast<QSpinBox*>(input)) {
            lo = spin->minimum();
            hi = spin->maximum();
        } else if (auto* edit = qobject_cast<TCountEdit*>(input)) {
            lo = edit->MinValue();
            hi = edit->MaxValue();
        } else {
            count = false;
        }
        if (count) other = QString::number(valid.toInt() < hi ? valid.toInt() + 1 : valid.toInt() - 1);
        else other = anotherNumber(qobject_cast<QLineEdit*>(input));
        const QStringList before = texts(), inputsBefore = inputTexts();
        typeIntoField(input, other);
        const QStringList withOther = texts();
        // A number that moves another input (S of a grid given by its sides) leaves the values
        // derived from that one to it: they are held only to be no negative number.
        QStringList inputsAfter = inputTexts();
        inputsAfter[all.indexOf(input)] = inputsBefore[all.indexOf(input)];
        const bool linked = inputsAfter != inputsBefore;
        QList<QWidget*> followers, proportional;
        for (qsizetype i = 0; i < derived.size(); ++i)
            if (withOther[i] != before[i] && !withOther[i].isEmpty()) followers << derived[i];
        // The followers that moved by the input's own factor or its inverse (S with A, s/Lв with
        // s): a tiny input leaves them tiny, never 0. The depths and lengths the method lays on
        // its millimetre grid may be 0 there (a rod's part in a layer it does not reach, the
        // thicknesses of a layer model, r0 of a contour, which the method refuses as 0 in its own
        // words), as the method has them.
        double was = 0, now = 0, from = 0, to = 0;
        if (!count && num::tryParse(valid, from) && num::tryParse(other, to) && from != 0)
            for (qsizetype i = 0; i < derived.size(); ++i)
                if (followers.contains(derived[i]) && !walkOnTheMethodsGrid(derived[i]) &&
                    num::tryParse(before[i], was) && num::tryParse(withOther[i], now) && was != 0) {
                    const double moved = now / was, factor = to / from;
                    if (std::abs(moved - factor) < 0.02 * factor || std::abs(moved * factor - 1) < 0.02) proportional << derived[i];
                }
        if (!followers.isEmpty()) {
            ++inputs;
            QStringList probes{QString(), QStringLiteral("0")};
            if (count) {
                if (lo > 1) probes << QString::number(lo - 1);
                probes << QString::number(qint64(hi) + 1);
            } else {
                probes << QStringLiteral("1E-320");
            }
            for (const QString& probe : probes) {
                SCOPED_TRACE('"' + probe.toStdString() + '"');
                if (probe == QStringLiteral("1E-320")) {
                    // No key types an exponent: the user pastes it.
                    typeIntoField(input, QString());
                    QApplication::clipboard()->setText(probe);
                    if (auto* edit = qobject_cast<QLineEdit*>(input)) edit->paste();
                } else {
                    typeIntoField(input, probe);
                }
                // The tiniest number, where the field takes it: what moves in proportion to it is
                // written with its significant digits.
                if (probe == QStringLiteral("1E-320")) {
                    if (!CheckPositiveFloat(input, QString(), false) || !PassExitCheck(input)) continue;
                    for (QWidget* d : proportional) {
                        EXPECT_NE(FieldText(d), "0") << walkFieldName(d) << " derived from 1E-320";
                        ++tried;
                    }
                    continue;
                }
                const bool takes = staleWalkTakes(input);
                for (QWidget* d : followers) {
                    const QString shown = FieldText(d);
                    double v = 0;
                    if (!takes && !linked) {
                        EXPECT_EQ(shown, "") << walkFieldName(d) << " derived from a refused input";
                    } else {
                        EXPECT_TRUE(shown.isEmpty() || (num::tryParse(shown, v) && v >= 0))
                            << walkFieldName(d) << " = " << shown.toStdString();
                    }
                    ++tried;
                }
            }
        }
        typeIntoField(input, valid);
        if (auto* spin = qobject_cast<QSpinBox*>(input)) spin->interpretText();
        testsupport::fillBoltDistances(form);
    }
    std::printf("[derived values] %s: %d inputs refused under %d derived values tried\n", text.toStdString().c_str(), inputs,
                tried);
    form->close();
}

INSTANTIATE_TEST_SUITE_P(Registered, StaleResultWalk, ::testing::Range(1, 81), registeredFormName);

// No picture of the potentials window stands for inputs it was not drawn from: with each of its
// pictures drawn (the curves on the plan, the cell map, the level map, the diagram), another value
// in any input of the window leaves the picture cleared, or as drawing it again gives (the curves
// of Iз 100 stood on the plan after Iз became 1000). The window is opened from every form that has
// potentials and walked once for each arrangement of its inputs that the forms give it.
class StalePotentialPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(data.open(&error)) << error.toStdString();
        testsupport::registerAllForms();
    }
    void TearDown() override { testsupport::FormData::close(); }

    struct Picture {
        const char* name;
        QAbstractButton* draw;
        std::function<QByteArray()> shown;
        std::function<void()> clear;
    };

    static QByteArray imageBytes(const QImage& image)
    {
        return QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height()) + ':' +
               QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    }

    // The inputs the user changes: number fields typed into, lists, counts, ticks and choices.
    static QList<QWidget*> windowInputs(TKartaFrm* karta)
    {
        QList<QWidget*> inputs;
        for (QWidget* w : karta->findChildren<QWidget*>()) {
            if (!w->isEnabled() || !IsWithinReach(w)) continue;
            if (auto* e = qobject_cast<QLineEdit*>(w)) {
                if (!e->isReadOnly() && !qobject_cast<QComboBox*>(e->parentWidget()) &&
                    !qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
                    inputs << e;
            } else if (qobject_cast<QComboBox*>(w) || qobject_cast<QSpinBox*>(w) || qobject_cast<QCheckBox*>(w) ||
                       qobject_cast<QRadioButton*>(w)) {
                inputs << w;
            }
        }
        return inputs;
    }

    // Another value in the input, as the user gives it; returns how to put the old one back.
    static std::function<void()> changeInput(QWidget* input)
    {
        ShowField(input);
        if (auto* e = qobject_cast<QLineEdit*>(input)) {
            const QString valid = e->text();
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, anotherNumber(e));
            return [e, valid] { e->setText(valid); };
        }
        if (auto* c = qobject_cast<QComboBox*>(input)) {
            const int valid = c->currentIndex();
            c->setFocus();
            QTest::keyClick(c, valid + 1 < c->count() ? Qt::Key_Down : Qt::Key_Up);
            return [c, valid] { c->setCurrentIndex(valid); };
        }
        if (auto* s = qobject_cast<QSpinBox*>(input)) {
            const int valid = s->value();
            s->setFocus();
            QTest::keyClick(s, valid < s->maximum() ? Qt::Key_Up : Qt::Key_Down);
            return [s, valid] { s->setValue(valid); };
        }
        auto* b = qobject_cast<QAbstractButton*>(input);
        QAbstractButton* back = b;
        if (qobject_cast<QRadioButton*>(b))  // the choice checked before comes back
            for (auto* other : b->parentWidget()->findChildren<QRadioButton*>())
                if (other->isChecked()) back = other;
        const bool checked = b->isChecked();
        b->click();
        return [b, back, checked] {
            if (back != b) back->click();
            else if (b->isChecked() != checked) b->click();
        };
    }

    void walkPictures(TKartaFrm* karta, const QString& form)
    {
        // A zone of 10 × 10 m: a level map of 76 × 76 pixels, drawn twice for every input.
        karta->EditA_->setText(QStringLiteral("10"));
        karta->EditB_->setText(QStringLiteral("10"));
        const std::vector<Picture> pictures = {
            {"curves", karta->btnScoreKriv, [karta] { return imageBytes(karta->planImage()); }, [karta] { karta->DrawEmptyPlan(); }},
            {"cell map", karta->btnScoreKarta, [karta] { return imageBytes(karta->mapImage()); }, [karta] { karta->ClearMap(); }},
            {"level map", karta->btnLevel, [karta] { return imageBytes(karta->mapImage()); }, [karta] { karta->ClearMap(); }},
            {"diagram", karta->btnDiag,
             [karta] {
                 const QList<QAbstractAxis*> bottom = karta->Chart1->chart()->axes(Qt::Horizontal);
                 return (karta->Chart1->labels().join(u'|') + u'/' + num::general(karta->Chart1->leftMaximum()) + u'/' +
                         QString::number(karta->Chart1->seriesCount()) + u'/' +
                         (bottom.isEmpty() ? QString() : bottom.first()->titleText()))
                     .toUtf8();
             },
             [karta] { karta->ClearDiagram(); }},
        };
        const QList<QWidget*> inputs = windowInputs(karta);
        int drawn = 0, cleared = 0, redrawn = 0;
        for (const Picture& picture : pictures) {
            if (!picture.draw->isEnabled()) continue;
            for (QWidget* input : inputs) {
                SCOPED_TRACE(form.toStdString() + " / " + picture.name + " / " + input->objectName().toStdString());
                rec.clear();
                picture.draw->click();
                ASSERT_TRUE(rec.boxes().empty()) << rec.texts().join(u'|').toStdString();
                ++drawn;
                const QByteArray before = picture.shown();
                const auto restore = changeInput(input);
                const QByteArray after = picture.shown();
                picture.draw->click();  // the picture of the new value
                ASSERT_TRUE(rec.boxes().empty()) << rec.texts().join(u'|').toStdString();
                if (after == picture.shown()) {
                    ++redrawn;
                } else {
                    picture.clear();
                    EXPECT_EQ(after == picture.shown(), true)
                        << "the picture of the old value stands" << (after == before ? " unchanged" : "");
                    ++cleared;
                }
                restore();
            }
        }
        karta->EditA_->setText(QStringLiteral("40"));
        karta->EditB_->setText(QStringLiteral("40"));
        std::printf("[stale pictures] %s: %d inputs, %d pictures drawn, %d cleared, %d as drawn again\n",
                    form.toStdString().c_str(), int(inputs.size()), drawn, cleared, redrawn);
    }

    testsupport::FormData data;
    msg::Recorder rec;
};

TEST_F(StalePotentialPictures, AChangedInputLeavesNoPictureOfTheOldOne)
{
    QSet<QString> arrangements;
    testsupport::eachPotentialsWindow(rec, [&](const QString& form, TKartaFrm* karta) {
        QStringList arrangement{karta->btnScoreKriv->isEnabled() ? QStringLiteral("curves") : QString()};
        for (QWidget* input : windowInputs(karta)) arrangement << input->objectName();
        if (arrangements.contains(arrangement.join(u' '))) return;
        arrangements << arrangement.join(u' ');
        walkPictures(karta, form);
    });
    EXPECT_FALSE(arrangements.isEmpty());
}

}  // namespace
