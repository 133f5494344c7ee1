// The object text of a text-bearing report object: built on the first request that finds none and
// kept for the object's life; an empty result is not kept, and is built again at the next request.
// A build that fails keeps nothing, so a later request builds it again instead of answering a part.
//
//     HRESULT CopyObjectText(BSTR* text) override
//     {
//         return m_objectText.CopyOut(kPlace, text, [&](ObjectTextBuffer& out) { ...append... });
//     }
//
// Threads may ask one object at once: each build goes into a buffer of its own, and the first
// complete text is published as the one kept (a text built at the same time by another thread is
// dropped), so every answer is that text and the Ex form's pointer stays valid. The build may call
// into other objects; no lock is held meanwhile.
//
// The place names the source file of the layer and three lines: where the builder reports what
// it raised (a standard-library exception, such as the buffer failing to grow, as E_UNEXPECTED),
// and where the dispatch form and the Ex form raise the build's failure again.
#pragma once

#include <windows.h>
#include <oleauto.h>
#include <comdef.h>

#include "ErrorBoundary.h"
#include "ErrorReporting.h"
#include "ObjectTextBuffer.h"

struct ObjectTextPlace {
    const wchar_t* file;
    long buildLine;
    long copyLine;
    long pointLine;
};

class ObjectTextCache {
public:
    ObjectTextCache() noexcept = default;
    ~ObjectTextCache() { SysFreeString(m_text); }
    ObjectTextCache(const ObjectTextCache&) = delete;
    ObjectTextCache& operator=(const ObjectTextCache&) = delete;

    // The dispatch form: the output is set to null, then a new BSTR copy of the text (an empty text
    // gives an empty BSTR); a failed build leaves the output null.
    template <class Build>
    HRESULT CopyOut(const ObjectTextPlace& place, BSTR* out, Build&& build) noexcept
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        return ComBoundary(place.file, place.copyLine, [&] {
            BSTR copy = SysAllocString(Ensure(place, place.copyLine, build));
            if (!copy)
                CheckHResult(place.file, place.copyLine, E_OUTOFMEMORY);
            *out = copy;
        });
    }

    // The Ex form: the text itself, valid while the object lives; the output is left alone on
    // failure.
    template <class Build>
    HRESULT PointOut(const ObjectTextPlace& place, LPWSTR* out, Build&& build) noexcept
    {
        if (!out)
            return E_POINTER;
        return ComBoundary(place.file, place.pointLine, [&] { *out = Ensure(place, place.pointLine, build); });
    }

private:
    static constexpr int kGrowthStep = 40960;

    // The kept text, built and published first when none is kept; an empty text that is not kept.
    template <class Build>
    wchar_t* Ensure(const ObjectTextPlace& place, long line, Build& build)
    {
        if (BSTR kept = m_text)
            return kept;
        ObjectTextBuffer text(kGrowthStep);
        CheckHResult(place.file, line, ComBoundary(place.file, place.buildLine, [&] { build(text); }));
        if (text.GetLength() == 0)
            return const_cast<wchar_t*>(L"");
        BSTR built = SysAllocStringLen(text.Terminate(), static_cast<UINT>(text.GetLength()));
        if (!built)
            CheckHResult(place.file, line, E_OUTOFMEMORY);
        if (BSTR first = static_cast<BSTR>(
                InterlockedCompareExchangePointer(reinterpret_cast<void* volatile*>(&m_text), built, nullptr))) {
            SysFreeString(built);  // another thread's text was kept first
            return first;
        }
        return built;
    }

    BSTR m_text = nullptr;
};
