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

double FormValues::operator()(const QWidget* field) const { return run_ ? run_->value(field) : liveNumber(field); }

FormValues::Run::Entry& FormValues::Run::entryOf(const QWidget* field)
{
    // The conditions read their fields in the same order at every step: the search, over the
    // names alone, starts after the field read last.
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
    entries_.push_back({named, field, liveNumber(named), {}, {}, false, false});
    keys_.emplace_back(named, field);
    return entries_.back();
}

int FormValues::Run::addSwept(const QWidget* field)
{
    Entry& e = entryOf(field);
    e.swept = true;
    return int(&e - entries_.data());
}

void FormValues::Run::addFollowing(const QWidget* field, std::function<QString()> cell, std::function<double()> number)
{
    Entry& e = entryOf(field);
    e.swept = true;
    e.cell = std::move(cell);
    e.number = std::move(number);
    e.stale = true;
}

void FormValues::Run::nextStep()
{
    for (Entry& e : entries_)
        if (e.cell) e.stale = true;
}

bool FormValues::Run::swept(const QWidget* field) const
{
    const QWidget* named = formValuesField(field);
    return std::any_of(entries_.begin(), entries_.end(),
                       [named](const Entry& e) { return e.swept && e.field == named; });
}

double FormValues::Run::value(const QWidget* field)
{
    Entry& e = entryOf(field);
    if (reads_) reads_->push_back(e.field);
    if (e.stale) {
        // The general format reads back as the value to 15 digits; what is no finite number
        // writes no number.
        const double x = e.number ? e.number() : 0;
        e.value = e.number && std::isfinite(x) ? num::fifteenDigits(x) : num::parseOr(e.cell(), e.value);
        e.stale = false;
    }
    return e.value;
}

FormRefusal CountRefusal(const FormValues& v, const QSpinBox* spin)
{
    const double n = v(spin);
    const double lo = v.fixedOf(spin, 0, [spin] { return SpinCountMinimum(spin); });
    const double hi = v.fixedOf(spin, 1, [spin] { return SpinCountMaximum(spin); });
    if (n == std::round(n) && n >= lo && n <= hi) return std::nullopt;
    return SpinRangeText(spin);
}
