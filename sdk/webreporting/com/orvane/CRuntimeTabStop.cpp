#include "CRuntimeTabStop.h"

#include "ClassXmlTypeNames.h"

const wchar_t* CRuntimeTabStop::XmlTypeName() noexcept
{
    return g_RuntimeTabStopXmlTypeName.c_str();
}
