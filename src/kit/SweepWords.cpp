#include "SweepWords.h"

#include <algorithm>

namespace fit {

namespace {
// What a text kept takes at most: its entry (the vector grown to twice its size), its hash's node
// with the share of its span at the lowest fill, and its characters, whole (a QString of its own) or
// as a middle (the string of middles grown to twice its size).
constexpr std::size_t sweepWordsEntryBytes = 2 * 24, sweepWordsHashBytes = 40;
std::size_t sweepWordsWholeBytes(qsizetype n) { return 2 * sizeof(QString) + 16 + 2 * std::size_t(n + 1); }
std::size_t sweepWordsMiddleBytes(qsizetype n) { return 4 * std::size_t(n); }
}  // namespace

std::optional<std::uint32_t> SweepWords::id(const QString& text, std::size_t room)
{
    if (!entries_.empty() && (text.constData() == last_.constData() || text == last_)) return lastId_;
    const std::size_t hash = qHash(text);
    if (const auto it = byHash_.constFind(hash); it != byHash_.cend() && this->text(*it) == text) {
        last_ = text;
        return lastId_ = *it;
    }
    const std::uint32_t id = size();
    Entry e{};
    const qsizetype n = text.size();
    if (!wholes_.empty()) {
        // Against the last text kept whole: what both begin and end with.
        const QString& whole = wholes_.back();
        const qsizetype most = std::min(n, whole.size());
        qsizetype prefix = 0, suffix = 0;
        while (prefix < most && text[prefix] == whole[prefix]) ++prefix;
        while (suffix < most - prefix && text[n - 1 - suffix] == whole[whole.size() - 1 - suffix]) ++suffix;
        if (2 * (prefix + suffix) >= n) {
            e = {std::uint32_t(wholes_.size() - 1), std::uint32_t(prefix), std::uint32_t(suffix),
                 std::uint32_t(n - prefix - suffix), middles_.size()};
        }
    }
    const bool whole = e.prefix == 0 && e.suffix == 0 && e.length == 0;
    const bool hashed = !byHash_.contains(hash);
    const std::size_t cost = sweepWordsEntryBytes + (hashed ? sweepWordsHashBytes : 0) +
                             (whole ? sweepWordsWholeBytes(n) : sweepWordsMiddleBytes(e.length));
    if (cost > room) return std::nullopt;
    bytes_ += cost;
    if (whole) {
        wholes_.push_back(text);
        e = {std::uint32_t(wholes_.size() - 1), std::uint32_t(n), 0, 0, 0};
    } else {
        middles_ += QStringView(text).mid(e.prefix, e.length);
    }
    entries_.push_back(e);
    if (hashed) byHash_.insert(hash, id);
    last_ = text;
    return lastId_ = id;
}

QString SweepWords::text(std::uint32_t id) const
{
    const Entry& e = entries_[id];
    const QString& whole = wholes_[e.whole];
    if (e.prefix == std::uint32_t(whole.size()) && e.length == 0) return whole;
    QString out;
    out.reserve(qsizetype(e.prefix + e.length + e.suffix));
    out += QStringView(whole).left(e.prefix);
    out += QStringView(middles_).mid(e.at, e.length);
    out += QStringView(whole).right(e.suffix);
    return out;
}

void SweepWords::clear()
{
    std::vector<QString>().swap(wholes_);
    std::vector<Entry>().swap(entries_);
    middles_ = QString();
    byHash_ = {};
    last_ = QString();
    lastId_ = 0;
    bytes_ = 0;
}

}  // namespace fit
