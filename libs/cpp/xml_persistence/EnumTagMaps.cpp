// The rows of every enum tag map, in ascending value order.
#include "EnumTagMaps.h"

// Tags with the xsd: prefix name XML Schema types, the bare ones do not, so 6 (xsd:decimal) and 16
// (decimal) are two separate values whose tags differ only in the prefix. Value 19 has no row, and
// 255 (unknown) stands apart from the run.
void CFieldValueTypeEnumTagMap::Fill()
{
    // The table is static and constant, so one read-only array serves every call instead of being
    // rebuilt on the stack. The position of a row carries no meaning: the value is written out,
    // which is what lets a table have gaps, negative values or single bits.
    static const Row rows[] = {
        {0, L"xsd:byte"},
        {1, L"xsd:unsignedByte"},
        {2, L"xsd:short"},
        {3, L"xsd:unsignedShort"},
        {4, L"xsd:long"},
        {5, L"xsd:unsignedLong"},
        {6, L"xsd:decimal"},
        {7, L"currency"},
        {8, L"xsd:boolean"},
        {9, L"xsd:date"},
        {10, L"xsd:time"},
        {11, L"xsd:string"},
        {12, L"transientMemo"},
        {13, L"persistentMemo"},
        {14, L"blob"},
        {15, L"xsd:dateTime"},
        {16, L"decimal"},
        {17, L"int64s"},
        {18, L"int64u"},
        {20, L"bitmap"},
        {21, L"icon"},
        {22, L"picture"},
        {23, L"ole"},
        {24, L"chart"},
        {25, L"sameAsInput"},
        {255, L"unknown"},
    };
    // AddEntries gets no row count and the table has no closing row, so the length can only come
    // from the array type. Pass rows as the array itself: through a plain pointer the length would
    // be lost. The same holds in each Fill below.
    AddEntries(rows);
}

// Values 0 to 7 are calendar periods and 8 to 11 are parts of a day. The tags of the second group
// contain a blank and a small "by", and both are part of the text. A blank is not allowed in an
// XML name, so these tags can serve only as content or attribute values.
void CDateConditionEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"Daily"},
        {1, L"Weekly"},
        {2, L"Biweekly"},
        {3, L"Semimonthly"},
        {4, L"Monthly"},
        {5, L"Quarterly"},
        {6, L"Semiannually"},
        {7, L"Annually"},
        {8, L"by Second"},
        {9, L"by Minute"},
        {10, L"by Hour"},
        {11, L"by AmPm"},
    };
    AddEntries(rows);
}

// The six values form three pairs, the odd one for yes and the next even one for no: 3 is EveryYes
// and 4 is EveryNo. Counting starts at 1, so a zeroed value has no tag.
void CBooleanConditionEnumTagMap::Fill()
{
    static const Row rows[] = {
        {1, L"ToYes"},
        {2, L"ToNo"},
        {3, L"EveryYes"},
        {4, L"EveryNo"},
        {5, L"NextIsYes"},
        {6, L"NextIsNo"},
    };
    AddEntries(rows);
}

// From 7 to 24 an odd value is followed by its negation, as 7 (InRange) by 8 (NotInRange), with 15
// and 16 as true and false. The order comparisons cross instead: the opposite of 3 (LessThan) is 6
// (NotLessThan), and that of 4 (GreaterThan) is 5 (NotGreaterThan). Negating by adding 1 therefore
// fails for 3 and 4. AnyValue and Formula have no opposite here.
void CSelectionOperationEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"AnyValue"},
        {1, L"Equal"},
        {2, L"NotEqual"},
        {3, L"LessThan"},
        {4, L"GreaterThan"},
        {5, L"NotGreaterThan"},
        {6, L"NotLessThan"},
        {7, L"InRange"},
        {8, L"NotInRange"},
        {9, L"OneOf"},
        {10, L"NotOneOf"},
        {11, L"OneOfNRanges"},
        {12, L"NotOneOfNRanges"},
        {13, L"InPeriod"},
        {14, L"NotInPeriod"},
        {15, L"IsTrue"},
        {16, L"IsFalse"},
        {17, L"Like"},
        {18, L"NotLike"},
        {19, L"LikeOneOf"},
        {20, L"NotLikeOneOf"},
        {21, L"StartWith"},
        {22, L"NotStartWith"},
        {23, L"StartWithOneOf"},
        {24, L"NotStartWithOneOf"},
        {25, L"Formula"},
        {26, L"IsNull"},
        {27, L"IsNotNull"},
    };
    AddEntries(rows);
}

// SQL is -1, so the value must be held in a signed type, and 0 has no row. The tag SQL also occurs
// among the connection kinds, there with the value 1, so a tag means something only together with
// its map.
void CFormulaSyntaxEnumTagMap::Fill()
{
    static const Row rows[] = {
        {-1, L"SQL"},
        {1, L"Velmora"},
        {2, L"Basic"},
    };
    AddEntries(rows);
}

// The values run from 0 without a gap, so a zeroed value is a ReportParameter and not an unset
// one.
void CParameterFieldTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"ReportParameter"},
        {1, L"StoredProcedureParameter"},
        {2, L"QueryParameter"},
        {3, L"ConnectionParameter"},
        {4, L"MetaDataParameter"},
    };
    AddEntries(rows);
}

// After 0 (NoSort) the odd values sort ascending and the even ones descending, in pairs for text,
// number and date: 3 is NumericalAscending and 4 is NumericalDescending. NoSort is 0 here but 2 in
// the sort direction map, so the two enums cannot be exchanged by value.
void CParameterSortOrderEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"NoSort"},
        {1, L"AlphabeticalAscending"},
        {2, L"AlphabeticalDescending"},
        {3, L"NumericalAscending"},
        {4, L"NumericalDescending"},
        {5, L"DateTimeAscending"},
        {6, L"DateTimeDescending"},
    };
    AddEntries(rows);
}

// Of the two choices, 0 sorts by the value itself and 1 by its description.
void CParameterSortMethodEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"BasedOnValue"},
        {1, L"BasedOnDescription"},
    };
    AddEntries(rows);
}

// The sample and the population forms are not neighbours: Variance is 2 and PopVariance 7,
// StandardDeviation is 3 and PopStandardDeviation 8. In the same way Count is 6 and DistinctCount
// 9. Pick the row by its tag and not by its distance from a related one.
void CSummaryOperationEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"Sum"},
        {1, L"Average"},
        {2, L"Variance"},
        {3, L"StandardDeviation"},
        {4, L"Maximum"},
        {5, L"Minimum"},
        {6, L"Count"},
        {7, L"PopVariance"},
        {8, L"PopStandardDeviation"},
        {9, L"DistinctCount"},
        {10, L"Correlation"},
        {11, L"Covariance"},
        {12, L"WeightedAvg"},
        {13, L"Median"},
        {14, L"Percentile"},
        {15, L"NthLargest"},
        {16, L"NthSmallest"},
        {17, L"Mode"},
        {18, L"NthMostFrequent"},
    };
    AddEntries(rows);
}

// Value 0 means that no condition applies. The other three values each name one trigger, and since
// 3 (OnFormula) has its own meaning they cannot be combined as bits, although 1 and 2 look like
// flags.
void CRunningTotalConditionEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"NoCondition"},
        {1, L"OnChangeOfField"},
        {2, L"OnChangeOfGroup"},
        {3, L"OnFormula"},
    };
    AddEntries(rows);
}

// Value 3 has no row. The plain orders are 0 and 1, and the N-limited ones come in top and bottom
// pairs, 4 with 5 by count and 6 with 7 by percentage. NoSort is 2, so a zeroed value means
// ascending and not unsorted.
void CSortDirectionEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"AscendingOrder"},
        {1, L"DescendingOrder"},
        {2, L"NoSort"},
        {4, L"TopNOrder"},
        {5, L"BottomNOrder"},
        {6, L"TopNPercentage"},
        {7, L"BottomNPercentage"},
    };
    AddEntries(rows);
}

// The dates and times come in pairs from 2 to 7, with the date on the even value and its time on
// the next odd one: 4 is ModificationDate and 5 is ModificationTime. FileCreationDate (18) has no
// such partner. RecordGroupPath (1) and RecordGroupNamePath (21) are separate fields with similar
// tags.
void CSpecialFieldTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"RecordKey"},
        {1, L"RecordGroupPath"},
        {2, L"PrintDate"},
        {3, L"PrintTime"},
        {4, L"ModificationDate"},
        {5, L"ModificationTime"},
        {6, L"DataDate"},
        {7, L"DataTime"},
        {8, L"RecordNumber"},
        {9, L"PageNumber"},
        {10, L"GroupNumber"},
        {11, L"TotalPageCount"},
        {12, L"ReportTitle"},
        {13, L"ReportComments"},
        {14, L"RecordSelection"},
        {15, L"GroupSelection"},
        {16, L"FileName"},
        {17, L"FileAuthor"},
        {18, L"FileCreationDate"},
        {19, L"PageNofM"},
        {20, L"ReportPath"},
        {21, L"RecordGroupNamePath"},
    };
    AddEntries(rows);
}

// The choice is exclusive and starts at 0, so a zeroed value merges the values.
void CUnspecifiedValuesTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"MergeValues"},
        {1, L"DiscardValues"},
        {2, L"SeperateValues"},
    };
    AddEntries(rows);
}

// These are consecutive numbers, not bits, and they differ from those of the join operator map:
// LeftOuterJoin is 1 here while LeftOuter is 2 there, and RightOuterJoin is 2 here while
// RightOuter is 4 there. A value must not be carried from one map to the other.
void CTableJoinTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"EqualJoin"},
        {1, L"LeftOuterJoin"},
        {2, L"RightOuterJoin"},
        {3, L"OuterJoin"},
        {4, L"GreaterThanJoin"},
        {5, L"LessThanJoin"},
        {6, L"GreaterOrEqualJoin"},
        {7, L"LessOrEqualJoin"},
        {8, L"NotEqualJoin"},
        {9, L"Advance"},
    };
    AddEntries(rows);
}

// DiscreteAndRange is a third value of its own and not a union of bits: Range is 0, so no bit test
// can detect it. Compare with the whole value.
void CVXParameterValueRangeKindEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"Range"},
        {1, L"Discrete"},
        {2, L"DiscreteAndRange"},
    };
    AddEntries(rows);
}

// Zero is Unbounded, so a zeroed bound is open-ended. Exclusive is 1 and Inclusive is 2; both
// imply that a bound exists.
void CVXRangeValueBoundTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"Unbounded"},
        {1, L"Exclusive"},
        {2, L"Inclusive"},
    };
    AddEntries(rows);
}

// The single kinds are powers of two, and two rows are sets of them: AllFolders is 19 = 1 + 2 +
// 16, that is Server, Folder and Service, and All is 2147483647, which has the 31 low bits set and
// is the largest signed 32-bit value. Another sum, such as 6 for Folder and Report, has no row.
// The bits from 256 to 16384 have none either.
void CDirectoryItemTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {1, L"Server"},
        {2, L"Folder"},
        {4, L"Report"},
        {8, L"Connection"},
        {16, L"Service"},
        {19, L"AllFolders"},
        {32, L"Cube"},
        {64, L"CubeView"},
        {128, L"CubeDef"},
        {32768, L"NewConnection"},
        {2147483647, L"All"},
    };
    AddEntries(rows);
}

// Each value is one bit, so a field can have several options at once, but only the single bits
// have rows: 5, which is HasSideEffects with DependsOnSummaryField, has none, and neither has 0.
// The tags say DependsOn up to 16 and DependentOn from 32 on; that wording is part of the text, so
// a new row should not be derived from a neighbour's pattern.
void CFormulaFieldOptionsEnumTagMap::Fill()
{
    static const Row rows[] = {
        {1, L"HasSideEffects"},
        {2, L"DependsOnRecurringField"},
        {4, L"DependsOnSummaryField"},
        {8, L"DependsOnRunningTotalField"},
        {16, L"DependsOnPrintOrderField"},
        {32, L"DependentOnDateTime"},
        {64, L"DependentOnStringComparison"},
        {128, L"DependentOnDefaultAttribute"},
        {256, L"DependentOnCurrentFieldValue"},
    };
    AddEntries(rows);
}

// A set of options with one bit so far. A node without the option has the value 0, for which there
// is no row.
void CTotallerNodeOptionsEnumTagMap::Fill()
{
    static const Row rows[] = {
        {1, L"IsLeafNode"},
    };
    AddEntries(rows);
}

// Here 0 is an explicit Unknown. The tags OLAP and SQL are used with other values elsewhere: OLAP
// is 6 here and 3 among the chart types, SQL is 1 here and -1 among the formula syntaxes.
void CConnectionInfoKindEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"Unknown"},
        {1, L"SQL"},
        {2, L"Query"},
        {3, L"MetaData"},
        {4, L"DBFile"},
        {5, L"VXQE"},
        {6, L"OLAP"},
        {7, L"Ambrel"},
        {8, L"Murlo"},
        {9, L"NUVK"},
        {10, L"Zelbin"},
    };
    AddEntries(rows);
}

// A single bit, with no row for 0, the value with no option set.
void CSQLFunctionOptionsEnumMap::Fill()
{
    static const Row rows[] = {
        {1, L"EmptyBracket"},
    };
    AddEntries(rows);
}

// Six kinds, counted from 1. CFieldKindEnumTagMap further down has the same six rows and adds 7
// (RunningTotalField), so a value of 7 has a tag there and none here. A change to one of the
// shared rows concerns both tables.
void CFieldKindEnumMap::Fill()
{
    static const Row rows[] = {
        {1, L"DatabaseField"},
        {2, L"FormulaField"},
        {3, L"ParameterField"},
        {4, L"SpecialField"},
        {5, L"SummaryField"},
        {6, L"GroupNameField"},
    };
    AddEntries(rows);
}

// Name (0), ShortName (1) and LongName (2) are three separate forms, so a zeroed value asks for
// Name and not for the short one.
void CFieldDisplayNameTypeEnumMap::Fill()
{
    static const Row rows[] = {
        {0, L"Name"},
        {1, L"ShortName"},
        {2, L"LongName"},
        {3, L"Description"},
        {4, L"FormulaForm"},
        {5, L"HeadingText"},
    };
    AddEntries(rows);
}

// A zeroed cursor type is the restrictive one, ReadOnly.
void CCursorTypeEnumMap::Fill()
{
    static const Row rows[] = {
        {0, L"ReadOnly"},
        {1, L"ReadWrite"},
    };
    AddEntries(rows);
}

// Apart from 0 (Unknown) each value is a single bit, doubling from 1 to 512. FullOuter is a bit of
// its own, 8, and not the sum of LeftOuter and RightOuter, which would be 6 and has no row.
void CTableJoinOperatorEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"Unknown"},
        {1, L"Inner"},
        {2, L"LeftOuter"},
        {4, L"RightOuter"},
        {8, L"FullOuter"},
        {16, L"Union"},
        {32, L"Cross"},
        {64, L"Parallel"},
        {128, L"Series"},
        {256, L"Product"},
        {512, L"TableRelation"},
    };
    AddEntries(rows);
}

// The values double from 1 to 8, yet Both is its own bit: From and To together would be 2 + 4 = 6,
// which has no row, while Both is 8. NotEnforced is 1, so 0 has no tag.
void CTableJoinEnforcedEnumTagMap::Fill()
{
    static const Row rows[] = {
        {1, L"NotEnforced"},
        {2, L"From"},
        {4, L"To"},
        {8, L"Both"},
    };
    AddEntries(rows);
}

// Each operator is one bit, also those that sound like combinations: LessThanOrEqual is 32, not
// LessThan plus Equal, which would be 16 + 4 = 20. Logical, comparison and arithmetic operators
// share the one range. Unknown is the highest bit, 4096, whereas the join operators put it at 0.
void CFieldLinkOperatorEnumTagMap::Fill()
{
    static const Row rows[] = {
        {1, L"And"},
        {2, L"Or"},
        {4, L"Equal"},
        {8, L"NotEqual"},
        {16, L"LessThan"},
        {32, L"LessThanOrEqual"},
        {64, L"GreaterThan"},
        {128, L"GreaterThanOrEqual"},
        {256, L"Plus"},
        {512, L"Minus"},
        {1024, L"Multiply"},
        {2048, L"Divide"},
        {4096, L"Unknown"},
    };
    AddEntries(rows);
}

// A set of bits in which InUse (1) and NotInUse (2) are separate, so the second is stated and not
// implied by the absence of the first. Rows exist for the single bits only: a parameter in use and
// shown on the panel is 1 + 8 = 9, which has no row, and neither has 0.
void CParameterFieldUsageEnumTagMap::Fill()
{
    static const Row rows[] = {
        {1, L"InUse"},
        {2, L"NotInUse"},
        {4, L"CurrentValuesProvidedByServer"},
        {8, L"ShownOnPanel"},
        {16, L"EditableOnPanel"},
        {32, L"DataFetching"},
        {64, L"IsLinked"},
    };
    AddEntries(rows);
}

// There is no choice that shows the value alone: the description is part of both.
void CParameterDefaultValueDisplayTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"DescriptionOnly"},
        {1, L"DescriptionAndValue"},
    };
    AddEntries(rows);
}

// The tag Default is 1 here, while the alignment and paper maps use it for 0. A zeroed value thus
// means Exception.
void CFormulaNullTreatmentEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"Exception"},
        {1, L"Default"},
    };
    AddEntries(rows);
}

// With one row, the only value that has a tag is 0 (Count).
void CTopNConditionFormulaTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"Count"},
    };
    AddEntries(rows);
}

// The value says which group option a formula drives, not what that option is set to; the
// directions themselves are in CSortDirectionEnumTagMap.
void CGroupOptionsConditionFormulaTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"SortDirection"},
        {1, L"GroupName"},
    };
    AddEntries(rows);
}

// Value 0 is the absence of a line, so a zeroed style draws none. Double is the value 2, but the
// numbers are not line counts: 3 and 4 are the dashed and dotted patterns.
void CLineStyleEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"NoLine"},
        {1, L"Single"},
        {2, L"Double"},
        {3, L"Dashed"},
        {4, L"Dotted"},
    };
    AddEntries(rows);
}

// Default (0) is distinct from Left (1), so an alignment that was never chosen can be told from a
// deliberate left one. Decimal (5) is an alignment here and not a number type.
void CAlignmentEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"Default"},
        {1, L"Left"},
        {2, L"HorizontalCenter"},
        {3, L"Right"},
        {4, L"Justified"},
        {5, L"Decimal"},
    };
    AddEntries(rows);
}

// The headers come first, 1 to 3, then the detail, then the footers in the reverse order of
// nesting: group 5, page 7, report 8. Value 6 has no row. The footer of a header is therefore not
// at a fixed distance: 3 pairs with 5, 2 with 7 and 1 with 8. WholeReport lies outside the run at
// 255.
void CAreaSectionKindEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"Invalid"},
        {1, L"ReportHeader"},
        {2, L"PageHeader"},
        {3, L"GroupHeader"},
        {4, L"Detail"},
        {5, L"GroupFooter"},
        {7, L"PageFooter"},
        {8, L"ReportFooter"},
        {255, L"WholeReport"},
    };
    AddEntries(rows);
}

// The value is not a count of quarter turns: 2 is Rotate270, and 180 degrees has no row.
// Multiplying the value by 90 would give 180 for 2.
void CTextRotationAngleEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"Rotate0"},
        {1, L"Rotate90"},
        {2, L"Rotate270"},
    };
    AddEntries(rows);
}

// Zero is text without markup; 1 and 2 name the markup in which the text is written.
void CTextFormatEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"StandardText"},
        {1, L"RTFText"},
        {2, L"HTMLText"},
    };
    AddEntries(rows);
}

// A zeroed value reads left to right.
void CReadingOrderEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"LeftToRight"},
        {1, L"RightToLeft"},
    };
    AddEntries(rows);
}

// The type decides how a spacing number is to be read: as a multiple for 0 and as an exact measure
// for 1.
void CLineSpacingTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"Multiple"},
        {1, L"Exact"},
    };
    AddEntries(rows);
}

// The two middle pairs of tags name the long and the short form of the same words: 0 and 1 for
// true and false, 2 and 3 for yes and no. OneOrZero (4) has no second form.
void CBooleanOutputTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"TrueOrFalse"},
        {1, L"TOrF"},
        {2, L"YesOrNo"},
        {3, L"YOrN"},
        {4, L"OneOrZero"},
    };
    AddEntries(rows);
}

// Portrait and Landscape have the numbers of the Windows constants DMORIENT_PORTRAIT and
// DMORIENT_LANDSCAPE, 1 and 2. Default (0) is an addition to them, not an orientation that a
// printer driver knows.
void CPaperOrientationEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"Default"},
        {1, L"Portrait"},
        {2, L"Landscape"},
    };
    AddEntries(rows);
}

// The values 1 to 41 and 256 are those of the Windows DMPAPER constants: PaperA4 is 9 like
// DMPAPER_A4, and User is 256 like DMPAPER_USER. They must not be renumbered to close the gap
// after 41. Default (0) is the one row without such a constant. The digits in an envelope's tag
// are its size name, not its value: PaperEnvelope10 is 20.
void CPaperSizeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"Default"},
        {1, L"PaperLetter"},
        {2, L"PaperLetterSmall"},
        {3, L"PaperTabloid"},
        {4, L"PaperLedger"},
        {5, L"PaperLegal"},
        {6, L"PaperStatement"},
        {7, L"PaperExecutive"},
        {8, L"PaperA3"},
        {9, L"PaperA4"},
        {10, L"PaperA4Small"},
        {11, L"PaperA5"},
        {12, L"PaperB4"},
        {13, L"PaperB5"},
        {14, L"PaperFolio"},
        {15, L"PaperQuarto"},
        {16, L"Paper10x14"},
        {17, L"Paper11x17"},
        {18, L"PaperNote"},
        {19, L"PaperEnvelope9"},
        {20, L"PaperEnvelope10"},
        {21, L"PaperEnvelope11"},
        {22, L"PaperEnvelope12"},
        {23, L"PaperEnvelope14"},
        {24, L"PaperCsheet"},
        {25, L"PaperDsheet"},
        {26, L"PaperEsheet"},
        {27, L"PaperEnvelopeDL"},
        {28, L"PaperEnvelopeC5"},
        {29, L"PaperEnvelopeC3"},
        {30, L"PaperEnvelopeC4"},
        {31, L"PaperEnvelopeC6"},
        {32, L"PaperEnvelopeC65"},
        {33, L"PaperEnvelopeB4"},
        {34, L"PaperEnvelopeB5"},
        {35, L"PaperEnvelopeB6"},
        {36, L"PaperEnvelopeItaly"},
        {37, L"PaperEnvelopeMonarch"},
        {38, L"PaperEnvelopePersonal"},
        {39, L"PaperFanfoldUS"},
        {40, L"PaperFanfoldStdGerman"},
        {41, L"PaperFanfoldLegalGerman"},
        {256, L"User"},
    };
    AddEntries(rows);
}

// These are the numbers of the Windows DMBIN constants, which explains the start at 1 and the
// missing 12 and 13: Cassette is 14 like DMBIN_CASSETTE, FormSource is 15 like DMBIN_FORMSOURCE.
// Auto is 7, so unlike the paper size and the duplex mode there is no row at 0 to stand for a
// default.
void CPaperSourceEnumTagMap::Fill()
{
    static const Row rows[] = {
        {1, L"Upper"},
        {2, L"Lower"},
        {3, L"Middle"},
        {4, L"Manual"},
        {5, L"Envelope"},
        {6, L"EnvManual"},
        {7, L"Auto"},
        {8, L"Tractor"},
        {9, L"SmallFmt"},
        {10, L"LargeFmt"},
        {11, L"LargeCapacity"},
        {14, L"Cassette"},
        {15, L"FormSource"},
    };
    AddEntries(rows);
}

// Rows 1 to 3 agree with the Windows constants DMDUP_SIMPLEX, DMDUP_VERTICAL and DMDUP_HORIZONTAL.
// Default (0) is distinct from Simplex (1), which asks for single-sided printing.
void CPrinterDuplexEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"Default"},
        {1, L"Simplex"},
        {2, L"Vertical"},
        {3, L"Horizontal"},
    };
    AddEntries(rows);
}

// The type tells where the chart's data comes from; its looks are in the style map that follows.
// The analysis grid types further down keep the same order but spell the last one with Olap, not
// OLAP.
void CChartTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"Group"},
        {1, L"Detail"},
        {2, L"CrossTab"},
        {3, L"OLAP"},
    };
    AddEntries(rows);
}

// Values 0 to 16 are the styles proper, and UserDefined (50) and Unknown (100) are set apart from
// them. A zeroed style is Bar, not Unknown. The tags 3DRiser and 3DSurface begin with a digit,
// which an XML name may not do, so they can be used only as content or attribute values.
void CChartStyleTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"Bar"},
        {1, L"Line"},
        {2, L"Area"},
        {3, L"Pie"},
        {4, L"Doughnut"},
        {5, L"3DRiser"},
        {6, L"3DSurface"},
        {7, L"XYScatter"},
        {8, L"Radar"},
        {9, L"Bubble"},
        {10, L"Stock"},
        {11, L"Numeric"},
        {12, L"Gauge"},
        {13, L"Gantt"},
        {14, L"Funnel"},
        {15, L"Histogram"},
        {16, L"Organizational"},
        {50, L"UserDefined"},
        {100, L"Unknown"},
    };
    AddEntries(rows);
}

// Zero is colour, 1 is black and white.
void CChartColorEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"Color"},
        {1, L"BW"},
    };
    AddEntries(rows);
}

// The rows follow no geometric order: a corner, the bottom, the top, then the two sides. Right is
// 3 and Left is 4, the reverse of the alignment map's order, where Left comes first.
void CLegendPositionEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"UpperRight"},
        {1, L"BottomCenter"},
        {2, L"TopCenter"},
        {3, L"Right"},
        {4, L"Left"},
    };
    AddEntries(rows);
}

// The sizes grow with the value, from 0 (Min) to 4 (Max). The pie sizes below use the same five
// tags with the opposite direction and another step.
void CBarSizeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"Min"},
        {1, L"Small"},
        {2, L"Average"},
        {3, L"Large"},
        {4, L"Max"},
    };
    AddEntries(rows);
}

// The sizes shrink as the value grows, in steps of 16: Max is 0, Average is 2 * 16 = 32 and Min is
// 4 * 16 = 64. Min is 0 for bars, so a value passed from one map to the other would turn the
// smallest bar into the largest pie. Values between the steps have no row.
void CPieSizeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"Max"},
        {16, L"Large"},
        {32, L"Average"},
        {48, L"Small"},
        {64, L"Min"},
    };
    AddEntries(rows);
}

// At most one kind of slice is named at a time: there is no row for the smallest and the largest
// together.
void CSliceDetachmentEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"NoDetachment"},
        {1, L"SmallestSlice"},
        {2, L"LargestSlice"},
    };
    AddEntries(rows);
}

// Five sizes that grow with the value. The steps beside Medium are MediumSmall and MediumLarge,
// unlike the bars, whose middle size is called Average.
void CMarkerSizeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"Small"},
        {1, L"MediumSmall"},
        {2, L"Medium"},
        {3, L"MediumLarge"},
        {4, L"Large"},
    };
    AddEntries(rows);
}

// The rows 1 to 6 equal those of CFieldKindEnumMap, and 7 (RunningTotalField) exists only here.
void CFieldKindEnumTagMap::Fill()
{
    static const Row rows[] = {
        {1, L"DatabaseField"},
        {2, L"FormulaField"},
        {3, L"ParameterField"},
        {4, L"SpecialField"},
        {5, L"SummaryField"},
        {6, L"GroupNameField"},
        {7, L"RunningTotalField"},
    };
    AddEntries(rows);
}

// Only four shapes have rows, with gaps at 2, 3, 6 and 7. The values are fixed numbers and not
// positions in a list.
void CMarkerShapeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {1, L"Rectangle"},
        {4, L"Circle"},
        {5, L"Diamond"},
        {8, L"Triangle"},
    };
    AddEntries(rows);
}

// The values combine as bits: Minor is 1, Major is 2 and Both is 1 + 2 = 3, so each of the four
// combinations has a row.
void CGridTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"None"},
        {1, L"Minor"},
        {2, L"Major"},
        {3, L"Both"},
    };
    AddEntries(rows);
}

// The places after the decimal point depend on the group: 0 to 2 are plain numbers with as many
// decimals as the value, 3 and 4 are currency with none or two, and 5 to 7 are percentages with 0
// to 2, that is the value minus 5. Currency has no one-decimal form.
void CNumberFormatEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"NoDecimal"},
        {1, L"OneDecimal"},
        {2, L"TwoDecimal"},
        {3, L"CurrencyNoDecimal"},
        {4, L"CurrencyTwoDecimal"},
        {5, L"PercentNoDecimal"},
        {6, L"PercentOneDecimal"},
        {7, L"PercentTwoDecimal"},
    };
    AddEntries(rows);
}

// A zeroed method is Automatic.
void CDivisionMethodEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"Automatic"},
        {1, L"Manual"},
    };
    AddEntries(rows);
}

// Label and value exclude each other in this table: 3, which would be both bits, has no row,
// unlike the grid types, where 3 is Both.
void CChartDataPointEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"None"},
        {1, L"ShowLabel"},
        {2, L"ShowValue"},
    };
    AddEntries(rows);
}

// Numbering begins at 1 (Standard), so 0 has no tag. DistortedView (4) and DistortedStdView (10)
// are two different views, and so are ShortView (5) and ShorterView (12).
void CViewingAngleEnumTagMap::Fill()
{
    static const Row rows[] = {
        {1, L"Standard"},
        {2, L"TallView"},
        {3, L"TopView"},
        {4, L"DistortedView"},
        {5, L"ShortView"},
        {6, L"GroupEyeView"},
        {7, L"GroupEmphasisView"},
        {8, L"FewSeriesView"},
        {9, L"FewGroupsView"},
        {10, L"DistortedStdView"},
        {11, L"ThickGroupsView"},
        {12, L"ShorterView"},
        {13, L"ThickSeriesView"},
        {14, L"ThickStdView"},
        {15, L"BirdsEyeView"},
        {16, L"MaxView"},
    };
    AddEntries(rows);
}

// Invalid is -1 here, since 0 is already a real layout (Percentage). The type that holds the value
// must be signed.
void CLegendLayoutEnumTagMap::Fill()
{
    static const Row rows[] = {
        {-1, L"Invalid"},
        {0, L"Percentage"},
        {1, L"Amount"},
        {2, L"Custom"},
    };
    AddEntries(rows);
}

// The short year comes before the long one, and 2 leaves the year out. The position of the "No"
// entry depends on the number of forms: NoMonth is 4, NoDay is 2.
void CYearFormatEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"ShortYear"},
        {1, L"LongYear"},
        {2, L"NoYear"},
    };
    AddEntries(rows);
}

// 1 is the form with a leading zero, so March is 3 under value 0 and 03 under value 1. Values 2
// and 3 spell the month as a word.
void CMonthFormatEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"NumericMonth"},
        {1, L"LeadingZeroNumericMonth"},
        {2, L"ShortMonth"},
        {3, L"LongMonth"},
        {4, L"NoMonth"},
    };
    AddEntries(rows);
}

// As with the month, 1 adds the leading zero: the fifth is 5 under value 0 and 05 under value 1.
// The hour, minute and second maps below are the other way round.
void CDayFormatEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"NumericDay"},
        {1, L"LeadingZeroNumericDay"},
        {2, L"NoDay"},
    };
    AddEntries(rows);
}

// 0 and 1 contain both parts and differ in their order; 2 and 3 leave one part out. The values 0,
// 2 and 3 agree with VariantDateAndTime, VariantDateOnly and VariantTimeOnly of VariantUtil.h, but
// that enum has no counterpart for 1.
void CDateTimeOrderEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"DateThenTime"},
        {1, L"TimeThenDate"},
        {2, L"DateOnly"},
        {3, L"TimeOnly"},
    };
    AddEntries(rows);
}

// The value is not the number of hours: 0 is the 12-hour clock and 1 the 24-hour clock, as in the
// Windows locale setting LOCALE_ITIME. Both tags begin with a digit and so cannot be XML names.
void CTimeBaseTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"12Hour"},
        {1, L"24Hour"},
    };
    AddEntries(rows);
}

// 0 puts the marker before the time and 1 after it. The Windows setting LOCALE_ITIMEMARKPOSN has
// these two the other way round, so its number cannot be used here unchanged.
void CAMPMTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"Before"},
        {1, L"After"},
    };
    AddEntries(rows);
}

// Here 1 is the form without a leading zero, while for months and days 1 is the form with it. A
// leading-zero choice cannot be copied by number from the date formats to the time formats.
void CHourTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"NumericHour"},
        {1, L"NoLeadingZeroNumericHour"},
        {2, L"NoHour"},
    };
    AddEntries(rows);
}

// Same scheme as the hour: 1 drops the leading zero and 2 drops the minute altogether.
void CMinuteTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"NumericMinute"},
        {1, L"NoLeadingZeroNumericMinute"},
        {2, L"NoMinute"},
    };
    AddEntries(rows);
}

// Follows the hour and the minute, so one number has the same sense in the three time maps.
void CSecondTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"NumericSecond"},
        {1, L"NoLeadingZeroNumericSecond"},
        {2, L"NoSecond"},
    };
    AddEntries(rows);
}

// Zero suppresses the symbol. Fixed and floating say where it stands; whether it lies inside or
// outside the negative sign is a matter of CCurrencyPositionFormatEnumTagMap.
void CCurrencySymbolTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"NoSymbol"},
        {1, L"FixedSymbol"},
        {2, L"FloatingSymbol"},
    };
    AddEntries(rows);
}

// The value v stands for the unit 10 to the power v - 11: 11 is Unit (1), 9 is Hundredth (10 to
// the power -2) and 14 is Thousand (10 to the power 3). Inserting a row in the middle would break
// this relation. Value 0 has no row.
void CRoundingTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {1, L"TenBillionth"},
        {2, L"Billionth"},
        {3, L"HundredMillionth"},
        {4, L"TenMillionth"},
        {5, L"Millionth"},
        {6, L"HundredThousandth"},
        {7, L"TenThousandth"},
        {8, L"Thousandth"},
        {9, L"Hundredth"},
        {10, L"Tenth"},
        {11, L"Unit"},
        {12, L"Ten"},
        {13, L"Hundred"},
        {14, L"Thousand"},
        {15, L"TenThousand"},
        {16, L"HundredThousand"},
        {17, L"Million"},
    };
    AddEntries(rows);
}

// NotNegative (0) is a format without a negative mark; 1 to 3 say how the sign is shown, for
// example -5, 5- and (5).
void CNegativeTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"NotNegative"},
        {1, L"LeadingMinus"},
        {2, L"TrailingMinus"},
        {3, L"Bracketed"},
    };
    AddEntries(rows);
}

// OncePerReport is 1 here and in CPageAreaExportTypeEnumTagMap, but 2 differs: it is ForEachPage
// here and DoNotExport there.
void CExportPageAreaKindEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"NoPageAreaPair"},
        {1, L"OncePerReport"},
        {2, L"ForEachPage"},
    };
    AddEntries(rows);
}

// Field and BlobField have separate numbers, 1 and 9, as have Field and FieldHeading (12). Invalid
// takes 0, so a zeroed kind is recognisable as unset.
void CReportObjectKindEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"Invalid"},
        {1, L"Field"},
        {2, L"Text"},
        {3, L"Line"},
        {4, L"Box"},
        {5, L"Subreport"},
        {6, L"Picture"},
        {7, L"Chart"},
        {8, L"Crosstab"},
        {9, L"BlobField"},
        {10, L"Map"},
        {11, L"OlapGrid"},
        {12, L"FieldHeading"},
        {13, L"Flash"},
    };
    AddEntries(rows);
}

// The values begin at 1, so a zeroed value is none of the three; leaving the type alone is the
// explicit choice 3.
void CConvertDateTimeTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {1, L"ToString"},
        {2, L"ToDate"},
        {3, L"KeepDateTimeType"},
    };
    AddEntries(rows);
}

// Four views counted from 1, with no row for 0.
void CReportDocumentViewEnumTagMap::Fill()
{
    static const Row rows[] = {
        {1, L"QueryView"},
        {2, L"ReportView"},
        {3, L"CubeView"},
        {4, L"ExcelView"},
    };
    AddEntries(rows);
}

// Bitmap is the one type with a name of its own; 0 is Unknown.
void CPictureTypeTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"Unknown"},
        {1, L"Bitmap"},
    };
    AddEntries(rows);
}

// Zero is not "off": it selects the system's long date, and only 2 says that the system defaults
// are not used.
void CDateSystemDefaultTypeTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"LongDate"},
        {1, L"ShortDate"},
        {2, L"NotUsingDefaults"},
    };
    AddEntries(rows);
}

// The ends are swapped against the Windows setting LOCALE_IDATE, where 0 is month-day-year and 2
// is year-month-day; only 1, day-month-year, is the same in both. A number read from the locale
// has to be mapped before it is used with this table.
void CDateOrderTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"YearMonthDay"},
        {1, L"DayMonthYear"},
        {2, L"MonthDayYear"},
    };
    AddEntries(rows);
}

// Short, long, none, in the same order as for the year and the era, so a zeroed value shows the
// short name.
void CDayOfWeekTypeTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"ShortType"},
        {1, L"LongType"},
        {2, L"NoType"},
    };
    AddEntries(rows);
}

// The position matters only when a weekday is shown, that is when CDayOfWeekTypeTagMap's value is
// not 2.
void CDayOfWeekPositionTypeTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"LeadingPosition"},
        {1, L"TrailingPosition"},
    };
    AddEntries(rows);
}

// NoEra is 2, so leaving the era out needs an explicit value: zero means the short form.
void CDateEraTypeTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"ShortEra"},
        {1, L"LongEra"},
        {2, L"NoEra"},
    };
    AddEntries(rows);
}

// The numbers are those of the Windows calendar identifiers, from CAL_GREGORIAN (1) to
// CAL_GREGORIAN_XLIT_FRENCH (12); for instance HebrewCalendar is 8 like CAL_HEBREW. That is why
// there is no row at 0.
void CDateCalendarTypeTagMap::Fill()
{
    static const Row rows[] = {
        {1, L"GregorianCalendar"},
        {2, L"GregorianUSCalendar"},
        {3, L"JapaneseCalendar"},
        {4, L"TaiwaneseCalendar"},
        {5, L"KoreanCalendar"},
        {6, L"HijriCalendar"},
        {7, L"ThaiCalendar"},
        {8, L"HebrewCalendar"},
        {9, L"GregorianMEFrenchCalendar"},
        {10, L"GregorianArabicCalendar"},
        {11, L"GregorianXlitEnglishCalendar"},
        {12, L"GregorianXlitFrenchCalendar"},
    };
    AddEntries(rows);
}

// The value splits into two bits: 2 puts the currency symbol behind the number, and 1 puts it
// outside the negative sign. TrailingCurrencyOutsideNegative is 2 + 1 = 3.
void CCurrencyPositionFormatEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"LeadingCurrencyInsideNegative"},
        {1, L"LeadingCurrencyOutsideNegative"},
        {2, L"TrailingCurrencyInsideNegative"},
        {3, L"TrailingCurrencyOutsideNegative"},
    };
    AddEntries(rows);
}

// The first three rows equal those of the report object kinds, but 3 is Tab here and Line there.
void CParagraphElementKindEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"Invalid"},
        {1, L"Field"},
        {2, L"Text"},
        {3, L"Tab"},
    };
    AddEntries(rows);
}

// The values name the border property that a formula drives. Rows 0 to 6 are the same in
// COverriddenPropertyEnumTagMap; 7 is spelled EnableTightHorizontal there, and 8 is Font there
// instead of TightVertical.
void CBorderFormulaTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"LeftLineStyle"},
        {1, L"RightLineStyle"},
        {2, L"TopLineStyle"},
        {3, L"BottomLineStyle"},
        {4, L"HasDropShadow"},
        {5, L"BackgroundColor"},
        {6, L"BorderColor"},
        {7, L"TightHorizontal"},
        {8, L"TightVertical"},
    };
    AddEntries(rows);
}

// The order is top, bottom, left, right, while the border properties above go left, right, top,
// bottom.
void CPageMarginFormulaTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"Top"},
        {1, L"Bottom"},
        {2, L"Left"},
        {3, L"Right"},
    };
    AddEntries(rows);
}

// EnableSuppress is 0 here and in the section formulas, but the agreement ends there:
// EnableKeepTogether is 1 here and 4 for sections.
void CObjectFormatFormulaTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"EnableSuppress"},
        {1, L"EnableKeepTogether"},
        {2, L"EnableCloseAtPageBreak"},
        {3, L"HorizontalAlignment"},
        {4, L"EnableCanGrow"},
        {5, L"ToolTipText"},
        {6, L"Rotation"},
        {7, L"Hyperlink"},
        {8, L"CssClass"},
        {9, L"DisplayString"},
        {10, L"DeltaX"},
        {11, L"DeltaWidth"},
    };
    AddEntries(rows);
}

// These two properties apply to a field whatever its type; the maps that follow cover single field
// types and start again at 0, so a number is only meaningful with its map.
void CCommonFieldFormatFormulaTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"SuppressIfDuplicated"},
        {1, L"UseSystemDefault"},
    };
    AddEntries(rows);
}

// The single property is the output format, whose values are in CBooleanOutputTypeEnumTagMap.
void CBooleanFieldFormatFormulaTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"OutputFormat"},
    };
    AddEntries(rows);
}

// Covers only how the date and the time are joined; the parts themselves have the two maps below.
void CDateTimeFieldFormatFormulaTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"DateTimeOrder"},
        {1, L"DateTimeSeparator"},
    };
    AddEntries(rows);
}

// The separators are spread over the list: the prefix and suffix ones are 12 and 13, away from the
// first and second ones at 8 and 9. DayOfWeekPosition is 7 and its separator 6.
void CDateFieldFormatFormulaTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"YearFormat"},
        {1, L"MonthFormat"},
        {2, L"DayFormat"},
        {3, L"SystemDefaultType"},
        {4, L"DateOrder"},
        {5, L"DayOfWeekType"},
        {6, L"DayOfWeekSeparator"},
        {7, L"DayOfWeekPosition"},
        {8, L"DateFirstSeparator"},
        {9, L"DateSecondSeparator"},
        {10, L"EraType"},
        {11, L"CalendarType"},
        {12, L"DatePrefixSeparator"},
        {13, L"DateSuffixSeparator"},
    };
    AddEntries(rows);
}

// Two pairs run against the reading order: PMString (5) precedes AMString (6), and
// MinuteSecondSeparator (7) precedes HourMinuteSeparator (8).
void CTimeFieldFormatFormulaTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"TimeBase"},
        {1, L"AMPMFormat"},
        {2, L"HourFormat"},
        {3, L"MinuteFormat"},
        {4, L"SecondFormat"},
        {5, L"PMString"},
        {6, L"AMString"},
        {7, L"MinuteSecondSeparator"},
        {8, L"HourMinuteSeparator"},
    };
    AddEntries(rows);
}

// ThousandsSeparator (6) and ThousandSymbol (7) are two properties with nearly the same tag, and
// so are CurrencySymbolFormat (4) and CurrencySymbol (9).
void CNumericFieldFormatFormulaTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"NDecimalPlaces"},
        {1, L"RoundingFormat"},
        {2, L"EnableUseLeadZero"},
        {3, L"NegativeFormat"},
        {4, L"CurrencySymbolFormat"},
        {5, L"EnableSuppressIfZero"},
        {6, L"ThousandsSeparator"},
        {7, L"ThousandSymbol"},
        {8, L"DecimalSymbol"},
        {9, L"CurrencySymbol"},
        {10, L"OneCurrencySymbolPerPage"},
        {11, L"CurrencyPosition"},
        {12, L"DisplayReverseSign"},
        {13, L"ZeroValueString"},
    };
    AddEntries(rows);
}

// New-page-after is 2 and new-page-before is 3, so the later event has the lower number.
// BackgroundColor is 8 here but 5 among the border formulas.
void CSectionAreaFormatFormulaTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"EnableSuppress"},
        {1, L"EnablePrintAtBottomOfPage"},
        {2, L"EnableNewPageAfter"},
        {3, L"EnableNewPageBefore"},
        {4, L"EnableKeepTogether"},
        {5, L"EnableSuppressIfBlank"},
        {6, L"EnableResetPageNumberAfter"},
        {7, L"EnableUnderlaySection"},
        {8, L"BackgroundColor"},
        {9, L"EnableHideForDrillDown"},
        {10, L"GroupNumberPerPage"},
        {11, L"RecordNumberPerPage"},
        {12, L"EnableClampPageFooter"},
    };
    AddEntries(rows);
}

// Color is 0 and Name is 1, so the first row concerns the colour and the rest the font.
void CFontColorFormulaTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"Color"},
        {1, L"Name"},
        {2, L"Style"},
        {3, L"Size"},
        {4, L"Strikeout"},
        {5, L"Underline"},
    };
    AddEntries(rows);
}

// The styles run from 0 to 9. None is 255, so a zeroed value is Standard and not None, and
// WithChart is 256, which no longer fits into one byte.
void CDadideDtyleEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"Standard"},
        {1, L"LeadingBreak"},
        {2, L"TrailingBreak"},
        {3, L"Table"},
        {4, L"DropTable"},
        {5, L"ExecutiveLeadingBreak"},
        {6, L"ExecutiveTrailingBreak"},
        {7, L"Shade"},
        {8, L"RedBlueBorder"},
        {9, L"MaroonTealBox"},
        {255, L"None"},
        {256, L"WithChart"},
    };
    AddEntries(rows);
}

// The tags are capitalised, unlike the lower-case true and false of an XML Schema boolean, so the
// two notations are different texts.
void CRptrReportFlagEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"False"},
        {1, L"True"},
    };
    AddEntries(rows);
}

// The tags RecordToMSExcel (6) and RecordToMSExcel2007 (16) share their beginning, and
// PaginatedTxt (13) and PaginatedTtx (14) differ only in the order of two letters, so a tag has to
// be compared in full. RTF is 3 and EditableRTF is 10.
void CReportExportFormatEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"VelmoraDadided"},
        {1, L"MSWord"},
        {2, L"MSExcel"},
        {3, L"RTF"},
        {4, L"HTML"},
        {5, L"PDF"},
        {6, L"RecordToMSExcel"},
        {7, L"Text"},
        {8, L"CharacterSeparatedValues"},
        {9, L"TabSeparatedText"},
        {10, L"EditableRTF"},
        {11, L"XML"},
        {12, L"ReportDefinition"},
        {13, L"PaginatedTxt"},
        {14, L"PaginatedTtx"},
        {15, L"MHTML"},
        {16, L"RecordToMSExcel2007"},
        {17, L"RPTR"},
    };
    AddEntries(rows);
}

// Undefined is 6, so a zeroed type means Website. The fixed targets 0 and 1 have counterparts that
// take the address from a field value, 4 and 5, which is the same value plus 4.
void CHyperlinkTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"Website"},
        {1, L"Email"},
        {2, L"Html"},
        {3, L"VelmoraReport"},
        {4, L"WebsiteFieldValue"},
        {5, L"EmailFieldValue"},
        {6, L"Undefined"},
        {7, L"Drilldown"},
        {8, L"ReportObject"},
    };
    AddEntries(rows);
}

// Legacy is -1, which needs a signed type; a zeroed mode is Standard.
void CCSVExportModeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {-1, L"Legacy"},
        {0, L"Standard"},
    };
    AddEntries(rows);
}

// Zero exports the sections, so leaving them out takes the explicit value 2, the same number that
// DoNotExport has for page areas.
void CCSVExportSectionsOptionEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"Export"},
        {1, L"ExportIsolated"},
        {2, L"DoNotExport"},
    };
    AddEntries(rows);
}

// Rows and columns follow the same pattern, first one then both, so a column value is the row
// value plus 2. The mixed forms 4 and 5 differ in which of the two comes first. NoData is 6, not
// 0.
void CCrossTabChartOrientationEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"FirstRow"},
        {1, L"BothRows"},
        {2, L"FirstColumn"},
        {3, L"BothColumns"},
        {4, L"MixedRowColumn"},
        {5, L"MixedColumnRow"},
        {6, L"NoData"},
    };
    AddEntries(rows);
}

// A zeroed mode searches forward.
void CSearchModeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"Forward"},
        {1, L"Backward"},
    };
    AddEntries(rows);
}

// The tags are the usual names of the encodings, hyphen included. The two UTF-16 forms differ in
// byte order: 1 is little-endian and 2 is big-endian.
void CExportCharsetTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"UTF-8"},
        {1, L"UTF-16LE"},
        {2, L"UTF-16BE"},
    };
    AddEntries(rows);
}

// Zero keeps the page areas as the report has them. Compare CExportPageAreaKindEnumTagMap, where
// zero means no page area at all.
void CPageAreaExportTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"AsInReport"},
        {1, L"OncePerReport"},
        {2, L"DoNotExport"},
    };
    AddEntries(rows);
}

// A zeroed kind is the columnar report.
void CReportKindEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"ColumnarReport"},
        {1, L"LabelReport"},
        {2, L"MultiColumnReport"},
    };
    AddEntries(rows);
}

// Values 1 to 8 come in pairs, the odd one for the plain object and the next even one for the same
// object in a grid: 3 is NumericFieldObjectInstance and 4 its InGrid form. From 9 on there are no
// pairs, so odd and even mean nothing.
void CReportObjectInstanceTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {1, L"FieldObjectInstance"},
        {2, L"FieldObjectInstanceInGrid"},
        {3, L"NumericFieldObjectInstance"},
        {4, L"NumericFieldObjectInstanceInGrid"},
        {5, L"TextObjectInstance"},
        {6, L"TextObjectInstanceInGrid"},
        {7, L"StringFieldObjectInstance"},
        {8, L"StringFieldObjectInstanceInGrid"},
        {9, L"SubreportObjectInstance"},
        {10, L"OleObjectInstance"},
        {11, L"ChartObjectInstance"},
        {12, L"BlobFieldObjectInstance"},
        {13, L"MapObjectInstance"},
        {14, L"PlaceHolderObjectInstance"},
        {15, L"CrossTabObjectInstance"},
        {16, L"OlapObjectInstance"},
        {17, L"OlapSectionHeadInstance"},
        {18, L"FlashObjectInstance"},
    };
    AddEntries(rows);
}

// Same order as the chart types, so that 2 is the cross-tab in both tables, but with other tags.
void CAnalysisGridTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"GroupAnalysisGrid"},
        {1, L"DetailAnalysisGrid"},
        {2, L"CrossTabAnalysisGrid"},
        {3, L"OlapAnalysisGrid"},
    };
    AddEntries(rows);
}

// The formats are counted from 1, and 0 has no row. Metafile and EnhancedMetafile are separate
// formats with separate numbers.
void CImageFormatEnumTagMap::Fill()
{
    static const Row rows[] = {
        {1, L"DIBImage"},
        {2, L"JPEGImage"},
        {3, L"Metafile"},
        {4, L"EnhancedMetafile"},
    };
    AddEntries(rows);
}

// Row labels take 0 to 5 and column labels 6 to 11 in the same order, so a column line is the row
// line plus 6: RowLabelsTopBorder is 2 and ColumnLabelsTopBorder is 8. Cells (12 to 15) have no
// top or left border row, and 16 to 19 are the grand total lines. Undefined has to be -1, as 0 is
// a real line.
void CGridLineTypeEnumTagMap::Fill()
{
    static const Row rows[] = {
        {-1, L"GridLineTypeUndefined"},
        {0, L"RowLabelsVerticalLine"},
        {1, L"RowLabelsHorizontalLine"},
        {2, L"RowLabelsTopBorder"},
        {3, L"RowLabelsBottomBorder"},
        {4, L"RowLabelsLeftBorder"},
        {5, L"RowLabelsRightBorder"},
        {6, L"ColumnLabelsVerticalLine"},
        {7, L"ColumnLabelsHorizontalLine"},
        {8, L"ColumnLabelsTopBorder"},
        {9, L"ColumnLabelsBottomBorder"},
        {10, L"ColumnLabelsLeftBorder"},
        {11, L"ColumnLabelsRightBorder"},
        {12, L"CellsVerticalLine"},
        {13, L"CellsHorizontalLine"},
        {14, L"CellsBottomBorder"},
        {15, L"CellsRightBorder"},
        {16, L"RowCellGrandTotalLine"},
        {17, L"RowLabelGrandTotalLine"},
        {18, L"ColumnCellGrandTotalLine"},
        {19, L"ColumnLabelGrandTotalLine"},
    };
    AddEntries(rows);
}

// The numbers equal those of CParagraphElementKindEnumTagMap, but the tags end in Element, except
// for Invalid, so the two maps share values and not texts.
void CRuntimeParagraphElementKindEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"Invalid"},
        {1, L"FieldElement"},
        {2, L"TextElement"},
        {3, L"TabElement"},
    };
    AddEntries(rows);
}

// Only DatabaseField keeps its number from the other field kind maps: FormulaField is 5 here and 2
// there, SummaryField is 6 here and 5 there. Convert between the kinds by meaning and not by
// value.
void CRuntimeFieldKindEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"UnknownField"},
        {1, L"DatabaseField"},
        {2, L"OlapDimensionField"},
        {3, L"OlapDataField"},
        {4, L"OlapCrossTabField"},
        {5, L"FormulaField"},
        {6, L"SummaryField"},
        {7, L"SpecialVarField"},
        {8, L"GroupNameField"},
        {9, L"PromptingVarField"},
    };
    AddEntries(rows);
}

// The first seven rows match the border formula types. Other shared tags have moved: Rotation is
// 11 here and 6 among the object format formulas, EnableUnderlaySection is 14 here and 7 among the
// section formulas, Color is 9 here and 0 among the font formulas.
void COverriddenPropertyEnumTagMap::Fill()
{
    static const Row rows[] = {
        {0, L"LeftLineStyle"},
        {1, L"RightLineStyle"},
        {2, L"TopLineStyle"},
        {3, L"BottomLineStyle"},
        {4, L"HasDropShadow"},
        {5, L"BackgroundColor"},
        {6, L"BorderColor"},
        {7, L"EnableTightHorizontal"},
        {8, L"Font"},
        {9, L"Color"},
        {10, L"Visible"},
        {11, L"Rotation"},
        {12, L"StyleSheetName"},
        {13, L"HorizontalAlignment"},
        {14, L"EnableUnderlaySection"},
    };
    AddEntries(rows);
}
