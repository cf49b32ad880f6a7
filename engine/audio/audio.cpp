#include "engine/audio/audio.h"

#include "engine/audio/null_audio.h"
#include "engine/audio/synth.h"
#include "engine/log/log.h"

namespace engine::audio {

double AudioDevice::clipLength(std::string_view name) const { return lengthSeconds(name); }

bool AudioDevice::knownOrWarn(std::string_view name) {
    if (hasSound(name)) return true;
    if (warned_.find(name) == warned_.end()) {
        warned_.emplace(name);
        log::warning("AUDIO: no sound named \"" + std::string(name) +
                     "\"; register it with engine::audio::registerSound. Playing nothing.");
    }
    return false;
}

namespace {
AudioDevice* g_device = nullptr;
AudioDevice& silentDefault() {
    static NullAudio null;
    return null;
}
} // namespace

AudioDevice& device() { return g_device ? *g_device : silentDefault(); }
void setDevice(AudioDevice* d) { g_device = d; }

} // namespace engine::audio
