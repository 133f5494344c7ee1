#include "CVMXIndentAndSpacingFormat.h"

#include "ClassXmlTypeNames.h"

const wchar_t* CVMXIndentAndSpacingFormat::XmlTypeName() noexcept
{
    return g_RuntimeIndentAndSpacingFormatXmlTypeName.c_str();
}
