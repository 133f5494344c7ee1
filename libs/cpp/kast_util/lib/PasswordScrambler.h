// The scrambled text form of password-like values ("JW8-EncryptPasswordDB"): the bytes XORed with a
// table, then written as printable six-bit text. It keeps a value from being read at a glance; it
// is not encryption, and anyone with the table reverses it.
//
// The table is not part of this code: it is a machine setting that an administrator installs,
//
//     HKEY_LOCAL_MACHINE\SOFTWARE\VelmoraDadided\PasswordScrambler, value ScrambleTable
//     REG_BINARY, exactly 128 bytes      (kScrambleTableKey, kScrambleTableValue, kScrambleTableSize)
//
// Registering the server does not write it. It is read on each call (no state is shared between
// threads), so a changed setting counts from the next call on. A value that is absent, of another
// type or of another length counts as not set, and then every function here that needs the table
// fails (the bool functions give false with capacity 0); there is no built-in table to fall back on.
// The index formula and the two mode numbers stay in the code: they only say how the table is
// walked.
//
//     'z' <length group> <group>...      current form: 1 + 4 + 4 * ceil(n / 3) characters
//
// A group is three bytes as four characters of 64 (a last group of one or two bytes is padded
// with zero bytes); the length group holds the byte count as a 24-bit number, most significant
// byte first. Two older forms are still read: the same six-bit text without the 'z', and the raw
// scrambled bytes, both in the older mode. Every byte string is a valid raw older value, so with
// the table set reading never fails.
//
// Buffer protocol of the bool functions: *capacity is the buffer's size in bytes on entry and the
// written length on success. On false, *capacity is the size needed, or 0 when no buffer would do
// (the table is not set, the value cannot be encoded or the text cannot be decoded).
#pragma once

#include <cstddef>

// The modes of the XOR step: values are written in the current mode; the older mode reads what
// the older forms wrote.
enum ScrambleMode { kScrambleModeOlder = 1, kScrambleModeCurrent = 2 };

// Where the table lives: the key under HKEY_LOCAL_MACHINE, the value's name and its length.
extern const wchar_t kScrambleTableKey[];
extern const wchar_t kScrambleTableValue[];
inline constexpr std::size_t kScrambleTableSize = 128;

// Whether the setting holds a valid table now.
bool ScrambleTableIsSet() noexcept;

// The largest byte count that the 24-bit length group holds.
inline constexpr std::size_t kMaxScrambledBytes = 0xFFFFFF;

// Copies source to destination (they may be the same) and XORs each byte with the table entry
// that its position and the mode choose; applied twice with one mode it restores the data. False,
// with the destination untouched, when the table is not set.
bool ScrambleBytes(const unsigned char* source, unsigned char* destination, std::size_t count, int mode) noexcept;

// The current form of data: 'z' and the six-bit text of the data scrambled in the current mode.
// Needs 4 * ceil(count / 3) + 8 bytes. Empty data gives an empty text. The table not set (even
// for empty data) or more than kMaxScrambledBytes bytes: false with capacity 0. False also when
// the working copy cannot be allocated.
bool ScrambleText(const unsigned char* data, std::size_t count, char* output, std::size_t* capacity) noexcept;
// The bytes of a scrambled text in any of the three forms, tried in the order current, older
// six-bit, raw. The table not set (even for an empty text): false with capacity 0.
bool UnscrambleText(const char* text, std::size_t length, unsigned char* output, std::size_t* capacity) noexcept;

// The six-bit text of count bytes: the length group, then the groups. Needs 4 + 4 * ceil(count / 3)
// bytes.
bool SixBitEncode(const unsigned char* bytes, std::size_t count, char* buffer, std::size_t* capacity) noexcept;
// The bytes of a six-bit text. Fails (capacity 0) when the text is shorter than a length group,
// when its length is not 4 + 4 * ceil(count / 3) for the count in its length group, or when it
// holds a character outside the 64; only a text that decodes asks for a larger buffer, of count + 3
// bytes.
bool SixBitDecode(const char* text, std::size_t length, unsigned char* buffer, std::size_t* capacity) noexcept;
