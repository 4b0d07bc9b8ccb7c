#include "platform/backends/sdl/sdl_audio.h"

#include <algorithm>

#include "platform/audio/clip_synth.h"
#include "platform/log/log.h"

namespace spellspin::platform::sdl {

SdlAudio::SdlAudio(Log& log) : log_(log) {
    for (const ClipSource& source : GameClips()) {
        Clip clip = Synthesise(source, kSampleRate);
        clips_.emplace(std::move(clip.id), std::move(clip.samples));
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.Warn(std::string("no sound: SDL audio does not start (") + SDL_GetError() + "); the game plays silently");
        return;
    }
    audioStarted_ = true;
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;  // about 12 ms: a tap is heard at once
    want.callback = &SdlAudio::Callback;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        log_.Warn(std::string("no sound: no audio device (") + SDL_GetError() + "); the game plays silently");
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
    }
    if (audioStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudio::Play(std::string_view clip) {
    if (clip.empty()) {
        return;
    }
    auto it = clips_.find(clip);
    if (it == clips_.end()) {
        if (std::find(unknown_.begin(), unknown_.end(), clip) == unknown_.end()) {
            unknown_.emplace_back(clip);
            log_.Warn("no clip \"" + std::string(clip) + "\" to play");
        }
        return;
    }
    if (device_ == 0) {
        return;
    }
    SDL_LockAudioDevice(device_);
    if (voices_.size() == kMaxVoices) {
        voices_.erase(voices_.begin());
    }
    voices_.push_back({&it->second, 0});
    SDL_UnlockAudioDevice(device_);
}

void SdlAudio::Callback(void* self, Uint8* stream, int bytes) {
    static_cast<SdlAudio*>(self)->Mix(reinterpret_cast<float*>(stream),
                                      static_cast<std::size_t>(bytes) / sizeof(float));
}

void SdlAudio::Mix(float* out, std::size_t count) {
    std::fill(out, out + count, 0.0f);
    for (Voice& voice : voices_) {
        const std::size_t n = std::min(count, voice.samples->size() - voice.at);
        for (std::size_t i = 0; i < n; ++i) {
            out[i] += (*voice.samples)[voice.at + i];
        }
        voice.at += n;
    }
    std::erase_if(voices_, [](const Voice& v) { return v.at >= v.samples->size(); });
    // Several loud clips at once stay inside the range instead of wrapping.
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
}

}  // namespace spellspin::platform::sdl
