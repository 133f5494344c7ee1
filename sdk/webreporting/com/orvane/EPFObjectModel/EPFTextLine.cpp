/*
 * Reads a text line's base line and builds the COM line with its runs and tab units. The line's
 * own chain is imported with the line, while each tab unit builds itself from its own chain and is
 * then added to the line's collection.
 */
#include "EPFTextLine.h"

#include "CTextLine.h"
#include "EPFFactory.h"
#include "ObjectCreation.h"
#include "RecordReads.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFTextLine";
constexpr long kBaseLineBytesLeftLine = 51;
constexpr long kBaseLineLine = 55;
}

bool CEPFTextLine::ReadFromStream(ITSLVReader* reader)
{
    RecordReads read(reader, kFile);
    // An empty record is valid and leaves baseLine at 0.
    return read.BytesLeft(kBaseLineBytesLeftLine) == 0 || read.Long(baseLine, kBaseLineLine);
}

bool CEPFTextLine::CreateComObject(const CEPFFactory& factory, const StringArenaRef& arena, IVMXTextLine** out)
{
    if (!out)
        return false;
    CComPtr<CComObject<CTextLine>> line;
    CheckHResult(kFile, 67, CreateObject<CTextLine>(line));
    CheckHResult(kFile, 67, line->put_BaseLine(baseLine));
    ResolveElementFontColors(elements.first, factory);
    CTextLine::ImportRecord record;
    record.firstElement = elements.first;
    line->Import(record, arena);
    // The line has its tab units from the import on; none are made while there are none to add.
    if (!tabUnits.empty()) {
        CComPtr<IVMXTabUnits> units;
        CheckHResult(kFile, 80, line->get_TabUnits(&units));
        if (!units)
            return false;
        CheckHResult(kFile, 80, units->EnsureCapacity(static_cast<long>(tabUnits.size())));
        for (const auto& unit : tabUnits) {
            CComPtr<IVMXTabUnit> built;
            // Units are added in stream order. One that fails gives up the whole line: the smart
            // pointer releases it and out stays unset.
            if (!unit->CreateComObject(factory, arena, &built))
                return false;
            CheckHResult(kFile, 93, units->Add(built));
        }
    }
    *out = line->GetMainInterface();
    (*out)->AddRef();
    return true;
}
