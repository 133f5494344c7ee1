// Expected type-library shape of the sibling stand-in enums and of the outside classes'
// interfaces (string collection, cursor and groups of the data definition model, byte array,
// field format, report-part id and bookmark).
#include "TypeLibTables.h"

namespace typelib_tables {

namespace {

// The four operations every cloneable interface begins with.
std::vector<Member> CloneableMembers() {
    // Params and retval follow the type library's own count: Clone takes one optional argument
    // with a default plus its returned object, so it reads 2, true, 1, 1. CopyTo also has two
    // parameters but returns nothing through the last one, hence false. ClassName is a property
    // get whose single parameter is the returned value. The DISPIDs start at 1001, which leaves
    // small numbers such as 1 to 3 free for the members that an interface adds itself.
    return {
        {L"Clone", 1001, Kind::Method, 2, true, 1, 1},
        {L"CopyTo", 1002, Kind::Method, 2, false, 1, 1},
        {L"Equals", 1003, Kind::Method, 2, true, 0, 0},
        {L"ClassName", 1004, Kind::Get, 1, true, 0, 0},
    };
}

// Builds a full member list by putting the interface's own rows behind the four shared ones. The
// order is part of what is tested: CheckMembers reports a pair whose declaration order differs
// from the table. For ICommonByteArray the result has seven rows, with Clone at position 0, Equals
// at 2, Size at 4 and LoadFromSafeArray at 6, and those positions are the "member #" numbers in
// failure messages.
std::vector<Member> CloneableThen(std::vector<Member> own) {
    // Each call gets a fresh vector, so the rows appended for one interface cannot show up in
    // another.
    std::vector<Member> members = CloneableMembers();
    // The own rows go in at the end and keep their order; an empty list would leave just the four
    // shared rows.
    members.insert(members.end(), own.begin(), own.end());
    return members;
}

}  // namespace

// Hands out the one table of this family, which the per-family test walks and the whole-library
// test uses to collect known names. An interface with an empty member list is still checked: the
// library must declare no member for it, since CheckMembers reports whatever it finds beyond the
// table. A property that can be read and written takes two rows with the same name and DISPID, one
// Get and one Put, because each accessor is a separate function in the library.
const Family& SiblingsFamily() {
    // The braces fill Family by position: name, interfaces, enums, coclasses, records, so
    // reordering the fields of that struct would break this table; the two empty lists at the end
    // mean that no coclass and no record is expected here. Enum rows are compared by position and
    // by value, and the two can differ: in RdmAreaSectionKind the row at position 6 has the value
    // 7 and the last row, at position 8, has 255. Rows therefore have to stay in declaration
    // order, and a new one belongs where the library declares it.
    static const Family family{
        L"Siblings",
        {
            {L"IDdmStringCollection", true, false, CloneableThen({
                {L"_NewEnum", -4, Kind::Get, 1, true, 0, 0},
                {L"Item", 0, Kind::Get, 2, true, 0, 0},
                {L"Count", 1010, Kind::Get, 1, true, 0, 0},
                {L"Add", 1011, Kind::Method, 1, false, 0, 0},
            })},
            {L"IDdmCursor", true, false, {}},
            {L"IDdmGroups", true, false, {}},
            // Clone first and Equals third are the slots the graphic objects rely on;
            // LoadFromSafeArray comes after them.
            {L"ICommonByteArray", true, false, CloneableThen({
                {L"Size", 1, Kind::Get, 1, true, 0, 0},
                {L"SaveToSafeArray", 2, Kind::Method, 1, true, 0, 0},
                {L"LoadFromSafeArray", 3, Kind::Method, 2, false, 0, 0},
            })},
            {L"IVMXFieldFormat", true, false, CloneableThen({
                {L"StringFormat", 1, Kind::Get, 1, true, 0, 0},
                {L"StringFormat", 1, Kind::Put, 1, false, 0, 0},
            })},
            {L"IVMXReportPartID", true, false, CloneableThen({
                {L"Name", 1, Kind::Get, 1, true, 0, 0},
                {L"Name", 1, Kind::Put, 1, false, 0, 0},
                {L"DataContext", 2, Kind::Get, 1, true, 0, 0},
                {L"DataContext", 2, Kind::Put, 1, false, 0, 0},
            })},
            {L"IVMXReportPartBookmark", true, false, CloneableThen({
                {L"ReportURI", 1, Kind::Get, 1, true, 0, 0},
                {L"ReportURI", 1, Kind::Put, 1, false, 0, 0},
                {L"ReportPartID", 2, Kind::Get, 1, true, 0, 0},
                {L"ReportPartID", 2, Kind::Put, 1, false, 0, 0},
            })},
        },
        {
            // Values and words of the XML tag maps of these enums.
            {L"RdmLineStyle", {
                {L"rdmLineStyleNoLine", 0}, {L"rdmLineStyleSingle", 1},
                {L"rdmLineStyleDouble", 2}, {L"rdmLineStyleDashed", 3},
                {L"rdmLineStyleDotted", 4},
            }},
            {L"RdmAlignment", {
                {L"rdmAlignmentDefault", 0}, {L"rdmAlignmentLeft", 1},
                {L"rdmAlignmentHorizontalCenter", 2}, {L"rdmAlignmentRight", 3},
                {L"rdmAlignmentJustified", 4}, {L"rdmAlignmentDecimal", 5},
            }},
            {L"RdmAreaSectionKind", {
                {L"rdmAreaSectionKindInvalid", 0}, {L"rdmAreaSectionKindReportHeader", 1},
                {L"rdmAreaSectionKindPageHeader", 2}, {L"rdmAreaSectionKindGroupHeader", 3},
                {L"rdmAreaSectionKindDetail", 4}, {L"rdmAreaSectionKindGroupFooter", 5},
                {L"rdmAreaSectionKindPageFooter", 7}, {L"rdmAreaSectionKindReportFooter", 8},
                {L"rdmAreaSectionKindWholeReport", 255},
            }},
            {L"RdmTextRotationAngle", {
                {L"rdmTextRotationAngleRotate0", 0}, {L"rdmTextRotationAngleRotate90", 1},
                {L"rdmTextRotationAngleRotate270", 2},
            }},
            {L"RdmTextFormat", {
                {L"rdmTextFormatStandardText", 0}, {L"rdmTextFormatRTFText", 1},
                {L"rdmTextFormatHTMLText", 2},
            }},
            {L"RdmReadingOrder", {
                {L"rdmReadingOrderLeftToRight", 0}, {L"rdmReadingOrderRightToLeft", 1},
            }},
            {L"RdmLineSpacingType", {
                {L"rdmLineSpacingTypeMultiple", 0}, {L"rdmLineSpacingTypeExact", 1},
            }},
            {L"RdmPaperOrientation", {
                {L"rdmPaperOrientationDefault", 0}, {L"rdmPaperOrientationPortrait", 1},
                {L"rdmPaperOrientationLandscape", 2},
            }},
            {L"RdmPaperSize", {
                {L"rdmPaperSizeDefault", 0},
                {L"rdmPaperSizePaperLetter", 1},
                {L"rdmPaperSizePaperLetterSmall", 2},
                {L"rdmPaperSizePaperTabloid", 3},
                {L"rdmPaperSizePaperLedger", 4},
                {L"rdmPaperSizePaperLegal", 5},
                {L"rdmPaperSizePaperStatement", 6},
                {L"rdmPaperSizePaperExecutive", 7},
                {L"rdmPaperSizePaperA3", 8},
                {L"rdmPaperSizePaperA4", 9},
                {L"rdmPaperSizePaperA4Small", 10},
                {L"rdmPaperSizePaperA5", 11},
                {L"rdmPaperSizePaperB4", 12},
                {L"rdmPaperSizePaperB5", 13},
                {L"rdmPaperSizePaperFolio", 14},
                {L"rdmPaperSizePaperQuarto", 15},
                {L"rdmPaperSizePaper10x14", 16},
                {L"rdmPaperSizePaper11x17", 17},
                {L"rdmPaperSizePaperNote", 18},
                {L"rdmPaperSizePaperEnvelope9", 19},
                {L"rdmPaperSizePaperEnvelope10", 20},
                {L"rdmPaperSizePaperEnvelope11", 21},
                {L"rdmPaperSizePaperEnvelope12", 22},
                {L"rdmPaperSizePaperEnvelope14", 23},
                {L"rdmPaperSizePaperCsheet", 24},
                {L"rdmPaperSizePaperDsheet", 25},
                {L"rdmPaperSizePaperEsheet", 26},
                {L"rdmPaperSizePaperEnvelopeDL", 27},
                {L"rdmPaperSizePaperEnvelopeC5", 28},
                {L"rdmPaperSizePaperEnvelopeC3", 29},
                {L"rdmPaperSizePaperEnvelopeC4", 30},
                {L"rdmPaperSizePaperEnvelopeC6", 31},
                {L"rdmPaperSizePaperEnvelopeC65", 32},
                {L"rdmPaperSizePaperEnvelopeB4", 33},
                {L"rdmPaperSizePaperEnvelopeB5", 34},
                {L"rdmPaperSizePaperEnvelopeB6", 35},
                {L"rdmPaperSizePaperEnvelopeItaly", 36},
                {L"rdmPaperSizePaperEnvelopeMonarch", 37},
                {L"rdmPaperSizePaperEnvelopePersonal", 38},
                {L"rdmPaperSizePaperFanfoldUS", 39},
                {L"rdmPaperSizePaperFanfoldStdGerman", 40},
                {L"rdmPaperSizePaperFanfoldLegalGerman", 41},
                {L"rdmPaperSizeUser", 256},
            }},
            // Tag words without their "xsd:" prefix; 19 is not used.
            {L"DdmFieldValueType", {
                {L"ddmFieldValueTypeByte", 0},
                {L"ddmFieldValueTypeUnsignedByte", 1},
                {L"ddmFieldValueTypeShort", 2},
                {L"ddmFieldValueTypeUnsignedShort", 3},
                {L"ddmFieldValueTypeLong", 4},
                {L"ddmFieldValueTypeUnsignedLong", 5},
                {L"ddmFieldValueTypeXsdDecimal", 6},
                {L"ddmFieldValueTypeCurrency", 7},
                {L"ddmFieldValueTypeBoolean", 8},
                {L"ddmFieldValueTypeDate", 9},
                {L"ddmFieldValueTypeTime", 10},
                {L"ddmFieldValueTypeString", 11},
                {L"ddmFieldValueTypeTransientMemo", 12},
                {L"ddmFieldValueTypePersistentMemo", 13},
                {L"ddmFieldValueTypeBlob", 14},
                {L"ddmFieldValueTypeDateTime", 15},
                {L"ddmFieldValueTypeDecimal", 16},
                {L"ddmFieldValueTypeInt64s", 17},
                {L"ddmFieldValueTypeInt64u", 18},
                {L"ddmFieldValueTypeBitmap", 20},
                {L"ddmFieldValueTypeIcon", 21},
                {L"ddmFieldValueTypePicture", 22},
                {L"ddmFieldValueTypeOle", 23},
                {L"ddmFieldValueTypeChart", 24},
                {L"ddmFieldValueTypeSameAsInput", 25},
                {L"ddmFieldValueTypeUnknown", 255},
            }},
        },
        {},
        {},
    };
    // The static is built on the first call and lives until the program ends, so callers may keep
    // its address, as AllFamilies does.
    return family;
}

}  // namespace typelib_tables
