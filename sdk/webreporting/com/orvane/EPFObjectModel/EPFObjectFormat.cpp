/*
 * Reads an object format whose later fields are optional: a record may end after the alignment,
 * the rotation or the style-sheet index, and the fields not reached keep their defaults.
 */
#include "EPFObjectFormat.h"

#include "EPFFactory.h"
#include "EPFStyleSheetName.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFObjectFormat";
}

bool CEPFObjectFormat::ReadFromStream(const CEPFFactory& factory, ITSLVReader* reader)
{
    RecordReads read(reader, kFile);
    BYTE flagByte = 0;
    if (!read.Byte(flagByte, 38) || !read.Enum(horizontalAlignment, 45))
        return false;
    // Bit 0 goes to flags[0] and so on: a byte of 5 sets flags[0] and flags[2]. Higher bits are
    // ignored.
    for (int bit = 0; bit < 3; ++bit)
        flags[bit] = (flagByte >> bit & 1) != 0;
    if (read.BytesLeft(49) > 0 && !read.Index(rotationDegrees, 53))
        return false;
    if (read.BytesLeft(58) > 0) {
        SHORT index = 0;
        if (!read.Int16(index, 63))
            return false;
        // An index of -1 skips the lookup and leaves the name null, while 0 is a real index that
        // must be found.
        if (index >= 0 && !(styleSheetName = factory.LookupStyleSheetName(index)))
            return false;
    }
    if (read.BytesLeft(74) > 0 && !read.UInt32(overriddenInfo, 77))
        return false;
    return true;
}

const wchar_t* CEPFObjectFormat::StyleSheetNameText() const noexcept
{
    return styleSheetName ? styleSheetName->name : nullptr;
}

RdmTextRotationAngle RotationFromDegrees(USHORT degrees) noexcept
{
    return static_cast<RdmTextRotationAngle>(degrees == 90 ? 1 : degrees == 270 ? 2 : 0);
}
