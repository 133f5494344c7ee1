#include "XmlConstants.h"

namespace _xml_util {

#define XML_CONSTANT(function, text)          \
    const _bstr_t& function()                 \
    {                                         \
        static const _bstr_t constant(text);  \
        return constant;                      \
    }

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

#undef XML_CONSTANT

}  // namespace _xml_util
