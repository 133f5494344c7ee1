#include "FlatRelease.h"

namespace {

// The pointers that the outermost ReleaseFlat of the thread has still to release; null when
// none is running.
thread_local std::vector<IUnknown*>* t_pending = nullptr;

// Moves the non-null items into queue, which must have room for them all.
void MoveInto(std::vector<IUnknown*>& queue, std::vector<CComPtr<IUnknown>>& items) noexcept
{
    for (CComPtr<IUnknown>& item : items) {
        if (item)
            queue.push_back(item.Detach());
    }
    items.clear();
}

bool MakeRoom(std::vector<IUnknown*>& queue, size_t more) noexcept
{
    try {
        queue.reserve(queue.size() + more);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

void ReleaseFlat(std::vector<CComPtr<IUnknown>>& items) noexcept
{
    if (items.empty())
        return;
    if (t_pending) {
        if (MakeRoom(*t_pending, items.size()))
            MoveInto(*t_pending, items);
        else
            items.clear();
        return;
    }
    std::vector<IUnknown*> queue;
    if (!MakeRoom(queue, items.size())) {
        items.clear();
        return;
    }
    MoveInto(queue, items);
    t_pending = &queue;
    while (!queue.empty()) {
        IUnknown* next = queue.back();
        queue.pop_back();
        next->Release();
    }
    t_pending = nullptr;
}
