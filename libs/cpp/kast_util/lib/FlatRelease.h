// Releases the objects an object holds so that objects which hold each other in long chains (a
// group-tree node holds its children, each child its own; a script stores each text element in
// the next one's VARIANT property) are released one after another instead of inside each other's
// destructors, where a chain of some ten thousand links would exhaust the stack.
//
//     CQNCollectionOnSTL::~CQNCollectionOnSTL() { ReleaseFlat(m_items); }
//     CHeldVariant m_rawData;   // a VARIANT member: released flat when replaced or destroyed
//
// The outermost release on a thread releases the objects itself; one that runs inside it (a
// released object's destructor releasing what it holds) only hands its objects to the outermost,
// which releases them in turn until none are left. A VARIANT is taken apart the same way: the
// objects it holds, also those inside an array of objects or VARIANTs, join the queue, and what
// is left is cleared. When no room can be had for them, the objects are released in place.
#pragma once

#include <windows.h>
#include <oleauto.h>
#include <unknwn.h>

#include <vector>

#include "atl/CComPtr.h"
#include "atl/CComVariant.h"

// Releases and removes every item; items ends empty.
void ReleaseFlat(std::vector<CComPtr<IUnknown>>& items) noexcept;
// Clears value (VT_EMPTY after it), releasing the objects it holds flat; a value that cannot be
// cleared (a locked array) stays as it was, and the failure is returned.
HRESULT ReleaseFlat(VARIANT& value) noexcept;

// A VARIANT member of an object whose objects are released flat when it is destroyed. Whoever
// gives it a new value drops the old one through ReleaseFlat first.
class CHeldVariant : public CComVariant {
public:
    CHeldVariant() noexcept = default;
    CHeldVariant(const CHeldVariant&) = delete;
    CHeldVariant& operator=(const CHeldVariant&) = delete;
    ~CHeldVariant() { ReleaseFlat(*this); }
};
