// The getter and setter of a property on interface Itf, as the property-table entries take them.
#pragma once

#include <windows.h>

template <class Itf, class V>
using PropertyGetter = HRESULT (STDMETHODCALLTYPE Itf::*)(V*);
template <class Itf, class V>
using PropertySetter = HRESULT (STDMETHODCALLTYPE Itf::*)(V);
