#include "ObjectMemory.h"

#include <windows.h>
#include <winternl.h>

#include <cstdint>
#include <cstdlib>
#include <new>

#include "ThreadSlot.h"

namespace object_memory {

namespace {

constexpr std::size_t kLists = kLargestPooled / kStep;
// About the bytes of free blocks of one class that a thread takes or gives at once.
constexpr std::size_t kBatchBytes = 32 * 1024;
// The bytes of free blocks, all classes together, that a thread keeps of its own, and the most it
// keeps beyond those: claimed of the pool's bound in steps of kClaimBytes as it needs them, until
// it ends. A thread that imports and releases pages again and again so reuses the blocks it freed
// itself, whose cache lines its processor still holds (a block another thread freed comes cold,
// and so do the stores into it: the next interlocked operation waits for them).
constexpr std::size_t kUnclaimedBytes = 64 * 1024;
constexpr std::size_t kThreadKeptBytes = 1024 * 1024;
constexpr std::size_t kClaimBytes = 64 * 1024;
// The empty spans of the reserve that a thread keeps for itself (those it emptied or was lent
// last), taken again before the shared ones: a page request's records fill about a few of them.
constexpr std::size_t kThreadSpans = 16;

struct FreeBlock {
    FreeBlock* next;
    FreeBlock* nextBatch;  // in a class's depot, on the first block of a batch
};

// The head of a span, at its start; its blocks follow. The system hands out memory aligned to
// its allocation granularity (64 KB), so a block finds its span by its address.
struct Span {
    Span* previous;  // in its class's list of spans with room, or in the reserve
    Span* next;
    Span* olderTaken;  // in the list of every span taken from the system
    Span* newerTaken;
    FreeBlock* free;  // blocks given back
    char* unused;     // the part never handed out
    std::uint32_t inUse;  // blocks out of the span: with their callers or kept by threads
    std::uint16_t list;   // the size class of its blocks
    bool hasRoom;         // in its class's list
};
constexpr std::size_t kSpanHeaderBytes = (sizeof(Span) + kStep - 1) / kStep * kStep;
static_assert((kSpanBytes & (kSpanBytes - 1)) == 0, "a span is found by masking a block's address");

Span* SpanOf(const void* block) noexcept
{
    return reinterpret_cast<Span*>(reinterpret_cast<std::uintptr_t>(block) & ~(kSpanBytes - 1));
}

char* SpanEnd(Span* span) noexcept
{
    return reinterpret_cast<char*>(span) + kSpanBytes;
}

// Which pieces of kSpanBytes of the address space are spans of the pool, so that a block freed
// without its size can tell whether it is the pool's. Set before a span's first block is handed
// out, cleared before the span goes back to the system.
constexpr std::size_t kAddressPieces = UINTPTR_MAX / kSpanBytes + 1;
volatile std::uint8_t g_isSpan[kAddressPieces];

void MarkSpan(const Span* span, bool isSpan) noexcept
{
    g_isSpan[reinterpret_cast<std::uintptr_t>(span) / kSpanBytes] = isSpan ? 1 : 0;
}

class Exclusive {
public:
    explicit Exclusive(SRWLOCK& lock) noexcept : m_lock(lock) { AcquireSRWLockExclusive(&m_lock); }
    ~Exclusive() { ReleaseSRWLockExclusive(&m_lock); }
    Exclusive(const Exclusive&) = delete;
    Exclusive& operator=(const Exclusive&) = delete;

private:
    SRWLOCK& m_lock;
};

// Everything below is constant-initialized, so objects made while other modules' statics are set
// up find the pool ready.

// The blocks of one size class, under its lock.
struct SizeClass {
    SRWLOCK lock;
    Span* withRoom;   // spans with a free or an unused block
    std::size_t out;  // blocks taken out of the spans
};
SizeClass g_classes[kLists];

// The spans taken from the system and the reserve of empty ones, under its lock. Lock order: a
// class's lock, then this one.
struct Spans {
    SRWLOCK lock;
    Span* newest;   // every span taken, but those lent
    Span* reserve;  // the empty ones kept, but those threads keep for themselves
    std::size_t count;
    std::size_t reserveCount;  // the empty ones kept, with those threads keep
    std::size_t lent;     // whole spans out with AllocateSpan's callers
    std::size_t claimed;  // bytes that threads claimed for the free blocks they keep
};
Spans g_spans{SRWLOCK_INIT, nullptr, nullptr, 0, 0, 0, 0};

// The free blocks and the empty spans one thread keeps.
struct ThreadBlocks {
    FreeBlock* heads[kLists];
    std::uint32_t counts[kLists];
    std::size_t keptBytes;     // of its free blocks, all classes together
    std::size_t claimedBytes;  // its part of the spans' claimed
    Span* spans;               // of the reserve (linked through next), under the spans' lock
    std::size_t spanCount;
    ThreadBlocks* previous;  // in the list of every thread's blocks
    ThreadBlocks* next;
};

// Into and out of the list of taken spans, under the spans' lock.
void LinkTaken(Span* span) noexcept
{
    span->olderTaken = g_spans.newest;
    span->newerTaken = nullptr;
    if (g_spans.newest)
        g_spans.newest->newerTaken = span;
    g_spans.newest = span;
    ++g_spans.count;
}

void UnlinkTaken(Span* span) noexcept
{
    if (span->olderTaken)
        span->olderTaken->newerTaken = span->newerTaken;
    if (span->newerTaken)
        span->newerTaken->olderTaken = span->olderTaken;
    else
        g_spans.newest = span->olderTaken;
    --g_spans.count;
}

// Whole batches of free blocks of one class that threads gave up, for other threads to take, so
// that blocks freed by one thread and taken by another pass without a walk of the spans: a push or
// a pop is one step under the depot's lock. Blocks in a depot are out of their spans (they keep
// them), so all depots together keep at most kDepotBytes; beyond, a batch goes back to its spans.
struct alignas(64) Depot {
    SRWLOCK lock;
    FreeBlock* batches;  // linked through nextBatch; each batch BatchOf(list) blocks
    std::size_t count;   // batches
};
Depot g_depots[kLists];
volatile LONG g_depotBytes = 0;

enum class Keeping : LONG { NotYet, Ready, Off };

// Where each thread finds its blocks: a thread-local slot read on every call, and a fiber-local
// one whose callback gives the blocks back when the thread ends (it runs even for modules that
// turned thread notifications off).
struct Threads {
    SRWLOCK lock;  // the list, and the setup of the slots
    ThreadBlocks* first;
    DWORD slot;
    DWORD endSlot;
    volatile LONG keeping;  // Keeping
    // Once the module has closed with blocks in use (statics not yet destroyed), the blocks in
    // use: the last of them freed gives every span back.
    volatile LONG closed;
    volatile LONG inUseAfterClose;
};
Threads g_threads{SRWLOCK_INIT, nullptr, TLS_OUT_OF_INDEXES, FLS_OUT_OF_INDEXES,
                  static_cast<LONG>(Keeping::NotYet), 0, 0};

// The slot's value of a thread whose blocks went back as it ends: from then on it takes and gives
// blocks one by one.
void* const kThreadEnded = reinterpret_cast<void*>(1);

// True while the process ends. Its other threads were stopped wherever they were, perhaps holding
// one of the pool's locks, so then the pool touches nothing.
bool ProcessEnding() noexcept
{
    using Query = BOOLEAN(NTAPI*)();
    static const Query query = reinterpret_cast<Query>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlDllShutdownInProgress")));
    return query && query();
}

std::size_t ListOf(std::size_t size) noexcept
{
    return size == 0 ? 0 : (size - 1) / kStep;
}

std::size_t BlockBytes(std::size_t list) noexcept
{
    return (list + 1) * kStep;
}

// How many free blocks of the class a thread takes or gives at once.
std::size_t BatchOf(std::size_t list) noexcept
{
    const std::size_t n = kBatchBytes / BlockBytes(list);
    return n < 4 ? 4 : n > 256 ? 256 : n;
}

// ---- spans ----------------------------------------------------------------------------------

// Whether the pool may keep more bytes for the next objects: the reserve's spans, the depots'
// blocks and the blocks threads claimed together stay within kReserveBytes. Under the spans' lock.
bool ReserveHasRoom(std::size_t more) noexcept
{
    return g_spans.reserveCount * kSpanBytes + static_cast<std::size_t>(g_depotBytes) + g_spans.claimed + more <=
           kReserveBytes;
}

// An empty span for the class: from the calling thread's spans (own; null for none), else from
// the reserve, else from the system; null when there is no memory.
Span* TakeSpan(std::size_t list, ThreadBlocks* own) noexcept
{
    Span* span = nullptr;
    {
        Exclusive locked(g_spans.lock);
        if (own && (span = own->spans) != nullptr) {
            own->spans = span->next;
            --own->spanCount;
            --g_spans.reserveCount;
        } else if ((span = g_spans.reserve) != nullptr) {
            g_spans.reserve = span->next;
            --g_spans.reserveCount;
        }
    }
    if (!span) {
        void* memory = VirtualAlloc(nullptr, kSpanBytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
        if (!memory)
            return nullptr;
        span = static_cast<Span*>(memory);
        if (SpanOf(span) != span) {  // not on the granularity the pool relies on
            VirtualFree(memory, 0, MEM_RELEASE);
            return nullptr;
        }
        MarkSpan(span, true);
        Exclusive locked(g_spans.lock);
        LinkTaken(span);
    }
    span->previous = span->next = nullptr;
    span->free = nullptr;
    span->unused = reinterpret_cast<char*>(span) + kSpanHeaderBytes;
    span->inUse = 0;
    span->list = static_cast<std::uint16_t>(list);
    span->hasRoom = false;
    return span;
}

// Empty spans (linked through next) into the reserve while it has room, the first of them to
// the calling thread's spans (own; null for none) while it keeps fewer than kThreadSpans; the
// others back to the system.
void ReturnSpans(Span* spans, ThreadBlocks* own) noexcept
{
    Span* released = nullptr;
    {
        Exclusive locked(g_spans.lock);
        while (Span* span = spans) {
            spans = span->next;
            if (ReserveHasRoom(kSpanBytes)) {
                ++g_spans.reserveCount;
                if (own && own->spanCount < kThreadSpans) {
                    span->next = own->spans;
                    own->spans = span;
                    ++own->spanCount;
                } else {
                    span->next = g_spans.reserve;
                    g_spans.reserve = span;
                }
                continue;
            }
            UnlinkTaken(span);
            span->next = released;
            released = span;
        }
    }
    while (Span* span = released) {
        released = span->next;
        MarkSpan(span, false);
        VirtualFree(span, 0, MEM_RELEASE);
    }
}

void LinkWithRoom(SizeClass& sizeClass, Span* span) noexcept
{
    span->previous = nullptr;
    span->next = sizeClass.withRoom;
    if (sizeClass.withRoom)
        sizeClass.withRoom->previous = span;
    sizeClass.withRoom = span;
    span->hasRoom = true;
}

void UnlinkWithRoom(SizeClass& sizeClass, Span* span) noexcept
{
    if (span->previous)
        span->previous->next = span->next;
    else
        sizeClass.withRoom = span->next;
    if (span->next)
        span->next->previous = span->previous;
    span->previous = span->next = nullptr;
    span->hasRoom = false;
}

// Up to wanted blocks of the class, linked, taken from its spans (and new spans); *taken says how
// many. Null when there is no memory for even one.
FreeBlock* TakeBlocks(std::size_t list, std::size_t wanted, std::size_t* taken, ThreadBlocks* own) noexcept
{
    SizeClass& sizeClass = g_classes[list];
    const std::size_t bytes = BlockBytes(list);
    FreeBlock* chain = nullptr;
    FreeBlock** tail = &chain;
    std::size_t count = 0;
    Exclusive locked(sizeClass.lock);
    while (count < wanted) {
        Span* span = sizeClass.withRoom;
        if (!span) {
            if (!(span = TakeSpan(list, own)))
                break;
            LinkWithRoom(sizeClass, span);
        }
        for (; count < wanted && span->free; ++count) {
            FreeBlock* block = span->free;
            span->free = block->next;
            ++span->inUse;
            *tail = block;
            tail = &block->next;
        }
        for (; count < wanted && static_cast<std::size_t>(SpanEnd(span) - span->unused) >= bytes; ++count) {
            auto* block = reinterpret_cast<FreeBlock*>(span->unused);
            span->unused += bytes;
            ++span->inUse;
            *tail = block;
            tail = &block->next;
        }
        if (!span->free && static_cast<std::size_t>(SpanEnd(span) - span->unused) < bytes)
            UnlinkWithRoom(sizeClass, span);
    }
    *tail = nullptr;
    sizeClass.out += count;
    *taken = count;
    return chain;
}

void ReleaseEverything() noexcept;

// Blocks of the class (linked, count of them) back to their spans; the spans that become empty
// go to the calling thread's spans (own; null for none) or the reserve, or back to the system.
void GiveBlocks(std::size_t list, FreeBlock* chain, std::size_t count, ThreadBlocks* own) noexcept
{
    SizeClass& sizeClass = g_classes[list];
    Span* empty = nullptr;
    {
        Exclusive locked(sizeClass.lock);
        while (FreeBlock* block = chain) {
            chain = block->next;
            Span* span = SpanOf(block);
            block->next = span->free;
            span->free = block;
            if (--span->inUse == 0) {
                if (span->hasRoom)
                    UnlinkWithRoom(sizeClass, span);
                span->next = empty;
                empty = span;
            } else if (!span->hasRoom) {
                LinkWithRoom(sizeClass, span);
            }
        }
        sizeClass.out -= count;
    }
    ReturnSpans(empty, own);
    if (g_threads.closed &&
        InterlockedExchangeAdd(&g_threads.inUseAfterClose, -static_cast<LONG>(count)) == static_cast<LONG>(count))
        ReleaseEverything();
}

// ---- the depots ------------------------------------------------------------------------------

// A batch of BatchOf(list) blocks (linked) into the class's depot; false when the depots are full.
bool PushBatch(std::size_t list, FreeBlock* batch) noexcept
{
    const LONG bytes = static_cast<LONG>(BatchOf(list) * BlockBytes(list));
    if (InterlockedExchangeAdd(&g_depotBytes, bytes) + bytes > static_cast<LONG>(kDepotBytes)) {
        InterlockedExchangeAdd(&g_depotBytes, -bytes);
        return false;
    }
    Depot& depot = g_depots[list];
    Exclusive locked(depot.lock);
    batch->nextBatch = depot.batches;
    depot.batches = batch;
    ++depot.count;
    return true;
}

// A batch of BatchOf(list) blocks from the class's depot, or null.
FreeBlock* PopBatch(std::size_t list) noexcept
{
    Depot& depot = g_depots[list];
    FreeBlock* batch;
    {
        Exclusive locked(depot.lock);
        if (!(batch = depot.batches))
            return nullptr;
        depot.batches = batch->nextBatch;
        --depot.count;
    }
    InterlockedExchangeAdd(&g_depotBytes, -static_cast<LONG>(BatchOf(list) * BlockBytes(list)));
    return batch;
}

// ---- the blocks each thread keeps -------------------------------------------------------------

// Everything the thread keeps goes back: its blocks to their spans, its spans and its claim to
// the reserve.
void GiveBackAll(ThreadBlocks* blocks) noexcept
{
    for (std::size_t list = 0; list < kLists; ++list) {
        if (blocks->heads[list])
            GiveBlocks(list, blocks->heads[list], blocks->counts[list], nullptr);
        blocks->heads[list] = nullptr;
        blocks->counts[list] = 0;
    }
    blocks->keptBytes = 0;
    Exclusive locked(g_spans.lock);
    while (Span* span = blocks->spans) {
        blocks->spans = span->next;
        span->next = g_spans.reserve;
        g_spans.reserve = span;
    }
    blocks->spanCount = 0;
    g_spans.claimed -= blocks->claimedBytes;
    blocks->claimedBytes = 0;
}

void Unregister(ThreadBlocks* blocks) noexcept
{
    Exclusive locked(g_threads.lock);
    if (blocks->previous)
        blocks->previous->next = blocks->next;
    else
        g_threads.first = blocks->next;
    if (blocks->next)
        blocks->next->previous = blocks->previous;
}

// The end-of-thread callback: the ending thread's blocks go back to the spans.
void NTAPI ThreadEnds(void* value) noexcept
{
    if (g_threads.keeping != static_cast<LONG>(Keeping::Ready) || !value || ProcessEnding())
        return;
    auto* blocks = static_cast<ThreadBlocks*>(value);
    TlsSetValue(g_threads.slot, kThreadEnded);
    GiveBackAll(blocks);
    Unregister(blocks);
    HeapFree(GetProcessHeap(), 0, blocks);
}

// Whether threads keep blocks: the slots are set up at the first call.
bool Keeps() noexcept
{
    const LONG keeping = g_threads.keeping;
    if (keeping != static_cast<LONG>(Keeping::NotYet))
        return keeping == static_cast<LONG>(Keeping::Ready);
    Exclusive locked(g_threads.lock);
    if (g_threads.keeping == static_cast<LONG>(Keeping::NotYet)) {
        g_threads.slot = TlsAlloc();
        g_threads.endSlot = FlsAlloc(&ThreadEnds);
        ProcessEnding();  // looked up now, not first while a thread ends
        Keeping result = Keeping::Ready;
        if (g_threads.slot == TLS_OUT_OF_INDEXES || g_threads.endSlot == FLS_OUT_OF_INDEXES) {
            if (g_threads.slot != TLS_OUT_OF_INDEXES)
                TlsFree(g_threads.slot);
            if (g_threads.endSlot != FLS_OUT_OF_INDEXES)
                FlsFree(g_threads.endSlot);
            result = Keeping::Off;
        }
        InterlockedExchange(&g_threads.keeping, static_cast<LONG>(result));
    }
    return g_threads.keeping == static_cast<LONG>(Keeping::Ready);
}

// The calling thread's blocks, made at its first call; null when it keeps none (no memory for
// them, no slots, or the thread is ending): then it takes and gives blocks one by one.
ThreadBlocks* CurrentBlocks() noexcept
{
    if (!Keeps())
        return nullptr;
    void* value = ThreadSlotValue(g_threads.slot);
    if (value == kThreadEnded)
        return nullptr;
    if (value)
        return static_cast<ThreadBlocks*>(value);
    auto* blocks = static_cast<ThreadBlocks*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(ThreadBlocks)));
    if (!blocks)
        return nullptr;
    if (!FlsSetValue(g_threads.endSlot, blocks) || !TlsSetValue(g_threads.slot, blocks)) {
        FlsSetValue(g_threads.endSlot, nullptr);
        HeapFree(GetProcessHeap(), 0, blocks);
        return nullptr;
    }
    Exclusive locked(g_threads.lock);
    blocks->next = g_threads.first;
    if (g_threads.first)
        g_threads.first->previous = blocks;
    g_threads.first = blocks;
    return blocks;
}

// ---- the module's end -----------------------------------------------------------------------

// Every span back to the system and every thread's blocks dropped: once the module has closed
// and none of its blocks is in use.
void ReleaseEverything() noexcept
{
    Exclusive threads(g_threads.lock);
    while (ThreadBlocks* blocks = g_threads.first) {
        g_threads.first = blocks->next;
        HeapFree(GetProcessHeap(), 0, blocks);
    }
    for (SizeClass& sizeClass : g_classes) {
        sizeClass.withRoom = nullptr;
        sizeClass.out = 0;
    }
    for (Depot& depot : g_depots) {
        depot.batches = nullptr;
        depot.count = 0;
    }
    g_depotBytes = 0;
    Exclusive spans(g_spans.lock);
    g_spans.claimed = 0;
    while (Span* span = g_spans.newest) {
        g_spans.newest = span->olderTaken;
        MarkSpan(span, false);
        VirtualFree(span, 0, MEM_RELEASE);
    }
    g_spans.reserve = nullptr;
    g_spans.count = g_spans.reserveCount = 0;
}

// When the module unloads, its slots go (later calls take and give blocks one by one), and once
// none of its blocks is in use (at once, or when the last static that holds one is destroyed)
// every span goes back to the system, so that a module loaded again starts afresh. When the
// process ends, nothing is touched.
struct Closing {
    ~Closing()
    {
        if (ProcessEnding())
            return;
        if (g_threads.keeping == static_cast<LONG>(Keeping::Ready)) {
            InterlockedExchange(&g_threads.keeping, static_cast<LONG>(Keeping::Off));
            FlsFree(g_threads.endSlot);
            TlsFree(g_threads.slot);
        }
        const std::size_t inUse = CurrentUsage().blocksInUse;
        if (inUse == 0) {
            ReleaseEverything();
            return;
        }
        InterlockedExchange(&g_threads.inUseAfterClose, static_cast<LONG>(inUse));
        InterlockedExchange(&g_threads.closed, 1);
    }
};
Closing g_closing;

// kClaimBytes more of the pool's bound for a thread's blocks; false when the bound has no room.
bool Claim(ThreadBlocks* blocks) noexcept
{
    Exclusive locked(g_spans.lock);
    if (!ReserveHasRoom(kClaimBytes))
        return false;
    g_spans.claimed += kClaimBytes;
    blocks->claimedBytes += kClaimBytes;
    return true;
}

// A block of the list back: to the thread's blocks; beyond what the thread may keep, and when it
// keeps two batches of the class, the newest batch to the depot or the spans.
void FreeBlockOf(std::size_t list, void* block) noexcept
{
    auto* freed = static_cast<FreeBlock*>(block);
    ThreadBlocks* blocks = CurrentBlocks();
    if (!blocks) {
        freed->next = nullptr;
        GiveBlocks(list, freed, 1, nullptr);
        return;
    }
    const std::size_t bytes = BlockBytes(list);
    freed->next = blocks->heads[list];
    blocks->heads[list] = freed;
    ++blocks->counts[list];
    blocks->keptBytes += bytes;
    if (blocks->keptBytes <= blocks->claimedBytes + kUnclaimedBytes ||
        (blocks->claimedBytes < kThreadKeptBytes && Claim(blocks)))
        return;
    // Beyond them a class still keeps up to two batches, and gives back a whole batch at a time:
    // block by block, a long release would take a lock for every block.
    const std::size_t batch = BatchOf(list);
    if (blocks->counts[list] < 2 * batch)
        return;
    FreeBlock* last = freed;
    for (std::size_t i = 1; i < batch; ++i)
        last = last->next;
    blocks->heads[list] = last->next;
    blocks->counts[list] -= static_cast<std::uint32_t>(batch);
    blocks->keptBytes -= batch * bytes;
    last->next = nullptr;
    if (!PushBatch(list, freed))
        GiveBlocks(list, freed, batch, blocks);
}

}  // namespace

void* Allocate(std::size_t size)
{
    if (size > kLargestPooled) {
        if (void* block = std::malloc(size))
            return block;
        throw std::bad_alloc();
    }
    const std::size_t list = ListOf(size);
    std::size_t taken = 0;
    ThreadBlocks* blocks = CurrentBlocks();
    if (!blocks) {
        void* block = TakeBlocks(list, 1, &taken, nullptr);
        if (!block)
            throw std::bad_alloc();
        if (g_threads.closed)
            InterlockedIncrement(&g_threads.inUseAfterClose);
        return block;
    }
    FreeBlock* head = blocks->heads[list];
    if (!head) {
        if ((head = PopBatch(list)) != nullptr)
            taken = BatchOf(list);
        else if (!(head = TakeBlocks(list, BatchOf(list), &taken, blocks)))
            throw std::bad_alloc();
        blocks->counts[list] = static_cast<std::uint32_t>(taken);
        blocks->keptBytes += taken * BlockBytes(list);
    }
    blocks->heads[list] = head->next;
    --blocks->counts[list];
    blocks->keptBytes -= BlockBytes(list);
    return head;
}

void Free(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
    if (size > kLargestPooled)
        std::free(block);
    else
        FreeBlockOf(ListOf(size), block);
}

void FreeAnySize(void* block) noexcept
{
    if (!block)
        return;
    if (g_isSpan[reinterpret_cast<std::uintptr_t>(block) / kSpanBytes])
        FreeBlockOf(SpanOf(block)->list, block);
    else
        std::free(block);
}

void* AllocateSpan() noexcept
{
    Span* span = TakeSpan(0, CurrentBlocks());
    if (!span)
        return nullptr;
    // The caller's until it comes back: out of the list of taken spans, so that the module's
    // end leaves it alone.
    Exclusive locked(g_spans.lock);
    UnlinkTaken(span);
    ++g_spans.lent;
    return span;
}

void FreeSpan(void* memory) noexcept
{
    if (!memory)
        return;
    auto* span = static_cast<Span*>(memory);
    if (g_threads.closed) {  // the module's end has given its spans back already
        {
            Exclusive locked(g_spans.lock);
            --g_spans.lent;
        }
        MarkSpan(span, false);
        VirtualFree(span, 0, MEM_RELEASE);
        return;
    }
    {
        Exclusive locked(g_spans.lock);
        --g_spans.lent;
        LinkTaken(span);
    }
    span->next = nullptr;
    ReturnSpans(span, CurrentBlocks());
}

Usage CurrentUsage() noexcept
{
    Usage usage;
    std::size_t out = 0;
    for (SizeClass& sizeClass : g_classes) {
        Exclusive locked(sizeClass.lock);
        out += sizeClass.out;
    }
    {
        Exclusive locked(g_threads.lock);
        for (const ThreadBlocks* blocks = g_threads.first; blocks; blocks = blocks->next)
            for (std::uint32_t count : blocks->counts)
                usage.keptBlocks += count;
    }
    for (std::size_t list = 0; list < kLists; ++list) {
        Exclusive locked(g_depots[list].lock);
        usage.keptBlocks += g_depots[list].count * BatchOf(list);
    }
    usage.blocksInUse = out - usage.keptBlocks;
    Exclusive locked(g_spans.lock);
    usage.spans = g_spans.count;
    usage.reserveSpans = g_spans.reserveCount;
    usage.lentSpans = g_spans.lent;
    return usage;
}

}  // namespace object_memory
