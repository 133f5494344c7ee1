// The process-wide instances of the 114 enum tag maps, built family by family in this order and
// destroyed in reverse order when the DLL is unloaded. This file belongs in exactly one
// translation unit: the one that defines the process-wide objects in their load order.
// Maps without a fallback are built with the fallback value -1 and no fallback tag.

// Family 1
static CFieldValueTypeEnumTagMap s_FieldValueTypeEnumTagMap(-1, nullptr);
static CDateConditionEnumTagMap s_DateConditionEnumTagMap(-1, nullptr);
static CBooleanConditionEnumTagMap s_BooleanConditionEnumTagMap(-1, nullptr);
static CSelectionOperationEnumTagMap s_SelectionOperationEnumTagMap(-1, nullptr);
static CFormulaSyntaxEnumTagMap s_FormulaSyntaxEnumTagMap(-1, nullptr);
static CParameterFieldTypeEnumTagMap s_ParameterFieldTypeEnumTagMap(-1, nullptr);
static CParameterSortOrderEnumTagMap s_ParameterSortOrderEnumTagMap(-1, nullptr);
static CParameterSortMethodEnumTagMap s_ParameterSortMethodEnumTagMap(-1, nullptr);
static CSummaryOperationEnumTagMap s_SummaryOperationEnumTagMap(-1, nullptr);
static CRunningTotalConditionEnumTagMap s_RunningTotalConditionEnumTagMap(-1, nullptr);
static CSortDirectionEnumTagMap s_SortDirectionEnumTagMap(-1, nullptr);
static CSpecialFieldTypeEnumTagMap s_SpecialFieldTypeEnumTagMap(-1, nullptr);
static CUnspecifiedValuesTypeEnumTagMap s_UnspecifiedValuesTypeEnumTagMap(-1, nullptr);
static CTableJoinTypeEnumTagMap s_TableJoinTypeEnumTagMap(-1, nullptr);
static CVXParameterValueRangeKindEnumTagMap s_VXParameterValueRangeKindEnumTagMap(-1, nullptr);
static CVXRangeValueBoundTypeEnumTagMap s_VXRangeValueBoundTypeEnumTagMap(-1, nullptr);
static CDirectoryItemTypeEnumTagMap s_DirectoryItemTypeEnumTagMap(0, L"Unknown");
static CFormulaFieldOptionsEnumTagMap s_FormulaFieldOptionsEnumTagMap(-1, nullptr);
static CTotallerNodeOptionsEnumTagMap s_TotallerNodeOptionsEnumTagMap(-1, nullptr);
static CConnectionInfoKindEnumTagMap s_ConnectionInfoKindEnumTagMap(-1, nullptr);
static CSQLFunctionOptionsEnumMap s_SQLFunctionOptionsEnumMap(-1, nullptr);
static CFieldKindEnumMap s_FieldKindEnumMap(-1, nullptr);
static CFieldDisplayNameTypeEnumMap s_FieldDisplayNameTypeEnumMap(-1, nullptr);
static CCursorTypeEnumMap s_CursorTypeEnumMap(-1, nullptr);
static CTableJoinOperatorEnumTagMap s_TableJoinOperatorEnumTagMap(-1, nullptr);
static CTableJoinEnforcedEnumTagMap s_TableJoinEnforcedEnumTagMap(-1, nullptr);
static CFieldLinkOperatorEnumTagMap s_FieldLinkOperatorEnumTagMap(-1, nullptr);
static CParameterFieldUsageEnumTagMap s_ParameterFieldUsageEnumTagMap(0, L"Unknown");
static CParameterDefaultValueDisplayTypeEnumTagMap s_ParameterDefaultValueDisplayTypeEnumTagMap(-1, nullptr);
static CFormulaNullTreatmentEnumTagMap s_FormulaNullTreatmentEnumTagMap(-1, nullptr);
static CTopNConditionFormulaTypeEnumTagMap s_TopNConditionFormulaTypeEnumTagMap(-1, nullptr);
static CGroupOptionsConditionFormulaTypeEnumTagMap s_GroupOptionsConditionFormulaTypeEnumTagMap(-1, nullptr);

// Family 2
static CLineStyleEnumTagMap s_LineStyleEnumTagMap(-1, nullptr);
static CAlignmentEnumTagMap s_AlignmentEnumTagMap(-1, nullptr);
static CAreaSectionKindEnumTagMap s_AreaSectionKindEnumTagMap(-1, nullptr);
static CTextRotationAngleEnumTagMap s_TextRotationAngleEnumTagMap(-1, nullptr);
static CTextFormatEnumTagMap s_TextFormatEnumTagMap(-1, nullptr);
static CReadingOrderEnumTagMap s_ReadingOrderEnumTagMap(-1, nullptr);
static CLineSpacingTypeEnumTagMap s_LineSpacingTypeEnumTagMap(-1, nullptr);
static CBooleanOutputTypeEnumTagMap s_BooleanOutputTypeEnumTagMap(-1, nullptr);
static CPaperOrientationEnumTagMap s_PaperOrientationEnumTagMap(-1, nullptr);
static CPaperSizeEnumTagMap s_PaperSizeEnumTagMap(-1, nullptr);
static CPaperSourceEnumTagMap s_PaperSourceEnumTagMap(-1, nullptr);
static CPrinterDuplexEnumTagMap s_PrinterDuplexEnumTagMap(-1, nullptr);
static CChartTypeEnumTagMap s_ChartTypeEnumTagMap(-1, nullptr);
static CChartStyleTypeEnumTagMap s_ChartStyleTypeEnumTagMap(100, L"Unknown");
static CChartColorEnumTagMap s_ChartColorEnumTagMap(-1, nullptr);
static CLegendPositionEnumTagMap s_LegendPositionEnumTagMap(-1, nullptr);
static CBarSizeEnumTagMap s_BarSizeEnumTagMap(-1, nullptr);
static CPieSizeEnumTagMap s_PieSizeEnumTagMap(-1, nullptr);
static CSliceDetachmentEnumTagMap s_SliceDetachmentEnumTagMap(-1, nullptr);
static CMarkerSizeEnumTagMap s_MarkerSizeEnumTagMap(-1, nullptr);
static CFieldKindEnumTagMap s_FieldKindEnumTagMap(-1, nullptr);
static CMarkerShapeEnumTagMap s_MarkerShapeEnumTagMap(-1, nullptr);
static CGridTypeEnumTagMap s_GridTypeEnumTagMap(-1, nullptr);
static CNumberFormatEnumTagMap s_NumberFormatEnumTagMap(-1, nullptr);
static CDivisionMethodEnumTagMap s_DivisionMethodEnumTagMap(-1, nullptr);
static CChartDataPointEnumTagMap s_ChartDataPointEnumTagMap(-1, nullptr);
static CViewingAngleEnumTagMap s_ViewingAngleEnumTagMap(-1, nullptr);
static CLegendLayoutEnumTagMap s_LegendLayoutEnumTagMap(-1, nullptr);
static CYearFormatEnumTagMap s_YearFormatEnumTagMap(-1, nullptr);
static CMonthFormatEnumTagMap s_MonthFormatEnumTagMap(-1, nullptr);
static CDayFormatEnumTagMap s_DayFormatEnumTagMap(-1, nullptr);
static CDateTimeOrderEnumTagMap s_DateTimeOrderEnumTagMap(-1, nullptr);
static CTimeBaseTypeEnumTagMap s_TimeBaseTypeEnumTagMap(-1, nullptr);
static CAMPMTypeEnumTagMap s_AMPMTypeEnumTagMap(-1, nullptr);
static CHourTypeEnumTagMap s_HourTypeEnumTagMap(-1, nullptr);
static CMinuteTypeEnumTagMap s_MinuteTypeEnumTagMap(-1, nullptr);
static CSecondTypeEnumTagMap s_SecondTypeEnumTagMap(-1, nullptr);
static CCurrencySymbolTypeEnumTagMap s_CurrencySymbolTypeEnumTagMap(-1, nullptr);
static CRoundingTypeEnumTagMap s_RoundingTypeEnumTagMap(-1, nullptr);
static CNegativeTypeEnumTagMap s_NegativeTypeEnumTagMap(-1, nullptr);
static CExportPageAreaKindEnumTagMap s_ExportPageAreaKindEnumTagMap(-1, nullptr);
static CReportObjectKindEnumTagMap s_ReportObjectKindEnumTagMap(-1, nullptr);
static CConvertDateTimeTypeEnumTagMap s_ConvertDateTimeTypeEnumTagMap(-1, nullptr);
static CReportDocumentViewEnumTagMap s_ReportDocumentViewEnumTagMap(-1, nullptr);
static CPictureTypeTagMap s_PictureTypeTagMap(-1, nullptr);
static CDateSystemDefaultTypeTagMap s_DateSystemDefaultTypeTagMap(-1, nullptr);
static CDateOrderTagMap s_DateOrderTagMap(-1, nullptr);
static CDayOfWeekTypeTagMap s_DayOfWeekTypeTagMap(-1, nullptr);
static CDayOfWeekPositionTypeTagMap s_DayOfWeekPositionTypeTagMap(-1, nullptr);
static CDateEraTypeTagMap s_DateEraTypeTagMap(-1, nullptr);
static CDateCalendarTypeTagMap s_DateCalendarTypeTagMap(-1, nullptr);
static CCurrencyPositionFormatEnumTagMap s_CurrencyPositionFormatEnumTagMap(-1, nullptr);
static CParagraphElementKindEnumTagMap s_ParagraphElementKindEnumTagMap(-1, nullptr);
static CBorderFormulaTypeEnumTagMap s_BorderFormulaTypeEnumTagMap(-1, nullptr);
static CPageMarginFormulaTypeEnumTagMap s_PageMarginFormulaTypeEnumTagMap(-1, nullptr);
static CObjectFormatFormulaTypeEnumTagMap s_ObjectFormatFormulaTypeEnumTagMap(-1, nullptr);
static CCommonFieldFormatFormulaTypeEnumTagMap s_CommonFieldFormatFormulaTypeEnumTagMap(-1, nullptr);
static CBooleanFieldFormatFormulaTypeEnumTagMap s_BooleanFieldFormatFormulaTypeEnumTagMap(-1, nullptr);
static CDateTimeFieldFormatFormulaTypeEnumTagMap s_DateTimeFieldFormatFormulaTypeEnumTagMap(-1, nullptr);
static CDateFieldFormatFormulaTypeEnumTagMap s_DateFieldFormatFormulaTypeEnumTagMap(-1, nullptr);
static CTimeFieldFormatFormulaTypeEnumTagMap s_TimeFieldFormatFormulaTypeEnumTagMap(-1, nullptr);
static CNumericFieldFormatFormulaTypeEnumTagMap s_NumericFieldFormatFormulaTypeEnumTagMap(-1, nullptr);
static CSectionAreaFormatFormulaTypeEnumTagMap s_SectionAreaFormatFormulaTypeEnumTagMap(-1, nullptr);
static CFontColorFormulaTypeEnumTagMap s_FontColorFormulaTypeEnumTagMap(-1, nullptr);
static CDadideDtyleEnumTagMap s_DadideDtyleEnumTagMap(255, L"None");
static CRptrReportFlagEnumTagMap s_RptrReportFlagEnumTagMap(0, L"False");
static CReportExportFormatEnumTagMap s_ReportExportFormatEnumTagMap(-1, nullptr);
static CHyperlinkTypeEnumTagMap s_HyperlinkTypeEnumTagMap(-1, nullptr);
static CCSVExportModeEnumTagMap s_CSVExportModeEnumTagMap(-1, nullptr);
static CCSVExportSectionsOptionEnumTagMap s_CSVExportSectionsOptionEnumTagMap(-1, nullptr);
static CCrossTabChartOrientationEnumTagMap s_CrossTabChartOrientationEnumTagMap(-1, nullptr);
static CSearchModeEnumTagMap s_SearchModeEnumTagMap(-1, nullptr);
static CExportCharsetTypeEnumTagMap s_ExportCharsetTypeEnumTagMap(-1, nullptr);
static CPageAreaExportTypeEnumTagMap s_PageAreaExportTypeEnumTagMap(-1, nullptr);
static CReportKindEnumTagMap s_ReportKindEnumTagMap(0, L"ColumnarReport");

// Family 3
static CReportObjectInstanceTypeEnumTagMap s_ReportObjectInstanceTypeEnumTagMap(-1, nullptr);
static CAnalysisGridTypeEnumTagMap s_AnalysisGridTypeEnumTagMap(-1, nullptr);
static CImageFormatEnumTagMap s_ImageFormatEnumTagMap(-1, nullptr);
static CGridLineTypeEnumTagMap s_GridLineTypeEnumTagMap(-1, nullptr);
static CRuntimeParagraphElementKindEnumTagMap s_RuntimeParagraphElementKindEnumTagMap(-1, nullptr);
static CRuntimeFieldKindEnumTagMap s_RuntimeFieldKindEnumTagMap(-1, nullptr);
static COverriddenPropertyEnumTagMap s_OverriddenPropertyEnumTagMap(-1, nullptr);

const CFieldValueTypeEnumTagMap& CFieldValueTypeEnumTagMap::Instance() { return s_FieldValueTypeEnumTagMap; }
const CDateConditionEnumTagMap& CDateConditionEnumTagMap::Instance() { return s_DateConditionEnumTagMap; }
const CBooleanConditionEnumTagMap& CBooleanConditionEnumTagMap::Instance() { return s_BooleanConditionEnumTagMap; }
const CSelectionOperationEnumTagMap& CSelectionOperationEnumTagMap::Instance() { return s_SelectionOperationEnumTagMap; }
const CFormulaSyntaxEnumTagMap& CFormulaSyntaxEnumTagMap::Instance() { return s_FormulaSyntaxEnumTagMap; }
const CParameterFieldTypeEnumTagMap& CParameterFieldTypeEnumTagMap::Instance() { return s_ParameterFieldTypeEnumTagMap; }
const CParameterSortOrderEnumTagMap& CParameterSortOrderEnumTagMap::Instance() { return s_ParameterSortOrderEnumTagMap; }
const CParameterSortMethodEnumTagMap& CParameterSortMethodEnumTagMap::Instance() { return s_ParameterSortMethodEnumTagMap; }
const CSummaryOperationEnumTagMap& CSummaryOperationEnumTagMap::Instance() { return s_SummaryOperationEnumTagMap; }
const CRunningTotalConditionEnumTagMap& CRunningTotalConditionEnumTagMap::Instance() { return s_RunningTotalConditionEnumTagMap; }
const CSortDirectionEnumTagMap& CSortDirectionEnumTagMap::Instance() { return s_SortDirectionEnumTagMap; }
const CSpecialFieldTypeEnumTagMap& CSpecialFieldTypeEnumTagMap::Instance() { return s_SpecialFieldTypeEnumTagMap; }
const CUnspecifiedValuesTypeEnumTagMap& CUnspecifiedValuesTypeEnumTagMap::Instance() { return s_UnspecifiedValuesTypeEnumTagMap; }
const CTableJoinTypeEnumTagMap& CTableJoinTypeEnumTagMap::Instance() { return s_TableJoinTypeEnumTagMap; }
const CVXParameterValueRangeKindEnumTagMap& CVXParameterValueRangeKindEnumTagMap::Instance() { return s_VXParameterValueRangeKindEnumTagMap; }
const CVXRangeValueBoundTypeEnumTagMap& CVXRangeValueBoundTypeEnumTagMap::Instance() { return s_VXRangeValueBoundTypeEnumTagMap; }
const CDirectoryItemTypeEnumTagMap& CDirectoryItemTypeEnumTagMap::Instance() { return s_DirectoryItemTypeEnumTagMap; }
const CFormulaFieldOptionsEnumTagMap& CFormulaFieldOptionsEnumTagMap::Instance() { return s_FormulaFieldOptionsEnumTagMap; }
const CTotallerNodeOptionsEnumTagMap& CTotallerNodeOptionsEnumTagMap::Instance() { return s_TotallerNodeOptionsEnumTagMap; }
const CConnectionInfoKindEnumTagMap& CConnectionInfoKindEnumTagMap::Instance() { return s_ConnectionInfoKindEnumTagMap; }
const CSQLFunctionOptionsEnumMap& CSQLFunctionOptionsEnumMap::Instance() { return s_SQLFunctionOptionsEnumMap; }
const CFieldKindEnumMap& CFieldKindEnumMap::Instance() { return s_FieldKindEnumMap; }
const CFieldDisplayNameTypeEnumMap& CFieldDisplayNameTypeEnumMap::Instance() { return s_FieldDisplayNameTypeEnumMap; }
const CCursorTypeEnumMap& CCursorTypeEnumMap::Instance() { return s_CursorTypeEnumMap; }
const CTableJoinOperatorEnumTagMap& CTableJoinOperatorEnumTagMap::Instance() { return s_TableJoinOperatorEnumTagMap; }
const CTableJoinEnforcedEnumTagMap& CTableJoinEnforcedEnumTagMap::Instance() { return s_TableJoinEnforcedEnumTagMap; }
const CFieldLinkOperatorEnumTagMap& CFieldLinkOperatorEnumTagMap::Instance() { return s_FieldLinkOperatorEnumTagMap; }
const CParameterFieldUsageEnumTagMap& CParameterFieldUsageEnumTagMap::Instance() { return s_ParameterFieldUsageEnumTagMap; }
const CParameterDefaultValueDisplayTypeEnumTagMap& CParameterDefaultValueDisplayTypeEnumTagMap::Instance() { return s_ParameterDefaultValueDisplayTypeEnumTagMap; }
const CFormulaNullTreatmentEnumTagMap& CFormulaNullTreatmentEnumTagMap::Instance() { return s_FormulaNullTreatmentEnumTagMap; }
const CTopNConditionFormulaTypeEnumTagMap& CTopNConditionFormulaTypeEnumTagMap::Instance() { return s_TopNConditionFormulaTypeEnumTagMap; }
const CGroupOptionsConditionFormulaTypeEnumTagMap& CGroupOptionsConditionFormulaTypeEnumTagMap::Instance() { return s_GroupOptionsConditionFormulaTypeEnumTagMap; }
const CLineStyleEnumTagMap& CLineStyleEnumTagMap::Instance() { return s_LineStyleEnumTagMap; }
const CAlignmentEnumTagMap& CAlignmentEnumTagMap::Instance() { return s_AlignmentEnumTagMap; }
const CAreaSectionKindEnumTagMap& CAreaSectionKindEnumTagMap::Instance() { return s_AreaSectionKindEnumTagMap; }
const CTextRotationAngleEnumTagMap& CTextRotationAngleEnumTagMap::Instance() { return s_TextRotationAngleEnumTagMap; }
const CTextFormatEnumTagMap& CTextFormatEnumTagMap::Instance() { return s_TextFormatEnumTagMap; }
const CReadingOrderEnumTagMap& CReadingOrderEnumTagMap::Instance() { return s_ReadingOrderEnumTagMap; }
const CLineSpacingTypeEnumTagMap& CLineSpacingTypeEnumTagMap::Instance() { return s_LineSpacingTypeEnumTagMap; }
const CBooleanOutputTypeEnumTagMap& CBooleanOutputTypeEnumTagMap::Instance() { return s_BooleanOutputTypeEnumTagMap; }
const CPaperOrientationEnumTagMap& CPaperOrientationEnumTagMap::Instance() { return s_PaperOrientationEnumTagMap; }
const CPaperSizeEnumTagMap& CPaperSizeEnumTagMap::Instance() { return s_PaperSizeEnumTagMap; }
const CPaperSourceEnumTagMap& CPaperSourceEnumTagMap::Instance() { return s_PaperSourceEnumTagMap; }
const CPrinterDuplexEnumTagMap& CPrinterDuplexEnumTagMap::Instance() { return s_PrinterDuplexEnumTagMap; }
const CChartTypeEnumTagMap& CChartTypeEnumTagMap::Instance() { return s_ChartTypeEnumTagMap; }
const CChartStyleTypeEnumTagMap& CChartStyleTypeEnumTagMap::Instance() { return s_ChartStyleTypeEnumTagMap; }
const CChartColorEnumTagMap& CChartColorEnumTagMap::Instance() { return s_ChartColorEnumTagMap; }
const CLegendPositionEnumTagMap& CLegendPositionEnumTagMap::Instance() { return s_LegendPositionEnumTagMap; }
const CBarSizeEnumTagMap& CBarSizeEnumTagMap::Instance() { return s_BarSizeEnumTagMap; }
const CPieSizeEnumTagMap& CPieSizeEnumTagMap::Instance() { return s_PieSizeEnumTagMap; }
const CSliceDetachmentEnumTagMap& CSliceDetachmentEnumTagMap::Instance() { return s_SliceDetachmentEnumTagMap; }
const CMarkerSizeEnumTagMap& CMarkerSizeEnumTagMap::Instance() { return s_MarkerSizeEnumTagMap; }
const CFieldKindEnumTagMap& CFieldKindEnumTagMap::Instance() { return s_FieldKindEnumTagMap; }
const CMarkerShapeEnumTagMap& CMarkerShapeEnumTagMap::Instance() { return s_MarkerShapeEnumTagMap; }
const CGridTypeEnumTagMap& CGridTypeEnumTagMap::Instance() { return s_GridTypeEnumTagMap; }
const CNumberFormatEnumTagMap& CNumberFormatEnumTagMap::Instance() { return s_NumberFormatEnumTagMap; }
const CDivisionMethodEnumTagMap& CDivisionMethodEnumTagMap::Instance() { return s_DivisionMethodEnumTagMap; }
const CChartDataPointEnumTagMap& CChartDataPointEnumTagMap::Instance() { return s_ChartDataPointEnumTagMap; }
const CViewingAngleEnumTagMap& CViewingAngleEnumTagMap::Instance() { return s_ViewingAngleEnumTagMap; }
const CLegendLayoutEnumTagMap& CLegendLayoutEnumTagMap::Instance() { return s_LegendLayoutEnumTagMap; }
const CYearFormatEnumTagMap& CYearFormatEnumTagMap::Instance() { return s_YearFormatEnumTagMap; }
const CMonthFormatEnumTagMap& CMonthFormatEnumTagMap::Instance() { return s_MonthFormatEnumTagMap; }
const CDayFormatEnumTagMap& CDayFormatEnumTagMap::Instance() { return s_DayFormatEnumTagMap; }
const CDateTimeOrderEnumTagMap& CDateTimeOrderEnumTagMap::Instance() { return s_DateTimeOrderEnumTagMap; }
const CTimeBaseTypeEnumTagMap& CTimeBaseTypeEnumTagMap::Instance() { return s_TimeBaseTypeEnumTagMap; }
const CAMPMTypeEnumTagMap& CAMPMTypeEnumTagMap::Instance() { return s_AMPMTypeEnumTagMap; }
const CHourTypeEnumTagMap& CHourTypeEnumTagMap::Instance() { return s_HourTypeEnumTagMap; }
const CMinuteTypeEnumTagMap& CMinuteTypeEnumTagMap::Instance() { return s_MinuteTypeEnumTagMap; }
const CSecondTypeEnumTagMap& CSecondTypeEnumTagMap::Instance() { return s_SecondTypeEnumTagMap; }
const CCurrencySymbolTypeEnumTagMap& CCurrencySymbolTypeEnumTagMap::Instance() { return s_CurrencySymbolTypeEnumTagMap; }
const CRoundingTypeEnumTagMap& CRoundingTypeEnumTagMap::Instance() { return s_RoundingTypeEnumTagMap; }
const CNegativeTypeEnumTagMap& CNegativeTypeEnumTagMap::Instance() { return s_NegativeTypeEnumTagMap; }
const CExportPageAreaKindEnumTagMap& CExportPageAreaKindEnumTagMap::Instance() { return s_ExportPageAreaKindEnumTagMap; }
const CReportObjectKindEnumTagMap& CReportObjectKindEnumTagMap::Instance() { return s_ReportObjectKindEnumTagMap; }
const CConvertDateTimeTypeEnumTagMap& CConvertDateTimeTypeEnumTagMap::Instance() { return s_ConvertDateTimeTypeEnumTagMap; }
const CReportDocumentViewEnumTagMap& CReportDocumentViewEnumTagMap::Instance() { return s_ReportDocumentViewEnumTagMap; }
const CPictureTypeTagMap& CPictureTypeTagMap::Instance() { return s_PictureTypeTagMap; }
const CDateSystemDefaultTypeTagMap& CDateSystemDefaultTypeTagMap::Instance() { return s_DateSystemDefaultTypeTagMap; }
const CDateOrderTagMap& CDateOrderTagMap::Instance() { return s_DateOrderTagMap; }
const CDayOfWeekTypeTagMap& CDayOfWeekTypeTagMap::Instance() { return s_DayOfWeekTypeTagMap; }
const CDayOfWeekPositionTypeTagMap& CDayOfWeekPositionTypeTagMap::Instance() { return s_DayOfWeekPositionTypeTagMap; }
const CDateEraTypeTagMap& CDateEraTypeTagMap::Instance() { return s_DateEraTypeTagMap; }
const CDateCalendarTypeTagMap& CDateCalendarTypeTagMap::Instance() { return s_DateCalendarTypeTagMap; }
const CCurrencyPositionFormatEnumTagMap& CCurrencyPositionFormatEnumTagMap::Instance() { return s_CurrencyPositionFormatEnumTagMap; }
const CParagraphElementKindEnumTagMap& CParagraphElementKindEnumTagMap::Instance() { return s_ParagraphElementKindEnumTagMap; }
const CBorderFormulaTypeEnumTagMap& CBorderFormulaTypeEnumTagMap::Instance() { return s_BorderFormulaTypeEnumTagMap; }
const CPageMarginFormulaTypeEnumTagMap& CPageMarginFormulaTypeEnumTagMap::Instance() { return s_PageMarginFormulaTypeEnumTagMap; }
const CObjectFormatFormulaTypeEnumTagMap& CObjectFormatFormulaTypeEnumTagMap::Instance() { return s_ObjectFormatFormulaTypeEnumTagMap; }
const CCommonFieldFormatFormulaTypeEnumTagMap& CCommonFieldFormatFormulaTypeEnumTagMap::Instance() { return s_CommonFieldFormatFormulaTypeEnumTagMap; }
const CBooleanFieldFormatFormulaTypeEnumTagMap& CBooleanFieldFormatFormulaTypeEnumTagMap::Instance() { return s_BooleanFieldFormatFormulaTypeEnumTagMap; }
const CDateTimeFieldFormatFormulaTypeEnumTagMap& CDateTimeFieldFormatFormulaTypeEnumTagMap::Instance() { return s_DateTimeFieldFormatFormulaTypeEnumTagMap; }
const CDateFieldFormatFormulaTypeEnumTagMap& CDateFieldFormatFormulaTypeEnumTagMap::Instance() { return s_DateFieldFormatFormulaTypeEnumTagMap; }
const CTimeFieldFormatFormulaTypeEnumTagMap& CTimeFieldFormatFormulaTypeEnumTagMap::Instance() { return s_TimeFieldFormatFormulaTypeEnumTagMap; }
const CNumericFieldFormatFormulaTypeEnumTagMap& CNumericFieldFormatFormulaTypeEnumTagMap::Instance() { return s_NumericFieldFormatFormulaTypeEnumTagMap; }
const CSectionAreaFormatFormulaTypeEnumTagMap& CSectionAreaFormatFormulaTypeEnumTagMap::Instance() { return s_SectionAreaFormatFormulaTypeEnumTagMap; }
const CFontColorFormulaTypeEnumTagMap& CFontColorFormulaTypeEnumTagMap::Instance() { return s_FontColorFormulaTypeEnumTagMap; }
const CDadideDtyleEnumTagMap& CDadideDtyleEnumTagMap::Instance() { return s_DadideDtyleEnumTagMap; }
const CRptrReportFlagEnumTagMap& CRptrReportFlagEnumTagMap::Instance() { return s_RptrReportFlagEnumTagMap; }
const CReportExportFormatEnumTagMap& CReportExportFormatEnumTagMap::Instance() { return s_ReportExportFormatEnumTagMap; }
const CHyperlinkTypeEnumTagMap& CHyperlinkTypeEnumTagMap::Instance() { return s_HyperlinkTypeEnumTagMap; }
const CCSVExportModeEnumTagMap& CCSVExportModeEnumTagMap::Instance() { return s_CSVExportModeEnumTagMap; }
const CCSVExportSectionsOptionEnumTagMap& CCSVExportSectionsOptionEnumTagMap::Instance() { return s_CSVExportSectionsOptionEnumTagMap; }
const CCrossTabChartOrientationEnumTagMap& CCrossTabChartOrientationEnumTagMap::Instance() { return s_CrossTabChartOrientationEnumTagMap; }
const CSearchModeEnumTagMap& CSearchModeEnumTagMap::Instance() { return s_SearchModeEnumTagMap; }
const CExportCharsetTypeEnumTagMap& CExportCharsetTypeEnumTagMap::Instance() { return s_ExportCharsetTypeEnumTagMap; }
const CPageAreaExportTypeEnumTagMap& CPageAreaExportTypeEnumTagMap::Instance() { return s_PageAreaExportTypeEnumTagMap; }
const CReportKindEnumTagMap& CReportKindEnumTagMap::Instance() { return s_ReportKindEnumTagMap; }
const CReportObjectInstanceTypeEnumTagMap& CReportObjectInstanceTypeEnumTagMap::Instance() { return s_ReportObjectInstanceTypeEnumTagMap; }
const CAnalysisGridTypeEnumTagMap& CAnalysisGridTypeEnumTagMap::Instance() { return s_AnalysisGridTypeEnumTagMap; }
const CImageFormatEnumTagMap& CImageFormatEnumTagMap::Instance() { return s_ImageFormatEnumTagMap; }
const CGridLineTypeEnumTagMap& CGridLineTypeEnumTagMap::Instance() { return s_GridLineTypeEnumTagMap; }
const CRuntimeParagraphElementKindEnumTagMap& CRuntimeParagraphElementKindEnumTagMap::Instance() { return s_RuntimeParagraphElementKindEnumTagMap; }
const CRuntimeFieldKindEnumTagMap& CRuntimeFieldKindEnumTagMap::Instance() { return s_RuntimeFieldKindEnumTagMap; }
const COverriddenPropertyEnumTagMap& COverriddenPropertyEnumTagMap::Instance() { return s_OverriddenPropertyEnumTagMap; }
