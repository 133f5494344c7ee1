// The process-wide objects of the server, in the one order in which they are built when the DLL
// is loaded (and destroyed, in reverse, when it is unloaded). Keep them in this file: the order
// of construction is only defined within one translation unit. The class library's own globals
// (the base module's instances) need no construction and exist before all of these.
#include "ResComModule.h"
#include "ResourceDllManager.h"

// Registered class names: BlobFieldObjectInstance, BoxObjectInstance, BoxObjectInstances,
// ChartObjectInstance.

// The system's resource-DLL manager, built before the module object that uses it.
_res_util::CResourceDLLManager g_ResourceDllManager;

// Registered class names: CrossTabObjectInstance through PageObjectInstance.

CResComModule _Module;
CComModule* _pAtlModule = &_Module;
HANDLE LocaleStringsHandle = nullptr;

// Registered class names: PlaceHolderObjectInstance, ReportObjectInstances.

// A second manager; nothing uses it.
_res_util::CResourceDLLManager g_UnusedResourceDllManager;

// Registered class names: RuntimeBorder through RuntimeTabStops.

// The string helpers' shared empty string (g_emptyBstr, StringHelpers.cpp) needs no construction,
// so its place in this order is kept by its definition there.

// Registered class names: SectionInstance through TextObjectInstanceInGrid.

// The 114 enum tag maps, family by family.
#include "EnumTagMaps.h"
#include "EnumTagMapInstances.inl"

// The import's field-format lock and cached field-format class object.
