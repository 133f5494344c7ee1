// Image and graphic records through the registered page factory: images of every image record
// in two reports, OLE (with the suppression records), chart, map (with the ids that drop it), blob
// field, picture and Flash objects; each object compared with the records it was written from, its image
// bytes byte for byte; cloned, compared, saved and loaded; the records' rules as a table.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <functional>

#include "ContentRecordsSupport.h"
#include "ObjectChecks.h"
#include "PageImportSupport.h"

using namespace stream_records;

namespace {

// Fetches the image as an ICommonByteArray, has that saved into a SAFEARRAY, and copies the
// elements out. An object without a byte array or without a SAFEARRAY gives an empty result, so
// comparing with a record that has bytes still fails. The SAFEARRAY belongs to this function,
// which destroys it after the copy.
StreamBytes BytesOf(IVMXGraphicObjectInstance* graphic)
{
    CComPtr<ICommonByteArray> array;
    EXPECT_EQ(S_OK, graphic->get_ImageByteArray(&array));
    if (!array)
        return {};
    SAFEARRAY* bytes = nullptr;
    EXPECT_EQ(S_OK, array->SaveToSafeArray(&bytes));
    if (!bytes)
        return {};
    StreamBytes copy(bytes->rgsabound[0].cElements);
    void* data = nullptr;
    // An empty array is skipped, as there is nothing to copy. The access call locks the array, and
    // it has to be unlocked again before SafeArrayDestroy, which refuses a locked array.
    if (!copy.empty() && SUCCEEDED(SafeArrayAccessData(bytes, &data))) {
        std::memcpy(copy.data(), data, copy.size());
        SafeArrayUnaccessData(bytes);
    }
    SafeArrayDestroy(bytes);
    return copy;
}

// The kind an object must report for the tag of its record. Every tag outside the three named
// ones, kGraphicInstance included, expects the blob field kind.
VxObjectInstanceKindEnum KindOf(std::uint16_t tag)
{
    switch (tag) {
    case page_tags::kOleInstance: return vxObjectInstanceKindOleObject;
    case page_tags::kChartInstance: return vxObjectInstanceKindChartObject;
    case page_tags::kMapInstance: return vxObjectInstanceKindMapObject;
    default: return vxObjectInstanceKindBlobFieldObject;
    }
}

// Takes the tag of an image record, not that of the object showing it. Tags other than JPEG and
// metafile expect the DIB format.
long ImageFormatOf(std::uint16_t tag)
{
    switch (tag) {
    case page_tags::kJpegImage: return vxImageFormatJPEG;
    case page_tags::kMetafileImage: return vxImageFormatEnhancedMetafile;
    default: return vxImageFormatDIB;
    }
}

// Compares one object with the record it was written from, whether the object was imported or
// cloned. The scoped trace adds the place of the calling line to each failure. A failed ASSERT
// leaves only this function, so the caller goes on to its next object.
void ExpectImageObjectAt(const char* file, int line, const ImagePage& p, const ImageCase& c,
                         IVMXReportObjectInstance* object)
{
    testing::ScopedTrace trace(file, line, "ExpectImageObject");
    ASSERT_TRUE(object);
    VxObjectInstanceKindEnum kind{};
    EXPECT_EQ(S_OK, object->get_Kind(&kind));
    EXPECT_EQ(KindOf(c.tag), kind);
    CComPtr<IVMXGraphicObjectInstance> graphic = As<IVMXGraphicObjectInstance>(object);
    ASSERT_TRUE(graphic);
    long format = 0;
    EXPECT_EQ(S_OK, graphic->get_ImageFormat(&format));
    // A picture record shows no image: its format still reads as DIB, and its stream is null
    // although the call answers S_OK. The return comes before the image lookup, which would have
    // nothing to find.
    if (c.tag == page_tags::kGraphicInstance) {
        EXPECT_EQ(vxImageFormatDIB, format);
        CComPtr<IStream> none;
        EXPECT_EQ(S_OK, graphic->get_ImageData(&none));
        EXPECT_FALSE(none);
        return;
    }
    std::uint16_t tag = 0;
    const ImageFields* image = ShownImage(p, c.instance.imageId, &tag);
    ASSERT_TRUE(image);
    EXPECT_EQ(ImageFormatOf(tag), format);
    EXPECT_EQ(image->bytes, BytesOf(graphic));
    if (c.tag == page_tags::kChartInstance || c.tag == page_tags::kMapInstance) {
        // The definition index picks the analysis definition, not the record's tag, so the grid
        // type follows the definition the object really names.
        const AnalysisDefinitionFields& d = c.instance.common.definition == ImagePage::kChart ? p.chart : p.map;
        // Indexed by the low four bits of the definition's flags. Only a single bit counts: 2
        // gives 1, 4 gives 2, 8 gives 3. No bit, bit 1 alone or a mix gives 0, so 0x06 expects 0,
        // while 0x12 loses its high bit and expects 1.
        const long types[] = {0, 0, 1, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0};
        // No entry of the table is -1, so a getter that leaves the value unwritten fails the
        // comparison.
        long type = -1;
        EXPECT_EQ(S_OK, As<IVMXAnalysisObjectInstance>(object)->get_AnalysisGridType(&type));
        EXPECT_EQ(types[d.flags & 0x0F], type);
    }
    if (kind == vxObjectInstanceKindBlobFieldObject) {
        CComBSTR name;
        EXPECT_EQ(S_OK, As<IVMXBlobFieldObjectInstance>(object)->get_FieldName(&name));
        EXPECT_EQ(p.blobField.fieldName, Text(name));
    }
}
// A macro, so that __FILE__ and __LINE__ are those of the test that calls it.
#define ExpectImageObject(p, c, object) ExpectImageObjectAt(__FILE__, __LINE__, (p), (c), (object))

// Copies the collection in order, so comparing the result checks order as well as content.
std::vector<std::wstring> StringsOf(IDdmStringCollection* strings)
{
    std::vector<std::wstring> texts;
    long count = 0;
    EXPECT_EQ(S_OK, strings->get_Count(&count));
    for (long i = 0; i < count; ++i) {
        // Declared inside the loop so that each get_Item call receives an empty string to fill.
        CComBSTR text;
        EXPECT_EQ(S_OK, strings->get_Item(i, &text));
        texts.push_back(Text(text));
    }
    return texts;
}

// Follows pNext until null, so a null head gives an empty list. The nodes are only read and never
// freed here.
std::vector<std::wstring> ListOf(const _VXStringListNode* node)
{
    std::vector<std::wstring> texts;
    for (; node; node = node->pNext)
        texts.push_back(node->pString);
    return texts;
}

// imported: the object the import made, which holds the parameter lists (a copy holds the
// collections only).
void ExpectFlashAt(const char* file, int line, const ImagePage& p, const FlashInstanceFields& r,
                   IVMXReportObjectInstance* object, bool imported)
{
    testing::ScopedTrace trace(file, line, "ExpectFlash");
    ASSERT_TRUE(object);
    VxObjectInstanceKindEnum kind{};
    EXPECT_EQ(S_OK, object->get_Kind(&kind));
    EXPECT_EQ(vxObjectInstanceKindFlashObject, kind);
    CComPtr<IVMXFlashObjectInstance> flash = As<IVMXFlashObjectInstance>(object);
    ASSERT_TRUE(flash);
    const bool embedded = r.common.definition == ImagePage::kEmbeddedFlash;
    // Neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0), so a value left unwritten is noticed.
    VARIANT_BOOL isEmbedded = 0x1234;
    EXPECT_EQ(S_OK, flash->get_IsEmbedded(&isEmbedded));
    EXPECT_EQ(embedded ? VARIANT_TRUE : VARIANT_FALSE, isEmbedded);
    CComBSTR location;
    EXPECT_EQ(S_OK, flash->get_SWFLocation(&location));
    EXPECT_EQ(r.swfLocation, Text(location));
    // A parameter counts only when both its name and its value have text. A pair with either half
    // empty is dropped from both lists, which keeps them the same length and matched by position.
    std::vector<std::wstring> names, values;
    for (const auto& [name, value] : r.parameters) {
        if (!name.empty() && !value.empty()) {
            names.push_back(name);
            values.push_back(value);
        }
    }
    if (imported) {
        CComPtr<IVMXFlashObjectInstanceEx> ex = As<IVMXFlashObjectInstanceEx>(object);
        _VXStringListNode* list = nullptr;
        ASSERT_EQ(S_OK, ex->getParamNames(&list));
        EXPECT_EQ(names, ListOf(list));
        ASSERT_EQ(S_OK, ex->getParamValues(&list));
        EXPECT_EQ(values, ListOf(list));
    }
    CComPtr<IDdmStringCollection> strings;
    ASSERT_EQ(S_OK, flash->get_ParamNames(&strings));
    EXPECT_EQ(names, StringsOf(strings));
    // The pointer must be empty before its address is passed again, or the first collection's
    // reference would be lost.
    strings.Release();
    ASSERT_EQ(S_OK, flash->get_ParamValues(&strings));
    EXPECT_EQ(values, StringsOf(strings));
    CComPtr<IVMXGraphicObjectInstance> graphic = As<IVMXGraphicObjectInstance>(object);
    CComPtr<IStream> stream;
    EXPECT_EQ(S_OK, graphic->get_ImageData(&stream));
    // A linked movie has only its location: the stream is null with S_OK, and there are no bytes
    // to compare.
    if (!embedded) {
        EXPECT_FALSE(stream);
        return;
    }
    long format = 0;
    EXPECT_EQ(S_OK, graphic->get_ImageFormat(&format));
    EXPECT_EQ(vxImageFormatSWF, format);
    // The movie is looked up by id among the movies alone. A null result means the model names a
    // movie it does not hold, and the ASSERT below stops there.
    const ImageFields* movie = nullptr;
    for (const auto& m : p.movies)
        if (m.imageId == r.swfImageId)
            movie = &m;
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->bytes, BytesOf(graphic));
}
#define ExpectFlash(p, r, object, imported) ExpectFlashAt(__FILE__, __LINE__, (p), (r), (object), (imported))

// Handing hr to ImportPage keeps it from expecting S_OK, so a refused page can be the expected
// answer. The page itself is dropped.
HRESULT AnswerTo(const ImagePage& p)
{
    HRESULT hr = S_OK;
    ImportPage(NewPageFactory(), WriteImagePage(p), &hr);
    return hr;
}

}  // namespace

TEST(ImageRecords, BuildTheObjectsTheStreamDescribes)
{
    const ImagePage p = FullImagePage();
    CComPtr<IVMXPageObjectInstance> page = ImportPage(NewPageFactory(), WriteImagePage(p));
    ASSERT_TRUE(page);
    CComPtr<IVMXReportObjectInstances> objects = ObjectsOf(page);
    // The count is checked first, since the loops index by the model. The image objects come first
    // and the Flash objects after them, so Flash record i is object p.objects.size() + i.
    ASSERT_EQ(static_cast<long>(p.objects.size() + p.flashes.size()), CountOf(objects.p));
    for (std::size_t i = 0; i < p.objects.size(); ++i)
        ExpectImageObject(p, p.objects[i], ItemOf<IVMXReportObjectInstance>(objects.p, static_cast<long>(i)));
    for (std::size_t i = 0; i < p.flashes.size(); ++i)
        ExpectFlash(p, p.flashes[i], ItemOf<IVMXReportObjectInstance>(objects.p, static_cast<long>(p.objects.size() + i)),
                    true);
}

TEST(ImageRecords, ObjectsOfOneImageShareItsStream)
{
    const ImagePage p = FullImagePage();
    CComPtr<IVMXPageObjectInstance> page = ImportPage(NewPageFactory(), WriteImagePage(p));
    ASSERT_TRUE(page);
    CComPtr<IVMXReportObjectInstances> objects = ObjectsOf(page);
    CComPtr<IStream> first, second;
    EXPECT_EQ(S_OK, As<IVMXGraphicObjectInstance>(ItemOf<IVMXReportObjectInstance>(objects.p, 0).p)->get_ImageData(&first));
    // Objects 0 and 5 are expected to show the same image, so the model must keep them on one
    // image when its objects are changed.
    EXPECT_EQ(S_OK, As<IVMXGraphicObjectInstance>(ItemOf<IVMXReportObjectInstance>(objects.p, 5).p)->get_ImageData(&second));
    // Two null streams would compare equal, so the first one has to be shown to exist.
    EXPECT_TRUE(first);
    EXPECT_EQ(first.p, second.p);
}

TEST(ImageRecords, ImportedObjectsCloneCompareSaveAndLoad)
{
    const ImagePage p = FullImagePage();
    CComPtr<IVMXPageObjectInstance> page = ImportPage(NewPageFactory(), WriteImagePage(p));
    ASSERT_TRUE(page);
    CComPtr<IVMXPageObjectInstance> clone;
    ASSERT_EQ(S_OK, page->Clone(VARIANT_TRUE, &clone));
    // Equality is asked from both sides, as each object runs its own comparison.
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(page, clone.p));
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(clone, page.p));
    CComPtr<IVMXReportObjectInstances> cloned = ObjectsOf(clone);
    for (std::size_t i = 0; i < p.objects.size(); ++i)
        ExpectImageObject(p, p.objects[i], ItemOf<IVMXReportObjectInstance>(cloned.p, static_cast<long>(i)));
    for (std::size_t i = 0; i < p.flashes.size(); ++i)
        ExpectFlash(p, p.flashes[i], ItemOf<IVMXReportObjectInstance>(cloned.p, static_cast<long>(p.objects.size() + i)),
                    false);
    // The XML form has no word for the SWF image format: the page saved and loaded holds no
    // embedded movie.
    ImagePage linked = p;
    // The first Flash record is the embedded movie. Erasing it leaves only records that survive
    // the XML form.
    linked.flashes.erase(linked.flashes.begin());
    ExpectCopies(ImportPage(NewPageFactory(), WriteImagePage(linked)));
}

// The inner scope releases the page, and the factory is a temporary that is gone even earlier. The
// object kept from it must therefore hold on to its image and field name by itself.
TEST(ImageRecords, KeptObjectShowsItsImageAfterThePage)
{
    const ImagePage p = FullImagePage();
    CComPtr<IVMXReportObjectInstance> kept;
    {
        CComPtr<IVMXPageObjectInstance> page = ImportPage(NewPageFactory(), WriteImagePage(p));
        ASSERT_TRUE(page);
        kept = ItemOf<IVMXReportObjectInstance>(ObjectsOf(page).p, 3);
    }
    ExpectImageObject(p, p.objects[3], kept);
}

TEST(ImageRecords, RecordsThatCannotBeBuiltFailTheRequest)
{
    // One broken rule: what names it when the check fails, and change applies it to an otherwise
    // valid model.
    struct Case {
        const char* what;
        std::function<void(ImagePage&)> change;
    };
    // The two id cases and the embedded movie case show that images and movies are looked up
    // apart: an image object cannot use a movie's id, nor a movie an image's. The others pair a
    // record with a definition of the wrong kind.
    const Case cases[] = {
        {"an image id in no map", [](ImagePage& p) { p.objects[0].instance.imageId = 77; }},
        {"an id of a movie only", [](ImagePage& p) { p.objects[0].instance.imageId = 9; }},
        {"a chart on a picture definition", [](ImagePage& p) { p.objects[1].instance.common.definition = ImagePage::kGraph; }},
        {"a Flash movie on a picture definition",
         [](ImagePage& p) { p.flashes[1].common.definition = ImagePage::kGraph; }},
        {"an embedded Flash movie without its movie", [](ImagePage& p) { p.flashes[0].swfImageId = 2; }},
        {"a blob field on a chart definition",
         [](ImagePage& p) { p.objects[3].instance.common.definition = ImagePage::kChart; }},
    };
    for (const Case& c : cases) {
        // A new model for each case, so that one change cannot hide behind an earlier one.
        // ImportPage also checks that the failed request returned no page.
        ImagePage p = FullImagePage();
        c.change(p);
        EXPECT_EQ(E_FAIL, AnswerTo(p)) << c.what;
    }
}

TEST(ImageRecords, AnImageForAReportThatIsNotThereFails)
{
    // The stream has a single report, so kNextImageReport moves on to a second one that does not
    // exist, and the image after it has nowhere to go. The whole request fails and returns no
    // page.
    TestStreamWriter w;
    Report(w, {});
    Record(w, page_tags::kNextImageReport);
    Image(w, page_tags::kDibImage, {1, {1, 2, 3}});
    Page(w, {});
    End(w);
    HRESULT hr = S_OK;
    EXPECT_FALSE(ImportPage(NewPageFactory(), w.Bytes(), &hr));
    EXPECT_EQ(E_FAIL, hr);
}
