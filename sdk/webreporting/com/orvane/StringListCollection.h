// The string collections of the data definition model that the report objects make from the
// string lists the import hands over (_VXStringListNode): the field strings, the Flash parameter
// names and values.
#pragma once

#include <windows.h>

#include "Orvane.h"
#include "atl/CComPtr.h"

// A new collection with a copy of every string of the list in list order (a null string stays
// null), handed out only when complete; made through the thread's creation scope when a walk has
// one open (ObjectCreation.h). A failed creation is raised at createLine of file, a
// string that cannot be copied or added at addLine.
CComPtr<IDdmStringCollection> BuildStringCollection(const _VXStringListNode* list, const wchar_t* file,
                                                    long createLine, long addLine);
