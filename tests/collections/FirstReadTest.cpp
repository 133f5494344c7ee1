// The children their parents make on first read, one table over every such getter: the first read
// makes the child, a second read hands out the same object, and threads of the multithreaded
// apartment that read a new parent at once all get that one object; where the making goes through
// an outside component that can be made to refuse, a refused making answers its failure with error
// information and leaves null in the out-value, and a later read makes the child after all.
#include <gtest/gtest.h>

#include <windows.h>
#include <oleauto.h>

#include <string>
#include <vector>

#include "ApartmentThreads.h"
#include "Orvane.h"
#include "RefusedComponent.h"
#include "atl/CComPtr.h"

namespace {

class FirstRead : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(S_OK, CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)); }
    void TearDown() override { CoUninitialize(); }
};

// A getter called early-bound on the parent: the parent is asked for P and Get is called with an
// out-value that holds a stale pointer beforehand; a getter that leaves it there fails the test.
using Read = HRESULT (*)(IUnknown* parent, IUnknown** child);

IUnknown* const kStale = reinterpret_cast<IUnknown*>(static_cast<INT_PTR>(0x5A5A5A5A));

template <class P, class C, HRESULT (STDMETHODCALLTYPE P::*Get)(C**)>
HRESULT ReadThrough(IUnknown* parent, IUnknown** child)
{
    *child = nullptr;
    CComPtr<P> typed;
    const HRESULT queried = typed.QueryFrom(parent);
    if (FAILED(queried))
        return queried;
    C* out = reinterpret_cast<C*>(kStale);
    const HRESULT hr = (typed->*Get)(&out);
    if (out == reinterpret_cast<C*>(kStale)) {
        ADD_FAILURE() << "the out-value was not written";
        return hr;
    }
    *child = out;
    return hr;
}

// What a parent needs before its child can be made (a graphic object its image), S_OK for none.
using Prepare = HRESULT (*)(IUnknown* parent);

HRESULT GiveImage(IUnknown* parent)
{
    CComPtr<IVMXGraphicObjectInstance> graphic;
    HRESULT hr = graphic.QueryFrom(parent);
    if (FAILED(hr))
        return hr;
    CComPtr<IStream> image;
    hr = CreateStreamOnHGlobal(nullptr, TRUE, &image);
    if (FAILED(hr))
        return hr;
    const BYTE bytes[] = {1, 2, 3};
    hr = image->Write(bytes, sizeof bytes, nullptr);
    return FAILED(hr) ? hr : graphic->put_ImageData(image);
}

struct FirstReadCase {
    const wchar_t* parent;    // ProgID
    const char* property;
    Read read;
    const wchar_t* refusable;  // the switch entry that refuses the outside component the making
                               // goes through (RefusedComponent), null for none
    Prepare prepare;           // null for none
};

const FirstReadCase kCases[] = {
    {L"VelmoraDadided.PageObjectInstance", "SectionInstances",
     ReadThrough<IVMXPageObjectInstance, IVMXSectionInstances, &IVMXPageObjectInstance::get_SectionInstances>},
    {L"VelmoraDadided.PageObjectInstance", "LineObjectInstances",
     ReadThrough<IVMXPageObjectInstance, IVMXLineObjectInstances, &IVMXPageObjectInstance::get_LineObjectInstances>},
    {L"VelmoraDadided.PageObjectInstance", "BoxObjectInstances",
     ReadThrough<IVMXPageObjectInstance, IVMXBoxObjectInstances, &IVMXPageObjectInstance::get_BoxObjectInstances>},
    {L"VelmoraDadided.SectionInstance", "ReportObjectInstances",
     ReadThrough<IVMXSectionInstance, IVMXReportObjectInstances, &IVMXSectionInstance::get_ReportObjectInstances>},
    {L"VelmoraDadided.RuntimeParagraph", "TextLines",
     ReadThrough<IVMXRuntimeParagraph, IVMXTextLines, &IVMXRuntimeParagraph::get_TextLines>},
    {L"VelmoraDadided.RuntimeParagraph", "TabStops",
     ReadThrough<IVMXRuntimeParagraph, IVMXTabStops, &IVMXRuntimeParagraph::get_TabStops>},
    {L"VelmoraDadided.TextLine", "TabUnits", ReadThrough<IVMXTextLine, IVMXTabUnits, &IVMXTextLine::get_TabUnits>},
    {L"VelmoraDadided.RuntimeStringFieldFormat", "IndentAndSpacingFormat",
     ReadThrough<IVMXStringFieldFormat, IVMXIndentAndSpacingFormat, &IVMXStringFieldFormat::get_IndentAndSpacingFormat>},
    {L"VelmoraDadided.TextObjectInstance", "Paragraphs",
     ReadThrough<IVMXTextObjectInstance, IVMXRuntimeParagraphs, &IVMXTextObjectInstance::get_Paragraphs>},
    {L"VelmoraDadided.StringFieldObjectInstance", "Paragraphs",
     ReadThrough<IVMXTextObjectInstance, IVMXRuntimeParagraphs, &IVMXTextObjectInstance::get_Paragraphs>},
    {L"VelmoraDadided.CrossTabObjectInstance", "GridAreas",
     ReadThrough<IVMXCrossTabObjectInstance, IVMXGridAreaInstances, &IVMXCrossTabObjectInstance::get_GridAreas>},
    {L"VelmoraDadided.CrossTabObjectInstance", "GridLines",
     ReadThrough<IVMXCrossTabObjectInstance, IVMXGridLineInstances, &IVMXCrossTabObjectInstance::get_GridLines>},
    {L"VelmoraDadided.CrossTabObjectInstance", "InGridReportObjectInstances",
     ReadThrough<IVMXCrossTabObjectInstance, IVMXReportObjectInstances,
                 &IVMXCrossTabObjectInstance::get_InGridReportObjectInstances>},
    {L"VelmoraDadided.OlapSectHeadObjectInstance", "InSectHeadObjectInstances",
     ReadThrough<IVMXOlapSectHeadObjectInstance, IVMXReportObjectInstances,
                 &IVMXOlapSectHeadObjectInstance::get_InSectHeadObjectInstances>},
    {L"VelmoraDadided.FieldObjectInstance", "FieldStrings",
     ReadThrough<IVMXFieldObjectInstance, IDdmStringCollection, &IVMXFieldObjectInstance::get_FieldStrings>,
     L"DdmStringCollection"},
    {L"VelmoraDadided.NumericFieldObjectInstanceInGrid", "FieldStrings",
     ReadThrough<IVMXFieldObjectInstance, IDdmStringCollection, &IVMXFieldObjectInstance::get_FieldStrings>,
     L"DdmStringCollection"},
    {L"VelmoraDadided.FlashObjectInstance", "ParamNames",
     ReadThrough<IVMXFlashObjectInstance, IDdmStringCollection, &IVMXFlashObjectInstance::get_ParamNames>,
     L"DdmStringCollection"},
    {L"VelmoraDadided.FlashObjectInstance", "ParamValues",
     ReadThrough<IVMXFlashObjectInstance, IDdmStringCollection, &IVMXFlashObjectInstance::get_ParamValues>,
     L"DdmStringCollection"},
    {L"VelmoraDadided.OleObjectInstance", "ImageByteArray",
     ReadThrough<IVMXGraphicObjectInstance, ICommonByteArray, &IVMXGraphicObjectInstance::get_ImageByteArray>,
     L"CommonByteArray:factory", GiveImage},
};

// A new parent of the case's class, prepared.
CComPtr<IUnknown> CreateParent(const FirstReadCase& c)
{
    CLSID clsid;
    CComPtr<IUnknown> parent;
    EXPECT_EQ(S_OK, CLSIDFromProgID(c.parent, &clsid));
    EXPECT_EQ(S_OK, parent.CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER));
    if (parent && c.prepare) {
        EXPECT_EQ(S_OK, c.prepare(parent));
    }
    return parent;
}

// The thread's error information carries a description.
bool ThreadErrorDescribed()
{
    CComPtr<IErrorInfo> info;
    if (GetErrorInfo(0, &info) != S_OK || !info)
        return false;
    BSTR description = nullptr;
    const bool described = SUCCEEDED(info->GetDescription(&description)) && description && *description;
    SysFreeString(description);
    return described;
}

CComPtr<IUnknown> ReadChild(const FirstReadCase& c, IUnknown* parent, HRESULT expected)
{
    CComPtr<IUnknown> child;
    EXPECT_EQ(expected, c.read(parent, &child));
    return child;
}

TEST_F(FirstRead, TheFirstReadMakesTheChildAndLaterReadsHandOutTheSameOne)
{
    for (const FirstReadCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.property << " of " << testing::PrintToString(std::wstring(c.parent)));
        CComPtr<IUnknown> parent = CreateParent(c);
        ASSERT_TRUE(parent);
        CComPtr<IUnknown> first = ReadChild(c, parent, S_OK);
        ASSERT_TRUE(first);
        CComPtr<IUnknown> second = ReadChild(c, parent, S_OK);
        EXPECT_TRUE(first.IsEqualObject(second));
    }
}

TEST_F(FirstRead, ThreadsThatReadANewParentAtOnceGetOneChild)
{
    constexpr int kThreads = 8;
    constexpr int kParents = 20;
    for (const FirstReadCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.property << " of " << testing::PrintToString(std::wstring(c.parent)));
        // The parents are made in the multithreaded apartment, where the threads share them.
        const std::vector<std::wstring> problems = RunInMta(1, [&](int) -> std::wstring {
            for (int round = 0; round < kParents; ++round) {
                CComPtr<IUnknown> parent = CreateParent(c);
                if (!parent)
                    return L"no parent";
                CComPtr<IUnknown> children[kThreads];
                std::vector<std::wstring> failed = RunInMta(kThreads, [&](int index) -> std::wstring {
                    const HRESULT hr = c.read(parent, &children[index]);
                    return SUCCEEDED(hr) && children[index] ? L"" : L"a read failed";
                });
                if (!failed.empty())
                    return failed.front();
                for (const CComPtr<IUnknown>& child : children) {
                    if (!child.IsEqualObject(children[0]))
                        return L"threads got different children";
                }
                CComPtr<IUnknown> later;
                if (FAILED(c.read(parent, &later)) || !later.IsEqualObject(children[0]))
                    return L"a later read gets another child";
            }
            return L"";
        });
        for (const std::wstring& problem : problems)
            ADD_FAILURE() << testing::PrintToString(problem);
    }
}

TEST_F(FirstRead, ARefusedMakingClearsTheOutValueAndAnswersItsFailure)
{
    for (const FirstReadCase& c : kCases) {
        if (!c.refusable)
            continue;
        SCOPED_TRACE(testing::Message() << c.property << " of " << testing::PrintToString(std::wstring(c.parent)));
        CComPtr<IUnknown> parent = CreateParent(c);
        ASSERT_TRUE(parent);
        {
            RefusedComponent refused(c.refusable);
            CComPtr<IUnknown> none;
            EXPECT_TRUE(FAILED(c.read(parent, &none)));
            EXPECT_EQ(nullptr, none.p);
            EXPECT_TRUE(ThreadErrorDescribed());
        }
        CComPtr<IUnknown> made = ReadChild(c, parent, S_OK);
        EXPECT_TRUE(made);
        EXPECT_TRUE(made.IsEqualObject(ReadChild(c, parent, S_OK)));
    }
}

}  // namespace
