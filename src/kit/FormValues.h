#pragma once
// The numbers a form's conditions read, each named by the field that shows it. "Расчет" reads
// the fields as they stand; a step of a fitting or a sweep reads its own values over the fields
// it changes and the others as they stood when the run began, with no widget touched: a
// condition is one function of the values for both, so a step is checked from its numbers.
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

class QWidget;

class FormValues {
public:
    // The fields as they stand.
    FormValues() = default;
    // The number the field holds (0 where it holds none); a spin box's own edit is the spin box.
    inline double operator()(const QWidget* field) const;
    // The same as a whole number (a count).
    int count(const QWidget* field) const { return int(std::lround((*this)(field))); }
    // Whether a step gives the field's value (never as the fields stand): a condition over inputs
    // the form derives from one another takes the one typed over those it would derive.
    bool given(const QWidget* field) const { return run_ && run_->swept(field); }
    // A value the form derives from what no step changes (the diameter of the size chosen): a run
    // reads it once, under its `key`.
    template <class Read>
    double fixed(const char* key, Read read) const
    {
        if (!run_) return read();
        if (const double* known = run_->fixedValue(key)) return *known;
        return run_->keepFixed(key, read());
    }

    // The same for what a field itself holds beside its number (a count's range, `which` telling
    // which): read once a run, as the field's number is.
    template <class Read>
    double fixedOf(const QWidget* field, int which, Read read) const
    {
        if (!run_) return read();
        if (const double* known = run_->fixedValue(field, which)) return *known;
        return run_->keepFixed(field, which, read());
    }

    // A run's values: each field read once, a step's values put over them. Kept by the run.
    class Run {
    public:
        // The field that shows a parameter (its slot); the slot varies once a step gives it (vary).
        int addSwept(const QWidget* field);
        void vary(int slot)
        {
            entries_[std::size_t(slot)].swept = true;
            asked_.clear();
        }
        // A field that follows the swept one (a sweep's column): the text `cell` gives at each step.
        // Its number, where it has one, stands at `source` or is what `number` gives.
        void addFollowing(const QWidget* field, std::function<QString()> cell, std::function<double()> number = {},
                          const double* source = nullptr);
        void set(int slot, double value) { slots_[std::size_t(slot)].value = value; }
        // A new step: the following fields are read again when a condition asks for them, and the
        // reads are expected in the order of the trace again. A following field read at an
        // earlier step than this one is stale (no pass over them: a step that asks for none pays
        // for none).
        void nextStep()
        {
            cursor_ = 0;
            ++step_;
        }
        // While recording, the slots a condition reads are noted (once a run, at its start).
        void record(std::vector<int>* reads) { reads_ = reads; }
        // The slots the step's conditions read, in their order: each read looks there first.
        void setTrace(const std::vector<int>& trace);
        bool swept(const QWidget* field) const
        {
            // A condition may ask at every step, of the same few fields: each answer is kept
            // until a slot varies.
            for (const auto& [f, s] : asked_)
                if (f == field) return s;
            const bool s = sweptLookedUp(field);
            asked_.emplace_back(field, s);
            return s;
        }
        bool swept(int slot) const { return entries_[std::size_t(slot)].swept; }
        // The slot of a field (read as it stands where no step gives it).
        int slotOf(const QWidget* field) { return int(&entryOf(field) - entries_.data()); }
        double slotValue(int slot)
        {
            Slot& s = slots_[std::size_t(slot)];
            if (s.readAt < step_) {
                // Most steps of a sweep give the following field the number they gave before.
                s.readAt = step_;
                Entry& e = entries_[std::size_t(slot)];
                const double x = e.source ? *e.source : e.number ? e.number() : 0;
                if (!e.numbers || x != e.numbered) refresh(slot, x);
            }
            return s.value;
        }
        // The number in a slot as it stands: where the slot follows the swept field, once it was
        // read at this step (slotValue).
        double slotNumber(int slot) const { return slots_[std::size_t(slot)].value; }
        // Whether the slot follows the swept field (and is read again at each step).
        bool follows(int slot) const { return slots_[std::size_t(slot)].readAt != kNeverStale; }
        double value(const QWidget* field)
        {
            if (cursor_ < traceSize_) {
                if (const Read& r = trace_[cursor_]; r.named == field || r.alias == field) {
                    ++cursor_;
                    return slotValue(r.slot);
                }
            }
            return lookedUp(field);
        }
        const double* fixedValue(const char* key) const
        {
            for (const auto& [k, v] : fixed_)
                if (k == key) return &v;
            return nullptr;
        }
        double keepFixed(const char* key, double value)
        {
            fixed_.emplace_back(key, value);
            return value;
        }
        const double* fixedValue(const QWidget* field, int which) const
        {
            for (const auto& f : fieldFixed_)
                if (f.field == field && f.which == which) return &f.value;
            return nullptr;
        }
        double keepFixed(const QWidget* field, int which, double value)
        {
            fieldFixed_.push_back({field, which, value});
            return value;
        }

    private:
        struct Entry {
            const QWidget* field;  // the field as the form names it
            const QWidget* alias;  // a spin box's edit and the spin box are one field
            std::function<QString()> cell;
            std::function<double()> number;  // the cell's value unwritten, where it has one
            const double* source = nullptr;  // where that value stands, in place of `number`
            bool numbers = false;            // it has one of the two
            double numbered = std::numeric_limits<double>::quiet_NaN();  // what `number` gave last
            bool swept = false;
        };
        // What a step reads of an entry, apart from the rest (one slot for each entry).
        struct Slot {
            double value = 0;
            // The step the entry was read at, where it follows the swept field; the others never go stale.
            std::uint64_t readAt = kNeverStale;
        };
        Entry& entryOf(const QWidget* field);
        bool sweptLookedUp(const QWidget* field) const;
        mutable std::vector<std::pair<const QWidget*, bool>> asked_;
        // A read off the trace: found by its field, the trace taken up again after it.
        double lookedUp(const QWidget* field);
        // The value of a following field, `x` what its `number` gives (where it has one).
        void refresh(int slot, double x);
        static constexpr std::uint64_t kNeverStale = std::numeric_limits<std::uint64_t>::max();
        std::vector<Entry> entries_;
        std::vector<Slot> slots_;
        std::uint64_t step_ = 1;
        std::vector<std::pair<const QWidget*, const QWidget*>> keys_;  // each entry's field and alias
        std::size_t next_ = 0;  // where the next search starts
        struct Read {
            const QWidget* named;
            const QWidget* alias;
            int slot;
        };
        std::vector<Read> trace_;
        std::size_t traceSize_ = 0;  // trace_.size(), read at every read of a step
        std::size_t cursor_ = 0;
        std::vector<int>* reads_ = nullptr;
        std::vector<std::pair<const char*, double>> fixed_;
        struct FieldFixed {
            const QWidget* field;
            int which;
            double value;
        };
        std::vector<FieldFixed> fieldFixed_;
    };
    explicit FormValues(Run& run) : run_(&run) {}

    // The number in the field as it stands.
    static double liveNumber(const QWidget* field);

private:
    Run* run_ = nullptr;
};

inline double FormValues::operator()(const QWidget* field) const { return run_ ? run_->value(field) : liveNumber(field); }

// Two of a form's numbers compared, p·v(a) > q·v(b) (>= where `orEqual`): the whole of a condition
// such as "2T > D", which refuses in fixed words. In place of a field b, a value the form derives
// from what no step changes (the diameter of the size chosen): read once a run under `key`, as
// FormValues::fixed reads it.
struct StepRelation {
    const QWidget* a = nullptr;
    double p = 1;
    bool orEqual = false;
    double q = 1;
    const QWidget* b = nullptr;
    const char* key = nullptr;
    std::function<double()> fixed = {};
    bool holds(double x, double y) const { return orEqual ? p * x >= q * y : p * x > q * y; }
    // The number in place of b.
    double other(const FormValues& v) const { return b || !fixed ? v(b) : v.fixed(key, fixed); }
    // v(a) > what `read` gives, read once a run under `key` (a diameter below a length).
    static StepRelation above(const QWidget* a, const char* key, std::function<double()> read)
    {
        return {a, 1, false, 1, nullptr, key, std::move(read)};
    }
};

// What a check holds of one number where that is all it holds: a step tests the number as
// lo <= x <= hi (whole where `integer`) and asks the check itself only where that fails, so a
// number the test takes is one the check takes, and what is refused is refused in the check's
// own words (a number the test lets fall, NaN, is the check's to judge). A relation of two
// numbers is the whole check: a step compares them and, where that fails, refuses in its words.
struct StepTest {
    enum class Kind {
        General,   // a condition of its own: asked at every step
        None,      // refuses no number (a number field's text check)
        Number,    // a field's number (FieldNumberRefusal) under its maximum
        Within,    // lo .. hi (a count's range, a soil's bounds)
        Relation,  // `relation` of two fields, refused in `words`
    };
    Kind kind = Kind::General;
    const QWidget* field = nullptr;
    bool positive = false, integer = false, notNegative = false;
    // Read once a run: Number's {-, maximum}, Within's {lo, hi}.
    std::function<std::pair<double, double>()> bounds = {};
    StepRelation relation = {};
    QString words = {};

    // The bounds a step's number is held within, read once a run.
    std::pair<double, double> range() const
    {
        auto [lo, hi] = bounds();
        if (kind == Kind::Number) {
            lo = notNegative ? 0.0 : -hi;
            // Above 0: the least double above it is the first number taken.
            if (positive) lo = std::max(lo, std::numeric_limits<double>::denorm_min());
        }
        return {lo, hi};
    }
};

// A form's condition: the words it refuses the values with (empty: it refuses without a word,
// another check names the fault), none when they hold.
using FormRefusal = std::optional<QString>;
using FormCondition = std::function<FormRefusal(const FormValues&)>;

class QSpinBox;
// What a count's check says of the count the values hold (SpinCountRefusal), its range read once a run.
FormRefusal CountRefusal(const FormValues& v, const QSpinBox* spin);

// The refusal of `text` when `holds` is false: the usual shape of a condition.
inline FormRefusal refuseUnless(bool holds, const QString& text) { return holds ? FormRefusal() : FormRefusal(text); }
// The same with words built of the values: written only where the condition refuses (most steps
// of a fitting hold it).
template <class Words, class = std::enable_if_t<std::is_invocable_r_v<QString, Words>>>
FormRefusal refuseUnless(bool holds, Words&& words)
{
    return holds ? FormRefusal() : FormRefusal(words());
}
