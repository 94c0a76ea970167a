// ports/wave.cpp: the WAVE decoder. A RIFF image is a walk over chunks, each a four-letter
// name and a little-endian size; "fmt " says how samples are laid out and "data" holds
// them. A chunk whose size runs past the end is cut to what remains, so a truncated file
// still plays what arrived.

#include "ports/wave.h"

#include "core/context.h"
#include "natives/loading.h"

#include <algorithm>

namespace kelpo {

namespace {

constexpr size_t CHUNK_HEADER = 8;
constexpr size_t FORMAT_MIN = 16;

uint32_t read_u32(std::string_view bytes, size_t at)
{
    auto byte = [&](size_t i) { return uint32_t(uint8_t(bytes[at + i])); };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

uint16_t read_u16(std::string_view bytes, size_t at)
{
    return uint16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8);
}

bool load_wave(const std::string& bytes, Value& result)
{
    result = wave_decode(bytes);
    return result.type == TypeId::Object;
}

} // namespace

bool wave_parse(std::string_view bytes, WaveSound& sound)
{
    if (bytes.size() < 20 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return false;
    bool has_data = false;
    size_t at = 12;
    while (bytes.size() - at >= CHUNK_HEADER) {
        std::string_view name = bytes.substr(at, 4);
        size_t size = read_u32(bytes, at + 4);
        at += CHUNK_HEADER;
        size = std::min(size, bytes.size() - at);
        std::string_view body = bytes.substr(at, size);
        if (name == "fmt " && size >= FORMAT_MIN) {
            sound.channels = read_u16(body, 2);
            sound.rate = read_u32(body, 4);
            sound.bits = read_u16(body, 14);
        } else if (name == "data") {
            sound.samples = body;
            has_data = true;
        }
        // Chunks are padded to an even size; the pad byte may be missing at the end.
        at += std::min(size + (size & 1), bytes.size() - at);
    }
    return has_data && sound.rate > 0 && sound.channels > 0;
}

Value wave_decode(std::string_view bytes)
{
    WaveSound sound;
    if (!wave_parse(bytes, sound))
        return make_none();
    Context* object = context_new(nullptr);
    context_append(object, "type", make_word(TypeId::Word, "sound"));
    context_append(object, "rate", make_integer(sound.rate));
    context_append(object, "channels", make_integer(sound.channels));
    context_append(object, "bits", make_integer(sound.bits));
    context_append(object, "volume", make_decimal(0.5));
    context_append(object, "data", make_binary(sound.samples.data(), sound.samples.size()));
    return make_object(object);
}

void wave_install()
{
    load_sound_hook = load_wave;
}

} // namespace kelpo
