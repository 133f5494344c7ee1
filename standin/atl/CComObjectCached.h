// An object kept in a cache, such as the class object in an object map entry. The cache's own
// reference does not lock the module; every reference beyond it does: the count going from 1 to
// 2 locks the module, from 2 back to 1 unlocks it. The count and the lock change together under
// the object's critical section, so the module's lock count is right at every moment.
#pragma once

#include <climits>

#include "CComCritSecLock.h"
#include "CComCriticalSection.h"
#include "CComModule.h"

template <class Base>
class CComObjectCached : public Base {
public:
    explicit CComObjectCached(void* = nullptr) {}
    virtual ~CComObjectCached()
    {
        this->m_dwRef = -(LONG_MAX / 2);
        this->FinalRelease();
    }

    STDMETHOD_(ULONG, AddRef)() override
    {
        CComCritSecLock<CComAutoCriticalSection> lock(m_csCached);
        ULONG count = this->InternalAddRef();
        if (count == 2)
            _pAtlModule->Lock();
        return count;
    }
    STDMETHOD_(ULONG, Release)() override
    {
        ULONG count;
        {
            CComCritSecLock<CComAutoCriticalSection> lock(m_csCached);
            count = this->InternalRelease();
            if (count == 1)
                _pAtlModule->Unlock();
        }
        if (count == 0)
            delete this;
        return count;
    }
    STDMETHOD(QueryInterface)(REFIID iid, void** ppv) override { return this->_InternalQueryInterface(iid, ppv); }

private:
    CComAutoCriticalSection m_csCached;
};
