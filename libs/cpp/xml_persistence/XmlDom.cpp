/*
 * Reads and builds XML DOM content: child elements, text, attributes and CDATA sections. DOM
 * failures pass through CheckDom and null nodes through RequireNode, and both leave as _com_error,
 * so the helpers can return plain results in which null or VT_NULL means absent. A write asks the
 * owner document of an existing node for the new node, checks any text for characters XML cannot
 * hold, and appends last, so a failure on the way leaves the tree as it was. Searches look at
 * direct children, not at deeper descendants. No state is kept between calls.
 */
#include "XmlDom.h"

#include <cwchar>
#include <string>

#include "BstrFormatter.h"
#include "ErrorReporting.h"
#include "atl/CComBSTR.h"

namespace _xml_util {

namespace {

// Turns a null node into E_POINTER raised as _com_error, so callers see the same exception type as
// for a DOM failure instead of a null dereference.
void RequireNode(const void* node)
{
    if (!node)
        _com_issue_error(E_POINTER);
}

// Serves as a type test on nodes: the HRESULT is dropped on purpose, and a node that lacks the
// interface, or a null object, simply gives null. The loops below use that to skip nodes of other
// kinds.
template <class T>
CComPtr<T> Query(IUnknown* object, REFIID iid)
{
    CComPtr<T> result;
    if (object)
        object->QueryInterface(iid, reinterpret_cast<void**>(&result));
    return result;
}

constexpr const wchar_t kSourceFile[] = L".\\XmlDom";

bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The first of the length characters of text that an XML 1.0 document cannot hold (U+0000 and
// the other control characters but tab, line feed and carriage return, U+FFFE, U+FFFF, a
// surrogate outside a pair), or null.
const wchar_t* FindNonXmlCharacter(const wchar_t* text, UINT length) noexcept
{
    const wchar_t* const end = text + length;
    for (const wchar_t* p = text; p != end; ++p) {
        const wchar_t c = *p;
        if (c < 0x20 && c != L'\t' && c != L'\n' && c != L'\r')
            return p;
        if (c == 0xFFFE || c == 0xFFFF || IsLowSurrogate(c))
            return p;
        if (IsHighSurrogate(c)) {
            if (p + 1 == end || !IsLowSurrogate(p[1]))
                return p;
            // Steps over the low half of a valid pair; otherwise the next round would report it as
            // a surrogate on its own.
            ++p;
        }
    }
    return nullptr;
}

}  // namespace

// Reading the tag name is best effort: a null element or a failing get_tagName leaves the name
// empty in the message, so the caller's hr is still the error that gets reported.
void RaiseUnsavableElement(IXMLDOMElement* element, HRESULT hr, const wchar_t* reason)
{
    BSTR tag = nullptr;
    if (!element || FAILED(element->get_tagName(&tag)))
        tag = nullptr;
    // Passing false hands the BSTR over without a copy, so heldTag frees it.
    const _bstr_t heldTag(tag, false);
    const _bstr_t message = BstrFormatter(L"The element %1 cannot be saved: %2.")
                                .AddString(heldTag.length() ? static_cast<const wchar_t*>(heldTag) : L"")
                                .AddString(reason ? reason : L"")
                                .ToBstr();
    RaiseError(kUserDefaultLanguage, hr, message, kSourceFile, __LINE__, nullptr);
}

namespace {

// Raises kNonXmlCharacter naming the element, unless the whole BSTR (every character within its
// length) can be written.
void RequireXmlText(IXMLDOMElement* element, BSTR text)
{
    // SysStringLen counts characters past an embedded U+0000, so such a character is found and
    // reported rather than ending the check early.
    const wchar_t* bad = text ? FindNonXmlCharacter(text, SysStringLen(text)) : nullptr;
    if (!bad)
        return;
    // Four hexadecimal digits are enough for one UTF-16 unit, so U+0001 is shown as 0001 and the
    // text with its terminator fits the buffer.
    wchar_t code[8];
    swprintf(code, 8, L"%04X", static_cast<unsigned>(*bad));
    const _bstr_t reason =
        BstrFormatter(L"its text holds the character U+%1, which XML cannot hold").AddString(code).ToBstr();
    RaiseUnsavableElement(element, kNonXmlCharacter, reason);
}

bool IsXmlSpace(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r'; }

// The parser makes a line feed of every carriage return it reads (and of a carriage return and
// line feed), and a new text node holds line feeds for them already. Set as the node's value, a
// carriage return stays in the node and is written as the character reference &#13;, which reads
// back as itself. The parser reads a reference apart from the text around it, and unless it
// preserves white space it drops such a piece of white space at the start or end of an element:
// so only the carriage returns between the first and last character that is not white space are
// kept; those before and after become line feeds, as they always did. The value for the node, or
// empty when the new node holds the text as it should.
std::wstring KeepInnerCarriageReturns(BSTR text)
{
    if (!text)
        return std::wstring();
    const UINT length = SysStringLen(text);
    UINT first = 0;
    while (first < length && IsXmlSpace(text[first]))
        ++first;
    UINT end = length;
    // Stopping at first keeps the range valid for text that is all white space: first and end are
    // then both length, the search below covers nothing, and the result is empty.
    while (end > first && IsXmlSpace(text[end - 1]))
        --end;
    if (!std::wmemchr(text + first, L'\r', end - first))
        return std::wstring();
    std::wstring value;
    value.reserve(length);
    for (UINT i = 0; i < length; ++i) {
        // For CR a CR LF b CR LF, first is 1 and end is 5. The leading CR becomes LF, the inner CR
        // LF stays whole, and the last CR is dropped because the LF after it already stands for
        // the line end. The value is LF a CR LF b LF.
        if (text[i] != L'\r' || (i >= first && i < end))
            value += text[i];
        else if (i + 1 == length || text[i + 1] != L'\n')
            value += L'\n';
    }
    return value;
}

// A name (an element's or an attribute's tag) as the BSTR the DOM takes; raises E_OUTOFMEMORY.
CComBSTR NameBstr(const wchar_t* name)
{
    // A null name passes through as a null BSTR; only a non-null name that yields no string counts
    // as running out of memory.
    CComBSTR bstr(name);
    if (name && !bstr.m_str)
        _com_issue_error(E_OUTOFMEMORY);
    return bstr;
}

CComPtr<IXMLDOMNode> NextSibling(IXMLDOMNode* node)
{
    CComPtr<IXMLDOMNode> next;
    CheckDom(node->get_nextSibling(&next), node, IID_IXMLDOMNode);
    return next;
}

// Compares the full tag name, prefix included and case-sensitive. A null name is treated as an
// empty one.
bool HasTagName(IXMLDOMElement* element, const wchar_t* name)
{
    BSTR tag = nullptr;
    CheckDom(element->get_tagName(&tag), element, IID_IXMLDOMElement);
    const _bstr_t held(tag, false);
    return std::wcscmp(static_cast<const wchar_t*>(held) ? static_cast<const wchar_t*>(held) : L"",
                       name ? name : L"") == 0;
}

// Compares the name without its namespace prefix, so vx:Data matches Data here but would not in
// HasTagName.
bool HasBaseName(IXMLDOMNode* node, const wchar_t* name)
{
    BSTR base = nullptr;
    CheckDom(node->get_baseName(&base), node, IID_IXMLDOMNode);
    const _bstr_t held(base, false);
    return std::wcscmp(static_cast<const wchar_t*>(held) ? static_cast<const wchar_t*>(held) : L"", name) == 0;
}

// The attribute list's entry whose nodeName equals name, or VT_NULL.
_variant_t FindInAttributeList(IXMLDOMElement* element, const wchar_t* name)
{
    CComPtr<IXMLDOMNamedNodeMap> attributes;
    CheckDom(element->get_attributes(&attributes), element, IID_IXMLDOMElement);
    _variant_t value;
    value.vt = VT_NULL;
    if (!attributes)
        return value;
    long count = 0;
    CheckDom(attributes->get_length(&count), attributes, IID_IXMLDOMNamedNodeMap);
    for (long i = 0; i < count; ++i) {
        CComPtr<IXMLDOMNode> attribute;
        CheckDom(attributes->get_item(i, &attribute), attributes, IID_IXMLDOMNamedNodeMap);
        if (!attribute)
            continue;
        BSTR nodeName = nullptr;
        CheckDom(attribute->get_nodeName(&nodeName), attribute, IID_IXMLDOMNode);
        const _bstr_t held(nodeName, false);
        if (held.length() == 0 || std::wcscmp(held, name) != 0)
            continue;
        VARIANT found;
        VariantInit(&found);
        CheckDom(attribute->get_nodeValue(&found), attribute, IID_IXMLDOMNode);
        // Attach takes over the VARIANT's contents, so value frees them and found must not be
        // cleared as well.
        value.Attach(found);
        if (value.vt != VT_BSTR)
            value.ChangeType(VT_BSTR);
        return value;
    }
    return value;
}

}  // namespace

// Only failure codes raise. S_FALSE, with which the DOM answers for a missing child or sibling,
// passes, and the caller sees the null out pointer. source and iid let the raised error carry the
// error information of the object that failed.
void CheckDom(HRESULT hr, IUnknown* source, REFIID iid)
{
    if (FAILED(hr))
        _com_issue_errorex(hr, source, iid);
}

CComPtr<IXMLDOMElement> FindChildElement(IXMLDOMNode* node, const wchar_t* name)
{
    RequireNode(node);
    CComPtr<IXMLDOMNode> child = FirstChild(node);
    while (child) {
        CComPtr<IXMLDOMElement> element = Query<IXMLDOMElement>(child, IID_IXMLDOMElement);
        if (element && HasTagName(element, name))
            return element;
        child = NextSibling(child);
    }
    return nullptr;
}

bool HasChildElement(IXMLDOMNode* node, const wchar_t* name)
{
    return FindChildElement(node, name) != nullptr;
}

// Scans past elements, comments and other nodes until a text node turns up, whereas FirstChildText
// looks at the very first child and gives null when that is something else.
CComPtr<IXMLDOMText> FindFirstTextChild(IXMLDOMNode* node)
{
    RequireNode(node);
    CComPtr<IXMLDOMNode> child = FirstChild(node);
    while (child) {
        if (CComPtr<IXMLDOMText> text = Query<IXMLDOMText>(child, IID_IXMLDOMText))
            return text;
        child = NextSibling(child);
    }
    return nullptr;
}

CComPtr<IXMLDOMNode> FirstChild(IXMLDOMNode* node)
{
    RequireNode(node);
    CComPtr<IXMLDOMNode> child;
    CheckDom(node->get_firstChild(&child), node, IID_IXMLDOMNode);
    return child;
}

CComPtr<IXMLDOMText> FirstChildText(IXMLDOMNode* node)
{
    return Query<IXMLDOMText>(FirstChild(node), IID_IXMLDOMText);
}

// A document node has no owner document, so passing the document itself raises E_POINTER. An
// element not yet attached works, since it belongs to its document from creation.
CComPtr<IXMLDOMDocument> OwnerDocument(IXMLDOMNode* node)
{
    RequireNode(node);
    CComPtr<IXMLDOMDocument> document;
    CheckDom(node->get_ownerDocument(&document), node, IID_IXMLDOMNode);
    if (!document)
        _com_issue_error(E_POINTER);
    return document;
}

// The new element is not attached; the caller fills it and then passes it to AppendChild.
CComPtr<IXMLDOMElement> CreateElementFor(IXMLDOMNode* node, const wchar_t* name)
{
    CComPtr<IXMLDOMDocument> document = OwnerDocument(node);
    CComPtr<IXMLDOMElement> element;
    CheckDom(document->createElement(NameBstr(name), &element), document, IID_IXMLDOMDocument);
    return element;
}

void AppendChild(IXMLDOMNode* parent, IXMLDOMNode* child)
{
    RequireNode(parent);
    CComPtr<IXMLDOMNode> appended;
    CheckDom(parent->appendChild(child, &appended), parent, IID_IXMLDOMNode);
}

void AppendText(IXMLDOMElement* element, const wchar_t* text)
{
    AppendBstrText(element, _bstr_t(text ? text : L""));
}

// Takes the length from the BSTR, so embedded nulls reach the character check, while AppendText
// stops at the first null. A null text still appends an empty text node.
void AppendBstrText(IXMLDOMElement* element, BSTR text)
{
    CComPtr<IXMLDOMDocument> document = OwnerDocument(element);
    RequireXmlText(element, text);
    CComPtr<IXMLDOMText> node;
    CheckDom(document->createTextNode(text ? text : static_cast<BSTR>(_bstr_t(L"")), &node), document,
             IID_IXMLDOMDocument);
    const std::wstring kept = KeepInnerCarriageReturns(text);
    if (!kept.empty()) {
        VARIANT value;
        value.vt = VT_BSTR;
        value.bstrVal = SysAllocStringLen(kept.data(), static_cast<UINT>(kept.size()));
        if (!value.bstrVal)
            _com_issue_error(E_OUTOFMEMORY);
        const HRESULT hr = node->put_nodeValue(value);
        // The string is freed before hr is examined, because CheckDom may throw and the plain
        // VARIANT has no destructor to release it.
        VariantClear(&value);
        CheckDom(hr, node, IID_IXMLDOMText);
    }
    AppendChild(element, node);
}

void SetAttribute(IXMLDOMElement* element, const wchar_t* name, const VARIANT& value)
{
    RequireNode(element);
    CheckDom(element->setAttribute(NameBstr(name), value), element, IID_IXMLDOMElement);
}

void SetAttribute(IXMLDOMElement* element, const wchar_t* name, const wchar_t* text)
{
    SetAttribute(element, name, static_cast<const VARIANT&>(_variant_t(text ? text : L"")));
}

void SetAttribute(IXMLDOMElement* element, const wchar_t* name, long value)
{
    _variant_t number;
    number.vt = VT_I4;
    number.lVal = value;
    SetAttribute(element, name, static_cast<const VARIANT&>(number));
}

// The result is either VT_BSTR or VT_NULL. When getAttribute gives no string, the attribute list
// is searched for an exact nodeName match, and a value found there is converted to a string.
_variant_t GetAttribute(IXMLDOMElement* element, const wchar_t* name)
{
    RequireNode(element);
    VARIANT value;
    VariantInit(&value);
    const HRESULT hr = element->getAttribute(_bstr_t(name), &value);
    CheckDom(hr, element, IID_IXMLDOMElement);
    _variant_t result;
    result.Attach(value);
    if (result.vt == VT_BSTR)
        return result;
    return FindInAttributeList(element, name);
}

// An attribute that is present but empty returns true with empty text. When it is absent, text
// keeps its earlier value, so a caller can preset a default.
bool GetAttributeString(IXMLDOMElement* element, const wchar_t* name, _bstr_t& text)
{
    const _variant_t value = GetAttribute(element, name);
    if (value.vt != VT_BSTR)
        return false;
    text = value.bstrVal;
    return true;
}

// Takes the first CDATA section among the direct children; later sections are not joined to it.
// Without one, *text stays as it was. Since the old *text is freed on success, it must be null or
// a BSTR the caller owns.
void ReadCdataText(IXMLDOMNode* node, BSTR* text)
{
    RequireNode(node);
    CComPtr<IXMLDOMNodeList> children;
    CheckDom(node->get_childNodes(&children), node, IID_IXMLDOMNode);
    long count = 0;
    CheckDom(children->get_length(&count), children, IID_IXMLDOMNodeList);
    for (long i = 0; i < count; ++i) {
        CComPtr<IXMLDOMNode> child;
        CheckDom(children->get_item(i, &child), children, IID_IXMLDOMNodeList);
        CComPtr<IXMLDOMCDATASection> section = Query<IXMLDOMCDATASection>(child, IID_IXMLDOMCDATASection);
        if (!section)
            continue;
        BSTR data = nullptr;
        CheckDom(section->get_data(&data), section, IID_IXMLDOMCDATASection);
        SysFreeString(*text);
        *text = data;
        return;
    }
}

void ReadCdataElement(IXMLDOMNode* node, const wchar_t* name, BSTR* text)
{
    // Clearing first means a missing element or section reads as null, not as the old value. The
    // pointer must be nulled too, because ReadCdataText frees *text again.
    SysFreeString(*text);
    *text = nullptr;
    if (!name) {
        ReadCdataText(node, text);
        return;
    }
    CComPtr<IXMLDOMNode> child = FirstChild(node);
    while (child) {
        if (Query<IXMLDOMElement>(child, IID_IXMLDOMElement) && HasBaseName(child, name)) {
            ReadCdataText(child, text);
            // The first element with the name decides: if it holds no CDATA section the result is
            // null, even when a later sibling of the same name has one.
            return;
        }
        child = NextSibling(child);
    }
}

void AppendCdataSection(IXMLDOMElement* element, const wchar_t* text)
{
    // Null adds no section at all, while an empty string adds an empty one, which keeps the two
    // apart for ReadCdataText.
    if (!text)
        return;
    CComPtr<IXMLDOMDocument> document = OwnerDocument(element);
    _bstr_t data(text);
    RequireXmlText(element, data.GetBSTR());
    CComPtr<IXMLDOMCDATASection> section;
    CheckDom(document->createCDATASection(data.GetBSTR(), &section), document, IID_IXMLDOMDocument);
    AppendChild(element, section);
}

// Counterpart of ReadCdataElement. With a name, a null text still writes the element, left empty,
// which reads back as null. The element joins parent only after its text was accepted, so a
// rejected character leaves parent unchanged.
void WriteCdataElement(IXMLDOMElement* parent, const wchar_t* name, const wchar_t* text)
{
    if (!name) {
        AppendCdataSection(parent, text);
        return;
    }
    CComPtr<IXMLDOMElement> element = CreateElementFor(parent, name);
    AppendCdataSection(element, text);
    AppendChild(parent, element);
}

}  // namespace _xml_util
