#include "CVMXIndentAndSpacingFormat.h"

#include "ClassXmlTypeNames.h"

