// The classes of the server, in map order: registration and DllGetClassObject walk them in this
// order. A class not built yet has a pending entry (registered, no class object); when the class
// arrives, its entry becomes CLASS_ENTRY(<coclass>, <class>) and its header is included here.
#include "CBlobFieldObjectInstance.h"
#include "CBoxObjectInstance.h"
#include "CBoxObjectInstances.h"
#include "CChartObjectInstance.h"
#include "CCrossTabObjectInstance.h"
#include "CDebugInformation.h"
#include "CFieldObjectInstance.h"
#include "CFieldObjectInstanceInGrid.h"
#include "CFlashObjectInstance.h"
#include "CGridAreaInstances.h"
#include "CGridColumnInstance.h"
#include "CGridLabelInstance.h"
#include "CGridLineInstance.h"
#include "CGridLineInstances.h"
#include "CGridRowInstance.h"
#include "CGroupTree.h"
#include "CGroupTreeNode.h"
#include "CGroupTreeNodeID.h"
#include "CGroupTreeNodes.h"
#include "CLineObjectInstance.h"
#include "CLineObjectInstances.h"
#include "CMapObjectInstance.h"
#include "CNumericFieldObjectInstance.h"
#include "CNumericFieldObjectInstanceInGrid.h"
#include "COlapObjectInstance.h"
#include "COleObjectInstance.h"
#include "COlapSectHeadObjectInstance.h"
#include "COnDemandSubreportObjectInstance.h"
#include "CPageObjectInstance.h"
#include "CReportObjectInstances.h"
#include "CRuntimeParagraph.h"
#include "CRuntimeParagraphElements.h"
#include "CRuntimeParagraphTabElement.h"
#include "CRuntimeParagraphTextElement.h"
#include "CRuntimeParagraphs.h"
#include "CStringFieldObjectInstance.h"
#include "CStringFieldObjectInstanceInGrid.h"
#include "CSubreportContext.h"
#include "CSubreportObjectInstance.h"
#include "CRuntimeTabStop.h"
#include "CRuntimeTabStops.h"
#include "CSectionInstance.h"
#include "CSectionInstances.h"
#include "CTabUnit.h"
#include "CTabUnits.h"
#include "CTextLine.h"
#include "CTextLines.h"
#include "CTextObjectInstance.h"
#include "CTextObjectInstanceInGrid.h"
#include "CToolbar.h"
#include "CToolbarButtonControl.h"
#include "CToolbarComboBoxControl.h"
#include "CToolbarControls.h"
#include "CToolbarLabelControl.h"
#include "CToolbarListItem.h"
#include "CToolbarListItemCollection.h"
#include "CToolbarSeparatorControl.h"
#include "CToolbarTextBoxControl.h"
#include "CVXGridContent.h"
#include "CViewContext.h"
#include "ClassRegistration.h"
#include "CResComModule.h"
#include "CRuntimeBorder.h"
#include "CRuntimeFont.h"
#include "CRuntimeFontColor.h"
#include "CVMXIndentAndSpacingFormat.h"
#include "CVMXStringFieldFormat.h"
#include "EPFFactory.h"
#include "ETFFactory.h"

// The first argument is the coclass name and the second the C++ class that implements it; they
// need not match, as entries 3 and 4 show, where RuntimeIndentAndSpacingFormat and
// RuntimeStringFieldFormat are served by CVMX classes. The trailing numbers are zero-based
// positions, 0 to 66 for 67 entries. They are plain comments that the compiler does not check, so
// an entry put in at position 10 means renumbering the old 10 to 66 by hand. The order of the
// includes above has no bearing on these positions, and an include alone does not put a class in
// the map.
BEGIN_OBJECT_MAP(ObjectMap)
    CLASS_ENTRY(RuntimeTabStops, CRuntimeTabStops)          // 0
    CLASS_ENTRY(RuntimeTabStop, CRuntimeTabStop)            // 1
    CLASS_ENTRY(RuntimeFont, CRuntimeFont)                  // 2
    CLASS_ENTRY(RuntimeIndentAndSpacingFormat, CVMXIndentAndSpacingFormat)  // 3
    CLASS_ENTRY(RuntimeStringFieldFormat, CVMXStringFieldFormat)  // 4
    CLASS_ENTRY(FieldObjectInstance, CFieldObjectInstance)  // 5
    CLASS_ENTRY(TextObjectInstance, CTextObjectInstance)  // 6
    CLASS_ENTRY(ReportObjectInstances, CReportObjectInstances)  // 7
    CLASS_ENTRY(ChartObjectInstance, CChartObjectInstance)  // 8
    CLASS_ENTRY(FieldObjectInstanceInGrid, CFieldObjectInstanceInGrid)  // 9
    CLASS_ENTRY(NumericFieldObjectInstance, CNumericFieldObjectInstance)  // 10
    CLASS_ENTRY(NumericFieldObjectInstanceInGrid, CNumericFieldObjectInstanceInGrid)  // 11
    CLASS_ENTRY(TextObjectInstanceInGrid, CTextObjectInstanceInGrid)  // 12
    CLASS_ENTRY(RuntimeParagraph, CRuntimeParagraph)        // 13
    CLASS_ENTRY(RuntimeParagraphs, CRuntimeParagraphs)      // 14
    CLASS_ENTRY(TextLine, CTextLine)                        // 15
    CLASS_ENTRY(TextLines, CTextLines)                      // 16
    CLASS_ENTRY(SectionInstance, CSectionInstance)          // 17
    CLASS_ENTRY(GroupTreeNodeID, CGroupTreeNodeID)          // 18
    CLASS_ENTRY(SubreportObjectInstance, CSubreportObjectInstance)  // 19
    CLASS_ENTRY(OnDemandSubreportObjectInstance, COnDemandSubreportObjectInstance)  // 20
    CLASS_ENTRY(SectionInstances, CSectionInstances)        // 21
    CLASS_ENTRY(PageObjectInstance, CPageObjectInstance)    // 22
    CLASS_ENTRY(StringFieldObjectInstance, CStringFieldObjectInstance)  // 23
    CLASS_ENTRY(StringFieldObjectInstanceInGrid, CStringFieldObjectInstanceInGrid)  // 24
    CLASS_ENTRY(SubreportContext, CSubreportContext)        // 25
    CLASS_ENTRY(LineObjectInstance, CLineObjectInstance)    // 26
    CLASS_ENTRY(BoxObjectInstance, CBoxObjectInstance)      // 27
    CLASS_ENTRY(MapObjectInstance, CMapObjectInstance)      // 28
    CLASS_ENTRY(OleObjectInstance, COleObjectInstance)      // 29
    CLASS_ENTRY(FlashObjectInstance, CFlashObjectInstance)  // 30
    CLASS_ENTRY(BlobFieldObjectInstance, CBlobFieldObjectInstance)  // 31
    CLASS_ENTRY(GridRowInstance, CGridRowInstance)          // 32
    CLASS_ENTRY(GridColumnInstance, CGridColumnInstance)    // 33
    CLASS_ENTRY(GridLabelInstance, CGridLabelInstance)      // 34
    CLASS_ENTRY(GridAreaInstances, CGridAreaInstances)      // 35
    CLASS_ENTRY(GridLineInstance, CGridLineInstance)        // 36
    CLASS_ENTRY(GridLineInstances, CGridLineInstances)      // 37
    CLASS_ENTRY(CrossTabObjectInstance, CCrossTabObjectInstance) // 38
    CLASS_ENTRY(OlapObjectInstance, COlapObjectInstance)    // 39
    CLASS_ENTRY(OlapSectHeadObjectInstance, COlapSectHeadObjectInstance) // 40
    CLASS_ENTRY(LineObjectInstances, CLineObjectInstances)  // 41
    CLASS_ENTRY(BoxObjectInstances, CBoxObjectInstances)    // 42
    CLASS_ENTRY(RuntimeBorder, CRuntimeBorder)              // 43
    CLASS_ENTRY(RuntimeFontColor, CRuntimeFontColor)        // 44
    CLASS_ENTRY(RuntimeParagraphElements, CRuntimeParagraphElements)  // 45
    CLASS_ENTRY(RuntimeParagraphTextElement, CRuntimeParagraphTextElement)  // 46
    CLASS_ENTRY(RuntimeParagraphTabElement, CRuntimeParagraphTabElement)  // 47
    CLASS_ENTRY(TabUnit, CTabUnit)                          // 48
    CLASS_ENTRY(TabUnits, CTabUnits)                        // 49
    CLASS_ENTRY(GroupTree, CGroupTree)                      // 50
    CLASS_ENTRY(GroupTreeNode, CGroupTreeNode)              // 51
    CLASS_ENTRY(GroupTreeNodes, CGroupTreeNodes)            // 52
    CLASS_ENTRY(VXGridContent, CVXGridContent)              // 53
    CLASS_ENTRY(EPFFactory, CEPFFactory)                    // 54
    CLASS_ENTRY(ETFFactory, CETFFactory)                    // 55
    CLASS_ENTRY(Toolbar, CToolbar)                          // 56
    CLASS_ENTRY(ToolbarControls, CToolbarControls)          // 57
    CLASS_ENTRY(ToolbarButtonControl, CToolbarButtonControl)  // 58
    CLASS_ENTRY(ToolbarLabelControl, CToolbarLabelControl)  // 59
    CLASS_ENTRY(ToolbarTextBoxControl, CToolbarTextBoxControl)  // 60
    CLASS_ENTRY(ToolbarComboBoxControl, CToolbarComboBoxControl)  // 61
    CLASS_ENTRY(ToolbarSeparatorControl, CToolbarSeparatorControl)  // 62
    CLASS_ENTRY(ToolbarListItem, CToolbarListItem)          // 63
    CLASS_ENTRY(ToolbarListItemCollection, CToolbarListItemCollection)  // 64
    CLASS_ENTRY(ViewContext, CViewContext)                  // 65
    CLASS_ENTRY(DebugInformation, CDebugInformation)        // 66
END_OBJECT_MAP()
