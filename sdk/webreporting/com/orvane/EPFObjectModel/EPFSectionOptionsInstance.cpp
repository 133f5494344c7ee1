/*
 * Reads the options record in stream order: a signed style-sheet index, then the override bits.
 */
#include "EPFSectionOptionsInstance.h"

#include "EPFFactory.h"
#include "RecordReads.h"

bool CEPFSectionOptionsInstance::ReadFromStream(const CEPFFactory& factory, ITSLVReader* reader)
{
    RecordReads read(reader, L"EPFObjectModel/EPFSectionOptionsInstance");
    SHORT index = 0;
    if (!read.Int16(index, 37))
        return false;
    // A negative index leaves the style sheet null; any other must resolve.
    if (index >= 0 && !(styleSheetName = factory.LookupStyleSheetName(index)))
        return false;
    return read.UInt32(overriddenInfo, 46);
}
