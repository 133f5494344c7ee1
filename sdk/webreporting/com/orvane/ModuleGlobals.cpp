// The process-wide objects of the server, in the one order in which they are built when the DLL
// is loaded (and destroyed, in reverse, when it is unloaded). Keep them in this file: the order
// of construction is only defined within one translation unit. The class library's own globals
// (the base module's instances) need no construction and exist before all of these.
#include "ClassXmlTypeNames.h"
#include "Orvane.h"
#include "CResComModule.h"
#include "ResourceDllManager.h"

// Registered class names: BlobFieldObjectInstance, BoxObjectInstance, BoxObjectInstances,
// ChartObjectInstance.
const ClassXmlTypeName g_BlobFieldObjectInstanceXmlTypeName(CLSID_BlobFieldObjectInstance);
const ClassXmlTypeName g_BoxObjectInstanceXmlTypeName(CLSID_BoxObjectInstance);
const ClassXmlTypeName g_BoxObjectInstancesXmlTypeName(CLSID_BoxObjectInstances);
const ClassXmlTypeName g_ChartObjectInstanceXmlTypeName(CLSID_ChartObjectInstance);

// The system's resource-DLL manager, built before the module object that uses it.
_res_util::CResourceDLLManager g_ResourceDllManager;

// Registered class names: CrossTabObjectInstance through PageObjectInstance.
const ClassXmlTypeName g_CrossTabObjectInstanceXmlTypeName(CLSID_CrossTabObjectInstance);
const ClassXmlTypeName g_FieldObjectInstanceXmlTypeName(CLSID_FieldObjectInstance);
const ClassXmlTypeName g_FieldObjectInstanceInGridXmlTypeName(CLSID_FieldObjectInstanceInGrid);
const ClassXmlTypeName g_FlashObjectInstanceXmlTypeName(CLSID_FlashObjectInstance);
const ClassXmlTypeName g_GridAreaInstancesXmlTypeName(CLSID_GridAreaInstances);
const ClassXmlTypeName g_GridColumnInstanceXmlTypeName(CLSID_GridColumnInstance);
const ClassXmlTypeName g_GridLabelInstanceXmlTypeName(CLSID_GridLabelInstance);
const ClassXmlTypeName g_GridLineInstanceXmlTypeName(CLSID_GridLineInstance);
const ClassXmlTypeName g_GridLineInstancesXmlTypeName(CLSID_GridLineInstances);
const ClassXmlTypeName g_GridRowInstanceXmlTypeName(CLSID_GridRowInstance);
const ClassXmlTypeName g_GroupTreeXmlTypeName(CLSID_GroupTree);
const ClassXmlTypeName g_GroupTreeNodeXmlTypeName(CLSID_GroupTreeNode);
const ClassXmlTypeName g_GroupTreeNodeIDXmlTypeName(CLSID_GroupTreeNodeID);
const ClassXmlTypeName g_GroupTreeNodesXmlTypeName(CLSID_GroupTreeNodes);
const ClassXmlTypeName g_LineObjectInstanceXmlTypeName(CLSID_LineObjectInstance);
const ClassXmlTypeName g_LineObjectInstancesXmlTypeName(CLSID_LineObjectInstances);
const ClassXmlTypeName g_MapObjectInstanceXmlTypeName(CLSID_MapObjectInstance);
const ClassXmlTypeName g_NumericFieldObjectInstanceXmlTypeName(CLSID_NumericFieldObjectInstance);
const ClassXmlTypeName g_NumericFieldObjectInstanceInGridXmlTypeName(CLSID_NumericFieldObjectInstanceInGrid);
const ClassXmlTypeName g_OlapObjectInstanceXmlTypeName(CLSID_OlapObjectInstance);
const ClassXmlTypeName g_OlapSectHeadObjectInstanceXmlTypeName(CLSID_OlapSectHeadObjectInstance);
const ClassXmlTypeName g_OleObjectInstanceXmlTypeName(CLSID_OleObjectInstance);
const ClassXmlTypeName g_OnDemandSubreportObjectInstanceXmlTypeName(CLSID_OnDemandSubreportObjectInstance);
const ClassXmlTypeName g_PageObjectInstanceXmlTypeName(CLSID_PageObjectInstance);

CResComModule _Module;
CComModule* _pAtlModule = &_Module;
HANDLE LocaleStringsHandle = nullptr;

// Registered class names: PlaceHolderObjectInstance, ReportObjectInstances.
const ClassXmlTypeName g_PlaceHolderObjectInstanceXmlTypeName(CLSID_PlaceHolderObjectInstance);
const ClassXmlTypeName g_ReportObjectInstancesXmlTypeName(CLSID_ReportObjectInstances);

// A second manager; nothing uses it.
_res_util::CResourceDLLManager g_UnusedResourceDllManager;

// Registered class names: RuntimeBorder through RuntimeTabStops.
const ClassXmlTypeName g_RuntimeBorderXmlTypeName(CLSID_RuntimeBorder);
const ClassXmlTypeName g_RuntimeFontXmlTypeName(CLSID_RuntimeFont);
const ClassXmlTypeName g_RuntimeFontColorXmlTypeName(CLSID_RuntimeFontColor);
const ClassXmlTypeName g_RuntimeIndentAndSpacingFormatXmlTypeName(CLSID_RuntimeIndentAndSpacingFormat);
const ClassXmlTypeName g_RuntimeParagraphXmlTypeName(CLSID_RuntimeParagraph);
const ClassXmlTypeName g_RuntimeParagraphElementsXmlTypeName(CLSID_RuntimeParagraphElements);
const ClassXmlTypeName g_RuntimeParagraphsXmlTypeName(CLSID_RuntimeParagraphs);
const ClassXmlTypeName g_RuntimeParagraphTabElementXmlTypeName(CLSID_RuntimeParagraphTabElement);
const ClassXmlTypeName g_RuntimeParagraphTextElementXmlTypeName(CLSID_RuntimeParagraphTextElement);
const ClassXmlTypeName g_RuntimeStringFieldFormatXmlTypeName(CLSID_RuntimeStringFieldFormat);
const ClassXmlTypeName g_RuntimeTabStopXmlTypeName(CLSID_RuntimeTabStop);
const ClassXmlTypeName g_RuntimeTabStopsXmlTypeName(CLSID_RuntimeTabStops);

// The string helpers' shared empty string (g_emptyBstr, StringHelpers.cpp) needs no construction,
// so its place in this order is kept by its definition there.

// Registered class names: SectionInstance through TextObjectInstanceInGrid.
const ClassXmlTypeName g_SectionInstanceXmlTypeName(CLSID_SectionInstance);
const ClassXmlTypeName g_SectionInstancesXmlTypeName(CLSID_SectionInstances);
const ClassXmlTypeName g_StringFieldObjectInstanceXmlTypeName(CLSID_StringFieldObjectInstance);
const ClassXmlTypeName g_StringFieldObjectInstanceInGridXmlTypeName(CLSID_StringFieldObjectInstanceInGrid);
const ClassXmlTypeName g_SubreportContextXmlTypeName(CLSID_SubreportContext);
const ClassXmlTypeName g_SubreportObjectInstanceXmlTypeName(CLSID_SubreportObjectInstance);
const ClassXmlTypeName g_TabUnitXmlTypeName(CLSID_TabUnit);
const ClassXmlTypeName g_TabUnitsXmlTypeName(CLSID_TabUnits);
const ClassXmlTypeName g_TextLineXmlTypeName(CLSID_TextLine);
const ClassXmlTypeName g_TextLinesXmlTypeName(CLSID_TextLines);
const ClassXmlTypeName g_TextObjectInstanceXmlTypeName(CLSID_TextObjectInstance);
const ClassXmlTypeName g_TextObjectInstanceInGridXmlTypeName(CLSID_TextObjectInstanceInGrid);

// The 114 enum tag maps, family by family.
#include "EnumTagMaps.h"
#include "EnumTagMapInstances.inl"

// The import's field-format lock and cached field-format class object.
#include "FieldFormatFactoryCache.h"
FieldFormatFactoryCache g_FieldFormatFactoryCache;
