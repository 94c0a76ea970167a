// ports/sound_port.cpp: the player behind sound ports.
//
// One sound plays at a time, on a thread of its own that writes the samples to ALSA's
// default device in slices of a tenth of a second and checks between slices whether it
// must stop. The thread plays a private copy of the samples (plain malloc memory, not the
// collector's), so the script may change or drop its binary at once. A new sound or
// `close` stops the one playing and waits for its thread; `wait`, once the playing
// time has passed, lets the device play what it still holds. With no device, or a device
// that refuses the format, nothing plays and nothing is reported: ALSA's own messages
// are silenced too.

#include "ports/sound_port.h"

#include "core/loaded_library.h"
#include "core/series.h"
#include "ports/port_model.h"
#include "ports/wave.h"

#include <algorithm>
#include <alsa/asoundlib.h>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <pthread.h>

namespace kelpo {

namespace {

constexpr unsigned LATENCY_US = 100000;

// What the playing thread owns; freed by the thread that joins it.
struct Playback {
    uint8_t* samples;
    size_t length;
    unsigned rate;
    unsigned channels;
    snd_pcm_format_t format;
    size_t frame_bytes;
    std::atomic<bool> stop;
};

pthread_t player;
Playback* playing = nullptr; // set while a thread runs or waits to be joined

void silent_alsa_error(const char*, int, const char*, int, const char*, ...)
{
}

// The ALSA calls, from the library loaded at the first sound: most runs play none, and
// linking it cost every start its relocations.
struct AlsaCalls {
    int (*pcm_open)(snd_pcm_t**, const char*, snd_pcm_stream_t, int);
    int (*pcm_set_params)(
        snd_pcm_t*, snd_pcm_format_t, snd_pcm_access_t, unsigned, unsigned, int, unsigned);
    snd_pcm_sframes_t (*pcm_writei)(snd_pcm_t*, const void*, snd_pcm_uframes_t);
    int (*pcm_recover)(snd_pcm_t*, int, int);
    int (*pcm_drop)(snd_pcm_t*);
    int (*pcm_drain)(snd_pcm_t*);
    int (*pcm_close)(snd_pcm_t*);
    int (*lib_error_set_handler)(snd_lib_error_handler_t);
};

AlsaCalls alsa_calls;

// Loads ALSA once; false when it cannot be had, and then no sound plays.
bool alsa_loaded()
{
    static int state = 0; // 0 not tried, 1 loaded, -1 failed
    if (state != 0)
        return state > 0;
    state = -1;
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return false;
    AlsaCalls& a = alsa_calls;
    bool bound = bind_call(library, "snd_pcm_open", a.pcm_open)
        && bind_call(library, "snd_pcm_set_params", a.pcm_set_params)
        && bind_call(library, "snd_pcm_writei", a.pcm_writei)
        && bind_call(library, "snd_pcm_recover", a.pcm_recover)
        && bind_call(library, "snd_pcm_drop", a.pcm_drop)
        && bind_call(library, "snd_pcm_drain", a.pcm_drain)
        && bind_call(library, "snd_pcm_close", a.pcm_close)
        && bind_call(library, "snd_lib_error_set_handler", a.lib_error_set_handler);
    if (!bound)
        return false;
    a.lib_error_set_handler(silent_alsa_error);
    state = 1;
    return true;
}

snd_pcm_format_t format_of(int64_t bits)
{
    switch (bits) {
    case 8:
        return SND_PCM_FORMAT_U8;
    case 16:
        return SND_PCM_FORMAT_S16_LE;
    case 24:
        return SND_PCM_FORMAT_S24_3LE;
    case 32:
        return SND_PCM_FORMAT_S32_LE;
    default:
        return SND_PCM_FORMAT_UNKNOWN;
    }
}

// Writes the samples slice by slice until they end or a stop is asked for.
void play_on(snd_pcm_t* pcm, Playback& playback)
{
    size_t total_frames = playback.length / playback.frame_bytes;
    size_t slice = std::max<size_t>(playback.rate / 10, 1);
    size_t done = 0;
    while (done < total_frames && !playback.stop.load()) {
        size_t frames = std::min(slice, total_frames - done);
        snd_pcm_sframes_t written
            = alsa_calls.pcm_writei(pcm, playback.samples + done * playback.frame_bytes, frames);
        if (written < 0)
            written = alsa_calls.pcm_recover(pcm, int(written), 1) == 0 ? 0 : -1;
        if (written < 0)
            return;
        done += size_t(written);
    }
    if (playback.stop.load())
        alsa_calls.pcm_drop(pcm);
    else
        alsa_calls.pcm_drain(pcm);
}

void* play_thread(void* raw)
{
    Playback& playback = *static_cast<Playback*>(raw);
    snd_pcm_t* pcm = nullptr;
    if (alsa_calls.pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0)
        return nullptr;
    if (alsa_calls.pcm_set_params(pcm, playback.format, SND_PCM_ACCESS_RW_INTERLEAVED,
            playback.channels, playback.rate, 1, LATENCY_US)
        == 0)
        play_on(pcm, playback);
    alsa_calls.pcm_close(pcm);
    return nullptr;
}

// Ends the playing thread, cutting the sound short when [cut].
void finish_playing(bool cut)
{
    if (!playing)
        return;
    if (cut)
        playing->stop.store(true);
    pthread_join(player, nullptr);
    std::free(playing->samples);
    playing->~Playback();
    std::free(playing);
    playing = nullptr;
}

// The bytes of a binary from its position.
std::string_view sample_bytes(const Value& samples)
{
    const Series* series = samples.series;
    if (samples.type != TypeId::Binary || !series || samples.index >= series->length)
        return {};
    return { reinterpret_cast<const char*>(series->bytes) + samples.index,
        size_t(series->length - samples.index) };
}

void sound_play(const Value&, const Value& samples, int64_t rate, int64_t channels, int64_t bits)
{
    finish_playing(true);
    std::string_view bytes = sample_bytes(samples);
    snd_pcm_format_t format = format_of(bits);
    size_t frame_bytes = size_t(channels) * size_t(bits / 8);
    bool playable = format != SND_PCM_FORMAT_UNKNOWN && rate > 0 && rate <= 1000000 && channels > 0
        && channels <= 64 && bytes.size() >= frame_bytes;
    if (!playable || !alsa_loaded())
        return;
    void* memory = std::malloc(sizeof(Playback));
    auto* copy = static_cast<uint8_t*>(std::malloc(bytes.size()));
    if (!memory || !copy) {
        std::free(memory);
        std::free(copy);
        return;
    }
    std::memcpy(copy, bytes.data(), bytes.size());
    auto* playback = new (memory) Playback {};
    playback->samples = copy;
    playback->length = bytes.size();
    playback->rate = unsigned(rate);
    playback->channels = unsigned(channels);
    playback->format = format;
    playback->frame_bytes = frame_bytes;
    if (pthread_create(&player, nullptr, play_thread, playback) != 0) {
        std::free(copy);
        std::free(memory);
        return;
    }
    playing = playback;
}

void sound_stop(const Value&)
{
    finish_playing(true);
}

void sound_wait(const Value&)
{
    finish_playing(false);
}

} // namespace

void sound_install()
{
    port_object_hooks().sound_play = sound_play;
    port_object_hooks().sound_stop = sound_stop;
    port_object_hooks().sound_wait = sound_wait;
    wave_install();
}

} // namespace kelpo
