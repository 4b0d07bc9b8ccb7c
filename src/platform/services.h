#pragma once

namespace spellspin::platform {

class Audio;
class Log;
class Random;
class Scheduler;
class SettingsStore;
struct Display;

// The engine's shared services, handed to every screen.
struct Services {
    Log& log;
    Random& random;
    SettingsStore& store;
    Scheduler& scheduler;
    Audio& audio;
    Display& display;
};

}  // namespace spellspin::platform
