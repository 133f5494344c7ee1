// ItemsEqual for two holders: compares the interface pointers they hold.
#pragma once

#include "ItemsEqual.h"

template <class I>
bool ItemsEqualPtr(const CComPtr<I>& first, const CComPtr<I>& second)
{
    return ItemsEqual<I>(first.p, second.p);
}
