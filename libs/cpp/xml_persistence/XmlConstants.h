// The fixed names and values of the XML form: attribute names, the boolean words, the version
// defaults, the date pattern, the namespace declarations and the XML declaration. Each is built on
// its first use and lives until the module is unloaded.
#pragma once

#include <comdef.h>

namespace _xml_util {

const _bstr_t& XsiNilName();           // "xsi:nil"
const _bstr_t& TrueText();             // "true"
const _bstr_t& FalseText();            // "false"
const _bstr_t& XsiTypeName();          // "xsi:type"
const _bstr_t& IdName();               // "id"
const _bstr_t& ContentIdName();        // "content-id"
const _bstr_t& VersionName();          // "version"
const _bstr_t& DefaultVersion();       // "1", the version of an element that names none
const _bstr_t& VariantTypeName();      // "VariantType"
const _bstr_t& VariantValueName();     // "VariantValue"
const _bstr_t& DateTimeTypeName();     // "dateTime", the xsi:type of a date value
const _bstr_t& EncrAlgoName();         // "EncrAlgo"
const _bstr_t& PasswordAlgorithm();    // "JW8-EncryptPasswordDB"
const _bstr_t& XmlnsName();            // "xmlns"
const _bstr_t& XmlnsXsiName();         // "xmlns:xsi"
const _bstr_t& XmlnsXsdName();         // "xmlns:xsd"
const _bstr_t& XmlnsVxName();          // "xmlns:vx"
const _bstr_t& XmlnsVxsName();         // "xmlns:vxs"
const _bstr_t& XmlDeclarationTarget(); // "xml"
const _bstr_t& XmlDeclarationData();   // version="1.0" encoding="UTF-8"
const _bstr_t& ParseErrorSource();     // "msxmldom", the source of a parse error's error object

// Namespace values, as the VARIANTs that setAttribute takes.
const _variant_t& ReportNamespaceUri();  // the default namespace of a document's root element
const _variant_t& XsiNamespaceUri();     // the XML Schema instance namespace of 2001
const _variant_t& XsdNamespaceUri();     // the XML Schema namespace of 2001
const _variant_t& SchemaUrn();           // "urn:velmora-reports:schemas"

// Year, month, day, hour, minute, second and milliseconds of a date value, without padding.
inline constexpr const wchar_t kDatePattern[] = L"%d-%u-%uT%u:%u:%u.%u";

// English (United Kingdom): every value is written and parsed with it, whatever the user's locale.
inline constexpr LCID kXmlLocale = 2057;

}  // namespace _xml_util
