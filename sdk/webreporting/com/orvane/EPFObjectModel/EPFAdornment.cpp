/*
 * Reads an adornment record field by field in stream order and later turns it into one runtime
 * border. Both methods work on the same fields: ReadFromStream fills them and CreateComObject only
 * reads them, so a border can be built at any time after the read. Line thickness and corner sizes
 * are not passed to the border.
 */
#include "EPFAdornment.h"

#include "CRuntimeBorder.h"
#include "ObjectCreation.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFAdornment";
constexpr long kLeftLineStyleLine = 43;
constexpr long kRightLineStyleLine = 46;
constexpr long kTopLineStyleLine = 49;
constexpr long kBottomLineStyleLine = 52;
constexpr long kFlagsLine = 57;
constexpr long kBorderColorLine = 65;
constexpr long kBackgroundColorLine = 68;
constexpr long kLineThicknessLine = 71;
constexpr long kUnusedEnums0Line = 74;
constexpr long kUnusedEnums1Line = 77;
constexpr long kCornerEllipseWidthBytesLeftLine = 96;
constexpr long kCornerEllipseWidthLine = 100;
constexpr long kCornerEllipseHeightLine = 103;
constexpr long kOverriddenInfoBytesLeftLine = 108;
constexpr long kOverriddenInfoLine = 112;
constexpr long kUnusedMeasureLines[] = {80, 83, 86, 89, 92};
}

bool CEPFAdornment::ReadFromStream(ITSLVReader* reader)
{
    RecordReads read(reader, kFile);
    if (!read.Enum(leftLineStyle, kLeftLineStyleLine) || !read.Enum(rightLineStyle, kRightLineStyleLine) ||
        !read.Enum(topLineStyle, kTopLineStyleLine) || !read.Enum(bottomLineStyle, kBottomLineStyleLine) ||
        !read.Byte(flags, kFlagsLine) || !read.UInt32(borderColor, kBorderColorLine) ||
        !read.UInt32(backgroundColor, kBackgroundColorLine) || !read.Measure(lineThickness, kLineThicknessLine) ||
        !read.Enum(unusedEnums[0], kUnusedEnums0Line) || !read.Enum(unusedEnums[1], kUnusedEnums1Line))
        return false;
    // These values are read only to move the reader past them, since the corner sizes come next in
    // the record.
    for (int i = 0; i < 5; ++i) {
        if (!read.Measure(unusedMeasures[i], kUnusedMeasureLines[i]))
            return false;
    }
    // The two corner sizes come together: once the first is there, the second must be too.
    if (read.BytesLeft(kCornerEllipseWidthBytesLeftLine) > 0 &&
        (!read.Measure(cornerEllipseWidth, kCornerEllipseWidthLine) ||
         !read.Measure(cornerEllipseHeight, kCornerEllipseHeightLine)))
        return false;
    // The record may end before this field, which then keeps its 0. It can only be there when the
    // corner sizes are, as they are read first.
    if (read.BytesLeft(kOverriddenInfoBytesLeftLine) > 0 && !read.UInt32(overriddenInfo, kOverriddenInfoLine))
        return false;
    return true;
}

bool CEPFAdornment::CreateComObject(IVMXRuntimeBorder** out) const
{
    if (!out)
        return false;
    // The border stays in the smart pointer until every setter has succeeded, so a failing setter
    // releases it and the caller's pointer is not written. Detach then passes the single reference
    // on.
    CComPtr<IVMXRuntimeBorder> border;
    CheckHResult(kFile, 125, (CreateObject<CRuntimeBorder, IVMXRuntimeBorder>(border)));
    CheckHResult(kFile, 128, border->put_LeftLineStyle(static_cast<RdmLineStyle>(leftLineStyle)));
    CheckHResult(kFile, 129, border->put_RightLineStyle(static_cast<RdmLineStyle>(rightLineStyle)));
    CheckHResult(kFile, 130, border->put_TopLineStyle(static_cast<RdmLineStyle>(topLineStyle)));
    CheckHResult(kFile, 131, border->put_BottomLineStyle(static_cast<RdmLineStyle>(bottomLineStyle)));
    // The flag tests give a plain 1 or 0: flags 0x05 sets both drop shadow and tight horizontal,
    // 0x04 the drop shadow alone.
    CheckHResult(kFile, 132, border->put_HasDropShadow(DropShadow() ? 1 : 0));
    CheckHResult(kFile, 133, border->put_BackgroundColor(backgroundColor));
    CheckHResult(kFile, 134, border->put_BorderColor(borderColor));
    CheckHResult(kFile, 135, border->put_EnableTightHorizontal(TightHorizontal() ? 1 : 0));
    CheckHResult(kFile, 138, border->put_OverriddenInfo(static_cast<long>(overriddenInfo)));
    *out = border.Detach();
    return true;
}
