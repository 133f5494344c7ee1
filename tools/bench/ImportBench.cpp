// The import benchmark: generated page streams of about 2,000, 20,000 and 200,000 records and
// group-tree streams of 10,000 and 100,000 nodes, each timed warm in this process over many runs,
// side by side on the same bytes:
//   A   the import through the registered factory, end to end (the release of the result apart)
//   A1  the page import's read phase alone (records read and linked, nothing built)
//   B   a bare scan of the bytes through the record reader (every record stepped, every body read)
//   C   loading the same object from its XML form through the persistence interface (the parse
//       of the XML text into a document apart)
//   D   a memory copy of the stream bytes
// and the peak working set of one import per record, measured in a child process of its own.
//
//     orvane_bench [--quick]        the table (--quick: the two smaller pages and trees only)
//     orvane_bench --threads [records] [seconds]   imports per second by thread count (ThreadThroughput.h)
//     orvane_bench --check          each page once, untimed: its string counts and its XML copy compared
//     orvane_bench --peak=<page|tree> <stream file> <records>   (the child's part)
#include <windows.h>
#include <msxml2.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "EPFFactory.h"
#include "GeneratedStreams.h"
#include "HostSaveContext.h"
#include "ObjectCreation.h"
#include "Orvane.h"
#include "PageStreamRecords.h"
#include "RegisteredClassFactory.h"
#include "StreamRecords.h"
#include "StringArena.h"
#include "ThreadThroughput.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"
#include "atl/CComVariant.h"
#include "components/ComponentClassIds.h"

using namespace stream_records;

namespace {

// Keeps the copies of D from being optimized away.
volatile std::uint8_t g_sink;

void Check(HRESULT hr, const char* what)
{
    if (FAILED(hr)) {
        std::fprintf(stderr, "%s failed: 0x%08lX\n", what, static_cast<unsigned long>(hr));
        std::exit(1);
    }
}

// ---- timing -------------------------------------------------------------------------------

double Now()
{
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct Stat {
    double median = 0, spread = 0;  // seconds; spread: (90th - 10th percentile) / median
    int runs = 0;
};

Stat Summarize(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    Stat s;
    s.runs = static_cast<int>(samples.size());
    s.median = samples[samples.size() / 2];
    const double low = samples[samples.size() / 10], high = samples[samples.size() - 1 - samples.size() / 10];
    s.spread = s.median > 0 ? (high - low) / s.median : 0;
    return s;
}

// Runs the step once to warm up, then again and again: at least 9 runs and about a second and a
// half, at most 101; a step whose warm-up took over 2 seconds runs 3 times. The step gives the
// seconds of its timed parts (one or two).
std::vector<Stat> Measure(const std::function<std::vector<double>()>& step)
{
    const double warm = Now();
    step();
    const std::size_t least = Now() - warm > 2 ? 3 : 9;
    std::vector<std::vector<double>> samples;
    const double start = Now();
    while (samples.empty() || samples[0].size() < least || (Now() - start < 1.5 && samples[0].size() < 101)) {
        const std::vector<double> times = step();
        samples.resize(times.size());
        for (std::size_t i = 0; i < times.size(); ++i)
            samples[i].push_back(times[i]);
    }
    std::vector<Stat> stats;
    for (auto& s : samples)
        stats.push_back(Summarize(s));
    return stats;
}

CComVariant ByteVariant(const StreamBytes& bytes)
{
    return TestStreamWriter::ByteArrayVariant(bytes);
}

template <class I>
CComPtr<I> Create(const wchar_t* progId)
{
    CLSID clsid;
    Check(CLSIDFromProgID(progId, &clsid), "CLSIDFromProgID");
    CComPtr<I> object;
    Check(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, __uuidof(I), reinterpret_cast<void**>(&object)),
          "CoCreateInstance");
    return object;
}

CComPtr<IXMLDOMDocument> NewDocument()
{
    CLSID clsid;
    if (FAILED(CLSIDFromProgID(L"Msxml2.DOMDocument.6.0", &clsid)))
        Check(CLSIDFromProgID(L"Msxml2.DOMDocument.3.0", &clsid), "MSXML");
    CComPtr<IXMLDOMDocument> document;
    Check(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument,
                           reinterpret_cast<void**>(&document)),
          "DOMDocument");
    return document;
}

// The document element of the XML text; null when the parser cannot take the text (a page of
// hundreds of thousands of records is more than it can hold in a 32-bit process).
CComPtr<IXMLDOMElement> TryParse(const CComBSTR& xml)
{
    CComPtr<IXMLDOMDocument> document = NewDocument();
    VARIANT_BOOL ok = VARIANT_FALSE;
    Check(document->loadXML(xml, &ok), "loadXML");
    CComPtr<IXMLDOMElement> root;
    if (ok == VARIANT_TRUE)
        Check(document->get_documentElement(&root), "documentElement");
    return root;
}

CComPtr<IXMLDOMElement> Parse(const CComBSTR& xml)
{
    CComPtr<IXMLDOMElement> root = TryParse(xml);
    if (!root) {
        std::fprintf(stderr, "loadXML cannot parse the XML text of %u characters\n", xml.Length());
        std::exit(1);
    }
    return root;
}

// The object's XML form, under the root element <tag> of a new document.
CComPtr<IXMLDOMElement> SavedRoot(IUnknown* object, const wchar_t* tag)
{
    const std::wstring text = std::wstring(L"<") + tag + L" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"/>";
    CComPtr<IXMLDOMElement> root = Parse(CComBSTR(text.c_str()));
    CComPtr<ISPersistXml> persist;
    Check(persist.QueryFrom(object), "ISPersistXml");
    Check(persist->SaveXml(root, TRUE, nullptr), "SaveXml");
    return root;
}

// The object of the ProgID loaded from its XML form under root, with the host's object factory.
template <class I>
CComPtr<I> LoadFromXml(IXMLDOMElement* root, const wchar_t* progId)
{
    CComPtr<IXmlSaveContext> context;
    HostSaveContext* host = HostSaveContext::Create();
    context.Attach(host);
    host->factory.Attach(new RegisteredClassFactory);
    CComPtr<I> loaded = Create<I>(progId);
    CComPtr<ISPersistXml> persist;
    Check(persist.QueryFrom(loaded), "ISPersistXml");
    Check(persist->LoadXml(root, context), "LoadXml");
    return loaded;
}

// B: every record stepped and its whole body read, on a byte array loaded with the bytes as the
// import loads it.
double Scan(ITSLVReader* reader, const CComVariant& data, std::vector<BYTE>& body)
{
    const double t0 = Now();
    CComPtr<ICommonByteArray> bytes;
    Check(CoCreateInstance(CLSID_CommonByteArray, nullptr, CLSCTX_INPROC_SERVER, IID_ICommonByteArray,
                           reinterpret_cast<void**>(&bytes)),
          "byte array");
    Check(bytes->LoadFromSafeArray(data.parray, VARIANT_FALSE), "LoadFromSafeArray");
    CComPtr<IStream> stream;
    Check(stream.QueryFrom(bytes), "IStream");
    Check(reader->Attach(stream), "Attach");
    for (;;) {
        USHORT tag = 0;
        VARIANT_BOOL atEnd = VARIANT_FALSE;
        Check(reader->NextRecord(&tag, &atEnd), "NextRecord");
        if (atEnd)
            break;
        ULONG left = 0;
        reader->GetBytesLeft(&left);
        if (left > body.size())
            body.resize(left);
        VARIANT_BOOL end = VARIANT_FALSE;
        if (left)
            Check(reader->ReadBytes(body.data(), left, &end), "ReadBytes");
    }
    reader->Attach(nullptr);
    return Now() - t0;
}

// Counts what the task allocator hands out while it is registered: the BSTRs among it are the
// strings the import copies out of the arena into strings of their own. It lives as long as the
// process, since the allocator calls it again when a block made under it is freed.
class CountingSpy : public IMallocSpy {
public:
    bool counting = false;
    std::size_t allocations = 0, bytes = 0;
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override
    {
        if (riid == IID_IUnknown || riid == IID_IMallocSpy) {
            *ppv = this;
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP_(SIZE_T) PreAlloc(SIZE_T cbRequest) override
    {
        if (counting) {
            ++allocations;
            bytes += cbRequest;
        }
        return cbRequest;
    }
    STDMETHODIMP_(void*) PostAlloc(void* pActual) override { return pActual; }
    STDMETHODIMP_(void*) PreFree(void* pRequest, BOOL) override { return pRequest; }
    STDMETHODIMP_(void) PostFree(BOOL) override {}
    STDMETHODIMP_(SIZE_T) PreRealloc(void* pRequest, SIZE_T cbRequest, void** ppNewRequest, BOOL) override
    {
        *ppNewRequest = pRequest;
        return cbRequest;
    }
    STDMETHODIMP_(void*) PostRealloc(void* pActual, BOOL) override { return pActual; }
    STDMETHODIMP_(void*) PreGetSize(void* pRequest, BOOL) override { return pRequest; }
    STDMETHODIMP_(SIZE_T) PostGetSize(SIZE_T cbActual, BOOL) override { return cbActual; }
    STDMETHODIMP_(void*) PreDidAlloc(void* pRequest, BOOL) override { return pRequest; }
    STDMETHODIMP_(int) PostDidAlloc(void*, BOOL, int fActual) override { return fActual; }
    STDMETHODIMP_(void) PreHeapMinimize() override {}
    STDMETHODIMP_(void) PostHeapMinimize() override {}
};

// The task-allocator blocks and bytes of one import of the page through the registered factory.
// The spy, once registered, stays (the allocator keeps calling it for the blocks made under it),
// so this runs after every timing.
StreamStrings ImportAllocations(const CComVariant& data)
{
    static CountingSpy* spy = nullptr;
    if (!spy) {
        spy = new CountingSpy;
        Check(CoRegisterMallocSpy(spy), "CoRegisterMallocSpy");
    }
    CComPtr<IVMXEPFFactory> factory = Create<IVMXEPFFactory>(L"VelmoraDadided.EPFFactory");
    CComPtr<IVMXPageObjectInstance> page;
    spy->allocations = spy->bytes = 0;
    spy->counting = true;
    const HRESULT hr = factory->GetPageObject(data, &page);
    spy->counting = false;
    Check(hr, "GetPageObject");
    return {spy->allocations, spy->bytes};
}

struct Row {
    const char* what;
    std::size_t records = 0, bytes = 0;
    Stat a, release, a1, b, c, parse, d;
    bool hasA1 = false;
    double peakPerRecord = 0;
    // The page's strings: those of the stream (not empty) and those the read copied into the
    // arena, with their bytes (the arena's with their terminators).
    bool hasStrings = false;
    StreamStrings stream, arena;
    std::size_t target = 0;
    StreamStrings taskAllocations;  // during one import through the registered factory
    const char* xmlCopyEqual = "n/a";
    std::size_t xmlCharacters = 0;
    bool xmlCopyFromText = false;  // the copy loaded from the parsed text, else from the saved document
    bool cParsed = true;           // C loaded from the parsed text, else from the saved document
};

// Set when an imported page and its XML-loaded copy differ.
bool g_mismatch = false;

double PeakPerRecord(const char* kind, const StreamBytes& bytes, std::size_t records)
{
    wchar_t folder[MAX_PATH] = {}, program[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    const std::wstring file = std::wstring(folder) + L"orvane_bench_stream.bin";
    std::ofstream(file.c_str(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    DWORD exitCode = 1;
    const std::wstring kindText(kind, kind + std::strlen(kind));
    const std::string out = RunProgram(L"\"" + std::wstring(program) + L"\" --peak=" + kindText + L" \"" + file +
                                           L"\" " + std::to_wstring(records),
                                       &exitCode);
    DeleteFileW(file.c_str());
    return exitCode == 0 ? std::atof(out.c_str()) : -1;
}

// B, C and D on the bytes of the stream and the saved form of its import, and the peak working
// set of one import: the same for both kinds of stream.
template <class I>
void MeasureTheRest(Row& row, const StreamBytes& bytes, const CComVariant& data, CComPtr<I> imported,
                    const wchar_t* tag, const wchar_t* progId, const char* kind)
{
    CComPtr<ITSLVReader> reader;
    Check(CoCreateInstance(CLSID_TSLVReader, nullptr, CLSCTX_INPROC_SERVER, IID_ITSLVReader,
                           reinterpret_cast<void**>(&reader)),
          "record reader");
    std::vector<BYTE> body;
    row.b = Measure([&] { return std::vector<double>{Scan(reader, data, body)}; })[0];

    // The saved text is parsed anew for each load; a form whose text the parser cannot hold is
    // loaded from the saved document itself, without a parse.
    CComPtr<IXMLDOMElement> saved = SavedRoot(imported, tag);
    imported.Release();
    CComBSTR xml;
    if (SUCCEEDED(saved->get_xml(&xml)) && xml.Length() > 0 && TryParse(xml))
        saved.Release();
    else
        xml.Empty();
    row.cParsed = !saved;
    auto c = Measure([&] {
        const double t0 = Now();
        CComPtr<IXMLDOMElement> root = saved ? saved : Parse(xml);
        const double t1 = Now();
        CComPtr<I> loaded = LoadFromXml<I>(root, progId);
        return std::vector<double>{Now() - t1, t1 - t0};
    });
    row.c = c[0], row.parse = c[1];

    std::vector<std::uint8_t> copy(bytes.size());
    row.d = Measure([&] {
        const double t0 = Now();
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        const double t = Now() - t0;
        g_sink = copy[copy.size() / 2];
        return std::vector<double>{t};
    })[0];
    row.peakPerRecord = PeakPerRecord(kind, bytes, row.records);
}

// A and the release: the import through the factory, timed apart from the release of its result.
template <class Import>
void MeasureImport(Row& row, const Import& import)
{
    auto a = Measure([&] {
        const double t0 = Now();
        auto result = import();
        const double t1 = Now();
        result.Release();
        return std::vector<double>{t1 - t0, Now() - t1};
    });
    row.a = a[0], row.release = a[1];
}

// The imported page and the page loaded from its XML form must be equal, both ways; a mismatch
// is reported loudly and fails the run.
void CheckXmlCopy(Row& row, const CComPtr<IVMXPageObjectInstance>& page)
{
    CComPtr<IXMLDOMElement> saved = SavedRoot(page, L"Page");
    CComPtr<IXMLDOMElement> root;
    {
        CComBSTR xml;
        Check(saved->get_xml(&xml), "get_xml");
        row.xmlCharacters = xml.Length();
        root = TryParse(xml);
    }
    row.xmlCopyFromText = root != nullptr;
    if (root)
        saved.Release();
    else
        root = saved;  // the saved document itself: its text is too large for the parser
    CComPtr<IVMXPageObjectInstance> loaded = LoadFromXml<IVMXPageObjectInstance>(root, L"VelmoraDadided.PageObjectInstance");
    VARIANT_BOOL there = VARIANT_FALSE, back = VARIANT_FALSE;
    Check(page->Equals(loaded, &there), "Equals");
    Check(loaded->Equals(page, &back), "Equals");
    const bool equal = there == VARIANT_TRUE && back == VARIANT_TRUE;
    row.xmlCopyEqual = equal ? "yes" : "NO";
    if (!equal) {
        std::fprintf(stderr, "*** MISMATCH: the page of %zu records and its XML-loaded copy differ (%s) ***\n",
                     row.records, there == VARIANT_TRUE ? "the copy's Equals says so" : "the page's Equals says so");
        g_mismatch = true;
    }
}

Row BenchPage(std::size_t target)
{
    Row row{"page"};
    row.target = target;
    const StreamBytes bytes = PageStream(target, &row.records, &row.stream);
    row.bytes = bytes.size();
    const CComVariant data = ByteVariant(bytes);
    CComPtr<IVMXEPFFactory> factory = Create<IVMXEPFFactory>(L"VelmoraDadided.EPFFactory");
    auto import = [&] {
        CComPtr<IVMXPageObjectInstance> page;
        Check(factory->GetPageObject(data, &page), "GetPageObject");
        return page;
    };
    MeasureImport(row, import);

    CComPtr<CComObject<CEPFFactory>> reading;
    Check(CreateObject<CEPFFactory>(reading), "the page factory's class");
    row.a1 = Measure([&] {
        const double t0 = Now();
        Check(reading->ReadPageRecords(data), "ReadPageRecords");
        return std::vector<double>{Now() - t0};
    })[0];
    row.hasA1 = true;
    const StringArena* arena = reading->GetRequestArena();
    row.arena = {arena->GetStreamStringCount(), arena->GetStreamStringBytes()};
    row.hasStrings = true;
    CheckXmlCopy(row, import());
    MeasureTheRest(row, bytes, data, import(), L"Page", L"VelmoraDadided.PageObjectInstance", "page");
    return row;
}

Row BenchTree(std::size_t target)
{
    Row row{"tree"};
    const StreamBytes bytes = TreeStream(target, &row.records);
    row.bytes = bytes.size();
    const CComVariant data = ByteVariant(bytes);
    auto importBy = [&](IVMXETFFactory* factory) {
        CComPtr<IVMXGroupTree> tree;
        Check(factory->GetGroupTree(data, &tree), "GetGroupTree");
        return tree;
    };
    // The factory keeps the last tree's root until its next request: each run has a factory of its
    // own, made before the clock starts, and the release is the tree's and then the factory's.
    auto a = Measure([&] {
        CComPtr<IVMXETFFactory> factory = Create<IVMXETFFactory>(L"VelmoraDadided.ETFFactory");
        const double t0 = Now();
        CComPtr<IVMXGroupTree> tree = importBy(factory);
        const double t1 = Now();
        tree.Release();
        factory.Release();
        return std::vector<double>{t1 - t0, Now() - t1};
    });
    row.a = a[0], row.release = a[1];
    CComPtr<IVMXETFFactory> factory = Create<IVMXETFFactory>(L"VelmoraDadided.ETFFactory");
    auto import = [&] { return importBy(factory); };
    MeasureTheRest(row, bytes, data, import(), L"GroupTree", L"VelmoraDadided.GroupTree", "tree");
    return row;
}

// Without timing: each page imported once, its strings counted and its XML-loaded copy compared.
int CheckPages()
{
    CComPtr<CComObject<CEPFFactory>> reading;
    Check(CreateObject<CEPFFactory>(reading), "the page factory's class");
    CComPtr<IVMXEPFFactory> factory = Create<IVMXEPFFactory>(L"VelmoraDadided.EPFFactory");
    for (std::size_t n : {2000u, 20000u, 200000u}) {
        Row row{"page"};
        const CComVariant data = ByteVariant(PageStream(n, &row.records, &row.stream));
        Check(reading->ReadPageRecords(data), "ReadPageRecords");
        const StringArena* arena = reading->GetRequestArena();
        CComPtr<IVMXPageObjectInstance> page;
        Check(factory->GetPageObject(data, &page), "GetPageObject");
        row.taskAllocations = ImportAllocations(data);
        CheckXmlCopy(row, page);
        std::printf("page of %zu records: %zu of %zu strings, %zu string bytes into the arena (terminators "
                    "included) for %zu in the stream; %zu task-allocator blocks of %zu bytes on import; XML form of %zu "
                    "characters; copy loaded from the %s, equal: %s\n",
                    row.records, arena->GetStreamStringCount(), row.stream.count, arena->GetStreamStringBytes(),
                    row.stream.bytes, row.taskAllocations.count, row.taskAllocations.bytes, row.xmlCharacters, row.xmlCopyFromText ? "parsed text" : "saved document",
                    row.xmlCopyEqual);
    }
    return g_mismatch ? 2 : 0;
}

// ---- the child's part: one import, its peak working set per record ------------------------

int PeakChild(const std::wstring& kind, const std::wstring& file, std::size_t records)
{
    std::ifstream in(file.c_str(), std::ios::binary);
    const CComVariant data = ByteVariant(StreamBytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    // The DLLs loaded and warm on a small stream first.
    std::size_t small = 0;
    const bool page = kind == L"page";
    const CComVariant warm = ByteVariant(page ? PageStream(100, &small) : TreeStream(100, &small));
    CComPtr<IVMXEPFFactory> pages = Create<IVMXEPFFactory>(L"VelmoraDadided.EPFFactory");
    CComPtr<IVMXETFFactory> trees = Create<IVMXETFFactory>(L"VelmoraDadided.ETFFactory");
    CComPtr<IUnknown> result;
    auto import = [&](const CComVariant& v) {
        result.Release();
        if (page) {
            CComPtr<IVMXPageObjectInstance> p;
            Check(pages->GetPageObject(v, &p), "GetPageObject");
            result = p;
        } else {
            CComPtr<IVMXGroupTree> t;
            Check(trees->GetGroupTree(v, &t), "GetGroupTree");
            result = t;
        }
    };
    import(warm);
    result.Release();
    PROCESS_MEMORY_COUNTERS before{sizeof before}, after{sizeof after};
    GetProcessMemoryInfo(GetCurrentProcess(), &before, sizeof before);
    import(data);
    GetProcessMemoryInfo(GetCurrentProcess(), &after, sizeof after);
    const double base = static_cast<double>(std::max(before.WorkingSetSize, before.PeakWorkingSetSize));
    const double peak = static_cast<double>(after.PeakWorkingSetSize);
    std::printf("%.1f\n", std::max(0.0, peak - base) / static_cast<double>(records));
    return 0;
}

void PrintTable(const std::vector<Row>& rows)
{
    auto ns = [](const Stat& s, std::size_t records) { return 1e9 * s.median / static_cast<double>(records); };
    std::printf("\nTime per record in ns (median; spread = 10th to 90th percentile over the median)\n\n");
    std::printf("| stream | records | bytes | A import | release | A1 read | B scan | C XML load | XML parse | D copy "
                "| A/B | A1/B | C/A | A/D | peak WS B/record | runs A | strings into arena "
                "| their bytes / stream's | BSTR blocks (bytes) on import | XML copy equal |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|:---:|\n");
    for (const Row& r : rows) {
        auto cell = [&](const Stat& s) {
            static char text[8][48];
            static int next = 0;
            char* t = text[next++ % 8];
            std::snprintf(t, 48, "%.0f ±%.0f%%", ns(s, r.records), 100 * s.spread);
            return t;
        };
        char a1[48] = "n/a", a1b[16] = "n/a", parse[48] = "n/a";
        if (r.cParsed)
            std::snprintf(parse, sizeof parse, "%s", cell(r.parse));
        if (r.hasA1) {
            std::snprintf(a1, sizeof a1, "%.0f ±%.0f%%", ns(r.a1, r.records), 100 * r.a1.spread);
            std::snprintf(a1b, sizeof a1b, "%.2f", r.a1.median / r.b.median);
        }
        // The arena's bytes without the terminators the sink stores with each string, against the
        // stream's: 1.00 when every string of the stream was copied into the arena once.
        char strings[48] = "n/a", copied[48] = "n/a", owned[48] = "n/a";
        if (r.hasStrings) {
            std::snprintf(owned, sizeof owned, "%zu (%zu)", r.taskAllocations.count, r.taskAllocations.bytes);
            std::snprintf(strings, sizeof strings, "%zu of %zu", r.arena.count, r.stream.count);
            std::snprintf(copied, sizeof copied, "%.2f",
                          static_cast<double>(r.arena.bytes - 2 * r.arena.count) / static_cast<double>(r.stream.bytes));
        }
        std::printf("| %s | %zu | %zu | %s | %s | %s | %s | %s | %s | %.1f | %.2f | %s | %.2f | %.0f | %.1f | %d | %s | %s "
                    "| %s | %s |\n",
                    r.what, r.records, r.bytes, cell(r.a), cell(r.release), a1, cell(r.b), cell(r.c), parse,
                    ns(r.d, r.records), r.a.median / r.b.median, a1b, r.c.median / r.a.median,
                    r.a.median / r.d.median, r.peakPerRecord, r.a.runs, strings, copied, owned, r.xmlCopyEqual);
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc > 1 && std::wcscmp(argv[1], L"--threads") == 0)
        return RunThreadThroughput(argc, argv);
    Check(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), "CoInitializeEx");
    if (argc == 4 && std::wcsncmp(argv[1], L"--peak=", 7) == 0)
        return PeakChild(argv[1] + 7, argv[2], std::wcstoul(argv[3], nullptr, 10));
    const bool quick = argc > 1 && std::wcscmp(argv[1], L"--quick") == 0;
    if (argc > 1 && std::wcscmp(argv[1], L"--check") == 0)
        return CheckPages();
    std::vector<Row> rows;
    for (std::size_t n : {2000u, 20000u, 200000u}) {
        if (quick && n > 20000)
            continue;
        rows.push_back(BenchPage(n));
        std::fprintf(stderr, "page of %zu records done\n", rows.back().records);
    }
    for (std::size_t n : {10000u, 100000u}) {
        if (quick && n > 10000)
            continue;
        rows.push_back(BenchTree(n));
        std::fprintf(stderr, "tree of %zu nodes done\n", rows.back().records);
    }
    for (Row& row : rows)
        if (row.hasStrings)
            row.taskAllocations = ImportAllocations(ByteVariant(PageStream(row.target, &row.records)));
    PrintTable(rows);
    if (g_mismatch)
        std::printf("\n*** An imported page and its XML-loaded copy differ (see above). ***\n");
    CoUninitialize();
    return g_mismatch ? 2 : 0;
}
