/*
 * Reads a section's group path and group name, builds a COM node id from them and formats the path
 * as text. The path, the names and the formatted text are all placed in the arena given to
 * ReadFromStream, so they last as long as it does. FormatNodePath depends on that read having
 * succeeded, as the arena pointer is stored at its end.
 */
#include "EPFTotallerNodeID.h"

#include <cstring>

#include "CGroupTreeNodeID.h"
#include "ObjectCreation.h"
#include "ObjectTextBuffer.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFTotallerNodeID";
constexpr long kCountLine = 41;
constexpr long kGroupNamePathBytesLeftLine = 60;
constexpr long kGroupNamePathLine = 65;
}

bool CEPFTotallerNodeID::ReadFromStream(ITSLVReader* reader, StringArena* recordArena)
{
    RecordReads read(reader, kFile, recordArena);
    if (!recordArena || !read.Index(count, kCountLine))
        return false;
    // Each entry takes four bytes of the record: a count the record cannot hold asks for nothing.
    if (count > read.BytesLeft(kCountLine) / 4)
        return false;
    path = recordArena->AllocateRecords<ULONG>(count);
    // A null path is accepted for a count of 0 alone.
    if (!path && count > 0)
        return false;
    for (USHORT i = 0; i < count; ++i) {
        LONG entry = 0;
        VARIANT_BOOL atEnd = VARIANT_FALSE;
        // These reads go to the reader directly, so a failure and an early end both come back as
        // false.
        if (FAILED(reader->ReadLong(&entry, &atEnd)) || atEnd)
            return false;
        path[i] = static_cast<ULONG>(entry);
    }
    SeqStringHelper sink(recordArena, &groupName);
    VARIANT_BOOL atEnd = VARIANT_FALSE;
    if (FAILED(reader->ReadString(&sink, &atEnd)) || atEnd)
        return false;
    if (read.BytesLeft(kGroupNamePathBytesLeftLine) > 0 && !read.String(groupNamePath, kGroupNamePathLine))
        return false;
    // Set last, so a new node id whose read failed has no arena and FormatNodePath returns null
    // for it.
    arena = recordArena;
    return true;
}

bool CEPFTotallerNodeID::CreateComObject(const StringArenaRef& arenaRef, IVMXGroupTreeNodeID** out) const
{
    if (!out)
        return false;
    CComPtr<CComObject<CGroupTreeNodeID>> nodeID;
    CheckHResult(kFile, 80, CreateObject<CGroupTreeNodeID>(nodeID));
    CGroupTreeNodeID::ImportRecord record;
    record.groupName = groupName;
    record.groupNamePath = groupNamePath;
    record.path = path;
    record.pathLength = count;
    nodeID->Import(record, arenaRef);
    *out = nodeID->GetMainInterface();
    (*out)->AddRef();
    return true;
}

const wchar_t* CEPFTotallerNodeID::FormatNodePath() const
{
    if (!arena)
        return nullptr;
    ObjectTextBuffer text(256);
    // Indexes 0, 2, 1 give "0-2-1". The cast makes 4294967295 come out as -1.
    for (USHORT i = 0; i < count; ++i) {
        if (i > 0)
            text.AppendString(L"-");
        text.AppendLong(static_cast<long>(path[i]));
    }
    // The buffer is local, so the text is copied with room for its terminator: "0-2-1" takes 6
    // characters.
    const std::size_t bytes = (static_cast<std::size_t>(text.GetLength()) + 1) * sizeof(wchar_t);
    auto* copy = static_cast<wchar_t*>(arena->Allocate(bytes));
    if (copy)
        std::memcpy(copy, text.Terminate(), bytes);
    return copy;
}
