// The object text of a text-bearing report object: built on the first request that finds it empty
// and kept for the object's life; an empty result is built again at the next request. A build that
// fails leaves the text empty, so a later request builds it again instead of answering a part.
//
//     HRESULT CopyObjectText(BSTR* text) override
//     {
//         return m_objectText.CopyOut(kPlace, text, [&](ObjectTextBuffer& out) { ...append... });
//     }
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
    ObjectTextCache() noexcept : m_text(kGrowthStep) {}

    // The dispatch form: the output is set to null, then a new BSTR copy of the text (an empty text
    // gives an empty BSTR); a failed build leaves the output null.
    template <class Build>
    HRESULT CopyOut(const ObjectTextPlace& place, BSTR* out, Build&& build) noexcept
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        return ComBoundary(place.file, place.copyLine, [&] {
            Ensure(place, place.copyLine, build);
            BSTR copy = SysAllocString(m_text.Terminate());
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
        return ComBoundary(place.file, place.pointLine, [&] {
            Ensure(place, place.pointLine, build);
            *out = m_text.Terminate();
        });
    }

private:
    static constexpr int kGrowthStep = 40960;

    template <class Build>
    void Ensure(const ObjectTextPlace& place, long line, Build& build)
    {
        if (m_text.GetLength() != 0)
            return;
        const HRESULT hr = ComBoundary(place.file, place.buildLine, [&] { build(m_text); });
        if (FAILED(hr)) {
            m_text.Clear();
            CheckHResult(place.file, line, hr);
        }
    }

    ObjectTextBuffer m_text;
};
