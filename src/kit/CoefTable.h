#pragma once
// The in-memory copy of one coefficient table: its rows sorted by the keys and, per key, the
// sorted nodes. Read on first use and again whenever the store reports a write or another
// file was opened, so an edit of the table is seen by the next lookup.
#include <array>
#include <vector>

namespace coef {

struct Table;

class MemoryTable {
public:
    static constexpr int MaxKeys = 6;
    struct Row {
        double value = 0;
        std::array<double, MaxKeys> keys{};
    };

    // The copy of `t` as the store holds it now.
    static const MemoryTable& of(const Table& t);

    // The smallest and the largest node of key k (false when the key has none).
    bool bounds(int k, double& min, double& max) const;
    // The rows whose every key equals a node bracketing its input (the greatest node not above
    // and the smallest not below), in the order of the keys, as the query over the table
    // selected them. The first `fixed` keys select their rows by equality and the other keys
    // take their nodes from those rows only; `oneSided` (when given) receives the keys whose
    // input found a node on one side only, not on a node.
    void cellRows(const double* inputs, std::vector<const Row*>& out, int fixed = 0,
                  std::vector<int>* oneSided = nullptr) const;
    // Every complete row, sorted by the keys; the nodes of key k.
    const std::vector<Row>& rows() const { return rows_; }
    const std::vector<double>& nodes(int k) const { return nodes_[size_t(k)]; }

private:
    void load(const Table& t);

    int keyCount_ = 0;
    std::vector<Row> rows_;
    std::array<std::vector<double>, MaxKeys> nodes_;
};

}  // namespace coef
