/*
 * Creates report objects from the registered server, reads the thread's error information, and
 * supplies part ids and bookmarks that live in the test process. GetErrorInfo takes the error away
 * from the thread, so one failure can be read once, either as a description or as a place. A
 * bookmark leaves comparing to its part, which asks the other side through its interface.
 */
#include "ReportObjectTestSupport.h"

#include "ComClient.h"
#include "HostSaveContext.h"
#include "RegisteredClassFactory.h"
#include "XmlTestDocument.h"
#include "components/RichErrorInfo.h"

const std::vector<ReportObjectCase>& ReportObjectCases()
{
    // Built at the first call and kept, so the reference stays valid. The last two classes share
    // one kind, so a kind alone does not identify a class.
    static const std::vector<ReportObjectCase> cases = {
        {L"VelmoraDadided.CrossTabObjectInstance", vxObjectInstanceKindCrossTabObject},
        {L"VelmoraDadided.OlapObjectInstance", vxObjectInstanceKindOlapObject},
        {L"VelmoraDadided.OlapSectHeadObjectInstance", vxObjectInstanceKindOlapSectionHead},
        {L"VelmoraDadided.OleObjectInstance", vxObjectInstanceKindOleObject},
        {L"VelmoraDadided.BlobFieldObjectInstance", vxObjectInstanceKindBlobFieldObject},
        {L"VelmoraDadided.ChartObjectInstance", vxObjectInstanceKindChartObject, true},
        {L"VelmoraDadided.MapObjectInstance", vxObjectInstanceKindMapObject, true},
        {L"VelmoraDadided.FlashObjectInstance", vxObjectInstanceKindFlashObject},
        {L"VelmoraDadided.SubreportObjectInstance", vxObjectInstanceKindSubreportObject},
        {L"VelmoraDadided.OnDemandSubreportObjectInstance", vxObjectInstanceKindSubreportObject},
    };
    return cases;
}

CComPtr<IVMXReportObjectInstance> CreateReportObject(const ReportObjectCase& c)
{
    CComPtr<IVMXReportObjectInstance> object = CreateAs<IVMXReportObjectInstance>(c.progId);
    EXPECT_TRUE(object) << c.progId;
    return object;
}

CComPtr<IVMXReportObjectInstanceEx> ExOf(IUnknown* object)
{
    CComPtr<IVMXReportObjectInstanceEx> ex;
    EXPECT_EQ(S_OK, object->QueryInterface(IID_IVMXReportObjectInstanceEx, reinterpret_cast<void**>(&ex)));
    return ex;
}

std::wstring TextOfObject(IVMXReportObjectInstance* object)
{
    CComBSTR text;
    EXPECT_EQ(S_OK, object->GetObjectText(&text));
    EXPECT_NE(nullptr, text.m_str);
    // Taking the BSTR's own length keeps characters after an embedded NUL, which the pointer alone
    // would cut off.
    return text.m_str ? std::wstring(text.m_str, SysStringLen(text.m_str)) : L"<null>";
}

CComPtr<IUnknown> RegisteredLoadContext()
{
    CComPtr<HostSaveContext> context;
    // Attach takes the reference over without adding one.
    context.Attach(HostSaveContext::Create());
    context->factory.Attach(new RegisteredClassFactory);
    return CComPtr<IUnknown>(static_cast<IXmlSaveContext*>(context));
}

std::wstring ErrorDescription()
{
    CComPtr<IErrorInfo> info;
    // S_FALSE means that no error is set and is a success code, so the test is against S_OK and
    // not FAILED.
    if (GetErrorInfo(0, &info) != S_OK || !info)
        return L"";
    CComBSTR text;
    info->GetDescription(&text);
    return text.m_str ? text.m_str : L"";
}

ErrorPlace LastErrorPlace()
{
    CComPtr<IErrorInfo> info;
    if (GetErrorInfo(0, &info) != S_OK || !info)
        return {L"", -1};
    CComPtr<IRichErrorInfo> rich;
    // Error information without the rich interface gets a text of its own, so a failed comparison
    // shows which of the two was absent.
    if (FAILED(info->QueryInterface(__uuidof(IRichErrorInfo), reinterpret_cast<void**>(&rich))))
        return {L"<not rich>", -1};
    CComBSTR file;
    LONG line = -1;
    rich->get_File(&file);
    rich->get_Line(&line);
    return {file.m_str ? file.m_str : L"", line};
}

CComPtr<FakePartID> FakePartID::Create(const wchar_t* name)
{
    CComPtr<FakePartID> part;
    part.Attach(new FakePartID);
    part->name = name;
    return part;
}

// Copies the name but not nameFailure, so the clone of a failing id answers normally.
STDMETHODIMP FakePartID::Clone(VARIANT_BOOL, IVMXReportPartID** out)
{
    *out = Create(name.c_str()).Detach();
    return S_OK;
}

// Reads the other id through get_Name, so it need not be a fake. Its HRESULT is not looked at: an
// id that gives no name counts as one with an empty name.
STDMETHODIMP FakePartID::Equals(IVMXReportPartID* other, VARIANT_BOOL* result)
{
    CComBSTR theirs;
    other->get_Name(&theirs);
    *result = name == (theirs.m_str ? theirs.m_str : L"") ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

STDMETHODIMP FakePartID::get_Name(BSTR* out)
{
    if (FAILED(nameFailure))
        return nameFailure;
    *out = SysAllocString(name.c_str());
    return S_OK;
}

// A null partName makes a bookmark without a part.
CComPtr<FakeBookmark> FakeBookmark::Create(const wchar_t* partName)
{
    CComPtr<FakeBookmark> bookmark;
    bookmark.Attach(new FakeBookmark);
    if (partName)
        bookmark->part = FakePartID::Create(partName);
    return bookmark;
}

STDMETHODIMP FakeBookmark::Clone(VARIANT_BOOL, IVMXReportPartBookmark** out)
{
    *out = Create(part ? part->name.c_str() : nullptr).Detach();
    return S_OK;
}

// The other bookmark's part goes through its getter and adds to its partReads; this one's part is
// used directly and is not counted.
STDMETHODIMP FakeBookmark::Equals(IVMXReportPartBookmark* other, VARIANT_BOOL* result)
{
    CComPtr<IVMXReportPartID> theirs;
    other->get_ReportPartID(&theirs);
    if (!part || !theirs) {
        *result = !part && !theirs ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    return part->Equals(theirs, result);
}

STDMETHODIMP FakeBookmark::get_ReportPartID(IVMXReportPartID** out)
{
    // Counted before the failure check, so failed reads count too.
    ++partReads;
    if (FAILED(partFailure))
        return partFailure;
    *out = part;
    // The raw assignment adds no reference, so the caller's own is added here.
    if (*out)
        (*out)->AddRef();
    return S_OK;
}
