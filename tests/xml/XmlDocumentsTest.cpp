// Whole documents: an object saved as a document, a text or a stream and loaded or created back,
// the root element's declarations, parse errors, and the document's threading model on threads
// of each COM state.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "ErrorObject.h"
#include "HostSaveContext.h"
#include "ProbeFactory.h"
#include "ProbeObject.h"
#include "XmlDocuments.h"
#include "XmlTestDocument.h"

using namespace _xml_util;

namespace {

// Parent and child differ in both members, so a load that mixed up the two levels or lost the
// child shows up. ExpectSample repeats the same four values (42, outer, -7, inner), so a change
// here has to be made there too.
CComPtr<ProbeObject> SampleProbe()
{
    CComPtr<ProbeObject> probe = Own(ProbeObject::Create());
    probe->number = 42;
    probe->name = L"outer";
    CComPtr<ProbeObject> child = Own(ProbeObject::Create());
    child->number = -7;
    child->name = L"inner";
    probe->child = child;
    return probe;
}

// The line argument is the caller's, put into the trace because a failed check would otherwise
// point only into this helper. A failed ASSERT returns from the helper alone, so the calling test
// goes on. The null checks come before AsProbe, whose result is dereferenced at once.
void ExpectSample(ISPersistXml* object, int line)
{
    SCOPED_TRACE(testing::Message() << "checked from line " << line);
    ASSERT_TRUE(object);
    ProbeObject* probe = AsProbe(object);
    EXPECT_EQ(probe->number, 42);
    EXPECT_STREQ(probe->name, L"outer");
    ASSERT_TRUE(probe->child);
    EXPECT_EQ(AsProbe(probe->child)->number, -7);
    EXPECT_STREQ(AsProbe(probe->child)->name, L"inner");
}

CComPtr<IStream> NewStream()
{
    CComPtr<IStream> stream;
    // TRUE makes the stream own its global memory and free it on the last release, so callers have
    // nothing to clean up besides the returned pointer.
    EXPECT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &stream), S_OK);
    return stream;
}

// Writing leaves the seek position behind the last byte, where a reader would find the end of the
// stream. It has to go back to 0 before anything is parsed.
void Rewind(IStream* stream)
{
    LARGE_INTEGER start{};
    ASSERT_EQ(stream->Seek(start, STREAM_SEEK_SET, nullptr), S_OK);
}

CComPtr<IStream> StreamOfText(const char* text)
{
    CComPtr<IStream> stream = NewStream();
    ULONG written = 0;
    // The length leaves out the terminating zero, so the parser gets the characters and nothing
    // after them: a text of seven characters is written as seven bytes.
    EXPECT_EQ(stream->Write(text, static_cast<ULONG>(strlen(text)), &written), S_OK);
    Rewind(stream);
    return stream;
}

// One way through the library: save the object, then load it into a given object and create a
// new one from what was saved (the load context makes the child objects).
struct Transport {
    const char* name;
    // Both results come from one save: target exists already and is filled, while created receives
    // a new object. Failures leave as _com_error, which the calling test turns into a test
    // failure.
    std::function<void(ISPersistXml* source, ISPersistXml* target, IXmlObjectFactory* factory, IUnknown* context,
                       ISPersistXml** created)>
        run;
};

const Transport kTransports[] = {
    {"document",
     [](ISPersistXml* source, ISPersistXml* target, IXmlObjectFactory* factory, IUnknown* context,
        ISPersistXml** created) {
         CComPtr<IXMLDOMDocument> document;
         SaveObjectToDocument(source, nullptr, &document);
         // The same document serves both calls, so loading from it has to leave it fit to be read
         // again. Nothing is reset in between, unlike with the stream.
         LoadObjectFromDocument(target, context, document);
         CreateObjectFromDocument(document, factory, context, created);
     }},
    {"text",
     [](ISPersistXml* source, ISPersistXml* target, IXmlObjectFactory* factory, IUnknown* context,
        ISPersistXml** created) {
         BSTR text = nullptr;
         SaveObjectToXmlString(source, nullptr, &text);
         // The false argument makes held take over the BSTR instead of copying it. It is then
         // freed when the lambda ends, also when one of the two loads raises.
         const _bstr_t held(text, false);
         LoadObjectFromXmlString(target, context, held);
         CreateObjectFromXmlString(held, factory, context, created);
     }},
    {"stream",
     [](ISPersistXml* source, ISPersistXml* target, IXmlObjectFactory* factory, IUnknown* context,
        ISPersistXml** created) {
         CComPtr<IStream> stream = NewStream();
         SaveObjectToStream(source, nullptr, stream);
         // Saving and the first load both move the position, so the stream is rewound before
         // either read. Without the second rewind, the create call would start where the load
         // stopped.
         Rewind(stream);
         LoadObjectFromXml(target, context, stream);
         Rewind(stream);
         CreateObjectFromXml(stream, factory, context, created);
     }},
};

}  // namespace

TEST(XmlDocuments, RoundTripsThroughDocumentTextAndStream)
{
    for (const Transport& transport : kTransports) {
        SCOPED_TRACE(transport.name);
        CComPtr<ProbeObject> source = SampleProbe();
        CComPtr<ProbeObject> target = Own(ProbeObject::Create());
        CComPtr<ProbeFactory> children = Own(ProbeFactory::Create());
        CComPtr<HostSaveContext> context = Own(HostSaveContext::Create());
        context->factory = children;
        // Separate factories keep the requests apart. This one is asked once, for the root of
        // created; target exists already and needs no factory. The context's factory makes the
        // nested objects, one while target loads and one while created does, which gives 2.
        CComPtr<ProbeFactory> factory = Own(ProbeFactory::Create());
        CComPtr<ISPersistXml> created;
        try {
            transport.run(source, target, factory, context, &created);
        } catch (const _com_error& e) {
            // FAIL leaves the whole test, so the transports after the one that raised are not
            // tried. The trace holds the name of the one that did.
            FAIL() << "raised 0x" << std::hex << e.Error();
        }
        ExpectSample(target, __LINE__);
        ExpectSample(created, __LINE__);
        EXPECT_EQ(AsProbe(created)->origin, _bstr_t(L"factory"));
        ASSERT_EQ(factory->requests.size(), 1u);
        EXPECT_EQ(factory->requests[0].version, _bstr_t(L"2"));
        EXPECT_EQ(children->requests.size(), 2u);  // the child of each
    }
}

TEST(XmlDocuments, RootElementDeclaresNamespacesAndType)
{
    // The declarations in their order, as the saved text carries them (the DOM of a parsed
    // document does not list a default namespace declaration everywhere).
    BSTR text = nullptr;
    SaveObjectToXmlString(SampleProbe(), nullptr, &text);
    // The temporary _bstr_t lives until the end of this statement, so the characters are copied
    // into xml before the BSTR is freed.
    const std::wstring xml = static_cast<const wchar_t*>(_bstr_t(text, false));
    const std::wstring startTag = std::wstring(L"<") + kProbeType +
                                  L" xmlns=\"urn:velmora-reports:objects\""
                                  L" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
                                  L" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""
                                  L" xsi:type=\"" + kProbeType + L"\" version=\"2\">";
    // Position 0 means that the text begins with the root's start tag, with no XML declaration
    // before it. A tag found further on fails just as a missing one does.
    EXPECT_EQ(xml.find(startTag), 0u) << xml;

    // A root element of another name is not attached until the caller attaches it.
    CComPtr<IXMLDOMDocument> document = NewDocument();
    CComPtr<IXMLDOMElement> named;
    WriteRootElement(SampleProbe(), nullptr, document, L"Saved", &named);
    BSTR tag = nullptr;
    ASSERT_EQ(named->get_tagName(&tag), S_OK);
    EXPECT_EQ(_bstr_t(tag, false), _bstr_t(L"Saved"));
    EXPECT_EQ(AttributeNames(named),
              (std::vector<std::wstring>{L"xmlns", L"xmlns:xsi", L"xmlns:xsd", L"xsi:type", L"version"}));
    EXPECT_EQ(ChildTags(named), (std::vector<std::wstring>{L"Number", L"Name", L"Child", L"Value"}));
    CComPtr<IXMLDOMElement> none;
    // S_FALSE is the DOM's answer for a document that has no root element: the element was made
    // for this document but not put into it.
    EXPECT_EQ(document->get_documentElement(&none), S_FALSE);
}

TEST(XmlDocuments, ElementsWithoutTypeMakeNoObject)
{
    CComPtr<ISPersistXml> created;
    // A null element is an invalid argument and raises, whereas an element or document that merely
    // names no type gives a null object without an error.
    EXPECT_EQ(RaisedBy([&] { CreateObjectFromElement(nullptr, nullptr, nullptr, &created); }), E_INVALIDARG);
    CComPtr<ProbeFactory> factory = Own(ProbeFactory::Create());
    CreateObjectFromXmlString(L"<Plain><Number>1</Number></Plain>", factory, nullptr, &created);
    EXPECT_FALSE(created);
    // The same pointer can be passed again only because the calls before left it null. CComPtr
    // does not release a held object when its address is taken, and asserts on it in debug builds.
    CreateObjectFromDocument(NewDocument(), factory, nullptr, &created);
    EXPECT_FALSE(created);
    EXPECT_TRUE(factory->requests.empty());

    // Without a factory of its own, the context's factory makes the object.
    CComPtr<HostSaveContext> context = Own(HostSaveContext::Create());
    context->factory = factory;
    BSTR text = nullptr;
    SaveObjectToXmlString(SampleProbe(), nullptr, &text);
    CreateObjectFromXmlString(_bstr_t(text, false), nullptr, context, &created);
    ExpectSample(created, __LINE__);
}

// The table crosses load and create with text and stream, and gives each pair a different
// malformed input. The create cases pass neither factory nor context, since parsing fails before
// an object would be made.
TEST(XmlDocuments, ParseErrorsCarryTheParsersCodeAndPlace)
{
    const struct {
        const char* name;
        std::function<void()> load;
    } cases[] = {
        {"load from text", [] { LoadObjectFromXmlString(Own(ProbeObject::Create()), nullptr, L"<a><b></a>"); }},
        {"create from text",
         [] {
             CComPtr<ISPersistXml> created;
             CreateObjectFromXmlString(L"<a", nullptr, nullptr, &created);
         }},
        {"load from stream",
         [] { LoadObjectFromXml(Own(ProbeObject::Create()), nullptr, StreamOfText("<a></b>")); }},
        {"create from stream",
         [] {
             CComPtr<ISPersistXml> created;
             CreateObjectFromXml(StreamOfText("not xml"), nullptr, nullptr, &created);
         }},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        try {
            item.load();
            ADD_FAILURE() << "no parse error raised";
        } catch (const _com_error& e) {
            // Any failure code will do here. The exact code is compared with the parser's own in
            // ParseErrorInfoDescribesTheDocumentsError.
            EXPECT_TRUE(FAILED(e.Error()));
            ASSERT_TRUE(e.ErrorInfo());
            EXPECT_EQ(e.Source(), _bstr_t(L"msxmldom"));
            const std::wstring description = static_cast<const wchar_t*>(e.Description());
            // The place stands between these two marks, as in "url (line, position): reason". Text
            // and streams may have no url, and the description then begins with the space before
            // the bracket.
            EXPECT_NE(description.find(L" ("), std::wstring::npos) << description;
            EXPECT_NE(description.find(L"): "), std::wstring::npos) << description;
        }
    }
}

TEST(XmlDocuments, ParseErrorInfoDescribesTheDocumentsError)
{
    CComPtr<IXMLDOMDocument> document = NewDocument();
    VARIANT_BOOL loaded = VARIANT_TRUE;
    document->loadXML(_bstr_t(L"<a>\n<b></a>"), &loaded);
    ASSERT_EQ(loaded, VARIANT_FALSE);
    CComPtr<IXMLDOMParseError> error;
    ASSERT_EQ(document->get_parseError(&error), S_OK);
    long code = 0, line = 0, position = 0;
    BSTR url = nullptr, reason = nullptr;
    error->get_errorCode(&code);
    error->get_line(&line);
    error->get_linepos(&position);
    error->get_url(&url);
    error->get_reason(&reason);
    const _bstr_t heldUrl(url, false), heldReason(reason, false);
    // An empty url or reason may come as a null BSTR, and building a std::wstring from a null
    // pointer is undefined. The length checks put an empty string in its place.
    const std::wstring expected = std::wstring(heldUrl.length() ? heldUrl : L"") + L" (" + std::to_wstring(line) +
                                  L", " + std::to_wstring(position) + L"): " +
                                  (heldReason.length() ? static_cast<const wchar_t*>(heldReason) : L"");

    HRESULT result = S_OK;
    IErrorInfoPtr info;
    XmlParseErrorInfo(error, &result, &info);
    EXPECT_EQ(result, code);
    ASSERT_TRUE(info);
    BSTR description = nullptr;
    info->GetDescription(&description);
    EXPECT_EQ(std::wstring(_bstr_t(description, false)), expected);

    try {
        // Raising from the document has to give the same code and description as the error
        // information built from its parse error above.
        RaiseXmlParseError(document);
        ADD_FAILURE() << "nothing raised";
    } catch (const _com_error& e) {
        EXPECT_EQ(e.Error(), code);
        EXPECT_EQ(std::wstring(e.Description()), expected);
    }
}

TEST(XmlDocuments, ParseErrorWithoutCodeIsRaisedAsFailure)
{
    // A document that loaded has a parse error of code 0: it gives no error object, and raising it
    // still reports a failure.
    CComPtr<IXMLDOMDocument> document = NewDocument();
    VARIANT_BOOL loaded = VARIANT_FALSE;
    ASSERT_EQ(document->loadXML(_bstr_t(L"<a/>"), &loaded), S_OK);
    CComPtr<IXMLDOMParseError> error;
    ASSERT_EQ(document->get_parseError(&error), S_OK);
    // The result starts as a failure so that S_OK afterwards proves that the call wrote it. The
    // code 0 reads as success when taken as an HRESULT, which is why raising it ends in E_FAIL
    // instead.
    HRESULT result = E_FAIL;
    IErrorInfoPtr info;
    XmlParseErrorInfo(error, &result, &info);
    EXPECT_EQ(result, S_OK);
    EXPECT_FALSE(info);
    try {
        RaiseXmlParseError(document);
        ADD_FAILURE() << "nothing raised";
    } catch (const _com_error& e) {
        EXPECT_EQ(e.Error(), E_FAIL);
    }
}

TEST(XmlDocuments, XmlDeclaration)
{
    CComPtr<IXMLDOMDocument> document = NewDocument();
    CComPtr<IXMLDOMProcessingInstruction> declaration;
    // The DOM holds an XML declaration as a processing instruction: the target is the word xml and
    // the data is everything after it, version and encoding in one string.
    WriteXmlDeclaration(document, &declaration);
    ASSERT_TRUE(declaration);
    BSTR target = nullptr, data = nullptr;
    declaration->get_target(&target);
    declaration->get_data(&data);
    EXPECT_EQ(_bstr_t(target, false), _bstr_t(L"xml"));
    EXPECT_EQ(_bstr_t(data, false), _bstr_t(L"version=\"1.0\" encoding=\"UTF-8\""));
}

TEST(XmlDocuments, DocumentOnEachKindOfThreadLeavesItsComStateAsItWas)
{
    // How the thread enters COM before (0: not at all), and what a second entry into the same
    // kind of apartment answers afterwards: S_FALSE while the thread's own entry still counts,
    // S_OK when the thread has no apartment.
    const struct {
        const char* name;
        bool enter;
        DWORD model;
        HRESULT again;
    } cases[] = {
        {"no apartment", false, COINIT_MULTITHREADED, S_OK},
        {"multithreaded", true, COINIT_MULTITHREADED, S_FALSE},
        {"single-threaded", true, COINIT_APARTMENTTHREADED, S_FALSE},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        bool made = false;
        bool parsed = false;
        HRESULT again = E_UNEXPECTED;
        // A new thread has not entered COM, so each case starts from a known state whatever the
        // test's main thread has done. If entering fails, the early return leaves the starting
        // values, which the checks after the join reject.
        std::thread worker([&] {
            if (item.enter && FAILED(CoInitializeEx(nullptr, item.model)))
                return;
            {
                // The inner block releases the document before the thread's COM state is probed
                // and left. Released later, it would be called after its apartment was gone.
                CComPtr<IXMLDOMDocument> document = CreateDomDocument();
                made = document != nullptr;
                VARIANT_BOOL loaded = VARIANT_FALSE;
                // For malformed text loadXML can answer S_FALSE, which SUCCEEDED accepts, so the
                // loaded flag has to be checked as well.
                parsed = SUCCEEDED(document->loadXML(_bstr_t(L"<a> <b/> </a>"), &loaded)) && loaded == VARIANT_TRUE;
                VARIANT_BOOL preserve = VARIANT_FALSE;
                parsed = parsed && SUCCEEDED(document->get_preserveWhiteSpace(&preserve)) && preserve == VARIANT_TRUE;
            }
            // A successful entry counts even when it answers S_FALSE, so it needs its own
            // CoUninitialize. A thread that entered before has then two entries and leaves twice;
            // one that had not leaves once.
            again = CoInitializeEx(nullptr, item.model);
            CoUninitialize();
            if (item.enter)
                CoUninitialize();
        });
        // The worker writes to locals captured by reference, so they may be read, or go out of
        // scope, only after the join.
        worker.join();
        EXPECT_TRUE(made);
        EXPECT_TRUE(parsed);
        EXPECT_EQ(again, item.again);
    }
}
