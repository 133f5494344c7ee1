/*
 * Keeps the font's values in plain members, which FinalConstruct fills with the user's defaults
 * and which Import, the setters and XML loading overwrite. A late-bound call takes two steps:
 * GetIDsOfNames asks the OLE font for a DISPID, then Invoke filters that number and dispatches it
 * to this object's own members. The numbering of the two must therefore agree. Bold and Weight are
 * tied together by their setters, while Import stores both unchecked.
 */
#include "CRuntimeFont.h"

#include "ClassXmlTypeNames.h"
#include "StringHelpers.h"
#include "XmlValueElements.h"
#include "atl/ComBoundary.h"

namespace {

constexpr LONGLONG kTenPoints = 100000;  // CURRENCY 10.0000
constexpr short kNormalWeight = 400;
constexpr short kBoldWeight = 700;
constexpr WORD kJapanesePrimaryLanguage = 0x11;
constexpr short kJapaneseCharset = 128;  // SHIFTJIS_CHARSET
constexpr short kDefaultCharset = 1;     // DEFAULT_CHARSET

// The Japanese default face, in full-width letters.
constexpr wchar_t kJapaneseFaceName[] = L"\xFF2D\xFF33 \xFF30\x30B4\x30B7\x30C3\x30AF";

// The default face name and character set of the user's language: the Japanese face, or the
// face of the system's stock default GUI font (empty when it cannot be read). Read once: neither
// the user's language nor the stock font changes while the process runs.
struct DefaultFace {
    wchar_t name[LF_FACESIZE] = {};
    short charset = kDefaultCharset;

    DefaultFace() noexcept
    {
        // The low 10 bits of a LANGID are the primary language, so 0x0411 & 0x3FF gives 0x11
        // whatever the sublanguage.
        if ((GetUserDefaultLangID() & 0x3FF) == kJapanesePrimaryLanguage) {
            lstrcpynW(name, kJapaneseFaceName, LF_FACESIZE);
            charset = kJapaneseCharset;
            return;
        }
        LOGFONTW logFont{};
        HGDIOBJ stock = GetStockObject(DEFAULT_GUI_FONT);
        // Only the face name is taken from the stock font; charset stays kDefaultCharset on this
        // path, even when the read succeeds.
        if (stock && GetObjectW(stock, sizeof logFont, &logFont) != 0)
            lstrcpynW(name, logFont.lfFaceName, LF_FACESIZE);
    }

    static const DefaultFace& Get() noexcept
    {
        // A function-local static is constructed once even when several threads arrive together,
        // so no lock is needed here.
        static const DefaultFace face;
        return face;
    }
};

}  // namespace

HRESULT CRuntimeFont::FinalConstruct()
{
    COM_BOUNDARY_TRY
    const DefaultFace& face = DefaultFace::Get();
    m_size.int64 = kTenPoints;
    m_name = face.name;
    m_charset = face.charset;
    m_bold = m_italic = m_underline = m_strikethrough = 0;
    m_weight = kNormalWeight;
    return S_OK;
    COM_BOUNDARY_CATCH
}

// Returns a borrowed pointer: m_oleFont keeps the reference, so callers must not release it.
// Exceptions are swallowed because leaving a noexcept function would end the process; callers turn
// a null into E_FAIL.
IFontDisp* CRuntimeFont::OleFont() noexcept
{
    try {
        property_access::MakeOnFirstRead(m_oleFont, [](CComPtr<IFontDisp>& made) {
            // The font of the defaults: it serves names and type information only.
            const DefaultFace& face = DefaultFace::Get();
            FONTDESC description{};
            description.cbSizeofstruct = sizeof description;
            description.lpstrName = const_cast<LPOLESTR>(face.name);
            description.cySize.int64 = kTenPoints;
            description.sWeight = kNormalWeight;
            description.sCharset = face.charset;
            OleCreateFontIndirect(&description, IID_IFontDisp, reinterpret_cast<void**>(&made));
        });
    } catch (...) {
    }
    return m_oleFont;
}

void CRuntimeFont::Import(const ImportRecord& record, const StringArenaRef&)
{
    // A std::wstring must not be assigned from a null pointer, so a missing name becomes an empty
    // one.
    m_name = record.name ? record.name : L"";
    m_size = record.size;
    m_weight = record.weight;
    m_charset = record.charset;
    m_bold = record.bold ? 1 : 0;
    m_italic = record.italic ? 1 : 0;
    m_underline = record.underline ? 1 : 0;
    m_strikethrough = record.strikethrough ? 1 : 0;
}

STDMETHODIMP CRuntimeFont::GetTypeInfoCount(UINT* count)
{
    IFontDisp* oleFont = OleFont();
    return oleFont ? oleFont->GetTypeInfoCount(count) : E_FAIL;
}

STDMETHODIMP CRuntimeFont::GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info)
{
    IFontDisp* oleFont = OleFont();
    return oleFont ? oleFont->GetTypeInfo(index, lcid, info) : E_FAIL;
}

STDMETHODIMP CRuntimeFont::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids)
{
    IFontDisp* oleFont = OleFont();
    return oleFont ? oleFont->GetIDsOfNames(iid, names, count, lcid, ids) : E_FAIL;
}

// The filter runs before the base class sees the call: 0 (Name), 2 (Size) and 8 (Charset) pass,
// while -1, 1, 9 and 101 answer E_NOTIMPL.
STDMETHODIMP CRuntimeFont::Invoke(DISPID id, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                                  EXCEPINFO* exception, UINT* argError)
{
    // The OLE font's property DISPIDs 0 and 2 to 8 are IVMXFont's; 100 is passed on as well.
    if (id < 0 || id == 1 || (id > 8 && id != 100))
        return E_NOTIMPL;
    return DispatchBase::Invoke(id, iid, lcid, flags, params, result, exception, argError);
}

// Lends the string's own buffer without copying, so the caller must neither free nor write to it.
// get_Name instead returns a BSTR that the caller owns.
STDMETHODIMP CRuntimeFont::getName(LPWSTR* pVal)
{
    if (!pVal)
        return E_POINTER;
    *pVal = const_cast<LPWSTR>(m_name.c_str());
    return S_OK;
}

STDMETHODIMP CRuntimeFont::setName(LPWSTR newVal)
{
    COM_BOUNDARY_TRY
    m_name = newVal ? newVal : L"";
    return S_OK;
    COM_BOUNDARY_CATCH
}

STDMETHODIMP CRuntimeFont::get_Name(BSTR* pVal)
{
    if (!pVal)
        return E_POINTER;
    *pVal = SysAllocStringLen(m_name.data(), static_cast<UINT>(m_name.size()));
    return *pVal ? S_OK : E_OUTOFMEMORY;
}

STDMETHODIMP CRuntimeFont::put_Name(BSTR newVal)
{
    COM_BOUNDARY_TRY
    const UINT length = SysStringLen(newVal);
    // SysStringLen gives 0 for a null BSTR, so null and empty both clear the name and assign never
    // receives a null pointer.
    if (length == 0)
        m_name.clear();
    else
        m_name.assign(newVal, length);
    return S_OK;
    COM_BOUNDARY_CATCH
}

// Moves the weight only when it contradicts the flag. Bold on turns 400 into 700 but leaves 900;
// bold off turns 900 into 400 but leaves 300.
STDMETHODIMP CRuntimeFont::put_Bold(VARIANT_BOOL newVal)
{
    m_bold = newVal ? 1 : 0;
    if (m_bold && m_weight < kBoldWeight)
        m_weight = kBoldWeight;
    else if (!m_bold && m_weight >= kBoldWeight)
        m_weight = kNormalWeight;
    return S_OK;
}

STDMETHODIMP CRuntimeFont::put_Weight(short newVal)
{
    m_weight = newVal;
    // The flag follows the weight in both directions: 699 clears Bold and 700 sets it.
    m_bold = newVal >= kBoldWeight ? 1 : 0;
    return S_OK;
}

HRESULT CRuntimeFont::NameEntry::Get(Value& out) const
{
    // Attach hands the new BSTR to out without a second copy. An empty name still yields a
    // non-null BSTR, so null here means that allocation failed.
    out.Attach(SysAllocString(font.m_name.c_str()));
    return out ? S_OK : E_OUTOFMEMORY;
}

bool CRuntimeFont::NameEntry::Equal(const Value& mine, const Value& theirs) noexcept
{
    return CompareStrings(mine.m_str, theirs.m_str);
}

void CRuntimeFont::NameEntry::Save(IXMLDOMElement* element, IUnknown* context) const
{
    CComBSTR text;
    // Save returns nothing, so a failure can only travel as an exception.
    if (FAILED(Get(text)))
        throw _com_error(E_OUTOFMEMORY);
    _xml_util::WriteStringElement(element, L"Name", &text.m_str, context);
}

void CRuntimeFont::NameEntry::Load(IXMLDOMElement* element, IUnknown*)
{
    CComBSTR text;
    _xml_util::ReadStringElement(element, L"Name", &text.m_str);
    font.m_name = text ? text.m_str : L"";
}

void CRuntimeFont::SizeEntry::Save(IXMLDOMElement* element, IUnknown*) const
{
    // Goes through unsigned so that the shift and mask work on plain bits. The default 100000 is
    // saved as low 100000 and high 0; a low half of 0x80000000 or more appears as a negative
    // number.
    const ULONGLONG bits = static_cast<ULONGLONG>(font.m_size.int64);
    _xml_util::WriteLongElement(element, L"Size.Low", static_cast<long>(static_cast<ULONG>(bits & 0xFFFFFFFFu)));
    _xml_util::WriteLongElement(element, L"Size.High", static_cast<long>(static_cast<ULONG>(bits >> 32)));
}

void CRuntimeFont::SizeEntry::Load(IXMLDOMElement* element, IUnknown*)
{
    long low = 0;
    long high = 0;
    _xml_util::ReadLongElement(element, L"Size.Low", &low);
    _xml_util::ReadLongElement(element, L"Size.High", &high);
    // The low half must pass through ULONG before widening: -1 then becomes 0x00000000FFFFFFFF,
    // whereas direct sign extension would set all the upper bits and overwrite the high half.
    font.m_size.int64 = static_cast<LONGLONG>((static_cast<ULONGLONG>(static_cast<ULONG>(high)) << 32) |
                                              static_cast<ULONG>(low));
}
