// The string collections of the data definition model that the report objects make from the
// string lists the import hands over (_VXStringListNode): the field strings, the Flash parameter
// names and values.
#pragma once

#include <windows.h>

#include "Orvane.h"
#include "PropertyAccessors.h"
#include "atl/CComPtr.h"

// A new collection with a copy of every string of the list in list order (a null string stays
// null), handed out only when complete; made through the thread's creation scope when a walk has
// one open (ObjectCreation.h). A failed creation is raised at createLine of file, a
// string that cannot be copied or added at addLine.
CComPtr<IDdmStringCollection> BuildStringCollection(const _VXStringListNode* list, const wchar_t* file,
                                                    long createLine, long addLine);

// A string list that the import or a client hands over through an Ex setter (not owned: the
// caller keeps it alive as long as the object lives) and the collection made from it on the first
// read, copy or save, kept from then on whatever the list later holds. The collection is made
// complete or not at all, and published (property_access::MakeOnFirstRead), so that threads
// reading a new object at once get one collection.
class ListedStrings {
public:
    // Where the making reports (BuildStringCollection's file and lines) and how the dispatch
    // getter answers a null out-pointer.
    struct Place {
        const wchar_t* file;
        long createLine;
        long addLine;
        property_access::NullOut nullOut;
    };

    const _VXStringListNode* List() const noexcept { return m_list; }

    // The Ex accessors: the list as it is; the setter neither copies nor checks, and leaves a
    // collection made before as it is.
    HRESULT GetList(_VXStringListNode** out) const noexcept { return property_access::GetValue(m_list, out); }
    HRESULT SetList(_VXStringListNode* list) noexcept { return property_access::PutValue(m_list, list); }

    // The dispatch getter: the collection, made first when none is held; a failure of the making
    // is answered with its error information at the place's creation line.
    HRESULT Get(IDdmStringCollection** out, const Place& place) noexcept
    {
        return property_access::GetMadeOnFirstRead(
            m_held, out, {place.file, place.createLine, place.createLine, place.nullOut},
            [&](CComPtr<IDdmStringCollection>& made) { made = Build(place); });
    }

    // The collection made when none is held, before a copy or a save takes it; raises a failure
    // of the making as _com_error.
    void Ensure(const Place& place)
    {
        property_access::MakeOnFirstRead(m_held, [&](CComPtr<IDdmStringCollection>& made) { made = Build(place); });
    }

    // The held collection (null until made or loaded), for the property table's HandOver entry.
    CComPtr<IDdmStringCollection>& Held() noexcept { return m_held; }

    // For a Clone's new object that shares the arena (CopyWalker.h): while no collection is made,
    // a list whose records and strings all lie in the arena is handed over as it is, to be made
    // into a collection of its own on its first read there; true when it was.
    template <class Arena>
    bool HandListTo(ListedStrings& theirs, const Arena& arena) const noexcept
    {
        if (m_held || !m_list)
            return false;
        for (const _VXStringListNode* node = m_list; node; node = node->pNext) {
            if (!arena.Contains(node) || (node->pString && !arena.Contains(node->pString)))
                return false;
        }
        theirs.m_list = m_list;
        return true;
    }

private:
    CComPtr<IDdmStringCollection> Build(const Place& place) const
    {
        return BuildStringCollection(m_list, place.file, place.createLine, place.addLine);
    }

    _VXStringListNode* m_list = nullptr;
    CComPtr<IDdmStringCollection> m_held;
};
