// What the collection tests share: the table of the fourteen collection classes, creation by
// ProgID, test items and a readable form of a collection's contents.
//
// All fourteen collection interfaces have the same members in the same slots with the same kinds
// of arguments; only the collection and item types differ. So each collection is asked for its
// own interface and then called through one of them (IVMXSectionInstances) with items asked for
// the case's item interface (typed IVMXSectionInstance for the call).
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <string>

#include "ObjectChecks.h"
#include "CollectionTestItem.h"
#include "Orvane.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"

using Collection = IVMXSectionInstances;
using Item = IVMXSectionInstance;

struct CollectionCase {
    const wchar_t* coclass;
    const IID* iid;
    const IID* itemIid;
    bool drawingItems;     // the item interface derives from the drawing interface
    const wchar_t* itemTag;  // null: not persisted
    bool errorInfo;        // answers ISupportErrorInfo
};

extern const CollectionCase kCollections[14];

// "VelmoraDadided." + coclass.
std::wstring ProgIdOf(const CollectionCase& c);

// A new collection of the case's class, created by ProgID, as its own interface.
CComPtr<Collection> CreateCollection(const CollectionCase& c);

// A new test item of the layout the case's item interface needs, named name, asked for the
// case's item interface.
CComPtr<Item> CreateItem(const CollectionCase& c, const wchar_t* name);

CComPtr<ITestItemControl> ControlOf(IUnknown* item);
std::wstring NameOf(IUnknown* item);

// The names of the items in index order joined by ",", "-" for a null slot; "!" for an item that
// cannot be read.
std::wstring Contents(Collection* collection);

