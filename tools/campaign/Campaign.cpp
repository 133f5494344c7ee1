// The long hostile-input campaign: mutated page streams and group-tree streams through the
// registered factories, and mutated XML documents of every persistable class through the
// persistence interface, from a seed, in batches that each run in a child process of their own:
//   a crash   the child ends without finishing its batch (the case it was in is named)
//   a hang    one case runs over 2 seconds (the child is ended; the case is named)
//   a leak    after a batch DllCanUnloadNow of the server or its components does not answer S_OK,
//             or the child's working set keeps growing over its batch
//   a fault   a wrong answer: a failure without error information, a success without an object,
//             an object that does not walk or clone equal, a save that fails without a reason
// Each case is made from the seed and its number alone, so any case can be made again:
//
//     orvane_campaign [--seed=<n>] [--page=<n>] [--tree=<n>] [--xml=<n>] [--batch=<n>] [--jobs=<n>]
//                     [--out=<folder for the inputs of failed cases>]
//     orvane_campaign --write=<page|tree|xml> --seed=<n> --case=<n> <file>   (one case's input)
//     orvane_campaign --batch-of=<page|tree|xml> --seed=<n> --first=<n> --count=<n>   (cases run here)
#include <windows.h>
#include <comdef.h>
#include <msxml2.h>
#include <psapi.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "GeneratedStreams.h"
#include "HostileXml.h"
#include "Orvane.h"
#include "StreamRecords.h"
#include "TestStreamWriter.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"
#include "atl/CComVariant.h"

using namespace stream_records;

namespace {

constexpr DWORD kHangMilliseconds = 2000;

enum class Harness { Page, Tree, Xml };
const wchar_t* const kHarnessNames[] = {L"page", L"tree", L"xml"};

bool HarnessOf(const std::wstring& name, Harness* harness)
{
    for (int i = 0; i < 3; ++i)
        if (name == kHarnessNames[i]) {
            *harness = static_cast<Harness>(i);
            return true;
        }
    return false;
}

// What a child shares with its parent while it runs.
struct Progress {
    volatile LONG current;   // the case under way, -1 between cases
    volatile LONG finished;
    volatile LONG preparing;  // the case's input is being made (a crash then is the harness's own)
};

std::mt19937_64 CaseRandom(unsigned long long seed, unsigned long long index)
{
    // splitmix64 of both, so neighbouring cases differ in every bit
    unsigned long long z = seed * 0x9E3779B97F4A7C15ull + index + 0x632BE59BD9B4E019ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return std::mt19937_64(z ^ (z >> 31));
}

StreamBytes FileBytes(const std::wstring& path)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    return StreamBytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// ---- the streams --------------------------------------------------------------------------

std::vector<StreamBytes> PageFixtures()
{
    std::size_t records = 0;
    return {FileBytes(ORVANE_SAMPLES L"\\sample-report.epf"), PageStream(120, &records)};
}

std::vector<StreamBytes> TreeFixtures()
{
    std::size_t records = 0;
    TestStreamWriter hierarchy;
    TreeHeader(hierarchy, {2, 0x3, 5});
    TreeOptions(hierarchy, {7, 0x03});
    for (int i = 0; i < 10; ++i)
        TreeNode(hierarchy, {L"H" + std::to_wstring(i), {i}, i % 3, static_cast<std::uint16_t>(i % 4)});
    TreeClearOptions(hierarchy);
    TreeNode(hierarchy, {L"F", {4, 2}});
    End(hierarchy);
    return {FileBytes(ORVANE_SAMPLES L"\\sample-report.etf"), TreeStream(30, &records), hierarchy.Bytes()};
}

std::vector<std::size_t> RecordOffsets(const StreamBytes& bytes)
{
    std::vector<std::size_t> offsets;
    for (std::size_t at = 0; at + 6 <= bytes.size();) {
        offsets.push_back(at);
        std::uint32_t length = 0;
        std::memcpy(&length, &bytes[at + 2], 4);
        if (length > bytes.size())
            break;
        at += 6 + length;
    }
    return offsets;
}

template <class T>
void Put(StreamBytes& bytes, std::size_t at, T value)
{
    if (at + sizeof value <= bytes.size())
        std::memcpy(&bytes[at], &value, sizeof value);
}

// A record of the stream: [from, to).
std::pair<std::size_t, std::size_t> RecordAt(const StreamBytes& bytes, const std::vector<std::size_t>& offsets,
                                             std::size_t i)
{
    const std::size_t from = offsets[i];
    const std::size_t to = i + 1 < offsets.size() ? offsets[i + 1] : bytes.size();
    return {from, std::min(to, bytes.size())};
}

// One to three mutations of a fixture: cuts, bit flips, lying lengths, hostile values, records
// retagged, moved, doubled, dropped or flooded, two fixtures spliced, and for trees a chain of
// nodes nested deep.
StreamBytes MutatedStream(Harness harness, unsigned long long seed, unsigned long long index)
{
    static const std::vector<StreamBytes> pages = PageFixtures(), trees = TreeFixtures();
    const std::vector<StreamBytes>& fixtures = harness == Harness::Page ? pages : trees;
    std::mt19937_64 random = CaseRandom(seed, index);
    StreamBytes bytes = fixtures[random() % fixtures.size()];
    static const std::uint16_t pageTags[] = {0, 3, 5, 9, 11, 13, 14, 15, 16, 21, 43, 44, 46, 47, 67, 68, 76,
                                             81, 82, 83, 91, 92, 93, 94, 105, 26, 71, 111, 114, 116, 999};
    static const std::uint16_t treeTags[] = {0, 400, 401, 402, 403, 404, 405, 406, 1, 999};
    static const std::uint32_t values[] = {0, 1, 2, 0x7F, 0x80, 0xFF, 0x7FFF, 0x8000, 0xFFFF, 0x10000, 0x100000,
                                           0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF};
    for (unsigned steps = 1 + random() % 3; steps > 0 && !bytes.empty(); --steps) {
        const std::vector<std::size_t> offsets = RecordOffsets(bytes);
        const std::size_t records = offsets.size();
        switch (random() % 10) {
        case 0:
            bytes.resize(random() % bytes.size());
            break;
        case 1:
            for (unsigned flips = 1 + random() % 8; flips > 0; --flips)
                bytes[random() % bytes.size()] ^= static_cast<std::uint8_t>(1u << (random() % 8));
            break;
        case 2:
            if (records) {
                const std::size_t at = offsets[random() % records];
                std::uint32_t length = 0;
                std::memcpy(&length, &bytes[at + 2], 4);
                const std::uint32_t lies[] = {0, 1, length - 1, length + 1, length + 4, 0x7FFFFFFF, 0xFFFFFFFF,
                                              static_cast<std::uint32_t>(random())};
                Put(bytes, at + 2, lies[random() % std::size(lies)]);
            }
            break;
        case 3: {
            const std::size_t at = random() % bytes.size();
            const std::uint32_t v = values[random() % std::size(values)];
            if (random() % 2)
                Put(bytes, at, static_cast<std::uint16_t>(v));
            else
                Put(bytes, at, v);
            break;
        }
        case 4:
            if (records) {
                const std::uint16_t tag = harness == Harness::Page ? pageTags[random() % std::size(pageTags)]
                                                                   : treeTags[random() % std::size(treeTags)];
                Put(bytes, offsets[random() % records], tag);
            }
            break;
        case 5:
        case 6:
        case 7:
            if (records > 1) {
                const auto [from, to] = RecordAt(bytes, offsets, random() % records);
                const StreamBytes record(bytes.begin() + from, bytes.begin() + to);
                const int how = random() % 3;  // move, double, drop
                if (how != 1)
                    bytes.erase(bytes.begin() + from, bytes.begin() + to);
                if (how != 2) {
                    const std::vector<std::size_t> now = RecordOffsets(bytes);
                    const std::size_t at = now.empty() ? 0 : now[random() % now.size()];
                    bytes.insert(bytes.begin() + std::min(at, bytes.size()), record.begin(), record.end());
                }
            }
            break;
        case 8:
            if (records) {
                // A record flooded: the same record one to three thousand times in a row (more
                // makes pages whose save alone takes seconds in the XML parser's own calls).
                const auto [from, to] = RecordAt(bytes, offsets, random() % records);
                const StreamBytes record(bytes.begin() + from, bytes.begin() + to);
                StreamBytes flood;
                for (unsigned n = 1000 + random() % 2000; n > 0 && flood.size() < (4u << 20); --n)
                    flood.insert(flood.end(), record.begin(), record.end());
                bytes.insert(bytes.begin() + from, flood.begin(), flood.end());
            }
            break;
        case 9:
            if (harness == Harness::Tree && random() % 2) {
                // A chain of nodes, each one level below the last, after a header that allows it.
                TestStreamWriter w;
                const std::uint16_t depth = static_cast<std::uint16_t>(std::array<int, 4>{40, 300, 1000, 4000}[random() % 4]);
                TreeHeader(w, {depth, 0xFFFFFFFF, 1});
                std::vector<std::int32_t> path;
                for (std::uint16_t level = 0; level < depth; ++level) {
                    path.push_back(0);
                    TreeNode(w, {L"D", path, 1});
                }
                End(w);
                bytes = w.Bytes();
            } else {
                // Two fixtures spliced at record boundaries.
                const StreamBytes& other = fixtures[random() % fixtures.size()];
                const std::vector<std::size_t> theirs = RecordOffsets(other);
                const std::size_t cut = records ? offsets[random() % records] : 0;
                const std::size_t from = theirs.empty() ? 0 : theirs[random() % theirs.size()];
                bytes.resize(cut);
                bytes.insert(bytes.end(), other.begin() + from, other.end());
            }
            break;
        }
    }
    return bytes;
}

// ---- the checks of one request ------------------------------------------------------------

std::string FailureFault(HRESULT hr, IUnknown* result)
{
    if (result)
        return "a failure with an object";
    CComPtr<IErrorInfo> info;
    if (GetErrorInfo(0, &info) != S_OK || !info)
        return "a failure without error information (hr " + std::to_string(hr) + ")";
    return "";
}

// An empty document to save into, its root in root; false when no XML parser is installed.
bool SaveRoot(CComPtr<IXMLDOMElement>& root)
{
    CComPtr<IXMLDOMDocument> document;
    CLSID clsid;
    if (FAILED(CLSIDFromProgID(L"Msxml2.DOMDocument.6.0", &clsid)) && FAILED(CLSIDFromProgID(L"Msxml2.DOMDocument.3.0", &clsid)))
        return false;
    CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument, reinterpret_cast<void**>(&document));
    VARIANT_BOOL ok = VARIANT_FALSE;
    document->loadXML(CComBSTR(L"<Object xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"/>"), &ok);
    return document->get_documentElement(&root) == S_OK && root;
}

std::string SavesFault(IUnknown* object)
{
    CComPtr<IXMLDOMElement> root;
    if (!SaveRoot(root))
        return "";
    // A save may refuse, with its reason, a text that XML cannot hold (a stream may carry any
    // character); it must not fail silently.
    CComPtr<ISPersistXml> persist;
    if (FAILED(persist.QueryFrom(object)))
        return "an imported object that does not save";
    SetErrorInfo(0, nullptr);
    const HRESULT hr = persist->SaveXml(root, TRUE, nullptr);
    CComPtr<IErrorInfo> info;
    if (hr != S_OK && (SUCCEEDED(hr) || GetErrorInfo(0, &info) != S_OK || !info))
        return "an imported object that does not save, without error information";
    return "";
}

template <class I>
std::string ClonesFault(I* object)
{
    CComPtr<I> clone;
    VARIANT_BOOL equal = VARIANT_FALSE;
    if (object->Clone(VARIANT_TRUE, &clone) != S_OK || !clone || clone->Equals(object, &equal) != S_OK || !equal)
        return "an imported object that does not clone equal";
    return "";
}

std::string PageFault(IVMXEPFFactory* factory, const StreamBytes& bytes, unsigned long long index)
{
    SetErrorInfo(0, nullptr);
    CComPtr<IVMXPageObjectInstance> page;
    const HRESULT hr = factory->GetPageObject(TestStreamWriter::ByteArrayVariant(bytes), &page);
    if (FAILED(hr))
        return FailureFault(hr, page);
    if (hr != S_OK || !page)
        return "a success without a page";
    CComPtr<IVMXSectionInstances> sections;
    CComPtr<IVMXLineObjectInstances> lines;
    CComPtr<IVMXBoxObjectInstances> boxes;
    long count = 0;
    if (page->get_SectionInstances(&sections) != S_OK || !sections || sections->get_Count(&count) != S_OK)
        return "a page whose sections do not walk";
    for (long i = 0; i < count; ++i) {
        CComPtr<IVMXSectionInstance> section;
        CComBSTR name;
        CComPtr<IVMXGroupTreeNodeID> node;
        if (sections->get_Item(i, &section) != S_OK || !section || section->get_SectionName(&name) != S_OK ||
            section->get_GroupTreeNodeID(&node) != S_OK)
            return "a page whose sections do not walk";
    }
    if (page->get_LineObjectInstances(&lines) != S_OK || page->get_BoxObjectInstances(&boxes) != S_OK)
        return "a page whose lines and boxes do not walk";
    if (index % 8 == 0) {
        const std::string fault = ClonesFault(page.p);
        if (!fault.empty())
            return fault;
    }
    return index % 32 == 0 ? SavesFault(page) : "";
}

std::string WalkFault(IVMXGroupTreeNode* root)
{
    // Iteratively, so a deep tree does not need a deep stack here.
    std::vector<CComPtr<IVMXGroupTreeNode>> open{root};
    while (!open.empty()) {
        CComPtr<IVMXGroupTreeNode> node = open.back();
        open.pop_back();
        long count = 0;
        CComBSTR name;
        if (node->GetNumberOfLoadedSubgroups(&count) != S_OK || node->get_GroupName(&name) != S_OK)
            return "a tree that does not walk";
        for (long i = 0; i < count; ++i) {
            CComPtr<IVMXGroupTreeNode> child;
            if (node->GetNthSubgroup(i, &child) != S_OK)
                return "a tree that does not walk";
            if (child)
                open.push_back(child);
        }
    }
    return "";
}

std::string TreeFault(IVMXETFFactory* factory, const StreamBytes& bytes, unsigned long long index)
{
    SetErrorInfo(0, nullptr);
    CComPtr<IVMXGroupTree> tree;
    const HRESULT hr = factory->GetGroupTree(TestStreamWriter::ByteArrayVariant(bytes), &tree);
    if (FAILED(hr))
        return FailureFault(hr, tree);
    if (hr != S_OK || !tree)
        return "a success without a tree";
    CComPtr<IVMXGroupTreeNode> root;
    if (tree->get_TreeRoot(&root) != S_OK)
        return "a tree without a root";
    if (root) {
        const std::string fault = WalkFault(root);
        if (!fault.empty())
            return fault;
    }
    if (index % 8 == 0) {
        const std::string fault = ClonesFault(tree.p);
        if (!fault.empty())
            return fault;
    }
    return index % 32 == 0 ? SavesFault(tree) : "";
}

// ---- the XML documents --------------------------------------------------------------------

struct XmlWorld {
    std::vector<hostile_xml::PersistableClass> classes;
    std::vector<hostile_xml::Seed> seeds;
    XmlWorld()
        : classes(hostile_xml::PersistableClasses()),
          seeds(hostile_xml::Seeds(classes, ORVANE_SAMPLES L"\\sample-report.epf", ORVANE_SAMPLES L"\\sample-report.etf"))
    {
    }
};

struct XmlCase {
    const hostile_xml::Seed* seed = nullptr;
    CComPtr<IXMLDOMElement> root;
    std::string what;
};

XmlCase MutatedXml(const XmlWorld& world, unsigned long long seed, unsigned long long index)
{
    std::mt19937_64 random = CaseRandom(seed, index);
    // The sample page and tree (the last two seeds) carry most of the classes: a third of the cases.
    const std::size_t n = world.seeds.size();
    const std::size_t pick = random() % 3 == 0 ? n - 1 - random() % 2 : random() % n;
    const hostile_xml::Seed& s = world.seeds[pick];
    XmlCase c{&s, nullptr, ""};
    std::string what;
    for (unsigned steps = 1 + random() % 2; steps > 0; --steps) {
        const auto element = static_cast<std::uint32_t>(random());
        const auto mutation = static_cast<hostile_xml::Mutation>(random() % hostile_xml::kMutations);
        const auto choice = static_cast<std::uint32_t>(random());
        // Chained: the second step works on the first one's result.
        hostile_xml::Seed current{s.cls, s.xml};
        if (c.root) {
            CComBSTR xml;
            c.root->get_xml(&xml);
            current.xml = xml;
        }
        c.root = hostile_xml::Mutate(current, world.classes, element, mutation, choice);
        what += std::string(what.empty() ? "" : ", ") + hostile_xml::MutationName(mutation);
    }
    char name[64];
    WideCharToMultiByte(CP_UTF8, 0, s.cls->name.c_str(), -1, name, sizeof name, nullptr, nullptr);
    c.what = std::string(name) + ": " + what;
    return c;
}

// ---- a child's batch ----------------------------------------------------------------------

SIZE_T WorkingSet()
{
    PROCESS_MEMORY_COUNTERS counters{sizeof counters};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.WorkingSetSize;
}

// A crash ends the child at once with the exception's code, without a debugger.
LONG WINAPI EndOnCrash(EXCEPTION_POINTERS* exception)
{
    TerminateProcess(GetCurrentProcess(), exception->ExceptionRecord->ExceptionCode);
    return EXCEPTION_EXECUTE_HANDLER;
}

int RunBatch(Harness harness, unsigned long long seed, long first, long count, const std::wstring& progressName)
{
    // Without a progress name the batch runs on its own (a replay): a crash then shows the debugger's
    // backtrace.
    Progress own{-1, 0, -1};
    Progress* progress = &own;
    if (!progressName.empty()) {
        SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
        SetUnhandledExceptionFilter(EndOnCrash);
        HANDLE mapping = OpenFileMappingW(FILE_MAP_WRITE, FALSE, progressName.c_str());
        progress = mapping ? static_cast<Progress*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, sizeof(Progress)))
                           : nullptr;
        if (!progress)
            return 3;
    }
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 3;
    SIZE_T quarter = 0;
    {
        CComPtr<IVMXEPFFactory> pages;
        CComPtr<IVMXETFFactory> trees;
        CLSID clsid;
        if (harness == Harness::Page && SUCCEEDED(CLSIDFromProgID(L"VelmoraDadided.EPFFactory", &clsid)))
            CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IVMXEPFFactory),
                             reinterpret_cast<void**>(&pages));
        if (harness == Harness::Tree && SUCCEEDED(CLSIDFromProgID(L"VelmoraDadided.ETFFactory", &clsid)))
            CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IVMXETFFactory),
                             reinterpret_cast<void**>(&trees));
        std::unique_ptr<XmlWorld> world;
        if (harness == Harness::Xml)
            world = std::make_unique<XmlWorld>();
        if ((harness == Harness::Page && !pages) || (harness == Harness::Tree && !trees))
            return 3;
        for (long i = first; i < first + count; ++i) {
            std::string fault, what;
            if (progress == &own)
                std::fprintf(stderr, "case %ld\n", i);
            InterlockedExchange(&progress->preparing, i);
            if (harness == Harness::Xml) {
                XmlCase c;
                try {
                    c = MutatedXml(*world, seed, static_cast<unsigned long long>(i));
                } catch (const _com_error&) {
                    c.root.Release();  // a mutation the document does not take: no case
                }
                what = c.what;
                InterlockedExchange(&progress->preparing, -1);
                InterlockedExchange(&progress->current, i);
                if (c.root)
                    fault = hostile_xml::LoadFault(*c.seed, c.root);
            } else {
                const StreamBytes bytes = MutatedStream(harness, seed, static_cast<unsigned long long>(i));
                InterlockedExchange(&progress->preparing, -1);
                InterlockedExchange(&progress->current, i);
                fault = harness == Harness::Page ? PageFault(pages, bytes, i) : TreeFault(trees, bytes, i);
            }
            InterlockedExchange(&progress->current, -1);
            InterlockedIncrement(&progress->finished);
            if (!fault.empty())
                std::printf("fault %ld %s%s%s\n", i, fault.c_str(), what.empty() ? "" : " in ", what.c_str());
            if (i - first == count / 4)
                quarter = WorkingSet();
        }
    }
    const SIZE_T end = WorkingSet();
    for (const wchar_t* dll : {L"VelmoraDadided.dll", L"VxComponents.dll"}) {
        HMODULE module = GetModuleHandleW(dll);
        using CanUnloadNow = HRESULT(STDAPICALLTYPE*)();
        auto canUnload = module ? reinterpret_cast<CanUnloadNow>(GetProcAddress(module, "DllCanUnloadNow")) : nullptr;
        const HRESULT hr = canUnload ? canUnload() : S_OK;
        if (hr != S_OK)
            std::printf("leak %ls answers DllCanUnloadNow with 0x%08lX\n", dll, static_cast<unsigned long>(hr));
    }
    // A working set that grows by half and more than 32 MB from a quarter of the batch to its end.
    if (quarter && end > quarter + quarter / 2 && end - quarter > (32u << 20))
        std::printf("leak working set grew from %lu KB to %lu KB\n", static_cast<unsigned long>(quarter >> 10),
                    static_cast<unsigned long>(end >> 10));
    std::printf("done %ld %lu\n", count, static_cast<unsigned long>(end >> 10));
    std::fflush(stdout);
    CoUninitialize();
    return 0;
}

int WriteCase(Harness harness, unsigned long long seed, long index, const std::wstring& file)
{
    std::ofstream out(file.c_str(), std::ios::binary);
    if (harness != Harness::Xml) {
        const StreamBytes bytes = MutatedStream(harness, seed, static_cast<unsigned long long>(index));
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return out ? 0 : 1;
    }
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 1;
    {
        XmlWorld world;
        XmlCase c = MutatedXml(world, seed, static_cast<unsigned long long>(index));
        CComBSTR xml;
        c.root->get_xml(&xml);
        const int n = WideCharToMultiByte(CP_UTF8, 0, xml, static_cast<int>(xml.Length()), nullptr, 0, nullptr, nullptr);
        std::string text(n, '\0');
        WideCharToMultiByte(CP_UTF8, 0, xml, static_cast<int>(xml.Length()), &text[0], n, nullptr, nullptr);
        out << "<!-- " << c.what << " -->\n" << text;
    }
    CoUninitialize();
    return out ? 0 : 1;
}

// ---- the parent ---------------------------------------------------------------------------

struct Batch {
    Harness harness;
    long first, count;
};

struct Finding {
    const char* kind;  // crash, hang, leak, fault
    Harness harness;
    long index;        // -1: the batch as a whole
    std::string what;
};

std::wstring ProgramPath()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

class Child {
public:
    bool Start(const Batch& batch, unsigned long long seed, int slot)
    {
        this->batch = batch;
        static long serial = 0;
        const std::wstring id = std::to_wstring(GetCurrentProcessId()) + L"_" + std::to_wstring(++serial);
        const std::wstring name = L"orvane_campaign_" + id;
        m_mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(Progress), name.c_str());
        m_progress = static_cast<Progress*>(MapViewOfFile(m_mapping, FILE_MAP_WRITE, 0, 0, sizeof(Progress)));
        m_progress->current = -1;
        m_progress->finished = 0;
        m_progress->preparing = -1;
        wchar_t folder[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, folder);
        m_outputPath = std::wstring(folder) + L"orvane_campaign_" + id + L".txt";
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        HANDLE output = CreateFileW(m_outputPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        std::wstring command = L"\"" + ProgramPath() + L"\" --batch-of=" + kHarnessNames[static_cast<int>(batch.harness)] +
                               L" --seed=" + std::to_wstring(seed) + L" --first=" + std::to_wstring(batch.first) +
                               L" --count=" + std::to_wstring(batch.count) + L" --progress=" + name;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = startup.hStdError = output;
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        PROCESS_INFORMATION process{};
        const BOOL started =
            CreateProcessW(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
        CloseHandle(output);
        if (!started)
            return false;
        CloseHandle(process.hThread);
        m_process = process.hProcess;
        m_seen = -2;
        m_since = GetTickCount();
        (void)slot;
        return true;
    }

    HANDLE Process() const { return m_process; }
    bool Running() const { return m_process != nullptr; }

    // The case that has been under way longer than the hang limit, or -1.
    long Hung()
    {
        const long current = m_progress->current;
        const long finished = m_progress->finished;
        if (current != m_seen || finished != m_finished) {
            m_seen = current, m_finished = finished, m_since = GetTickCount();
            return -1;
        }
        return current >= 0 && GetTickCount() - m_since > kHangMilliseconds ? current : -1;
    }

    // Ends the child (when told to), collects what it reported; the cases still to do come back
    // in rest (count 0 when none).
    void Finish(bool kill, const char* killedFor, std::vector<Finding>& findings, Batch& rest, long& cases)
    {
        if (kill) {
            TerminateProcess(m_process, 0xDEAD);
            WaitForSingleObject(m_process, INFINITE);
        }
        DWORD exitCode = 0;
        GetExitCodeProcess(m_process, &exitCode);
        CloseHandle(m_process);
        m_process = nullptr;
        const long current = m_progress->current;
        const long finished = m_progress->finished;
        const long preparing = m_progress->preparing;
        UnmapViewOfFile(m_progress);
        CloseHandle(m_mapping);
        std::ifstream in(m_outputPath.c_str());
        bool done = false;
        for (std::string line; std::getline(in, line);) {
            if (line.compare(0, 6, "fault ") == 0) {
                const long index = std::strtol(line.c_str() + 6, nullptr, 10);
                findings.push_back({"fault", batch.harness, index, line.substr(line.find(' ', 6) + 1)});
            } else if (line.compare(0, 5, "leak ") == 0) {
                findings.push_back({"leak", batch.harness, -1,
                                    line.substr(5) + " (batch " + std::to_string(batch.first) + " to " +
                                        std::to_string(batch.first + batch.count - 1) + ")"});
            } else if (line.compare(0, 17, "harness failure: ") == 0) {
                findings.push_back({"harness", batch.harness, -1, line});
            } else if (line.compare(0, 5, "done ") == 0) {
                done = true;
            }
        }
        in.close();
        DeleteFileW(m_outputPath.c_str());
        rest = {batch.harness, 0, 0};
        if (done && !kill && exitCode == 0) {
            cases += batch.count;
            return;
        }
        if (!kill && (exitCode == 3 || exitCode == 4)) {
            // The harness could not set up or failed itself: no case of the server to blame.
            findings.push_back({"harness", batch.harness, -1, "the batch from case " + std::to_string(batch.first) +
                                                                  " failed to run (" + std::to_string(exitCode) + ")"});
            return;
        }
        // The case under way is the culprit; the batch goes on after it.
        const long culprit = current >= 0 ? current : preparing >= 0 ? preparing : batch.first + finished;
        char code[32];
        std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(exitCode));
        if (current < 0 && preparing >= 0)
            findings.push_back({"harness", batch.harness, culprit,
                                std::string("the making of the case's input ") + (kill ? "hung" : "crashed") +
                                    (kill ? "" : std::string(" with ") + code)});
        else
            findings.push_back({kill ? killedFor : "crash", batch.harness, culprit,
                                kill ? std::string("over 2 seconds") : std::string("the child ended with ") + code});
        cases += culprit - batch.first + 1;
        const long next = culprit + 1;
        if (next < batch.first + batch.count)
            rest = {batch.harness, next, batch.first + batch.count - next};
    }

    Batch batch{};

private:
    HANDLE m_process = nullptr;
    HANDLE m_mapping = nullptr;
    Progress* m_progress = nullptr;
    std::wstring m_outputPath;
    long m_seen = -2, m_finished = -1;
    DWORD m_since = 0;
};

long Argument(int argc, wchar_t** argv, const wchar_t* name, long fallback)
{
    const std::size_t n = std::wcslen(name);
    for (int i = 1; i < argc; ++i)
        if (std::wcsncmp(argv[i], name, n) == 0)
            return std::wcstol(argv[i] + n, nullptr, 10);
    return fallback;
}

std::wstring TextArgument(int argc, wchar_t** argv, const wchar_t* name)
{
    const std::size_t n = std::wcslen(name);
    for (int i = 1; i < argc; ++i)
        if (std::wcsncmp(argv[i], name, n) == 0)
            return argv[i] + n;
    return L"";
}

int RunCampaign(unsigned long long seed, const long counts[3], long batchSize, int jobs, const std::wstring& out)
{
    std::deque<Batch> queue;
    for (int h = 0; h < 3; ++h)
        for (long first = 0; first < counts[h]; first += batchSize)
            queue.push_back({static_cast<Harness>(h), first, std::min(batchSize, counts[h] - first)});
    std::vector<Child> children(static_cast<std::size_t>(jobs));
    std::vector<Finding> findings;
    long cases[3] = {0, 0, 0};
    long batches = 0;
    const DWORD start = GetTickCount();
    for (;;) {
        for (std::size_t i = 0; i < children.size(); ++i)
            if (!children[i].Running() && !queue.empty()) {
                if (!children[i].Start(queue.front(), seed, static_cast<int>(i))) {
                    std::fprintf(stderr, "cannot start a child\n");
                    return 2;
                }
                queue.pop_front();
            }
        std::vector<HANDLE> running;
        for (Child& c : children)
            if (c.Running())
                running.push_back(c.Process());
        if (running.empty())
            break;
        WaitForMultipleObjects(static_cast<DWORD>(running.size()), running.data(), FALSE, 100);
        for (Child& c : children) {
            if (!c.Running())
                continue;
            const bool ended = WaitForSingleObject(c.Process(), 0) == WAIT_OBJECT_0;
            const long hung = ended ? -1 : c.Hung();
            if (!ended && hung < 0)
                continue;
            Batch rest;
            const Harness harness = c.batch.harness;
            c.Finish(!ended, "hang", findings, rest, cases[static_cast<int>(harness)]);
            ++batches;
            if (rest.count)
                queue.push_front(rest);
            if (batches % 20 == 0)
                std::fprintf(stderr, "%ld batches, %ld page, %ld tree, %ld xml cases, %u s\n", batches, cases[0],
                             cases[1], cases[2], static_cast<unsigned>((GetTickCount() - start) / 1000));
        }
    }
    int crashes = 0, hangs = 0, leaks = 0, faults = 0, harnessFailures = 0;
    for (const Finding& f : findings) {
        const std::string kind = f.kind;
        crashes += kind == "crash", hangs += kind == "hang", leaks += kind == "leak", faults += kind == "fault";
        harnessFailures += kind == "harness";
    }
    std::printf("seed %llu: %ld page streams, %ld group-tree streams, %ld XML documents in %ld batches, %u s\n", seed,
                cases[0], cases[1], cases[2], batches, static_cast<unsigned>((GetTickCount() - start) / 1000));
    std::printf("crashes %d, hangs %d, leaks %d, wrong answers %d, harness failures %d\n", crashes, hangs, leaks,
                faults, harnessFailures);
    int listed = 0;
    for (const Finding& f : findings) {
        if (++listed > 200)
            break;
        std::wstring file;
        if (f.index >= 0 && !out.empty() && std::string(f.kind) != "harness") {
            const wchar_t* harness = kHarnessNames[static_cast<int>(f.harness)];
            file = out + L"\\" + harness + L"-" + std::to_wstring(seed) + L"-" + std::to_wstring(f.index) +
                   (f.harness == Harness::Xml ? L".xml" : L".bin");
            DWORD exitCode = 1;
            RunProgram(L"\"" + ProgramPath() + L"\" --write=" + harness + L" --seed=" + std::to_wstring(seed) +
                           L" --case=" + std::to_wstring(f.index) + L" \"" + file + L"\"",
                       &exitCode);
            if (exitCode != 0)
                file.clear();
        }
        std::printf("%s %ls case %ld: %s%s%ls\n", f.kind, kHarnessNames[static_cast<int>(f.harness)], f.index,
                    f.what.c_str(), file.empty() ? "" : " -> ", file.c_str());
    }
    return crashes + hangs + leaks + faults + harnessFailures ? 1 : 0;
}

}  // namespace

int Main(int argc, wchar_t** argv);

int wmain(int argc, wchar_t** argv)
{
    // A failure of the harness itself (not of the server): one line and exit code 4.
    try {
        return Main(argc, argv);
    } catch (const _com_error& e) {
        std::printf("harness failure: 0x%08lX\n", static_cast<unsigned long>(e.Error()));
    } catch (const std::exception& e) {
        std::printf("harness failure: %s\n", e.what());
    }
    std::fflush(stdout);
    return 4;
}

int Main(int argc, wchar_t** argv)
{
    const unsigned long long seed = static_cast<unsigned long long>(Argument(argc, argv, L"--seed=", 1));
    Harness harness;
    const std::wstring batchOf = TextArgument(argc, argv, L"--batch-of=");
    if (!batchOf.empty() && HarnessOf(batchOf, &harness))
        return RunBatch(harness, seed, Argument(argc, argv, L"--first=", 0), Argument(argc, argv, L"--count=", 0),
                        TextArgument(argc, argv, L"--progress="));
    const std::wstring write = TextArgument(argc, argv, L"--write=");
    if (!write.empty()) {
        if (!HarnessOf(write, &harness) || argc < 5)
            return 2;
        return WriteCase(harness, seed, Argument(argc, argv, L"--case=", 0), argv[argc - 1]);
    }
    const long counts[3] = {Argument(argc, argv, L"--page=", 100000), Argument(argc, argv, L"--tree=", 100000),
                            Argument(argc, argv, L"--xml=", 10000)};
    return RunCampaign(seed, counts, std::max(1L, Argument(argc, argv, L"--batch=", 1000)),
                       static_cast<int>(std::max(1L, Argument(argc, argv, L"--jobs=", 4))), TextArgument(argc, argv, L"--out="));
}
