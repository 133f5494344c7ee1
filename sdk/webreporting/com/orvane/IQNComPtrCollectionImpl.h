// The core of every collection class: Item, Count, Add, Insert, Remove, RemoveAll,
// EnsureCapacity and _NewEnum of a collection interface I (reached through Base, which ends in
// I) over the storage CQNCollectionOnSTL. Items travel typed as the item interface ItemI and are
// stored as given. Reserve is the room the storage reserves when the collection is created.
//
//     IQNComPtrCollectionDispatchImpl<IVMXSectionInstances, &IID_IVMXSectionInstances, IVMXSectionInstance, 32>
//
// is the same over the type-library IDispatch of I. Clone, CopyTo, Equals, ClassName and
// FindIndexOf come from the cloneable layers above (CloneableCollection).
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <cstddef>

#include "AtlComPointerSerializer.h"
#include "CQNCollectionOnSTL.h"
#include "Orvane.h"
#include "XmlContainers.h"
#include "XmlSerializableVector.h"
#include "XmlVersion.h"
#include "atl/IDispatchImpl.h"

template <class Base, class ItemI, size_t Reserve = 0>
class IQNComPtrCollectionImpl : public Base {
public:
    IQNComPtrCollectionImpl() : m_coll(Reserve) {}

    STDMETHOD(get__NewEnum)(IUnknown** pVal) override { return m_coll.NewEnum(pVal); }
    STDMETHOD(get_Item)(long Index, ItemI** ppVal) override
    {
        return m_coll.GetItem(Index, reinterpret_cast<IUnknown**>(ppVal));
    }
    STDMETHOD(put_Item)(long Index, ItemI* item) override { return m_coll.PutItem(Index, item); }
    STDMETHOD(get_Count)(long* pVal) override { return m_coll.GetCount(pVal); }
    STDMETHOD(Add)(ItemI* item) override { return m_coll.Add(item); }
    STDMETHOD(Remove)(long Index) override { return m_coll.Remove(Index); }
    STDMETHOD(Insert)(long Index, ItemI* item) override { return m_coll.Insert(Index, item); }
    STDMETHOD(RemoveAll)() override { return m_coll.RemoveAll(); }
    STDMETHOD(EnsureCapacity)(long MaxCapacity) override { return m_coll.EnsureCapacity(MaxCapacity); }

protected:
    // The XML form of a persisted collection (its SerializeXml): on save the version attribute
    // "2", then one element named itemTag per slot, a null slot (or an item without ISPersistXml)
    // as an empty element; on load the collection is emptied and refilled from those elements,
    // each object asked for ItemI. Failures are raised as _com_error.
    void SerializeItemsXml(IXMLDOMElement* element, bool load, IUnknown* context, const wchar_t* itemTag)
    {
        using Items = _xml_util::CXmlSerializableVector<CQNCollectionOnSTL::Slot,
                                                        _xml_util::CAtlComPointerSerializer<ItemI>>;
        Items items(&m_coll.Items());
        if (load) {
            _xml_util::LoadXmlVector(element, nullptr, itemTag, items, context);
        } else {
            _xml_util::WriteXmlVersion(element, context, L"2");
            _xml_util::SaveXmlVector(element, nullptr, itemTag, items, context);
        }
    }

    CQNCollectionOnSTL m_coll;
};

template <class I, const IID* piid, class ItemI, size_t Reserve = 0>
using IQNComPtrCollectionDispatchImpl =
    IQNComPtrCollectionImpl<IDispatchImpl<I, piid, &LIBID_VelmoraDadidedLib, 13, 0>, ItemI, Reserve>;
