/*
 * Writes and reads an element's version, with a save context carrying a current version so that
 * nested elements need not repeat it. Loading, and saving with inheritance on, make the first
 * version met the current one; a later, different version stays on its own element and does not
 * replace it.
 */
#include "XmlVersion.h"

#include "XmlConstants.h"
#include "XmlDom.h"
#include "XmlSaveContext.h"

#include <cwchar>

namespace _xml_util {

namespace {

// The context's current version; a failure counts as none.
_bstr_t CurrentVersion(IXmlSaveContext* context)
{
    BSTR current = nullptr;
    if (FAILED(context->GetCurrentVersion(&current))) {
        SysFreeString(current);
        return _bstr_t();
    }
    return _bstr_t(current, false);
}

}  // namespace

bool IsNullOrEmpty(const wchar_t* text) noexcept
{
    return !text || !*text;
}

void WriteXmlVersion(IXMLDOMElement* element, IUnknown* context, const wchar_t* version)
{
    if (!element)
        _com_issue_error(E_INVALIDARG);
    if (IsNullOrEmpty(version))
        return;
    CComPtr<IXmlSaveContext> saveContext = QuerySaveContext(context);
    if (!saveContext) {
        SetAttribute(element, VersionName(), version);
        return;
    }
    const _bstr_t text(version);
    if (GetSaveOptions(saveContext) & XmlSaveInheritVersion) {
        const _bstr_t current = CurrentVersion(saveContext);
        // With "2" current, writing "2" adds nothing, while writing "3" adds the attribute but
        // keeps "2" current. ReadXmlVersion follows the same rule, so a later element without the
        // attribute resolves to "2".
        if (current.length() != 0) {
            if (_wcsicmp(current, version) != 0)
                SetAttribute(element, VersionName(), version);
            return;
        }
    }
    SetAttribute(element, VersionName(), version);
    // Without inheritance this runs for each non-empty version, so the current version follows the
    // last one written.
    saveContext->SetCurrentVersion(text);
}

void ReadXmlVersion(IXMLDOMElement* element, IUnknown* context, BSTR* version)
{
    *version = nullptr;
    _bstr_t own;
    if (!GetAttributeString(element, VersionName(), own) || own.length() == 0)
        own = _bstr_t();
    if (CComPtr<IXmlSaveContext> saveContext = QuerySaveContext(context)) {
        const _bstr_t current = CurrentVersion(saveContext);
        if (current.length() == 0) {
            if (own.length() == 0)
                own = DefaultVersion();
            saveContext->SetCurrentVersion(own);
        } else if (own.length() == 0) {
            own = current;
        }
    }
    *version = own.length() != 0 ? own.copy() : nullptr;
}

}  // namespace _xml_util
