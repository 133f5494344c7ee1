#include "EPFObjectFormat.h"

#include "EPFFactory.h"
#include "EPFStyleSheetName.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFObjectFormat";
constexpr long kFlagByteLine = 38;
constexpr long kHorizontalAlignmentLine = 45;
constexpr long kRotationDegreesBytesLeftLine = 49;
constexpr long kRotationDegreesLine = 53;
constexpr long kStyleSheetIndexBytesLeftLine = 58;
constexpr long kStyleSheetIndexLine = 63;
constexpr long kOverriddenInfoBytesLeftLine = 74;
constexpr long kOverriddenInfoLine = 77;
}

bool CEPFObjectFormat::ReadFromStream(const CEPFFactory& factory, ITSLVReader* reader)
{
    RecordReads read(reader, kFile);
    BYTE flagByte = 0;
    if (!read.Byte(flagByte, kFlagByteLine) || !read.Enum(horizontalAlignment, kHorizontalAlignmentLine))
        return false;
    for (int bit = 0; bit < 3; ++bit)
        flags[bit] = (flagByte >> bit & 1) != 0;
    if (read.BytesLeft(kRotationDegreesBytesLeftLine) > 0 && !read.Index(rotationDegrees, kRotationDegreesLine))
        return false;
    if (read.BytesLeft(kStyleSheetIndexBytesLeftLine) > 0) {
        SHORT index = 0;
        if (!read.Int16(index, kStyleSheetIndexLine))
            return false;
        if (index >= 0 && !(styleSheetName = factory.LookupStyleSheetName(index)))
            return false;
    }
    if (read.BytesLeft(kOverriddenInfoBytesLeftLine) > 0 && !read.UInt32(overriddenInfo, kOverriddenInfoLine))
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
