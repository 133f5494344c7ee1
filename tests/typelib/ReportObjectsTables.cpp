// Expected type-library shape of the report object instances: the report object kinds with
// their Ex interfaces, the place-holder, the drawing objects, the grid areas, their enums, the
// string-list record and the coclasses.
#include "TypeLibTables.h"

#include <cstddef>

#include "Orvane.h"

// Compiled clients walk string lists through raw pointers, so the record keeps its exact 32-bit
// layout: two pointers, eight bytes.
static_assert(sizeof(void*) == 4, "the string-list record is laid out for 32-bit Windows");
// With four-byte pointers pNext fills bytes 0 to 3 and pString bytes 4 to 7. In a 64-bit build
// pString would start at 8 and the record would grow to 16 bytes, which is why the pointer size is
// checked first.
static_assert(offsetof(_VXStringListNode, pNext) == 0, "_VXStringListNode::pNext at 0");
static_assert(offsetof(_VXStringListNode, pString) == 4, "_VXStringListNode::pString at 4");
// Catches what the two offsets cannot: a field added after pString would leave both of them
// unchanged but make the record longer.
static_assert(sizeof(_VXStringListNode) == 8, "_VXStringListNode is 8 bytes");

namespace typelib_tables {
namespace {

using Members = std::vector<Member>;

// A get/put pair: the getter's value is its [out, retval] parameter.
void Prop(Members& m, const wchar_t* name, DISPID id) {
    // Appends to the caller's list, so the order of the calls is the order of the table. Prop(m,
    // L"Width", 3) adds a Width get and a Width put, both with DISPID 3 and one parameter; the
    // retval mark is set on the get alone.
    m.push_back({name, id, Kind::Get, 1, true, 0, 0});
    m.push_back({name, id, Kind::Put, 1, false, 0, 0});
}

// For properties that can be set but not read: without a get row, no getter is expected. Use it
// instead of Prop, not after it, or the put would be listed twice.
void PutOnly(Members& m, const wchar_t* name, DISPID id) {
    m.push_back({name, id, Kind::Put, 1, false, 0, 0});
}

// Clone(DeepClone = true, [retval] clone), CopyTo(target, DeepCopy = true),
// Equals(other, [retval] result), ClassName (get only).
void Cloneable(Members& m) {
    // The two closing ones say that one parameter is optional and that it has a default. In this
    // family the deep flag is optional throughout, so the helper has no switch for it.
    m.push_back({L"Clone", 1001, Kind::Method, 2, true, 1, 1});
    m.push_back({L"CopyTo", 1002, Kind::Method, 2, false, 1, 1});
    m.push_back({L"Equals", 1003, Kind::Method, 2, true, 0, 0});
    // ClassName has a get but no put, so it is written as a row of its own; Prop would add a
    // setter.
    m.push_back({L"ClassName", 1004, Kind::Get, 1, true, 0, 0});
}

// The members of a custom interface: each takes one parameter, none is a retval.
Members ExMethods(std::initializer_list<const wchar_t*> names) {
    // The 0 is a filler for the DISPID, which custom interfaces do not have. The parameter count
    // is fixed at one, so a method with another count cannot go through this helper.
    Members m;
    for (const wchar_t* n : names) m.push_back({n, 0, Kind::Method, 1, false, 0, 0});
    return m;
}

// RowNumber (93) and ColumnNumber (94) of the in-grid variants.
Members InGrid() {
    // Shared by the in-grid variants of the field, numeric field, text and string field
    // interfaces. Their plain counterparts go no higher than 80, so 93 and 94 cannot collide with
    // an inherited DISPID.
    Members m;
    Prop(m, L"RowNumber", 93);
    Prop(m, L"ColumnNumber", 94);
    return m;
}

// The members common to the report object kinds, with DISPIDs up to 31. Kind-specific tables in
// this file start at 41 or above and so stay clear of them. The list has 56 rows: 4 cloneable, 22
// properties of two rows each, 6 methods and 2 put-only properties.
Members ReportObjectInstance() {
    Members m;
    Cloneable(m);
    Prop(m, L"OffsetX", 1);
    Prop(m, L"OffsetY", 2);
    Prop(m, L"Width", 3);
    Prop(m, L"Height", 4);
    Prop(m, L"Kind", 5);
    Prop(m, L"Visible", 6);
    Prop(m, L"ToolTipText", 7);
    Prop(m, L"HyperLink", 8);
    Prop(m, L"Border", 9);
    // 10 is not used.
    Prop(m, L"SplitAtTop", 11);
    Prop(m, L"SplitAtBottom", 12);
    Prop(m, L"ReportObjectName", 13);
    Prop(m, L"StyleSheetName", 14);
    Prop(m, L"Rotation", 15);
    Prop(m, L"HorizontalAlignment", 16);
    Prop(m, L"DataContext", 17);
    Prop(m, L"OverriddenInfo", 18);
    // These three methods have no retval mark. For the first two the single parameter carries the
    // answer; IsPropertyOverridden also takes the property to ask about, hence its count of two.
    m.push_back({L"GetObjectText", 19, Kind::Method, 1, false, 0, 0});
    m.push_back({L"CanBeDrillDown", 20, Kind::Method, 1, false, 0, 0});
    m.push_back({L"IsPropertyOverridden", 21, Kind::Method, 2, false, 0, 0});
    Prop(m, L"ReportPartBookmark", 22);
    // HasHyperLink and HasReportPartBookmark look alike but differ in the retval mark, false for
    // the first and true for the second. Making the two rows uniform would change the expected
    // shape.
    m.push_back({L"HasHyperLink", 23, Kind::Method, 1, false, 0, 0});
    m.push_back({L"HasReportPartBookmark", 24, Kind::Method, 1, true, 0, 0});
    Prop(m, L"Highlight", 25);
    Prop(m, L"GroupNamePath", 26);
    Prop(m, L"GroupName", 27);
    Prop(m, L"HasObjectEnded", 28);
    // HasBookmark and HasPartsDrilldown are the two members of this family that have a setter and
    // no getter.
    PutOnly(m, L"HasBookmark", 29);
    PutOnly(m, L"HasPartsDrilldown", 30);
    m.push_back({L"HasReportPartDrilldown", 31, Kind::Method, 1, true, 0, 0});
    return m;
}

// Starts at 41, leaving the lower numbers to the common report object members. Three properties
// give six rows.
Members CrossTab() {
    Members m;
    Prop(m, L"GridAreas", 41);
    Prop(m, L"GridLines", 42);
    Prop(m, L"InGridReportObjectInstances", 43);
    return m;
}

// Uses 61 and 62, while the section heading below starts at 41 like the cross-tab. Equal numbers
// on unrelated interfaces do not conflict.
Members Olap() {
    Members m;
    Prop(m, L"SectionHeadingInstance", 61);
    Prop(m, L"GridObjectInstance", 62);
    return m;
}

Members OlapSectHead() {
    Members m;
    Prop(m, L"InSectHeadObjectInstances", 41);
    return m;
}

// Thirteen properties run from 41 to 53 without a gap. The numeric field's own members start at
// 71, above this range.
Members Field() {
    Members m;
    Prop(m, L"FieldName", 41);
    Prop(m, L"FieldType", 42);
    Prop(m, L"FieldValueType", 43);
    Prop(m, L"IsConstantField", 44);
    Prop(m, L"IsPrintTimeField", 45);
    Prop(m, L"FontColor", 46);
    Prop(m, L"FieldFormat", 47);
    Prop(m, L"LeftAlignFixedLeft", 48);
    Prop(m, L"RightAlignFixedRight", 49);
    Prop(m, L"AllowClipping", 50);
    Prop(m, L"FieldStrings", 51);
    Prop(m, L"FieldHasRawValue", 52);
    Prop(m, L"RawData", 53);
    return m;
}

// The order of this array is part of the expected result, because NumericField numbers the names
// by position: FixedLeft is 71, LeftFill 75, Prefix 77 and SuffixReserve 80. Inserting a name in
// the middle would shift the DISPIDs of those after it.
const wchar_t* const kAffixes[] = {L"FixedLeft",  L"FixedLeftReserve", L"FixedRight",
                                   L"FixedRightReserve", L"LeftFill", L"RightFill",
                                   L"Prefix",     L"PrefixReserve",    L"Suffix",
                                   L"SuffixReserve"};

Members NumericField() {
    Members m;
    DISPID id = 71;
    // The post-increment passes the current number to Prop and then moves on. Both rows of a
    // property therefore share one DISPID, and the ten names use 71 to 80.
    for (const wchar_t* a : kAffixes) Prop(m, a, id++);
    return m;
}

// A getter and a setter for each of the ten names in kAffixes, twenty methods in all. The list is
// written out and not derived from the array, so a name added there has to be added here twice.
Members NumericFieldEx() {
    return ExMethods({L"getFixedLeft", L"setFixedLeft", L"getFixedLeftReserve",
                      L"setFixedLeftReserve", L"getFixedRight", L"setFixedRight",
                      L"getFixedRightReserve", L"setFixedRightReserve", L"getLeftFill",
                      L"setLeftFill", L"getRightFill", L"setRightFill", L"getPrefix",
                      L"setPrefix", L"getPrefixReserve", L"setPrefixReserve", L"getSuffix",
                      L"setSuffix", L"getSuffixReserve", L"setSuffixReserve"});
}

// Four properties and one method, nine rows. SetUpDefaultObject continues the numbering at 45 and
// has one parameter without a retval mark.
Members Text() {
    Members m;
    Prop(m, L"StartLineNumber", 41);
    Prop(m, L"EndLineNumber", 42);
    Prop(m, L"VerticalStartOffset", 43);
    Prop(m, L"Paragraphs", 44);
    m.push_back({L"SetUpDefaultObject", 45, Kind::Method, 1, false, 0, 0});
    return m;
}

// Has the same four names as the start of the field table, but with DISPIDs 30 higher: FieldName
// is 71 here and 41 there. The higher range also avoids 41 to 45 of the text table, so the rows
// cannot be shared with Field().
Members StringField() {
    Members m;
    Prop(m, L"FieldName", 71);
    Prop(m, L"FieldType", 72);
    Prop(m, L"FieldValueType", 73);
    Prop(m, L"IsConstantField", 74);
    return m;
}

// Numbering begins at 42; 41 has no row in this table. Moving the properties down to close the gap
// would change the expected DISPIDs.
Members Graphic() {
    Members m;
    Prop(m, L"ImageFormat", 42);
    Prop(m, L"ImageData", 43);
    Prop(m, L"ImageByteArray", 44);
    return m;
}

// The same property name has three different DISPIDs in this family: 61 here, 41 on the field and
// 71 on the string field.
Members BlobField() {
    Members m;
    Prop(m, L"FieldName", 61);
    return m;
}

Members Analysis() {
    Members m;
    Prop(m, L"AnalysisGridType", 61);
    return m;
}

// Takes 50 to 53, above the 42 to 44 used by the graphic table.
Members Flash() {
    Members m;
    Prop(m, L"SWFLocation", 50);
    Prop(m, L"ParamNames", 51);
    Prop(m, L"ParamValues", 52);
    Prop(m, L"IsEmbedded", 53);
    return m;
}

// The subreport numbers are spread over three tables: 41, 42 and 45 here, 43 in Subreport(), 46
// and 47 in OnDemandSubreport(). Number 44 is in none of them. Look at the three together before
// giving out a new DISPID.
Members SubreportBase() {
    Members m;
    Prop(m, L"SubreportName", 41);
    Prop(m, L"FontColor", 42);
    Prop(m, L"TabText", 45);
    return m;
}

Members Subreport() {
    Members m;
    Prop(m, L"SubreportPageObject", 43);
    return m;
}

Members OnDemandSubreport() {
    Members m;
    Prop(m, L"OnDemandSubreportIndex", 46);
    Prop(m, L"OnDemandSubreportDisplayString", 47);
    return m;
}

// Carries its own cloneable rows and reuses the numbers of the common report object members:
// offsets and size at 1 to 4 and ToolTipText at 7. Numbers 5 and 6, Kind and Visible over there,
// have no row here.
Members PlaceHolder() {
    Members m;
    Cloneable(m);
    Prop(m, L"OffsetX", 1);
    Prop(m, L"OffsetY", 2);
    Prop(m, L"Width", 3);
    Prop(m, L"Height", 4);
    Prop(m, L"ToolTipText", 7);
    return m;
}

// Leaves out the cloneable members; the line, box and grid line tables add them one level down.
// Numbers 1 to 9 are taken here, so those tables start their own properties at 21 or 41.
Members Drawing() {
    Members m;
    Prop(m, L"StartX", 1);
    Prop(m, L"StartY", 2);
    Prop(m, L"EndX", 3);
    Prop(m, L"EndY", 4);
    Prop(m, L"LineColor", 5);
    Prop(m, L"LineStyle", 6);
    Prop(m, L"LineThickness", 7);
    Prop(m, L"ObjectName", 8);
    Prop(m, L"StyleSheetName", 9);
    return m;
}

// A line adds no property, so its table consists of the four cloneable rows.
Members Line() {
    Members m;
    Cloneable(m);
    return m;
}

// Four cloneable rows and six properties give sixteen rows. The properties start at 41, well above
// the drawing members.
Members Box() {
    Members m;
    Cloneable(m);
    Prop(m, L"FillColor", 41);
    Prop(m, L"CornerEllipseWidth", 42);
    Prop(m, L"CornerEllipseHeight", 43);
    Prop(m, L"TopClosed", 44);
    Prop(m, L"BottomClosed", 45);
    Prop(m, L"HasDropShadow", 46);
    return m;
}

Members GridLine() {
    Members m;
    Cloneable(m);
    Prop(m, L"GridLineType", 21);
    return m;
}

// Declares the cloneable members and uses 1 to 5. The row, column and label tables begin at 21 and
// do not call Cloneable.
Members GridArea() {
    Members m;
    Cloneable(m);
    Prop(m, L"OffsetX", 1);
    Prop(m, L"OffsetY", 2);
    Prop(m, L"Width", 3);
    Prop(m, L"Height", 4);
    Prop(m, L"BackgroundColor", 5);
    return m;
}

Members GridRow() {
    Members m;
    Prop(m, L"RowNumber", 21);
    Prop(m, L"IsGrandTotalRow", 22);
    return m;
}

// Mirrors the row table with the same two DISPIDs. The names differ, so the two tables cannot
// share a helper the way the in-grid variants do.
Members GridColumn() {
    Members m;
    Prop(m, L"ColumnNumber", 21);
    Prop(m, L"IsGrandTotalColumn", 22);
    return m;
}

// Holds a start and an end number for both rows and columns, where the row and column tables have
// a single number.
Members GridLabel() {
    Members m;
    Prop(m, L"StartRowNumber", 21);
    Prop(m, L"EndRowNumber", 22);
    Prop(m, L"StartColumnNumber", 23);
    Prop(m, L"EndColumnNumber", 24);
    Prop(m, L"HasText", 25);
    return m;
}

// Fills the family field by field: name, interfaces, enums, coclasses, records. Six dual
// interfaces have no coclass row: the report object, graphic, analysis, subreport base, drawing
// and grid area interfaces.
Family Build() {
    Family f;
    f.name = L"ReportObjects";

    // Each dual interface lists only the members it declares itself; the ones it inherits are
    // checked on its base. The Ex interfaces are hidden custom interfaces (no DISPIDs).
    f.interfaces = {
        {L"IVMXReportObjectInstance", true, false, ReportObjectInstance()},
        {L"IVMXReportObjectInstanceEx", false, true,
         ExMethods({L"getToolTipText", L"setToolTipText", L"getHyperLink", L"setHyperLink",
                    L"getReportObjectName", L"setReportObjectName", L"getStyleSheetName",
                    L"setStyleSheetName", L"getDataContext", L"setDataContext",
                    L"GetObjectText", L"getGroupNamePath", L"setGroupNamePath",
                    L"getGroupName", L"setGroupName"})},
        {L"IVMXCrossTabObjectInstance", true, false, CrossTab()},
        {L"IVMXOlapSectHeadObjectInstance", true, false, OlapSectHead()},
        {L"IVMXOlapObjectInstance", true, false, Olap()},
        {L"IVMXFieldObjectInstance", true, false, Field()},
        {L"IVMXFieldObjectInstanceInGrid", true, false, InGrid()},
        {L"IVMXFieldObjectInstanceEx", false, true,
         ExMethods({L"getFieldName", L"setFieldName", L"getFieldStrings", L"setFieldStrings"})},
        {L"IVMXNumericFieldObjectInstance", true, false, NumericField()},
        {L"IVMXNumericFieldObjectInstanceInGrid", true, false, InGrid()},
        {L"IVMXNumericFieldObjectInstanceEx", false, true, NumericFieldEx()},
        {L"IVMXTextObjectInstance", true, false, Text()},
        {L"IVMXTextObjectInstanceInGrid", true, false, InGrid()},
        {L"IVMXStringFieldObjectInstance", true, false, StringField()},
        {L"IVMXStringFieldObjectInstanceInGrid", true, false, InGrid()},
        {L"IVMXStringFieldObjectInstanceEx", false, true,
         ExMethods({L"getFieldName", L"setFieldName"})},
        {L"IVMXGraphicObjectInstance", true, false, Graphic()},
        {L"IVMXOleObjectInstance", true, false, {}},
        {L"IVMXBlobFieldObjectInstance", true, false, BlobField()},
        {L"IVMXAnalysisObjectInstance", true, false, Analysis()},
        {L"IVMXChartObjectInstance", true, false, {}},
        {L"IVMXMapObjectInstance", true, false, {}},
        {L"IVMXFlashObjectInstance", true, false, Flash()},
        {L"IVMXFlashObjectInstanceEx", false, true,
         ExMethods({L"getSWFLocation", L"setSWFLocation", L"getParamNames", L"setParamNames",
                    L"getParamValues", L"setParamValues", L"getIsEmbedded",
                    L"setIsEmbedded"})},
        {L"IVMXSubreportObjectInstanceBase", true, false, SubreportBase()},
        {L"IVMXSubreportObjectInstance", true, false, Subreport()},
        {L"IVMXOnDemandSubreportObjectInstance", true, false, OnDemandSubreport()},
        {L"IVMXSubreportObjectInstanceBaseEx", false, true,
         ExMethods({L"getSubreportName", L"setSubreportName", L"getTabText", L"setTabText"})},
        {L"IVMXOnDemandSubreportObjectInstanceEx", false, true,
         ExMethods({L"getOnDemandSubreportDisplayString",
                    L"setOnDemandSubreportDisplayString"})},
        {L"IVMXPlaceHolderObjectInstance", true, false, PlaceHolder()},
        {L"IVMXPlaceHolderObjectInstanceEx", false, true,
         ExMethods({L"getToolTipText", L"setToolTipText"})},
        {L"IVMXDrawingObjectInstance", true, false, Drawing()},
        {L"IVMXLineObjectInstance", true, false, Line()},
        {L"IVMXBoxObjectInstance", true, false, Box()},
        {L"IVMXGridLineInstance", true, false, GridLine()},
        {L"IVMXGridAreaInstance", true, false, GridArea()},
        {L"IVMXGridRowInstance", true, false, GridRow()},
        {L"IVMXGridColumnInstance", true, false, GridColumn()},
        {L"IVMXGridLabelInstance", true, false, GridLabel()},
    };

    // The values are explicit because the starting points differ: object kinds and image formats
    // begin at 1, field kinds and analysis grids at 0, grid lines at -1 for the undefined case.
    // Each in-grid kind directly follows its plain kind, such as 1 and 2 for fields. The on-demand
    // subreport has a coclass below but no object kind of its own.
    f.enums = {
        {L"VxObjectInstanceKindEnum",
         {{L"vxObjectInstanceKindFieldObject", 1},
          {L"vxObjectInstanceKindFieldObjectInGrid", 2},
          {L"vxObjectInstanceKindNumericFieldObject", 3},
          {L"vxObjectInstanceKindNumericFieldObjectInGrid", 4},
          {L"vxObjectInstanceKindTextObject", 5},
          {L"vxObjectInstanceKindTextObjectInGrid", 6},
          {L"vxObjectInstanceKindStringFieldObject", 7},
          {L"vxObjectInstanceKindStringFieldObjectInGrid", 8},
          {L"vxObjectInstanceKindSubreportObject", 9},
          {L"vxObjectInstanceKindOleObject", 10},
          {L"vxObjectInstanceKindChartObject", 11},
          {L"vxObjectInstanceKindBlobFieldObject", 12},
          {L"vxObjectInstanceKindMapObject", 13},
          {L"vxObjectInstanceKindPlaceHolderObject", 14},
          {L"vxObjectInstanceKindCrossTabObject", 15},
          {L"vxObjectInstanceKindOlapObject", 16},
          {L"vxObjectInstanceKindOlapSectionHead", 17},
          {L"vxObjectInstanceKindFlashObject", 18}}},
        {L"VxRuntimeFieldKindEnum",
         {{L"vxRuntimeFieldKindUnknownField", 0},
          {L"vxRuntimeFieldKindDatabaseField", 1},
          {L"vxRuntimeFieldKindOlapDimensionField", 2},
          {L"vxRuntimeFieldKindOlapDataField", 3},
          {L"vxRuntimeFieldKindOlapCrossTabField", 4},
          {L"vxRuntimeFieldKindFormulaField", 5},
          {L"vxRuntimeFieldKindSummaryField", 6},
          {L"vxRuntimeFieldKindSpecialVarField", 7},
          {L"vxRuntimeFieldKindGroupNameField", 8},
          {L"vxRuntimeFieldKindPromptingVarField", 9}}},
        {L"VxImageFormatEnum",
         {{L"vxImageFormatDIB", 1},
          {L"vxImageFormatJPEG", 2},
          {L"vxImageFormatMetafile", 3},
          {L"vxImageFormatEnhancedMetafile", 4},
          {L"vxImageFormatSWF", 5}}},
        {L"VxAnalysisGridEnum",
         {{L"vxAnalysisGridGroup", 0},
          {L"vxAnalysisGridDetail", 1},
          {L"vxAnalysisGridCrossTab", 2},
          {L"vxAnalysisGridOlap", 3}}},
        {L"VxGridLineEnum",
         {{L"vxGridLineUndefined", -1},
          {L"vxGridLineRowLabelsVerticalLine", 0},
          {L"vxGridLineRowLabelsHorizontalLine", 1},
          {L"vxGridLineRowLabelsTopBorder", 2},
          {L"vxGridLineRowLabelsBottomBorder", 3},
          {L"vxGridLineRowLabelsLeftBorder", 4},
          {L"vxGridLineRowLabelsRightBorder", 5},
          {L"vxGridLineColumnLabelsVerticalLine", 6},
          {L"vxGridLineColumnLabelsHorizontalLine", 7},
          {L"vxGridLineColumnLabelsTopBorder", 8},
          {L"vxGridLineColumnLabelsBottomBorder", 9},
          {L"vxGridLineColumnLabelsLeftBorder", 10},
          {L"vxGridLineColumnLabelsRightBorder", 11},
          {L"vxGridLineCellsVerticalLine", 12},
          {L"vxGridLineCellsHorizontalLine", 13},
          {L"vxGridLineCellsBottomBorder", 14},
          {L"vxGridLineCellsRightBorder", 15},
          {L"vxGridLineRowCellGrandTotalLine", 16},
          {L"vxGridLineRowLabelGrandTotalLine", 17},
          {L"vxGridLineColumnCellGrandTotalLine", 18},
          {L"vxGridLineColumnLabelGrandTotalLine", 19}}},
    };

    // The coclass of each kind is its class name without the leading C.
    f.coclasses = {
        {L"FieldObjectInstance", L"IVMXFieldObjectInstance"},
        {L"FieldObjectInstanceInGrid", L"IVMXFieldObjectInstanceInGrid"},
        {L"NumericFieldObjectInstance", L"IVMXNumericFieldObjectInstance"},
        {L"NumericFieldObjectInstanceInGrid", L"IVMXNumericFieldObjectInstanceInGrid"},
        {L"TextObjectInstance", L"IVMXTextObjectInstance"},
        {L"TextObjectInstanceInGrid", L"IVMXTextObjectInstanceInGrid"},
        {L"StringFieldObjectInstance", L"IVMXStringFieldObjectInstance"},
        {L"StringFieldObjectInstanceInGrid", L"IVMXStringFieldObjectInstanceInGrid"},
        {L"SubreportObjectInstance", L"IVMXSubreportObjectInstance"},
        {L"OnDemandSubreportObjectInstance", L"IVMXOnDemandSubreportObjectInstance"},
        {L"OleObjectInstance", L"IVMXOleObjectInstance"},
        {L"ChartObjectInstance", L"IVMXChartObjectInstance"},
        {L"BlobFieldObjectInstance", L"IVMXBlobFieldObjectInstance"},
        {L"MapObjectInstance", L"IVMXMapObjectInstance"},
        {L"FlashObjectInstance", L"IVMXFlashObjectInstance"},
        {L"CrossTabObjectInstance", L"IVMXCrossTabObjectInstance"},
        {L"OlapObjectInstance", L"IVMXOlapObjectInstance"},
        {L"OlapSectHeadObjectInstance", L"IVMXOlapSectHeadObjectInstance"},
        {L"PlaceHolderObjectInstance", L"IVMXPlaceHolderObjectInstance"},
        {L"LineObjectInstance", L"IVMXLineObjectInstance"},
        {L"BoxObjectInstance", L"IVMXBoxObjectInstance"},
        {L"GridLineInstance", L"IVMXGridLineInstance"},
        {L"GridRowInstance", L"IVMXGridRowInstance"},
        {L"GridColumnInstance", L"IVMXGridColumnInstance"},
        {L"GridLabelInstance", L"IVMXGridLabelInstance"},
    };

    // The family carries just the record's name; its offsets and size are fixed at compile time by
    // the assertions at the top.
    f.records = {L"_VXStringListNode"};
    return f;
}

}  // namespace

// Build runs once, on the first call. The object then lasts until the program ends, so the
// returned reference stays valid, and being const it cannot be changed by one test for the next.
const Family& ReportObjectsFamily() {
    static const Family family = Build();
    return family;
}

}  // namespace typelib_tables
