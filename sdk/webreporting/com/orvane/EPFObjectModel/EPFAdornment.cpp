/*
 * Reads one adornment record into the struct and later turns it into a runtime border. The stream
 * carries no field names, so each read relies on the ones before it having consumed exactly their
 * own bytes. The corner sizes and the overridden info form an optional tail and keep their zero
 * defaults when the record ends early. Line thickness and corner sizes are not passed to the
 * border; they stay in the record for other users.
 */
#include "EPFAdornment.h"

#include "CRuntimeBorder.h"
#include "ObjectCreation.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFAdornment";
}

bool CEPFAdornment::ReadFromStream(ITSLVReader* reader)
{
    RecordReads read(reader, kFile);
    // The chain stops at the first failed read. The unused values are read as well, because
    // leaving them out would shift the fields behind them.
    if (!read.Enum(leftLineStyle, 43) || !read.Enum(rightLineStyle, 46) || !read.Enum(topLineStyle, 49) ||
        !read.Enum(bottomLineStyle, 52) || !read.Byte(flags, 57) || !read.UInt32(borderColor, 65) ||
        !read.UInt32(backgroundColor, 68) || !read.Measure(lineThickness, 71) || !read.Enum(unusedEnums[0], 74) ||
        !read.Enum(unusedEnums[1], 77))
        return false;
    const long measureLines[] = {80, 83, 86, 89, 92};
    for (int i = 0; i < 5; ++i) {
        if (!read.Measure(unusedMeasures[i], measureLines[i]))
            return false;
    }
    // The two corner sizes come together: once the first is there, the second must be too.
    if (read.BytesLeft(96) > 0 && (!read.Measure(cornerEllipseWidth, 100) || !read.Measure(cornerEllipseHeight, 103)))
        return false;
    // With no bytes left the overridden info stays 0; with bytes left, a failed read rejects the
    // record.
    if (read.BytesLeft(108) > 0 && !read.UInt32(overriddenInfo, 112))
        return false;
    return true;
}

bool CEPFAdornment::CreateComObject(IVMXRuntimeBorder** out) const
{
    if (!out)
        return false;
    // The smart pointer owns the border until the last property is set, so a raised failure
    // releases it and leaves *out unwritten.
    CComPtr<IVMXRuntimeBorder> border;
    CheckHResult(kFile, 125, (CreateObject<CRuntimeBorder, IVMXRuntimeBorder>(border)));
    CheckHResult(kFile, 128, border->put_LeftLineStyle(static_cast<RdmLineStyle>(leftLineStyle)));
    CheckHResult(kFile, 129, border->put_RightLineStyle(static_cast<RdmLineStyle>(rightLineStyle)));
    CheckHResult(kFile, 130, border->put_TopLineStyle(static_cast<RdmLineStyle>(topLineStyle)));
    CheckHResult(kFile, 131, border->put_BottomLineStyle(static_cast<RdmLineStyle>(bottomLineStyle)));
    CheckHResult(kFile, 132, border->put_HasDropShadow(DropShadow() ? 1 : 0));
    CheckHResult(kFile, 133, border->put_BackgroundColor(backgroundColor));
    CheckHResult(kFile, 134, border->put_BorderColor(borderColor));
    CheckHResult(kFile, 135, border->put_EnableTightHorizontal(TightHorizontal() ? 1 : 0));
    CheckHResult(kFile, 138, border->put_OverriddenInfo(static_cast<long>(overriddenInfo)));
    *out = border.Detach();
    return true;
}
