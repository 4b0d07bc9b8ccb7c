#pragma once

#include "server/store/database.h"

namespace spellspin::server {

// Brings the schema up to the newest version this program knows, one step at
// a time, inside one write transaction, so several processes starting at once
// on the same file migrate it exactly once. Throws DatabaseError for a file
// written by a newer program.
void Migrate(Database& db);

int SchemaVersion(Database& db);
int NewestSchemaVersion();

}  // namespace spellspin::server
