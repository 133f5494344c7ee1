#include "XmlObjectElements.h"

#include "ErrorReporting.h"
#include "VisitGuard.h"
#include "XmlConstants.h"
#include "XmlDom.h"
#include "XmlSaveContext.h"
#include "XmlValueElements.h"
#include "XmlVersion.h"

namespace _xml_util {

namespace {

constexpr const wchar_t kSourceFile[] = L".\\XmlObjectElements";

// The integer of an id attribute; 0 when the element has none. Text that is not a number raises
// the conversion's error.
long ReadIdAttribute(IXMLDOMElement* element, const wchar_t* name)
{
    _variant_t value = GetAttribute(element, name);
    if (value.vt != VT_BSTR)
        return 0;
    ConvertXmlValue(&value, VT_I4);
    return value.lVal;
}

// The object the context already holds for the element, or null.
CComPtr<ISPersistXml> FindKnownObject(IXMLDOMElement* element, IXmlSaveContext* context, long id)
{
    CComPtr<ISPersistXml> known;
    if (id != 0 && FAILED(context->FindLoadedObject(id, &known)))
        known.Release();
    if (known)
        return known;
    const long contentId = ReadIdAttribute(element, ContentIdName());
    if (contentId != 0 && FAILED(context->FindObjectByContentId(contentId, &known)))
        known.Release();
    return known;
}

[[noreturn]] void RaiseCyclicGraph()
{
    RaiseNestedError(kUserDefaultLanguage, kCyclicObjectGraph,
                     L"The object cannot be saved: it contains itself through its child objects.", kSourceFile,
                     __LINE__, nullptr);
}

[[noreturn]] void RaiseReferenceToUnfinishedLoad()
{
    RaiseNestedError(kUserDefaultLanguage, kCyclicObjectGraph,
                     L"The object cannot be loaded: an element refers by id to an object whose own load has not "
                     L"finished, which would make the object contain itself.",
                     kSourceFile, __LINE__, nullptr);
}

// A nested object's SaveXml or LoadXml failed: raised with the error object that call left on the
// thread (the persistence boundary leaves the failure's own object there, or none).
[[noreturn]] void RaisePersistFailure(HRESULT hr)
{
    throw ComErrorFromHResult(hr);
}

}  // namespace

void WriteObjectElement(IXMLDOMElement* parent, const wchar_t* name, ISPersistXml* object, IUnknown* context)
{
    if (!object && SkipNullValues(context))
        return;
    CComPtr<IXMLDOMElement> element = CreateElementFor(parent, name);
    SaveObjectToElement(element, object, context);
    AppendChild(parent, element);
}

void ReadObjectElement(IXMLDOMElement* parent, const wchar_t* name, ISPersistXml** object,
                       IXmlObjectFactory* factory, IUnknown* context)
{
    *object = nullptr;
    if (CComPtr<IXMLDOMElement> element = FindChildElement(parent, name))
        LoadObjectFromElement(element, object, factory, context);
}

void SaveObjectToElement(IXMLDOMElement* element, ISPersistXml* object, IUnknown* context)
{
    if (!element || !object)
        return;
    _bstr_t typeName = XmlClassNameOf(object);
    if (!static_cast<const wchar_t*>(typeName))
        typeName = L"";
    VARIANT borrowed;  // the name itself, not a copy
    borrowed.vt = VT_BSTR;
    borrowed.bstrVal = typeName;
    SetAttribute(element, XsiTypeName(), borrowed);

    if (CComPtr<IXmlSaveContext> saveContext = QuerySaveContext(context)) {
        long id = 0;
        if (FAILED(saveContext->GetObjectId(object, &id)))
            id = 0;
        if (id != 0) {
            SetAttribute(element, IdName(), id);
            if (GetSaveOptionsOrNone(saveContext) & XmlSaveSharedObjects) {
                long contentId = 0;
                if (SUCCEEDED(saveContext->GetContentId(object, &contentId)) && contentId > 0) {
                    SetAttribute(element, ContentIdName(), contentId);
                    return;
                }
                saveContext->RegisterContent(id, object);
            }
        }
    }

    // A graph that reaches an object again while it is being saved would recurse without end.
    CVisitGuard<XmlSaveWalk> guard(object);
    if (guard.IsRevisit())
        RaiseCyclicGraph();
    if (guard.IsTooDeep())
        RaiseNestingTooDeep(kSourceFile, __LINE__);
    const HRESULT hr = object->SaveXml(element, TRUE, context);
    if (FAILED(hr))
        RaisePersistFailure(hr);
}

void LoadObjectFromElement(IXMLDOMElement* element, ISPersistXml** object, IXmlObjectFactory* factory,
                           IUnknown* context)
{
    *object = nullptr;
    if (!element)
        return;
    // Ids are kept by contexts that answer IXmlSaveContext only; an element without an id (or
    // with id 0, which means none) is neither looked up nor registered.
    CComPtr<IXmlSaveContext> saveContext = QuerySaveContext(context);
    long id = 0;
    if (saveContext) {
        id = ReadIdAttribute(element, IdName());
        if (CComPtr<ISPersistXml> known = FindKnownObject(element, saveContext, id)) {
            // An object still loading further up would become its own descendant.
            if (CVisitGuard<XmlLoadWalk>::IsInside(known))
                RaiseReferenceToUnfinishedLoad();
            *object = known.Detach();
            return;
        }
    }

    CComPtr<ISPersistXml> created = CreateElementObject(element, factory, context);
    if (!created)
        return;
    if (saveContext && id != 0) {
        saveContext->RegisterLoadedObject(id, created);
        saveContext->RegisterContent(id, created);
    }
    // Each nested element loads inside its parent's load; a DOM that a host built may nest them
    // deeper than the stack can follow. The guard also marks the object as one whose load has not
    // finished; a factory that hands out an object already loading further up makes a cycle.
    CVisitGuard<XmlLoadWalk> guard(created);
    if (guard.IsRevisit())
        RaiseReferenceToUnfinishedLoad();
    if (guard.IsTooDeep())
        RaiseNestingTooDeep(kSourceFile, __LINE__);
    LoadXmlInto(created, element, context);
    *object = created.Detach();
}

_bstr_t XmlClassNameOf(ISPersistXml* object)
{
    BSTR typeName = nullptr;
    const HRESULT hr = object->GetXmlClassName(&typeName);
    _bstr_t held(typeName, false);
    if (FAILED(hr))
        _com_issue_errorex(hr, object, IID_ISPersistXml);
    return held;
}

CComPtr<IXmlObjectFactory> ContextFactory(IUnknown* context)
{
    CComPtr<IXmlObjectFactory> factory;
    if (CComPtr<IXmlSaveContext> saveContext = QuerySaveContext(context)) {
        if (FAILED(saveContext->GetObjectFactory(&factory)))
            factory.Release();
    }
    return factory;
}

CComPtr<ISPersistXml> CreateElementObject(IXMLDOMElement* element, IXmlObjectFactory* factory, IUnknown* context)
{
    _bstr_t typeName;
    if (!GetAttributeString(element, XsiTypeName(), typeName) || !static_cast<const wchar_t*>(typeName))
        return nullptr;
    BSTR version = nullptr;
    ReadXmlVersion(element, context, &version);
    const _bstr_t heldVersion(version, false);
    const CComPtr<IXmlObjectFactory> creator = factory ? CComPtr<IXmlObjectFactory>(factory) : ContextFactory(context);
    CComPtr<ISPersistXml> created;
    CreateXmlObject(creator, typeName, heldVersion, &created);
    return created;
}

void CreateXmlObject(IXmlObjectFactory* factory, const wchar_t* typeName, const wchar_t* version,
                     ISPersistXml** object)
{
    *object = nullptr;
    if (factory) {
        CComPtr<ISPersistXml> made;
        const HRESULT hr = factory->CreateObject(_bstr_t(typeName), _bstr_t(version), IID_ISPersistXml,
                                                 reinterpret_cast<void**>(&made));
        if (FAILED(hr) && hr != CLASS_E_CLASSNOTAVAILABLE)
            _com_issue_errorex(hr, factory, IID_IXmlObjectFactory);
        if (SUCCEEDED(hr) && made) {
            *object = made.Detach();
            return;
        }
    }
    CreateObjectFromProgId(typeName, version, IID_ISPersistXml, reinterpret_cast<void**>(object));
}

void CreateObjectFromProgId(const wchar_t* typeName, const wchar_t* version, REFIID iid, void** object)
{
    *object = nullptr;
    if (!typeName)
        _com_issue_error(E_INVALIDARG);
    _bstr_t progId(typeName);
    if (!IsNullOrEmpty(version))
        progId += _bstr_t(L".") + version;
    CLSID clsid;
    HRESULT hr = CLSIDFromProgID(progId, &clsid);
    if (FAILED(hr))
        _com_issue_error(hr);
    // In-process servers only: a document names the class it wants made, and that choice must not
    // start a program (a local server) or reach another machine.
    hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid, object);
    if (FAILED(hr)) {
        *object = nullptr;
        _com_issue_error(hr);
    }
}

void LoadXmlInto(ISPersistXml* object, IXMLDOMElement* element, IUnknown* context)
{
    const HRESULT hr = object->LoadXml(element, context);
    if (FAILED(hr))
        RaisePersistFailure(hr);
}

void QueryLoadedObject(ISPersistXml* object, REFIID iid, void** typed)
{
    *typed = nullptr;
    if (!object)
        return;
    const HRESULT hr = object->QueryInterface(iid, typed);
    if (FAILED(hr) || !*typed) {
        *typed = nullptr;
        _com_issue_error(FAILED(hr) ? hr : E_NOINTERFACE);
    }
}

}  // namespace _xml_util
