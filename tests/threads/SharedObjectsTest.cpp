// One imported page and one imported group tree shared by threads of the multithreaded apartment,
// which every thread may call at once: concurrent reads (texts, collections made on first read,
// object texts), deep clones and XML saves each give the answer a single thread gets from an
// import of the same streams.
#include <gtest/gtest.h>

#include <windows.h>
#include <msxml2.h>

#include <sstream>
#include <string>

#include "ApartmentThreads.h"
#include "ComClient.h"
#include "Orvane.h"
#include "SampleImport.h"
#include "XmlTestDocument.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"

namespace {

// A walk that writes what it reads as text; any failed call is written too, so a failure shows
// up as a difference from the reference walk.
class Walk {
public:
    std::wstring Text() const { return m_out.str(); }

    template <class I>
    void Str(const wchar_t* label, I* object, HRESULT (STDMETHODCALLTYPE I::*get)(BSTR*))
    {
        CComBSTR text;
        const HRESULT hr = (object->*get)(&text);
        m_out << label << L"=" << (text.m_str ? text.m_str : L"<null>");
        Failed(hr);
        m_out << L"\n";
    }

    template <class C>
    long Count(C* collection)
    {
        long count = -1;
        if (collection)
            Failed(collection->get_Count(&count));
        m_out << L"count=" << count << L"\n";
        return count;
    }

    void Failed(HRESULT hr)
    {
        if (FAILED(hr))
            m_out << L" failed " << std::hex << static_cast<unsigned long>(hr) << std::dec;
    }

    void Page(IVMXPageObjectInstance* page)
    {
        CComPtr<IVMXSectionInstances> sections;
        Failed(page->get_SectionInstances(&sections));
        for (long i = 0, n = Count(sections.p); i < n; ++i) {
            CComPtr<IVMXSectionInstance> section;
            Failed(sections->get_Item(i, &section));
            if (!section)
                continue;
            Str(L"section", section.p, &IVMXSectionInstance::get_SectionName);
            Str(L"sheet", section.p, &IVMXSectionInstance::get_StyleSheetName);
            CComPtr<IVMXReportObjectInstances> objects;
            Failed(section->get_ReportObjectInstances(&objects));
            Objects(objects);
        }
        CComPtr<IVMXLineObjectInstances> lines;
        Failed(page->get_LineObjectInstances(&lines));
        Count(lines.p);
        CComPtr<IVMXBoxObjectInstances> boxes;
        Failed(page->get_BoxObjectInstances(&boxes));
        Count(boxes.p);
    }

    void Objects(IVMXReportObjectInstances* objects)
    {
        for (long i = 0, n = Count(objects); i < n; ++i) {
            CComPtr<IVMXReportObjectInstance> object;
            Failed(objects->get_Item(i, &object));
            if (object)
                Object(object);
        }
    }

    void Object(IVMXReportObjectInstance* object)
    {
        Str(L"class", object, &IVMXReportObjectInstance::get_ClassName);
        Str(L"name", object, &IVMXReportObjectInstance::get_ReportObjectName);
        Str(L"sheet", object, &IVMXReportObjectInstance::get_StyleSheetName);
        Str(L"tip", object, &IVMXReportObjectInstance::get_ToolTipText);
        Str(L"text", object, &IVMXReportObjectInstance::GetObjectText);
        if (CComPtr<IVMXFieldObjectInstance> field; SUCCEEDED(field.QueryFrom(object))) {
            Str(L"field", field.p, &IVMXFieldObjectInstance::get_FieldName);
            CComPtr<IDdmStringCollection> strings;
            Failed(field->get_FieldStrings(&strings));
            for (long i = 0, n = Count(strings.p); i < n; ++i) {
                CComBSTR text;
                Failed(strings->get_Item(i, &text));
                m_out << L"string=" << (text.m_str ? text.m_str : L"<null>") << L"\n";
            }
        }
        if (CComPtr<IVMXTextObjectInstance> text; SUCCEEDED(text.QueryFrom(object))) {
            CComPtr<IVMXRuntimeParagraphs> paragraphs;
            Failed(text->get_Paragraphs(&paragraphs));
            Count(paragraphs.p);
        }
        if (CComPtr<IVMXCrossTabObjectInstance> grid; SUCCEEDED(grid.QueryFrom(object))) {
            CComPtr<IVMXGridAreaInstances> areas;
            Failed(grid->get_GridAreas(&areas));
            Count(areas.p);
            CComPtr<IVMXGridLineInstances> gridLines;
            Failed(grid->get_GridLines(&gridLines));
            Count(gridLines.p);
            CComPtr<IVMXReportObjectInstances> cells;
            Failed(grid->get_InGridReportObjectInstances(&cells));
            Objects(cells);
        }
        if (CComPtr<IVMXOlapObjectInstance> olap; SUCCEEDED(olap.QueryFrom(object))) {
            CComPtr<IVMXOlapSectHeadObjectInstance> head;
            Failed(olap->get_SectionHeadingInstance(&head));
            if (head) {
                CComPtr<IVMXReportObjectInstances> inHead;
                Failed(head->get_InSectHeadObjectInstances(&inHead));
                Objects(inHead);
            }
            CComPtr<IVMXCrossTabObjectInstance> grid;
            Failed(olap->get_GridObjectInstance(&grid));
            if (grid)
                Object(grid);
        }
    }

    void Node(IVMXGroupTreeNode* node)
    {
        Str(L"node", node, &IVMXGroupTreeNode::get_GroupName);
        CComPtr<IVMXGroupTreeNodeID> id;
        Failed(node->GetGroupInfo(&id));
        if (id)
            Str(L"id", id.p, &IVMXGroupTreeNodeID::get_GroupName);
        CComPtr<IVMXGroupTreeNodes> children;
        Failed(node->get_SubGroupNodes(&children));
        for (long i = 0, n = Count(children.p); i < n; ++i) {
            CComPtr<IVMXGroupTreeNode> child;
            Failed(children->get_Item(i, &child));
            if (child)
                Node(child);
        }
    }

    void Tree(IVMXGroupTree* tree)
    {
        CComPtr<IVMXGroupTreeNode> root;
        Failed(tree->get_TreeRoot(&root));
        if (root)
            Node(root);
    }

private:
    std::wostringstream m_out;
};

std::wstring PageText(IVMXPageObjectInstance* page)
{
    Walk walk;
    walk.Page(page);
    return walk.Text();
}

std::wstring TreeText(IVMXGroupTree* tree)
{
    Walk walk;
    walk.Tree(tree);
    return walk.Text();
}

// The object's XML form as text, or what failed.
std::wstring Saved(IUnknown* object)
{
    CComPtr<ISPersistXml> persist;
    CComPtr<IXMLDOMElement> element = NewRoot();
    if (FAILED(persist.QueryFrom(object)) || !element)
        return L"<no persistence>";
    const HRESULT hr = persist->SaveXml(element, TRUE, nullptr);
    if (FAILED(hr))
        return L"<save failed>";
    CComBSTR text;
    element->get_xml(&text);
    return text.m_str ? text.m_str : L"";
}

// Empty when the texts are the same, else what and where the first difference is.
std::wstring Differs(const wchar_t* what, const std::wstring& actual, const std::wstring& expected)
{
    if (actual == expected)
        return L"";
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    const std::size_t from = at < 40 ? 0 : at - 40;
    return std::wstring(what) + L" differs at " + std::to_wstring(at) + L": \"" + actual.substr(from, 80) +
           L"\" where the reference has \"" + expected.substr(from, 80) + L"\"";
}

// Empty when a deep clone of object equals the reference, else what went wrong.
template <class I>
std::wstring CloneDiffers(const wchar_t* what, I* object, I* reference)
{
    CComPtr<I> clone;
    if (FAILED(object->Clone(VARIANT_TRUE, &clone)) || !clone)
        return std::wstring(what) + L" failed";
    VARIANT_BOOL equal = VARIANT_FALSE;
    if (FAILED(reference->Equals(clone, &equal)) || equal != VARIANT_TRUE)
        return std::wstring(what) + L" differs";
    return L"";
}

// One round of what a thread does with the shared objects, in an order that depends on the thread
// and the round; the first difference from the reference is the answer.
struct Shared {
    CComPtr<IVMXPageObjectInstance> page, referencePage;
    CComPtr<IVMXGroupTree> tree, referenceTree;
    std::wstring pageText, treeText, pageXml, treeXml;

    std::wstring Step(int step) const
    {
        switch (step % 6) {
        case 0:
            return Differs(L"a read of the page", PageText(page), pageText);
        case 1:
            return CloneDiffers(L"the page's deep clone", page.p, referencePage.p);
        case 2:
            return Differs(L"the page's XML", Saved(page), pageXml);
        case 3:
            return Differs(L"a read of the tree", TreeText(tree), treeText);
        case 4:
            return CloneDiffers(L"the tree's deep clone", tree.p, referenceTree.p);
        default:
            return Differs(L"the tree's XML", Saved(tree), treeXml);
        }
    }
};

TEST(SharedObjects, ThreadsReadCloneAndSaveOneImportedPageAndTreeAtOnce)
{
    // Everything lives in the multithreaded apartment: one thread imports and takes the reference
    // answers, then its threads share the objects.
    const std::vector<std::wstring> problems = RunInMta(1, [&](int) -> std::wstring {
        Shared shared;
        shared.page = ImportSamplePage();
        shared.referencePage = ImportSamplePage();
        shared.tree = ImportSampleTree();
        shared.referenceTree = ImportSampleTree();
        if (!shared.page || !shared.referencePage || !shared.tree || !shared.referenceTree)
            return L"the import failed";
        // The reference answers, from the second import; the shared objects stay unread.
        shared.pageText = PageText(shared.referencePage);
        shared.treeText = TreeText(shared.referenceTree);
        shared.pageXml = Saved(shared.referencePage);
        shared.treeXml = Saved(shared.referenceTree);

        constexpr int kThreads = 8;
        constexpr int kRounds = 12;
        std::vector<std::wstring> found = RunInMta(kThreads, [&](int index) -> std::wstring {
            for (int round = 0; round < kRounds; ++round) {
                std::wstring problem = shared.Step(index + round * (index % 2 ? 5 : 1));
                if (!problem.empty())
                    return L"thread " + std::to_wstring(index) + L": " + problem;
            }
            return L"";
        });
        // Once the threads are done, the shared objects still give the reference answers.
        for (int step = 0; step < 6; ++step)
            found.push_back(shared.Step(step));
        std::wstring all;
        for (const std::wstring& problem : found)
            all += problem.empty() ? L"" : problem + L"\n";
        return all;
    });
    for (const std::wstring& problem : problems)
        ADD_FAILURE() << testing::PrintToString(problem);
}

}  // namespace
