// The shared format records turned into their objects (white box, against the registered outside
// field-format class): font colours with their fonts, borders, string formats and field formats,
// and the process-wide cache of the field-format class object.
#include <gtest/gtest.h>

#include <windows.h>
#include <comdef.h>

#include "ComEnvironment.h"
#include "EPFFactory.h"
#include "EPFAdornment.h"
#include "EPFFieldFormat.h"
#include "EPFFontColor.h"
#include "FieldFormatFactoryCache.h"
#include "GeneratedStreams.h"
#include "ObjectCreation.h"
#include "PageStreamRecords.h"
#include "RefusedComponent.h"
#include "StreamRecords.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"

namespace {

// The records' builds use COM on the test thread.
class SharedFormats : public testing::Test {
protected:
    // A fatal failure in SetUp keeps gtest from running the test body, so the COM calls below are
    // not reached without a working environment.
    void SetUp() override { ASSERT_TRUE(kComEnvironment); }
};

// T is deduced from the getter's out parameter, so one helper serves enums, numbers and currency
// values. The value starts zeroed and the check is not fatal: a failed getter is reported and the
// caller then compares against zero. The object must not be null. The value comes back raw, so
// strings and interface pointers are fetched through CComBSTR and CComPtr instead, which release
// them.
template <class I, class T>
T Get(I* object, HRESULT (STDMETHODCALLTYPE I::*getter)(T*))
{
    T value{};
    EXPECT_EQ(S_OK, (object->*getter)(&value));
    return value;
}

// Builds a second font colour from the same record and returns only its font, which outlives the
// font colour released on return. The result is null when the build fails, so callers assert it
// before reading.
CComPtr<IVMXFont> FontOf(const CEPFFontColor& record)
{
    CComPtr<IVMXRuntimeFontColor> fontColor;
    EXPECT_TRUE(record.CreateComObject(&fontColor));
    CComPtr<IVMXFont> font;
    if (fontColor) {
        EXPECT_EQ(S_OK, fontColor->get_Font(&font));
    }
    return font;
}

}  // namespace

TEST_F(SharedFormats, FontColoursTakeTheRecordsValuesAsTheyAre)
{
    // The weights sit around the bold limit of 700. 0x10002BC keeps 0x02BC, which is 700 and bold;
    // 0x102BB keeps 0x02BB, which is 699 and not bold; 0x8000 + 700 is negative as a signed 16-bit
    // value and so not bold; 0x7FFF is the largest positive one and bold. A null face and an empty
    // face both have to read back as an empty name.
    const struct {
        const wchar_t* face;
        LONG size;
        ULONG style;
        ULONG weight;
        const wchar_t* name;
        VARIANT_BOOL bold, italic, underline, strikethrough;
    } cases[] = {
        {L"Verdana", 120000, 0x2, 700, L"Verdana", VARIANT_TRUE, VARIANT_TRUE, VARIANT_FALSE, VARIANT_FALSE},
        {nullptr, 95000, 0x4 | 0x8, 699, L"", VARIANT_FALSE, VARIANT_FALSE, VARIANT_TRUE, VARIANT_TRUE},
        {L"", -1, 0x1, 0x10002BC, L"", VARIANT_TRUE, VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE},
        // Bold follows the low 16 bits the font keeps as its Weight, a signed value.
        {L"", 0, 0, 0x102BB, L"", VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE},
        {L"", 0, 0, 0x8000 + 700, L"", VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE},
        {L"", 0, 0, 0x7FFF, L"", VARIANT_TRUE, VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE},
    };
    for (const auto& c : cases) {
        CEPFFontColor record;
        // The field is a non-const pointer while the table holds string literals, hence the cast;
        // nothing may write through it.
        record.faceName = const_cast<LPWSTR>(c.face);
        record.size = c.size;
        record.styleBits = c.style;
        record.weight = c.weight;
        record.charset = 2;
        record.color = 0x123456;
        record.overriddenInfo = 0x30;
        CComPtr<IVMXRuntimeFontColor> fontColor;
        ASSERT_TRUE(record.CreateComObject(&fontColor));
        EXPECT_EQ(0x123456u, Get(fontColor.p, &IVMXRuntimeFontColor::get_Color));
        EXPECT_EQ(0x30, Get(fontColor.p, &IVMXRuntimeFontColor::get_OverriddenInfo));
        CComPtr<IVMXFont> font = FontOf(record);
        ASSERT_TRUE(font);
        CComBSTR name;
        font->get_Name(&name);
        // A null BSTR stands for an empty string, and std::wstring cannot be built from a null
        // pointer, so null is replaced before the comparison.
        EXPECT_EQ(std::wstring(c.name), name.m_str ? name.m_str : L"");
        // The size goes unscaled into the currency's 64-bit integer: 120000 there reads as
        // 12.0000. Casting to ULONG first makes the expected value for -1 4294967295; widening the
        // LONG directly would give -1.
        EXPECT_EQ(static_cast<LONGLONG>(static_cast<ULONG>(c.size)), Get(font.p, &IVMXFont::get_Size).int64);
        // The expected weight is the same truncation to a signed 16-bit value: 0x82BC reads back
        // as -32068.
        EXPECT_EQ(static_cast<short>(c.weight & 0xFFFF), Get(font.p, &IVMXFont::get_Weight));
        EXPECT_EQ(2, Get(font.p, &IVMXFont::get_Charset));
        EXPECT_EQ(c.bold, Get(font.p, &IVMXFont::get_Bold)) << c.weight;
        EXPECT_EQ(c.italic, Get(font.p, &IVMXFont::get_Italic));
        EXPECT_EQ(c.underline, Get(font.p, &IVMXFont::get_Underline));
        EXPECT_EQ(c.strikethrough, Get(font.p, &IVMXFont::get_Strikethrough));
    }
    CEPFFontColor record;
    // A null out pointer has to be answered with false, not written through.
    EXPECT_FALSE(record.CreateComObject(nullptr));
}

TEST_F(SharedFormats, BordersTakeTheAdornmentsFlags)
{
    // Only bits 0 and 2 are looked at below. 0x05 sets just these two, 0x0A sets just their
    // neighbours and must leave both properties off, and 0x00 and 0x0F are the extremes.
    for (BYTE flags : {0x00, 0x05, 0x0A, 0x0F}) {
        CEPFAdornment record;
        // The four sides get four different styles, so a side that reads another side's field
        // shows up.
        record.leftLineStyle = 1;
        record.rightLineStyle = 2;
        record.topLineStyle = 3;
        record.bottomLineStyle = 4;
        record.flags = flags;
        record.borderColor = 0x0000FF;
        record.backgroundColor = 0x00FF00;
        record.overriddenInfo = 9;
        CComPtr<IVMXRuntimeBorder> border;
        ASSERT_TRUE(record.CreateComObject(&border));
        using B = IVMXRuntimeBorder;
        EXPECT_EQ(1, Get(border.p, &B::get_LeftLineStyle));
        EXPECT_EQ(2, Get(border.p, &B::get_RightLineStyle));
        EXPECT_EQ(3, Get(border.p, &B::get_TopLineStyle));
        EXPECT_EQ(4, Get(border.p, &B::get_BottomLineStyle));
        EXPECT_EQ(0x0000FFu, Get(border.p, &B::get_BorderColor));
        EXPECT_EQ(0x00FF00u, Get(border.p, &B::get_BackgroundColor));
        EXPECT_EQ((flags & 1) ? VARIANT_TRUE : VARIANT_FALSE, Get(border.p, &B::get_EnableTightHorizontal)) << flags;
        EXPECT_EQ((flags & 4) ? VARIANT_TRUE : VARIANT_FALSE, Get(border.p, &B::get_HasDropShadow)) << flags;
        EXPECT_EQ(9, Get(border.p, &B::get_OverriddenInfo));
    }
}

TEST_F(SharedFormats, FieldFormatsCarryTheirStringFormat)
{
    // The cache belongs to the process, so this holds only while no record or factory from an
    // earlier test still keeps the class object.
    EXPECT_FALSE(g_FieldFormatFactoryCache.Factory());
    {
        // The pool is declared before the record so that it is destroyed after it: the record owns
        // a string format whose memory lies in the pool.
        RecordPool pool;
        CEPFFieldFormat first;
        // Nothing but the construction of the record has happened since the cache was empty, so it
        // is the constructor that fetches the class object, not the first build.
        ASSERT_TRUE(g_FieldFormatFactoryCache.Factory());
        IClassFactory* cached = g_FieldFormatFactoryCache.Factory();
        {
            CEPFFieldFormat second;
            EXPECT_EQ(cached, g_FieldFormatFactoryCache.Factory());  // asked for once
        }
        // The second record is gone by now. Its destruction must not empty the cache while the
        // first one still uses it.
        EXPECT_EQ(cached, g_FieldFormatFactoryCache.Factory());

        auto stringFormat = pool.Make<CEPFStringFormat>();
        stringFormat->leftIndent = 120;
        stringFormat->rightIndent = 240;
        first.SetStringFormat(std::move(stringFormat));
        auto replacing = pool.Make<CEPFStringFormat>();
        replacing->leftIndent = 7;
        replacing->rightIndent = 8;
        // Setting a string format again replaces the one held, so the built object must show the
        // indents 7 and 8 and nothing of 120 and 240.
        first.SetStringFormat(std::move(replacing));
        CComPtr<IVMXFieldFormat> format;
        ASSERT_TRUE(first.CreateComObject(&format));
        CComPtr<IVMXStringFieldFormat> held;
        ASSERT_EQ(S_OK, format->get_StringFormat(&held));
        ASSERT_TRUE(held);
        CComPtr<IVMXIndentAndSpacingFormat> indents;
        ASSERT_EQ(S_OK, held->get_IndentAndSpacingFormat(&indents));
        using F = IVMXIndentAndSpacingFormat;
        // The first line indent and the line spacing were never set on the record; 0 and 1.0 are
        // what an untouched string format builds with.
        EXPECT_EQ(0, Get(indents.p, &F::get_FirstLineIndent));
        EXPECT_EQ(7, Get(indents.p, &F::get_LeftIndent));
        EXPECT_EQ(8, Get(indents.p, &F::get_RightIndent));
        EXPECT_EQ(1.0, Get(indents.p, &F::get_LineSpacing));
    }
    EXPECT_FALSE(g_FieldFormatFactoryCache.Factory());  // the last record let it go

    // Without the class: the record lives, but building it raises the factory's absence.
    RefusedComponent refused(L"FieldFormat:factory");
    // The refusal has to be in place before this record is constructed, since construction asks
    // for the class object. The cache must also be empty at that point, or the cached object would
    // serve and no error would come.
    CEPFFieldFormat orphan;
    EXPECT_FALSE(g_FieldFormatFactoryCache.Factory());
    CComPtr<IVMXFieldFormat> format;
    try {
        orphan.CreateComObject(&format);
        // Without this line a build that returns normally would skip the handler and the test
        // would pass with nothing checked.
        ADD_FAILURE() << "no error raised";
    } catch (const _com_error& e) {
        EXPECT_EQ(E_FAIL, e.Error());
        CComBSTR description;
        // ErrorInfo hands out a reference of its own, which has to be released here.
        if (IErrorInfo* info = e.ErrorInfo()) {
            info->GetDescription(&description);
            info->Release();
        }
        EXPECT_EQ(std::wstring(L"FieldFormat class factory not found"), description.m_str ? description.m_str : L"");
    }
}

TEST_F(SharedFormats, APageFactoryKeepsTheCachedClassObjectFromPageToPageWithFieldFormats)
{
    auto page = [](bool withFieldFormat) {
        TestStreamWriter w;
        if (withFieldFormat)
            stream_records::FieldFormat(w);
        stream_records::End(w);
        return w.Variant();
    };
    CComPtr<CComObject<CEPFFactory>> factory;
    ASSERT_EQ(S_OK, CreateObject<CEPFFactory>(factory));
    ASSERT_EQ(S_OK, factory->ReadPageRecords(page(true)));
    IClassFactory* cached = g_FieldFormatFactoryCache.Factory();
    ASSERT_TRUE(cached);
    {
        // The class object cannot be had again: the next page's field formats find it cached.
        RefusedComponent refused(L"FieldFormat:factory");
        ASSERT_EQ(S_OK, factory->ReadPageRecords(page(true)));
        // The lookup is refused at this point, so the same pointer can only mean that the class
        // object stayed cached between the two reads.
        EXPECT_EQ(cached, g_FieldFormatFactoryCache.Factory());
    }
    // A page without field formats lets it go.
    ASSERT_EQ(S_OK, factory->ReadPageRecords(page(false)));
    EXPECT_FALSE(g_FieldFormatFactoryCache.Factory());
}

TEST_F(SharedFormats, APageRequestLeavesNoRecordBlocksAndTheCachedClassObject)
{
    // These streams carry a page record as well, because the requests below build the page object
    // and do not stop at reading the records.
    auto page = [](bool withFieldFormat) {
        TestStreamWriter w;
        if (withFieldFormat)
            stream_records::FieldFormat(w);
        stream_records::EmptyPage(w);
        stream_records::End(w);
        return w.Variant();
    };
    CComPtr<CComObject<CEPFFactory>> factory;
    ASSERT_EQ(S_OK, CreateObject<CEPFFactory>(factory));
    // A page whose records fill far more blocks than the pool keeps: once it is built, its
    // records and their blocks are gone, not first at the next request.
    std::size_t records = 0;
    const CComVariant large = TestStreamWriter::ByteArrayVariant(PageStream(80000, &records));
    ASSERT_EQ(S_OK, factory->ReadPageRecords(large));  // the read alone keeps them, for the next request
    // Shows that the read really filled many blocks; otherwise the count of zero after the build
    // would prove nothing.
    ASSERT_LT(8u, factory->GetRecordBlockCount());
    {
        CComPtr<IVMXPageObjectInstance> built;
        ASSERT_EQ(S_OK, factory->GetPageObject(large, &built));
        // The built page is still held here, so its objects have to live without the records they
        // were made from.
        EXPECT_FALSE(factory->GetRequestArena());
        EXPECT_EQ(0u, factory->GetRecordBlockCount()) << "the blocks wait in the object pool's reserve";
    }
    // The field formats' class object stays cached from one built page to the next.
    CComPtr<IVMXPageObjectInstance> built;
    ASSERT_EQ(S_OK, factory->GetPageObject(page(true), &built));
    IClassFactory* cached = g_FieldFormatFactoryCache.Factory();
    ASSERT_TRUE(cached);
    {
        RefusedComponent refused(L"FieldFormat:factory");
        // The page is released before its pointer is passed as an out parameter again, because the
        // call writes over the raw pointer and the old reference would be lost.
        built.Release();
        ASSERT_EQ(S_OK, factory->GetPageObject(page(true), &built));
        EXPECT_EQ(cached, g_FieldFormatFactoryCache.Factory());
    }
    built.Release();
    ASSERT_EQ(S_OK, factory->GetPageObject(page(false), &built));
    EXPECT_FALSE(g_FieldFormatFactoryCache.Factory());
    // A factory released while it holds the class object lets it go.
    ASSERT_EQ(S_OK, factory->GetPageObject(page(true), &built));
    ASSERT_TRUE(g_FieldFormatFactoryCache.Factory());
    // The page goes first, so that the release of the factory is the last step before the cache is
    // checked.
    built.Release();
    factory.Release();
    EXPECT_FALSE(g_FieldFormatFactoryCache.Factory());
}
