/*
 * Both accessors hand the one held smart pointer to the shared property helpers, as WalkProperties
 * hands it to a walker.
 */
#include "FieldFormat.h"

#include "PropertyAccessors.h"

STDMETHODIMP CFieldFormat::get_StringFormat(IVMXStringFieldFormat** pVal)
{
    return property_access::GetHeld(m_stringFormat, pVal);
}

STDMETHODIMP CFieldFormat::put_StringFormat(IVMXStringFieldFormat* newVal)
{
    return property_access::PutHeld(m_stringFormat, newVal);
}
