#include "EPFParagraphElement.h"

#include <cstring>

#include "EPFFactory.h"
#include "RecordReads.h"
#include "StringArena.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFParagraphElement";
constexpr long kFontColorIndexLine = 43;
}  // namespace

bool ReadParagraphElementRecord(ITSLVReader* reader, StringArena* arena, _VXParagraphElement** out)
{
    USHORT index = 0;
    if (!RecordReads(reader, kFile).Index(index, kFontColorIndexLine))
        return false;
    auto* element = arena->AllocateRecords<_VXParagraphElement>();
    if (!element)
        return false;
    std::memset(element, 0, sizeof *element);
    element->reserved = index;
    *out = element;
    return true;
}

bool ReadTabElementRecord(ITSLVReader* reader, StringArena* arena, _VXParagraphElement** out)
{
    _VXParagraphElement* element = nullptr;
    if (!ReadParagraphElementRecord(reader, arena, &element))
        return false;
    element->isTabElement = 1;
    *out = element;
    return true;
}

void ResolveElementFontColors(_VXParagraphElement* first, const CEPFFactory& factory)
{
    for (_VXParagraphElement* element = first; element; element = element->pNext)
        element->pFontColor = factory.FontColorAt(element->reserved);  // the arena holds the converted font colours
}
