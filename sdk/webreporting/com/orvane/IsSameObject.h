// The identity test of the cloning framework: two pointers name the same COM object when both are
// null, or when both answer the same IUnknown pointer. Exactly one null pointer is never the same.
#pragma once

#include <windows.h>
#include <unknwn.h>

bool IsSameObject(IUnknown* first, IUnknown* second) noexcept;
