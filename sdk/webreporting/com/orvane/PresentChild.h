// A held child collection made empty on first read, which the import may mark present without
// making it: a collection the stream left empty is then made only when it is first needed (read,
// copied, saved, or replaced by a load), so that the object walks, compares and saves as if the
// import had made it. A setter or a load decides what is held from then on.
//
//     PresentChild<CTabUnits, IVMXTabUnits> m_tabUnits;
//     get_TabUnits:  return m_tabUnits.Get(pVal, {kFile, makeLine, line});
//     put_TabUnits:  return m_tabUnits.Put(newVal);
//     the table:     WalkCopySaveAndLoadStep(w, [this] { m_tabUnits.Ensure(place); });
//                    w.Child(L"TabUnits", m_tabUnits.Held(), &L::get_TabUnits, &L::put_TabUnits);
#pragma once

#include <windows.h>

#include "ErrorReporting.h"
#include "ObjectCreation.h"
#include "PropertyAccessors.h"
#include "atl/CComPtr.h"

template <class C, class I>
class PresentChild {
public:
    // The import's mark: the object has the collection, though none is made yet.
    void MarkPresent() noexcept { m_present = 1; }

    // The getter: the collection, made empty when none is held (a child made on first read).
    HRESULT Get(I** out, const property_access::FirstReadPlace& place) noexcept
    {
        const HRESULT hr = property_access::GetMadeOnFirstRead<C>(m_held, out, place);
        Settle();
        return hr;
    }

    // The setter holds what it is given (null drops it) and takes back the mark.
    HRESULT Put(I* child) noexcept
    {
        m_present = 0;
        m_held = child;
        return S_OK;
    }

    // Makes the marked collection before a copy, save or load takes the held one; raises a failed
    // creation at the place's makeLine.
    void Ensure(const property_access::FirstReadPlace& place)
    {
        if (m_present)
            property_access::MakeOnFirstRead(m_held, [&](CComPtr<I>& made) {
                CheckHResult(place.file, place.makeLine, CreateObject<C>(made));
            });
        Settle();
    }

    // The held collection, for the property table's Child entry.
    CComPtr<I>& Held() noexcept { return m_held; }

private:
    // Once a collection is held the mark has done its work: a load that replaces it must not find
    // it again. Every thread that gets here writes the same 0.
    void Settle() noexcept
    {
        if (m_held && m_present)
            InterlockedExchange(&m_present, 0);
    }

    CComPtr<I> m_held;
    volatile LONG m_present = 0;
};
