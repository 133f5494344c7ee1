// A field value placed in a section (tag 48): the common instance part, the field format and font
// colour it names, its flags, the numeric affixes when it has them, its formatted strings, the
// optional tool tip and hyperlink, its raw value when it has one and the optional bookmark. It
// becomes a numeric field object when it carries affixes, else a field object; its definition
// must be a field definition.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "EPFReportObjectInstance.h"
#include "Orvane.h"
#include "StringArenaRef.h"
#include "atl/CComPtr.h"
#include "RawValue.h"
#include "atl/CComVariant.h"

class CEPFFieldFormat;
class CEPFFieldObject;
class RecordReads;

// The raw value of a field by its value type (a string as the arena's string, empty for an empty
// string). lines gives the line each value type's read reports (11 to 13 share one). False at the
// end of the data, for a value type without a reading (14, above 15) and when the string cannot
// be copied.
bool ReadFieldValue(RecordReads& read, DdmFieldValueType type, const long (&lines)[16], RawValue& value);

class CEPFFieldObjectInstance : public CEPFReportObjectInstance {
public:
    CEPFFieldObjectInstance() noexcept : CEPFReportObjectInstance(vxObjectInstanceKindFieldObject) {}

    bool ReadFromStream(CEPFFactory* factory, ITSLVReader* reader, StringArena* arena) override;
    bool CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out) override;

    const CEPFFieldFormat* fieldFormat = nullptr;
    USHORT fontColorIndex = 0;
    USHORT stringCount = 0;
    bool leftAlignFixedLeft = false;   // bit 0
    bool rightAlignFixedRight = false; // bit 1
    bool hasAffixes = false;           // bit 2
    bool hasRawValue = false;          // bit 3
    bool allowClipping = false;        // bit 4
    // In the order of the numeric layer's affixes (not the stream's).
    LPWSTR affixes[10] = {};
    _VXStringListNode* fieldStrings = nullptr;
    RawValue rawValue;

protected:
    explicit CEPFFieldObjectInstance(VxObjectInstanceKindEnum kind) noexcept : CEPFReportObjectInstance(kind) {}

    // The common part with the definition checked to be a field definition.
    bool ReadCommonPart(CEPFFactory* factory, ITSLVReader* reader, StringArena* arena);
    bool ReadFieldPart(ITSLVReader* reader, StringArena* arena);
    // The tool tip, the hyperlink, the raw value and the bookmark.
    bool ReadTail(ITSLVReader* reader, StringArena* arena);

    // What the field layer of the built object receives besides the common layer's.
    struct FieldParts {
        CommonParts common;
    };
    // Fills the import record of a field or numeric field class; false without a field format.
    // The field format's recipe goes into the arena.
    template <class Record>
    bool FillFieldProperties(Record& record, FieldParts& parts, StringArena& arena);
    template <class Record>
    void FillAffixes(Record& record) const;

    // Makes the object of class C, fills its import record (then hands the record to extra for
    // the class's own values) and hands out its main interface.
    template <class C, class Extra>
    bool Build(const StringArenaRef& arena, long createLine, IVMXReportObjectInstance** out, Extra&& extra);

private:
    const CEPFFieldObject* FieldDefinition() const noexcept;
};

#include "EPFFactory.h"
#include "EPFFieldFormat.h"
#include "EPFFieldObject.h"
#include "ErrorReporting.h"
#include "IVMXNumericFieldObjectInstanceImpl.h"
#include "ObjectCreation.h"

template <class Record>
bool CEPFFieldObjectInstance::FillFieldProperties(Record& record, FieldParts& parts, StringArena& arena)
{
    FillCommonProperties(record, parts.common);
    const CEPFFieldObject* field = FieldDefinition();
    if (!field || !fieldFormat)
        return false;
    record.fieldName = field->fieldName;
    record.fieldType = field->fieldKind;
    record.fieldValueType = field->valueType;
    record.isConstantField = field->isConstantField;
    record.isPrintTimeField = field->isPrintTimeField;
    record.fontColor = factory->FontColorAt(fontColorIndex);  // the factory's until the request ends
    record.fieldFormat = fieldFormat->Recipe(arena);
    record.leftAlignFixedLeft = leftAlignFixedLeft;
    record.rightAlignFixedRight = rightAlignFixedRight;
    record.allowClipping = allowClipping;
    record.fieldHasRawValue = hasRawValue;
    record.fieldStrings = fieldStrings;
    record.rawData = &rawValue;  // the object takes it over
    return true;
}

template <class Record>
void CEPFFieldObjectInstance::FillAffixes(Record& record) const
{
    for (int i = 0; i < numeric_field_object::kAffixCount; ++i)
        record.affixes[i] = affixes[i];
}

template <class C, class Extra>
bool CEPFFieldObjectInstance::Build(const StringArenaRef& arena, long createLine, IVMXReportObjectInstance** out,
                                    Extra&& extra)
{
    constexpr const wchar_t* kFile = L"EPFObjectModel/EPFFieldObjectInstance";
    if (!out)
        return false;
    CComPtr<CComObject<C>> object;
    CheckHResult(kFile, createLine, CreateObject<C>(object));
    typename C::ImportRecord record;
    FieldParts parts;
    if (!FillFieldProperties(record, parts, *arena.Get()))
        return false;
    extra(record);
    CheckHResult(kFile, 418, object->Import(record, arena));
    *out = object->GetMainInterface();
    (*out)->AddRef();
    return true;
}
