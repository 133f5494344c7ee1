// What a property walker does; property tables test it for steps of their own.
#pragma once

enum class PropertyWalkKind { Copy, Compare, XmlSave, XmlLoad };

// The getter and setter of a property on interface Itf, as the walkers take them.
template <class Itf, class V>
using PropertyGetter = HRESULT (STDMETHODCALLTYPE Itf::*)(V*);
template <class Itf, class V>
using PropertySetter = HRESULT (STDMETHODCALLTYPE Itf::*)(V);
