/*
 * Reads a tab unit record and later turns it into a COM tab unit. ReadFromStream fills the fields
 * in the order the record holds them and takes the visual-to-logical array from the arena. The
 * runs do not come from this read: they hang on the elements chain, which CreateComObject puts in
 * the import record next to the array. Both go over as plain pointers, together with the arena
 * reference.
 */
#include "EPFTabUnit.h"

#include "CTabUnit.h"
#include "EPFFactory.h"
#include "ObjectCreation.h"
#include "RecordReads.h"
#include "StringArena.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFTabUnit";
constexpr long kAlignmentLine = 39;
constexpr long kPositionLine = 42;
constexpr long kAlignRunIndexLine = 45;
constexpr long kAlignCharIndexLine = 48;
constexpr long kRunCountLine = 51;
constexpr long kVisualToLogicalBytesLeftLine = 55;
constexpr long kVisualToLogicalEntryLine = 62;
}

bool CEPFTabUnit::ReadFromStream(ITSLVReader* reader, StringArena* arena)
{
    RecordReads read(reader, kFile, arena);
    if (!read.Enum(alignment, kAlignmentLine) || !read.Measure(position, kPositionLine) ||
        !read.Index(alignRunIndex, kAlignRunIndexLine) || !read.Long(alignCharIndex, kAlignCharIndexLine) ||
        !read.Index(runCount, kRunCountLine))
        return false;
    // A unit without runs ends here with visualToLogical still null.
    if (runCount == 0)
        return true;
    // The entries must be there before the array is taken for them.
    if (2u * runCount > read.BytesLeft(kVisualToLogicalBytesLeftLine) ||
        !(visualToLogical = arena->AllocateRecords<long>(runCount)))
        return false;
    // An entry takes two bytes in the record and is widened to a long: three runs need 6 bytes
    // there.
    for (USHORT i = 0; i < runCount; ++i) {
        USHORT entry = 0;
        if (!read.Index(entry, kVisualToLogicalEntryLine))
            return false;
        visualToLogical[i] = entry;
    }
    return true;
}

bool CEPFTabUnit::CreateComObject(const CEPFFactory& factory, const StringArenaRef& arena, IVMXTabUnit** out)
{
    if (!out)
        return false;
    CComPtr<CComObject<CTabUnit>> unit;
    CheckHResult(kFile, 77, CreateObject<CTabUnit>(unit));
    CheckHResult(kFile, 77, unit->put_Alignment(static_cast<RdmAlignment>(alignment)));
    CheckHResult(kFile, 77, unit->put_Position(position));
    CheckHResult(kFile, 77, unit->put_AlignRunIndex(alignRunIndex));
    CheckHResult(kFile, 77, unit->put_AlignCharIndex(alignCharIndex));
    // The font colours are resolved on the chain before its first element goes into the import
    // record.
    ResolveElementFontColors(elements.first, factory);
    CTabUnit::ImportRecord record;
    record.runCount = runCount;
    record.visualToLogical = visualToLogical;
    record.firstElement = elements.first;
    unit->Import(record, arena);
    *out = unit->GetMainInterface();
    (*out)->AddRef();
    // The reference added for the caller keeps the object alive when unit drops its own on return.
    return true;
}
