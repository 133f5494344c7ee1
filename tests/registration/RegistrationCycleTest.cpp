// The registration of the server through the registration tool, run in a private copy of the
// Wine prefix by registration_cycle.sh: the Registered tests after "regsvr32", the Unregistered
// tests after "regsvr32 /u".
#include <gtest/gtest.h>

#include <windows.h>
#include <oleauto.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ClassXmlTypeNames.h"
#include "Orvane.h"

namespace {

// The tests compare the registry, and the class names this process holds, with tables of the
// server's coclasses. Small helpers turn a table row into the key paths it should have, and others
// read those paths back as optional values or as a sorted dump that can be compared as a whole.
// The Registered tests need the server registered before the process starts, since the class names
// do not follow later changes. The Unregistered tests depend on their order: the last one
// registers the server again, so the check for removed keys has to run before it.
struct MapClass {
    const wchar_t* coclass;
    const CLSID* clsid;
};

// The classes of the object map, in map order.
const MapClass kMapClasses[] = {
    {L"RuntimeTabStops", &CLSID_RuntimeTabStops},
    {L"RuntimeTabStop", &CLSID_RuntimeTabStop},
    {L"RuntimeFont", &CLSID_RuntimeFont},
    {L"RuntimeIndentAndSpacingFormat", &CLSID_RuntimeIndentAndSpacingFormat},
    {L"RuntimeStringFieldFormat", &CLSID_RuntimeStringFieldFormat},
    {L"FieldObjectInstance", &CLSID_FieldObjectInstance},
    {L"TextObjectInstance", &CLSID_TextObjectInstance},
    {L"ReportObjectInstances", &CLSID_ReportObjectInstances},
    {L"ChartObjectInstance", &CLSID_ChartObjectInstance},
    {L"FieldObjectInstanceInGrid", &CLSID_FieldObjectInstanceInGrid},
    {L"NumericFieldObjectInstance", &CLSID_NumericFieldObjectInstance},
    {L"NumericFieldObjectInstanceInGrid", &CLSID_NumericFieldObjectInstanceInGrid},
    {L"TextObjectInstanceInGrid", &CLSID_TextObjectInstanceInGrid},
    {L"RuntimeParagraph", &CLSID_RuntimeParagraph},
    {L"RuntimeParagraphs", &CLSID_RuntimeParagraphs},
    {L"TextLine", &CLSID_TextLine},
    {L"TextLines", &CLSID_TextLines},
    {L"SectionInstance", &CLSID_SectionInstance},
    {L"GroupTreeNodeID", &CLSID_GroupTreeNodeID},
    {L"SubreportObjectInstance", &CLSID_SubreportObjectInstance},
    {L"OnDemandSubreportObjectInstance", &CLSID_OnDemandSubreportObjectInstance},
    {L"SectionInstances", &CLSID_SectionInstances},
    {L"PageObjectInstance", &CLSID_PageObjectInstance},
    {L"StringFieldObjectInstance", &CLSID_StringFieldObjectInstance},
    {L"StringFieldObjectInstanceInGrid", &CLSID_StringFieldObjectInstanceInGrid},
    {L"SubreportContext", &CLSID_SubreportContext},
    {L"LineObjectInstance", &CLSID_LineObjectInstance},
    {L"BoxObjectInstance", &CLSID_BoxObjectInstance},
    {L"MapObjectInstance", &CLSID_MapObjectInstance},
    {L"OleObjectInstance", &CLSID_OleObjectInstance},
    {L"FlashObjectInstance", &CLSID_FlashObjectInstance},
    {L"BlobFieldObjectInstance", &CLSID_BlobFieldObjectInstance},
    {L"GridRowInstance", &CLSID_GridRowInstance},
    {L"GridColumnInstance", &CLSID_GridColumnInstance},
    {L"GridLabelInstance", &CLSID_GridLabelInstance},
    {L"GridAreaInstances", &CLSID_GridAreaInstances},
    {L"GridLineInstance", &CLSID_GridLineInstance},
    {L"GridLineInstances", &CLSID_GridLineInstances},
    {L"CrossTabObjectInstance", &CLSID_CrossTabObjectInstance},
    {L"OlapObjectInstance", &CLSID_OlapObjectInstance},
    {L"OlapSectHeadObjectInstance", &CLSID_OlapSectHeadObjectInstance},
    {L"LineObjectInstances", &CLSID_LineObjectInstances},
    {L"BoxObjectInstances", &CLSID_BoxObjectInstances},
    {L"RuntimeBorder", &CLSID_RuntimeBorder},
    {L"RuntimeFontColor", &CLSID_RuntimeFontColor},
    {L"RuntimeParagraphElements", &CLSID_RuntimeParagraphElements},
    {L"RuntimeParagraphTextElement", &CLSID_RuntimeParagraphTextElement},
    {L"RuntimeParagraphTabElement", &CLSID_RuntimeParagraphTabElement},
    {L"TabUnit", &CLSID_TabUnit},
    {L"TabUnits", &CLSID_TabUnits},
    {L"GroupTree", &CLSID_GroupTree},
    {L"GroupTreeNode", &CLSID_GroupTreeNode},
    {L"GroupTreeNodes", &CLSID_GroupTreeNodes},
    {L"VXGridContent", &CLSID_VXGridContent},
    {L"EPFFactory", &CLSID_EPFFactory},
    {L"ETFFactory", &CLSID_ETFFactory},
    {L"Toolbar", &CLSID_Toolbar},
    {L"ToolbarControls", &CLSID_ToolbarControls},
    {L"ToolbarButtonControl", &CLSID_ToolbarButtonControl},
    {L"ToolbarLabelControl", &CLSID_ToolbarLabelControl},
    {L"ToolbarTextBoxControl", &CLSID_ToolbarTextBoxControl},
    {L"ToolbarComboBoxControl", &CLSID_ToolbarComboBoxControl},
    {L"ToolbarSeparatorControl", &CLSID_ToolbarSeparatorControl},
    {L"ToolbarListItem", &CLSID_ToolbarListItem},
    {L"ToolbarListItemCollection", &CLSID_ToolbarListItemCollection},
    {L"ViewContext", &CLSID_ViewContext},
    {L"DebugInformation", &CLSID_DebugInformation},
};
// The count is fixed so that the table cannot drift from the numbers the tests use. Adding a class
// also changes the 68 flagged classes and the minimum size of the snapshot.
static_assert(sizeof(kMapClasses) / sizeof(kMapClasses[0]) == 67);

// Coclasses of the type library that are not registered as classes.
const MapClass kUnmappedClasses[] = {
    {L"PageObjectFactory", &CLSID_PageObjectFactory},
    {L"PlaceHolderObjectInstance", &CLSID_PlaceHolderObjectInstance},
};

// Pairs a coclass with the process-wide name object used for its XML type. The pointers refer to
// globals, so a row owns nothing.
struct PersistableName {
    const wchar_t* coclass;
    const ClassXmlTypeName* name;
};

// The list is not a subset of the class map: PlaceHolderObjectInstance can be persisted but is not
// registered, so its name is expected to be empty.
const PersistableName kPersistableNames[] = {
    {L"BlobFieldObjectInstance", &g_BlobFieldObjectInstanceXmlTypeName},
    {L"BoxObjectInstance", &g_BoxObjectInstanceXmlTypeName},
    {L"BoxObjectInstances", &g_BoxObjectInstancesXmlTypeName},
    {L"ChartObjectInstance", &g_ChartObjectInstanceXmlTypeName},
    {L"CrossTabObjectInstance", &g_CrossTabObjectInstanceXmlTypeName},
    {L"FieldObjectInstance", &g_FieldObjectInstanceXmlTypeName},
    {L"FieldObjectInstanceInGrid", &g_FieldObjectInstanceInGridXmlTypeName},
    {L"FlashObjectInstance", &g_FlashObjectInstanceXmlTypeName},
    {L"GridAreaInstances", &g_GridAreaInstancesXmlTypeName},
    {L"GridColumnInstance", &g_GridColumnInstanceXmlTypeName},
    {L"GridLabelInstance", &g_GridLabelInstanceXmlTypeName},
    {L"GridLineInstance", &g_GridLineInstanceXmlTypeName},
    {L"GridLineInstances", &g_GridLineInstancesXmlTypeName},
    {L"GridRowInstance", &g_GridRowInstanceXmlTypeName},
    {L"GroupTree", &g_GroupTreeXmlTypeName},
    {L"GroupTreeNode", &g_GroupTreeNodeXmlTypeName},
    {L"GroupTreeNodeID", &g_GroupTreeNodeIDXmlTypeName},
    {L"GroupTreeNodes", &g_GroupTreeNodesXmlTypeName},
    {L"LineObjectInstance", &g_LineObjectInstanceXmlTypeName},
    {L"LineObjectInstances", &g_LineObjectInstancesXmlTypeName},
    {L"MapObjectInstance", &g_MapObjectInstanceXmlTypeName},
    {L"NumericFieldObjectInstance", &g_NumericFieldObjectInstanceXmlTypeName},
    {L"NumericFieldObjectInstanceInGrid", &g_NumericFieldObjectInstanceInGridXmlTypeName},
    {L"OlapObjectInstance", &g_OlapObjectInstanceXmlTypeName},
    {L"OlapSectHeadObjectInstance", &g_OlapSectHeadObjectInstanceXmlTypeName},
    {L"OleObjectInstance", &g_OleObjectInstanceXmlTypeName},
    {L"OnDemandSubreportObjectInstance", &g_OnDemandSubreportObjectInstanceXmlTypeName},
    {L"PageObjectInstance", &g_PageObjectInstanceXmlTypeName},
    {L"PlaceHolderObjectInstance", &g_PlaceHolderObjectInstanceXmlTypeName},
    {L"ReportObjectInstances", &g_ReportObjectInstancesXmlTypeName},
    {L"RuntimeBorder", &g_RuntimeBorderXmlTypeName},
    {L"RuntimeFont", &g_RuntimeFontXmlTypeName},
    {L"RuntimeFontColor", &g_RuntimeFontColorXmlTypeName},
    {L"RuntimeIndentAndSpacingFormat", &g_RuntimeIndentAndSpacingFormatXmlTypeName},
    {L"RuntimeParagraph", &g_RuntimeParagraphXmlTypeName},
    {L"RuntimeParagraphElements", &g_RuntimeParagraphElementsXmlTypeName},
    {L"RuntimeParagraphs", &g_RuntimeParagraphsXmlTypeName},
    {L"RuntimeParagraphTabElement", &g_RuntimeParagraphTabElementXmlTypeName},
    {L"RuntimeParagraphTextElement", &g_RuntimeParagraphTextElementXmlTypeName},
    {L"RuntimeStringFieldFormat", &g_RuntimeStringFieldFormatXmlTypeName},
    {L"RuntimeTabStop", &g_RuntimeTabStopXmlTypeName},
    {L"RuntimeTabStops", &g_RuntimeTabStopsXmlTypeName},
    {L"SectionInstance", &g_SectionInstanceXmlTypeName},
    {L"SectionInstances", &g_SectionInstancesXmlTypeName},
    {L"StringFieldObjectInstance", &g_StringFieldObjectInstanceXmlTypeName},
    {L"StringFieldObjectInstanceInGrid", &g_StringFieldObjectInstanceInGridXmlTypeName},
    {L"SubreportContext", &g_SubreportContextXmlTypeName},
    {L"SubreportObjectInstance", &g_SubreportObjectInstanceXmlTypeName},
    {L"TabUnit", &g_TabUnitXmlTypeName},
    {L"TabUnits", &g_TabUnitsXmlTypeName},
    {L"TextLine", &g_TextLineXmlTypeName},
    {L"TextLines", &g_TextLinesXmlTypeName},
    {L"TextObjectInstance", &g_TextObjectInstanceXmlTypeName},
    {L"TextObjectInstanceInGrid", &g_TextObjectInstanceInGridXmlTypeName},
};
static_assert(sizeof(kPersistableNames) / sizeof(kPersistableNames[0]) == 54);

// The path ends with a backslash, so a braced CLSID can be appended directly.
const wchar_t kCompatibilityKey[] = L"SOFTWARE\\Microsoft\\Internet Explorer\\ActiveX Compatibility\\";

// A GUID in braces takes 38 characters, 39 with the terminator, so the buffer of 40 is sufficient
// and the result of the call needs no check.
std::wstring RegistryForm(const GUID& guid)
{
    wchar_t text[40];
    StringFromGUID2(guid, text, 40);
    return text;
}

std::wstring ClassKey(const MapClass& c)
{
    return L"CLSID\\" + RegistryForm(*c.clsid);
}
// Gives the versioned form, for example VelmoraDadided13.TextLine.1. Cut before its second point,
// this is also the class name expected by the name tests.
std::wstring ProgId(const MapClass& c)
{
    return std::wstring(L"VelmoraDadided13.") + c.coclass + L".1";
}
// Has no 13 in its prefix, as in VelmoraDadided.TextLine, so it is not the versioned ProgID with
// its ending removed.
std::wstring VersionIndependentProgId(const MapClass& c)
{
    return std::wstring(L"VelmoraDadided.") + c.coclass;
}
std::wstring CompatibilityKeyOf(const MapClass& c)
{
    return kCompatibilityKey + RegistryForm(*c.clsid);
}

// The compatibility list: every coclass but DebugInformation.
std::vector<MapClass> FlaggedClasses()
{
    // Starts with the two classes outside the map: they get a compatibility entry although they
    // have no class keys.
    std::vector<MapClass> flagged(std::begin(kUnmappedClasses), std::end(kUnmappedClasses));
    for (const MapClass& c : kMapClasses) {
        // The name is wrapped in a string so that the text is compared and not the address of the
        // literal.
        if (std::wstring(c.coclass) != L"DebugInformation")
            flagged.push_back(c);
    }
    return flagged;
}

// Tells whether the key can be opened for reading; any failure to open it counts as absent.
bool KeyExists(HKEY root, const std::wstring& path)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

// A string value; nothing when the key or the value is missing or not a string.
std::optional<std::wstring> ReadString(HKEY root, const std::wstring& path, LPCWSTR name = nullptr)
{
    wchar_t data[1024] = {};
    // One character is held back from the size. As the buffer starts zeroed, its last element
    // stays zero and the text is terminated in any case. A value too long for the buffer gives
    // nothing, not a shortened string.
    DWORD size = sizeof data - sizeof(wchar_t);
    DWORD type = 0;
    // Any type is accepted by the call and then narrowed to REG_SZ, so a value stored with another
    // type is reported like a missing one. A null name reads the key's default value.
    if (RegGetValueW(root, path.c_str(), name, RRF_RT_ANY, &type, data, &size) != ERROR_SUCCESS || type != REG_SZ)
        return std::nullopt;
    return std::wstring(data);
}

std::optional<DWORD> ReadDword(HKEY root, const std::wstring& path, LPCWSTR name)
{
    DWORD value = 0, size = sizeof value, type = 0;
    // As with strings, a value of another type counts as missing, so a flag stored as text does
    // not pass for a number.
    if (RegGetValueW(root, path.c_str(), name, RRF_RT_ANY, &type, &value, &size) != ERROR_SUCCESS || type != REG_DWORD)
        return std::nullopt;
    return value;
}

// Works on its own copy, so the caller's string keeps its case. Used on both sides of a path
// comparison, since Windows paths do not depend on case.
std::wstring Lower(std::wstring text)
{
    CharLowerBuffW(&text[0], static_cast<DWORD>(text.size()));
    return text;
}

std::wstring ServerPath()
{
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    // The server is expected in the folder of the test program: C:\t\test.exe gives
    // C:\t\VelmoraDadided.dll. Adding 1 keeps the backslash; without any backslash the position
    // wraps to 0 and the bare file name is left.
    return folder.substr(0, folder.find_last_of(L'\\') + 1) + L"VelmoraDadided.dll";
}

// Every key and value below path, one line each, in a stable order.
void Dump(HKEY root, const std::wstring& path, std::vector<std::wstring>& lines)
{
    HKEY key = nullptr;
    // A key that cannot be opened adds no line, so its absence shows up as a difference between
    // two dumps.
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return;
    lines.push_back(L"[" + path + L"]");
    std::vector<std::wstring> values, subkeys;
    for (DWORD i = 0;; ++i) {
        wchar_t name[256];
        BYTE data[2048];
        // The lengths are set again for each value because the call replaces them with the sizes
        // it found. Kept from a short value, they would make the next longer one fail and end the
        // loop early.
        DWORD nameLength = 256, dataSize = sizeof data, type = 0;
        if (RegEnumValueW(key, i, name, &nameLength, nullptr, &type, data, &dataSize) != ERROR_SUCCESS)
            break;
        // A line holds the name, the type number and the bytes in hexadecimal. A ThreadingModel of
        // Both, stored as a string with its terminator, becomes
        // ThreadingModel=1:42006F00740068000000.
        std::wstring line = std::wstring(name, nameLength) + L"=" + std::to_wstring(type) + L":";
        // The high half of each byte is written first, so 0x6F gives 6 and then F.
        for (DWORD b = 0; b < dataSize; ++b)
            line += L"0123456789ABCDEF"[data[b] >> 4], line += L"0123456789ABCDEF"[data[b] & 15];
        values.push_back(line);
    }
    for (DWORD i = 0;; ++i) {
        wchar_t name[256];
        DWORD nameLength = 256;
        if (RegEnumKeyExW(key, i, name, &nameLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        subkeys.emplace_back(name, nameLength);
    }
    // The handle is closed before the recursion, so one key at a time is open however deep the
    // tree is.
    RegCloseKey(key);
    // The registry promises no useful order of enumeration, so values and subkeys are sorted.
    // Without this, keys deleted and written again could differ in order alone.
    std::sort(values.begin(), values.end());
    std::sort(subkeys.begin(), subkeys.end());
    lines.insert(lines.end(), values.begin(), values.end());
    for (const std::wstring& subkey : subkeys)
        Dump(root, path + L"\\" + subkey, lines);
}

// What registration writes.
std::vector<std::wstring> RegistrationSnapshot()
{
    // The tables give the order of the keys and the dump sorts within each key, so two snapshots
    // of the same state are equal line by line.
    std::vector<std::wstring> lines;
    for (const MapClass& c : kMapClasses) {
        Dump(HKEY_CLASSES_ROOT, ProgId(c), lines);
        Dump(HKEY_CLASSES_ROOT, VersionIndependentProgId(c), lines);
        Dump(HKEY_CLASSES_ROOT, ClassKey(c), lines);
    }
    for (const MapClass& c : FlaggedClasses())
        Dump(HKEY_LOCAL_MACHINE, CompatibilityKeyOf(c), lines);
    Dump(HKEY_CLASSES_ROOT, L"TypeLib\\" + RegistryForm(LIBID_VelmoraDadidedLib), lines);
    return lines;
}

// The server's own DllRegisterServer, called in this process.
HRESULT CallServer(const char* entryPoint)
{
    // The result of the load is turned into an HRESULT at once, before another call can replace
    // the last error.
    HMODULE server = LoadLibraryW(ServerPath().c_str());
    if (!server)
        return HRESULT_FROM_WIN32(GetLastError());
    auto call = reinterpret_cast<HRESULT(STDAPICALLTYPE*)()>(GetProcAddress(server, entryPoint));
    // An entry point that is not exported gives E_NOINTERFACE, so a missing function and a failing
    // load can be told apart from a success.
    HRESULT hr = call ? call() : E_NOINTERFACE;
    FreeLibrary(server);
    return hr;
}

TEST(Registered, EveryMapClassHasItsKeys)
{
    const std::wstring server = Lower(ServerPath());
    const std::wstring libId = RegistryForm(LIBID_VelmoraDadidedLib);
    for (const MapClass& c : kMapClasses) {
        // Adds the coclass to each failure inside the loop. The wide name is converted first,
        // because the trace takes narrow text.
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.coclass)));
        const std::wstring helpString = std::wstring(c.coclass) + L" Class 13.0";
        const std::wstring uuid = RegistryForm(*c.clsid);
        const std::wstring classKey = ClassKey(c);

        EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, ProgId(c)), helpString);
        EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, ProgId(c) + L"\\CLSID"), uuid);
        EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, VersionIndependentProgId(c)), helpString);
        EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, VersionIndependentProgId(c) + L"\\CLSID"), uuid);
        // CurVer leads from the version-independent ProgID to the versioned one, and both carry
        // the same CLSID and help string. A client reaches the same class by either name.
        EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, VersionIndependentProgId(c) + L"\\CurVer"), ProgId(c));

        EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, classKey), helpString);
        EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, classKey + L"\\ProgID"), ProgId(c));
        EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, classKey + L"\\VersionIndependentProgID"), VersionIndependentProgId(c));
        // This key has to exist, but nothing is asked of its content.
        EXPECT_TRUE(KeyExists(HKEY_CLASSES_ROOT, classKey + L"\\Programmable"));
        // A missing path becomes an empty string, which cannot match the server's path, so it
        // fails as a plain mismatch.
        EXPECT_EQ(Lower(ReadString(HKEY_CLASSES_ROOT, classKey + L"\\InprocServer32").value_or(L"")), server);
        EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, classKey + L"\\InprocServer32", L"ThreadingModel"), L"Both");
        EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, classKey + L"\\TypeLib"), libId);
        EXPECT_EQ(ReadString(HKEY_CLASSES_ROOT, classKey + L"\\Version"), L"13.0");
    }
}

TEST(Registered, ClassesOutsideTheMapHaveNoClassKeys)
{
    for (const MapClass& c : kUnmappedClasses) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.coclass)));
        EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, ClassKey(c)));
        EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, ProgId(c)));
        EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, VersionIndependentProgId(c)));
    }
}

TEST(Registered, CompatibilityFlagOnEveryCoclassButDebugInformation)
{
    const std::vector<MapClass> flagged = FlaggedClasses();
    // The map's 67 classes less DebugInformation, plus the two outside the map, make 68.
    ASSERT_EQ(flagged.size(), 68u);
    for (const MapClass& c : flagged)
        EXPECT_EQ(ReadDword(HKEY_LOCAL_MACHINE, CompatibilityKeyOf(c), L"Compatibility Flags"), 0x400u) << c.coclass;
    // For DebugInformation the whole key has to be absent, not merely its flag.
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kCompatibilityKey + RegistryForm(CLSID_DebugInformation)));
}

TEST(Registered, TypeLibraryOfTheResourceIsRegistered)
{
    // Type library versions are keyed in hexadecimal: 14.0 is "e.0".
    const std::wstring key = L"TypeLib\\" + RegistryForm(LIBID_VelmoraDadidedLib) + L"\\e.0\\0\\win32";
    EXPECT_EQ(Lower(ReadString(HKEY_CLASSES_ROOT, key).value_or(L"")), Lower(ServerPath()));
    ITypeLib* library = nullptr;
    // The version is passed as the decimal 14 here, while the key above spells it e. Loading by
    // the library's ID shows that the entry leads to a usable file; the library itself is not
    // needed further.
    ASSERT_EQ(LoadRegTypeLib(LIBID_VelmoraDadidedLib, 14, 0, 0, &library), S_OK);
    library->Release();
}

TEST(Registered, EveryMapClassReachesTheServer)
{
    // A registered class is found through its ProgID and its key, and the server either hands
    // out its class object or, for a class not built yet, answers that it has none.
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    for (const MapClass& c : kMapClasses) {
        // Starting from a null CLSID keeps a failed lookup from matching by means of the previous
        // class's value.
        CLSID found = GUID_NULL;
        EXPECT_EQ(CLSIDFromProgID(VersionIndependentProgId(c).c_str(), &found), S_OK) << c.coclass;
        EXPECT_TRUE(IsEqualCLSID(found, *c.clsid)) << c.coclass;
        IClassFactory* factory = nullptr;
        // COM finds the server through the class key here, so the path and threading model written
        // by the registration are used and not just read.
        HRESULT hr = CoGetClassObject(*c.clsid, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                                      reinterpret_cast<void**>(&factory));
        EXPECT_TRUE(hr == S_OK || hr == CLASS_E_CLASSNOTAVAILABLE) << c.coclass << std::hex << " 0x" << hr;
        // The pointer stays null for a class without a class object. Each factory is released
        // inside the loop, before COM is shut down.
        if (factory)
            factory->Release();
    }
    CoUninitialize();
}

TEST(Registered, ClassNamesAreTheUnversionedProgIDs)
{
    for (const PersistableName& n : kPersistableNames) {
        const std::wstring expected =
            std::wstring(n.coclass) == L"PlaceHolderObjectInstance" ? L"" : std::wstring(L"VelmoraDadided13.") + n.coclass;
        EXPECT_EQ(n.name->str(), expected) << n.coclass;
    }
}

TEST(Registered, RegisteringAgainRebuildsTheSameKeys)
{
    const std::vector<std::wstring> first = RegistrationSnapshot();
    // The two ProgID trees of a class already give 10 lines, 4 and 6, and its class key adds more,
    // so a full snapshot exceeds 670. The guard keeps two nearly empty snapshots from comparing as
    // equal.
    ASSERT_GT(first.size(), 67u * 10);
    // Leftovers in a class key go with the key; a changed compatibility value is overwritten.
    const MapClass& tabStop = kMapClasses[1];
    HKEY stray = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, (ClassKey(tabStop) + L"\\Stray").c_str(), 0, nullptr, 0, KEY_WRITE,
                              nullptr, &stray, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(stray);
    // The value differs from the expected 0x400, so registration has to write over it and may not
    // skip a value that exists.
    DWORD other = 1;
    ASSERT_EQ(RegSetKeyValueW(HKEY_LOCAL_MACHINE, CompatibilityKeyOf(tabStop).c_str(), L"Compatibility Flags",
                              REG_DWORD, &other, sizeof other),
              ERROR_SUCCESS);

    EXPECT_EQ(CallServer("DllRegisterServer"), S_OK);
    // If the class key were just written over and not deleted first, the stray subkey would appear
    // here as an extra line. The comparison also shows that both changes made above are gone.
    EXPECT_EQ(RegistrationSnapshot(), first);
}

TEST(Unregistered, RemovesEverythingButTheClsidKey)
{
    for (const MapClass& c : kMapClasses) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.coclass)));
        EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, ProgId(c)));
        EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, VersionIndependentProgId(c)));
        EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, ClassKey(c)));
    }
    // The parent of all class keys has to survive; removing it would take the classes of every
    // other server with it.
    EXPECT_TRUE(KeyExists(HKEY_CLASSES_ROOT, L"CLSID"));
    for (const MapClass& c : FlaggedClasses())
        EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, CompatibilityKeyOf(c))) << c.coclass;
    // The check is for the key of this version of the type library and says nothing about the
    // parent key with the library's ID.
    EXPECT_FALSE(KeyExists(HKEY_CLASSES_ROOT, L"TypeLib\\" + RegistryForm(LIBID_VelmoraDadidedLib) + L"\\e.0"));
}

TEST(Unregistered, ClassNamesAreEmptyUntilTheNextLoad)
{
    // The process started with the server unregistered, so no class had a ProgID to take its name
    // from.
    for (const PersistableName& n : kPersistableNames)
        EXPECT_EQ(n.name->str(), L"") << n.coclass;

    // Registering now does not rename the classes of this process.
    ASSERT_EQ(CallServer("DllRegisterServer"), S_OK);
    std::wstring progId;
    // The registry gives the right name again at this point. Names that are still empty below
    // therefore show that each was fixed earlier, and not that the registration failed.
    EXPECT_EQ(GetUnversionedProgID(CLSID_RuntimeTabStop, progId), S_OK);
    EXPECT_EQ(progId, L"VelmoraDadided13.RuntimeTabStop");
    for (const PersistableName& n : kPersistableNames)
        EXPECT_EQ(n.name->str(), L"") << n.coclass;
}

}  // namespace
