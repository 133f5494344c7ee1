#include "EPFFontColor.h"

#include "CRuntimeFont.h"
#include "CRuntimeFontColor.h"
#include "ObjectCreation.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFFontColor";
}

bool CEPFFontColor::ReadFromStream(ITSLVReader* reader, StringArena* arena)
{
    RecordReads read(reader, kFile, arena);
    if (!read.UInt32(firstValue, 44) || !read.String(faceName, 49) || !read.String(secondName, 54) ||
        !read.Byte(charset, 57) || !read.Byte(unusedByte, 60) || !read.UInt32(secondValue, 63) ||
        !read.Measure(size, 66) || !read.Measure(secondSize, 69) || !read.UInt32(styleBits, 72) ||
        !read.UInt32(weight, 75) || !read.UInt32(color, 78))
        return false;
    if (read.BytesLeft(82) > 0) {
        BYTE flags = 0;
        if (!read.Byte(flags, 88))
            return false;
        flag = (flags & 1) != 0;
    }
    if (read.BytesLeft(95) > 0 && !read.UInt32(overriddenInfo, 99))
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
    fontValues.name = faceName ? faceName : L"";
    fontValues.size.int64 = static_cast<LONGLONG>(static_cast<ULONG>(size));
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
    colorValues.font = font->GetMainInterface();
    colorValues.color = color;
    fontColor->Import(colorValues, StringArenaRef());
    fontColor->put_OverriddenInfo(static_cast<long>(overriddenInfo));
    *out = fontColor->GetMainInterface();
    (*out)->AddRef();
    return true;
}
