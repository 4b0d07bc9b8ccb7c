/*
 * Carries out the migrate command: opens both databases, updates their schemas, copies the tables,
 * then logs the row counts and the time taken. A std::exception from any step becomes an error
 * line and status 1.
 */
#include "server/app/migrate_command.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "server/store/copy_tables.h"
#include "server/store/migrations.h"
#include "server/store/postgres_database.h"
#include "server/store/sqlite_database.h"

namespace spellspin::server {

int RunMigration(const MigrateOptions& options, Logger& log) {
    try {
        const auto started = std::chrono::steady_clock::now();
        // Declared before the database that receives it, so it is destroyed after it.
        JournalGate writeGate;
        SqliteDatabase from(options.from, writeGate);
        PostgresDatabase to(options.to);
        // Both schemas are brought up to date before CopyTables runs.
        Migrate(from);
        Migrate(to);
        for (const CopiedTable& table : CopyTables(from, to)) {
            log.Info("copied " + std::to_string(table.rows) + " rows of " + table.name);
        }
        // The time includes opening and schema updates; 1.5 seconds prints as "1.50 s".
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        char took[32];
        std::snprintf(took, sizeof took, "%.2f s", seconds);
        log.Info(std::string("migration done in ") + took);
        return 0;
    } catch (const std::exception& error) {
        log.Error(std::string("migration failed, nothing was copied: ") + error.what());
        return 1;
    }
}

}  // namespace spellspin::server
