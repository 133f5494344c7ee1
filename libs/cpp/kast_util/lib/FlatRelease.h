// Releases the interface pointers an object holds so that objects which hold each other in long
// chains (a group-tree node holds its children, each child its own) are released one after
// another instead of inside each other's destructors, where a chain of some ten thousand links
// would exhaust the stack.
//
//     CQNCollectionOnSTL::~CQNCollectionOnSTL() { ReleaseFlat(m_items); }
//
// The outermost ReleaseFlat on a thread releases the pointers itself; one that runs inside it
// (a released object's destructor releasing its own items) only hands its pointers to the
// outermost, which releases them in turn until none are left. When no room can be had for them,
// the pointers are released in place.
#pragma once

#include <windows.h>
#include <unknwn.h>

#include <vector>

#include "atl/CComPtr.h"

// Releases and removes every item; items ends empty.
void ReleaseFlat(std::vector<CComPtr<IUnknown>>& items) noexcept;
