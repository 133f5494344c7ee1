/*
 * Asks a caller's IUnknown for IXmlSaveContext and reads its option bits; lacking that interface
 * is an ordinary answer, while other failures are raised, except by the noexcept reader.
 */
#include "XmlSaveContext.h"

namespace _xml_util {

CComPtr<IXmlSaveContext> QuerySaveContext(IUnknown* context)
{
    CComPtr<IXmlSaveContext> saveContext;
    if (!context)
        return saveContext;
    const HRESULT hr = saveContext.QueryFrom(context);
    if (hr == E_NOINTERFACE)
        return nullptr;
    if (FAILED(hr))
        _com_issue_error(hr);
    return saveContext;
}

long GetSaveOptions(IXmlSaveContext* context)
{
    long options = 0;
    const HRESULT hr = context->GetOptions(&options);
    if (FAILED(hr))
        _com_issue_error(hr);
    return options;
}

long GetSaveOptionsOrNone(IXmlSaveContext* context) noexcept
{
    long options = 0;
    if (FAILED(context->GetOptions(&options)))
        return 0;
    return options;
}

bool SkipNullValues(IUnknown* context)
{
    CComPtr<IXmlSaveContext> saveContext = QuerySaveContext(context);
    // The holder is tested first because GetSaveOptions calls through its argument, so no context
    // means false.
    return saveContext && (GetSaveOptions(saveContext) & XmlSaveSkipNulls) != 0;
}

}  // namespace _xml_util
