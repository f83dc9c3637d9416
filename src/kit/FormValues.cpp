#include "FormValues.h"

#include "FieldChecks.h"
#include "NumShown.h"
#include "NumText.h"
#include "NumberSpin.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>
#include <cmath>

namespace {

// The field a condition names: a spin box for its own edit.
const QWidget* formValuesField(const QWidget* field)
{
    if (field && qobject_cast<const QLineEdit*>(field))
        if (auto* spin = qobject_cast<const QAbstractSpinBox*>(field->parentWidget())) return spin;
    return field;
}

}  // namespace

double FormValues::liveNumber(const QWidget* field)
{
    field = formValuesField(field);
    if (!field) return 0;
    if (auto* spin = qobject_cast<const QSpinBox*>(field)) {
        double v = 0;
        return num::tryParse(spin->cleanText().trimmed(), v) ? v : spin->value();
    }
    return num::parseOr(FieldText(field).trimmed(), 0);
}

FormValues::Run::Entry& FormValues::Run::entryOf(const QWidget* field)
{
    // Off the trace: the search, over the names alone, starts after the field found last.
    const std::size_t n = keys_.size();
    for (std::size_t k = 0, i = next_ < n ? next_ : 0; k < n; ++k, i = i + 1 == n ? 0 : i + 1)
        if (keys_[i].first == field || keys_[i].second == field) {
            next_ = i + 1;
            return entries_[i];
        }
    // Read for the first time: as it stands, the same at every step unless the steps change it.
    const QWidget* named = formValuesField(field);
    for (std::size_t i = 0; i < n; ++i)
        if (Entry& e = entries_[i]; e.field == named) {
            if (e.alias == e.field) keys_[i].second = e.alias = field;
            return e;
        }
    entries_.push_back({named, field, {}, {}});
    slots_.push_back({liveNumber(named)});
    keys_.emplace_back(named, field);
    return entries_.back();
}

int FormValues::Run::addSwept(const QWidget* field) { return slotOf(field); }

void FormValues::Run::addFollowing(const QWidget* field, std::function<QString()> cell, std::function<double()> number,
                                   const double* source)
{
    const int slot = slotOf(field);
    Entry& e = entries_[std::size_t(slot)];
    e.swept = true;
    e.cell = std::move(cell);
    e.number = std::move(number);
    e.source = source;
    e.numbers = e.source || e.number;
    e.numbered = std::numeric_limits<double>::quiet_NaN();
    slots_[std::size_t(slot)].readAt = 0;
    asked_.clear();
}

bool FormValues::Run::sweptLookedUp(const QWidget* field) const
{
    // A field read before is found by its pointer (a condition may ask at every step).
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i].first == field || keys_[i].second == field) return entries_[i].swept;
    const QWidget* named = formValuesField(field);
    return std::any_of(entries_.begin(), entries_.end(),
                       [named](const Entry& e) { return e.swept && e.field == named; });
}

double FormValues::Run::lookedUp(const QWidget* field)
{
    const int slot = slotOf(field);
    if (reads_) reads_->push_back(slot);
    // A condition that read otherwise than the trace (another branch) leaves the rest of the
    // trace where it stands: the trace goes on after this read, where it holds it.
    for (std::size_t p = cursor_; p < traceSize_; ++p)
        if (trace_[p].slot == slot) {
            cursor_ = p + 1;
            break;
        }
    return slotValue(slot);
}

void FormValues::Run::setTrace(const std::vector<int>& trace)
{
    trace_.clear();
    for (const int slot : trace) trace_.push_back({keys_[std::size_t(slot)].first, keys_[std::size_t(slot)].second, slot});
    traceSize_ = trace_.size();
    cursor_ = 0;
}

void FormValues::Run::refresh(int slot, double x)
{
    // The general format reads back as the value to 15 digits; what is no finite number
    // writes no number.
    Entry& e = entries_[std::size_t(slot)];
    double& value = slots_[std::size_t(slot)].value;
    value = e.numbers && std::isfinite(x) ? num::fifteenDigits(x) : num::parseOr(e.cell(), value);
    e.numbered = e.numbers && std::isfinite(x) ? x : std::numeric_limits<double>::quiet_NaN();
}

FormRefusal CountRefusal(const FormValues& v, const QSpinBox* spin)
{
    const double n = v(spin);
    const double lo = v.fixedOf(spin, 0, [spin] { return SpinCountMinimum(spin); });
    const double hi = v.fixedOf(spin, 1, [spin] { return SpinCountMaximum(spin); });
    if (n == std::round(n) && n >= lo && n <= hi) return std::nullopt;
    return SpinRangeText(spin);
}
