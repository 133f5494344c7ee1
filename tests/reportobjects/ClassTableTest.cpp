// The report objects, the drawing objects (line, box, grid line) and the grid areas (row, column,
// label) as a client sees them through the registered server, one table of cases for all: the
// interfaces each answers, its class name and defaults, values kept as put, clones and copies that
// compare equal, every property taking part in Equals, and the XML form: element order, a load
// that compares equal both ways, and a second save that writes the same text.
#include <gtest/gtest.h>

#include <windows.h>
#include <msxml2.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ComClient.h"
#include "HostSaveContext.h"
#include "LateBound.h"
#include "ObjectChecks.h"
#include "Orvane.h"
#include "RegisteredClassFactory.h"
#include "XmlTestDocument.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"
#include "atl/CComVariant.h"

namespace {

// One row of a class's value table, read and written late bound by name. Two rules hold the tests
// together: sample and other must be values that Equals tells apart, and at least one sample in a
// class's list must differ from its initial value, because an object filled with samples is
// expected to be unequal to a new one. A single row may break the second rule: StyleSheetName of
// the drawing objects has an empty sample and an empty default, and the rows beside it make the
// difference.
struct Property {
    const wchar_t* name;
    const wchar_t* initial;  // as TextOf writes it (late bound, a null string reads as empty)
    CComVariant sample;      // a value to put
    CComVariant other;       // a second value that differs from it
};

// Everything the table-driven tests know about one class. The coclass name carries no ProgID
// prefix; Create adds it. The string pointers are kept as given, so they have to be literals or
// other text that lives as long as the table.
struct ClassCase {
    const wchar_t* coclass;
    // The first entry has a second role: it is passed to ExpectInterfaceIds as the class's main
    // interface, so a new interface must not be put in front of it.
    std::vector<IID> interfaces;       // in the order of the class's interface table
    std::vector<Property> properties;  // the copied, compared and saved values, in XML order
    // Left empty when every value is one element and there is nothing else in the save; the XML
    // test then takes the property names as the expected tags. A class that also writes nested
    // objects or collections has to give the whole list, as the comparison is exact in content and
    // order.
    std::vector<std::wstring> xmlTags;  // the elements of a save when they are more than the values
};

// Shared by the flag rows. Cases() copies these two when it is first called, which happens inside
// a test body, so they are built by then.
const CComVariant kTrue(true);
const CComVariant kFalse(false);

std::vector<Property> DrawingProperties()
{
    // StartY and EndX sit at the two ends of a 32-bit long: 0x7FFFFFFF is 2147483647, and the cast
    // of 0x80000000UL gives -2147483648. A save or load that went through a narrower or unsigned
    // type would change one of them and fail the round trip.
    return {
        {L"StartX", L"0", CComVariant(-5L), CComVariant(6L)},
        {L"StartY", L"0", CComVariant(0x7FFFFFFFL), CComVariant(0L)},
        {L"EndX", L"0", CComVariant(static_cast<long>(0x80000000UL)), CComVariant(1L)},
        {L"EndY", L"0", CComVariant(40L), CComVariant(41L)},
        {L"LineColor", L"0", CComVariant(0x00FF00L), CComVariant(0x00FF01L)},
        {L"LineThickness", L"0", CComVariant(3L), CComVariant(-3L)},
        {L"LineStyle", L"1", CComVariant(4L), CComVariant(0L)},
        {L"ObjectName", L"", CComVariant(L"Line 1"), CComVariant(L"line 1")},
        {L"StyleSheetName", L"", CComVariant(L""), CComVariant(L"x")},
    };
}

// The values that grid row, column and label share; each class appends its own after them. As with
// the drawing objects, the row order doubles as the expected element order.
std::vector<Property> AreaProperties()
{
    return {
        {L"OffsetX", L"0", CComVariant(-1L), CComVariant(1L)},
        {L"OffsetY", L"0", CComVariant(0x7FFFFFFFL), CComVariant(2L)},
        {L"Width", L"0", CComVariant(static_cast<long>(0x80000000UL)), CComVariant(3L)},
        {L"Height", L"0", CComVariant(17L), CComVariant(18L)},
        {L"BackgroundColor", L"0", CComVariant(0xABCDEFL), CComVariant(0xABCDEEL)},
    };
}

// The common layer's values; Border and ReportPartBookmark are saved between StyleSheetName and
// OverriddenInfo.
std::vector<Property> CommonProperties()
{
    // The position of a row matters: CommonPropertiesOfKind reaches Kind by its index, 7, so a row
    // added or removed above Kind shifts it onto another property. The HyperLink sample holds an
    // ampersand and angle brackets on purpose, since these need escaping in XML and must come back
    // unchanged.
    return {
        {L"OffsetX", L"0", CComVariant(-3L), CComVariant(3L)},
        {L"OffsetY", L"0", CComVariant(0x7FFFFFFFL), CComVariant(0L)},
        {L"Width", L"0", CComVariant(static_cast<long>(0x80000000UL)), CComVariant(1L)},
        {L"Height", L"0", CComVariant(720L), CComVariant(721L)},
        {L"Visible", L"true", kFalse, kTrue},
        {L"SplitAtTop", L"false", kTrue, kFalse},
        {L"SplitAtBottom", L"false", kTrue, kFalse},
        {L"Kind", L"", CComVariant(5L), CComVariant(6L)},  // stored as given, whatever the class
        {L"HorizontalAlignment", L"0", CComVariant(5L), CComVariant(4L)},
        {L"Rotation", L"0", CComVariant(2L), CComVariant(1L)},
        {L"ReportObjectName", L"", CComVariant(L"Field1"), CComVariant(L"field1")},
        {L"DataContext", L"", CComVariant(L"/Group[1]"), CComVariant(L"/Group[2]")},
        {L"HyperLink", L"", CComVariant(L"http://example.org/a?b=1&c=<2>"), CComVariant(L"")},
        {L"ToolTipText", L"", CComVariant(L"tip"), CComVariant(L"Tip")},
        {L"StyleSheetName", L"", CComVariant(L"Heading 1"), CComVariant(L"Heading 2")},
        {L"OverriddenInfo", L"0", CComVariant(-1L), CComVariant(0x20L)},
        {L"Highlight", L"false", kTrue, kFalse},
    };
}

// Seventeen of these tags repeat the rows of CommonProperties in the same order; Border and
// ReportPartBookmark are the other two. PutSample sets neither of them, so the list also states
// that a save writes their elements when the object has no border or bookmark. A change to the
// rows above has to be repeated here.
std::vector<std::wstring> CommonTags()
{
    return {L"OffsetX", L"OffsetY", L"Width", L"Height", L"Visible", L"SplitAtTop", L"SplitAtBottom", L"Kind",
            L"HorizontalAlignment", L"Rotation", L"ReportObjectName", L"DataContext", L"HyperLink", L"ToolTipText",
            L"StyleSheetName", L"Border", L"ReportPartBookmark", L"OverriddenInfo", L"Highlight"};
}

// Puts the class's own interface first and the layer shared by all report objects behind it.
// GraphicInterfaces and ReportObjectInterfacesWith build on this result and rely on the main
// interface being the element at index 0.
std::vector<IID> ReportObjectInterfaces(const IID& main)
{
    return {main, IID_IVMXReportObjectInstance, IID_IVMXReportObjectInstanceEx, IID_IDispatch, __uuidof(ISPersistXml),
            IID_ISupportErrorInfo};
}

// The common values with the class's kind as default.
std::vector<Property> CommonPropertiesOfKind(const wchar_t* kind)
{
    // CommonProperties returns a new list each time, so changing the default below touches this
    // class's table and no other.
    std::vector<Property> properties = CommonProperties();
    // Index 7 is the Kind row. Only the pointer is stored, so kind must point to text that
    // outlives the table; the callers pass literals or hand on the literal they were given.
    properties[7].initial = kind;
    return properties;
}

// Appends the further arguments to a copy of base and returns it. The fold over the comma operator
// runs from left to right, so the arguments keep their order, which the interface and tag lists
// depend on. T comes from base alone and push_back converts the rest, which is why wide literals
// can be added to a list of std::wstring.
template <class T, class... More>
std::vector<T> With(std::vector<T> base, More... more)
{
    (base.push_back(more), ...);
    return base;
}

// The interface table of a graphic class: its own interfaces, then the graphic layer's and the
// common layer's.
std::vector<IID> GraphicInterfaces(std::vector<IID> own)
{
    // The graphic interface is passed in as if it were the main one, and the class's own
    // interfaces are then inserted before it. For the OLE object this gives its own interface, the
    // graphic one, the two report object interfaces, then IDispatch, persistence and error info.
    // An empty own list would leave the graphic interface at the front as the main one.
    std::vector<IID> table = ReportObjectInterfaces(IID_IVMXGraphicObjectInstance);
    table.insert(table.begin(), own.begin(), own.end());
    return table;
}

// The graphic layer's value after the common ones; ImageByteArray is saved after it.
std::vector<Property> GraphicProperties(const wchar_t* kind)
{
    // ImageByteArray has no row, so the tag list cannot be derived from these properties;
    // GraphicTags names both elements.
    return With(CommonPropertiesOfKind(kind), Property{L"ImageFormat", L"1", CComVariant(2L), CComVariant(4L)});
}

// Shared by chart and map, which differ here in their default kind only: 11 for the chart and 13
// for the map.
std::vector<Property> AnalysisProperties(const wchar_t* kind)
{
    return With(GraphicProperties(kind), Property{L"AnalysisGridType", L"0", CComVariant(2L), CComVariant(3L)});
}

// The subreport-base layer's values after the common ones; FontColor is saved after them.
std::vector<Property> SubreportProperties()
{
    // The kind is fixed rather than passed in, because the plain and the on-demand subreport both
    // start with kind 9.
    return With(CommonPropertiesOfKind(L"9"),
                Property{L"SubreportName", L"", CComVariant(L"Orders"), CComVariant(L"orders")},
                Property{L"TabText", L"", CComVariant(L"Orders tab"), CComVariant(L"")});
}

// The base of the tag lists for the OLE, blob, chart, map and flash objects; whatever a class
// saves after the image data is appended to it.
std::vector<std::wstring> GraphicTags()
{
    return With(CommonTags(), L"ImageFormat", L"ImageByteArray");
}

// The field layer's values after the common ones; FontColor, FieldFormat and FieldStrings are
// saved between them.
std::vector<Property> FieldProperties(const wchar_t* kind)
{
    // RawData takes a variant: its sample is a number and its second value a string, so the
    // property has to hold both types and Equals has to tell 12 from "12.5". An untouched RawData
    // is an empty variant, which TextOf writes as "<empty>", unlike a null string, which reads as
    // empty text.
    return With(CommonPropertiesOfKind(kind), Property{L"RawData", L"<empty>", CComVariant(12L), CComVariant(L"12.5")},
                Property{L"FieldName", L"", CComVariant(L"{Orders.Amount}"), CComVariant(L"{Orders.amount}")},
                Property{L"FieldHasRawValue", L"false", kTrue, kFalse},
                Property{L"IsConstantField", L"false", kTrue, kFalse},
                Property{L"IsPrintTimeField", L"false", kTrue, kFalse},
                Property{L"LeftAlignFixedLeft", L"false", kTrue, kFalse},
                Property{L"RightAlignFixedRight", L"false", kTrue, kFalse},
                Property{L"AllowClipping", L"false", kTrue, kFalse},
                Property{L"FieldType", L"1", CComVariant(6L), CComVariant(8L)},
                Property{L"FieldValueType", L"255", CComVariant(13L), CComVariant(12L)});
}

// Three elements without a row, FontColor, FieldFormat and FieldStrings, come before the field
// values. The numeric and in-grid tag lists start from this one, so a change to the field layer's
// XML is made here once.
std::vector<std::wstring> FieldTags()
{
    return With(CommonTags(), L"FontColor", L"FieldFormat", L"FieldStrings", L"RawData", L"FieldName",
                L"FieldHasRawValue", L"IsConstantField", L"IsPrintTimeField", L"LeftAlignFixedLeft",
                L"RightAlignFixedRight", L"AllowClipping", L"FieldType", L"FieldValueType");
}

// One list feeds both the property rows and the expected tags of the numeric classes, so the two
// cannot drift apart. Its order is the order of the saved elements.
const wchar_t* const kAffixes[] = {L"FixedLeft", L"FixedLeftReserve", L"FixedRight", L"FixedRightReserve", L"LeftFill",
                                   L"RightFill", L"Prefix", L"PrefixReserve", L"Suffix", L"SuffixReserve"};

std::vector<Property> NumericProperties(const wchar_t* kind)
{
    std::vector<Property> properties = FieldProperties(kind);
    // Each sample is made from the property's own name, "Prefix $" for Prefix and "Suffix $" for
    // Suffix, so a getter or a load that mixes up two affixes shows a wrong text. The temporary
    // string lives until the row is built, and CComVariant makes its own copy; the name points
    // into the literals of kAffixes.
    for (const wchar_t* affix : kAffixes)
        properties.push_back({affix, L"", CComVariant((std::wstring(affix) + L" $").c_str()), CComVariant(L"")});
    return properties;
}

std::vector<std::wstring> NumericTags()
{
    std::vector<std::wstring> tags = FieldTags();
    tags.insert(tags.end(), std::begin(kAffixes), std::end(kAffixes));
    return tags;
}

// Differs from ReportObjectInterfaces by the field Ex interface in second place. The numeric and
// in-grid classes list their tables in full instead, since they have interfaces ahead of the field
// one.
std::vector<IID> FieldInterfaces(const IID& main)
{
    return {main, IID_IVMXFieldObjectInstanceEx, IID_IVMXReportObjectInstance, IID_IVMXReportObjectInstanceEx,
            IID_IDispatch, __uuidof(ISPersistXml), IID_ISupportErrorInfo};
}

// The text layer's values after the common ones; Paragraphs is saved between them.
std::vector<Property> TextProperties(const wchar_t* kind)
{
    // The negative and the largest long among the samples check that line numbers and the offset
    // are kept as given, without a range check in the setters.
    return With(CommonPropertiesOfKind(kind), Property{L"StartLineNumber", L"0", CComVariant(1L), CComVariant(2L)},
                Property{L"EndLineNumber", L"0", CComVariant(-9L), CComVariant(9L)},
                Property{L"VerticalStartOffset", L"0", CComVariant(0x7FFFFFFFL), CComVariant(0L)});
}

std::vector<std::wstring> TextTags()
{
    return With(CommonTags(), L"Paragraphs", L"StartLineNumber", L"EndLineNumber", L"VerticalStartOffset");
}

// A string field is built on the text layer and not on the field layer, as its interface table
// shows too. Of the field values it has just these four, so RawData and the clipping and alignment
// flags must not be expected of it.
std::vector<Property> StringFieldProperties(const wchar_t* kind)
{
    return With(TextProperties(kind), Property{L"FieldName", L"", CComVariant(L"{Orders.Amount}"), CComVariant(L"{orders.amount}")},
                Property{L"IsConstantField", L"false", kTrue, kFalse},
                Property{L"FieldType", L"1", CComVariant(5L), CComVariant(7L)},
                Property{L"FieldValueType", L"255", CComVariant(11L), CComVariant(13L)});
}

std::vector<std::wstring> StringFieldTags()
{
    return With(TextTags(), L"FieldName", L"IsConstantField", L"FieldType", L"FieldValueType");
}

// Column comes before row, and InGridTags has to name the two in the same order.
const std::vector<Property> kCellProperties = {
    {L"ColumnNumber", L"0", CComVariant(3L), CComVariant(-3L)},
    {L"RowNumber", L"0", CComVariant(4L), CComVariant(0L)},
};

// The values of an in-grid class: its layers' values, then the cell's.
std::vector<Property> InGrid(std::vector<Property> properties)
{
    // The cell's values go last, after those of every other layer. For the numeric in-grid class
    // this means after the ten affixes.
    for (const Property& p : kCellProperties)
        properties.push_back(p);
    return properties;
}

std::vector<std::wstring> InGridTags(std::vector<std::wstring> tags)
{
    return With(tags, L"ColumnNumber", L"RowNumber");
}

// Inserts the further interfaces right behind the main one. For the string field in a grid the
// result is its in-grid interface, the string field's, the text object's, and then the common
// report object interfaces.
template <class... More>
std::vector<IID> ReportObjectInterfacesWith(const IID& main, More... more)
{
    std::vector<IID> table = ReportObjectInterfaces(main);
    table.insert(table.begin() + 1, {more...});
    return table;
}

// The table is built on the first call and lives until the program ends, so references into it
// stay valid across tests. A class added here is picked up by the three table-driven tests, and
// its interfaces also join the ones every other class is expected to refuse.
const std::vector<ClassCase>& Cases()
{
    // Entries without a fourth member, the drawing objects and the grid areas, leave xmlTags empty
    // and so state that their values are all they save. Nested objects and collections, such as
    // GridAreas of the cross-tab, appear in the tags alone and have no property row.
    static const std::vector<ClassCase> cases = {
        {L"CrossTabObjectInstance", ReportObjectInterfaces(IID_IVMXCrossTabObjectInstance), CommonPropertiesOfKind(L"15"),
         With(CommonTags(), L"GridAreas", L"GridLines", L"InGridReportObjectInstances")},
        {L"OlapObjectInstance", ReportObjectInterfaces(IID_IVMXOlapObjectInstance), CommonPropertiesOfKind(L"16"),
         With(CommonTags(), L"SectionHeadingInstance", L"GridObjectInstance")},
        {L"OlapSectHeadObjectInstance", ReportObjectInterfaces(IID_IVMXOlapSectHeadObjectInstance),
         CommonPropertiesOfKind(L"17"), With(CommonTags(), L"InSectHeadObjectInstances")},
        {L"FieldObjectInstance", FieldInterfaces(IID_IVMXFieldObjectInstance), FieldProperties(L"1"), FieldTags()},
        {L"FieldObjectInstanceInGrid",
         With(std::vector<IID>{IID_IVMXFieldObjectInstanceInGrid}, IID_IVMXFieldObjectInstance,
              IID_IVMXFieldObjectInstanceEx, IID_IVMXReportObjectInstance, IID_IVMXReportObjectInstanceEx, IID_IDispatch,
              __uuidof(ISPersistXml), IID_ISupportErrorInfo),
         InGrid(FieldProperties(L"2")), InGridTags(FieldTags())},
        {L"NumericFieldObjectInstance",
         With(std::vector<IID>{IID_IVMXNumericFieldObjectInstance, IID_IVMXNumericFieldObjectInstanceEx},
              IID_IVMXFieldObjectInstance, IID_IVMXFieldObjectInstanceEx, IID_IVMXReportObjectInstance,
              IID_IVMXReportObjectInstanceEx, IID_IDispatch, __uuidof(ISPersistXml), IID_ISupportErrorInfo),
         NumericProperties(L"3"), NumericTags()},
        {L"NumericFieldObjectInstanceInGrid",
         With(std::vector<IID>{IID_IVMXNumericFieldObjectInstanceInGrid, IID_IVMXNumericFieldObjectInstance,
                               IID_IVMXNumericFieldObjectInstanceEx},
              IID_IVMXFieldObjectInstance, IID_IVMXFieldObjectInstanceEx, IID_IVMXReportObjectInstance,
              IID_IVMXReportObjectInstanceEx, IID_IDispatch, __uuidof(ISPersistXml), IID_ISupportErrorInfo),
         InGrid(NumericProperties(L"4")), InGridTags(NumericTags())},
        {L"TextObjectInstance", ReportObjectInterfaces(IID_IVMXTextObjectInstance), TextProperties(L"5"), TextTags()},
        {L"TextObjectInstanceInGrid",
         ReportObjectInterfacesWith(IID_IVMXTextObjectInstanceInGrid, IID_IVMXTextObjectInstance),
         InGrid(TextProperties(L"6")), InGridTags(TextTags())},
        {L"StringFieldObjectInstance",
         {IID_IVMXStringFieldObjectInstance, IID_IVMXTextObjectInstance, IID_IVMXReportObjectInstance,
          IID_IVMXReportObjectInstanceEx, IID_IVMXStringFieldObjectInstanceEx, IID_IDispatch, __uuidof(ISPersistXml),
          IID_ISupportErrorInfo},
         StringFieldProperties(L"7"), StringFieldTags()},
        {L"StringFieldObjectInstanceInGrid",
         ReportObjectInterfacesWith(IID_IVMXStringFieldObjectInstanceInGrid, IID_IVMXStringFieldObjectInstance,
                                    IID_IVMXTextObjectInstance),
         InGrid(StringFieldProperties(L"8")), InGridTags(StringFieldTags())},
        {L"LineObjectInstance",
         {IID_IVMXLineObjectInstance, IID_IVMXDrawingObjectInstance, IID_IDispatch, __uuidof(ISPersistXml),
          IID_ISupportErrorInfo},
         DrawingProperties()},
        {L"BoxObjectInstance",
         {IID_IVMXBoxObjectInstance, IID_IVMXDrawingObjectInstance, IID_IDispatch, __uuidof(ISPersistXml),
          IID_ISupportErrorInfo},
         With(DrawingProperties(), Property{L"FillColor", L"0", CComVariant(0x102030L), CComVariant(0L)},
              Property{L"CornerEllipseWidth", L"0", CComVariant(-7L), CComVariant(7L)},
              Property{L"CornerEllipseHeight", L"0", CComVariant(9L), CComVariant(10L)},
              Property{L"TopClosed", L"false", kTrue, kFalse}, Property{L"BottomClosed", L"false", kTrue, kFalse},
              Property{L"HasDropShadow", L"false", kTrue, kFalse})},
        {L"GridLineInstance",
         {IID_IVMXGridLineInstance, IID_IVMXDrawingObjectInstance, IID_IDispatch, __uuidof(ISPersistXml),
          IID_ISupportErrorInfo},
         With(DrawingProperties(), Property{L"GridLineType", L"-1", CComVariant(19L), CComVariant(0L)})},
        {L"GridRowInstance",
         {IID_IVMXGridRowInstance, IID_IVMXGridAreaInstance, IID_IDispatch, __uuidof(ISPersistXml),
          IID_ISupportErrorInfo},
         With(AreaProperties(), Property{L"RowNumber", L"0", CComVariant(12L), CComVariant(-12L)},
              Property{L"IsGrandTotalRow", L"false", kTrue, kFalse})},
        {L"GridColumnInstance",
         {IID_IVMXGridColumnInstance, IID_IVMXGridAreaInstance, IID_IDispatch, __uuidof(ISPersistXml),
          IID_ISupportErrorInfo},
         With(AreaProperties(), Property{L"ColumnNumber", L"0", CComVariant(3L), CComVariant(4L)},
              Property{L"IsGrandTotalColumn", L"false", kTrue, kFalse})},
        {L"GridLabelInstance",
         {IID_IVMXGridLabelInstance, IID_IVMXGridAreaInstance, IID_IDispatch, __uuidof(ISPersistXml),
          IID_ISupportErrorInfo},
         With(AreaProperties(), Property{L"StartRowNumber", L"0", CComVariant(1L), CComVariant(2L)},
              Property{L"EndRowNumber", L"0", CComVariant(5L), CComVariant(6L)},
              Property{L"StartColumnNumber", L"0", CComVariant(-1L), CComVariant(0L)},
              Property{L"EndColumnNumber", L"0", CComVariant(0x7FFFFFFFL), CComVariant(8L)},
              Property{L"HasText", L"true", kFalse, kTrue})},
        {L"OleObjectInstance", GraphicInterfaces({IID_IVMXOleObjectInstance}), GraphicProperties(L"10"), GraphicTags()},
        {L"BlobFieldObjectInstance",
         GraphicInterfaces({IID_IVMXBlobFieldObjectInstance, IID_IVMXFieldObjectInstanceEx}),
         With(GraphicProperties(L"12"),
              Property{L"FieldName", L"", CComVariant(L"{Images.Photo}"), CComVariant(L"{images.photo}")}),
         With(GraphicTags(), L"FieldName")},
        {L"ChartObjectInstance", GraphicInterfaces({IID_IVMXChartObjectInstance, IID_IVMXAnalysisObjectInstance}),
         AnalysisProperties(L"11"), With(GraphicTags(), L"AnalysisGridType")},
        {L"MapObjectInstance", GraphicInterfaces({IID_IVMXMapObjectInstance, IID_IVMXAnalysisObjectInstance}),
         AnalysisProperties(L"13"), With(GraphicTags(), L"AnalysisGridType")},
        {L"FlashObjectInstance", GraphicInterfaces({IID_IVMXFlashObjectInstance, IID_IVMXFlashObjectInstanceEx}),
         With(GraphicProperties(L"18"),
              Property{L"SWFLocation", L"", CComVariant(L"movies/intro.swf"), CComVariant(L"movies/Intro.swf")}),
         With(GraphicTags(), L"SWFLocation", L"ParamNames", L"ParamValues")},
        {L"SubreportObjectInstance",
         {IID_IVMXSubreportObjectInstance, IID_IVMXSubreportObjectInstanceBase, IID_IVMXSubreportObjectInstanceBaseEx,
          IID_IVMXReportObjectInstance, IID_IVMXReportObjectInstanceEx, IID_IDispatch, __uuidof(ISPersistXml),
          IID_ISupportErrorInfo},
         SubreportProperties(), With(CommonTags(), L"SubreportName", L"TabText", L"FontColor", L"SubreportPageObject")},
        {L"OnDemandSubreportObjectInstance",
         {IID_IVMXOnDemandSubreportObjectInstance, IID_IVMXOnDemandSubreportObjectInstanceEx,
          IID_IVMXSubreportObjectInstanceBase, IID_IVMXSubreportObjectInstanceBaseEx, IID_IVMXReportObjectInstance,
          IID_IVMXReportObjectInstanceEx, IID_IDispatch, __uuidof(ISPersistXml), IID_ISupportErrorInfo},
         With(SubreportProperties(),
              Property{L"OnDemandSubreportDisplayString", L"", CComVariant(L"Show details"), CComVariant(L"show details")},
              Property{L"OnDemandSubreportIndex", L"0", CComVariant(3L), CComVariant(-3L)}),
         With(CommonTags(), L"SubreportName", L"TabText", L"FontColor", L"OnDemandSubreportDisplayString",
              L"OnDemandSubreportIndex")},
    };
    return cases;
}

// Returns the late-bound interface, as the table-driven tests use names for everything. A class
// that cannot be created should end the calling test by its own check of the pointer.
CComPtr<IDispatch> Create(const ClassCase& c)
{
    return CreateAs<IDispatch>((std::wstring(L"VelmoraDadided.") + c.coclass).c_str());
}

// ASSERT_EQ leaves this function only, not the test that called it. After a failed put the test is
// marked as failed but goes on with an object that holds just the values put so far, so look at
// the first failure in the output.
void PutSample(IDispatch* object, const ClassCase& c)
{
    for (const Property& p : c.properties)
        ASSERT_EQ(S_OK, PutProperty(object, p.name, p.sample)) << p.name;
}

// Uses EXPECT because ASSERT needs a function that returns void. A failed call gives back a null
// pointer, which the caller has to check. The returned CComPtr adds a reference of its own before
// the variant gives up its reference at the end of the function.
CComPtr<IDispatch> CloneOf(IDispatch* object, bool deep)
{
    CComVariant clone;
    EXPECT_EQ(S_OK, CallMethod(object, L"Clone", {CComVariant(deep)}, &clone));
    EXPECT_EQ(VT_DISPATCH, clone.vt);
    return clone.vt == VT_DISPATCH ? CComPtr<IDispatch>(clone.pdispVal) : CComPtr<IDispatch>();
}

// Only a VT_BOOL holding exactly VARIANT_TRUE counts as equal; a result of 1 or of another type
// reads as unequal. The two expectations keep a failed call from passing unnoticed where the
// caller expects false.
bool Equal(IDispatch* a, IDispatch* b)
{
    CComVariant result;
    EXPECT_EQ(S_OK, CallMethod(a, L"Equals", {CComVariant(b)}, &result));
    EXPECT_EQ(VT_BOOL, result.vt);
    return result.vt == VT_BOOL && result.boolVal == VARIANT_TRUE;
}

// Each save goes into an element under a new root, so the text of two saves can be compared
// without one affecting the other.
CComPtr<IXMLDOMElement> Saved(IUnknown* object)
{
    CComPtr<IXMLDOMElement> element = AppendElement(NewRoot(), L"Object", nullptr);
    EXPECT_EQ(S_OK, PersistOf(object)->SaveXml(element, TRUE, nullptr));
    return element;
}

// A null BSTR is mapped to an empty string, since std::wstring must not be built from a null
// pointer.
std::wstring XmlOf(IXMLDOMElement* element)
{
    CComBSTR text;
    EXPECT_EQ(S_OK, element->get_xml(&text));
    return text.m_str ? text.m_str : L"";
}

// A load context whose factory makes the nested objects from the registered classes.
CComPtr<IUnknown> LoadContext()
{
    // Attach takes over a pointer without adding a reference, whereas an assignment would add one
    // that nothing releases. The pointer returned below holds its own reference, so the context
    // outlives this local one; passed straight to LoadXml, it lasts until that call is over.
    CComPtr<HostSaveContext> context;
    context.Attach(HostSaveContext::Create());
    context->factory.Attach(new RegisteredClassFactory);
    return CComPtr<IUnknown>(static_cast<IXmlSaveContext*>(context));
}

// Collects, once each, the interfaces that some class in the table lists and this one does not.
// For the line object the box interface is among them, while IDispatch and the shared drawing
// interface are not. It makes an omission in a table a statement too: the string field in a grid
// does not list the string field's Ex interface, so it is expected to refuse it.
std::vector<IID> RefusedBy(const ClassCase& own)
{
    std::vector<IID> refused;
    for (const ClassCase& c : Cases())
        for (const IID& iid : c.interfaces)
            if (std::find(own.interfaces.begin(), own.interfaces.end(), iid) == own.interfaces.end() &&
                std::find(refused.begin(), refused.end(), iid) == refused.end())
                refused.push_back(iid);
    return refused;
}

}  // namespace

TEST(ClassTable, InterfacesClassNameAndDefaults)
{
    // The trace names the class in each failure message, as the same checks run for all of them. A
    // failed ASSERT ends the whole test, so the classes further down the table are then not
    // checked.
    for (const ClassCase& c : Cases()) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.coclass)));
        CComPtr<IDispatch> object = Create(c);
        ASSERT_TRUE(object);
        ExpectInterfaceTable(object, c.interfaces, RefusedBy(c));
        ExpectInterfaceIds(object, c.interfaces, c.interfaces[0]);
        // The class name carries the versioned prefix with 13, while Create uses the prefix
        // without a version. The two strings are meant to differ.
        EXPECT_EQ(L"VelmoraDadided13." + std::wstring(c.coclass), TextOf(GetProperty(object, L"ClassName")));
        // Nothing has been put yet, so these reads give the values the constructor left.
        for (const Property& p : c.properties)
            EXPECT_EQ(p.initial, TextOf(GetProperty(object, p.name))) << p.name;
    }
}

TEST(ClassTable, ValuesCloneCopyAndEquals)
{
    for (const ClassCase& c : Cases()) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.coclass)));
        CComPtr<IDispatch> source = Create(c);
        PutSample(source, c);
        // Read back as text before anything is cloned, so that a setter that drops or changes a
        // value is reported here by its name and not as an unexplained inequality later.
        for (const Property& p : c.properties)
            EXPECT_EQ(TextOf(p.sample), TextOf(GetProperty(source, p.name))) << p.name;

        // Depth concerns nested objects; the plain values have to arrive with either kind of
        // clone.
        for (bool deep : {true, false}) {
            CComPtr<IDispatch> clone = CloneOf(source, deep);
            ASSERT_TRUE(clone);
            // A Clone that returned the object itself would pass both comparisons below, so the
            // pointers are compared first.
            EXPECT_NE(source.p, clone.p);
            EXPECT_TRUE(Equal(source, clone));
            EXPECT_TRUE(Equal(clone, source));
        }
        CComPtr<IDispatch> target = Create(c);
        // Shows that the target differs before the copy. Without it, an Equals that answers true
        // for everything would make the check after CopyTo worthless.
        EXPECT_FALSE(Equal(source, target));
        // The cast picks the variant's IDispatch constructor for the smart pointer. The depth
        // flag, which the typed CopyTo takes as a second argument, is left out of this late-bound
        // call.
        ASSERT_EQ(S_OK, CallMethod(source, L"CopyTo", {CComVariant(static_cast<IDispatch*>(target))}));
        EXPECT_TRUE(Equal(target, source));
        EXPECT_TRUE(Equal(source, source));

        // Each property on its own makes two objects unequal.
        for (const Property& p : c.properties) {
            // A new clone for each property keeps the difference to one value. With a single clone
            // changed again and again, the first change would keep the objects unequal and hide a
            // later property that Equals does not look at.
            CComPtr<IDispatch> changed = CloneOf(source, true);
            ASSERT_EQ(S_OK, PutProperty(changed, p.name, p.other));
            // Asked in both directions, as each object runs its own compare.
            EXPECT_FALSE(Equal(source, changed)) << p.name;
            EXPECT_FALSE(Equal(changed, source)) << p.name;
        }
    }
}

TEST(ClassTable, XmlOrderRoundTripAndSecondSave)
{
    for (const ClassCase& c : Cases()) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.coclass)));
        CComPtr<IDispatch> source = Create(c);
        PutSample(source, c);
        // A compare reads the collections made on first read, so that the source holds them when
        // it is saved, as the loaded object does once it has been compared.
        EXPECT_TRUE(Equal(source, CloneOf(source, true)));
        // Saved after the compare above; with the two steps swapped, the collections made on first
        // read would not exist yet in the source.
        CComPtr<IXMLDOMElement> element = Saved(source);
        std::vector<std::wstring> tags = c.xmlTags;
        if (tags.empty())
            for (const Property& p : c.properties)
                tags.push_back(p.name);
        // Compares the whole list, so a missing, additional or misplaced element fails.
        EXPECT_EQ(tags, ChildTags(element));
        EXPECT_EQ(std::vector<std::wstring>{L"version"}, AttributeNames(element));

        // The load starts from the reparsed document and not from the nodes the save created, so
        // the saved XML has to be complete by itself.
        CComPtr<IXMLDOMElement> parsed = Child(Reparse(element), L"Object");
        ASSERT_TRUE(parsed);
        CComPtr<IDispatch> loaded = Create(c);
        // The context supplies the factory for nested objects, which several of these classes
        // save.
        ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(parsed, LoadContext()));
        EXPECT_TRUE(Equal(source, loaded));
        EXPECT_TRUE(Equal(loaded, source));
        // Stricter than Equals: a null and an empty name count as equal there, yet could be
        // written differently. The second save must give the same text.
        EXPECT_EQ(XmlOf(element), XmlOf(Saved(loaded)));
    }
}

TEST(ClassTable, OddValuesInXml)
{
    // An unknown line-style or grid-line word keeps the loading object's value; a nil string loads
    // as null; an absent number loads as 0 and an absent flag as false, whatever the default.
    CComPtr<IDispatch> line = CreateAs<IDispatch>(L"VelmoraDadided.GridLineInstance");
    PutProperty(line, L"LineStyle", CComVariant(7L));  // no word: saved as its number
    PutProperty(line, L"ObjectName", CComVariant(L"n"));
    CComPtr<IXMLDOMElement> element = Child(Reparse(Saved(line)), L"Object");
    EXPECT_EQ(L"7", TextOf(Child(element, L"LineStyle")));

    // Starts with values that are not the defaults, line style 3 where the default is 1 and grid
    // line type 5 where it is -1. A load that reset the property on an unknown word would
    // therefore not pass for one that keeps it.
    CComPtr<IDispatch> loaded = CreateAs<IDispatch>(L"VelmoraDadided.GridLineInstance");
    PutProperty(loaded, L"LineStyle", CComVariant(3L));
    PutProperty(loaded, L"GridLineType", CComVariant(5L));
    CComPtr<IXMLDOMElement> hostile = AppendElement(NewRoot(), L"Object", nullptr);
    AppendElement(hostile, L"LineStyle", L"Wavy");
    AppendElement(hostile, L"GridLineType", L"singleline");
    // No context is passed: the elements hold plain values and there is no nested object to
    // create.
    ASSERT_EQ(S_OK, PersistOf(loaded)->LoadXml(hostile, nullptr));
    EXPECT_EQ(L"3", TextOf(GetProperty(loaded, L"LineStyle")));
    EXPECT_EQ(L"5", TextOf(GetProperty(loaded, L"GridLineType")));
    EXPECT_EQ(L"", TextOf(GetProperty(loaded, L"ObjectName")));  // late bound: null reads as empty
    EXPECT_EQ(L"0", TextOf(GetProperty(loaded, L"StartX")));

    // HasText starts as true in a new label, so reading false after loading an empty element shows
    // that the load itself cleared it.
    CComPtr<IDispatch> label = CreateAs<IDispatch>(L"VelmoraDadided.GridLabelInstance");
    ASSERT_EQ(S_OK, PersistOf(label)->LoadXml(AppendElement(NewRoot(), L"Object", nullptr), nullptr));
    EXPECT_EQ(L"false", TextOf(GetProperty(label, L"HasText")));

    // A number that is no number fails the load with an HRESULT, never a crash.
    CComPtr<IXMLDOMElement> bad = AppendElement(NewRoot(), L"Object", nullptr);
    AppendElement(bad, L"OffsetX", L"twelve");
    // Any failure code will do; the test does not fix which one.
    EXPECT_TRUE(FAILED(PersistOf(label)->LoadXml(bad, nullptr)));
}

// Uses the typed interfaces, since a late-bound put would pass a boolean variant and could not
// carry the raw 1 that is tried here.
TEST(ClassTable, FlagsCompareAsTruthValues)
{
    CComPtr<IVMXBoxObjectInstance> one = CreateAs<IVMXBoxObjectInstance>(L"VelmoraDadided.BoxObjectInstance");
    CComPtr<IVMXBoxObjectInstance> minusOne = CreateAs<IVMXBoxObjectInstance>(L"VelmoraDadided.BoxObjectInstance");
    // 1 and VARIANT_TRUE, which is -1, have different bits. Both must read back as VARIANT_TRUE
    // and compare as equal, so the flag cannot be stored and compared as the raw number.
    one->put_HasDropShadow(1);
    minusOne->put_HasDropShadow(VARIANT_TRUE);
    VARIANT_BOOL value = 0;
    one->get_HasDropShadow(&value);
    EXPECT_EQ(VARIANT_TRUE, value);
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, one->Equals(minusOne, &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);

    // A null name equals an empty one; the same pointer put again keeps the name.
    CComPtr<IVMXLineObjectInstance> empty = CreateAs<IVMXLineObjectInstance>(L"VelmoraDadided.LineObjectInstance");
    // Its name is never put, so it stays null, while the other object gets an empty string.
    CComPtr<IVMXLineObjectInstance> none = CreateAs<IVMXLineObjectInstance>(L"VelmoraDadided.LineObjectInstance");
    empty->put_ObjectName(CComBSTR(L""));
    EXPECT_EQ(S_OK, empty->Equals(none, &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    CComBSTR name;
    empty->put_ObjectName(CComBSTR(L"kept"));
    empty->get_ObjectName(&name);
    EXPECT_EQ(S_OK, empty->put_ObjectName(name));
    // A second variable takes this read, because a getter overwrites the pointer it is given and
    // the string held in name would be lost.
    CComBSTR again;
    empty->get_ObjectName(&again);
    EXPECT_STREQ(L"kept", again);
    EXPECT_EQ(E_POINTER, empty->get_ObjectName(nullptr));
    EXPECT_EQ(E_POINTER, empty->get_StartX(nullptr));
}

// Row and column share the grid area interface, so C++ accepts either one as the argument and only
// a check at run time can tell them apart. Compare answers false with S_OK, as a difference is no
// error, while copy fails with E_NOINTERFACE.
TEST(ClassTable, OtherClassesOfAFamilyAreNeitherEqualNorCopied)
{
    CComPtr<IVMXGridAreaInstance> row = CreateAs<IVMXGridAreaInstance>(L"VelmoraDadided.GridRowInstance");
    CComPtr<IVMXGridAreaInstance> column = CreateAs<IVMXGridAreaInstance>(L"VelmoraDadided.GridColumnInstance");
    // The row's width is 0, so a copy that began before it was refused would show as a lost 5 in
    // the column.
    column->put_Width(5);
    // Starts as true, so the false expected below must have been written by the call.
    VARIANT_BOOL equal = VARIANT_TRUE;
    EXPECT_EQ(S_OK, row->Equals(column, &equal));
    EXPECT_EQ(VARIANT_FALSE, equal);
    EXPECT_EQ(E_NOINTERFACE, row->CopyTo(column, VARIANT_TRUE));
    long width = 0;
    column->get_Width(&width);
    EXPECT_EQ(5, width);
}

namespace {

// The last test picks its ProgIDs from here by index, so the order is part of its contract.
const wchar_t* const kDrawingProgIds[] = {L"VelmoraDadided.LineObjectInstance", L"VelmoraDadided.BoxObjectInstance",
                                          L"VelmoraDadided.GridLineInstance"};

// A C++ caller may hand a drawing object of another class through this class's interface pointer
// (their vtables begin alike): copy refuses it and compare answers false, without calling into
// the slots the other object does not have.
template <class I>
void ExpectOtherDrawingClassesRefused(const wchar_t* progId)
{
    CComPtr<I> self = CreateAs<I>(progId);
    ASSERT_TRUE(self);
    for (const wchar_t* otherId : kDrawingProgIds) {
        // Converting one side to std::wstring makes this a comparison of text; two bare pointers
        // would be compared by address.
        if (std::wstring(otherId) == progId)
            continue;
        SCOPED_TRACE(testing::PrintToString(std::wstring(progId) + L" with " + otherId));
        CComPtr<IVMXDrawingObjectInstance> other = CreateAs<IVMXDrawingObjectInstance>(otherId);
        // Self keeps StartX at 0, so a copy that got as far as writing would change this 4.
        other->put_StartX(4);
        // No QueryInterface takes place here: the pointer has the static type of self's interface
        // but still leads to the other class's vtable. Only the slots common to both may be called
        // through it, which is why the value is read back through other.
        I* passedAsMine = reinterpret_cast<I*>(other.p);
        VARIANT_BOOL equal = VARIANT_TRUE;
        EXPECT_EQ(S_OK, self->Equals(passedAsMine, &equal));
        EXPECT_EQ(VARIANT_FALSE, equal);
        EXPECT_EQ(E_NOINTERFACE, self->CopyTo(passedAsMine, VARIANT_TRUE));
        long startX = 0;
        other->get_StartX(&startX);
        EXPECT_EQ(4, startX);
    }
}

}  // namespace

TEST(ClassTable, DrawingObjectsAskTheOtherObjectForTheirInterface)
{
    // Each call pairs an interface with the ProgID of its own class and tries the other two
    // classes against it, which makes six combinations in all.
    ExpectOtherDrawingClassesRefused<IVMXLineObjectInstance>(kDrawingProgIds[0]);
    ExpectOtherDrawingClassesRefused<IVMXBoxObjectInstance>(kDrawingProgIds[1]);
    ExpectOtherDrawingClassesRefused<IVMXGridLineInstance>(kDrawingProgIds[2]);
}
