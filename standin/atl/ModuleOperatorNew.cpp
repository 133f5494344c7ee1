// The global operator new and delete of a module that takes all of its C++ memory (the members
// of its objects, its containers and strings) from its object pool (ObjectMemory.h) instead of
// the process heap, which every thread of the process shares under one lock. Linked into a
// module on its own, apart from the class library's static library, so that only the modules
// that ask for it replace the operators.
#include <cstddef>
#include <new>

#include "ObjectMemory.h"

namespace {

void* AllocateOrNull(std::size_t size) noexcept
{
    try {
        return object_memory::Allocate(size ? size : 1);
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

void* operator new(std::size_t size)
{
    return object_memory::Allocate(size ? size : 1);
}

void* operator new[](std::size_t size)
{
    return object_memory::Allocate(size ? size : 1);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return AllocateOrNull(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return AllocateOrNull(size);
}

void operator delete(void* block) noexcept
{
    object_memory::FreeAnySize(block);
}

void operator delete[](void* block) noexcept
{
    object_memory::FreeAnySize(block);
}

void operator delete(void* block, std::size_t size) noexcept
{
    object_memory::Free(block, size ? size : 1);
}

void operator delete[](void* block, std::size_t size) noexcept
{
    object_memory::Free(block, size ? size : 1);
}

void operator delete(void* block, const std::nothrow_t&) noexcept
{
    object_memory::FreeAnySize(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept
{
    object_memory::FreeAnySize(block);
}
