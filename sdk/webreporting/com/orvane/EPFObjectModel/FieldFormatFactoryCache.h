// The process-wide cache of the field-format class's class object. Every field-format record of a
// page stream counts itself in while it lives: the first one asks COM for the class object, the
// last one lets it go, so the class object is requested once while any field-format record lives
// in the process, not once per field.
//
// The count and the pointer change only under the cache's critical section; nothing else is
// locked while it is held. The class object is read without the lock: the record that reads it
// keeps the count at one or more.
#pragma once

#include <windows.h>
#include <unknwn.h>

#include "atl/CComCriticalSection.h"

class FieldFormatFactoryCache {
public:
    FieldFormatFactoryCache() = default;
    ~FieldFormatFactoryCache();
    FieldFormatFactoryCache(const FieldFormatFactoryCache&) = delete;
    FieldFormatFactoryCache& operator=(const FieldFormatFactoryCache&) = delete;

    // A field-format record comes alive: the first one requests the class object (a failure leaves
    // the cache empty and is not reported).
    void AddRecord() noexcept;
    // A field-format record goes: the last one releases the class object.
    void RemoveRecord() noexcept;
    // The cached class object (no reference added), or null.
    IClassFactory* Factory() const noexcept { return m_factory; }

    // Counts as a record while it lives, when asked to: a page factory holds the cache from
    // freeing one request's field-format records until it has read the next request's, so that
    // page after page with field formats asks COM for the class object once, not once a page.
    class Hold {
    public:
        Hold(FieldFormatFactoryCache& cache, bool hold) noexcept : m_cache(hold ? &cache : nullptr)
        {
            if (m_cache)
                m_cache->AddRecord();
        }
        ~Hold()
        {
            if (m_cache)
                m_cache->RemoveRecord();
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        FieldFormatFactoryCache* m_cache;
    };

private:
    CComAutoCriticalSection m_lock;
    long m_records = 0;
    IClassFactory* m_factory = nullptr;
};

// Built with the process-wide objects of the module (ModuleGlobals.cpp).
extern FieldFormatFactoryCache g_FieldFormatFactoryCache;
