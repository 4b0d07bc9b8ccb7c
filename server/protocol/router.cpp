/*
 * Finds the handler for a GET request's path and turns a standard exception into a reply, both
 * while the handler runs and in a finish step that runs later.
 */
#include "server/protocol/router.h"

#include "server/protocol/replies.h"
#include "server/store/database.h"

namespace spellspin::server {

// emplace keeps the first handler if a path is added twice.
void Router::Add(std::string path, Handler handler) { handlers_.emplace(std::move(path), std::move(handler)); }

Reply Router::Failure(std::string_view path, const std::exception& error) const {
    const auto* database = dynamic_cast<const DatabaseError*>(&error);
    log_.Error(LogSafe(path) + ": " + error.what());
    return database != nullptr && database->busy() ? replies::Busy() : replies::ServerError();
}

Outcome Router::Handle(const Request& request) const {
    if (request.method != "GET") {
        return replies::WrongMethod();
    }
    const auto found = handlers_.find(request.path);
    if (found == handlers_.end()) {
        return replies::UnknownPath();
    }
    Outcome outcome;
    try {
        outcome = found->second(request);
    } catch (const std::exception& error) {
        return Failure(request.path, error);
    }
    if (auto* deferred = std::get_if<Deferred>(&outcome)) {
        // The finish runs after this function has returned, outside the try above, so it needs its
        // own. It takes a copy of the path instead of relying on the request, and the router must
        // outlive it.
        deferred->finish = [this, path = std::string(request.path), finish = std::move(deferred->finish)] {
            try {
                return finish();
            } catch (const std::exception& error) {
                return Failure(path, error);
            }
        };
    }
    return outcome;
}

}  // namespace spellspin::server
