// graphics/image_codec.h: image files in and out.
// Owns: decoding picture bytes (stb_image: PNG, JPEG, GIF, BMP, PSD, TGA) with the header
// fall-back for damaged files, and PNG encoding (zlib). The transparency byte is turned
// into opacity and back only here, at the file border.
// Uses: core/image.h, core/value.h.
#pragma once

#include "core/image.h"
#include "core/value.h"

#include <string>
#include <string_view>

namespace kelpo {

// The picture [bytes] hold as an image! value, or none! when they are no picture (so the
// caller may treat them as text). A damaged file whose header is intact gives an opaque
// black image of the size the header states.
Value decode_image_bytes(std::string_view bytes);

// [image] as the bytes of a PNG file (8-bit RGBA, one deflate stream at level 6); false
// when it cannot be encoded.
bool encode_png(const ImageRecord* image, std::string& bytes);

} // namespace kelpo
