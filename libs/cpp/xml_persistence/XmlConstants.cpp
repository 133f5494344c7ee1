/*
 * Defines the accessor functions for the fixed XML names and values, one static object per
 * function, through macros that are undefined again at the end. Callers get a reference to the
 * shared object, so using a constant allocates nothing after its first call.
 */
#include "XmlConstants.h"

namespace _xml_util {

// The function-local static is built on the first call, under the language's thread-safe
// initialization, so an accessor can also be called while other source files' globals are still
// being constructed.
#define XML_CONSTANT_OF(Type, function, text) \
    const Type& function()                    \
    {                                         \
        static const Type constant(text);     \
        return constant;                      \
    }
#define XML_CONSTANT(function, text) XML_CONSTANT_OF(_bstr_t, function, text)
// A _variant_t made from wide text holds a VT_BSTR.
#define XML_VALUE(function, text) XML_CONSTANT_OF(_variant_t, function, text)

XML_CONSTANT(XsiNilName, L"xsi:nil")
XML_CONSTANT(TrueText, L"true")
XML_CONSTANT(FalseText, L"false")
XML_CONSTANT(XsiTypeName, L"xsi:type")
XML_CONSTANT(IdName, L"id")
XML_CONSTANT(ContentIdName, L"content-id")
XML_CONSTANT(VersionName, L"version")
XML_CONSTANT(DefaultVersion, L"1")
XML_CONSTANT(VariantTypeName, L"VariantType")
XML_CONSTANT(VariantValueName, L"VariantValue")
XML_CONSTANT(DateTimeTypeName, L"dateTime")
XML_CONSTANT(EncrAlgoName, L"EncrAlgo")
XML_CONSTANT(PasswordAlgorithm, L"JW8-EncryptPasswordDB")
XML_CONSTANT(XmlnsName, L"xmlns")
XML_CONSTANT(XmlnsXsiName, L"xmlns:xsi")
XML_CONSTANT(XmlnsXsdName, L"xmlns:xsd")
XML_CONSTANT(XmlnsVxName, L"xmlns:vx")
XML_CONSTANT(XmlnsVxsName, L"xmlns:vxs")
XML_CONSTANT(XmlDeclarationTarget, L"xml")
XML_CONSTANT(XmlDeclarationData, L"version=\"1.0\" encoding=\"UTF-8\"")
XML_CONSTANT(ParseErrorSource, L"msxmldom")

XML_VALUE(ReportNamespaceUri, L"urn:velmora-reports:objects")
XML_VALUE(XsiNamespaceUri, L"http://www.w3.org/2001/XMLSchema-instance")
XML_VALUE(XsdNamespaceUri, L"http://www.w3.org/2001/XMLSchema")
XML_VALUE(SchemaUrn, L"urn:velmora-reports:schemas")

#undef XML_VALUE
#undef XML_CONSTANT
#undef XML_CONSTANT_OF

}  // namespace _xml_util
