// Hostile XML documents for every persistable class, deterministic and fast: the saved form of a
// new instance of each class, and of the sample page and group tree, with elements removed,
// doubled, moved and nested deep, hostile texts, foreign and broken types and versions, ids of
// ancestors and chains of objects in VARIANT properties. Each load answers with an HRESULT; what
// loads saves again and clones equal; nothing crashes or hangs, and once all is released the
// server can be unloaded.
//
// The cases are dealt out to shards, which CTest runs side by side: the argument
// --shard=<i>/<n> (after the test framework's own) runs every n-th case from the i-th on; without
// it, all cases run.
#include <gtest/gtest.h>

#include <windows.h>

#include <comdef.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "ComClient.h"
#include "ComEnvironment.h"
#include "HostSaveContext.h"
#include "HostileXml.h"
#include "RegisteredClassFactory.h"
#include "ThreadStart.h"
#include "VisitGuard.h"
#include "atl/CComBSTR.h"
#include "atl/CComVariant.h"

using namespace hostile_xml;

namespace {

[[gnu::used]] const void* const kUsesCom = &kComEnvironment;

unsigned g_shard = 0;
unsigned g_shards = 1;

std::string Narrow(const std::wstring& text)
{
    return std::string(text.begin(), text.end());
}

std::vector<Seed> SampleSeeds(const std::vector<PersistableClass>& classes)
{
    return Seeds(classes, ORVANE_SAMPLES L"\\sample-report.epf", ORVANE_SAMPLES L"\\sample-report.etf");
}

// The seed of the class named.
const Seed* SeedNamed(const std::vector<Seed>& seeds, const wchar_t* name)
{
    for (const Seed& seed : seeds)
        if (seed.cls->name == name)
            return &seed;
    return nullptr;
}

// The load of root into a new instance of the seed's class, with a host's context whose factory
// makes the registered classes.
HRESULT Load(const Seed& seed, IXMLDOMElement* root)
{
    CComPtr<ISPersistXml> loaded;
    HRESULT hr = CoCreateInstance(seed.cls->clsid, nullptr, CLSCTX_INPROC_SERVER, IID_ISPersistXml,
                                  reinterpret_cast<void**>(&loaded));
    if (FAILED(hr))
        return hr;
    CComPtr<IXmlSaveContext> context;
    HostSaveContext* host = HostSaveContext::Create();
    context.Attach(host);
    host->factory.Attach(new RegisteredClassFactory);
    SetErrorInfo(0, nullptr);
    return loaded->LoadXml(root, context);
}

}  // namespace

TEST(HostileXml, EveryLoadAnswersAndTheServerUnloads)
{
    {
        const std::vector<PersistableClass> classes = PersistableClasses();
        ASSERT_GT(classes.size(), 30u);
        const std::vector<Seed> seeds = SampleSeeds(classes);
        unsigned cases = 0, loads = 0, faults = 0;
        for (const Seed& seed : seeds) {
            // Every element of a small document; of a large one, forty spread over it.
            const std::size_t elements = ElementCount(seed);
            const std::size_t step = elements > 40 ? elements / 40 : 1;
            for (std::size_t e = 0; e < elements; e += step) {
                for (int m = 0; m < kMutations; ++m) {
                    if (cases++ % g_shards != g_shard)
                        continue;
                    const auto mutation = static_cast<Mutation>(m);
                    // One choice per element and kind, walking through the choices; deep chains
                    // of 64 and 1,000 levels.
                    const bool deep = mutation == Mutation::Deep || mutation == Mutation::VariantChain;
                    const auto choice = static_cast<std::uint32_t>(deep ? (e / step) % 2 : e / step + m);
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
        EXPECT_GT(loads, 1000u / g_shards);
    }
    ExpectDllsCanUnload();
}

// Found by the campaign: the sample group tree with a chain of nodes 20,000 levels deep below its
// last leaf (a child list and a node in turn) is refused, where its load once ran out of stack;
// so is a chain of 20,000 text elements, each in the NeedsToJoinTheNext of the one above.
TEST(HostileXml, ChainsNestedTwentyThousandLevelsDeepAreRefused)
{
    const std::vector<PersistableClass> classes = PersistableClasses();
    const std::vector<Seed> seeds = SampleSeeds(classes);
    const Seed* tree = &seeds.back();  // the sample group tree
    const Seed* text = SeedNamed(seeds, L"RuntimeParagraphTextElement");
    ASSERT_TRUE(text);
    ASSERT_EQ(L"GroupTree", tree->cls->name);
    const std::size_t node = ElementIndex(*tree, L"SubGroupNodes");
    ASSERT_LT(node, ElementCount(*tree));
    const std::size_t joins = ElementIndex(*text, L"NeedsToJoinTheNext");
    ASSERT_LT(joins, ElementCount(*text));
    struct Case {
        const Seed* seed;
        std::size_t element;
        Mutation mutation;
    } cases[] = {{tree, node, Mutation::Deep}, {text, joins, Mutation::VariantChain}};
    for (const Case& c : cases) {
        SCOPED_TRACE(MutationName(c.mutation));
        CComPtr<IXMLDOMElement> root = Mutate(*c.seed, classes, static_cast<std::uint32_t>(c.element), c.mutation, 2);
        EXPECT_EQ(kNestingTooDeep, Load(*c.seed, root));
        SetErrorInfo(0, nullptr);  // the error object of the refusal
    }
    ExpectDllsCanUnload();
}

// Found by an audit: an element that refers by id to an object whose own load has not finished
// (an OLAP section head whose collection names the grid above it) made the grid its own
// descendant, a cycle no release could free. Such a reference fails the load; a reference to an
// object loaded before resolves to that object.
TEST(HostileXml, AReferenceToAnObjectStillLoadingFailsTheLoad)
{
    const std::vector<PersistableClass> classes = PersistableClasses();
    const std::vector<Seed> seeds = SampleSeeds(classes);
    const Seed& page = seeds[seeds.size() - 2];  // the sample page
    ASSERT_EQ(L"PageObjectInstance", page.cls->name);
    {
        // The OLAP grid, and the first item of its section head's collection with the grid's id.
        CComPtr<IXMLDOMElement> root = Parsed(page);
        for (const wchar_t* path : {L"//ReportObjectInstance[SectionHeadingInstance]",
                                    L"//InSectHeadObjectInstances/ReportObjectInstance"}) {
            CComPtr<IXMLDOMNode> node;
            ASSERT_EQ(S_OK, root->selectSingleNode(CComBSTR(path), &node));
            CComPtr<IXMLDOMElement> element;
            ASSERT_EQ(S_OK, node->QueryInterface(IID_IXMLDOMElement, reinterpret_cast<void**>(&element)));
            ASSERT_EQ(S_OK, element->setAttribute(CComBSTR(L"id"), CComVariant(L"7")));
        }
        EXPECT_EQ(kCyclicObjectGraph, Load(page, root));
        EXPECT_NE(std::wstring::npos, ThreadErrorDescription().find(L"has not finished"));
    }
    ExpectDllsCanUnload();

    // The last section naming the first by its id: both are the one object.
    CComPtr<IXMLDOMElement> root = Parsed(page);
    CComPtr<IXMLDOMNode> first, copy, parent, added;
    ASSERT_EQ(S_OK, root->selectSingleNode(CComBSTR(L"SectionInstances/SectionInstance"), &first));
    CComPtr<IXMLDOMElement> firstSection;
    ASSERT_EQ(S_OK, first->QueryInterface(IID_IXMLDOMElement, reinterpret_cast<void**>(&firstSection)));
    ASSERT_EQ(S_OK, firstSection->setAttribute(CComBSTR(L"id"), CComVariant(L"5")));
    ASSERT_EQ(S_OK, first->cloneNode(VARIANT_FALSE, &copy));
    ASSERT_EQ(S_OK, first->get_parentNode(&parent));
    ASSERT_EQ(S_OK, parent->appendChild(copy, &added));
    CComPtr<IVMXPageObjectInstance> loaded = CreateAs<IVMXPageObjectInstance>(L"VelmoraDadided.PageObjectInstance");
    CComPtr<ISPersistXml> persist;
    ASSERT_EQ(S_OK, persist.QueryFrom(loaded));
    CComPtr<IXmlSaveContext> context;
    HostSaveContext* host = HostSaveContext::Create();
    context.Attach(host);
    host->factory.Attach(new RegisteredClassFactory);
    ASSERT_EQ(S_OK, persist->LoadXml(root, context));
    CComPtr<IVMXSectionInstances> sections;
    ASSERT_EQ(S_OK, loaded->get_SectionInstances(&sections));
    long count = 0;
    ASSERT_EQ(S_OK, sections->get_Count(&count));
    ASSERT_GE(count, 2);
    CComPtr<IVMXSectionInstance> one, other;
    ASSERT_EQ(S_OK, sections->get_Item(0, &one));
    ASSERT_EQ(S_OK, sections->get_Item(count - 1, &other));
    EXPECT_EQ(one, other);
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--shard=", 8) == 0) {
            char* end = nullptr;
            g_shard = static_cast<unsigned>(std::strtoul(argv[i] + 8, &end, 10));
            if (end && *end == '/')
                g_shards = static_cast<unsigned>(std::strtoul(end + 1, nullptr, 10));
            if (g_shards == 0 || g_shard >= g_shards) {
                std::fprintf(stderr, "--shard=<i>/<n> with i below n\n");
                return 2;
            }
        }
    }
    return EndTestProgram(RUN_ALL_TESTS());
}
