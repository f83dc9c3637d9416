#pragma once
// The in-memory copy of one coefficient table: its rows sorted by the keys and, per key, the
// sorted nodes; each row knows whether its value is one its quantity can take (CoefValueRules). Read on first use and again whenever the store reports a write or another
// file was opened, so an edit of the table is seen by the next lookup.
#include <QString>

class QSqlQuery;
#include <array>
#include <utility>
#include <vector>

namespace coef {

struct Table;

class MemoryTable {
public:
    static constexpr int MaxKeys = 6;
    struct Row {
        double value = 0;
        std::array<double, MaxKeys> keys{};
        bool usable = true;  // a value the table's quantity can take
    };

    // The copy of `t` as the store holds it now.
    static const MemoryTable& of(const Table& t);

    // The smallest and the largest node of key k (false when the key has none).
    bool bounds(int k, double& min, double& max) const;
    // Every complete row, sorted by the keys; the nodes of key k.
    const std::vector<Row>& rows() const { return rows_; }
    const std::vector<double>& nodes(int k) const { return nodes_[size_t(k)]; }
    // What the table's value can be, for the message about an unusable one.
    const QString& valueRule() const { return valueRule_; }
    // The message naming the first value or key stored as a word where a number belongs; empty
    // when there is none. A table holding one gives no cell (every use notes it, stored::WordWatch).
    const QString& word() const { return word_; }

private:
    void load(const Table& t);
    void index();
    QString wordIn(const Table& t, const QSqlQuery& q, int at, const QString& word) const;

    int keyCount_ = 0;
    std::vector<Row> rows_;
    std::array<std::vector<double>, MaxKeys> nodes_;
    QString valueRule_;
    QString word_;
};

}  // namespace coef
