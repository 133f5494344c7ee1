#include "EPFTextObjectInstance.h"

#include "CStringFieldObjectInstance.h"
#include "CTextObjectInstance.h"
#include "EPFFieldObject.h"
#include "EPFFieldObjectInstance.h"
#include "EPFTextObject.h"
#include "ObjectCreation.h"
#include "RecordReads.h"

namespace {

constexpr const wchar_t* kFile = L"EPFObjectModel/EPFTextObjectInstance";
constexpr long kValueLines[16] = {236, 242, 248, 254, 260, 266, 273, 273, 279, 285, 292, 310, 310, 310, 0, 299};

// Makes the object of class C, fills its import record (then hands the record to extra), adds
// the paragraphs and hands out its main interface.
template <class C, class Extra>
bool BuildText(CEPFTextObjectInstance& self, const StringArenaRef& arena, long line, IVMXReportObjectInstance** out,
               Extra&& extra, bool (*addParagraphs)(const CEPFTextObjectInstance&, IVMXTextObjectInstance*,
                                                    const StringArenaRef&))
{
    if (!out)
        return false;
    CComPtr<CComObject<C>> object;
    CheckHResult(kFile, line, CreateObject<C>(object));
    typename C::ImportRecord record;
    CEPFReportObjectInstance::CommonParts parts;
    self.FillCommonProperties(record, parts);
    record.startLineNumber = self.startLineNumber;
    record.endLineNumber = self.endLineNumber;
    record.verticalStartOffset = self.verticalStartOffset;
    extra(record);
    object->Import(record, arena);
    if (!addParagraphs(self, object, arena))
        return false;
    *out = object->GetMainInterface();
    (*out)->AddRef();
    return true;
}

}  // namespace

bool CEPFTextObjectInstance::ReadFromStream(CEPFFactory* owner, ITSLVReader* reader, StringArena* arena)
{
    if (!CEPFReportObjectInstance::ReadFromStream(owner, reader, arena))
        return false;
    RecordReads read(reader, kFile, arena);
    if (!read.Index(startLineNumber, 83) || !read.Index(endLineNumber, 86) || !ReadToolTip(reader, arena) ||
        !ReadHyperlink(reader, arena))
        return false;
    if (read.BytesLeft(96) > 0 && !read.Measure(verticalStartOffset, 100))
        return false;
    if (read.BytesLeft(341) > 0) {
        BYTE flag = 0;
        if (!read.Byte(flag, 346))
            return false;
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
    if (definition && definition->definitionKind == DefinitionKind::Text)
        return &static_cast<const CEPFTextObject*>(definition)->paragraphs;
    return nullptr;
}

bool CEPFTextObjectInstance::AddParagraphs(IVMXTextObjectInstance* object, const StringArenaRef& arena) const
{
    const ParagraphList* shown = ShownParagraphs();
    if (!shown || shown->empty())
        return true;
    CComPtr<IVMXRuntimeParagraphs> collection;
    CheckHResult(kFile, 203, object->get_Paragraphs(&collection));
    if (!collection)
        return false;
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
    auto add = [](const CEPFTextObjectInstance& self, IVMXTextObjectInstance* object, const StringArenaRef& a) {
        return self.AddParagraphs(object, a);
    };
    if (definition && definition->definitionKind == DefinitionKind::Field) {
        const auto* field = static_cast<const CEPFFieldObject*>(definition);
        return BuildText<CStringFieldObjectInstance>(*this, arena, 127, out, [&](auto& record) {
            record.fieldName = field->fieldName;
            record.fieldType = field->fieldKind;
            record.fieldValueType = field->valueType;
            record.isConstantField = field->isConstantField;
        }, add);
    }
    return BuildText<CTextObjectInstance>(*this, arena, 156, out, [](auto&) {}, add);
}
