/*
 * Reads a text instance and builds either a string field object or a text object from it. ReadTail
 * is shared with the in-grid instance, which reads extra fields before it and passes its own line
 * numbers for the offset. After the import, Build calls AddParagraphs, which takes the list
 * ShownParagraphs chooses and builds a new COM paragraph for each entry.
 */
#include "EPFTextObjectInstance.h"

#include "CStringFieldObjectInstance.h"
#include "CTextObjectInstance.h"
#include "EPFFieldObject.h"
#include "EPFFieldObjectInstance.h"
#include "EPFTextObject.h"
#include "RecordReads.h"

namespace {

constexpr const wchar_t* kFile = L"EPFObjectModel/EPFTextObjectInstance";
constexpr long kStartLineNumberLine = 83;
constexpr long kEndLineNumberLine = 86;
constexpr long kFlagBytesLeftLine = 341;
constexpr long kFlagLine = 346;
constexpr long kVerticalOffsetBytesLeftLine = 96;
constexpr long kVerticalOffsetLine = 100;
constexpr long kValueLines[16] = {236, 242, 248, 254, 260, 266, 273, 273, 279, 285, 292, 310, 310, 310, 0, 299};

}  // namespace

bool CEPFTextObjectInstance::ReadFromStream(CEPFFactory* owner, ITSLVReader* reader, StringArena* arena)
{
    if (!CEPFReportObjectInstance::ReadFromStream(owner, reader, arena))
        return false;
    RecordReads read(reader, kFile, arena);
    return read.Index(startLineNumber, kStartLineNumberLine) && read.Index(endLineNumber, kEndLineNumberLine) &&
           ReadTail(reader, arena, kVerticalOffsetBytesLeftLine, kVerticalOffsetLine);
}

bool CEPFTextObjectInstance::ReadTail(ITSLVReader* reader, StringArena* arena, long askOffsetLine, long offsetLine)
{
    if (!ReadToolTip(reader, arena) || !ReadHyperlink(reader, arena))
        return false;
    RecordReads read(reader, kFile, arena);
    // The offset and the flag byte are each optional, so a record may end before either; the
    // bookmark read follows in both cases.
    if (read.BytesLeft(askOffsetLine) > 0 && !read.Measure(verticalStartOffset, offsetLine))
        return false;
    if (read.BytesLeft(kFlagBytesLeftLine) > 0) {
        BYTE flag = 0;
        if (!read.Byte(flag, kFlagLine))
            return false;
        // Bit 0 tells that a value follows. Its layout depends on the field's value type, so
        // without a field definition the bytes could not be stepped over to reach the bookmark,
        // and the record fails.
        if (flag & 1) {
            // Only a field definition has a value type to read the value by.
            if (definition->definitionKind != DefinitionKind::Field ||
                !ReadFieldValue(read, static_cast<const CEPFFieldObject*>(definition)->valueType, kValueLines, value))
                return false;
        }
    }
    return ReadReportPartBookmark(reader, arena);
}

const ParagraphList* CEPFTextObjectInstance::ShownParagraphs() const noexcept
{
    if (!paragraphs.empty())
        return &paragraphs;
    // The kind check is what makes the downcast valid.
    if (definition && definition->definitionKind == DefinitionKind::Text)
        return &static_cast<const CEPFTextObject*>(definition)->paragraphs;
    return nullptr;
}

bool CEPFTextObjectInstance::AddParagraphs(IVMXTextObjectInstance* object, const StringArenaRef& arena) const
{
    const ParagraphList* shown = ShownParagraphs();
    // Having nothing to show counts as success, and the object's collection is then not asked for.
    if (!shown || shown->empty())
        return true;
    CComPtr<IVMXRuntimeParagraphs> collection;
    CheckHResult(kFile, 203, object->get_Paragraphs(&collection));
    if (!collection)
        return false;
    CheckHResult(kFile, 203, collection->EnsureCapacity(static_cast<long>(shown->size())));
    for (const auto& paragraph : *shown) {
        CComPtr<IVMXRuntimeParagraph> built;
        if (!paragraph->CreateComObject(arena, &built))
            return false;
        CheckHResult(kFile, 213, collection->Add(built));
    }
    return true;
}

bool CEPFTextObjectInstance::CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out)
{
    // The kind is tested before FillFieldDescription runs, because that casts the definition to a
    // field without a check. A missing definition gives a text object.
    if (definition && definition->definitionKind == DefinitionKind::Field)
        return Build<CStringFieldObjectInstance>(arena, 127, out, [&](auto& record) { FillFieldDescription(record); });
    return Build<CTextObjectInstance>(arena, 156, out, [](auto&) {});
}
