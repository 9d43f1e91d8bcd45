/*
 * Records from capture devices through SDL, with at most one capture for each device name. SDL
 * calls back with samples, which go straight into a clip that the caller also holds and can read
 * while it grows. The audio subsystem is started by the first call that needs it.
 */
#include "platform/desktop/sdl_microphone.h"

#include "platform/log.h"

namespace quillon {
namespace {

constexpr int kCapture = 1;
constexpr Uint16 kBufferSamples = 512;

void appendToClip(void* clip, Uint8* bytes, int length) {
    static_cast<CapturedClip*>(clip)->append(
        {reinterpret_cast<const float*>(bytes), static_cast<std::size_t>(length) / sizeof(float)});
}

}  // namespace

SdlMicrophone::~SdlMicrophone() {
    // Closed here, before the members go, because the callbacks write to clips through plain
    // pointers.
    for (const auto& [device, capture] : captures_) SDL_CloseAudioDevice(capture.id);
}

std::vector<std::string> SdlMicrophone::deviceNames() {
    std::vector<std::string> names;
    const int count = available() ? SDL_GetNumAudioDevices(kCapture) : 0;
    for (int index = 0; index < count; ++index) {
        if (const char* name = SDL_GetAudioDeviceName(index, kCapture)) names.emplace_back(name);
    }
    return names;
}

std::shared_ptr<const CapturedClip> SdlMicrophone::start(const std::string& device, CaptureFormat format) {
    // An earlier capture under this name is closed first, even if the new one then fails.
    end(device);
    if (!available()) return nullptr;

    auto clip = std::make_shared<CapturedClip>(format);
    SDL_AudioSpec wanted{};
    wanted.freq = format.sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = kBufferSamples;
    wanted.callback = appendToClip;
    // SDL keeps no share in the clip; the entry in captures_ keeps it alive while the device is
    // open.
    wanted.userdata = clip.get();
    const SDL_AudioDeviceID id =
        SDL_OpenAudioDevice(device.empty() ? nullptr : device.c_str(), kCapture, &wanted, nullptr, 0);
    if (id == 0) {
        log::debug(std::string("cannot record: ") + SDL_GetError());
        return nullptr;
    }
    captures_.emplace(device, Capture{id, clip});
    // SDL opens devices paused, so nothing is recorded until this.
    SDL_PauseAudioDevice(id, 0);
    return clip;
}

void SdlMicrophone::end(const std::string& device) {
    // The extracted node holds the clip until the device has closed.
    if (const auto capture = captures_.extract(device)) SDL_CloseAudioDevice(capture.mapped().id);
}

bool SdlMicrophone::available() {
    if (!subsystem_) subsystem_.emplace(SDL_INIT_AUDIO);
    return subsystem_->started();
}

}  // namespace quillon
