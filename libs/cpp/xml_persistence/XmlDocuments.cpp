/*
 * Moves whole objects to and from XML documents, streams and strings. Saving always passes through
 * WriteRootElement, which builds the root and lets the object fill it, after which the document is
 * returned, saved or turned into text. Loading parses the source into a fresh document and hands
 * its root either to an existing object or to a factory that creates one. Failures are raised as
 * _com_error, with parse errors carrying position and reason. The state shared between calls is
 * the pair of remembered MSXML versions, accessed through interlocked operations.
 */
#include "XmlDocuments.h"

#include <new>
#include <string>

#include "ErrorObject.h"
#include "XmlConstants.h"
#include "XmlDom.h"
#include "XmlObjectElements.h"

namespace _xml_util {

namespace {

// The DOM document classes of MSXML 4.0, 3.0 and 2.6, and the version-independent free-threaded
// one, by their published class ids.
constexpr CLSID kDomDocument40 = {0x88d969c0, 0xf192, 0x11d4, {0xa6, 0x5f, 0x00, 0x40, 0x96, 0x32, 0x51, 0xe5}};
constexpr CLSID kFreeThreadedDomDocument40 = {0x88d969c1, 0xf192, 0x11d4,
                                              {0xa6, 0x5f, 0x00, 0x40, 0x96, 0x32, 0x51, 0xe5}};
constexpr CLSID kDomDocument30 = {0xf5078f32, 0xc551, 0x11d3, {0x89, 0xb9, 0x00, 0x00, 0xf8, 0x1f, 0xe2, 0x21}};
constexpr CLSID kFreeThreadedDomDocument30 = {0xf5078f33, 0xc551, 0x11d3,
                                              {0x89, 0xb9, 0x00, 0x00, 0xf8, 0x1f, 0xe2, 0x21}};
constexpr CLSID kDomDocument26 = {0xf5078f1b, 0xc551, 0x11d3, {0x89, 0xb9, 0x00, 0x00, 0xf8, 0x1f, 0xe2, 0x21}};
constexpr CLSID kFreeThreadedDomDocument = {0xf6d90f12, 0x9c73, 0x11d3,
                                            {0xb3, 0x2e, 0x00, 0xc0, 0x4f, 0x99, 0x0b, 0xb4}};

struct DomClass {
    // A reference to one of the constants above, which live as long as the module, so the tables
    // cannot outlast what they point to.
    const CLSID& clsid;
    LONG version;
};
// Lies outside the versions in the tables, which run from 2 to 4.
constexpr LONG kNotYetKnown = -1;

// Order is preference: the newest version is tried first.
const DomClass kApartmentClasses[] = {{kDomDocument40, 4}, {kDomDocument30, 3}, {kDomDocument26, 2}};
// The last class is version-independent; its 2 serves as the key under which it is remembered.
const DomClass kFreeThreadedClasses[] = {
    {kFreeThreadedDomDocument40, 4}, {kFreeThreadedDomDocument30, 3}, {kFreeThreadedDomDocument, 2}};

// The MSXML version whose class worked first, per threading model, shared by all threads.
LONG g_apartmentVersion = kNotYetKnown;
LONG g_freeThreadedVersion = kNotYetKnown;

// A document of the first class that can be created; once a class has worked, only that class.
template <std::size_t Count>
CComPtr<IXMLDOMDocument> CreateFirstDocument(const DomClass (&classes)[Count], LONG& remembered)
{
    // Exchanging the value for itself changes nothing and serves as an atomic read.
    const LONG known = InterlockedCompareExchange(&remembered, kNotYetKnown, kNotYetKnown);
    HRESULT last = REGDB_E_CLASSNOTREG;
    for (const DomClass& domClass : classes) {
        // With 3 remembered, the entries for 4 and 2 are passed over. If creating version 3 then
        // fails, that failure is raised and no other class is tried.
        if (known != kNotYetKnown && domClass.version != known)
            continue;
        CComPtr<IXMLDOMDocument> document;
        last = ::CoCreateInstance(domClass.clsid, nullptr, CLSCTX_ALL, IID_IXMLDOMDocument,
                                  reinterpret_cast<void**>(&document));
        if (SUCCEEDED(last) && document) {
            // Stores the version only while none is known, so when two threads race the first
            // one's choice stays.
            InterlockedCompareExchange(&remembered, domClass.version, kNotYetKnown);
            return document;
        }
    }
    // Carries the failure of the last class tried. A call that succeeded but gave no document has
    // no failure code of its own and becomes E_NOINTERFACE.
    throw _com_error(FAILED(last) ? last : E_NOINTERFACE);
}

CComPtr<IXMLDOMElement> DocumentElement(IXMLDOMDocument* document)
{
    if (!document)
        _com_issue_error(E_POINTER);
    // Stays null for a document without a root element, which the callers treat as nothing to
    // load, not as an error.
    CComPtr<IXMLDOMElement> root;
    CheckDom(document->get_documentElement(&root), document, IID_IXMLDOMDocument);
    return root;
}

// A source as the VARIANT that the document's load and save take.
_variant_t UnknownVariant(IUnknown* unknown)
{
    _variant_t value;
    // The fields are set directly, so the reference must be added by hand below: the destructor of
    // _variant_t clears the value and releases it once.
    value.vt = VT_UNKNOWN;
    value.punkVal = unknown;
    if (unknown)
        unknown->AddRef();
    return value;
}

// The code of the document's parse error; 0 when it has none or it cannot be read.
long ParseErrorCode(IXMLDOMDocument* document) noexcept
{
    CComPtr<IXMLDOMParseError> error;
    long code = 0;
    // Failing to read the code counts as having none, so RequireLoaded then raises the original
    // failure of the load instead of a secondary one.
    if (FAILED(document->get_parseError(&error)) || !error || FAILED(error->get_errorCode(&code)))
        return 0;
    return code;
}

// Raises the document's parse error unless the load succeeded. Some DOMs also fail the load call
// itself when the source does not parse: a failure with a parse error is raised as the parse error.
void RequireLoaded(IXMLDOMDocument* document, HRESULT hr, VARIANT_BOOL loaded)
{
    // A failed load with code 0, such as an unreadable stream, is raised as hr itself. A failed
    // load with a nonzero code, or a successful call with loaded still false, goes on to the parse
    // error below.
    if (FAILED(hr) && ParseErrorCode(document) == 0)
        CheckDom(hr, document, IID_IXMLDOMDocument);
    if (FAILED(hr) || loaded != VARIANT_TRUE)
        RaiseXmlParseError(document);
}

CComPtr<IXMLDOMDocument> ParseSource(IUnknown* source)
{
    CComPtr<IXMLDOMDocument> document = CreateDomDocument();
    VARIANT_BOOL loaded = VARIANT_FALSE;
    // The result is kept instead of checked at once, because RequireLoaded has to weigh it against
    // the parse error.
    const HRESULT hr = document->load(UnknownVariant(source), &loaded);
    RequireLoaded(document, hr, loaded);
    return document;
}

CComPtr<IXMLDOMDocument> ParseText(const wchar_t* text)
{
    CComPtr<IXMLDOMDocument> document = CreateDomDocument();
    VARIANT_BOOL loaded = VARIANT_FALSE;
    // A null text is passed on as empty text, and the parser's result decides what becomes of it.
    const HRESULT hr = document->loadXML(_bstr_t(text ? text : L""), &loaded);
    RequireLoaded(document, hr, loaded);
    return document;
}

void RequireObject(const void* object)
{
    if (!object)
        _com_issue_error(E_POINTER);
}

// A part of a parse error that the DOM does not report (E_NOTIMPL) stays empty or 0; any other
// failure to read it is raised.
void CheckParseError(HRESULT hr, IXMLDOMParseError* error)
{
    if (hr != E_NOTIMPL)
        CheckDom(hr, error, IID_IXMLDOMParseError);
}

// "<url> (<line>, <position>): <reason>".
_bstr_t ParseErrorDescription(const _bstr_t& url, long line, long position, const _bstr_t& reason)
{
    const wchar_t* const urlText = url;
    const wchar_t* const reasonText = reason;
    std::wstring text = urlText ? urlText : L"";
    text += L" (" + std::to_wstring(line) + L", " + std::to_wstring(position) + L"): ";
    text += reasonText ? reasonText : L"";
    return _bstr_t(text.c_str());
}

}  // namespace

CComPtr<IXMLDOMDocument> CreateDomDocument()
{
    // Doubles as a probe of the thread's apartment, which decides between the two families of
    // document classes.
    const HRESULT init = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    CComPtr<IXMLDOMDocument> document;
    // The thread already belongs to a single-threaded apartment. The failed call was not counted,
    // so no CoUninitialize may follow it on this path.
    if (init == RPC_E_CHANGED_MODE) {
        document = CreateApartmentDomDocument();
    } else if (SUCCEEDED(init)) {
        // The thread had no apartment or a multithreaded one: the call only counted it once more.
        struct BalanceInitialize {
            // Each successful CoInitializeEx, S_FALSE included, needs one CoUninitialize; the
            // destructor supplies it even when creating the document throws.
            ~BalanceInitialize() { CoUninitialize(); }
        } balance;
        document = CreateFreeThreadedDomDocument();
    } else {
        _com_issue_error(init);
    }
    // Both settings must be in place before a load, since they steer the parser. Without this one,
    // text made up only of whitespace would be dropped from values.
    CheckDom(document->put_preserveWhiteSpace(VARIANT_TRUE), document, IID_IXMLDOMDocument);
    // Turns off checking against a DTD or schema; text that is not well-formed still fails to
    // load.
    CheckDom(document->put_validateOnParse(VARIANT_FALSE), document, IID_IXMLDOMDocument);
    return document;
}

CComPtr<IXMLDOMDocument> CreateApartmentDomDocument()
{
    return CreateFirstDocument(kApartmentClasses, g_apartmentVersion);
}

CComPtr<IXMLDOMDocument> CreateFreeThreadedDomDocument()
{
    return CreateFirstDocument(kFreeThreadedClasses, g_freeThreadedVersion);
}

void WriteRootElement(ISPersistXml* object, IUnknown* context, IXMLDOMDocument* document, const wchar_t* name,
                      IXMLDOMElement** element)
{
    *element = nullptr;
    RequireObject(object);
    RequireObject(document);
    // Read once for two uses: it is the xsi:type value, and also the tag name when the caller
    // passes no name.
    const _bstr_t typeName = XmlClassNameOf(object);
    CComPtr<IXMLDOMElement> root;
    CheckDom(document->createElement(name ? _bstr_t(name) : typeName, &root), document, IID_IXMLDOMDocument);
    // The namespace declarations and the type go on before SaveXml, so the object adds its content
    // to a root that already declares the xsi prefix.
    SetAttribute(root, XmlnsName(), ReportNamespaceUri());
    SetAttribute(root, XmlnsXsiName(), XsiNamespaceUri());
    SetAttribute(root, XmlnsXsdName(), XsdNamespaceUri());
    SetAttribute(root, XsiTypeName(), static_cast<const wchar_t*>(typeName));
    // The root belongs to document but is not yet attached to it; the caller places it, as
    // SaveObjectToDocument does.
    const HRESULT hr = object->SaveXml(root, TRUE, context);
    // Raises with the error information that the object itself left, if it supports that, so its
    // own message is kept.
    if (FAILED(hr))
        _com_issue_errorex(hr, object, IID_ISPersistXml);
    *element = root.Detach();
}

void SaveObjectToDocument(ISPersistXml* object, IUnknown* context, IXMLDOMDocument** document)
{
    *document = nullptr;
    CComPtr<IXMLDOMDocument> created = CreateDomDocument();
    CComPtr<IXMLDOMElement> root;
    WriteRootElement(object, context, created, nullptr, &root);
    // The root is attached only once the object is completely written. If the save raises, the new
    // document is released and the caller's pointer stays null.
    CheckDom(created->putref_documentElement(root), created, IID_IXMLDOMDocument);
    *document = created.Detach();
}

void SaveObjectToStream(ISPersistXml* object, IUnknown* context, IUnknown* destination)
{
    CComPtr<IXMLDOMDocument> document;
    // The whole document is built in memory first, so an object that fails to save has written
    // nothing to the destination.
    SaveObjectToDocument(object, context, &document);
    CheckDom(document->save(UnknownVariant(destination)), document, IID_IXMLDOMDocument);
}

void SaveObjectToXmlString(ISPersistXml* object, IUnknown* context, BSTR* text)
{
    *text = nullptr;
    CComPtr<IXMLDOMDocument> document;
    SaveObjectToDocument(object, context, &document);
    // The BSTR goes to the caller, who frees it. No XML declaration has been added to the document
    // at this point.
    CheckDom(document->get_xml(text), document, IID_IXMLDOMDocument);
}

void LoadObjectFromDocument(ISPersistXml* object, IUnknown* context, IXMLDOMDocument* document)
{
    RequireObject(object);
    // A document without a root leaves the object as it was.
    if (CComPtr<IXMLDOMElement> root = DocumentElement(document))
        LoadXmlInto(object, root, context);
}

void LoadObjectFromXml(ISPersistXml* object, IUnknown* context, IUnknown* source)
{
    // Checked ahead of the parse, so a null object gives E_POINTER even if the source would not
    // parse.
    RequireObject(object);
    LoadObjectFromDocument(object, context, ParseSource(source));
}

void LoadObjectFromXmlString(ISPersistXml* object, IUnknown* context, const wchar_t* text)
{
    RequireObject(object);
    LoadObjectFromDocument(object, context, ParseText(text));
}

void CreateObjectFromElement(IXMLDOMElement* element, IXmlObjectFactory* factory, IUnknown* context,
                             ISPersistXml** object)
{
    *object = nullptr;
    // A null element is reported as E_INVALIDARG, whereas a null document gives E_POINTER in
    // DocumentElement.
    if (!element)
        _com_issue_error(E_INVALIDARG);
    CComPtr<ISPersistXml> created = CreateElementObject(element, factory, context);
    // No object for this element is a valid outcome: the caller gets null and no error.
    if (!created)
        return;
    // Loaded while created still owns the object, so if the load raises, the reference is released
    // and the caller's pointer stays null.
    LoadXmlInto(created, element, context);
    *object = created.Detach();
}

void CreateObjectFromDocument(IXMLDOMDocument* document, IXmlObjectFactory* factory, IUnknown* context,
                              ISPersistXml** object)
{
    *object = nullptr;
    // Without a root element the result stays null, just as when no object was created for the
    // element.
    if (CComPtr<IXMLDOMElement> root = DocumentElement(document))
        CreateObjectFromElement(root, factory, context, object);
}

void CreateObjectFromXml(IUnknown* source, IXmlObjectFactory* factory, IUnknown* context, ISPersistXml** object)
{
    *object = nullptr;
    // The parsed document is a temporary that lives until this call has returned, long enough for
    // the load to walk its elements.
    CreateObjectFromDocument(ParseSource(source), factory, context, object);
}

void CreateObjectFromXmlString(const wchar_t* text, IXmlObjectFactory* factory, IUnknown* context,
                               ISPersistXml** object)
{
    *object = nullptr;
    CreateObjectFromDocument(ParseText(text), factory, context, object);
}

void WriteXmlDeclaration(IXMLDOMDocument* document, IXMLDOMProcessingInstruction** declaration)
{
    *declaration = nullptr;
    RequireObject(document);
    // The node is only created here; the caller has to insert it ahead of the root element.
    CheckDom(document->createProcessingInstruction(XmlDeclarationTarget(), XmlDeclarationData(), declaration),
             document, IID_IXMLDOMDocument);
}

void XmlParseErrorInfo(IXMLDOMParseError* error, HRESULT* result, IErrorInfo** info)
{
    *result = S_OK;
    *info = nullptr;
    RequireObject(error);
    long line = 0, position = 0, code = 0;
    BSTR url = nullptr, reason = nullptr;
    CheckParseError(error->get_line(&line), error);
    CheckParseError(error->get_linepos(&position), error);
    // Checked strictly, unlike the line and position: the code decides whether there is an error
    // at all, so even E_NOTIMPL is raised.
    CheckDom(error->get_errorCode(&code), error, IID_IXMLDOMParseError);
    // The result is set aside until heldUrl owns the string, so that a raise in the check does not
    // leak it. The reason below follows the same order.
    const HRESULT urlResult = error->get_url(&url);
    const _bstr_t heldUrl(url, false);
    CheckParseError(urlResult, error);
    const HRESULT reasonResult = error->get_reason(&reason);
    const _bstr_t heldReason(reason, false);
    CheckParseError(reasonResult, error);
    // No parse error: the S_OK and null set at the start are the answer.
    if (code == 0)
        return;

    ICreateErrorInfoPtr creator;
    const HRESULT created = CreateErrorInfo(&creator);
    if (FAILED(created))
        _com_issue_error(created);
    _bstr_t description;
    // Composing the text may run out of memory. The bare reason, which is already held, then
    // serves as the description, so the parse error itself still gets through.
    try {
        description = ParseErrorDescription(heldUrl, line, position, heldReason);
    } catch (const std::bad_alloc&) {
        description = heldReason;
    } catch (const _com_error&) {
        description = heldReason;
    }
    creator->SetDescription(description);
    creator->SetSource(ParseErrorSource());
    IErrorInfoPtr errorInfo;
    // The outputs are written only after this succeeds, so when an exception leaves the function
    // they still hold S_OK and null.
    const HRESULT queried = creator.QueryInterface(__uuidof(IErrorInfo), &errorInfo);
    if (FAILED(queried))
        _com_issue_error(queried);
    *result = code;
    *info = errorInfo.Detach();
}

void RaiseXmlParseError(IXMLDOMDocument* document)
{
    RequireObject(document);
    CComPtr<IXMLDOMParseError> error;
    CheckDom(document->get_parseError(&error), document, IID_IXMLDOMDocument);
    if (!error)
        _com_issue_error(E_FAIL);
    HRESULT code = S_OK;
    // A raw pointer on purpose: the constructor of _com_error takes over this reference without
    // adding one, so a smart pointer here would release it a second time.
    IErrorInfo* info = nullptr;
    XmlParseErrorInfo(error, &code, &info);
    // A parse error without a failure code must not read as success.
    throw _com_error(FAILED(code) ? code : E_FAIL, info);
}

}  // namespace _xml_util
