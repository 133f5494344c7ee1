/*
 * Implements the two accessors of the nested indent-and-spacing object, which the getter makes on
 * demand and the setter replaces.
 */
#include "CVMXStringFieldFormat.h"

#include "CVMXIndentAndSpacingFormat.h"
#include "ClassXmlTypeNames.h"

namespace {

constexpr const wchar_t* kFile = L"RuntimeStringFieldFormat";
// The source lines the error reports of this file carry.
constexpr long kGetIndentAndSpacingFormatLine = 110;

}  // namespace

STDMETHODIMP CVMXStringFieldFormat::get_IndentAndSpacingFormat(IVMXIndentAndSpacingFormat** pVal)
{
    return property_access::GetMadeOnFirstRead<CVMXIndentAndSpacingFormat>(
        m_indentAndSpacingFormat, pVal, {kFile, kGetIndentAndSpacingFormatLine, kGetIndentAndSpacingFormatLine});
}

STDMETHODIMP CVMXStringFieldFormat::put_IndentAndSpacingFormat(IVMXIndentAndSpacingFormat* newVal)
{
    // The smart pointer references the new object and releases the old one, so the caller keeps
    // its own reference.
    m_indentAndSpacingFormat = newVal;
    return S_OK;
}
