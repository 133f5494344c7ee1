// Chains of 100,000 objects, each held in the next one's VARIANT property (directly, or inside an
// array of VARIANTs or of objects), released on a thread whose stack is 256 KB, as a web server's
// threads may have: by the last release of the head, and by a setter that replaces the value
// holding the chain. Once all is released, nothing of the server is alive.
#include <gtest/gtest.h>

#include <windows.h>
#include <oleauto.h>

#include <functional>

#include "ComClient.h"
#include "Orvane.h"
#include "atl/CComPtr.h"
#include "atl/CComVariant.h"

namespace {

constexpr int kLinks = 100000;

// Runs work on a new thread in the multithreaded apartment with a stack of 256 KB; false when
// the work did not run to its end (a stack overflow kills the thread).
bool OnSmallStack(const std::function<void()>& work)
{
    struct Call {
        const std::function<void()>* work;
        bool finished = false;
        static DWORD WINAPI Run(void* self)
        {
            Call& call = *static_cast<Call*>(self);
            if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)))
                return 1;
            (*call.work)();
            CoUninitialize();
            call.finished = true;
            return 0;
        }
    } call{&work};
    HANDLE thread = CreateThread(nullptr, 256 * 1024, &Call::Run, &call, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    if (!thread)
        return false;
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    return call.finished;
}

// value wrapped as the link's kind wants it: as it is, in an array of one VARIANT, or in an
// array of one IDispatch.
CComVariant Wrapped(IDispatch* link, int kind)
{
    CComVariant value(link);
    if (kind == 0)
        return value;
    SAFEARRAY* array = SafeArrayCreateVector(kind == 1 ? VT_VARIANT : VT_DISPATCH, 0, 1);
    LONG index = 0;
    if (kind == 1)
        SafeArrayPutElement(array, &index, &value);
    else
        SafeArrayPutElement(array, &index, link);
    CComVariant wrapped;
    wrapped.vt = VT_ARRAY | (kind == 1 ? VT_VARIANT : VT_DISPATCH);
    wrapped.parray = array;
    return wrapped;
}

// A shallow clone of the prototype as I (Clone answers the class's base interface).
template <class I, class Base, class Prototype>
CComPtr<I> CloneOf(Prototype* prototype)
{
    CComPtr<Base> made;
    EXPECT_EQ(S_OK, prototype->Clone(VARIANT_FALSE, &made));
    CComPtr<I> typed;
    EXPECT_EQ(S_OK, typed.QueryFrom(made));
    return typed;
}

// A chain of text elements and field objects in turn, each holding the one before it (in
// NeedsToJoinTheNext or RawData), directly or inside an array by the link's number; the head.
CComPtr<IDispatch> Chain(IVMXRuntimeParagraphTextElement* text, IVMXFieldObjectInstance* field)
{
    CComPtr<IDispatch> head;
    for (int i = 0; i < kLinks; ++i) {
        CComVariant previous = Wrapped(head, i % 3);
        if (i % 2 == 0) {
            auto link = CloneOf<IVMXRuntimeParagraphTextElement, IVMXRuntimeParagraphElement>(text);
            EXPECT_EQ(S_OK, link->put_NeedsToJoinTheNext(previous));
            head = link;
        } else {
            auto link = CloneOf<IVMXFieldObjectInstance, IVMXReportObjectInstance>(field);
            EXPECT_EQ(S_OK, link->put_RawData(previous));
            head = link;
        }
    }
    return head;
}

}  // namespace

TEST(HeldRelease, ChainsInVariantPropertiesAreReleasedFlatOnASmallStack)
{
    EXPECT_TRUE(OnSmallStack([] {
        {
            CComPtr<IVMXRuntimeParagraphTextElement> text =
                CreateAs<IVMXRuntimeParagraphTextElement>(L"VelmoraDadided.RuntimeParagraphTextElement");
            CComPtr<IVMXFieldObjectInstance> field =
                CreateAs<IVMXFieldObjectInstance>(L"VelmoraDadided.FieldObjectInstance");
            ASSERT_TRUE(text && field);

            // Released by the last release of the head.
            Chain(text, field).Release();

            // Released by a setter that puts another value over the one holding the chain.
            CComPtr<IDispatch> chain = Chain(text, field);
            auto holder = CloneOf<IVMXRuntimeParagraphTextElement, IVMXRuntimeParagraphElement>(text.p);
            ASSERT_EQ(S_OK, holder->put_NeedsToJoinTheNext(CComVariant(chain.p)));
            chain.Release();
            EXPECT_EQ(S_OK, holder->put_NeedsToJoinTheNext(CComVariant(7L)));
        }
        ExpectDllsCanUnload();
    }));
}
