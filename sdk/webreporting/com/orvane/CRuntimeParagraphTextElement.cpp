#include "CRuntimeParagraphTextElement.h"

#include "VariantUtil.h"

#include <comdef.h>

#include "ClassXmlTypeNames.h"
#include "ErrorReporting.h"
#include "atl/CSafeArrayHolder.h"

namespace {

constexpr const wchar_t* kFile = L"RuntimeParagraphTextElement";
// The source lines the error reports of this file carry.
constexpr long kImportJoinFlagsLine = 241;
constexpr long kImportWhiteSpaceFlagsLine = 242;

// A one-dimensional VT_ARRAY|VT_BOOL of count entries from lower bound 0, VARIANT_TRUE where the
// byte is not 0. E_FAIL for a null byte pointer or out, or when an entry cannot be stored;
// E_OUTOFMEMORY when the array cannot be made. A count of 0 gives an empty array.
HRESULT MakeBoolArray(const unsigned char* bytes, ULONG count, VARIANT* out) noexcept
{
    if (!bytes || !out)
        return E_FAIL;
    CSafeArrayHolder array(SafeArrayCreateVector(VT_BOOL, 0, count));
    if (!array)
        return E_OUTOFMEMORY;
    for (LONG index = 0; index < static_cast<LONG>(count); ++index) {
        VARIANT_BOOL value = bytes[index] ? VARIANT_TRUE : VARIANT_FALSE;
        if (FAILED(SafeArrayPutElement(array, &index, &value)))
            return E_FAIL;  // the holder destroys the array
    }
    out->vt = VT_ARRAY | VT_BOOL;
    out->parray = array.Detach();
    return S_OK;
}

// A copy of a record's 0-terminated text (null for null); raises E_OUTOFMEMORY when it cannot
// be made.
void TakeRecordText(CComBSTR& member, const wchar_t* text)
{
    BSTR copy = nullptr;
    if (text && !(copy = SysAllocString(text)))
        throw _com_error(E_OUTOFMEMORY);
    member.Attach(copy);
}

// The byte array as a VT_BOOL array into member; a failure is raised with the given line.
void TakeRecordFlags(CComVariant& member, const unsigned char* bytes, ULONG count, long line)
{
    VARIANT flags;
    VariantInit(&flags);
    CheckHResult(kFile, line, MakeBoolArray(bytes, count, &flags));
    member.Attach(&flags);
}

}  // namespace

HRESULT CRuntimeParagraphTextElement::Import(const _VXParagraphElement& record, const StringArenaRef&)
{
    InitElementFromRecord(record);
    TakeRecordText(m_text, record.pText);
    m_rightToLeftReading = record.RightToLeftReading == 1 ? 1 : 0;
    m_characterSpacing = static_cast<long>(record.CharacterSpacing);
    TakeRecordText(m_embeddedHyperlink, record.pEmbeddedHyperlink);
    TakeRecordFlags(m_needsToJoinTheNext, record.pNeedsToJoinTheNext, record.arraySize, kImportJoinFlagsLine);
    TakeRecordFlags(m_isWhiteSpace, record.pIsWhiteSpace, record.arraySize, kImportWhiteSpaceFlagsLine);
    return S_OK;
}

HRESULT CRuntimeParagraphTextElement::CopyTextOut(const CComBSTR& member, BSTR* out) noexcept
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!member.m_str)
        return S_OK;
    *out = SysAllocStringByteLen(reinterpret_cast<const char*>(member.m_str), SysStringByteLen(member.m_str));
    return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT CRuntimeParagraphTextElement::PutText(CComBSTR& member, BSTR value) noexcept
{
    if (value == member.m_str)
        return S_OK;
    // The copy is made before the held text is freed, so a value inside the held text is safe.
    BSTR copy = value ? SysAllocString(value) : nullptr;
    member.Attach(copy);
    return value && !copy ? E_OUTOFMEMORY : S_OK;
}

HRESULT CRuntimeParagraphTextElement::CopyVariantOut(const CComVariant& member, VARIANT* out) noexcept
{
    if (!out)
        return E_POINTER;
    VariantInit(out);
    return VariantCopy(out, const_cast<CComVariant*>(&member));
}

HRESULT CRuntimeParagraphTextElement::PutVariant(CComVariant& member, const VARIANT& value) noexcept
{
    return CopyVariantByValue(&member, value);
}
