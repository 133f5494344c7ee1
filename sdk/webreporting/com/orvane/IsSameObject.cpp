#include "IsSameObject.h"

namespace {

// The object's IUnknown, without keeping the reference; null when it does not answer.
IUnknown* IdentityOf(IUnknown* object) noexcept
{
    IUnknown* identity = nullptr;
    if (FAILED(object->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity))) || !identity)
        return nullptr;
    identity->Release();
    return identity;
}

}  // namespace

bool IsSameObject(IUnknown* first, IUnknown* second) noexcept
{
    if (!first || !second)
        return first == second;
    if (first == second)
        return true;
    IUnknown* identity = IdentityOf(first);
    return identity && identity == IdentityOf(second);
}
