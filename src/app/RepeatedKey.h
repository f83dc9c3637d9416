#pragma once
// A record refused by the engine for a key another record already has: the message names the
// key's fields by the grid's titles with the record they repeat, and the user is put in the
// key's first field.
#include <QString>

class DbTable;
struct DbError;

// Rewrites `error` for a repeated unique key of `table`'s current record; other errors stay.
void NameRepeatedKey(DbTable& table, DbError& error);
