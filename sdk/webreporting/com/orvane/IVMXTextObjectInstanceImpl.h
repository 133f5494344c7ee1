// The text layer of the text and string-field objects: the first and last line numbers and the
// vertical start offset (stored only), the paragraph collection (made empty on first read), the
// object text built from the paragraphs, and the default content of SetUpDefaultObject.
//
//     class CTextObjectInstance : ...,
//         public Cloneable<CTextObjectInstance,
//                          IVMXTextObjectInstanceImpl<CTextObjectInstance, vxObjectInstanceKindTextObject,
//                                                     IVMXTextObjectInstance, &IID_IVMXTextObjectInstance>,
//                          IVMXReportObjectInstance>
//
// The object text is every run of text of every line, lines of a paragraph joined by "\r\n",
// paragraphs run together; a line without runs gives the runs of its tab units. It is built on the
// first request that finds it empty and kept (ObjectTextCache); an object without a paragraph
// collection has an empty text.
//
// SetUpDefaultObject appends one paragraph with one line whose single run carries the given text.
// The run, its text and its flags live in an arena of their own that the line holds, and the arena
// holds the run's font colour: the line reads its text as long as it lives, whatever becomes of
// the text object, and every call gives its line a run of its own.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "CRuntimeParagraphs.h"
#include "ErrorBoundary.h"
#include "ErrorReporting.h"
#include "IVMXReportObjectInstanceImpl.h"
#include "ObjectCreation.h"
#include "ObjectTextCache.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "atl/CComPtr.h"

namespace text_object {

inline constexpr const wchar_t* kLayerFile = L"sdk/webreporting/com/orvane/ivmxtextobjectinstanceimpl";

// Appends the plain text of the paragraphs (none for null). Raises failures as _com_error.
void AppendParagraphsText(IVMXRuntimeParagraphs* paragraphs, ObjectTextBuffer& text);

// Appends to the collection a paragraph with one line whose one run carries text (null: empty; the
// copy ends at the first NUL). Raises failures as _com_error.
void AddDefaultParagraph(IVMXRuntimeParagraphs* paragraphs, const wchar_t* text);

}  // namespace text_object

template <class T, VxObjectInstanceKindEnum kKind, class I, const IID* piid>
class IVMXTextObjectInstanceImpl : public IVMXReportObjectInstanceImpl<T, kKind, I, piid> {
    using Common = IVMXReportObjectInstanceImpl<T, kKind, I, piid>;

public:
    // What the import writes into the text layer after the common layer; the paragraphs are added
    // to the collection afterwards.
    struct ImportRecord : Common::ImportRecord {
        long startLineNumber = 0;
        long endLineNumber = 0;
        long verticalStartOffset = 0;
    };
    void Import(const ImportRecord& record, const StringArenaRef& arena) noexcept
    {
        Common::Import(record, arena);
        m_startLineNumber = record.startLineNumber;
        m_endLineNumber = record.endLineNumber;
        m_verticalStartOffset = record.verticalStartOffset;
    }

    // IVMXTextObjectInstance
    STDMETHOD(get_StartLineNumber)(long* pVal) override { return property_access::GetValue(m_startLineNumber, pVal); }
    STDMETHOD(put_StartLineNumber)(long newVal) override { return property_access::PutValue(m_startLineNumber, newVal); }
    STDMETHOD(get_EndLineNumber)(long* pVal) override { return property_access::GetValue(m_endLineNumber, pVal); }
    STDMETHOD(put_EndLineNumber)(long newVal) override { return property_access::PutValue(m_endLineNumber, newVal); }
    STDMETHOD(get_VerticalStartOffset)(long* pVal) override
    {
        return property_access::GetValue(m_verticalStartOffset, pVal);
    }
    STDMETHOD(put_VerticalStartOffset)(long newVal) override
    {
        return property_access::PutValue(m_verticalStartOffset, newVal);
    }
    // Makes the empty collection when none is held, before the out pointer is looked at.
    STDMETHOD(get_Paragraphs)(IVMXRuntimeParagraphs** pVal) override
    {
        return property_access::GetMadeOnFirstRead<CRuntimeParagraphs>(m_paragraphs, pVal,
                                                                        {text_object::kLayerFile, 148, 148});
    }
    STDMETHOD(put_Paragraphs)(IVMXRuntimeParagraphs* newVal) override
    {
        return property_access::PutHeld(m_paragraphs, newVal);
    }
    STDMETHOD(SetUpDefaultObject)(BSTR bstrText) override
    {
        using text_object::kLayerFile;
        return ComBoundary(kLayerFile, 240, [&] {
            CheckHResult(kLayerFile, 173, put_StartLineNumber(1));
            CheckHResult(kLayerFile, 174, put_EndLineNumber(1));
            CheckHResult(kLayerFile, 175, put_VerticalStartOffset(0));
            CComPtr<IVMXRuntimeParagraphs> paragraphs;
            CheckHResult(kLayerFile, 178, get_Paragraphs(&paragraphs));
            text_object::AddDefaultParagraph(paragraphs, bstrText);
        });
    }

    // The common part, then the paragraphs and the three numbers.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using X = IVMXTextObjectInstance;
        Common::WalkProperties(w);
        w.Child(L"Paragraphs", m_paragraphs, &X::get_Paragraphs, &X::put_Paragraphs);
        w.Value(L"StartLineNumber", m_startLineNumber, &X::get_StartLineNumber, &X::put_StartLineNumber);
        w.Value(L"EndLineNumber", m_endLineNumber, &X::get_EndLineNumber, &X::put_EndLineNumber);
        w.Value(L"VerticalStartOffset", m_verticalStartOffset, &X::get_VerticalStartOffset,
                &X::put_VerticalStartOffset);
    }

protected:
    HRESULT CopyObjectText(BSTR* text) override { return m_objectText.CopyOut(kTextPlace, text, BuildText()); }
    HRESULT PointToObjectText(LPWSTR* text) override
    {
        return m_objectText.PointOut(kTextPlace, text, BuildText());
    }

private:
    static constexpr ObjectTextPlace kTextPlace{text_object::kLayerFile, 420, 292, 271};

    auto BuildText()
    {
        return [this](ObjectTextBuffer& text) { text_object::AppendParagraphsText(m_paragraphs, text); };
    }

    long m_startLineNumber = 0;
    long m_endLineNumber = 0;
    long m_verticalStartOffset = 0;
    CComPtr<IVMXRuntimeParagraphs> m_paragraphs;
    ObjectTextCache m_objectText;
};
