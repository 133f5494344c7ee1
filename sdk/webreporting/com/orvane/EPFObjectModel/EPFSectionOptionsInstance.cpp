/*
 * Reads a style-sheet index, resolves it through the factory, and then reads the overridden-info
 * bits.
 */
#include "EPFSectionOptionsInstance.h"

#include "EPFFactory.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFSectionOptionsInstance";
constexpr long kStyleSheetIndexLine = 37;
constexpr long kOverriddenInfoLine = 46;
}  // namespace

bool CEPFSectionOptionsInstance::ReadFromStream(const CEPFFactory& factory, ITSLVReader* reader)
{
    RecordReads read(reader, kFile);
    SHORT index = 0;
    if (!read.Int16(index, kStyleSheetIndexLine))
        return false;
    // The index is signed so that a negative one can mean no style sheet: -1 skips the lookup,
    // while 0 or more must resolve.
    if (index >= 0 && !(styleSheetName = factory.LookupStyleSheetName(index)))
        return false;
    return read.UInt32(overriddenInfo, kOverriddenInfoLine);
}
