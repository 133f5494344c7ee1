#include "PasswordScrambler.h"

#include <windows.h>

#include <array>
#include <cstring>
#include <memory>
#include <new>

namespace {

using ScrambleTable = std::array<unsigned char, kScrambleTableSize>;

// The table from the setting; false when the value is absent, not REG_BINARY or not exactly the
// table's length (a longer value does not fit the buffer and fails as well).
bool ReadScrambleTable(ScrambleTable& table) noexcept
{
    DWORD size = static_cast<DWORD>(table.size());
    const LSTATUS read = RegGetValueW(HKEY_LOCAL_MACHINE, kScrambleTableKey, kScrambleTableValue,
                                      RRF_RT_REG_BINARY, nullptr, table.data(), &size);
    return read == ERROR_SUCCESS && size == table.size();
}

// The XOR step with a table at hand. The index formula and the mode numbers only say how the
// table is walked; the table alone is what a reader of the text would have to know.
void XorWithTable(const ScrambleTable& table, const unsigned char* source, unsigned char* destination,
                  std::size_t count, int mode) noexcept
{
    if (source != destination && count != 0)
        std::memmove(destination, source, count);
    for (std::size_t i = 0; i < count; ++i)
        destination[i] ^= table[(i * 17 + static_cast<std::size_t>(mode) * 29) & 127];
}

static_assert(kScrambleTableSize == 128, "the index formula masks positions to 128 entries");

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

const wchar_t kScrambleTableKey[] = L"SOFTWARE\\VelmoraDadided\\PasswordScrambler";
const wchar_t kScrambleTableValue[] = L"ScrambleTable";

bool ScrambleTableIsSet() noexcept
{
    ScrambleTable table;
    return ReadScrambleTable(table);
}

bool ScrambleBytes(const unsigned char* source, unsigned char* destination, std::size_t count, int mode) noexcept
{
    ScrambleTable table;
    if (!ReadScrambleTable(table))
        return false;
    XorWithTable(table, source, destination, count, mode);
    return true;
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
    ScrambleTable table;
    if (!ReadScrambleTable(table))
        return Fail(capacity);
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
    XorWithTable(table, data, copy.get(), count, kScrambleModeCurrent);
    output[0] = kCurrentFormMark;
    std::size_t written = *capacity - 1;
    SixBitEncode(copy.get(), count, output + 1, &written);
    *capacity = 1 + written;
    return true;
}

bool UnscrambleText(const char* text, std::size_t length, unsigned char* output, std::size_t* capacity) noexcept
{
    ScrambleTable table;
    if (!ReadScrambleTable(table))
        return Fail(capacity);
    const std::size_t given = *capacity;
    if (length > 0 && text[0] == kCurrentFormMark) {
        if (SixBitDecode(text + 1, length - 1, output, capacity)) {
            XorWithTable(table, output, output, *capacity, kScrambleModeCurrent);
            return true;
        }
        if (*capacity != 0)
            return false;
    }
    *capacity = given;
    if (SixBitDecode(text, length, output, capacity)) {
        XorWithTable(table, output, output, *capacity, kScrambleModeOlder);
        return true;
    }
    if (*capacity != 0)
        return false;
    *capacity = given;
    if (!NeedAtLeast(length, capacity))
        return false;
    XorWithTable(table, reinterpret_cast<const unsigned char*>(text), output, length, kScrambleModeOlder);
    *capacity = length;
    return true;
}
