// The caller's save or load context as the XML library sees it: an IUnknown that may or may not
// answer IXmlSaveContext. A null context, or one without that interface, is "no context".
#pragma once

#include <windows.h>
#include <msxml2.h>
#include <comdef.h>

#include "Orvane.h"
#include "atl/CComPtr.h"

namespace _xml_util {

// The context's IXmlSaveContext, or null for a null context or one that answers E_NOINTERFACE;
// any other failure of the query is raised.
CComPtr<IXmlSaveContext> QuerySaveContext(IUnknown* context);

// The context's option bits (XmlSaveOption); a failure of GetOptions is raised.
long GetSaveOptions(IXmlSaveContext* context);
// The same, with a failure counting as no options.
long GetSaveOptionsOrNone(IXmlSaveContext* context) noexcept;

// True when the context asks to leave null values out (XmlSaveSkipNulls).
bool SkipNullValues(IUnknown* context);

}  // namespace _xml_util
