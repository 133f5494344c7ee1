/*
 * Reads the three strings of a bookmark and later builds two COM objects from them, a part id that
 * holds the name and data context, and a bookmark that holds the URI and that id.
 */
#include "EPFReportPartBookmark.h"

#include "RecordReads.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"
#include "components/ComponentClassIds.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFReportPartBookmark";
constexpr long kReportURIBytesLeftLine = 40;
constexpr long kReportURILine = 46;
constexpr long kPartNameLine = 51;
constexpr long kDataContextLine = 56;
}

bool CEPFReportPartBookmark::ReadFromStream(ITSLVReader* reader, StringArena* arena)
{
    RecordReads read(reader, kFile, arena);
    // An empty body is a valid bookmark with three null strings, but once the URI is present the
    // part name and data context must follow.
    if (read.BytesLeft(kReportURIBytesLeftLine) == 0)
        return true;
    return read.String(reportURI, kReportURILine) && read.String(partName, kPartNameLine) &&
           read.String(dataContext, kDataContextLine);
}

// The part id is filled before the bookmark receives it. The result is written to out only after
// the property calls, and Detach passes the single reference to the caller without releasing it.
bool CEPFReportPartBookmark::CreateComObject(IVMXReportPartBookmark** out) const
{
    if (!out)
        return false;
    CComPtr<IVMXReportPartID> partID;
    ThrowIfFailed(kFile, 69,
                  CoCreateInstance(CLSID_ReportPartID, nullptr, CLSCTX_ALL, IID_IVMXReportPartID,
                                   reinterpret_cast<void**>(&partID)),
                  L"ReportPartID");
    CheckHResult(kFile, 71, partID->put_Name(CComBSTR(partName)));
    CheckHResult(kFile, 72, partID->put_DataContext(CComBSTR(dataContext)));
    CComPtr<IVMXReportPartBookmark> bookmark;
    ThrowIfFailed(kFile, 75,
                  CoCreateInstance(CLSID_ReportPartBookmark, nullptr, CLSCTX_ALL, IID_IVMXReportPartBookmark,
                                   reinterpret_cast<void**>(&bookmark)),
                  L"ReportPartBookmark");
    CheckHResult(kFile, 77, bookmark->put_ReportURI(CComBSTR(reportURI)));
    CheckHResult(kFile, 78, bookmark->put_ReportPartID(partID));
    *out = bookmark.Detach();
    return true;
}
