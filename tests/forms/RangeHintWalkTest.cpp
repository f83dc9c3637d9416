// Every calculation form's range hints tell the truth about its checks. A hint is a label that
// shows the range of its field for the current values of the others: "(0,5<=T<=0,8)",
// "( 2 .. 10 )", "( To >= 0,5 )", "(S>=129,96)". At the form's valid case, after a calculation,
// no hint shows "?", the value of its field lies in the range it shows, a value inside that
// range passes the checks and one just outside is refused. A hint marked advisory (a typical
// range the method does not check) only keeps to the checks from inside. A field calculated at an
// end of its hints' range leaves every other hint holding the values shown.
#include "CalcForm.h"
#include "CountEdit.h"
#include "FieldChecks.h"
#include "NumText.h"
#include "NumberSpin.h"
#include "RangeHint.h"
#include "RegisteredFormWalk.h"
#include "ValidCase.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The range a hint shows; an absent end is open. A strict end ("<", ">") excludes its bound.
struct HintRange {
    std::optional<double> lo, hi;
    bool loStrict = false, hiStrict = false;
    QString loText, hiText;
};

// The range of a hint's text, none when the text is no range.
std::optional<HintRange> parseHintRange(const QString& shown)
{
    QString s = shown;
    s.remove(u' ');
    if (!(s.startsWith(u'(') && s.endsWith(u')'))) return std::nullopt;
    s = s.mid(1, s.size() - 2);
    static const QString n = QStringLiteral("(\\d+(?:,\\d+)?)");
    static const QString sym = QStringLiteral("[^\\d<>=.,()\\-]+");
    static const QRegularExpression both(QStringLiteral("^%1(<=|=<|<)%2(<=|=<|<)%1$").arg(n, sym));
    static const QRegularExpression oneSided(QStringLiteral("^%1(>=|=>|>|<=|=<|<)%2$").arg(sym, n));
    static const QRegularExpression dotted(QStringLiteral("^(?:%1=)?%2?(\\.\\.\\.?|-)%2?$").arg(sym, n));
    static const QRegularExpression single(QStringLiteral("^%1$").arg(n));
    HintRange r;
    const auto setLo = [&r](const QString& t, bool strict) {
        r.lo = num::parseOr(t, 0);
        r.loText = t;
        r.loStrict = strict;
    };
    const auto setHi = [&r](const QString& t, bool strict) {
        r.hi = num::parseOr(t, 0);
        r.hiText = t;
        r.hiStrict = strict;
    };
    if (const QRegularExpressionMatch m = both.match(s); m.hasMatch()) {
        setLo(m.captured(1), m.captured(2) == u'<');
        setHi(m.captured(4), m.captured(3) == u'<');
    } else if (const QRegularExpressionMatch m = oneSided.match(s); m.hasMatch()) {
        const QString op = m.captured(1);
        if (op.contains(u'>')) setLo(m.captured(2), op == u'>');
        else setHi(m.captured(2), op == u'<');
    } else if (const QRegularExpressionMatch m = dotted.match(s); m.hasMatch()) {
        if (!m.captured(1).isEmpty()) setLo(m.captured(1), false);
        if (!m.captured(3).isEmpty()) setHi(m.captured(3), false);
        if (!r.lo && !r.hi) return std::nullopt;
    } else if (const QRegularExpressionMatch m = single.match(s); m.hasMatch()) {
        setLo(m.captured(1), false);
        setHi(m.captured(1), false);
    } else {
        return std::nullopt;
    }
    return r;
}

// Half a unit of the last digit of a bound's text: what writing it may have moved it.
double hintHalfDigit(const QString& text)
{
    const qsizetype comma = text.indexOf(u',');
    return comma < 0 ? 0 : 0.5 * std::pow(10.0, -(text.size() - comma - 1));
}

bool hintHolds(const HintRange& r, double v)
{
    const bool aboveLo = !r.lo || (r.loStrict ? v > *r.lo : v >= *r.lo - hintHalfDigit(r.loText));
    const bool belowHi = !r.hi || (r.hiStrict ? v < *r.hi : v <= *r.hi + hintHalfDigit(r.hiText));
    return aboveLo && belowHi;
}

// The range both of two hints of one field allow (a length may show its table's range and,
// beside it, the bound its depth sets).
HintRange intersected(const HintRange& a, const HintRange& b)
{
    HintRange r = a;
    if (b.lo && (!r.lo || *b.lo > *r.lo || (*b.lo == *r.lo && b.loStrict))) r.lo = b.lo, r.loStrict = b.loStrict, r.loText = b.loText;
    if (b.hi && (!r.hi || *b.hi < *r.hi || (*b.hi == *r.hi && b.hiStrict))) r.hi = b.hi, r.hiStrict = b.hiStrict, r.hiText = b.hiText;
    return r;
}

// The labels that are range hints, as the user sees them: named so, or showing a range or "?".
// A lone number in brackets, "(4)", is a value unless the label is named a range.
QList<QLabel*> rangeHints(TCalcForm* form)
{
    static const QRegularExpression lone(QStringLiteral("^\\(\\s*[\\d,]+\\s*\\)$"));
    QList<QLabel*> hints;
    for (QLabel* l : form->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(form)) continue;
        const QString t = l->text().trimmed();
        if (l->objectName().startsWith(QLatin1String("lblRange")) || t == u'?' || (parseHintRange(t) && !lone.match(t).hasMatch()))
            hints << l;
    }
    return hints;
}

// The field of a hint: its buddy, else the input on its row nearest to its left.
QWidget* hintField(TCalcForm* form, QLabel* hint)
{
    if (hint->buddy()) return hint->buddy();
    const QRect lr(hint->mapTo(form, QPoint(0, 0)), hint->size());
    QWidget* best = nullptr;
    int bestDistance = 1 << 30;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!(qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) || !w->isVisibleTo(form)) continue;
        if (qobject_cast<QComboBox*>(w->parentWidget())) continue;
        const QRect wr(w->mapTo(form, QPoint(0, 0)), w->size());
        if (std::abs(wr.center().y() - lr.center().y()) > 12 || wr.center().x() > lr.center().x()) continue;
        const int d = lr.center().x() - wr.center().x();
        if (d < bestDistance) bestDistance = d, best = w;
    }
    return best;
}

// A field that takes whole numbers: a count.
bool countField(QWidget* field)
{
    static const QRegularExpression name(QStringLiteral("^(Edit|Spin)(N[a-zA-Z]?|M|Kol|NV)$"));
    return qobject_cast<TCountEdit*>(field) || qobject_cast<QAbstractSpinBox*>(field->parentWidget())
           || name.match(field->objectName()).hasMatch();
}

// A value the form works out, as its check reads it. The standard device in two-layer soil checks
// Lг as it shows it before "Расчет", to 3 decimals, and writes back after it the Lг of its
// calculation, unrounded (S 25,0001 gives 100,0004 beside "(5 .. 100)").
double asChecked(const QWidget* field, double value)
{
    static const QSet<QString> checkedTo3{QStringLiteral("TStandFmD/EditDlinaG")};
    const QString name = QLatin1String(field->window()->metaObject()->className()) + u'/' + field->objectName();
    return checkedTo3.contains(name) ? num::round(value, 3) : value;
}

// The ranges of one input's hints: what its checks hold, and what is only advised.
struct FieldHints {
    std::optional<HintRange> checked, advised;
    QString names;
};

class RangeHintWalk : public RegisteredFormWalk {
protected:
    // Gives `value` to the field as the user types it (its change handlers run) and calculates:
    // true when the value passes the checks. A value the checks let through that the formula
    // cannot take ("формула неприменима", the result guard) has passed them. A spin box that
    // cannot hold the value refuses it.
    bool passes(QLineEdit* field, double value)
    {
        if (auto* spin = qobject_cast<QSpinBox*>(field->parentWidget())) {
            spin->setFocus();
            spin->setValue(int(value));
            if (spin->value() != int(value)) return false;
        } else {
            field->setFocus();
            field->setText(num::general(value));
        }
        rec.clear();
        form->Calculate(true);
        if (testsupport::showsResult(form)) return true;
        static const QString guard = QStringLiteral("Ошибка. При заданных значениях расчетная формула неприменима");
        return rec.boxes().size() == 1 && rec.boxes().front().text.startsWith(guard);
    }
    // The texts of every input, to give back after the probes (a probe may move linked ones).
    QList<QPair<QLineEdit*, QString>> inputTexts() const
    {
        QList<QPair<QLineEdit*, QString>> texts;
        for (QLineEdit* e : form->findChildren<QLineEdit*>())
            if (!e->isReadOnly() && e->isEnabled()) texts.append({e, e->text()});
        return texts;
    }
    void restoreInputs(const QList<QPair<QLineEdit*, QString>>& texts)
    {
        for (const auto& [edit, text] : texts)
            if (edit->text() != text) {
                edit->setFocus();
                edit->setText(text);
                if (auto* spin = qobject_cast<QAbstractSpinBox*>(edit->parentWidget())) spin->interpretText();
            }
    }
    // The values inside `range` (its bounds, its middle) and just outside it.
    static void probeValues(const HintRange& range, bool count, QList<double>& inside, QList<double>& outside)
    {
        const auto step = [count](double bound) { return count ? 1.0 : std::max(0.01 * std::fabs(bound), 0.001); };
        if (range.lo) {
            const double lo = *range.lo;
            // "(0 .. 2,9)" starts at no depth: 0 itself is the field's own check's.
            if (lo > 0) inside << (range.loStrict ? lo + step(lo) : lo);
            if (lo - step(lo) > 0) outside << lo - step(lo);
            if (range.loStrict && lo > 0) outside << lo;
        }
        if (range.hi) {
            const double hi = *range.hi;
            inside << (range.hiStrict ? hi - step(hi) : hi);
            outside << hi + step(hi);
            if (range.hiStrict) outside << hi;
        }
        if (range.lo && range.hi) inside << (count ? std::floor(0.5 * (*range.lo + *range.hi)) : 0.5 * (*range.lo + *range.hi));
        else if (range.lo) inside << (count ? *range.lo + 1 : 2 * *range.lo);
        else if (range.hi) inside << *range.hi / 2;
        if (count) inside.removeIf([](double v) { return v < 1; });
    }
    // Reads every hint as it stands: a hint that shows "?" or no range, or lies beside a value of
    // its field outside it, is a fault; `probed`'s own hints are not held to its value. The
    // ranges of the inputs the user types into are joined per input.
    void readHints(QStringList* out, const QLineEdit* probed, QList<QLineEdit*>& inputs, QHash<QLineEdit*, FieldHints>& ranges)
    {
        for (QLabel* hint : rangeHints(form)) {
            const QString shown = hint->text().trimmed();
            const QString where = hint->objectName() + QStringLiteral(" \"") + shown + u'"';
            if (shown.isEmpty()) continue;  // nothing to say for the inputs as they are
            if (shown == u'?') {
                *out << where + QStringLiteral(": \"?\" after a calculation");
                continue;
            }
            const std::optional<HintRange> range = parseHintRange(shown);
            if (!range) {
                *out << where + QStringLiteral(": no range");
                continue;
            }
            QWidget* fieldWidget = hintField(form, hint);
            if (!fieldWidget) {
                *out << where + QStringLiteral(": no field (name it the hint's buddy)");
                continue;
            }
            if (fieldWidget == probed) continue;
            const bool advisory = IsAdvisoryRange(hint);
            auto* field = qobject_cast<QLineEdit*>(fieldWidget);
            auto* combo = qobject_cast<QComboBox*>(fieldWidget);
            const QString valueText = field ? field->text() : combo ? combo->currentText() : QString();
            double value = 0;
            if (!advisory && num::tryParse(valueText, value) && !hintHolds(*range, asChecked(fieldWidget, value)))
                *out << where + QStringLiteral(" at ") + fieldWidget->objectName() + QStringLiteral(": the value calculated with, ")
                            + valueText + QStringLiteral(", lies outside");
            // Only an input the user types into is probed.
            if (!field || field->isReadOnly() || !field->isEnabled()) continue;
            if (!inputs.contains(field)) inputs << field;
            FieldHints& f = ranges[field];
            std::optional<HintRange>& joined = advisory ? f.advised : f.checked;
            joined = joined ? intersected(*joined, *range) : *range;
            f.names += (f.names.isEmpty() ? QString() : QStringLiteral(" + ")) + where;
        }
    }
    QStringList faults;
};

TEST_P(RangeHintWalk, AHintStatesTheRangeTheChecksHold)
{
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << rec.texts().join(u'|').toStdString();
    if (rangeHints(form).isEmpty()) GTEST_SKIP() << "no range hints";
    QList<QLineEdit*> inputs;
    QHash<QLineEdit*, FieldHints> ranges;
    readHints(&faults, nullptr, inputs, ranges);

    for (QLineEdit* field : inputs) {
        const FieldHints& f = ranges[field];
        const QString at = f.names + QStringLiteral(" at ") + field->objectName();
        const bool count = countField(field);
        QList<double> inside, outside, unused;
        const HintRange all = f.checked && f.advised ? intersected(*f.checked, *f.advised) : f.checked ? *f.checked : *f.advised;
        probeValues(all, count, inside, unused);
        if (f.checked) probeValues(*f.checked, count, unused, outside);
        const QList<QPair<QLineEdit*, QString>> kept = inputTexts();
        for (double v : inside)
            if (!passes(field, v))
                faults << at + QStringLiteral(": ") + num::general(v) + QStringLiteral(" inside is refused: ")
                              + rec.texts().join(u'|').left(160);
        for (double v : outside)
            if (passes(field, v)) faults << at + QStringLiteral(": ") + num::general(v) + QStringLiteral(" outside passes");
        restoreInputs(kept);
        testsupport::fillBoltDistances(form);
        if (!testsupport::calculatesShowingR(form, rec)) {
            faults << at + QStringLiteral(": restored, no result: ") + rec.texts().join(u'|').left(160);
            break;
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << form->metaObject()->className() << " " << text.toStdString() << ":\n  "
                                  << faults.join(QStringLiteral("\n  ")).toStdString();
    form->close();
}

// A field at an end of the range its hints show, the bound itself where it is inclusive and the
// last value "Расчет" still takes beyond a bound written rounded, is calculated, and every other
// hint then holds the values shown: "( Lв <= 4,3 )" let 4,30049 through, and beside it stood
// "( a >= 2,0002 )" for a 2 and "( S >= 100,0196 )" for S 100.
TEST_P(RangeHintWalk, AFieldAtAnEndOfItsHintKeepsTheOtherHints)
{
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << rec.texts().join(u'|').toStdString();
    if (rangeHints(form).isEmpty()) GTEST_SKIP() << "no range hints";
    QList<QLineEdit*> inputs;
    QHash<QLineEdit*, FieldHints> ranges;
    QStringList atValidCase;  // the test above judges those
    readHints(&atValidCase, nullptr, inputs, ranges);
    // Every other hint against the values of the calculation just made.
    const auto holdOthers = [this](QLineEdit* probed, const QString& at) {
        QList<QLineEdit*> unusedInputs;
        QHash<QLineEdit*, FieldHints> unusedRanges;
        QStringList found;
        readHints(&found, probed, unusedInputs, unusedRanges);
        for (const QString& f : found) faults << at + QStringLiteral(": ") + f;
    };
    int ends = 0;
    for (QLineEdit* field : inputs) {
        const FieldHints& f = ranges[field];
        if (!f.checked) continue;
        const bool count = countField(field);
        const QList<QPair<QLineEdit*, QString>> kept = inputTexts();
        for (const bool upper : {false, true}) {
            const std::optional<double> bound = upper ? f.checked->hi : f.checked->lo;
            // A strict end is no value to calculate with; "(0 .. 2,9)" starts at the field's own check.
            if (!bound || (upper ? f.checked->hiStrict : f.checked->loStrict) || (!upper && *bound <= 0)) continue;
            const QString boundText = upper ? f.checked->hiText : f.checked->loText;
            const QString at = f.names + QStringLiteral(" at ") + field->objectName() + QStringLiteral(" ");
            const double outward = upper ? 1 : -1;
            if (passes(field, *bound)) {  // a bound refused is the test above's
                ++ends;
                holdOthers(field, at + num::general(*bound));
                // Beyond a bound written rounded the checks may take up to a unit of its last digit
                // more: the last value they take, to a ten-thousandth of that unit.
                const int decimals = boundText.contains(u',') ? std::min(int(boundText.size() - boundText.indexOf(u',') - 1), 10) : 0;
                const double digit = std::pow(10.0, -decimals);
                const auto beyond = [&](int k) { return num::round(*bound + outward * k * digit / 10000, decimals + 4); };
                if (!count && passes(field, *bound + outward * std::max(1e-11 * std::fabs(*bound), 1e-15))) {
                    if (passes(field, beyond(10000))) {
                        faults << at + num::general(beyond(10000)) + QStringLiteral(", a unit of the bound's last digit beyond, passes");
                    } else {
                        int in = 0, out = 10000;
                        while (out - in > 1) {
                            const int mid = (in + out) / 2;
                            (passes(field, beyond(mid)) ? in : out) = mid;
                        }
                        ++ends;
                        passes(field, beyond(in));
                        holdOthers(field, at + num::general(beyond(in)) + QStringLiteral(" (the last value taken)"));
                    }
                }
            }
            restoreInputs(kept);
        }
        testsupport::fillBoltDistances(form);
        if (!testsupport::calculatesShowingR(form, rec)) {
            faults << field->objectName() + QStringLiteral(": restored, no result: ") + rec.texts().join(u'|').left(160);
            break;
        }
    }
    std::printf("[range hints] %s: %d ends calculated\n", text.toStdString().c_str(), ends);
    EXPECT_TRUE(faults.isEmpty()) << form->metaObject()->className() << " " << text.toStdString() << ":\n  "
                                  << faults.join(QStringLiteral("\n  ")).toStdString();
    form->close();
}

// A hint that follows a count (it moves when another count within the range is typed) is empty
// while the count is refused: nothing, 0, one below or above its range ("(0,029 .. 0,237)" stood
// beside a for Nг 101).
TEST_P(RangeHintWalk, AHintOfARefusedCountIsEmpty)
{
    activate();
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << rec.texts().join(u'|').toStdString();
    QList<QLabel*> hints;
    for (QLabel* l : form->findChildren<QLabel*>())
        if (l->objectName().startsWith(QLatin1String("lblRange"))) hints << l;
    const auto shown = [&hints] {
        QStringList t;
        for (const QLabel* l : hints) t << l->text().trimmed();
        return t;
    };
    int counts = 0, probed = 0;
    for (QWidget* f : typedFieldsOf(form)) {
        auto* spin = qobject_cast<QSpinBox*>(f);
        auto* edit = qobject_cast<TCountEdit*>(f);
        if ((!spin && !edit) || !f->isEnabled() || !IsWithinReach(f)) continue;
        SCOPED_TRACE(walkFieldName(f));
        const QString valid = FieldText(f);
        const int lo = spin ? spin->minimum() : edit->MinValue(), hi = spin ? spin->maximum() : edit->MaxValue();
        const auto takes = [spin, edit] {
            int n = 0;
            return spin ? SpinCount(spin, n) : edit->SpinNExit(false);
        };
        const QStringList before = shown();
        typeIntoField(f, QString::number(valid.toInt() < hi ? valid.toInt() + 1 : valid.toInt() - 1));
        const QStringList withOther = shown();
        QList<QLabel*> followers;
        for (qsizetype i = 0; i < hints.size(); ++i)
            if (withOther[i] != before[i] && !withOther[i].isEmpty()) followers << hints[i];
        if (!followers.isEmpty()) {
            ++counts;
            QStringList probes{QString(), QStringLiteral("0"), QString::number(qint64(hi) + 1)};
            if (lo > 1) probes << QString::number(lo - 1);
            for (const QString& probe : probes) {
                typeIntoField(f, probe);
                if (takes()) continue;
                ++probed;
                for (const QLabel* h : followers)
                    EXPECT_EQ(h->text().trimmed(), "") << h->objectName().toStdString() << " while the count is \""
                                                       << probe.toStdString() << '"';
            }
        }
        typeIntoField(f, valid);
        if (spin) spin->interpretText();
        testsupport::fillBoltDistances(form);
    }
    std::printf("[range hints] %s: %d counts with hints, %d refusals looked at\n", text.toStdString().c_str(), counts, probed);
    form->close();
}

INSTANTIATE_TEST_SUITE_P(Registered, RangeHintWalk, ::testing::Range(1, 81), registeredFormName);

}  // namespace
