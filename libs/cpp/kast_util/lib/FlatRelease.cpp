#include "FlatRelease.h"

#include <algorithm>

namespace {

// What the outermost release of the thread has still to release: each entry an object
// (VT_UNKNOWN) or a VARIANT that holds objects. Null when none is running.
thread_local std::vector<VARIANT>* t_pending = nullptr;

bool MakeRoom(std::vector<VARIANT>& queue, size_t more) noexcept
{
    try {
        // Grown by at least half at a time: the queue of a tree's release takes each node's
        // children in turn, and room for exactly those would copy the whole queue every time.
        const size_t wanted = queue.size() + more;
        if (wanted > queue.capacity())
            queue.reserve(std::max(wanted, queue.capacity() + queue.capacity() / 2));
        return true;
    } catch (...) {
        return false;
    }
}

bool IsObjectType(VARTYPE type) noexcept
{
    return type == VT_UNKNOWN || type == VT_DISPATCH || type == VT_VARIANT;
}

// Whether clearing value may release objects: an object, or an array of objects or VARIANTs
// that the VARIANT owns.
bool HoldsObjects(const VARIANT& value) noexcept
{
    if (value.vt == VT_UNKNOWN || value.vt == VT_DISPATCH)
        return value.punkVal != nullptr;
    return (value.vt & VT_ARRAY) && !(value.vt & VT_BYREF) && value.parray && IsObjectType(value.vt & VT_TYPEMASK);
}

// The elements of the array that hold objects move into the queue, leaving empty elements; false
// (nothing moved) when the array cannot be opened or the queue has no room.
bool MoveElementsInto(std::vector<VARIANT>& queue, SAFEARRAY* array, VARTYPE type) noexcept
{
    ULONG count = 1;
    for (USHORT d = 0; d < array->cDims; ++d)
        count *= array->rgsabound[d].cElements;
    if (!MakeRoom(queue, count))
        return false;
    void* data = nullptr;
    if (FAILED(SafeArrayAccessData(array, &data)))
        return false;
    for (ULONG i = 0; i < count; ++i) {
        if (type == VT_VARIANT) {
            VARIANT& element = static_cast<VARIANT*>(data)[i];
            if (HoldsObjects(element)) {
                queue.push_back(element);
                element.vt = VT_EMPTY;
            }
        } else if (IUnknown*& element = static_cast<IUnknown**>(data)[i]) {
            VARIANT object;
            object.vt = VT_UNKNOWN;
            object.punkVal = element;
            queue.push_back(object);
            element = nullptr;
        }
    }
    SafeArrayUnaccessData(array);
    return true;
}

// Releases one entry of the queue; an array hands the objects it holds to the queue first.
void Drop(std::vector<VARIANT>& queue, VARIANT& entry) noexcept
{
    if (entry.vt == VT_UNKNOWN) {
        entry.punkVal->Release();  // what VariantClear does with it, without the call
        return;
    }
    if ((entry.vt & VT_ARRAY) && HoldsObjects(entry))
        MoveElementsInto(queue, entry.parray, entry.vt & VT_TYPEMASK);
    VariantClear(&entry);
}

// Releases every entry of the queue, and what they hold, as the outermost release of the thread.
void Drain(std::vector<VARIANT>& queue) noexcept
{
    t_pending = &queue;
    while (!queue.empty()) {
        VARIANT next = queue.back();
        queue.pop_back();
        Drop(queue, next);
    }
    t_pending = nullptr;
}

}  // namespace

void ReleaseFlat(std::vector<CComPtr<IUnknown>>& items) noexcept
{
    if (items.empty())
        return;
    std::vector<VARIANT> own;
    const bool outermost = !t_pending;
    std::vector<VARIANT>& queue = outermost ? own : *t_pending;
    if (!MakeRoom(queue, items.size())) {
        items.clear();
        return;
    }
    // Last first: the queue is taken from its end, so the items go in their own order.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (*item) {
            VARIANT object;
            object.vt = VT_UNKNOWN;
            object.punkVal = item->Detach();
            queue.push_back(object);
        }
    }
    items.clear();
    if (outermost)
        Drain(queue);
}

HRESULT ReleaseFlat(VARIANT& value) noexcept
{
    if (value.vt == VT_EMPTY)
        return S_OK;  // as VariantClear answers, without the call
    std::vector<VARIANT> own;
    const bool outermost = !t_pending;
    std::vector<VARIANT>& queue = outermost ? own : *t_pending;
    if (!HoldsObjects(value) || !MakeRoom(queue, 1))
        return VariantClear(&value);
    queue.push_back(value);
    VariantInit(&value);
    if (outermost)
        Drain(queue);
    return S_OK;
}
