// The enum tag maps: one class per enum whose values travel in XML as tag words, each with
// exactly one process-wide instance that the serializers reach through the class's Instance().
//
//     BSTR tag;
//     _xml_util::ValueToTag(CAlignmentEnumTagMap::Instance(), alignment, &tag);
//     alignment = _xml_util::TagToValue(CAlignmentEnumTagMap::Instance(), text, alignment);
//
// The classes are listed in the order their instances are built at load, family by family
// (EnumTagMapInstances.inl). Six maps have a fallback tag and value: the directory item type,
// parameter field usage, chart style type, report style, Rptr report flag and report kind maps.
#pragma once

#include "EnumXmlTag.h"

// A map class adds no data and overrides only Fill; its constructor takes the fallback value and
// then the fallback tag (null: no fallback) and fills the map.
#define ENUM_TAG_MAP_CLASS(name)                                     \
    class name final : public _xml_util::CEnumXmlTag {               \
    public:                                                          \
        name(long fallbackValue, const wchar_t* fallbackTag)         \
        {                                                            \
            SetFallback(fallbackValue, fallbackTag);                 \
            Fill();                                                  \
        }                                                            \
        static const name& Instance();                               \
                                                                     \
    protected:                                                       \
        void Fill() override;                                        \
    };

// Family 1, data: fields, formulas, parameters, record selection, sorting, summaries, table joins,
// connections and directory items.
ENUM_TAG_MAP_CLASS(CFieldValueTypeEnumTagMap)  // field value type
ENUM_TAG_MAP_CLASS(CDateConditionEnumTagMap)  // date condition
ENUM_TAG_MAP_CLASS(CBooleanConditionEnumTagMap)  // boolean condition
ENUM_TAG_MAP_CLASS(CSelectionOperationEnumTagMap)  // selection operation
ENUM_TAG_MAP_CLASS(CFormulaSyntaxEnumTagMap)  // formula syntax
ENUM_TAG_MAP_CLASS(CParameterFieldTypeEnumTagMap)  // parameter field type
ENUM_TAG_MAP_CLASS(CParameterSortOrderEnumTagMap)  // parameter sort order
ENUM_TAG_MAP_CLASS(CParameterSortMethodEnumTagMap)  // parameter sort method
ENUM_TAG_MAP_CLASS(CSummaryOperationEnumTagMap)  // summary operation
ENUM_TAG_MAP_CLASS(CRunningTotalConditionEnumTagMap)  // running total condition
ENUM_TAG_MAP_CLASS(CSortDirectionEnumTagMap)  // sort direction
ENUM_TAG_MAP_CLASS(CSpecialFieldTypeEnumTagMap)  // special field type
ENUM_TAG_MAP_CLASS(CUnspecifiedValuesTypeEnumTagMap)  // unspecified values type
ENUM_TAG_MAP_CLASS(CTableJoinTypeEnumTagMap)  // table join type
ENUM_TAG_MAP_CLASS(CVXParameterValueRangeKindEnumTagMap)  // parameter value range kind
ENUM_TAG_MAP_CLASS(CVXRangeValueBoundTypeEnumTagMap)  // range value bound type
ENUM_TAG_MAP_CLASS(CDirectoryItemTypeEnumTagMap)  // directory item type, bit values
ENUM_TAG_MAP_CLASS(CFormulaFieldOptionsEnumTagMap)  // formula field options, bit values
ENUM_TAG_MAP_CLASS(CTotallerNodeOptionsEnumTagMap)  // totaller node options, bit values
ENUM_TAG_MAP_CLASS(CConnectionInfoKindEnumTagMap)  // connection info kind
ENUM_TAG_MAP_CLASS(CSQLFunctionOptionsEnumMap)  // SQL function options, bit values
ENUM_TAG_MAP_CLASS(CFieldKindEnumMap)  // field kind
ENUM_TAG_MAP_CLASS(CFieldDisplayNameTypeEnumMap)  // field display name type
ENUM_TAG_MAP_CLASS(CCursorTypeEnumMap)  // cursor type
ENUM_TAG_MAP_CLASS(CTableJoinOperatorEnumTagMap)  // table join operator, bit values
ENUM_TAG_MAP_CLASS(CTableJoinEnforcedEnumTagMap)  // table join enforced, bit values
ENUM_TAG_MAP_CLASS(CFieldLinkOperatorEnumTagMap)  // field link operator, bit values
ENUM_TAG_MAP_CLASS(CParameterFieldUsageEnumTagMap)  // parameter field usage, bit values
ENUM_TAG_MAP_CLASS(CParameterDefaultValueDisplayTypeEnumTagMap)  // parameter default value display type
ENUM_TAG_MAP_CLASS(CFormulaNullTreatmentEnumTagMap)  // formula null treatment
ENUM_TAG_MAP_CLASS(CTopNConditionFormulaTypeEnumTagMap)  // top N condition formula type
ENUM_TAG_MAP_CLASS(CGroupOptionsConditionFormulaTypeEnumTagMap)  // group options condition formula type

// Family 2, report layout and formatting: paper and printer, charts, date, time and number
// formats, line styles, alignment, sections, report objects, format formulas and export.
ENUM_TAG_MAP_CLASS(CLineStyleEnumTagMap)  // line style
ENUM_TAG_MAP_CLASS(CAlignmentEnumTagMap)  // alignment
ENUM_TAG_MAP_CLASS(CAreaSectionKindEnumTagMap)  // area section kind
ENUM_TAG_MAP_CLASS(CTextRotationAngleEnumTagMap)  // text rotation angle
ENUM_TAG_MAP_CLASS(CTextFormatEnumTagMap)  // text format
ENUM_TAG_MAP_CLASS(CReadingOrderEnumTagMap)  // reading order
ENUM_TAG_MAP_CLASS(CLineSpacingTypeEnumTagMap)  // line spacing type
ENUM_TAG_MAP_CLASS(CBooleanOutputTypeEnumTagMap)  // boolean output type
ENUM_TAG_MAP_CLASS(CPaperOrientationEnumTagMap)  // paper orientation
ENUM_TAG_MAP_CLASS(CPaperSizeEnumTagMap)  // paper size
ENUM_TAG_MAP_CLASS(CPaperSourceEnumTagMap)  // paper source
ENUM_TAG_MAP_CLASS(CPrinterDuplexEnumTagMap)  // printer duplex
ENUM_TAG_MAP_CLASS(CChartTypeEnumTagMap)  // chart type
ENUM_TAG_MAP_CLASS(CChartStyleTypeEnumTagMap)  // chart style type
ENUM_TAG_MAP_CLASS(CChartColorEnumTagMap)  // chart color
ENUM_TAG_MAP_CLASS(CLegendPositionEnumTagMap)  // legend position
ENUM_TAG_MAP_CLASS(CBarSizeEnumTagMap)  // bar size
ENUM_TAG_MAP_CLASS(CPieSizeEnumTagMap)  // pie size
ENUM_TAG_MAP_CLASS(CSliceDetachmentEnumTagMap)  // slice detachment
ENUM_TAG_MAP_CLASS(CMarkerSizeEnumTagMap)  // marker size
ENUM_TAG_MAP_CLASS(CFieldKindEnumTagMap)  // field kind
ENUM_TAG_MAP_CLASS(CMarkerShapeEnumTagMap)  // marker shape
ENUM_TAG_MAP_CLASS(CGridTypeEnumTagMap)  // grid type
ENUM_TAG_MAP_CLASS(CNumberFormatEnumTagMap)  // number format
ENUM_TAG_MAP_CLASS(CDivisionMethodEnumTagMap)  // division method
ENUM_TAG_MAP_CLASS(CChartDataPointEnumTagMap)  // chart data point
ENUM_TAG_MAP_CLASS(CViewingAngleEnumTagMap)  // viewing angle
ENUM_TAG_MAP_CLASS(CLegendLayoutEnumTagMap)  // legend layout
ENUM_TAG_MAP_CLASS(CYearFormatEnumTagMap)  // year format
ENUM_TAG_MAP_CLASS(CMonthFormatEnumTagMap)  // month format
ENUM_TAG_MAP_CLASS(CDayFormatEnumTagMap)  // day format
ENUM_TAG_MAP_CLASS(CDateTimeOrderEnumTagMap)  // date time order
ENUM_TAG_MAP_CLASS(CTimeBaseTypeEnumTagMap)  // time base type
ENUM_TAG_MAP_CLASS(CAMPMTypeEnumTagMap)  // AMPM type
ENUM_TAG_MAP_CLASS(CHourTypeEnumTagMap)  // hour type
ENUM_TAG_MAP_CLASS(CMinuteTypeEnumTagMap)  // minute type
ENUM_TAG_MAP_CLASS(CSecondTypeEnumTagMap)  // second type
ENUM_TAG_MAP_CLASS(CCurrencySymbolTypeEnumTagMap)  // currency symbol type
ENUM_TAG_MAP_CLASS(CRoundingTypeEnumTagMap)  // rounding type
ENUM_TAG_MAP_CLASS(CNegativeTypeEnumTagMap)  // negative type
ENUM_TAG_MAP_CLASS(CExportPageAreaKindEnumTagMap)  // export page area kind
ENUM_TAG_MAP_CLASS(CReportObjectKindEnumTagMap)  // report object kind
ENUM_TAG_MAP_CLASS(CConvertDateTimeTypeEnumTagMap)  // convert date time type
ENUM_TAG_MAP_CLASS(CReportDocumentViewEnumTagMap)  // report document view
ENUM_TAG_MAP_CLASS(CPictureTypeTagMap)  // picture type
ENUM_TAG_MAP_CLASS(CDateSystemDefaultTypeTagMap)  // date system default type
ENUM_TAG_MAP_CLASS(CDateOrderTagMap)  // date order
ENUM_TAG_MAP_CLASS(CDayOfWeekTypeTagMap)  // day of week type
ENUM_TAG_MAP_CLASS(CDayOfWeekPositionTypeTagMap)  // day of week position type
ENUM_TAG_MAP_CLASS(CDateEraTypeTagMap)  // date era type
ENUM_TAG_MAP_CLASS(CDateCalendarTypeTagMap)  // date calendar type
ENUM_TAG_MAP_CLASS(CCurrencyPositionFormatEnumTagMap)  // currency position format
ENUM_TAG_MAP_CLASS(CParagraphElementKindEnumTagMap)  // paragraph element kind
ENUM_TAG_MAP_CLASS(CBorderFormulaTypeEnumTagMap)  // border formula type
ENUM_TAG_MAP_CLASS(CPageMarginFormulaTypeEnumTagMap)  // page margin formula type
ENUM_TAG_MAP_CLASS(CObjectFormatFormulaTypeEnumTagMap)  // object format formula type
ENUM_TAG_MAP_CLASS(CCommonFieldFormatFormulaTypeEnumTagMap)  // common field format formula type
ENUM_TAG_MAP_CLASS(CBooleanFieldFormatFormulaTypeEnumTagMap)  // boolean field format formula type
ENUM_TAG_MAP_CLASS(CDateTimeFieldFormatFormulaTypeEnumTagMap)  // date time field format formula type
ENUM_TAG_MAP_CLASS(CDateFieldFormatFormulaTypeEnumTagMap)  // date field format formula type
ENUM_TAG_MAP_CLASS(CTimeFieldFormatFormulaTypeEnumTagMap)  // time field format formula type
ENUM_TAG_MAP_CLASS(CNumericFieldFormatFormulaTypeEnumTagMap)  // numeric field format formula type
ENUM_TAG_MAP_CLASS(CSectionAreaFormatFormulaTypeEnumTagMap)  // section area format formula type
ENUM_TAG_MAP_CLASS(CFontColorFormulaTypeEnumTagMap)  // font color formula type
ENUM_TAG_MAP_CLASS(CDadideDtyleEnumTagMap)  // report style
ENUM_TAG_MAP_CLASS(CRptrReportFlagEnumTagMap)  // Rptr report flag
ENUM_TAG_MAP_CLASS(CReportExportFormatEnumTagMap)  // report export format
ENUM_TAG_MAP_CLASS(CHyperlinkTypeEnumTagMap)  // hyperlink type
ENUM_TAG_MAP_CLASS(CCSVExportModeEnumTagMap)  // CSV export mode
ENUM_TAG_MAP_CLASS(CCSVExportSectionsOptionEnumTagMap)  // CSV export sections option
ENUM_TAG_MAP_CLASS(CCrossTabChartOrientationEnumTagMap)  // cross tab chart orientation
ENUM_TAG_MAP_CLASS(CSearchModeEnumTagMap)  // search mode
ENUM_TAG_MAP_CLASS(CExportCharsetTypeEnumTagMap)  // export charset type
ENUM_TAG_MAP_CLASS(CPageAreaExportTypeEnumTagMap)  // page area export type
ENUM_TAG_MAP_CLASS(CReportKindEnumTagMap)  // report kind

// Family 3, the enums of this server's own type library.
ENUM_TAG_MAP_CLASS(CReportObjectInstanceTypeEnumTagMap)  // VxObjectInstanceKindEnum
ENUM_TAG_MAP_CLASS(CAnalysisGridTypeEnumTagMap)  // VxAnalysisGridEnum
ENUM_TAG_MAP_CLASS(CImageFormatEnumTagMap)  // VxImageFormatEnum (SWF, 5, has no row)
ENUM_TAG_MAP_CLASS(CGridLineTypeEnumTagMap)  // VxGridLineEnum
ENUM_TAG_MAP_CLASS(CRuntimeParagraphElementKindEnumTagMap)  // VxRuntimeParagraphElementKindEnum
ENUM_TAG_MAP_CLASS(CRuntimeFieldKindEnumTagMap)  // VxRuntimeFieldKindEnum
ENUM_TAG_MAP_CLASS(COverriddenPropertyEnumTagMap)  // VxOverriddenPropertyEnum

#undef ENUM_TAG_MAP_CLASS
