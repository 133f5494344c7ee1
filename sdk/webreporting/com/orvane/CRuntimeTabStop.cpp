#include "CRuntimeTabStop.h"

#include "ClassXmlTypeNames.h"

