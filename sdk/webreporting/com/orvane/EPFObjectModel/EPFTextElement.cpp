// The text run of a line or tab unit (tag 35).
#include "EPFParagraphElement.h"

#include "RecordReads.h"
#include "StringArena.h"

namespace {

constexpr const wchar_t* kFile = L"EPFObjectModel/EPFTextElement";

// n flags from (n + 7) / 8 packed bytes, least significant bit first: 1 where the bit is clear.
bool ReadPackedFlags(RecordReads& read, StringArena* arena, USHORT n, long line, unsigned char** out)
{
    auto* flags = arena->AllocateRecords<unsigned char>(n ? n : 1);
    if (!flags)
        return false;
    for (USHORT i = 0; i < (n + 7) / 8; ++i) {
        BYTE packed = 0;
        if (!read.Byte(packed, line))
            return false;
        for (USHORT k = 0; k < 8 && 8 * i + k < n; ++k)
            flags[8 * i + k] = (packed & (1u << k)) ? 0 : 1;
    }
    *out = flags;
    return true;
}

}  // namespace

bool ReadTextElementRecord(ITSLVReader* reader, StringArena* arena, _VXParagraphElement** out)
{
    _VXParagraphElement* element = nullptr;
    if (!ReadParagraphElementRecord(reader, arena, &element))
        return false;
    RecordReads read(reader, kFile, arena);
    if (!read.String(element->pText, 55))
        return false;
    LONG spacing = 0;
    if (read.BytesLeft(58) > 0) {
        if (!read.Long(spacing, 62))
            return false;
        element->CharacterSpacing = static_cast<ULONG>(spacing);
    }
    if (read.BytesLeft(67) > 0) {
        BYTE flags = 0;
        USHORT n = 0;
        if (!read.Byte(flags, 73) || !read.Index(n, 80))
            return false;
        element->RightToLeftReading = flags & 1;
        // Both packed arrays must be there before anything is taken for them.
        if (2u * ((n + 7u) / 8u) > read.BytesLeft(88))
            return false;
        element->arraySize = n;
        if (!ReadPackedFlags(read, arena, n, 96, &element->pNeedsToJoinTheNext) ||
            !ReadPackedFlags(read, arena, n, 117, &element->pIsWhiteSpace))
            return false;
    }
    if (read.BytesLeft(129) > 0 && !read.String(element->pEmbeddedHyperlink, 133))
        return false;
    *out = element;
    return true;
}
