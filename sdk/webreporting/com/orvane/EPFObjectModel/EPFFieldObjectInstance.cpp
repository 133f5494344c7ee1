/*
 * Reads a field value in three steps, common part, field part and tail, which the in-grid class
 * calls separately so that it can read its cell between them. The definition found in the first
 * step decides how the tail decodes the raw value, and the flag byte of the second decides whether
 * affixes and a raw value are read at all. Building then fills one import record from these parts,
 * as a numeric field object when affixes are present and as a plain one otherwise.
 */
#include "EPFFieldObjectInstance.h"

#include "CFieldObjectInstance.h"
#include "CNumericFieldObjectInstance.h"
#include "EPFReport.h"
#include "RecordReads.h"

namespace {

constexpr const wchar_t* kFile = L"EPFObjectModel/EPFFieldObjectInstance";
constexpr long kFieldFormatIndexLine = 263;
constexpr long kFontColorIndexLine = 269;
constexpr long kStringCountLine = 274;
constexpr long kFlagsLine = 278;
constexpr long kTextLine = 301;

// The lines of the raw value's reads by value type.
constexpr long kValueLines[16] = {137, 143, 149, 155, 161, 167, 174, 174, 180, 186, 193, 211, 211, 211, 0, 200};

// The affixes in stream order, as the numeric layer numbers them, with the line of each read.
struct AffixRead {
    numeric_field_object::Affix affix;
    long line;
};
// The row order is the order of the strings in the stream and must not be sorted by affix; the
// loop in ReadFieldPart reads one string for each row.
constexpr AffixRead kAffixReads[10] = {
    {numeric_field_object::kPrefix, 80},          {numeric_field_object::kPrefixReserve, 84},
    {numeric_field_object::kSuffix, 88},          {numeric_field_object::kSuffixReserve, 92},
    {numeric_field_object::kFixedLeft, 96},       {numeric_field_object::kFixedLeftReserve, 100},
    {numeric_field_object::kFixedRight, 104},     {numeric_field_object::kFixedRightReserve, 108},
    {numeric_field_object::kLeftFill, 112},       {numeric_field_object::kRightFill, 116},
};


}  // namespace

// Decodes one value by the field's type and leaves it in raw. The variant is cleared first, so a
// failed read leaves it empty rather than holding an earlier value.
bool ReadFieldValue(RecordReads& read, DdmFieldValueType type, const long (&lines)[16], RawValue& raw)
{
    CComVariant& value = raw.Variant();
    value.Clear();
    // The type comes from the stream by a plain cast, so it can be negative or above 15; the range
    // is checked before it indexes the table, and such a type then ends in the default case.
    const long line = type >= 0 && type < 16 ? lines[type] : 0;
    switch (static_cast<long>(type)) {
    case 0: {
        signed char v = 0;
        if (!read.Int8(v, line))
            return false;
        // Widened with its sign, so a byte of 0xFF becomes the long -1, while type 1 keeps the
        // same byte as 255.
        value = static_cast<long>(v);
        return true;
    }
    case 1: {
        BYTE v = 0;
        if (!read.UInt8(v, line))
            return false;
        value = v;
        return true;
    }
    case 2: {
        SHORT v = 0;
        if (!read.Int16(v, line))
            return false;
        value = v;
        return true;
    }
    case 3: {
        USHORT v = 0;
        if (!read.UInt16(v, line))
            return false;
        value.vt = VT_UI2;
        value.uiVal = v;
        return true;
    }
    case 4:
    case 5: {
        LONG v = 0;
        // Both types share one signed 32-bit variable, so the unsigned value 4294967295 is kept as
        // -1 with the same bits.
        if (type == 4 ? !read.Int32(v, line) : !read.UInt32(reinterpret_cast<ULONG&>(v), line))
            return false;
        value = static_cast<long>(v);
        return true;
    }
    case 6:
    case 7: {
        double v = 0;
        if (!read.Double(v, line))
            return false;
        value = v;
        return true;
    }
    case 8: {
        BYTE v = 0;
        if (!read.Byte(v, line))
            return false;
        value = static_cast<long>(v);
        return true;
    }
    case 9:
    case 10:
    case 15: {
        DATE v = 0;
        if (!(type == 9 ? read.Date(v, line) : type == 10 ? read.Time(v, line) : read.DateTime(v, line)))
            return false;
        // The tag is set by hand because DATE is a double, and plain assignment would make the
        // variant an ordinary number.
        value.vt = VT_DATE;
        value.date = v;
        return true;
    }
    case 11:
    case 12:
    case 13: {
        LPWSTR text = nullptr;
        if (!read.String(text, line))
            return false;
        raw.SetText(text);  // the string stays in the arena
        return true;
    }
    default:
        return false;
    }
}

const CEPFFieldObject* CEPFFieldObjectInstance::FieldDefinition() const noexcept
{
    // The kind is checked before the downcast, because a definition of another kind has no field
    // members to read.
    return definition && definition->definitionKind == DefinitionKind::Field
               ? static_cast<const CEPFFieldObject*>(definition)
               : nullptr;
}

// This must succeed before the other steps run: it ties the record to its definition and rejects
// one that is not a field, and ReadTail relies on that.
bool CEPFFieldObjectInstance::ReadCommonPart(CEPFFactory* owner, ITSLVReader* reader, StringArena* arena)
{
    return CEPFReportObjectInstance::ReadFromStream(owner, reader, arena) && FieldDefinition();
}

bool CEPFFieldObjectInstance::ReadFieldPart(ITSLVReader* reader, StringArena* arena)
{
    RecordReads read(reader, kFile, arena);
    USHORT index = 0;
    // The format is looked up at once, so it must already be known to the factory; an index
    // without a format fails the record. The font colour stays an index until the object is built.
    if (!read.Index(index, kFieldFormatIndexLine) || !(fieldFormat = factory->LookupFieldFormat(index)))
        return false;
    BYTE flags = 0;
    if (!read.Index(fontColorIndex, kFontColorIndexLine) || !read.UInt16(stringCount, kStringCountLine) ||
        !read.Byte(flags, kFlagsLine))
        return false;
    leftAlignFixedLeft = (flags & 0x01) != 0;
    rightAlignFixedRight = (flags & 0x02) != 0;
    hasAffixes = (flags & 0x04) != 0;
    hasRawValue = (flags & 0x08) != 0;
    allowClipping = (flags & 0x10) != 0;
    if (hasAffixes) {
        // Each string goes to the slot its affix value names, because the array's order is not the
        // stream's.
        for (const AffixRead& affix : kAffixReads)
            if (!read.String(affixes[affix.affix], affix.line))
                return false;
    }
    // next points at the link to fill, first the list head and then the last node's pNext, so
    // nodes keep the stream's order and an empty list needs no special case.
    _VXStringListNode** next = &fieldStrings;
    for (USHORT i = 0; i < stringCount; ++i) {
        LPWSTR text = nullptr;
        if (!read.String(text, kTextLine))
            return false;
        // A null string is consumed but gets no node: with three strings and a null second one,
        // the list has two nodes while stringCount stays 3.
        if (!text)
            continue;
        auto* node = arena->AllocateRecords<_VXStringListNode>();
        if (!node)
            return false;
        node->pNext = nullptr;
        node->pString = text;
        *next = node;
        next = &node->pNext;
    }
    return true;
}

bool CEPFFieldObjectInstance::ReadTail(ITSLVReader* reader, StringArena* arena)
{
    if (!ReadToolTip(reader, arena) || !ReadHyperlink(reader, arena))
        return false;
    if (hasRawValue) {
        RecordReads read(reader, kFile, arena);
        // The definition is used without a null check because ReadCommonPart has already required
        // it.
        if (!ReadFieldValue(read, FieldDefinition()->valueType, kValueLines, rawValue))
            return false;
    }
    return ReadReportPartBookmark(reader, arena);
}

bool CEPFFieldObjectInstance::ReadFromStream(CEPFFactory* owner, ITSLVReader* reader, StringArena* arena)
{
    return ReadCommonPart(owner, reader, arena) && ReadFieldPart(reader, arena) && ReadTail(reader, arena);
}

bool CEPFFieldObjectInstance::CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out)
{
    if (hasAffixes)
        return Build<CNumericFieldObjectInstance>(arena, 333, out, [&](auto& record) { FillAffixes(record); });
    return Build<CFieldObjectInstance>(arena, 349, out, [](auto&) {});
}
