// The server's first client: imports a report's page stream and group-tree stream through the
// registered factories, prints an outline of what it got, saves the page and the tree as XML
// files, loads them back and says whether the loaded objects equal the imported ones. The outline
// gives each report object's kind, place, size and text, an image's format and size, and what a
// cross-tab (its rows, columns, labels, grid lines and cells) or an OLAP grid (its section head
// with its cells, and its cross-tab) holds, nested under it.
//
//     orvane_client [<page stream> [<group-tree stream>]]
//
// Without arguments it imports the sample report shipped with the sources. The XML files land
// beside the program, named after the page stream. A file that cannot be read, imported, saved
// or loaded gives one line (what failed, the HRESULT, the error description) and exit code 1.
#include <windows.h>
#include <ole2.h>
#include <oleauto.h>
#include <msxml2.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "HostSaveContext.h"
#include "Orvane.h"
#include "RegisteredClassFactory.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"
#include "atl/CComVariant.h"

namespace {

struct ComScope {
    HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ~ComScope()
    {
        if (SUCCEEDED(hr))
            CoUninitialize();
    }
};

// A step that failed: what failed and its HRESULT; the description comes from the thread's
// error information when the failing call left any.
struct Failure {
    std::wstring what;
    HRESULT hr;
    std::wstring description;
};

std::wstring ErrorDescription()
{
    CComPtr<IErrorInfo> info;
    if (GetErrorInfo(0, &info) != S_OK || !info)
        return L"";
    CComBSTR text;
    info->GetDescription(&text);
    return text.m_str ? std::wstring(text.m_str) : L"";
}

void Check(HRESULT hr, const std::wstring& what)
{
    if (FAILED(hr))
        throw Failure{what, hr, ErrorDescription()};
}

// The same with a description of our own for failures that leave no error information.
void Check(bool ok, HRESULT hr, const std::wstring& what, const std::wstring& description)
{
    if (!ok)
        throw Failure{what, hr, description};
}

std::wstring Text(const CComBSTR& text)
{
    return text.m_str ? std::wstring(text.m_str) : std::wstring();
}

SAFEARRAY* ReadBytes(const std::wstring& path)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    Check(static_cast<bool>(in), HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), L"cannot read " + path,
          L"the file cannot be opened");
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
    Check(array != nullptr, E_OUTOFMEMORY, L"cannot read " + path, L"out of memory");
    if (!bytes.empty()) {
        void* data = nullptr;
        SafeArrayAccessData(array, &data);
        std::memcpy(data, bytes.data(), bytes.size());
        SafeArrayUnaccessData(array);
    }
    return array;
}

// The file's bytes as a request VARIANT (an array of unsigned bytes).
CComVariant StreamOf(const std::wstring& path)
{
    CComVariant data;
    data.parray = ReadBytes(path);
    data.vt = VT_ARRAY | VT_UI1;
    return data;
}

template <class I>
CComPtr<I> Create(const wchar_t* progId, const std::wstring& what)
{
    CLSID clsid;
    Check(CLSIDFromProgID(progId, &clsid), what);
    CComPtr<I> object;
    Check(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, __uuidof(I), reinterpret_cast<void**>(&object)),
          what);
    return object;
}

const wchar_t* SectionKindName(RdmAreaSectionKind kind)
{
    switch (kind) {
    case rdmAreaSectionKindReportHeader: return L"report header";
    case rdmAreaSectionKindPageHeader: return L"page header";
    case rdmAreaSectionKindGroupHeader: return L"group header";
    case rdmAreaSectionKindDetail: return L"detail";
    case rdmAreaSectionKindGroupFooter: return L"group footer";
    case rdmAreaSectionKindPageFooter: return L"page footer";
    case rdmAreaSectionKindReportFooter: return L"report footer";
    default: return L"invalid";
    }
}

const wchar_t* ObjectKindName(VxObjectInstanceKindEnum kind)
{
    static const wchar_t* const names[] = {
        L"unknown", L"field", L"field in grid", L"numeric field", L"numeric field in grid", L"text",
        L"text in grid", L"string field", L"string field in grid", L"subreport", L"OLE object", L"chart",
        L"blob field", L"map", L"place-holder", L"cross-tab", L"OLAP grid", L"OLAP section head", L"flash"};
    return kind >= 0 && kind < static_cast<int>(std::size(names)) ? names[kind] : L"unknown";
}

const wchar_t* ImageFormatName(long format)
{
    static const wchar_t* const names[] = {L"no image", L"DIB", L"JPEG", L"metafile", L"enhanced metafile", L"SWF"};
    return format >= 0 && format < static_cast<long>(std::size(names)) ? names[format] : L"unknown image";
}

std::wstring Indent(int depth)
{
    return std::wstring(2 * static_cast<std::size_t>(depth), L' ');
}

template <class Collection>
long CountOf(Collection* collection)
{
    long count = 0;
    if (collection)
        collection->get_Count(&count);
    return count;
}

// Hands each item of the collection, with its index, to print; what names the walk if it fails.
template <class Item, class Collection, class Print>
void ForEachItem(Collection* collection, const wchar_t* what, Print print)
{
    for (long i = 0, count = CountOf(collection); i < count; ++i) {
        CComPtr<Item> item;
        Check(collection->get_Item(i, &item), what);
        print(i, item.p);
    }
}

std::wstring Place(long x, long y, long width, long height)
{
    return L"at " + std::to_wstring(x) + L"," + std::to_wstring(y) + L" size " + std::to_wstring(width) + L" x " +
           std::to_wstring(height);
}

// The place of a report object or a grid area, relative to what holds it.
template <class I>
std::wstring PlaceOf(I* object)
{
    long x = 0, y = 0, width = 0, height = 0;
    object->get_OffsetX(&x);
    object->get_OffsetY(&y);
    object->get_Width(&width);
    object->get_Height(&height);
    return Place(x, y, width, height);
}

// The kind of an object, by its kind number; an on-demand subreport reports the subreport's.
std::wstring ObjectKind(IVMXReportObjectInstance* object)
{
    VxObjectInstanceKindEnum kind{};
    object->get_Kind(&kind);
    CComPtr<IVMXOnDemandSubreportObjectInstance> onDemand;
    return SUCCEEDED(onDemand.QueryFrom(object)) ? L"on-demand subreport" : ObjectKindName(kind);
}

// The image of a graphic object: its format and its size in bytes.
std::wstring ImageOf(IVMXReportObjectInstance* object)
{
    CComPtr<IVMXGraphicObjectInstance> graphic;
    if (FAILED(graphic.QueryFrom(object)))
        return L"";
    long format = 0;
    graphic->get_ImageFormat(&format);
    CComPtr<IStream> data;
    STATSTG stat{};
    if (FAILED(graphic->get_ImageData(&data)) || !data || FAILED(data->Stat(&stat, STATFLAG_NONAME)))
        return std::wstring(L", image ") + ImageFormatName(format) + L", no data";
    return std::wstring(L", image ") + ImageFormatName(format) + L", " +
           std::to_wstring(stat.cbSize.QuadPart) + L" bytes";
}

void PrintReportObject(IVMXReportObjectInstance* object, int depth);

void PrintReportObjects(IVMXReportObjectInstances* objects, int depth)
{
    ForEachItem<IVMXReportObjectInstance>(objects, L"cannot walk the report objects",
                                          [depth](long, IVMXReportObjectInstance* object) {
                                              PrintReportObject(object, depth);
                                          });
}

void PrintGridArea(IVMXGridAreaInstance* area, int depth)
{
    std::wstring what;
    long number = 0;
    VARIANT_BOOL flag = VARIANT_FALSE;
    CComPtr<IVMXGridRowInstance> row;
    CComPtr<IVMXGridColumnInstance> column;
    CComPtr<IVMXGridLabelInstance> label;
    if (SUCCEEDED(row.QueryFrom(area))) {
        row->get_RowNumber(&number);
        row->get_IsGrandTotalRow(&flag);
        what = L"row " + std::to_wstring(number) + (flag ? L" (grand total)" : L"");
    } else if (SUCCEEDED(column.QueryFrom(area))) {
        column->get_ColumnNumber(&number);
        column->get_IsGrandTotalColumn(&flag);
        what = L"column " + std::to_wstring(number) + (flag ? L" (grand total)" : L"");
    } else if (SUCCEEDED(label.QueryFrom(area))) {
        long rows[2] = {}, columns[2] = {};
        label->get_StartRowNumber(&rows[0]);
        label->get_EndRowNumber(&rows[1]);
        label->get_StartColumnNumber(&columns[0]);
        label->get_EndColumnNumber(&columns[1]);
        label->get_HasText(&flag);
        what = L"label of rows " + std::to_wstring(rows[0]) + L"-" + std::to_wstring(rows[1]) + L", columns " +
               std::to_wstring(columns[0]) + L"-" + std::to_wstring(columns[1]) + (flag ? L" (with text)" : L"");
    } else {
        what = L"grid area";
    }
    std::wprintf(L"%ls%ls %ls\n", Indent(depth).c_str(), what.c_str(), PlaceOf(area).c_str());
}

void PrintDrawing(const wchar_t* kind, IVMXDrawingObjectInstance* drawing, int depth)
{
    long x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    drawing->get_StartX(&x1);
    drawing->get_StartY(&y1);
    drawing->get_EndX(&x2);
    drawing->get_EndY(&y2);
    CComBSTR name;
    drawing->get_ObjectName(&name);
    std::wprintf(L"%ls%ls %ls \"%ls\"\n", Indent(depth).c_str(), kind, Place(x1, y1, x2 - x1, y2 - y1).c_str(),
                 Text(name).c_str());
}

// A cross-tab's areas, grid lines and cells, nested under it.
void PrintCrossTab(IVMXCrossTabObjectInstance* grid, int depth)
{
    CComPtr<IVMXGridAreaInstances> areas;
    CComPtr<IVMXGridLineInstances> lines;
    CComPtr<IVMXReportObjectInstances> cells;
    Check(grid->get_GridAreas(&areas), L"cannot walk a cross-tab");
    Check(grid->get_GridLines(&lines), L"cannot walk a cross-tab");
    Check(grid->get_InGridReportObjectInstances(&cells), L"cannot walk a cross-tab");
    ForEachItem<IVMXGridAreaInstance>(areas.p, L"cannot walk a cross-tab",
                                      [depth](long, IVMXGridAreaInstance* area) { PrintGridArea(area, depth); });
    ForEachItem<IVMXGridLineInstance>(lines.p, L"cannot walk a cross-tab", [depth](long, IVMXGridLineInstance* line) {
        PrintDrawing(L"grid line", line, depth);
    });
    PrintReportObjects(cells, depth);
}

// An OLAP grid's section head with its cells, then its cross-tab.
void PrintOlapGrid(IVMXOlapObjectInstance* olap, int depth)
{
    CComPtr<IVMXOlapSectHeadObjectInstance> head;
    Check(olap->get_SectionHeadingInstance(&head), L"cannot walk an OLAP grid");
    if (head)
        PrintReportObject(head, depth);
    CComPtr<IVMXCrossTabObjectInstance> grid;
    Check(olap->get_GridObjectInstance(&grid), L"cannot walk an OLAP grid");
    if (grid)
        PrintReportObject(grid, depth);
}

// One report object: kind, position, size and text; an image's format and size; what a grid or
// an OLAP section head holds, nested under it.
void PrintReportObject(IVMXReportObjectInstance* object, int depth)
{
    CComBSTR text;
    object->GetObjectText(&text);
    std::wprintf(L"%ls%ls %ls \"%ls\"%ls\n", Indent(depth).c_str(), ObjectKind(object).c_str(),
                 PlaceOf(object).c_str(), Text(text).c_str(), ImageOf(object).c_str());
    CComPtr<IVMXCrossTabObjectInstance> grid;
    CComPtr<IVMXOlapObjectInstance> olap;
    CComPtr<IVMXOlapSectHeadObjectInstance> head;
    if (SUCCEEDED(grid.QueryFrom(object))) {
        PrintCrossTab(grid, depth + 1);
    } else if (SUCCEEDED(olap.QueryFrom(object))) {
        PrintOlapGrid(olap, depth + 1);
    } else if (SUCCEEDED(head.QueryFrom(object))) {
        CComPtr<IVMXReportObjectInstances> cells;
        Check(head->get_InSectHeadObjectInstances(&cells), L"cannot walk an OLAP section head");
        PrintReportObjects(cells, depth + 1);
    }
}

void PrintSection(long index, IVMXSectionInstance* section)
{
    RdmAreaSectionKind kind{};
    long x = 0, y = 0, width = 0, height = 0;
    section->get_Kind(&kind);
    section->get_OffsetInPageX(&x);
    section->get_OffsetInPageY(&y);
    section->get_Width(&width);
    section->get_Height(&height);
    CComBSTR name;
    section->get_SectionName(&name);
    CComPtr<IVMXReportObjectInstances> objects;
    Check(section->get_ReportObjectInstances(&objects), L"cannot walk the page's sections");
    std::wprintf(L"  section %ld: %ls \"%ls\" %ls, %ld report objects\n", index + 1, SectionKindName(kind),
                 Text(name).c_str(), Place(x, y, width, height).c_str(), CountOf(objects.p));
    PrintReportObjects(objects, 2);
}

template <class Item, class Collection>
void PrintDrawings(const wchar_t* kind, Collection* collection)
{
    ForEachItem<Item>(collection, L"cannot walk the page's lines and boxes",
                      [kind](long, Item* item) { PrintDrawing(kind, item, 1); });
}

void PrintPage(IVMXPageObjectInstance* page)
{
    long width = 0, height = 0, left = 0, top = 0, right = 0, bottom = 0, number = 0, last = 0;
    page->get_PageWidth(&width);
    page->get_PageHeight(&height);
    page->get_LeftMargin(&left);
    page->get_TopMargin(&top);
    page->get_RightMargin(&right);
    page->get_BottomMargin(&bottom);
    page->get_PageNumber(&number);
    page->get_LastPageNumber(&last);
    std::wprintf(L"page %ld of %ld: %ld x %ld, margins %ld %ld %ld %ld (left top right bottom)\n", number, last,
                 width, height, left, top, right, bottom);
    CComPtr<IVMXSectionInstances> sections;
    Check(page->get_SectionInstances(&sections), L"cannot walk the page's sections");
    ForEachItem<IVMXSectionInstance>(sections.p, L"cannot walk the page's sections", PrintSection);
    CComPtr<IVMXLineObjectInstances> lines;
    Check(page->get_LineObjectInstances(&lines), L"cannot walk the page's lines");
    PrintDrawings<IVMXLineObjectInstance>(L"line", lines.p);
    CComPtr<IVMXBoxObjectInstances> boxes;
    Check(page->get_BoxObjectInstances(&boxes), L"cannot walk the page's boxes");
    PrintDrawings<IVMXBoxObjectInstance>(L"box", boxes.p);
}

void PrintNode(IVMXGroupTreeNode* node, int depth)
{
    long count = 0;
    Check(node->GetNumberOfLoadedSubgroups(&count), L"cannot walk the group tree");
    for (long i = 0; i < count; ++i) {
        CComPtr<IVMXGroupTreeNode> child;
        Check(node->GetNthSubgroup(i, &child), L"cannot walk the group tree");
        if (!child) {
            std::wprintf(L"%*ls(not loaded)\n", 2 * (depth + 1), L"");
            continue;
        }
        CComBSTR name;
        child->get_GroupName(&name);
        std::wprintf(L"%*ls%ls\n", 2 * (depth + 1), L"", Text(name).c_str());
        PrintNode(child, depth + 1);
    }
}

CComPtr<IXMLDOMDocument> NewDocument()
{
    CLSID clsid;
    if (FAILED(CLSIDFromProgID(L"Msxml2.DOMDocument.6.0", &clsid)))
        Check(CLSIDFromProgID(L"Msxml2.DOMDocument.3.0", &clsid), L"cannot find MSXML");
    CComPtr<IXMLDOMDocument> document;
    Check(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument,
                           reinterpret_cast<void**>(&document)),
          L"cannot create an XML document");
    return document;
}

// Saves the object as the root element <tag> of a new XML file at path.
void SaveXmlFile(IUnknown* object, const wchar_t* tag, const std::wstring& path)
{
    const std::wstring what = L"cannot save " + path;
    CComPtr<IXMLDOMDocument> document = NewDocument();
    VARIANT_BOOL parsed = VARIANT_FALSE;
    const std::wstring root =
        std::wstring(L"<") + tag + L" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"/>";
    Check(document->loadXML(CComBSTR(root.c_str()), &parsed), what);
    CComPtr<IXMLDOMElement> element;
    Check(document->get_documentElement(&element), what);
    CComPtr<ISPersistXml> persist;
    Check(persist.QueryFrom(object), what);
    Check(persist->SaveXml(element, TRUE, nullptr), what);
    Check(document->save(CComVariant(path.c_str())), what);
}

// Loads a new object of the class registered as progId from the XML file at path.
template <class I>
CComPtr<I> LoadXmlFile(const wchar_t* progId, const std::wstring& path)
{
    const std::wstring what = L"cannot load " + path;
    CComPtr<IXMLDOMDocument> document = NewDocument();
    VARIANT_BOOL parsed = VARIANT_FALSE;
    Check(document->load(CComVariant(path.c_str()), &parsed), what);
    Check(parsed == VARIANT_TRUE, E_FAIL, what, L"the file is not well-formed XML");
    CComPtr<IXMLDOMElement> element;
    Check(document->get_documentElement(&element), what);
    CComPtr<IXmlSaveContext> context;
    HostSaveContext* host = HostSaveContext::Create();
    context.Attach(host);
    host->factory.Attach(new RegisteredClassFactory);
    CComPtr<I> loaded = Create<I>(progId, what);
    CComPtr<ISPersistXml> persist;
    Check(persist.QueryFrom(loaded), what);
    Check(persist->LoadXml(element, context), what);
    return loaded;
}

template <class I>
bool Equal(I* imported, I* loaded)
{
    VARIANT_BOOL equal = VARIANT_FALSE;
    Check(imported->Equals(loaded, &equal), L"cannot compare the loaded objects");
    return equal == VARIANT_TRUE;
}

std::wstring FileName(const std::wstring& path)
{
    const std::size_t slash = path.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of(L'.');
    return dot == std::wstring::npos || dot == 0 ? name : name.substr(0, dot);
}

// The folder of this program, with its trailing backslash.
std::wstring ProgramFolder()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder = path;
    return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

// The request VARIANT of the stream file, and the factory's answer.
CComPtr<IVMXPageObjectInstance> ImportPage(const std::wstring& path)
{
    CComVariant data = StreamOf(path);
    CComPtr<IVMXEPFFactory> factory =
        Create<IVMXEPFFactory>(L"VelmoraDadided.EPFFactory", L"cannot create the page factory");
    CComPtr<IVMXPageObjectInstance> page;
    Check(factory->GetPageObject(data, &page), L"cannot import the page stream " + path);
    return page;
}

CComPtr<IVMXGroupTree> ImportTree(const std::wstring& path)
{
    CComVariant data = StreamOf(path);
    CComPtr<IVMXETFFactory> factory =
        Create<IVMXETFFactory>(L"VelmoraDadided.ETFFactory", L"cannot create the group-tree factory");
    CComPtr<IVMXGroupTree> tree;
    Check(factory->GetGroupTree(data, &tree), L"cannot import the group-tree stream " + path);
    return tree;
}

// Saves the object as XML, loads a new one of the class from the file and compares them.
template <class I>
bool RoundTrip(I* imported, const wchar_t* what, const wchar_t* tag, const wchar_t* progId, const std::wstring& xml)
{
    SaveXmlFile(imported, tag, xml);
    CComPtr<I> loaded = LoadXmlFile<I>(progId, xml);
    const bool equal = Equal(imported, loaded.p);
    std::wprintf(L"%ls saved to %ls and loaded back: %ls\n", what, xml.c_str(), equal ? L"equal" : L"NOT EQUAL");
    return equal;
}

// Both streams are imported before anything is printed, so a bad file gives its one line alone.
int Run(const std::wstring& pagePath, const std::wstring& treePath)
{
    CComPtr<IVMXPageObjectInstance> page = ImportPage(pagePath);
    CComPtr<IVMXGroupTree> tree = treePath.empty() ? nullptr : ImportTree(treePath);
    const std::wstring out = ProgramFolder() + FileName(pagePath);
    std::wprintf(L"page stream %ls\n", pagePath.c_str());
    PrintPage(page);
    bool same = RoundTrip(page.p, L"page", L"Page", L"VelmoraDadided.PageObjectInstance", out + L".page.xml");
    if (tree) {
        std::wprintf(L"group tree of %ls\n", treePath.c_str());
        CComPtr<IVMXGroupTreeNode> root;
        Check(tree->get_TreeRoot(&root), L"cannot walk the group tree");
        if (root)
            PrintNode(root, 0);
        same = RoundTrip(tree.p, L"group tree", L"GroupTree", L"VelmoraDadided.GroupTree", out + L".tree.xml") && same;
    }
    return same ? 0 : 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc > 3 || (argc > 1 && argv[1][0] == L'-')) {
        std::fwprintf(stderr, L"usage: orvane_client [<page stream> [<group-tree stream>]]\n");
        return 2;
    }
    ComScope com;
    if (FAILED(com.hr)) {
        std::wprintf(L"cannot enter COM: HRESULT 0x%08lX\n", static_cast<unsigned long>(com.hr));
        return 1;
    }
    const std::wstring page = argc > 1 ? argv[1] : ORVANE_SAMPLE_PAGE;
    const std::wstring tree = argc > 2 ? argv[2] : argc > 1 ? L"" : ORVANE_SAMPLE_TREE;
    try {
        return Run(page, tree);
    } catch (const Failure& f) {
        std::fflush(stdout);
        std::wprintf(L"%ls: HRESULT 0x%08lX: %ls\n", f.what.c_str(), static_cast<unsigned long>(f.hr),
                     f.description.empty() ? L"no error description" : f.description.c_str());
        return 1;
    } catch (...) {
        std::wprintf(L"unexpected failure\n");
        return 1;
    }
}
