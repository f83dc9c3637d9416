#pragma once
// The numbers a form's conditions read, each named by the field that shows it. "Расчет" reads
// the fields as they stand; a step of a fitting or a sweep reads its own values over the fields
// it changes and the others as they stood when the run began, with no widget touched: a
// condition is one function of the values for both, so a step is checked from its numbers.
#include <QString>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QWidget;

class FormValues {
public:
    // The fields as they stand.
    FormValues() = default;
    // The number the field holds (0 where it holds none); a spin box's own edit is the spin box.
    double operator()(const QWidget* field) const;
    // The same as a whole number (a count).
    int count(const QWidget* field) const { return int(std::lround((*this)(field))); }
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
        // The fields the steps change and where each value comes from: set() or, for a field that
        // follows the swept one (a sweep's column), the text `cell` gives at each step.
        int addSwept(const QWidget* field);
        void addFollowing(const QWidget* field, std::function<QString()> cell, std::function<double()> number = {});
        void set(int slot, double value) { entries_[std::size_t(slot)].value = value; }
        // A new step: the following fields are read again when a condition asks for them.
        void nextStep();
        // While recording, the fields a condition reads are noted (once a run, at its start).
        void record(std::vector<const QWidget*>* reads) { reads_ = reads; }
        bool swept(const QWidget* field) const;
        double value(const QWidget* field);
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
            double value = 0;
            std::function<QString()> cell;
            std::function<double()> number;  // the cell's value unwritten, where it has one
            bool stale = false;
            bool swept = false;
        };
        Entry& entryOf(const QWidget* field);
        std::vector<Entry> entries_;
        std::vector<std::pair<const QWidget*, const QWidget*>> keys_;  // each entry's field and alias
        std::size_t next_ = 0;  // where the next search starts
        std::vector<const QWidget*>* reads_ = nullptr;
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

// A form's condition: the words it refuses the values with (empty: it refuses without a word,
// another check names the fault), none when they hold.
using FormRefusal = std::optional<QString>;
using FormCondition = std::function<FormRefusal(const FormValues&)>;

class QSpinBox;
// What a count's check says of the count the values hold (SpinCountRefusal), its range read once a run.
FormRefusal CountRefusal(const FormValues& v, const QSpinBox* spin);

// The refusal of `text` when `holds` is false: the usual shape of a condition.
inline FormRefusal refuseUnless(bool holds, const QString& text) { return holds ? FormRefusal() : FormRefusal(text); }
