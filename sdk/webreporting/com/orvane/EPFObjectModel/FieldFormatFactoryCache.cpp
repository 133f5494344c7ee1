/*
 * Counts records under a lock and ties one COM class object to that count.
 */
#include "FieldFormatFactoryCache.h"

#include <objbase.h>

#include "atl/CComCritSecLock.h"
#include "components/ComponentClassIds.h"

FieldFormatFactoryCache::~FieldFormatFactoryCache()
{
    if (m_factory)
        m_factory->Release();
}

void FieldFormatFactoryCache::AddRecord() noexcept
{
    CComCritSecLock<CComCriticalSection> guard(m_lock);
    // Only a count leaving 0 asks COM, so a failed request is not repeated until the count has
    // been back at 0.
    if (m_records++ == 0 && !m_factory) {
        void* factory = nullptr;
        if (SUCCEEDED(CoGetClassObject(CLSID_FieldFormat, CLSCTX_ALL, nullptr, IID_IClassFactory, &factory)))
            m_factory = static_cast<IClassFactory*>(factory);
    }
}

void FieldFormatFactoryCache::RemoveRecord() noexcept
{
    IClassFactory* released = nullptr;
    {
        CComCritSecLock<CComCriticalSection> guard(m_lock);
        if (m_records > 0 && --m_records == 0) {
            released = m_factory;
            m_factory = nullptr;
        }
    }
    // Released after the lock is gone, since Release may run code outside this class.
    if (released)
        released->Release();
}
