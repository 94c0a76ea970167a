// The eight-bytes-at-once fold against the byte-by-byte one, over every byte value in
// every lane and over runs of every length around the eight-byte step.

#include "core/ascii.h"

#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace kelpo;

// Each of the eight lanes takes every byte value in turn while the other seven keep a mix of
// letters, the neighbours '@' and '[' just outside the capitals, and high bytes. A carry or borrow
// leaking from one lane into the next would then show up as a wrong byte in a lane that did not
// change.
TEST(Ascii, EightByteFoldMatchesTheByteFold)
{
    for (int lane = 0; lane < 8; ++lane) {
        for (int c = 0; c < 256; ++c) {
            uint8_t bytes[8] = { 'Q', 0x80, 'z', '@', '[', 0xC1, 'a', 0xFF };
            bytes[lane] = uint8_t(c);
            uint64_t word;
            // Copying the bytes in, and the folded word back out, lets out[i] be compared with
            // bytes[i] whatever the machine's byte order.
            std::memcpy(&word, bytes, 8);
            uint64_t folded = ascii_lower_eight(word);
            uint8_t out[8];
            std::memcpy(out, &folded, 8);
            for (int i = 0; i < 8; ++i)
                ASSERT_EQ(out[i], ascii_lower(bytes[i])) << "byte " << c << " lane " << lane;
        }
    }
}

TEST(Ascii, FoldedEqualityOfRuns)
{
    // The fixed seed draws the same 20000 trials on every run, so a failing trial number can be
    // reproduced. Lengths 0 to 39 cover empty runs, runs shorter than eight bytes, and runs with a
    // tail after whole eight-byte steps.
    std::mt19937 random(5);
    const uint8_t alphabet[] = { 'a', 'A', 'z', 'Z', '@', '[', '`', '{', 0xE1, 0xC1, '0' };
    for (int trial = 0; trial < 20000; ++trial) {
        int length = int(random() % 40);
        // The extra byte keeps data() pointing at storage even when the length is 0.
        std::vector<uint8_t> a(size_t(length) + 1), b(size_t(length) + 1);
        for (int i = 0; i < length; ++i) {
            a[size_t(i)] = alphabet[random() % sizeof alphabet];
            // Three bytes in four copy a's byte and the rest are drawn afresh; a third are then
            // upper-cased, so runs that are equal under folding are common. 0xE1 and 0xC1 differ
            // by 0x20 as letter cases do, yet the expected fold must keep them apart.
            b[size_t(i)] = random() % 4 ? a[size_t(i)] : alphabet[random() % sizeof alphabet];
            if (random() % 3 == 0)
                b[size_t(i)] = ascii_upper(b[size_t(i)]);
        }
        bool expected = true;
        for (int i = 0; i < length; ++i)
            expected = expected && ascii_lower(a[size_t(i)]) == ascii_lower(b[size_t(i)]);
        ASSERT_EQ(ascii_equal_folded(a.data(), b.data(), length), expected) << "trial " << trial;
    }
}
