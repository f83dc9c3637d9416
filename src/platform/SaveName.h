#pragma once
// The name a record of the user's is saved under (a calculation, a fitting set, a project). A
// store keeps one record per name, letter case ignored, so a save under a name already used
// replaces that record: it does so only when the user says so. A rename or a new record never
// takes a name another record holds.
#include <QString>
#include <functional>
#include <optional>

namespace savename {

// A stored record a save under a name would replace: its key in its store and its name as stored.
struct Stored {
    qint64 key = 0;
    QString name;
    bool operator==(const Stored&) const = default;
};
// The stored record that a save under `name` would replace; nullopt for none.
using Holder = std::function<std::optional<Stored>(const QString& name)>;

// Asks the name in an input box (`caption`, `prompt`, offering `offered`); the name as stored
// (asStored). A name a stored record already carries is taken only after "<kind> «<its name>» уже сохранен. Заменить его?" is
// answered "Да"; "Нет", the default, asks the name again with the text typed. nullopt on Cancel,
// and, the lock told, when the database cannot be written now (db::writeFault).
std::optional<QString> ask(const QString& caption, const QString& prompt, const QString& offered, const QString& kind,
                           const Holder& holder);

// A write under a name the user answered for. Another copy of the program may save under the name
// between the question and the write, so the write looks the name up again inside its own write
// transaction (begun before the look-up): a record there other than the one the user agreed to
// replace (another key, or the name another copy gave it since) is not written over.
struct Answered {
    std::optional<Stored> replaces;  // the record the user agreed to replace; none: a new record
    std::optional<Stored> met;       // set by a write that found another record holding the name: nothing written
};
// True when written; false with `met` set when the look-up met another record, false without it
// when the write failed (the user told).
using Write = std::function<bool(const QString& name, Answered& answered)>;
// ask(), then `write`. A write that met another record asks about that one ("<kind> «<its name>» уже
// сохранен. Заменить его?"): "Да" writes over it, "Нет" asks the name again. The name written;
// nullopt when nothing was.
std::optional<QString> askAndWrite(const QString& caption, const QString& prompt, const QString& offered,
                                   const QString& kind, const Holder& holder, const Write& write);
// Whether a write may go on over `found`, the record its own look-up found holding the name: the
// one the question named, by key and name; false with `answered.met` set when the user answered
// for another (a record gone since lets a new one be written).
bool answeredFor(Answered& answered, const std::optional<Stored>& found);

// The question before a save replaces the record stored under `stored`.
QString replaceQuestion(const QString& kind, const QString& stored);

// The name a record is stored under: as the lists read it (VisibleText), without spaces at its
// ends, which no list shows.
QString asStored(const QString& name);
// Two names the lists cannot tell apart: equal as stored (asStored), letter case ignored; a name
// a database written earlier holds with spaces at its ends is found by its trimmed name.
bool sameName(const QString& a, const QString& b);
// A name holds no line break, tab or other control character: a list shows a name on one line,
// and a pasted text is no name. The refusal naming the field (`title`) it was typed in.
bool hasControlCharacters(const QString& name);
QString controlCharactersMessage(const QString& title);
// The name without its control characters, a line break or tab between two words read as the
// one space the name box shows for it: what the box offers after refusing the name.
QString withoutControlCharacters(const QString& name);

// The refusal of a rename or a new record under a name the record stored under `stored` holds:
// "Ошибка. <kind> «<stored>» уже сохранен. Введите другое наименование."
QString takenMessage(const QString& kind, const QString& stored);

}  // namespace savename
