#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <source_location>
#include <vector>

namespace spellspin::platform {

class Audio;
class Log;
class Random;
class Scheduler;
class SettingsStore;
class OperationTarget;
struct Display;

// Work a service runs on behalf of a behaviour (delayed calls, reply tasks,
// dialogs): it ends with its owner, so a dead controller is never called back.
class OwnedWork {
public:
    virtual ~OwnedWork() = default;
    virtual void CancelOwner(const OperationTarget& owner) = 0;
};

// The engine's shared services, an open set keyed by type. The engine adds
// its own, the backend adds what its platform provides, and a test adds a
// scripted one in their place; a new service is one file and one Add.
class Services {
public:
    Services() = default;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services() {
        // Newest first: a service may use one added before it as it ends.
        while (!entries_.empty()) {
            entries_.pop_back();
        }
    }

    // Takes ownership. A second service of the same type is a programming error.
    template <typename T>
    T& Add(std::unique_ptr<T> service) {
        T& added = *service;
        Insert<T>(&added, Owned(service.release(), [](void* p) { delete static_cast<T*>(p); }));
        return added;
    }

    // A service owned elsewhere that outlives this set.
    template <typename T>
    T& Use(T& service) {
        Insert<T>(&service, Owned(nullptr, [](void*) {}));
        return service;
    }

    template <typename T>
    T* Find() const {
        for (const Entry& e : entries_) {
            if (e.key == &kKey<T>) {
                return static_cast<T*>(e.service);
            }
        }
        return nullptr;
    }

    template <typename T>
    T& Get() const {
        if (T* found = Find<T>()) {
            return *found;
        }
        // The types here may be incomplete, so the function's own name says which.
        throw std::logic_error(std::string("missing service: ") + std::source_location::current().function_name());
    }

    // Ends every delayed call, reply task and dialog of the owner.
    void CancelOwner(const OperationTarget& owner) const {
        for (const Entry& e : entries_) {
            if (e.owned != nullptr) {
                e.owned->CancelOwner(owner);
            }
        }
    }

    // The services nearly every behaviour reaches.
    Log& log() const { return Get<Log>(); }
    Random& random() const { return Get<Random>(); }
    SettingsStore& store() const { return Get<SettingsStore>(); }
    Scheduler& scheduler() const { return Get<Scheduler>(); }
    Audio& audio() const { return Get<Audio>(); }
    Display& display() const { return Get<Display>(); }

private:
    using Owned = std::unique_ptr<void, void (*)(void*)>;
    struct Entry {
        const void* key;
        void* service;
        OwnedWork* owned;
        Owned holder;
    };

    // One address per type, the same in every translation unit.
    template <typename T>
    static constexpr char kKey = 0;

    template <typename T>
    void Insert(T* service, Owned holder) {
        if (Find<T>() != nullptr) {
            throw std::logic_error(std::string("a second service: ") +
                                   std::source_location::current().function_name());
        }
        OwnedWork* owned = nullptr;
        if constexpr (std::is_base_of_v<OwnedWork, T>) {
            owned = service;
        }
        entries_.push_back(Entry{&kKey<T>, service, owned, std::move(holder)});
    }

    std::vector<Entry> entries_;
};

}  // namespace spellspin::platform
