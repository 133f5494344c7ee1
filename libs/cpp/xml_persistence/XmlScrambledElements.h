// Password-like string values in XML in their scrambled text form (PasswordScrambler.h), marked
// with the scheme's name:
//
//     <Password EncrAlgo="JW8-EncryptPasswordDB">z0003...</Password>
//
// The wide string is converted to narrow text with the thread's ANSI code page before it is
// scrambled, and back after it is unscrambled, so characters outside that code page do not
// survive. Failed conversions and allocations raise E_OUTOFMEMORY, a value of more than 2^24 - 1
// narrow bytes E_INVALIDARG, DOM failures the DOM's error. Every write and read of a value (null
// texts and absent elements hold none) needs the scrambler's table: while its setting is not set,
// they raise kScrambleTableNotSet with an error object that names the setting.
#pragma once

#include <windows.h>
#include <msxml2.h>
#include <comdef.h>

namespace _xml_util {

// HRESULT_FROM_WIN32(ERROR_NOT_FOUND): the scrambler's table is not configured.
inline constexpr HRESULT kScrambleTableNotSet = static_cast<HRESULT>(0x80070490);

// Marks element with the scheme and appends the scrambled text: an empty text node for a null
// text, no text node for an empty one.
void WriteScrambledTextElement(IXMLDOMElement* element, const wchar_t* text);
// A new child element name of parent filled by WriteScrambledTextElement; nothing for a null text
// when the context skips nulls.
void WriteScrambledElement(IXMLDOMElement* parent, const wchar_t* name, const wchar_t* text, IUnknown* context);

// *text (the caller's new BSTR) = the unscrambled text of the element's first child when that is
// a text node, else an empty string. Text in none of the scrambled forms is read as a raw older
// value: the result is whatever unscrambling gives.
void ReadScrambledText(IXMLDOMElement* element, BSTR* text);
// ReadScrambledText of the first child element name (absent: an empty string); the BSTR form
// frees the old string.
void ReadScrambledElement(IXMLDOMElement* parent, const wchar_t* name, BSTR* text);
void ReadScrambledElement(IXMLDOMElement* parent, const wchar_t* name, _bstr_t& text);

}  // namespace _xml_util
