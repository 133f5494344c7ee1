/*
 * Reads a subreport definition and forms its display name on first request when the stream gave
 * none.
 */
#include "EPFSubreportObject.h"

#include <cstring>
#include <string>

#include "EPFFactory.h"
#include "ModuleStrings.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFSubreportObject";
constexpr long kSubreportNameLine = 50;
}  // namespace

bool CEPFSubreportObject::ReadFromStream(ITSLVReader* reader, StringArena* arena)
{
    if (!CEPFReportObject::ReadFromStream(reader, arena))
        return false;
    // Kept because GetName may have to allocate long after reading; until this is set, GetName
    // returns displayName as it stands.
    m_arena = arena;
    return RecordReads(reader, kFile, arena).String(subreportName, kSubreportNameLine) &&
           ReadDisplayName(reader, arena) && ReadObjectName(reader, arena);
}

const wchar_t* CEPFSubreportObject::GetName()
{
    if (displayName || !m_arena)
        return displayName;
    std::wstring text;
    if (const wchar_t* name = m_factory.GetDefaultObjectName(IDS_DEFAULT_NAME_SUBREPORT))
        text = name;
    text += L":";
    if (subreportName)
        text += subreportName;
    // The size includes the terminator: "Subreport:Orders" has 16 characters, so 17 are copied,
    // which is 34 bytes with a two-byte wchar_t.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (auto* copy = static_cast<wchar_t*>(m_arena->Allocate(bytes))) {
        std::memcpy(copy, text.c_str(), bytes);
        // Keeping the copy makes later calls return the same pointer; if allocation fails it stays
        // null and the next call tries again.
        displayName = copy;
    }
    return displayName;
}
