#pragma once

#include <memory>

#include "platform/audio/audio.h"
#include "platform/device/scripted_device.h"
#include "platform/device/share_sheet.h"
#include "platform/net/scripted_web_requests.h"
#include "platform/time/frame_clock.h"

namespace spellspin::platform {

class Services;

// What a scripted run of the game puts in place of the outside world, on any
// backend that draws it: a frame clock at a chosen display rate, a record of
// the clips played, the scripted server (or a real one whose requests are
// kept for the driver's net) and a device whose clock and network are set by
// the script. A run drawn without a window and one drawn in the window read
// the same time, replies and sounds, so a script gives both the same output.
class ScriptedServices {
public:
    enum class Network { Scripted, Real };

    explicit ScriptedServices(Network network) : network_(network) {}

    // Adds the requests, the device and the share sheet; the audio is the backend's to add,
    // as it may also play what it records.
    void Provide(Services& services);

    FrameClock& clock() { return clock_; }
    RecordingAudio& audio() { return audio_; }
    // Null when requests go to a real server.
    ScriptedWebRequests* scriptedServer() { return scripted_; }
    ScriptedDevice& device() { return *device_; }
    RecordingShareSheet& shareSheet() { return shareSheet_; }

private:
    FrameClock clock_;
    RecordingAudio audio_;
    Network network_;
    std::unique_ptr<WebRequests> requests_;
    ScriptedWebRequests* scripted_ = nullptr;
    std::unique_ptr<ScriptedDevice> device_;
    RecordingShareSheet shareSheet_;
};

}  // namespace spellspin::platform
