// The bodies of the property getters and setters that classes share:
// - a value copied out or in, and a boolean kept as a byte and answered as VARIANT_TRUE or
//   VARIANT_FALSE;
// - strings held as bare pointers (the view context's strings, the debug information's current
//   time stamp): a new BSTR copy for the dispatch getter, the pointer itself for the Ex getter;
// - a plain owned string (a CComBSTR member, null when empty): the dispatch getter hands out a
//   copy, the dispatch setter stores a copy, and the Ex getter hands out the held text itself;
// - a whole owned BSTR (the page's report name and title, the subreport name), copied out and in at
//   its counted length;
// - a twin string (CurrentString): the dispatch getter hands out a copy of the current value
//   (null for null), the dispatch setter makes an owned copy current (the owned string itself is
//   made current without a new copy), the Ex getter hands out the current pointer and the Ex
//   setter makes the caller's pointer current without copying it;
// - a held child reference: the getter hands out the held pointer with an added reference (null
//   when none is held), the setter takes a reference to the new object and releases the old one
//   (the same pointer again changes nothing; null drops it);
// - a held child made on first read (GetMadeOnFirstRead, MakeOnFirstRead): made into a holder of
//   its own and published, so that threads reading a new object at once get one child.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "CurrentString.h"
#include "ErrorBoundary.h"
#include "ErrorReporting.h"
#include "ObjectCreation.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"

namespace property_access {

template <class V>
HRESULT GetValue(const V& member, V* out) noexcept
{
    if (!out)
        return E_POINTER;
    *out = member;
    return S_OK;
}

template <class V>
HRESULT PutValue(V& member, V value) noexcept
{
    member = value;
    return S_OK;
}

inline HRESULT GetFlag(BYTE flag, VARIANT_BOOL* out) noexcept
{
    if (!out)
        return E_POINTER;
    *out = flag ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

inline HRESULT PutFlag(BYTE& flag, VARIANT_BOOL value) noexcept
{
    flag = value ? 1 : 0;
    return S_OK;
}

// Only VARIANT_TRUE itself sets the flag; 1 and every other value clear it.
inline HRESULT PutFlagIfTrue(BYTE& flag, VARIANT_BOOL value) noexcept
{
    flag = value == VARIANT_TRUE ? 1 : 0;
    return S_OK;
}

// A new BSTR copy of text for the caller, null when text is null.
inline HRESULT CopyStringOut(const wchar_t* text, BSTR* out) noexcept
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!text)
        return S_OK;
    *out = SysAllocString(text);
    return *out ? S_OK : E_OUTOFMEMORY;
}

// The held pointer itself; the caller does not own it.
inline HRESULT PointerOut(const wchar_t* text, LPWSTR* out) noexcept
{
    if (!out)
        return E_POINTER;
    *out = const_cast<LPWSTR>(text);
    return S_OK;
}

// A new BSTR copy of the text; an empty member gives an empty BSTR. A failed allocation is not
// reported: the caller receives null and S_OK.
inline HRESULT GetOwnedString(const CComBSTR& member, BSTR* out) noexcept
{
    if (!out)
        return E_POINTER;
    *out = SysAllocString(member.m_str ? member.m_str : L"");
    return S_OK;
}

// Stores a copy of text; a null text empties the member. E_OUTOFMEMORY, with the member
// unchanged, when the copy cannot be made.
inline HRESULT PutOwnedString(CComBSTR& member, const wchar_t* text) noexcept
{
    if (!text) {
        member.Empty();
        return S_OK;
    }
    BSTR copy = SysAllocString(text);
    if (!copy)
        return E_OUTOFMEMORY;
    member.Attach(copy);
    return S_OK;
}

// The held text without a copy, valid until the member is set again or destroyed; an empty
// member gives a pointer to an empty text.
inline HRESULT GetOwnedStringPointer(const CComBSTR& member, LPWSTR* out) noexcept
{
    if (!out)
        return E_POINTER;
    *out = member.m_str ? member.m_str : const_cast<LPWSTR>(L"");
    return S_OK;
}

// A whole BSTR (its counted length, embedded nulls included) kept as an owned member, null for
// none. The getter hands out a new copy (null when none is held); the setter makes its copy first
// and only then replaces the member, so the member's own text may be passed in. E_OUTOFMEMORY,
// with the member unchanged, when a copy cannot be made.
inline HRESULT GetWholeBstr(const CComBSTR& member, BSTR* out) noexcept
{
    if (!out)
        return E_POINTER;
    *out = member.Copy();
    return *out || !member.m_str ? S_OK : E_OUTOFMEMORY;
}

inline HRESULT PutWholeBstr(CComBSTR& member, BSTR text) noexcept
{
    BSTR copy = nullptr;
    if (text && !(copy = SysAllocStringLen(text, SysStringLen(text))))
        return E_OUTOFMEMORY;
    member.Attach(copy);
    return S_OK;
}

inline HRESULT GetTwin(const CurrentString& member, BSTR* out) noexcept
{
    return CopyStringOut(member.Current(), out);
}

// E_OUTOFMEMORY leaves the property null.
inline HRESULT PutTwin(CurrentString& member, const wchar_t* text) noexcept
{
    if (text && text == member.Owned()) {
        member.MakeOwnedCurrent();
        return S_OK;
    }
    return member.SetCopy(text) ? S_OK : E_OUTOFMEMORY;
}

inline HRESULT GetTwinPointer(const CurrentString& member, LPWSTR* out) noexcept
{
    return PointerOut(member.Current(), out);
}

// The caller keeps the text alive as long as the object uses it.
inline HRESULT SetTwinPointer(CurrentString& member, const wchar_t* text) noexcept
{
    member.SetPointer(text);
    return S_OK;
}

template <class I>
HRESULT GetHeld(const CComPtr<I>& member, I** out) noexcept
{
    if (!out)
        return E_POINTER;
    *out = member.p;
    if (*out)
        (*out)->AddRef();
    return S_OK;
}

template <class I>
HRESULT PutHeld(CComPtr<I>& member, I* object) noexcept
{
    member = object;
    return S_OK;
}

// How a getter of a child made on first read answers a null out-pointer.
enum class NullOut {
    First,     // E_POINTER before anything else: nothing is made
    Plain,     // E_POINTER once the child is made, without error information
    Reported,  // E_POINTER once the child is made, raised at nullOutLine
};

// Where such a getter reports: its source file, the line a failed creation of a child of the
// server's own class is raised at (a make of its own raises at its own lines), the getter's own
// line (an unexpected exception) and how it answers a null out-pointer.
struct FirstReadPlace {
    const wchar_t* file;
    long makeLine;
    long line;
    NullOut nullOut = NullOut::Plain;
    long nullOutLine = -1;
};

// A child made for a member that held none becomes the member's, unless another thread's child
// got there first: then that one stays and made is released. Either way the member holds one
// child, which every thread reads. A null made changes nothing.
template <class I>
void PublishMade(CComPtr<I>& member, CComPtr<I>& made) noexcept
{
    if (made && !InterlockedCompareExchangePointer(reinterpret_cast<void* volatile*>(&member.p), made.p, nullptr))
        made.Detach();  // the member's reference now
    made.Release();
}

// The child made by make(made) into a holder of its own when the member holds none, published
// (PublishMade): threads that read a new object at once all end up with the one child. make
// raises its failure, which leaves the member as it was.
template <class I, class Make>
void MakeOnFirstRead(CComPtr<I>& member, Make&& make)
{
    if (member)
        return;
    CComPtr<I> made;
    make(made);
    PublishMade(member, made);
}

// The held child, made by make(made) when none is held (MakeOnFirstRead), handed out with one
// reference. The out-value is cleared first, so a failure leaves null there; make raises its
// failure, which is returned with its error information.
template <class I, class Make>
HRESULT GetMadeOnFirstRead(CComPtr<I>& member, I** out, const FirstReadPlace& place, Make&& make) noexcept
{
    if (out)
        *out = nullptr;
    else if (place.nullOut == NullOut::First)
        return E_POINTER;
    return ComBoundary(place.file, place.line, [&]() -> HRESULT {
        MakeOnFirstRead(member, make);
        if (!out && place.nullOut == NullOut::Reported)
            CheckHResult(place.file, place.nullOutLine, E_POINTER);
        return GetHeld(member, out);
    });
}

// The same for a child of the server's own class C, made empty; a failed creation is raised at the
// place's makeLine.
template <class C, class I>
HRESULT GetMadeOnFirstRead(CComPtr<I>& member, I** out, const FirstReadPlace& place) noexcept
{
    return GetMadeOnFirstRead(member, out, place, [&](CComPtr<I>& made) {
        CheckHResult(place.file, place.makeLine, CreateObject<C>(made));
    });
}

}  // namespace property_access
