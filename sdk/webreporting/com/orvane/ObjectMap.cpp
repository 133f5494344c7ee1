// The classes the server hands out through DllGetClassObject, in map order.
#include "ResComModule.h"

#include "atl/CComCoClass.h"

BEGIN_OBJECT_MAP(ObjectMap)
END_OBJECT_MAP()
