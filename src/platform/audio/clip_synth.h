#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace spellspin::platform {

enum class Wave { Sine, Triangle, Square, Pulse, Saw };

// One note of a clip: a MIDI note number (60 is middle C; 0 is a rest) held
// for `beats` of the clip's tempo.
struct Note {
    int32_t midi = 0;
    float beats = 1.0f;
};

// How a theme sounds: its waveform, how fast its notes fade and its tempo.
struct Timbre {
    Wave wave = Wave::Sine;
    float decayPerSecond = 4.0f;  // the envelope falls by e each 1/decay s
    float secondsPerBeat = 0.1f;
    float volume = 0.35f;
};

struct ClipSource {
    std::string id;
    Timbre timbre;
    std::vector<Note> notes;
};

struct Clip {
    std::string id;
    std::vector<float> samples;  // mono, -1 to 1
};

// The samples of a note table at a sample rate.
Clip Synthesise(const ClipSource& source, int32_t sampleRate);

}  // namespace spellspin::platform
