#pragma once
// The words a sweep's steps were refused in, each text kept once however many rows give it. A
// check that names its numbers gives a text of its own at every step, which differs from the one
// before only there: such a text keeps the part that differs, the rest read from the last text
// kept whole, so a million of them take a few tens of bytes each. What the texts take is counted:
// a text that would take more than the room its caller gives is not kept.
#include <QHash>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace fit {

class SweepWords {
public:
    // The id of `text` (0, 1, ... in the order the texts first came); none where a text not kept
    // yet would take more than `room` bytes.
    std::optional<std::uint32_t> id(const QString& text, std::size_t room = std::numeric_limits<std::size_t>::max());
    QString text(std::uint32_t id) const;
    std::uint32_t size() const { return std::uint32_t(entries_.size()); }
    // What the texts kept take, at most (their containers grown to twice what they hold).
    std::size_t bytes() const { return bytes_; }
    // Gives every text's memory back.
    void clear();

private:
    // A text as the `whole` one's first `prefix` characters, `length` characters of middles_ from
    // `at`, and the whole one's last `suffix` characters.
    struct Entry {
        std::uint32_t whole, prefix, suffix, length;
        qsizetype at;
    };
    std::vector<QString> wholes_;
    std::vector<Entry> entries_;
    QString middles_;
    // By the text's hash; a second text of a hash already taken is kept without one.
    QHash<std::size_t, std::uint32_t> byHash_;
    // The text given last, and its id: most steps are refused as the one before.
    QString last_;
    std::uint32_t lastId_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace fit
