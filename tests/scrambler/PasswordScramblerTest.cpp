// The scrambled text form of password values: round trips, the shape of the text, the older forms
// and the raw fallback, the buffer protocol, values too long for the length group and texts whose
// length group lies; texts scrambled with the installed table; a table that is not set; then the
// XML elements in real MSXML documents.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HostSaveContext.h"
#include "Orvane.h"
#include "PasswordScrambler.h"
#include "ScrambleTableSetting.h"
#include "XmlScrambledElements.h"
#include "XmlTestDocument.h"

using namespace _xml_util;

namespace {

using Bytes = std::vector<unsigned char>;

// "s3cret!" as systems with the installed table write it.
constexpr char kStoredSecret[] = "z0007b@<ko0EAI`00";

// Even positions hold i * 37 and odd ones one less, both modulo 256: 0, 36, 74, 110, 148. The
// leading zero byte shows that data is handled by its length and not as terminated text.
Bytes Pattern(std::size_t count)
{
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<unsigned char>(i * 37 + (i % 2 ? 0xFF : 0));
    return bytes;
}

// The terminating zero is not part of the result, so "s3cret!" gives 7 bytes.
Bytes BytesOf(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

// A call under the buffer protocol: a one-byte buffer first, then the size asked for.
template <class Out, class In, class Call>
std::vector<Out> Run(const std::vector<In>& input, Call call, std::size_t* askedFor = nullptr)
{
    // The capacity goes in as the room available and comes out as the size needed or the size
    // written. When the first call already succeeds, as for empty input, the second is skipped and
    // askedFor keeps the caller's value.
    std::vector<Out> buffer(1);
    std::size_t capacity = 1;
    if (!call(input.data(), input.size(), buffer.data(), &capacity)) {
        if (askedFor)
            *askedFor = capacity;
        // A failure with capacity 0 is a refusal, not a request for room, so repeating the call
        // with a larger buffer could not help.
        EXPECT_NE(capacity, 0u);
        buffer.assign(capacity, Out());
        EXPECT_TRUE(call(input.data(), input.size(), buffer.data(), &capacity));
    }
    // The size asked for may exceed the size written. Three bytes of data ask for 12 characters
    // and use 9, so the slack is cut off here.
    buffer.resize(capacity);
    return buffer;
}

// The result is built from the vector's range, so its length is the capacity reported by the call
// and no terminator is counted.
std::string Scramble(const Bytes& data, std::size_t* askedFor = nullptr)
{
    const std::vector<char> text = Run<char>(data, ScrambleText, askedFor);
    return std::string(text.begin(), text.end());
}

// The text may be any bytes at all, zeros included, because its length is passed along with it.
Bytes Unscramble(const std::string& text, std::size_t* askedFor = nullptr)
{
    return Run<unsigned char>(std::vector<char>(text.begin(), text.end()), UnscrambleText, askedFor);
}

// This is the encoding step alone: a length group and the data's groups, with no mark in front and
// no scrambling.
std::string SixBit(const Bytes& data)
{
    const std::vector<char> text = Run<char>(data, SixBitEncode);
    return std::string(text.begin(), text.end());
}

// The parameter is a copy that is scrambled in place, with the same pointer as input and output,
// so the caller's bytes stay as they were.
Bytes Scrambled(Bytes data, int mode)
{
    EXPECT_TRUE(ScrambleBytes(data.data(), data.data(), data.size(), mode));
    return data;
}

}  // namespace

TEST(PasswordScrambler, RoundTripsAndTextShape)
{
    // The small counts cover each remainder of a division by three on both sides of a group
    // boundary. The large one needs more than one character of the length group.
    for (std::size_t count : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 4000u}) {
        SCOPED_TRACE(count);
        const Bytes data = Pattern(count);
        std::size_t askedFor = 0;
        const std::string text = Scramble(data, &askedFor);
        EXPECT_EQ(Unscramble(text), data);
        // Empty data becomes empty text with neither mark nor length group, so the shape checks
        // below do not apply to it.
        if (count == 0) {
            EXPECT_TRUE(text.empty());
            continue;
        }
        // The group count is rounded up. Seven bytes take 3 groups, so 20 characters are asked for
        // and 17 are written: the mark, 4 for the length and 12 for the data.
        const std::size_t groups = (count + 2) / 3;
        EXPECT_EQ(askedFor, 4 * groups + 8);
        EXPECT_EQ(text.size(), 1 + 4 + 4 * groups);
        EXPECT_EQ(text[0], 'z');
        for (char c : text)
            EXPECT_TRUE(c > ' ' && c < 0x7F) << int(c);
        // The text is the six-bit form of the scrambled bytes, not of the data.
        EXPECT_EQ(text.substr(1), SixBit(Scrambled(data, kScrambleModeCurrent)));
        // This fails if the scrambling step leaves the data unchanged, which a round trip alone
        // would not notice.
        EXPECT_NE(text.substr(1), SixBit(data));
    }
}

// A text that is not a valid current or six-bit value is read as raw bytes in the older mode, so
// no text is rejected as malformed.
TEST(PasswordScrambler, OlderFormsAreStillRead)
{
    const Bytes secret = BytesOf("old secret");
    // Scrambling twice in the older mode gives the first bytes back. The expected value of a raw
    // text can therefore be computed with the same Scrambled call that writes one. In the third
    // case 6 bytes make two groups, while a length of 7 would need three.
    const struct {
        const char* name;
        std::string text;
        Bytes expected;
    } cases[] = {
        {"six-bit text without the mark", SixBit(Scrambled(secret, kScrambleModeOlder)), secret},
        {"raw scrambled bytes", std::string(reinterpret_cast<const char*>(Scrambled(secret, kScrambleModeOlder).data()),
                                            secret.size()),
         secret},
        // Any text at all is a raw older value: a length group that does not match the text's
        // length makes it one, and so does a character outside the 64.
        {"length group of 7 over two groups", "z0007" + SixBit(BytesOf("abcdef")).substr(4),
         Scrambled(BytesOf("z0007" + SixBit(BytesOf("abcdef")).substr(4)), kScrambleModeOlder)},
        {"character outside the 64", "z0001~~~~", Scrambled(BytesOf("z0001~~~~"), kScrambleModeOlder)},
        {"empty text", "", Bytes()},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        EXPECT_EQ(Unscramble(item.text), item.expected);
    }
}

// The limit is checked with real buffers of more than 22 million characters, so this test needs
// far more memory than the others.
TEST(PasswordScrambler, LengthGroupBounds)
{
    // The largest count that the 24-bit length group holds is written; one more is refused
    // instead of wrapping to 0.
    const struct {
        std::size_t count;
        bool accepted;
    } cases[] = {{kMaxScrambledBytes, true}, {kMaxScrambledBytes + 1, false}};
    for (const auto& item : cases) {
        SCOPED_TRACE(item.count);
        const Bytes data(item.count, 0x5A);
        // The buffer has the full size that the call would ask for, so a refusal cannot be due to
        // a lack of room. For 0xFFFFFF bytes that is 5592405 groups, or 22369628 characters.
        std::vector<char> text(4 * ((item.count + 2) / 3) + 8);
        std::size_t capacity = text.size();
        EXPECT_EQ(ScrambleText(data.data(), data.size(), text.data(), &capacity), item.accepted);
        if (!item.accepted) {
            // Capacity 0 tells the caller that the value is refused, where a short buffer would
            // have reported the size needed.
            EXPECT_EQ(capacity, 0u);
            continue;
        }
        // A character stands for six bits as '0' plus their value, so 63 is 'o' and four of them
        // are 24 set bits.
        EXPECT_EQ(std::string(text.data(), 5), "zoooo");  // the length group of 0xFFFFFF
        // The three spare bytes make the room differ from the count, so the size returned has to
        // come from the length group.
        Bytes back(item.count + 3);
        std::size_t size = back.size();
        ASSERT_TRUE(UnscrambleText(text.data(), capacity, back.data(), &size));
        EXPECT_EQ(size, item.count);
        // Only the two ends are compared, which is enough to show that the first and last groups
        // were decoded.
        EXPECT_EQ(back[0], 0x5A);
        EXPECT_EQ(back[item.count - 1], 0x5A);
    }
}

// One group holds at most three bytes, yet the length group claims 16777215. Believing it would
// make a caller allocate 16 MB for a text of nine characters.
TEST(PasswordScrambler, LyingLengthGroupAsksForNoLargeBuffer)
{
    // 'z' and a length group of 0xFFFFFF over one group: not a current-form value, so the size
    // asked for is that of the raw fallback, the text's own length.
    const std::string text = "zoooo0000";
    std::size_t askedFor = 0;
    EXPECT_EQ(Unscramble(text, &askedFor), Scrambled(BytesOf(text), kScrambleModeOlder));
    EXPECT_EQ(askedFor, text.size());

    // The mark is left out because the decoder takes the six-bit form alone. Sixteen bytes are
    // more than one group can fill, so capacity 0 here means malformed text and not a short
    // buffer.
    Bytes buffer(16);
    std::size_t capacity = buffer.size();
    EXPECT_FALSE(SixBitDecode(text.data() + 1, text.size() - 1, buffer.data(), &capacity));
    EXPECT_EQ(capacity, 0u);
}

// A round trip would still pass if writer and reader changed together. These fixed texts fail as
// soon as the table, the modes or the character set differ from what stored documents need.
TEST(PasswordScrambler, TextsOfInstalledSystemsStillDecode)
{
    // Written by systems with the installed table: the current form, and the older six-bit form.
    const struct {
        const char* text;
        const char* value;
    } cases[] = {{kStoredSecret, "s3cret!"}, {"0007E3]mbXXi\\`00", "s3cret!"}, {"z0006eUDok`=L", "legacy"}};
    for (const auto& item : cases) {
        SCOPED_TRACE(item.text);
        EXPECT_EQ(Unscramble(item.text), BytesOf(item.value));
    }
    // Writing has to give the stored text exactly, so the same value and table produce the same
    // text on each call.
    EXPECT_EQ(Scramble(BytesOf("s3cret!")), kStoredSecret);
}

// A setting counts only when it exists, is of type REG_BINARY and holds 128 bytes. The cases break
// one of these conditions at a time.
TEST(PasswordScrambler, TableNotSetFailsEveryCall)
{
    Bytes shortTable = InstalledScrambleTable();
    shortTable.pop_back();
    Bytes longTable = InstalledScrambleTable();
    longTable.push_back(0);
    // An empty vector writes a value of length zero, while the null pointer in the first case
    // removes the value.
    const Bytes empty;
    const struct {
        const char* name;
        const Bytes* bytes;
        DWORD type;
    } cases[] = {
        {"absent", nullptr, REG_BINARY},
        {"one byte short", &shortTable, REG_BINARY},
        {"one byte over", &longTable, REG_BINARY},
        {"empty", &empty, REG_BINARY},
        {"not binary", &InstalledScrambleTable(), REG_SZ},
    };
    const Bytes data = BytesOf("s3cret!");
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        // The setting lasts for one turn of the loop and is put back before the next case. The
        // calls must follow the registry as it is now, so a table remembered from an earlier test
        // would fail here.
        const ScrambleTableSetting setting(item.bytes, item.type);
        EXPECT_FALSE(ScrambleTableIsSet());

        Bytes bytes = data;
        EXPECT_FALSE(ScrambleBytes(bytes.data(), bytes.data(), bytes.size(), kScrambleModeCurrent));
        // The call works in place, so a failure part of the way through would show as changed
        // bytes.
        EXPECT_EQ(bytes, data);

        // Even a buffer large enough, and even empty data, gets capacity 0.
        std::vector<char> text(64);
        Bytes back(64);
        for (std::size_t count : {data.size(), std::size_t{0}}) {
            // The capacity is set again before each call because the failing call before it has
            // left it at 0.
            std::size_t capacity = text.size();
            EXPECT_FALSE(ScrambleText(data.data(), count, text.data(), &capacity));
            EXPECT_EQ(capacity, 0u);
            capacity = back.size();
            // The count only selects between the whole stored text, without its terminating zero,
            // and no text at all.
            EXPECT_FALSE(UnscrambleText(kStoredSecret, count ? sizeof kStoredSecret - 1 : 0, back.data(), &capacity));
            EXPECT_EQ(capacity, 0u);
        }
    }
    // The last setting has gone out of scope, so the installed table must be in force again.
    EXPECT_TRUE(ScrambleTableIsSet());
}

TEST(ScrambledElements, TableNotSetRaisesWithErrorInformation)
{
    CComPtr<IXMLDOMElement> root = NewRoot();
    // The stored text is appended directly and not through the scrambler, which gives the reading
    // call something to decode while the table is missing.
    AppendElement(root, L"Stored", _bstr_t(kStoredSecret));
    const Bytes shortTable(InstalledScrambleTable().begin(), InstalledScrambleTable().end() - 1);
    const Bytes* const settings[] = {nullptr, &shortTable};
    for (const Bytes* bytes : settings) {
        SCOPED_TRACE(bytes ? "wrong length" : "absent");
        const ScrambleTableSetting setting(bytes);
        // The empty value is written too: it needs no scrambling, but has to raise the same error
        // instead of passing unnoticed.
        const std::function<void()> calls[] = {
            [&] { WriteScrambledElement(root, L"Written", L"s3cret!", nullptr); },
            [&] { WriteScrambledElement(root, L"Written", L"", nullptr); },
            [&] {
                _bstr_t read;
                ReadScrambledElement(root, L"Stored", read);
            },
        };
        for (const auto& call : calls) {
            // Starting from S_OK makes a call that raises nothing fail the comparison below.
            _com_error raised(S_OK);
            try {
                call();
            } catch (const _com_error& e) {
                raised = e;
            }
            EXPECT_EQ(raised.Error(), kScrambleTableNotSet);
            // An error without a description may give a null pointer, from which a wstring must
            // not be built.
            const std::wstring description = raised.Description().length() ? std::wstring(raised.Description()) : L"";
            EXPECT_EQ(description,
                      L"The password scrambler's table is not configured: the value ScrambleTable under "
                      L"HKEY_LOCAL_MACHINE\\SOFTWARE\\VelmoraDadided\\PasswordScrambler must be a binary value "
                      L"of 128 bytes.");
        }
        // The failed writes must leave no half-made "Written" element in the document.
        EXPECT_EQ(ChildTags(root), std::vector<std::wstring>{L"Stored"});
    }
    // The same element reads normally once the table is back, so the failed calls changed nothing
    // lasting.
    _bstr_t read;
    ReadScrambledElement(root, L"Stored", read);
    EXPECT_STREQ(static_cast<const wchar_t*>(read), L"s3cret!");
}

// The elements are written, turned into document text and parsed again, so the scrambled
// characters also have to survive XML escaping.
TEST(ScrambledElements, RoundTripThroughTheDocumentText)
{
    const std::wstring longValue(3000, L'k');
    const struct {
        const char* name;
        const wchar_t* value;
        const wchar_t* expected;
    } cases[] = {
        {"Word", L"s3cret!", L"s3cret!"},
        {"AnsiLetters", L"p\u00e4ss w\u00f6rd", L"p\u00e4ss w\u00f6rd"},
        {"Long", longValue.c_str(), longValue.c_str()},
        {"Empty", L"", L""},
        {"Null", nullptr, L""},
    };
    CComPtr<IXMLDOMElement> root = NewRoot();
    for (const auto& item : cases)
        WriteScrambledElement(root, _bstr_t(item.name), item.value, nullptr);
    CComPtr<IXMLDOMElement> parsed = Reparse(root);
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        CComPtr<IXMLDOMElement> element = Child(parsed, _bstr_t(item.name));
        ASSERT_TRUE(element);
        // The attribute is expected on the empty and null values as well, so its presence does not
        // mean that there is text to decode.
        EXPECT_EQ(AttributeOf(element, L"EncrAlgo"), L"JW8-EncryptPasswordDB");
        const std::wstring text = TextOf(element);
        if (item.value && *item.value) {
            EXPECT_EQ(text[0], L'z');
            EXPECT_EQ(text.find(item.value), std::wstring::npos);
        } else {
            EXPECT_TRUE(text.empty());
        }
        // The old value shows that reading an empty element replaces the target instead of leaving
        // it alone.
        _bstr_t read(L"old");
        ReadScrambledElement(parsed, _bstr_t(item.name), read);
        EXPECT_STREQ(static_cast<const wchar_t*>(read), item.expected);
    }
    // A missing element reads as an empty string and not as an error. The string in the variable
    // afterwards still belongs to the caller, who frees it.
    BSTR absent = SysAllocString(L"old");
    ReadScrambledElement(parsed, L"Absent", &absent);
    EXPECT_STREQ(absent, L"");
    SysFreeString(absent);
}

// Without a save context a null value is written as an empty element. With the flag to skip nulls,
// no element is made.
TEST(ScrambledElements, NullsSkippedAndOverlongValuesRefused)
{
    CComPtr<HostSaveContext> skipping = Own(HostSaveContext::Create(XmlSaveSkipNulls));
    CComPtr<IXMLDOMElement> root = NewRoot();
    WriteScrambledElement(root, L"Skipped", nullptr, skipping);
    EXPECT_TRUE(ChildTags(root).empty());

    // One character over the limit is enough. The refusal must come before the element is
    // appended, since the root is expected to stay empty.
    const _bstr_t overlong(std::wstring(kMaxScrambledBytes + 1, L'x').c_str());
    EXPECT_EQ(RaisedBy([&] { WriteScrambledElement(root, L"Overlong", overlong, nullptr); }), E_INVALIDARG);
    EXPECT_TRUE(ChildTags(root).empty());
}

TEST(ScrambledElements, OlderValuesInDocumentsAreRead)
{
    // An element written by the older form: the six-bit text without the mark.
    const std::string older = SixBit(Scrambled(BytesOf("legacy"), kScrambleModeOlder));
    CComPtr<IXMLDOMElement> root = NewRoot();
    AppendElement(root, L"Password", _bstr_t(older.c_str()));
    BSTR read = nullptr;
    ReadScrambledElement(root, L"Password", &read);
    EXPECT_STREQ(read, L"legacy");
    SysFreeString(read);
}
