// The text run of a line or tab unit (tag 35).
#include "EPFParagraphElement.h"

#include "RecordReads.h"
#include "StringArena.h"

namespace {

constexpr const wchar_t* kFile = L"EPFObjectModel/EPFTextElement";
constexpr long kTextLine = 55;
constexpr long kSpacingBytesLeftLine = 58;
constexpr long kSpacingLine = 62;
constexpr long kRunFlagsBytesLeftLine = 67;
constexpr long kRunFlagsLine = 73;
constexpr long kRunCountLine = 80;
constexpr long kPackedFlagsBytesLeftLine = 88;
constexpr long kEmbeddedHyperlinkBytesLeftLine = 129;
constexpr long kEmbeddedHyperlinkLine = 133;
constexpr long kJoinFlagsLine = 96;
constexpr long kWhiteSpaceFlagsLine = 117;

// n flags from (n + 7) / 8 packed bytes, least significant bit first: 1 where the bit is clear.
bool ReadPackedFlags(RecordReads& read, StringArena* arena, USHORT n, long line, unsigned char** out)
{
    // At least one byte is asked for, so a count of 0 still hands out an array, and a null here
    // can be treated as a failed allocation.
    auto* flags = arena->AllocateRecords<unsigned char>(n ? n : 1);
    if (!flags)
        return false;
    for (USHORT i = 0; i < (n + 7) / 8; ++i) {
        BYTE packed = 0;
        if (!read.Byte(packed, line))
            return false;
        // The second test stops inside the last byte: 10 flags take 2 bytes, the second fills
        // flags 8 and 9, and its upper six bits are ignored.
        for (USHORT k = 0; k < 8 && 8 * i + k < n; ++k)
            flags[8 * i + k] = (packed & (1u << k)) ? 0 : 1;
    }
    *out = flags;
    return true;
}

}  // namespace

// Reads the part common to paragraph elements first, since that makes the element the rest is
// stored in. The parts after the text are optional and in fixed order; a record that ends before
// one keeps the element's earlier values for it. The element is handed out after the last read, so
// a failure leaves out untouched.
bool ReadTextElementRecord(ITSLVReader* reader, StringArena* arena, _VXParagraphElement** out)
{
    _VXParagraphElement* element = nullptr;
    if (!ReadParagraphElementRecord(reader, arena, &element))
        return false;
    RecordReads read(reader, kFile, arena);
    if (!read.String(element->pText, kTextLine))
        return false;
    LONG spacing = 0;
    if (read.BytesLeft(kSpacingBytesLeftLine) > 0) {
        if (!read.Long(spacing, kSpacingLine))
            return false;
        element->CharacterSpacing = static_cast<ULONG>(spacing);
    }
    if (read.BytesLeft(kRunFlagsBytesLeftLine) > 0) {
        BYTE flags = 0;
        USHORT n = 0;
        if (!read.Byte(flags, kRunFlagsLine) || !read.Index(n, kRunCountLine))
            return false;
        // Bit 0 is the reading direction. The count after it covers two packed arrays of equal
        // length: 10 characters need 2 bytes each, so 4 must be left.
        element->RightToLeftReading = flags & 1;
        // Both packed arrays must be there before anything is taken for them.
        if (2u * ((n + 7u) / 8u) > read.BytesLeft(kPackedFlagsBytesLeftLine))
            return false;
        element->arraySize = n;
        if (!ReadPackedFlags(read, arena, n, kJoinFlagsLine, &element->pNeedsToJoinTheNext) ||
            !ReadPackedFlags(read, arena, n, kWhiteSpaceFlagsLine, &element->pIsWhiteSpace))
            return false;
    }
    if (read.BytesLeft(kEmbeddedHyperlinkBytesLeftLine) > 0 &&
        !read.String(element->pEmbeddedHyperlink, kEmbeddedHyperlinkLine))
        return false;
    *out = element;
    return true;
}
