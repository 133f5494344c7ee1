// The import benchmark: generated page streams of about 1,000 to 300,000 records and group-tree
// streams of 10,000 to 1,000,000 nodes, each timed warm in this process over many runs, side by
// side on the same bytes:
//   A      the import through the registered factory, end to end (the release of the result apart)
//   Clone  a deep clone of the imported page or tree
//   A1     the page import's read phase alone (records read and linked, nothing built)
//   F      the floor of reading the format: a minimal parse of the bytes in plain C++
//   B      a bare scan of the bytes through the record reader (every record stepped, every body read)
//   C      loading the same object from its XML form through the persistence interface (the parse
//          of the XML text into a document apart)
//   D      a memory copy of the stream bytes
// and, in child processes of their own, the first request of a process (the factory's creation
// and its first import), the peak working set of one import and the private bytes that stay after
// its result is released while the factory is kept.
//
//     orvane_bench [--quick]        the table (--quick: the smaller pages and tree only)
//     orvane_bench --threads [records] [seconds] [counts]   imports per second by thread count (ThreadThroughput.h)
//     orvane_bench --pages=<records>[,<records>...]   the table's rows of those pages only (a million records
//                   and more in child processes only)
//     orvane_bench --loop <records> <seconds>   imports and releases of one page, for a profiler
//     orvane_bench --check          each page once, untimed: its string counts and its XML copy compared
//     orvane_bench --first=<page|tree> <stream file>             (a child's part)
//     orvane_bench --memory=<page|tree> <stream file> <records>  (a child's part)
#include <windows.h>
#include <msxml2.h>
#include <psapi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "EPFFactory.h"
#include "FloorParse.h"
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
// import loads it; *records: how many it stepped.
double Scan(ITSLVReader* reader, const CComVariant& data, std::vector<BYTE>& body, std::size_t* records)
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
    *records = 0;
    for (;;) {
        USHORT tag = 0;
        VARIANT_BOOL atEnd = VARIANT_FALSE;
        Check(reader->NextRecord(&tag, &atEnd), "NextRecord");
        if (atEnd)
            break;
        ++*records;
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
        // Wine's allocator looks every freed block up in its table of the blocks made under the
        // spy, a table it makes with the first of them: a free before that reads a null table.
        // One block made and freed at once makes it.
        CoTaskMemFree(CoTaskMemAlloc(1));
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

// ---- progress -----------------------------------------------------------------------------

// The run's plan, every step of every stream with an estimate of its seconds, and the steps as
// they go, on stderr: which stream and measurement, and about how long is left (the estimates
// scaled by how the steps done so far compared with theirs).
class Progress {
public:
    void Plan(std::string stream, const char* step, double seconds) { m_steps.push_back({stream, step, seconds}); }

    void Next(const char* step)
    {
        Finish();
        while (m_next < m_steps.size() && m_steps[m_next].step != step)
            m_left -= m_steps[m_next++].seconds;  // a step the plan has and the run skips
        const Step planned = m_next < m_steps.size() ? m_steps[m_next] : Step{"", step, 0};
        if (m_next == 0)
            for (const Step& s : m_steps)
                m_left += s.seconds;
        ++m_next;
        m_current = planned.seconds;
        m_started = Now();
        const double left = m_left * (m_planned > 5 ? m_taken / m_planned : 1.0);
        std::fprintf(stderr, "[%zu/%zu] %s: %s (about %s left)\n", std::min(m_next, m_steps.size()), m_steps.size(),
                     planned.stream.c_str(), step, Duration(left).c_str());
    }

    void Finish()
    {
        if (m_started == 0)
            return;
        m_taken += Now() - m_started;
        m_planned += m_current;
        m_left -= m_current;
        m_started = 0;
    }

    static std::string Duration(double seconds)
    {
        if (seconds < 90)
            return std::to_string(static_cast<int>(std::max(1.0, seconds))) + " s";
        return std::to_string(static_cast<int>(std::lround(seconds / 60))) + " min";
    }

private:
    struct Step {
        std::string stream;
        std::string step;
        double seconds;
    };
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    double m_left = 0, m_current = 0, m_started = 0, m_taken = 0, m_planned = 0;
};

Progress g_progress;

// The streams of a run. A stream that is not timed is measured in its child processes only (the
// largest page: its import and its clone would take more than a gigabyte of this 32-bit process).
// C and the XML copy check up to 20,000 records and 100,000 nodes: under Wine the XML parser ends
// the process with an access violation when it parses the text of a 100,000-record page, and a
// load costs a third to half a millisecond a record.
struct StreamPlan {
    bool page;
    std::size_t target;
    bool timed;
    bool xml;

    std::string Name() const
    {
        return std::string(page ? "page of about " : "tree of about ") + std::to_string(target) +
               (page ? " records" : " nodes");
    }
};

std::vector<StreamPlan> RunPlan(bool quick)
{
    if (quick)
        return {{true, 1000, true, true}, {true, 2000, true, true}, {true, 20000, true, true}, {false, 10000, true, true}};
    return {{true, 1000, true, true},       {true, 2000, true, true},      {true, 20000, true, true},
            {true, 100000, true, false},    {true, 200000, true, false},   {true, 300000, true, false},
            {true, 1000000, false, false},  {false, 10000, true, true},    {false, 100000, true, true},
            {false, 1000000, true, false}};
}

// The pages of --pages=<records>[,<records>...], each timed without its XML load; a page of a
// million records and more, as in the full run, in its child processes only.
std::vector<StreamPlan> PagePlan(const wchar_t* list)
{
    std::vector<StreamPlan> plan;
    for (wchar_t* end = nullptr;; list = end + 1) {
        const unsigned long records = std::wcstoul(list, &end, 10);
        if (records)
            plan.push_back({true, records, records < 1000000, false});
        if (*end != L',')
            return plan;
    }
}

// The seconds of Measure for a step of r seconds a run.
double MeasureSeconds(double r)
{
    if (r > 2)
        return 4 * r;
    const double runs = std::max(9.0, std::min(101.0, std::ceil(1.5 / std::max(r, 1e-9))));
    return r + runs * r;
}

// The plan of a run: the steps of each stream in the order the run makes them, with estimates
// from rough costs a record under Wine.
void PlanRun(const std::vector<StreamPlan>& plan)
{
    g_progress.Plan("the run", "warming up", 5);
    for (const StreamPlan& s : plan) {
        const double n = static_cast<double>(s.target);
        const std::string name = s.Name();
        auto step = [&](const char* what, double seconds) { g_progress.Plan(name, what, seconds); };
        step("generating the stream", 1e-6 * n);
        if (s.timed) {
            step("A import and release", MeasureSeconds(1.2e-6 * n));
            step("Clone", MeasureSeconds(2.5e-6 * n));
            if (s.page)
                step("A1 read phase", MeasureSeconds(0.3e-6 * n));
            if (s.page && s.xml)
                step("XML copy check", 0.7e-3 * n);
            step("B scan", MeasureSeconds(0.1e-6 * n));
            step("F floor", MeasureSeconds(0.02e-6 * n));
            if (s.xml)
                step("C XML load", 0.1e-3 * n + MeasureSeconds(0.5e-3 * n));
            step("D copy", MeasureSeconds(0.005e-6 * n));
        }
        step("first request (child process)", 2 + 3e-6 * n);
        step("peak and kept memory (child process)", 2 + 4e-6 * n);
    }
    for (const StreamPlan& s : plan)
        if (s.page && s.timed)
            g_progress.Plan(s.Name(), "task-allocator blocks of one import", 3e-6 * static_cast<double>(s.target));
}

// Imports and scans of a small page, untimed, for a few seconds before the first measurement: a
// run begins while the Wine background services that its script starts are still starting, and
// without this the first stream measured came out up to twice as slow a record in some runs (its
// scan up to ten times), the next ones not.
void WarmUp()
{
    g_progress.Next("warming up");
    std::size_t records = 0, scanned = 0;
    const CComVariant data = ByteVariant(PageStream(1000, &records));
    CComPtr<IVMXEPFFactory> factory = Create<IVMXEPFFactory>(L"VelmoraDadided.EPFFactory");
    CComPtr<ITSLVReader> reader;
    Check(CoCreateInstance(CLSID_TSLVReader, nullptr, CLSCTX_INPROC_SERVER, IID_ITSLVReader,
                           reinterpret_cast<void**>(&reader)),
          "record reader");
    std::vector<BYTE> body;
    for (const double start = Now(); Now() - start < 5;) {
        CComPtr<IVMXPageObjectInstance> page;
        Check(factory->GetPageObject(data, &page), "GetPageObject");
        Scan(reader, data, body, &scanned);
    }
}

// Imports and releases a page of about records records again and again for seconds (a steady
// load for a profiler); prints the median import and release a record and where the DLLs were
// loaded.
int LoopImports(std::size_t target, double seconds)
{
    std::size_t records = 0;
    const CComVariant data = ByteVariant(PageStream(target, &records));
    CComPtr<IVMXEPFFactory> factory = Create<IVMXEPFFactory>(L"VelmoraDadided.EPFFactory");
    std::vector<double> imports, releases;
    for (const double start = Now(); Now() - start < seconds || imports.empty();) {
        const double t0 = Now();
        CComPtr<IVMXPageObjectInstance> page;
        Check(factory->GetPageObject(data, &page), "GetPageObject");
        const double t1 = Now();
        page.Release();
        imports.push_back(t1 - t0);
        releases.push_back(Now() - t1);
    }
    const double n = static_cast<double>(records);
    std::printf("%zu records, %zu imports: import %.0f ns, release %.0f ns a record\n", records, imports.size(),
                Summarize(imports).median * 1e9 / n, Summarize(releases).median * 1e9 / n);
    // Where the DLLs were loaded, to map a profiler's addresses to their symbols.
    for (const wchar_t* dll : {L"VelmoraDadided.dll", L"VxComponents.dll"})
        std::printf("%ls at %p\n", dll, static_cast<void*>(GetModuleHandleW(dll)));
    return 0;
}

// ---- the table's rows -----------------------------------------------------------------------

struct Row {
    const char* what;
    std::size_t records = 0, bytes = 0;
    bool timed = true;
    Stat a, release, clone, a1, f, b, c, parse, d;
    bool hasA1 = false, hasC = false;
    // The first request of a process: the factory's creation and its first import (seconds).
    double firstFactory = -1, firstImport = -1;
    double peakPerRecord = -1;
    // Private bytes over those before the import: while the result is held, and after its release
    // with the factory kept.
    double privateHeld = -1, privateKept = -1;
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

// What fails the run: an imported page and its XML-loaded copy that differ, a floor parse that
// fails or walks another count of records than the stream has, a child process that fails.
std::vector<std::string> g_failures;

void Failure(const std::string& what)
{
    std::fprintf(stderr, "*** %s ***\n", what.c_str());
    g_failures.push_back(what);
}

// The stream in a temporary file for a child process of this program: its output, "" when it fails.
std::string RunChild(const wchar_t* mode, const char* kind, const StreamBytes& bytes, std::size_t records)
{
    wchar_t folder[MAX_PATH] = {}, program[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    const std::wstring file = std::wstring(folder) + L"orvane_bench_stream.bin";
    std::ofstream(file.c_str(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    DWORD exitCode = 1;
    const std::wstring kindText(kind, kind + std::strlen(kind));
    const std::string out = RunProgram(L"\"" + std::wstring(program) + L"\" --" + mode + L"=" + kindText + L" \"" +
                                           file + L"\" " + std::to_wstring(records),
                                       &exitCode);
    DeleteFileW(file.c_str());
    if (exitCode != 0) {
        Failure(std::string("the child process for the ") + kind + " of " + std::to_string(records) +
                " records failed: " + out);
        return "";
    }
    return out;
}

// The first request of a fresh process, and the memory of one import, each in a child process.
void MeasureInChildren(Row& row, const char* kind, const StreamBytes& bytes)
{
    g_progress.Next("first request (child process)");
    std::sscanf(RunChild(L"first", kind, bytes, row.records).c_str(), "%lf %lf", &row.firstFactory, &row.firstImport);
    g_progress.Next("peak and kept memory (child process)");
    std::sscanf(RunChild(L"memory", kind, bytes, row.records).c_str(), "%lf %lf %lf", &row.peakPerRecord,
                &row.privateHeld, &row.privateKept);
}

// F: the floor parse of the bytes, which must walk as many records as the stream has and the scan
// stepped.
void MeasureFloor(Row& row, const StreamBytes& bytes, bool page, std::size_t scanned)
{
    g_progress.Next("F floor");
    volatile std::uint32_t checksum = 0;
    FloorParse parse;
    row.f = Measure([&] {
        const double t0 = Now();
        parse = page ? FloorParsePage(bytes.data(), bytes.size()) : FloorParseTree(bytes.data(), bytes.size());
        const double t = Now() - t0;
        checksum = parse.checksum;
        return std::vector<double>{t};
    })[0];
    const std::string stream = std::string(row.what) + " of " + std::to_string(row.records) + " records";
    if (!parse.ok)
        Failure("the floor parse of the " + stream + " failed: " + parse.error);
    else if (parse.records != row.records || parse.records != scanned)
        Failure("the floor parse of the " + stream + " walked " + std::to_string(parse.records) +
                " records, the scan " + std::to_string(scanned));
}

// Clone: a deep clone of the imported object, timed warm as A is; the clone's release untimed.
template <class I>
void MeasureClone(Row& row, I* imported)
{
    g_progress.Next("Clone");
    row.clone = Measure([&] {
        const double t0 = Now();
        CComPtr<I> copy;
        Check(imported->Clone(VARIANT_TRUE, &copy), "Clone");
        const double t = Now() - t0;
        return std::vector<double>{t};
    })[0];
}

// B, F, C and D on the bytes of the stream and the saved form of its import.
template <class I>
void MeasureTheRest(Row& row, const StreamBytes& bytes, const CComVariant& data, CComPtr<I> imported,
                    const wchar_t* tag, const wchar_t* progId, bool withXml)
{
    CComPtr<ITSLVReader> reader;
    Check(CoCreateInstance(CLSID_TSLVReader, nullptr, CLSCTX_INPROC_SERVER, IID_ITSLVReader,
                           reinterpret_cast<void**>(&reader)),
          "record reader");
    g_progress.Next("B scan");
    std::vector<BYTE> body;
    std::size_t scanned = 0;
    row.b = Measure([&] { return std::vector<double>{Scan(reader, data, body, &scanned)}; })[0];
    MeasureFloor(row, bytes, tag[0] == L'P', scanned);

    if (withXml) {
        g_progress.Next("C XML load");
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
        row.hasC = true;
    }
    imported.Release();

    g_progress.Next("D copy");
    std::vector<std::uint8_t> copy(bytes.size());
    row.d = Measure([&] {
        const double t0 = Now();
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        const double t = Now() - t0;
        g_sink = copy[copy.size() / 2];
        return std::vector<double>{t};
    })[0];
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
    if (!equal)
        Failure("MISMATCH: the page of " + std::to_string(row.records) + " records and its XML-loaded copy differ (" +
                (there == VARIANT_TRUE ? "the copy's Equals says so" : "the page's Equals says so") + ")");
}

Row BenchPage(const StreamPlan& plan)
{
    Row row{"page"};
    row.target = plan.target;
    row.timed = plan.timed;
    g_progress.Next("generating the stream");
    const StreamBytes bytes = PageStream(plan.target, &row.records, &row.stream);
    row.bytes = bytes.size();
    if (plan.timed) {
        const CComVariant data = ByteVariant(bytes);
        CComPtr<IVMXEPFFactory> factory = Create<IVMXEPFFactory>(L"VelmoraDadided.EPFFactory");
        auto import = [&] {
            CComPtr<IVMXPageObjectInstance> page;
            Check(factory->GetPageObject(data, &page), "GetPageObject");
            return page;
        };
        g_progress.Next("A import and release");
        auto a = Measure([&] {
            const double t0 = Now();
            auto result = import();
            const double t1 = Now();
            result.Release();
            return std::vector<double>{t1 - t0, Now() - t1};
        });
        row.a = a[0], row.release = a[1];
        MeasureClone(row, import().p);

        g_progress.Next("A1 read phase");
        {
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
        }
        if (plan.xml) {
            g_progress.Next("XML copy check");
            CheckXmlCopy(row, import());
        }
        MeasureTheRest(row, bytes, data, import(), L"Page", L"VelmoraDadided.PageObjectInstance", plan.xml);
    }
    MeasureInChildren(row, "page", bytes);
    return row;
}

Row BenchTree(const StreamPlan& plan)
{
    Row row{"tree"};
    row.target = plan.target;
    g_progress.Next("generating the stream");
    const StreamBytes bytes = TreeStream(plan.target, &row.records);
    row.bytes = bytes.size();
    const CComVariant data = ByteVariant(bytes);
    auto importBy = [&](IVMXETFFactory* factory) {
        CComPtr<IVMXGroupTree> tree;
        Check(factory->GetGroupTree(data, &tree), "GetGroupTree");
        return tree;
    };
    // The factory keeps the last tree's root until its next request: each run has a factory of its
    // own, made before the clock starts, and the release is the tree's and then the factory's.
    g_progress.Next("A import and release");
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
    {
        CComPtr<IVMXETFFactory> factory = Create<IVMXETFFactory>(L"VelmoraDadided.ETFFactory");
        CComPtr<IVMXGroupTree> tree = importBy(factory);
        factory.Release();
        MeasureClone(row, tree.p);
        MeasureTheRest(row, bytes, data, tree, L"GroupTree", L"VelmoraDadided.GroupTree", plan.xml);
    }
    MeasureInChildren(row, "tree", bytes);
    return row;
}

// Without timing: each page imported once, its strings counted and its XML-loaded copy compared.
int CheckPages()
{
    CComPtr<CComObject<CEPFFactory>> reading;
    Check(CreateObject<CEPFFactory>(reading), "the page factory's class");
    CComPtr<IVMXEPFFactory> factory = Create<IVMXEPFFactory>(L"VelmoraDadided.EPFFactory");
    for (std::size_t n : {1000u, 2000u, 20000u, 200000u}) {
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
    return g_failures.empty() ? 0 : 2;
}

// ---- the children's parts -----------------------------------------------------------------

CComVariant StreamFile(const std::wstring& file)
{
    std::ifstream in(file.c_str(), std::ios::binary);
    return ByteVariant(StreamBytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

// One import through the factory of the kind, its result in *result.
class ChildImport {
public:
    explicit ChildImport(bool page) : m_page(page) {}

    void CreateFactory()
    {
        if (m_page)
            m_pages = Create<IVMXEPFFactory>(L"VelmoraDadided.EPFFactory");
        else
            m_trees = Create<IVMXETFFactory>(L"VelmoraDadided.ETFFactory");
    }
    void Import(const CComVariant& data)
    {
        result.Release();
        if (m_page) {
            CComPtr<IVMXPageObjectInstance> p;
            Check(m_pages->GetPageObject(data, &p), "GetPageObject");
            result = p;
        } else {
            CComPtr<IVMXGroupTree> t;
            Check(m_trees->GetGroupTree(data, &t), "GetGroupTree");
            result = t;
        }
    }

    CComPtr<IUnknown> result;

private:
    bool m_page;
    CComPtr<IVMXEPFFactory> m_pages;
    CComPtr<IVMXETFFactory> m_trees;
};

// The first request of this process: the factory's creation (the server's DLL loaded, its class
// looked up) and its first import, in seconds.
int FirstChild(const std::wstring& kind, const std::wstring& file)
{
    const CComVariant data = StreamFile(file);
    ChildImport child(kind == L"page");
    const double t0 = Now();
    child.CreateFactory();
    const double t1 = Now();
    child.Import(data);
    const double t2 = Now();
    std::printf("%.9f %.9f\n", t1 - t0, t2 - t1);
    return 0;
}

// The private bytes of the process: its committed private pages.
double PrivateBytes()
{
    double total = 0;
    MEMORY_BASIC_INFORMATION m;
    std::uintptr_t at = 0;
    while (VirtualQuery(reinterpret_cast<const void*>(at), &m, sizeof m) == sizeof m) {
        if (m.State == MEM_COMMIT && m.Type == MEM_PRIVATE)
            total += static_cast<double>(m.RegionSize);
        const std::uintptr_t next = reinterpret_cast<std::uintptr_t>(m.BaseAddress) + m.RegionSize;
        if (next <= at)
            break;
        at = next;
    }
    return total;
}

// The peak working set of one import per record, then the private bytes over those before the
// import while its result is held and after its release, the factory kept.
int MemoryChild(const std::wstring& kind, const std::wstring& file, std::size_t records)
{
    const CComVariant data = StreamFile(file);
    // The DLLs loaded and warm on a small stream first.
    std::size_t small = 0;
    const bool page = kind == L"page";
    const CComVariant warm = ByteVariant(page ? PageStream(100, &small) : TreeStream(100, &small));
    ChildImport child(page);
    child.CreateFactory();
    child.Import(warm);
    child.result.Release();
    PROCESS_MEMORY_COUNTERS before{sizeof before}, after{sizeof after};
    GetProcessMemoryInfo(GetCurrentProcess(), &before, sizeof before);
    const double privateBefore = PrivateBytes();
    child.Import(data);
    GetProcessMemoryInfo(GetCurrentProcess(), &after, sizeof after);
    const double privateHeld = PrivateBytes();
    child.result.Release();
    const double privateKept = PrivateBytes();
    const double base = static_cast<double>(std::max(before.WorkingSetSize, before.PeakWorkingSetSize));
    const double peak = static_cast<double>(after.PeakWorkingSetSize);
    std::printf("%.1f %.0f %.0f\n", std::max(0.0, peak - base) / static_cast<double>(records),
                privateHeld - privateBefore, privateKept - privateBefore);
    return 0;
}

// ---- the table ----------------------------------------------------------------------------

void PrintTable(const std::vector<Row>& rows)
{
    std::printf("\nTime per record in ns (median; spread = 10th to 90th percentile over the median)\n\n");
    std::printf("| stream | records | bytes | A import | release | Clone | A1 read | F floor | B scan | C XML load "
                "| XML parse | D copy | first import | first factory µs | A/F | A/B | A1/B | release/A | Clone/A "
                "| C/A | A/D | first/A | peak WS B/record | private MB held | private MB kept after release "
                "| runs A | strings into arena | their bytes / stream's | BSTR blocks (bytes) on import "
                "| XML copy equal |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:"
                "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|:---:|\n");
    for (const Row& r : rows) {
        std::vector<std::string> cells;
        auto text = [&](bool there, const char* format, auto... values) {
            char t[64] = "n/a";
            if (there)
                std::snprintf(t, sizeof t, format, values...);
            cells.push_back(t);
        };
        const double n = static_cast<double>(r.records);
        auto ns = [&](const Stat& s) { return 1e9 * s.median / n; };
        auto time = [&](bool there, const Stat& s) { text(there, "%.0f ±%.0f%%", ns(s), 100 * s.spread); };
        auto ratio = [&](bool there, double over, double under) { text(there && under > 0, "%.2f", over / under); };
        const bool t = r.timed;
        text(true, "%s", r.what);
        text(true, "%zu", r.records);
        text(true, "%zu", r.bytes);
        time(t, r.a);
        time(t, r.release);
        time(t, r.clone);
        time(r.hasA1, r.a1);
        time(t, r.f);
        time(t, r.b);
        time(r.hasC, r.c);
        time(r.hasC && r.cParsed, r.parse);
        text(t, "%.1f", ns(r.d));
        text(r.firstImport >= 0, "%.0f", 1e9 * r.firstImport / n);
        text(r.firstFactory >= 0, "%.0f", 1e6 * r.firstFactory);
        ratio(t, r.a.median, r.f.median);
        ratio(t, r.a.median, r.b.median);
        ratio(r.hasA1, r.a1.median, r.b.median);
        ratio(t, r.release.median, r.a.median);
        ratio(t, r.clone.median, r.a.median);
        ratio(r.hasC, r.c.median, r.a.median);
        ratio(t, r.a.median, r.d.median);
        ratio(t && r.firstImport >= 0, r.firstImport, r.a.median);
        text(r.peakPerRecord >= 0, "%.1f", r.peakPerRecord);
        text(r.privateHeld > -1, "%.1f", r.privateHeld / 1048576.0);
        text(r.privateKept > -1, "%.1f", r.privateKept / 1048576.0);
        text(t, "%d", r.a.runs);
        // The arena's bytes without the terminators the sink stores with each string, against the
        // stream's: 1.00 when every string of the stream was copied into the arena once.
        text(r.hasStrings, "%zu of %zu", r.arena.count, r.stream.count);
        text(r.hasStrings, "%.2f",
             static_cast<double>(r.arena.bytes - 2 * r.arena.count) / static_cast<double>(r.stream.bytes));
        text(r.hasStrings, "%zu (%zu)", r.taskAllocations.count, r.taskAllocations.bytes);
        cells.push_back(r.xmlCopyEqual);
        std::string line = "|";
        for (const std::string& cell : cells)
            line += " " + cell + " |";
        std::printf("%s\n", line.c_str());
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc > 1 && std::wcscmp(argv[1], L"--threads") == 0)
        return RunThreadThroughput(argc, argv);
    Check(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), "CoInitializeEx");
    if (argc == 4 && std::wcsncmp(argv[1], L"--first=", 8) == 0)
        return FirstChild(argv[1] + 8, argv[2]);
    if (argc == 4 && std::wcsncmp(argv[1], L"--memory=", 9) == 0)
        return MemoryChild(argv[1] + 9, argv[2], std::wcstoul(argv[3], nullptr, 10));
    if (argc > 1 && std::wcscmp(argv[1], L"--check") == 0)
        return CheckPages();
    if (argc == 4 && std::wcscmp(argv[1], L"--loop") == 0)
        return LoopImports(std::wcstoul(argv[2], nullptr, 10), std::wcstod(argv[3], nullptr));
    const bool quick = argc > 1 && std::wcscmp(argv[1], L"--quick") == 0;
    const std::vector<StreamPlan> plan = argc > 1 && std::wcsncmp(argv[1], L"--pages=", 8) == 0
                                             ? PagePlan(argv[1] + 8)
                                             : RunPlan(quick);
    PlanRun(plan);
    const double start = Now();
    WarmUp();
    std::vector<Row> rows;
    for (const StreamPlan& stream : plan)
        rows.push_back(stream.page ? BenchPage(stream) : BenchTree(stream));
    for (Row& row : rows)
        if (row.hasStrings) {
            g_progress.Next("task-allocator blocks of one import");
            row.taskAllocations = ImportAllocations(ByteVariant(PageStream(row.target, &row.records)));
        }
    g_progress.Finish();
    std::fprintf(stderr, "done in %s\n", Progress::Duration(Now() - start).c_str());
    PrintTable(rows);
    for (const std::string& failure : g_failures)
        std::printf("\n*** %s ***\n", failure.c_str());
    CoUninitialize();
    return g_failures.empty() ? 0 : 2;
}
