#include "PasswordScrambler.h"

#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr unsigned char kScrambleTable[128] = {
    0xcf, 0x3b, 0xdf, 0x92, 0xe5, 0xc2, 0xf5, 0x67, 0x97, 0xe0, 0x93, 0xa1, 0xbb, 0xa2, 0x4e, 0x25,
    0x1b, 0x7a, 0x02, 0x08, 0xc1, 0x8e, 0x11, 0xc0, 0x08, 0x52, 0xd2, 0x1e, 0xf7, 0x27, 0xed, 0x16,
    0x46, 0x06, 0xb5, 0xc4, 0x23, 0x54, 0xfa, 0x43, 0x29, 0x0a, 0xdf, 0x09, 0xf9, 0xd4, 0x08, 0x8a,
    0xde, 0xdc, 0x3e, 0x97, 0x4d, 0x0f, 0xb9, 0x4f, 0x7a, 0xb6, 0xba, 0x47, 0x96, 0xbb, 0x8d, 0x1e,
    0x1e, 0x86, 0x69, 0xcc, 0x64, 0x98, 0x39, 0x43, 0xff, 0x2e, 0x99, 0x30, 0x06, 0xcc, 0x0a, 0x9a,
    0xb8, 0x4d, 0x6a, 0x18, 0xd6, 0xb4, 0x0d, 0x2d, 0x1c, 0x24, 0x68, 0x45, 0x58, 0x29, 0x96, 0x7f,
    0x0b, 0xef, 0x40, 0x33, 0xcb, 0xf3, 0xcd, 0x51, 0x7d, 0xd9, 0x67, 0xec, 0xa7, 0x8e, 0xe6, 0x20,
    0x21, 0x63, 0x4d, 0xc1, 0xb1, 0x62, 0xa8, 0x74, 0xfc, 0xa0, 0x62, 0xf0, 0xb0, 0xb4, 0x60, 0x83,
};

// The 64 six-bit values are the characters '0' to 'o'; 'z', the mark of the current form, is not
// one of them.
constexpr char kSixBitOffset = '0';
constexpr char kCurrentFormMark = 'z';

std::size_t Groups(std::size_t count) noexcept
{
    return (count + 2) / 3;
}

std::size_t SixBitLength(std::size_t count) noexcept
{
    return 4 + 4 * Groups(count);
}

// Three bytes as four characters.
void EncodeGroup(unsigned char first, unsigned char second, unsigned char third, char* out) noexcept
{
    const unsigned long bits = (static_cast<unsigned long>(first) << 16) | (static_cast<unsigned long>(second) << 8) | third;
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<char>(kSixBitOffset + ((bits >> (18 - 6 * i)) & 0x3F));
}

bool IsSixBitCharacter(char character) noexcept
{
    return character >= kSixBitOffset && character < kSixBitOffset + 64;
}

// The 24 bits of four valid characters.
unsigned long DecodeGroup(const char* in) noexcept
{
    unsigned long bits = 0;
    for (int i = 0; i < 4; ++i)
        bits = (bits << 6) | static_cast<unsigned long>(in[i] - kSixBitOffset);
    return bits;
}

bool Fail(std::size_t* capacity) noexcept
{
    *capacity = 0;
    return false;
}

bool NeedAtLeast(std::size_t needed, std::size_t* capacity) noexcept
{
    if (*capacity >= needed)
        return true;
    *capacity = needed;
    return false;
}

}  // namespace

void ScrambleBytes(const unsigned char* source, unsigned char* destination, std::size_t count, int mode) noexcept
{
    if (source != destination && count != 0)
        std::memmove(destination, source, count);
    for (std::size_t i = 0; i < count; ++i)
        destination[i] ^= kScrambleTable[(i * 17 + static_cast<std::size_t>(mode) * 29) & 127];
}

bool SixBitEncode(const unsigned char* bytes, std::size_t count, char* buffer, std::size_t* capacity) noexcept
{
    if (count > kMaxScrambledBytes)
        return Fail(capacity);
    const std::size_t needed = SixBitLength(count);
    if (!NeedAtLeast(needed, capacity))
        return false;
    EncodeGroup(static_cast<unsigned char>(count >> 16), static_cast<unsigned char>(count >> 8),
                static_cast<unsigned char>(count), buffer);
    char* out = buffer + 4;
    for (std::size_t i = 0; i < count; i += 3, out += 4) {
        const unsigned char second = i + 1 < count ? bytes[i + 1] : 0;
        const unsigned char third = i + 2 < count ? bytes[i + 2] : 0;
        EncodeGroup(bytes[i], second, third, out);
    }
    *capacity = needed;
    return true;
}

bool SixBitDecode(const char* text, std::size_t length, unsigned char* buffer, std::size_t* capacity) noexcept
{
    // The whole text is checked before any size is asked for, so a length group that does not
    // match its text never asks for a buffer.
    if (length < 4)
        return Fail(capacity);
    for (std::size_t i = 0; i < length; ++i) {
        if (!IsSixBitCharacter(text[i]))
            return Fail(capacity);
    }
    const std::size_t count = DecodeGroup(text);
    if (length != SixBitLength(count))
        return Fail(capacity);
    if (!NeedAtLeast(count + 3, capacity))
        return false;
    unsigned char* out = buffer;
    for (const char* in = text + 4; in < text + length; in += 4, out += 3) {
        const unsigned long bits = DecodeGroup(in);
        out[0] = static_cast<unsigned char>(bits >> 16);
        out[1] = static_cast<unsigned char>(bits >> 8);
        out[2] = static_cast<unsigned char>(bits);
    }
    *capacity = count;
    return true;
}

bool ScrambleText(const unsigned char* data, std::size_t count, char* output, std::size_t* capacity) noexcept
{
    if (count == 0) {
        *capacity = 0;
        return true;
    }
    if (count > kMaxScrambledBytes)
        return Fail(capacity);
    if (!NeedAtLeast(4 * Groups(count) + 8, capacity))
        return false;
    std::unique_ptr<unsigned char[]> copy(new (std::nothrow) unsigned char[count]);
    if (!copy)
        return false;
    ScrambleBytes(data, copy.get(), count, kScrambleModeCurrent);
    output[0] = kCurrentFormMark;
    std::size_t written = *capacity - 1;
    SixBitEncode(copy.get(), count, output + 1, &written);
    *capacity = 1 + written;
    return true;
}

bool UnscrambleText(const char* text, std::size_t length, unsigned char* output, std::size_t* capacity) noexcept
{
    const std::size_t given = *capacity;
    if (length > 0 && text[0] == kCurrentFormMark) {
        if (SixBitDecode(text + 1, length - 1, output, capacity)) {
            ScrambleBytes(output, output, *capacity, kScrambleModeCurrent);
            return true;
        }
        if (*capacity != 0)
            return false;
    }
    *capacity = given;
    if (SixBitDecode(text, length, output, capacity)) {
        ScrambleBytes(output, output, *capacity, kScrambleModeOlder);
        return true;
    }
    if (*capacity != 0)
        return false;
    *capacity = given;
    if (!NeedAtLeast(length, capacity))
        return false;
    ScrambleBytes(reinterpret_cast<const unsigned char*>(text), output, length, kScrambleModeOlder);
    *capacity = length;
    return true;
}
