/*
 * Stores a text value in an element in scrambled form and reads it back. On save the wide text
 * passes through ToNarrow, then ScrambleText, then ToWideBstr, and lands in the element beside an
 * attribute naming the algorithm. On load the text node takes the same path with UnscrambleText,
 * without consulting that attribute. RunScrambler drives the two-call buffer protocol for both
 * directions and turns refusals into raised errors.
 */
#include "XmlScrambledElements.h"

#include <cwchar>
#include <string>
#include <vector>

#include "BstrFormatter.h"
#include "ErrorReporting.h"
#include "PasswordScrambler.h"
#include "XmlConstants.h"
#include "XmlDom.h"
#include "XmlSaveContext.h"

namespace _xml_util {

namespace {

// The code page of the conversions between wide and narrow text.
constexpr UINT kConversionCodePage = CP_THREAD_ACP;

std::string ToNarrow(const wchar_t* text, int length)
{
    // WideCharToMultiByte fails for a length of 0, so empty text must return before the call or it
    // would raise.
    if (length == 0)
        return std::string();
    const int size = WideCharToMultiByte(kConversionCodePage, 0, text, length, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        _com_issue_error(E_OUTOFMEMORY);
    std::string narrow(static_cast<std::size_t>(size), '\0');
    if (WideCharToMultiByte(kConversionCodePage, 0, text, length, &narrow[0], size, nullptr, nullptr) != size)
        _com_issue_error(E_OUTOFMEMORY);
    return narrow;
}

// The caller owns the result, which is an allocated empty string, not null, for empty input.
BSTR ToWideBstr(const std::string& narrow)
{
    const int length = static_cast<int>(narrow.size());
    const int size = length ? MultiByteToWideChar(kConversionCodePage, 0, narrow.data(), length, nullptr, 0) : 0;
    if (length && size <= 0)
        _com_issue_error(E_OUTOFMEMORY);
    BSTR wide = SysAllocStringLen(nullptr, static_cast<UINT>(size));
    if (!wide)
        _com_issue_error(E_OUTOFMEMORY);
    if (size)
        MultiByteToWideChar(kConversionCodePage, 0, narrow.data(), length, wide, size);
    return wide;
}

constexpr const wchar_t kSourceFile[] = L".\\XmlScrambledElements";

// A scrambler call that wants no buffer at all: the table is not set, else the value is refused.
[[noreturn]] void RaiseRefused()
{
    if (ScrambleTableIsSet())
        _com_issue_error(E_INVALIDARG);
    const _bstr_t message =
        BstrFormatter(L"The password scrambler's table is not configured: the value %1 under "
                      L"HKEY_LOCAL_MACHINE\\%2 must be a binary value of %3 bytes.")
            .AddString(kScrambleTableValue)
            .AddString(kScrambleTableKey)
            .AddInteger(static_cast<long>(kScrambleTableSize))
            .ToBstr();
    RaiseError(kUserDefaultLanguage, kScrambleTableNotSet, message, kSourceFile, __LINE__, nullptr);
}

// The result of a scrambler call under its buffer protocol: once with a one-byte buffer, then with
// a zeroed buffer one byte larger than the size asked for. A call that wants no buffer at all
// raises RaiseRefused; one that fails again otherwise could not allocate (E_OUTOFMEMORY).
template <class Out, class In, class Call>
std::string RunScrambler(const std::string& input, Call call)
{
    const In* const data = reinterpret_cast<const In*>(input.data());
    std::vector<Out> buffer(1);
    std::size_t capacity = buffer.size();
    // capacity goes in as the buffer's size and comes back as the length produced, or on failure
    // as the size wanted, with 0 meaning refusal. If the first call asks for 20, the second gets
    // 21 zeroed elements.
    if (!call(data, input.size(), buffer.data(), &capacity)) {
        if (capacity == 0)
            RaiseRefused();
        buffer.assign(capacity + 1, Out());
        capacity = buffer.size();
        if (!call(data, input.size(), buffer.data(), &capacity)) {
            if (capacity == 0)
                RaiseRefused();
            _com_issue_error(E_OUTOFMEMORY);
        }
    }
    // Here capacity is the length produced, so the spare buffer elements are cut off.
    return std::string(reinterpret_cast<const char*>(buffer.data()), capacity);
}

}  // namespace

void WriteScrambledTextElement(IXMLDOMElement* element, const wchar_t* text)
{
    // Scrambling comes before any change to the element, so a refusal leaves it unmarked. A null
    // text never reaches the scrambler.
    const std::string scrambled =
        text ? RunScrambler<char, unsigned char>(ToNarrow(text, static_cast<int>(wcslen(text))), ScrambleText)
             : std::string();
    SetAttribute(element, EncrAlgoName(), static_cast<const wchar_t*>(PasswordAlgorithm()));
    if (!text || !scrambled.empty()) {
        // Passing false makes the _bstr_t adopt the new BSTR instead of copying it, so it is freed
        // once.
        const _bstr_t wide(ToWideBstr(scrambled), false);
        AppendText(element, wide);
    }
}

void WriteScrambledElement(IXMLDOMElement* parent, const wchar_t* name, const wchar_t* text, IUnknown* context)
{
    if (!text && SkipNullValues(context))
        return;
    CComPtr<IXMLDOMElement> element = CreateElementFor(parent, name);
    WriteScrambledTextElement(element, text);
    // The element joins the parent only when filled; a raised error leaves the parent without a
    // half-written child.
    AppendChild(parent, element);
}

void ReadScrambledText(IXMLDOMElement* element, BSTR* text)
{
    *text = nullptr;
    std::string scrambled;
    if (CComPtr<IXMLDOMText> node = FirstChildText(element)) {
        BSTR data = nullptr;
        const HRESULT hr = node->get_data(&data);
        // Ownership is taken before CheckDom can raise, so the string is freed on that path too.
        const _bstr_t held(data, false);
        CheckDom(hr, node, IID_IXMLDOMText);
        scrambled = ToNarrow(held, static_cast<int>(held.length()));
    }
    *text = ToWideBstr(RunScrambler<unsigned char, char>(scrambled, UnscrambleText));
}

void ReadScrambledElement(IXMLDOMElement* parent, const wchar_t* name, BSTR* text)
{
    // The new value is read into a local first, so a raised error leaves the caller's old string
    // in place and still valid.
    BSTR read = nullptr;
    if (CComPtr<IXMLDOMElement> element = FindChildElement(parent, name))
        ReadScrambledText(element, &read);
    else
        read = ToWideBstr(std::string());
    SysFreeString(*text);
    *text = read;
}

void ReadScrambledElement(IXMLDOMElement* parent, const wchar_t* name, _bstr_t& text)
{
    // This must start as null, because the BSTR overload frees whatever it is handed.
    BSTR read = nullptr;
    ReadScrambledElement(parent, name, &read);
    text.Attach(read);
}

}  // namespace _xml_util
