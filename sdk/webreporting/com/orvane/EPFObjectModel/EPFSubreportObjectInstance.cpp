/*
 * Reads a placed subreport's own fields and builds its object together with the page it shows.
 * Building goes back through the factory, which makes the page from the holder page and the stored
 * page index, so holderPage must be set before CreateComObject runs.
 */
#include "EPFSubreportObjectInstance.h"

#include "CSubreportObjectInstance.h"
#include "ObjectCreation.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFSubreportObjectInstance";
constexpr long kPageIndexLine = 56;
constexpr long kTabTextBytesLeftLine = 66;
constexpr long kTabTextLine = 72;
}

bool CEPFSubreportObjectInstance::ReadClassPart(ITSLVReader* reader, StringArena* arena)
{
    RecordReads read(reader, kFile, arena);
    // The order follows the stream: page index, tool tip, hyperlink, optional tab text, then
    // bookmark.
    if (!read.Index(pageIndex, kPageIndexLine) || !ReadToolTip(reader, arena) || !ReadHyperlink(reader, arena))
        return false;
    if (read.BytesLeft(kTabTextBytesLeftLine) > 0 && !read.String(tabText, kTabTextLine))
        return false;
    return ReadReportPartBookmark(reader, arena);
}

bool CEPFSubreportObjectInstance::CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out)
{
    if (!out || !factory)
        return false;
    CComPtr<CComObject<CSubreportObjectInstance>> object;
    CheckHResult(kFile, 88, CreateObject<CSubreportObjectInstance>(object));
    FillSubreportProperties(*object, arena);
    CComPtr<IVMXPageObjectInstance> page;
    // The stored index counts from zero relative to the holder, so index 0 asks for page 1. A page
    // that cannot be built fails the whole instance, and out is left unwritten.
    if (!factory->BuildSubreportPage(holderPage, static_cast<long>(pageIndex) + 1, &page))
        return false;
    CheckHResult(kFile, 121, object->put_SubreportPageObject(page));
    *out = object->GetMainInterface();
    (*out)->AddRef();
    return true;
}
