// The bounded inflater behind decompress: output stops at the limit, however small the
// input that asks for more. A script cannot reach the real limit (a gigabyte), so the
// limit is tried here at small sizes.

#include "core/series.h"
#include "natives/encoding.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <zlib.h>

using namespace kelpo;

namespace {

std::vector<uint8_t> zlib_stream(const std::string& text)
{
    uLongf size = compressBound(uLong(text.size()));
    std::vector<uint8_t> out(size);
    compress2(
        out.data(), &size, reinterpret_cast<const Bytef*>(text.data()), uLong(text.size()), 9);
    out.resize(size);
    return out;
}

InflateResult inflate_into(const std::vector<uint8_t>& stream, size_t limit, Series*& out)
{
    return inflate_zlib_stream(stream.data(), stream.size(), limit, out);
}

} // namespace

TEST(Inflate, OutputUpToTheLimitIsKept)
{
    const std::string text(4096, 'z');
    Series* out = nullptr;
    EXPECT_EQ(inflate_into(zlib_stream(text), 4096, out), InflateResult::Done);
    EXPECT_EQ(std::string(out->chars, size_t(out->length)), text);
    EXPECT_EQ(out->chars[out->length], 0);
}

TEST(Inflate, OneBytePastTheLimitIsRefused)
{
    const std::vector<uint8_t> bomb = zlib_stream(std::string(1 << 20, '\0'));
    ASSERT_LT(bomb.size(), 2048u); // a thousandfold expansion
    Series* out = nullptr;
    EXPECT_EQ(
        inflate_into(zlib_stream(std::string(4097, 'z')), 4096, out), InflateResult::TooLarge);
    EXPECT_EQ(inflate_into(bomb, 100000, out), InflateResult::TooLarge);
    EXPECT_LE(out->capacity, 100000 + 100); // never allocated for the whole bomb
}

TEST(Inflate, CutShortOrDamagedStreamsAreCorrupt)
{
    const std::vector<uint8_t> whole = zlib_stream("the quick brown fox jumps over the lazy dog");
    Series* out = nullptr;
    for (size_t cut = 0; cut + 4 < whole.size(); ++cut) {
        const std::vector<uint8_t> part(whole.begin(), whole.begin() + std::ptrdiff_t(cut));
        EXPECT_EQ(inflate_into(part, 1 << 20, out), InflateResult::Corrupt) << "cut at " << cut;
    }
    // The trailer is not needed: the last four bytes are the Adler-32 sum.
    const std::vector<uint8_t> no_trailer(whole.begin(), whole.end() - 4);
    EXPECT_EQ(inflate_into(no_trailer, 1 << 20, out), InflateResult::Done);
}
