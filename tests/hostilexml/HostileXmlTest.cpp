// Hostile XML documents for every persistable class, deterministic and fast: the saved form of a
// new instance of each class, and of the sample page and group tree, with elements removed,
// doubled, moved and nested deep, hostile texts, foreign and broken types and versions. Each load
// answers with an HRESULT; what loads saves again and clones equal; nothing crashes or hangs,
// and once all is released the server can be unloaded.
#include <gtest/gtest.h>

#include <windows.h>

#include <comdef.h>

#include <string>

#include "ComEnvironment.h"
#include "HostSaveContext.h"
#include "HostileXml.h"
#include "RegisteredClassFactory.h"

using namespace hostile_xml;

namespace {

[[gnu::used]] const void* const kUsesCom = &kComEnvironment;

std::string Narrow(const std::wstring& text)
{
    return std::string(text.begin(), text.end());
}

}  // namespace

TEST(HostileXml, EveryLoadAnswersAndTheServerUnloads)
{
    {
        const std::vector<PersistableClass> classes = PersistableClasses();
        ASSERT_GT(classes.size(), 30u);
        const std::vector<Seed> seeds =
            Seeds(classes, ORVANE_SAMPLES L"\\sample-report.epf", ORVANE_SAMPLES L"\\sample-report.etf");
        unsigned loads = 0, faults = 0;
        for (const Seed& seed : seeds) {
            // Every element of a small document; of a large one, forty spread over it.
            const std::size_t elements = ElementCount(seed);
            const std::size_t step = elements > 40 ? elements / 40 : 1;
            for (std::size_t e = 0; e < elements; e += step) {
                for (int m = 0; m < kMutations; ++m) {
                    const auto mutation = static_cast<Mutation>(m);
                    // One choice per element and kind, walking through the choices; deep chains
                    // of 64 and 1,000 levels.
                    const auto choice = static_cast<std::uint32_t>(mutation == Mutation::Deep ? (e / step) % 2 : e / step + m);
                    CComPtr<IXMLDOMElement> root;
                    try {
                        root = Mutate(seed, classes, static_cast<std::uint32_t>(e), mutation, choice);
                    } catch (const _com_error&) {
                        continue;  // a mutation the document does not take
                    }
                    ++loads;
                    const std::string fault = LoadFault(seed, root);
                    if (!fault.empty() && ++faults <= 20)
                        ADD_FAILURE() << fault << ": " << Narrow(seed.cls->name) << ", element " << e << ", "
                                      << MutationName(mutation) << " " << choice;
                }
            }
        }
        EXPECT_GT(loads, 1000u);
    }
    for (const wchar_t* dll : {L"VelmoraDadided.dll", L"VxComponents.dll"}) {
        HMODULE module = GetModuleHandleW(dll);
        ASSERT_TRUE(module) << Narrow(dll);
        using CanUnloadNow = HRESULT(STDAPICALLTYPE*)();
        auto canUnload = reinterpret_cast<CanUnloadNow>(GetProcAddress(module, "DllCanUnloadNow"));
        ASSERT_TRUE(canUnload);
        EXPECT_EQ(S_OK, canUnload()) << Narrow(dll);
    }
}

// Found by the campaign: the sample group tree with a chain of nodes 20,000 levels deep below its
// last leaf (a child list and a node in turn) is refused, where its load once ran out of stack.
TEST(HostileXml, AGroupTreeNestedTwentyThousandLevelsDeepIsRefused)
{
    const std::vector<PersistableClass> classes = PersistableClasses();
    const std::vector<Seed> seeds =
        Seeds(classes, ORVANE_SAMPLES L"\\sample-report.epf", ORVANE_SAMPLES L"\\sample-report.etf");
    const Seed& tree = seeds.back();  // the sample group tree
    ASSERT_EQ(L"GroupTree", tree.cls->name);
    const std::size_t node = ElementIndex(tree, L"SubGroupNodes");
    ASSERT_LT(node, ElementCount(tree));
    CComPtr<IXMLDOMElement> root = Mutate(tree, classes, static_cast<std::uint32_t>(node), Mutation::Deep, 2);
    CComPtr<ISPersistXml> loaded;
    ASSERT_EQ(S_OK, CoCreateInstance(tree.cls->clsid, nullptr, CLSCTX_INPROC_SERVER, IID_ISPersistXml,
                                     reinterpret_cast<void**>(&loaded)));
    CComPtr<IXmlSaveContext> context;
    HostSaveContext* host = HostSaveContext::Create();
    context.Attach(host);
    host->factory.Attach(new RegisteredClassFactory);
    EXPECT_TRUE(FAILED(loaded->LoadXml(root, context)));
}
