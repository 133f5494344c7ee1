/*
 * Ties each field-format record to the process-wide factory cache, counting it in at construction
 * and out at destruction, so the class object needed for building stays cached while a record
 * lives.
 */
#include "EPFFieldFormat.h"

#include "ErrorReporting.h"
#include "FieldFormatFactoryCache.h"
#include "atl/CComPtr.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFFieldFormat";
}

CEPFFieldFormat::CEPFFieldFormat() noexcept
{
    g_FieldFormatFactoryCache.AddRecord();
}

CEPFFieldFormat::~CEPFFieldFormat()
{
    g_FieldFormatFactoryCache.RemoveRecord();
}

bool CEPFFieldFormat::CreateComObject(IVMXFieldFormat** out) const
{
    if (!out)
        return false;
    IClassFactory* factory = g_FieldFormatFactoryCache.Factory();  // this record keeps it cached
    if (!factory)
        RaiseNestedError(0, E_FAIL, L"FieldFormat class factory not found", kFile, 78, nullptr);
    CComPtr<IVMXFieldFormat> format;
    CheckHResult(kFile, 80, factory->CreateInstance(nullptr, IID_IVMXFieldFormat, reinterpret_cast<void**>(&format)));
    if (m_stringFormat) {
        CComPtr<IVMXStringFieldFormat> stringFormat;
        // A failed string format ends the build here; the smart pointer releases the new field
        // format and out stays unwritten.
        if (!m_stringFormat->CreateComObject(&stringFormat))
            return false;
        format->put_StringFormat(stringFormat);
    }
    *out = format.Detach();
    return true;
}
