#pragma once
// A name stands once: the record checks that refuse a record whose name another record of its
// table already holds (letter case and spaces at its ends ignored, as the lists read names), so
// that every line of a list offering the records by name is a record of its own. A new or changed
// name is stored without spaces at its ends. A record keeps the name it has, even where a
// database written earlier holds it twice or with spaces; only a new or changed name is checked.
class DbTable;

namespace recordchecks {

// A reference table's record (soils, regions, coatings, norm sources, ...): its name column, when
// the table has one, holds no name of another record (of the same master where the names are
// the master's: the objects of one norm source); else the refusal naming that record.
bool referenceNameStandsOnce(DbTable& t);
// A saved calculation (hist1, DGlubNap0, histmk0, history): no other calculation of its form
// holds its name; else "Ошибка. Расчет «…» уже сохранен. Введите другое наименование.".
bool calculationNameStandsOnce(DbTable& t);

}  // namespace recordchecks
