/*
 * Reads a font and its colour from the stream and turns them into two linked objects, a font and
 * the font colour that holds it. The last two values are optional, so a shorter record keeps their
 * defaults. Building uses only some of the values read and fills the font completely before the
 * colour object receives it.
 */
#include "EPFFontColor.h"

#include "CRuntimeFont.h"
#include "CRuntimeFontColor.h"
#include "ObjectCreation.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFFontColor";
constexpr long kFirstValueLine = 44;
constexpr long kFaceNameLine = 49;
constexpr long kSecondNameLine = 54;
constexpr long kCharsetLine = 57;
constexpr long kUnusedByteLine = 60;
constexpr long kSecondValueLine = 63;
constexpr long kSizeLine = 66;
constexpr long kSecondSizeLine = 69;
constexpr long kStyleBitsLine = 72;
constexpr long kWeightLine = 75;
constexpr long kColorLine = 78;
constexpr long kFlagsBytesLeftLine = 82;
constexpr long kFlagsLine = 88;
constexpr long kOverriddenInfoBytesLeftLine = 95;
constexpr long kOverriddenInfoLine = 99;
}

bool CEPFFontColor::ReadFromStream(ITSLVReader* reader, StringArena* arena)
{
    RecordReads read(reader, kFile, arena);
    // firstValue, secondName, unusedByte, secondValue and secondSize are not used for the built
    // objects, but they must still be read because the later values follow them in the stream.
    if (!read.UInt32(firstValue, kFirstValueLine) || !read.String(faceName, kFaceNameLine) ||
        !read.String(secondName, kSecondNameLine) || !read.Byte(charset, kCharsetLine) ||
        !read.Byte(unusedByte, kUnusedByteLine) || !read.UInt32(secondValue, kSecondValueLine) ||
        !read.Measure(size, kSizeLine) || !read.Measure(secondSize, kSecondSizeLine) ||
        !read.UInt32(styleBits, kStyleBitsLine) || !read.UInt32(weight, kWeightLine) || !read.UInt32(color, kColorLine))
        return false;
    // A record may end here or after the flag byte. Bytes that are present but cannot be read in
    // full fail the record instead of counting as absent.
    if (read.BytesLeft(kFlagsBytesLeftLine) > 0) {
        BYTE flags = 0;
        if (!read.Byte(flags, kFlagsLine))
            return false;
        flag = (flags & 1) != 0;
    }
    if (read.BytesLeft(kOverriddenInfoBytesLeftLine) > 0 && !read.UInt32(overriddenInfo, kOverriddenInfoLine))
        return false;
    return true;
}

bool CEPFFontColor::CreateComObject(IVMXRuntimeFontColor** out) const
{
    if (!out)
        return false;
    CComPtr<CComObject<CRuntimeFont>> font;
    CheckHResult(kFile, 113, CreateObject<CRuntimeFont>(font));
    CRuntimeFont::ImportRecord fontValues;
    // A record without a face name gives the font an empty name, never a null pointer.
    fontValues.name = faceName ? faceName : L"";
    // The size is already in ten-thousandths, so 12 points arrives as 120000 and is stored
    // unscaled. The cast through ULONG keeps the upper half zero, so a negative size would become
    // a large positive one.
    fontValues.size.int64 = static_cast<LONGLONG>(static_cast<ULONG>(size));
    // Higher bits are dropped, so 65936 gives 400; 40000 becomes -25536 and is therefore not bold.
    fontValues.weight = static_cast<short>(weight & 0xFFFF);
    fontValues.charset = charset;
    // Bold follows the weight the font keeps (the low 16 bits, signed), as the font's Weight setter
    // derives it, so a copy of the font, which passes Weight through that setter, stays equal.
    fontValues.bold = fontValues.weight >= 700;
    fontValues.italic = (styleBits & 0x2) != 0;
    fontValues.underline = (styleBits & 0x4) != 0;
    fontValues.strikethrough = (styleBits & 0x8) != 0;
    font->Import(fontValues, StringArenaRef());

    CComPtr<CComObject<CRuntimeFontColor>> fontColor;
    CheckHResult(kFile, 138, CreateObject<CRuntimeFontColor>(fontColor));
    CRuntimeFontColor::ImportRecord colorValues;
    // The local font pointer keeps the font alive until the colour object's Import has run.
    colorValues.font = font->GetMainInterface();
    colorValues.color = color;
    fontColor->Import(colorValues, StringArenaRef());
    // This value is passed through the setter, not the import record; it is 0 when the stream's
    // record ended before it.
    fontColor->put_OverriddenInfo(static_cast<long>(overriddenInfo));
    *out = fontColor->GetMainInterface();
    (*out)->AddRef();
    return true;
}
