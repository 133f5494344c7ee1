/*
 * Turns a caught _com_error into texts, a code or an error object by walking its chain of rich
 * errors. The walk starts at FirstFailingError of e's error object and goes on with InnerOf until
 * that gives null. Both replace a collection by its first failing item, so a single branch is
 * followed. Errors without the rich interface take their texts and code from the _com_error
 * itself.
 */
#include "ErrorChain.h"

#include "BstrBuffer.h"
#include "BstrFormatter.h"

#include <cwchar>

namespace {

IErrorInfoPtr InfoOf(const _com_error& e) noexcept
{
    // ErrorInfo returns a reference of its own; false takes it over without adding another.
    return IErrorInfoPtr(e.ErrorInfo(), false);
}

HRESULT CodeOf(IRichErrorInfo* error)
{
    // Stays S_OK, thus no failure, when the getter writes nothing.
    HRESULT hr = S_OK;
    error->get_HResult(&hr);
    return hr;
}

_bstr_t TextOf(IRichErrorInfo* error, HRESULT (STDMETHODCALLTYPE IRichErrorInfo::*getter)(BSTR*))
{
    BSTR text = nullptr;
    (error->*getter)(&text);
    // The wrapper takes over the returned string and frees it.
    return _bstr_t(text, false);
}

IRichErrorInfoPtr InnerOf(IRichErrorInfo* error)
{
    IRichErrorInfo* inner = nullptr;
    error->get_InnerError(&inner);
    return FirstFailingError(IRichErrorInfoPtr(inner, false));
}

bool IsEmpty(const _bstr_t& text)
{
    return text.length() == 0;
}

// "<source>: 0x<code>" as the flags ask; empty when they ask for neither.
_bstr_t Header(const _bstr_t& source, HRESULT hr, unsigned flags)
{
    BstrBuffer header;
    if (flags & ErrorTextSource)
        header.Append(source);
    if (flags & ErrorTextCode) {
        // No separator without a source: flags for both then give just "0x80004005".
        if (header.GetLength() != 0)
            header.Append(L": ");
        wchar_t code[16];
        std::swprintf(code, 16, L"0x%08X", static_cast<unsigned>(hr));
        header.Append(code);
    }
    return _bstr_t(header.GetText());
}

_bstr_t JoinHeader(const _bstr_t& header, const _bstr_t& message)
{
    if (IsEmpty(header))
        return message;
    BstrBuffer text;
    text.Append(header);
    text.AppendChar(L'\n');
    text.Append(message);
    return _bstr_t(text.GetText());
}

}  // namespace

IRichErrorInfoPtr FirstFailingError(IRichErrorInfo* error)
{
    IRichErrorInfoPtr result(error);
    if (!error)
        return result;
    // The smart pointer queries for the interface and stays null when the object is not a
    // collection.
    IRichErrorCollectionPtr collection(error);
    if (!collection)
        return result;
    LONG count = 0;
    collection->get_Count(&count);
    for (LONG i = 0; i < count; ++i) {
        IRichErrorInfo* item = nullptr;
        // An item that cannot be read is passed over and does not end the search.
        if (FAILED(collection->get_Item(i, &item)) || !item)
            continue;
        IRichErrorInfoPtr held(item, false);
        if (FAILED(CodeOf(held)))
            return held;
    }
    return result;
}

IRichErrorInfoPtr FirstFailingError(IErrorInfo* error)
{
    // The temporary pointer lives until the call has returned, and the result holds its own
    // reference.
    return FirstFailingError(static_cast<IRichErrorInfo*>(IRichErrorInfoPtr(error)));
}

HRESULT InnermostHResult(const _com_error& e)
{
    IRichErrorInfoPtr level = FirstFailingError(static_cast<IErrorInfo*>(InfoOf(e)));
    if (!level)
        return e.Error();
    // level keeps the last non-null step, so it ends on the innermost error.
    for (IRichErrorInfoPtr inner = InnerOf(level); inner; inner = InnerOf(level))
        level = inner;
    return CodeOf(level);
}

_bstr_t ErrorChainMessage(const _com_error& e, unsigned flags)
{
    IErrorInfoPtr info = InfoOf(e);
    IRichErrorInfoPtr first = FirstFailingError(static_cast<IErrorInfo*>(info));
    if (first) {
        _bstr_t message;
        for (IRichErrorInfoPtr level = first; level; level = InnerOf(level)) {
            _bstr_t description = TextOf(level, &IRichErrorInfo::get_Description);
            // Deeper texts overwrite outer ones: with "Load failed", "Read failed" and an empty
            // innermost description the message is "Read failed".
            if (!IsEmpty(description))
                message = description;
        }
        return JoinHeader(Header(TextOf(first, &IRichErrorInfo::get_Source), CodeOf(first), flags), message);
    }
    // A _com_error without an error object has no description, so the text for its HRESULT is
    // used.
    const _bstr_t message = info ? e.Description() : _bstr_t(e.ErrorMessage());
    return JoinHeader(Header(e.Source(), e.Error(), flags), message);
}

_bstr_t ErrorChainDescription(const _com_error& e, unsigned flags)
{
    IRichErrorInfoPtr first = FirstFailingError(static_cast<IErrorInfo*>(InfoOf(e)));
    if (!first)
        return ErrorChainMessage(e, ErrorTextCode | ErrorTextSource);
    BstrBuffer text;
    for (IRichErrorInfoPtr level = first; level; level = InnerOf(level)) {
        BstrBuffer entry;
        const _bstr_t file = TextOf(level, &IRichErrorInfo::get_File);
        if ((flags & ErrorTextPlace) && !IsEmpty(file)) {
            LONG line = 0;
            level->get_Line(&line);
            entry.Append(BstrFormatter(L"%1 (%2)").AddString(file).AddInteger(line).ToBstr());
            entry.AppendChar(L'\n');
        }
        const _bstr_t header = Header(TextOf(level, &IRichErrorInfo::get_Source), CodeOf(level), flags);
        if (!IsEmpty(header)) {
            entry.Append(header);
            entry.AppendChar(L'\n');
        }
        entry.Append(TextOf(level, &IRichErrorInfo::get_Description));
        // A level with nothing to show is left out before the separator, so it adds no blank
        // lines.
        if (entry.GetLength() == 0)
            continue;
        if (text.GetLength() != 0)
            text.Append(L"\n\n");
        text.Append(entry.GetText());
    }
    return _bstr_t(text.GetText());
}

IErrorInfoPtr ComErrorToErrorObject(const _com_error& e)
{
    IErrorInfoPtr info = InfoOf(e);
    // A null result of this query means that the object, if there is one, is not rich.
    if (IRichErrorInfoPtr(info))
        return info;
    const GUID guid = e.GUID_();
    return CreateErrorObject(e.Error(), ErrorChainMessage(e, ErrorTextCode | ErrorTextSource), e.Source(), nullptr,
                             -1, guid, e.HelpFile(), e.HelpContext(), 0, nullptr);
}
