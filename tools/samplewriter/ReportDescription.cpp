/*
 * Turns a line-based text description of a report into two binary record streams, one for the page
 * and one for the group tree. Each line is split into a record kind and its key=value fields; the
 * kind selects an entry from the current stream's table, and that entry reads the fields into a
 * record struct and hands it to the record layer's write function. A field that a line omits keeps
 * the value the struct starts with, while an unknown, repeated or mistyped one throws a
 * DescriptionError naming the line. Records are written in the order of their lines, so the
 * description itself must place closing records such as section-end.
 */
#include "ReportDescription.h"

#include <windows.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <type_traits>
#include <sstream>
#include <vector>

#include "GridStreamRecords.h"
#include "PageStreamRecords.h"
#include "StreamRecords.h"

using namespace stream_records;

namespace {

// Converts in two passes: the first call measures, the second fills a string of that many UTF-16
// units. Passing the byte count keeps a terminator out of the result, so the two UTF-8 bytes of é
// give n = 1.
std::wstring Wide(const std::string& utf8)
{
    // MultiByteToWideChar fails when it is given a length of zero, so empty text must return
    // before it.
    if (utf8.empty())
        return std::wstring();
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(n, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &text[0], n);
    return text;
}

// The fields of one line: key=value pairs, each to be taken by the record's entry.
class Fields {
public:
    // The line number is kept for error messages. The bool beside each value records whether it
    // stood in quotes, which Take later checks against the kind of field being read.
    Fields(int line, std::map<std::string, std::pair<std::string, bool>> values)
        : m_line(line), m_values(std::move(values))
    {
    }

    // An absent key leaves the target untouched, so the caller's default survives. A present value
    // is parsed in 64 bits and then cast to the field's type: -1 given for an unsigned 16-bit
    // field is stored as 65535.
    template <class T>
    void Number(const char* key, T& into)
    {
        if (const std::string* value = Take(key, false))
            into = static_cast<T>(Parse(key, *value));
    }
    // Overload resolution prefers this one for optional fields. A key that is present engages the
    // optional even when its value is 0, so the writing code can tell a given zero from an omitted
    // field.
    template <class T>
    void Number(const char* key, std::optional<T>& into)
    {
        if (const std::string* value = Take(key, false))
            into = static_cast<T>(Parse(key, *value));
    }
    // Starts from the current value, so an omitted flag keeps it. The value is an unquoted number,
    // and anything but zero counts as true.
    void Flag(const char* key, bool& into)
    {
        long long v = into;
        Number(key, v);
        into = v != 0;
    }
    // The value must be quoted, even for a single word: name=abc is refused, name="abc" is taken,
    // and name="" stores an empty string.
    void Text(const char* key, std::wstring& into)
    {
        if (const std::string* value = Take(key, true))
            into = Wide(*value);
    }
    // As with optional numbers, text="" gives an engaged but empty string, whereas omitting the
    // key leaves the optional as it was.
    void Text(const char* key, std::optional<std::wstring>& into)
    {
        if (const std::string* value = Take(key, true))
            into = Wide(*value);
    }
    // Comma-separated numbers into a vector, an array of their number or an optional array.
    template <class T>
    void List(const char* key, T& into)
    {
        // The list is an unquoted value, which ends at the first space. So 1,2,3 is one list, but
        // in "1, 2" the 2 is taken for the next key and the line is refused.
        const std::string* value = Take(key, false);
        if (!value)
            return;
        std::vector<std::int32_t> items;
        std::stringstream parts(*value);
        // std::getline yields nothing for an empty value or after a final comma, so "1,2," gives
        // two items. An empty part in the middle, as in "1,,2", does come through and Parse
        // refuses it.
        for (std::string part; std::getline(parts, part, ',');)
            items.push_back(static_cast<std::int32_t>(Parse(key, part)));
        // A vector takes as many numbers as the line gives, none included; the other two branches
        // demand an exact count.
        if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) {
            into = items;
        } else if constexpr (IsOptional<T>::value) {
            // The optional must hold an array before Copy can ask for its size and fill it.
            into.emplace();
            Copy(key, items, *into);
        } else {
            Copy(key, items, into);
        }
    }
    // A quoted name into the code the table gives it.
    template <class T>
    void Choice(const char* key, const std::map<std::string, T>& codes, T& into)
    {
        const std::string* value = Take(key, true);
        if (!value)
            return;
        // The match is exact, including case: "Detail" is not "detail". An unknown name fails
        // instead of falling back to the default.
        auto found = codes.find(*value);
        if (found == codes.end())
            Fail("unknown " + std::string(key) + " " + *value);
        into = found->second;
    }
    // Hexadecimal digits, two a byte.
    void Bytes(const char* key, StreamBytes& into)
    {
        // Hexadecimal digits count as a number here, so they stand without quotes: bytes=4d10
        // gives the two bytes 0x4d and 0x10.
        const std::string* value = Take(key, false);
        if (!value)
            return;
        if (value->size() % 2)
            Fail(std::string(key) + " takes two hexadecimal digits a byte");
        // The given bytes replace what the field held before and are not appended to it.
        into.clear();
        // The 0x prefix makes Parse read the pair in base 16. Without it "10" would be read as ten
        // and "08" refused as a malformed octal number.
        for (std::size_t at = 0; at < value->size(); at += 2)
            into.push_back(static_cast<std::uint8_t>(Parse(key, "0x" + value->substr(at, 2))));
    }
    // Every field given was taken by the record.
    void Finish() const
    {
        // This has to run after the record's entry has asked for its fields, since until then
        // nothing is marked as taken. It catches misspelt keys: widht=10 is never asked for and is
        // reported here.
        for (const auto& [key, value] : m_values)
            if (!m_taken.count(key))
                Fail("unknown field " + key);
    }
    // Puts the line number in front of the message. Being noreturn, it lets callers go on to use a
    // value right after their check without an else branch.
    [[noreturn]] void Fail(const std::string& what) const
    {
        throw DescriptionError("line " + std::to_string(m_line) + ": " + what);
    }

private:
    // Lets List decide at compile time whether its target must be engaged before the numbers are
    // copied.
    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};

    // For targets of fixed size. The count is compared before the first element is written, so an
    // array of four takes four numbers and is never left half filled.
    template <class T>
    void Copy(const char* key, const std::vector<std::int32_t>& items, T& into) const
    {
        if (items.size() != into.size())
            Fail(std::string(key) + " takes " + std::to_string(into.size()) + " numbers");
        for (std::size_t i = 0; i < items.size(); ++i)
            into[i] = items[i];
    }
    // The readers above all get their values here. Null means that the key was not given. The
    // returned pointer stays valid because the map is not changed after construction.
    const std::string* Take(const char* key, bool text)
    {
        auto found = m_values.find(key);
        if (found == m_values.end())
            return nullptr;
        // Quotes act as the type of a value: x="5" is refused for a number and name=5 for a text.
        if (found->second.second != text)
            Fail(std::string(key) + (text ? " takes a quoted text" : " takes a number"));
        m_taken.insert(key);
        return &found->second.first;
    }
    // Base 0 lets the prefix choose the notation: 0x1F is 31, 010 is octal 8 and 10 is ten. A
    // leading minus sign is accepted.
    long long Parse(const char* key, const std::string& value) const
    {
        char* end = nullptr;
        const long long v = std::strtoll(value.c_str(), &end, 0);
        // A character left at end means trailing text, as in 12px. Empty input needs its own test,
        // because strtoll leaves end at the terminator there and the value would pass as 0.
        if (value.empty() || *end)
            Fail(std::string(key) + ": not a number: " + value);
        return v;
    }

    int m_line;
    std::map<std::string, std::pair<std::string, bool>> m_values;  // value, quoted
    std::set<std::string> m_taken;
};

// Selects the table of record kinds, since the two streams accept different ones and write some
// shared names with different tags.
enum class Stream { Page, Tree };
using Entry = std::function<void(TestStreamWriter&, Fields&)>;

// Each record's fields, read from a line into the record layer's fields; one overload for each
// record layer type, shared by every record kind written from it.
void Read(Fields& f, DefinitionFields& r)
{
    // The order of these calls, here and in the overloads below, does not affect the output:
    // fields are looked up by key, and the record is written only after all of them have been
    // read.
    f.Number("x", r.offsetX);
    f.Number("y", r.offsetY);
    f.Number("width", r.width);
    f.Number("height", r.height);
    f.List("frame", r.frame);
}

// The common part of a definition and its two trailing names.
template <class R>
void ReadNamed(Fields& f, R& r)
{
    Read(f, r.common);
    f.Text("display-name", r.displayName);
    f.Text("name", r.objectName);
}

void Read(Fields& f, GraphDefinitionFields& r) { ReadNamed(f, r); }
void Read(Fields& f, OlapHeadDefinitionFields& r) { ReadNamed(f, r); }
void Read(Fields& f, TextDefinitionFields& r) { ReadNamed(f, r); }

void Read(Fields& f, DrawingDefinitionFields& r)
{
    // Drawings do not go through ReadNamed because they have no display name; a display-name key
    // on a line or box definition is therefore refused as unknown.
    Read(f, r.common);
    f.Number("flags", r.flags);
    f.Text("name", r.objectName);
}

void Read(Fields& f, FieldDefinitionFields& r)
{
    ReadNamed(f, r);
    f.Text("field", r.fieldName);
    f.Number("value-type", r.valueType);
    f.Number("flags", r.flags);
}

void Read(Fields& f, AnalysisDefinitionFields& r)
{
    ReadNamed(f, r);
    f.Number("flags", r.flags);
}

void Read(Fields& f, BlobFieldDefinitionFields& r)
{
    ReadNamed(f, r);
    f.Text("field", r.fieldName);
}

void Read(Fields& f, GridDefinitionFields& r)
{
    ReadNamed(f, r);
    f.Number("flags", r.flags);
    f.Number("value", r.value);
    f.Number("first", r.firstIndex);
    f.Number("second", r.secondIndex);
}

void Read(Fields& f, SubreportDefinitionFields& r)
{
    ReadNamed(f, r);
    f.Text("subreport", r.subreportName);
}

// A name given as name="...": style sheets and section objects.
void Read(Fields& f, std::wstring& name) { f.Text("name", name); }

void Read(Fields& f, ReportFields& r)
{
    f.Flag("subreport", r.subreport);
    f.Number("first", r.first);
    f.Number("second", r.second);
}

void Read(Fields& f, FontColorFields& r)
{
    f.Number("first", r.firstValue);
    f.Text("face", r.faceName);
    f.Text("second-name", r.secondName);
    f.Number("charset", r.charset);
    f.Number("size", r.size);
    f.Number("style", r.styleBits);
    f.Number("weight", r.weight);
    f.Number("color", r.color);
    f.Number("flag", r.flagByte);
    f.Number("overridden", r.overriddenInfo);
}

void Read(Fields& f, AdornmentFields& r)
{
    f.Number("left", r.leftLineStyle);
    f.Number("right", r.rightLineStyle);
    f.Number("top", r.topLineStyle);
    f.Number("bottom", r.bottomLineStyle);
    f.Number("flags", r.flags);
    f.Number("border-color", r.borderColor);
    f.Number("background", r.backgroundColor);
    f.Number("thickness", r.lineThickness);
    f.List("corners", r.cornerEllipse);
    f.Number("overridden", r.overriddenInfo);
}

void Read(Fields& f, ObjectFormatFields& r)
{
    f.Number("flags", r.flags);
    f.Number("alignment", r.horizontalAlignment);
    f.Number("rotation", r.rotation);
    f.Number("style-sheet", r.styleSheetIndex);
    f.Number("overridden", r.overriddenInfo);
}

void Read(Fields& f, StringFormatFields& r)
{
    f.Number("first", r.firstValue);
    f.Number("left-indent", r.leftIndent);
    f.Number("right-indent", r.rightIndent);
    f.Number("first-line-indent", r.firstLineIndent);
}

void Read(Fields& f, SectionOptionsFields& r)
{
    f.Number("style-sheet", r.styleSheetIndex);
    f.Number("overridden", r.overriddenInfo);
}

void Read(Fields& f, TotallerNodeIDFields& r)
{
    f.List("path", r.path);
    f.Text("group", r.groupName);
    f.Text("group-path", r.groupNamePath);
}

void Read(Fields& f, PageFields& r)
{
    f.Number("width", r.pageWidth);
    f.Number("height", r.pageHeight);
    f.Number("top", r.topMargin);
    f.Number("bottom", r.bottomMargin);
    f.Number("left", r.leftMargin);
    f.Number("right", r.rightMargin);
    f.Number("number", r.pageNumber);
    f.Number("last", r.lastPageNumber);
    f.Number("flags", r.flags);
}

void Read(Fields& f, SectionFields& r)
{
    // Each kind has a bit of its own in the low seven, which leaves 0x80 free for the underlay
    // mark added below.
    static const std::map<std::string, std::uint8_t> kinds = {
        {"group-header", 1}, {"group-footer", 2}, {"report-header", 4}, {"report-footer", 8},
        {"page-header", 16}, {"page-footer", 32}, {"detail", 64}};
    // A section line without a kind becomes a detail section, whatever value the struct started
    // with.
    r.code = kinds.at("detail");
    f.Choice("kind", kinds, r.code);
    bool underlay = false;
    f.Flag("underlay", underlay);
    // This must follow Choice, which overwrites the whole code and would drop a bit set earlier. A
    // page header with underlay=1 becomes 16 + 128 = 144, or 0x90.
    if (underlay)
        r.code |= 0x80;
    f.Number("x", r.offsetX);
    f.Number("y", r.offsetY);
    f.Number("width", r.width);
    f.Number("height", r.height);
    f.Number("background", r.backgroundColor);
    f.Number("node-id", r.totallerNodeID);
    // Here name is a number, unlike the quoted name of a section-name record.
    f.Number("name", r.sectionObject);
    f.Number("options", r.sectionOptions);
}

void Read(Fields& f, LineInstanceFields& r)
{
    f.Number("x1", r.startX);
    f.Number("y1", r.startY);
    f.Number("x2", r.endX);
    f.Number("y2", r.endY);
    f.Number("definition", r.definition);
    f.Number("format", r.objectFormat);
    f.Number("adornment", r.adornment);
}

void Read(Fields& f, BoxInstanceFields& r)
{
    // A box takes all the keys of a line, x1 through adornment, and adds its own flags.
    Read(f, r.line);
    f.Number("flags", r.flags);
}

void Read(Fields& f, PlaceHolderFields& r)
{
    f.Number("x", r.offsetX);
    f.Number("y", r.offsetY);
    f.Number("width", r.width);
    f.Number("height", r.height);
    f.Text("tooltip", r.toolTipText);
}

// The common part of a report object's instance; its own geometry counts with flag bit 2.
void Read(Fields& f, InstanceFields& r)
{
    f.Number("flags", r.flags);
    f.Number("format", r.objectFormat);
    f.Number("border", r.border);
    f.Number("definition", r.definition);
    f.Number("x", r.offsetX);
    f.Number("y", r.offsetY);
    f.Number("width", r.width);
    f.Number("height", r.height);
}

// An instance's common part and its tool tip and hyperlink.
template <class R>
void ReadWithTexts(Fields& f, R& r)
{
    Read(f, r.common);
    f.Text("tooltip", r.toolTipText);
    f.Text("hyperlink", r.hyperlink);
}

void Read(Fields& f, InstanceTrailer& r)
{
    f.Text("tooltip", r.toolTipText);
    f.Text("hyperlink", r.hyperlink);
}

// An instance whose tool tip and hyperlink are its trailer.
template <class R>
void ReadWithTrailer(Fields& f, R& r)
{
    // The trailer overload uses the same two keys as ReadWithTexts, so a description looks alike
    // for both layouts although the structs store the texts in different places.
    Read(f, r.common);
    Read(f, r.trailer);
}

void Read(Fields& f, FieldInstanceFields& r)
{
    ReadWithTexts(f, r);
    f.Number("field-format", r.fieldFormat);
    f.Number("font-color", r.fontColor);
    // The key "flags" already fills the common part's flags, so the field's own flags need a
    // different key. Sharing one key would put the same number in both.
    f.Number("field-flags", r.flags);
    // The record holds a list of strings, while a description line can give just one. An absent or
    // empty text leaves the list as it was.
    std::wstring text;
    f.Text("text", text);
    if (!text.empty())
        r.strings = {text};
}

void Read(Fields& f, TextInstanceFields& r)
{
    ReadWithTexts(f, r);
    f.Number("start-line", r.startLineNumber);
    f.Number("end-line", r.endLineNumber);
}

// A grid cell: the instance and its row and column.
template <class R, class Instance>
void ReadCell(Fields& f, R& r, Instance& instance)
{
    // The nested instance is passed separately because the two cell records name that member
    // differently, field in one and text in the other.
    Read(f, instance);
    f.Number("row", r.rowNumber);
    f.Number("column", r.columnNumber);
}

void Read(Fields& f, FieldInGridFields& r) { ReadCell(f, r, r.field); }
void Read(Fields& f, TextInGridFields& r) { ReadCell(f, r, r.text); }

void Read(Fields& f, ImageInstanceFields& r)
{
    ReadWithTexts(f, r);
    f.Number("image", r.imageId);
}

// An image record: the tag its format gives, its id and its bytes.
struct ImageRecord {
    // An image line without a format is written with the DIB tag.
    std::uint16_t tag = page_tags::kDibImage;
    ImageFields image;
};

void Read(Fields& f, ImageRecord& r)
{
    static const std::map<std::string, std::uint16_t> formats = {
        {"dib", page_tags::kDibImage}, {"jpeg", page_tags::kJpegImage},
        {"metafile", page_tags::kMetafileImage}, {"swf", page_tags::kMovieImage}};
    f.Choice("format", formats, r.tag);
    f.Number("id", r.image.imageId);
    f.Bytes("bytes", r.image.bytes);
}

void Read(Fields& f, OnDemandSubreportFields& r)
{
    ReadWithTrailer(f, r);
    f.Number("font-color", r.fontColor);
    f.Text("display", r.displayString);
    f.Text("tab", r.tabText);
}

void Read(Fields& f, GridInstanceFields& r) { ReadWithTrailer(f, r); }
void Read(Fields& f, OlapHeadInstanceFields& r) { ReadWithTrailer(f, r); }

void Read(Fields& f, GridAreaFields& r)
{
    f.Number("x", r.offsetX);
    f.Number("y", r.offsetY);
    f.Number("width", r.width);
    f.Number("height", r.height);
    f.Number("background", r.backgroundColor);
}

void Read(Fields& f, GridRowFields& r)
{
    // Rows and columns share this struct, and the write function chosen in the table tells them
    // apart: number is the row's number in grid-row and the column's number in grid-column.
    Read(f, r.area);
    f.Number("number", r.number);
    f.Number("flags", r.trailing);
}

void Read(Fields& f, GridLabelFields& r)
{
    Read(f, r.area);
    f.Number("start-row", r.startRow);
    f.Number("start-column", r.startColumn);
    f.Number("end-row", r.endRow);
    f.Number("end-column", r.endColumn);
    f.Number("flags", r.trailing);
}

void Read(Fields& f, GridLineFields& r)
{
    f.Number("style", r.lineStyle);
    f.Number("color", r.lineColor);
}

void Read(Fields& f, GridLineInstanceFields& r)
{
    f.Number("x1", r.startX);
    f.Number("y1", r.startY);
    f.Number("x2", r.endX);
    f.Number("y2", r.endY);
    // In this record style fills gridLine, whereas in a grid-line-style record the same key fills
    // lineStyle.
    f.Number("style", r.gridLine);
}

void Read(Fields& f, ParagraphFields& r)
{
    f.Number("alignment", r.horizontalAlignment);
    f.Number("first-line-indent", r.firstLineIndent);
    f.Number("left-indent", r.leftIndent);
    f.Number("right-indent", r.rightIndent);
}

void Read(Fields& f, TextElementFields& r)
{
    f.Number("font-color", r.fontColor);
    f.Text("text", r.text);
    f.Text("hyperlink", r.hyperlink);
}

void Read(Fields& f, PrinterInfoFields& r)
{
    f.Text("driver", r.driverName);
    f.Number("orientation", r.paperOrientation);
    f.Number("paper-size", r.paperSize);
    f.Number("paper-length", r.paperLength);
    f.Number("paper-width", r.paperWidth);
    f.Number("flags", r.flags);
}

void Read(Fields& f, ReportOptionsFields& r)
{
    f.Number("flags", r.flags);
    f.Number("value", r.value);
}

void Read(Fields& f, ViewContextFields& r)
{
    f.Text("group-path", r.groupPath);
    f.Text("group-name", r.groupName);
    f.Number("drill-down-level", r.drillDownLevel);
    f.Text("report", r.reportName);
    f.Number("page", r.containingPageNumber);
    f.Text("containing-group-path", r.containingGroupPath);
    f.Text("containing-group-name", r.containingGroupName);
    f.Number("x", r.xOffset);
    f.Number("y", r.yOffset);
}

void Read(Fields& f, DebugInformationFields& r)
{
    f.Number("print-job", r.printJobID);
    f.Number("process", r.processID);
    f.Text("timestamp", r.dataDateTimeStamp);
    f.Number("record-id", r.debugRecordID);
}

void Read(Fields& f, TreeHeaderRecord& r)
{
    // The counts are taken as given. Nothing in this reader compares children with the tree-node
    // lines that follow, so the description has to keep them in step, and the same holds for each
    // node's own children.
    f.Number("levels", r.levelCount);
    f.Number("mask", r.levelMask);
    f.Number("children", r.rootChildren);
}

void Read(Fields& f, TreeNodeRecord& r)
{
    f.Text("name", r.name);
    f.List("path", r.path);
    f.Number("children", r.numberOfChildren);
    f.Number("level-in-hierarchy", r.levelInHierarchy);
    f.Number("group-level", r.groupLevel);
}

void Read(Fields& f, TreeOptionsRecord& r)
{
    f.Number("value", r.optionValue);
    f.Number("byte", r.optionByte);
}

// The entry of a record kind written from the fields of type R.
template <class R>
Entry Writes(void (*write)(TestStreamWriter&, const R&))
{
    // The function pointer is captured by value, so the entry can live on in the static table
    // after this call has returned.
    return [write](TestStreamWriter& w, Fields& f) {
        // A fresh struct for each line keeps values of one record from leaking into the next. Its
        // type picks the Read overload at compile time, so a record type without one does not
        // build.
        R r;
        Read(f, r);
        write(w, r);
    };
}

// The same for a record kind that may come with paragraphs (paragraphs=1).
template <class R>
Entry WritesWithParagraphs(void (*write)(TestStreamWriter&, const R&, bool))
{
    return [write](TestStreamWriter& w, Fields& f) {
        R r;
        Read(f, r);
        // The flag is not part of the record struct, so it is read separately and passed beside
        // it. The paragraphs themselves, and the record that ends them, are lines of their own in
        // the description.
        bool paragraphs = false;
        f.Flag("paragraphs", paragraphs);
        write(w, r, paragraphs);
    };
}

// A record kind without fields.
Entry Writes(void (*write)(TestStreamWriter&))
{
    // The fields are not looked at, so Finish refuses any key given on such a line.
    return [write](TestStreamWriter& w, Fields&) { write(w); };
}

// A record kind without fields that the record layer has no function for: its tag, no body.
Entry Tag(std::uint16_t tag)
{
    return [tag](TestStreamWriter& w, Fields&) { Record(w, tag); };
}

// Each record kind of each stream: its fields read into the record layer's fields, then written.
const std::map<std::string, Entry>& Kinds(Stream stream)
{
    using namespace page_tags;
    // Built on the first call and then kept, so the returned reference stays valid for the rest of
    // the program.
    static const std::map<std::string, Entry> page = {
        {"report", Writes<ReportFields>(Report)},
        {"font-color", Writes<FontColorFields>(FontColor)},
        {"adornment", Writes<AdornmentFields>(Adornment)},
        {"style-sheet", Writes<std::wstring>(StyleSheetName)},
        {"object-format", Writes<ObjectFormatFields>(ObjectFormat)},
        {"field-format", [](TestStreamWriter& w, Fields&) { FieldFormat(w); }},
        {"string-format", Writes<StringFormatFields>(StringFormat)},
        {"section-options", Writes<SectionOptionsFields>(SectionOptions)},
        {"node-id", Writes<TotallerNodeIDFields>(TotallerNodeID)},
        {"section-name", Writes<std::wstring>(SectionObject)},
        {"line-definition", Writes<DrawingDefinitionFields>(LineDefinition)},
        {"box-definition", Writes<DrawingDefinitionFields>(BoxDefinition)},
        {"field-definition", Writes<FieldDefinitionFields>(FieldDefinition)},
        {"text-definition", WritesWithParagraphs<TextDefinitionFields>(TextDefinition)},
        {"text-definition-end", Tag(kDefinitionParagraphsEnd)},
        {"picture-definition", Writes<GraphDefinitionFields>(GraphDefinition)},
        {"ole-definition", Writes<GraphDefinitionFields>(OleDefinition)},
        {"blob-field-definition", Writes<BlobFieldDefinitionFields>(BlobFieldDefinition)},
        {"chart-definition", Writes<AnalysisDefinitionFields>(ChartDefinition)},
        {"map-definition", Writes<AnalysisDefinitionFields>(MapDefinition)},
        {"grid-definition", Writes<GridDefinitionFields>(GridDefinition)},
        {"olap-head-definition", Writes<OlapHeadDefinitionFields>(OlapHeadDefinition)},
        {"grid-line-style", Writes<GridLineFields>(GridLine)},
        {"subreport-definition", Writes<SubreportDefinitionFields>(SubreportDefinition)},
        {"image", Writes<ImageRecord>([](TestStreamWriter& w, const ImageRecord& r) { Image(w, r.tag, r.image); })},
        {"page", Writes<PageFields>(Page)},
        {"section", Writes<SectionFields>(Section)},
        {"section-end", Writes(SectionEnd)},
        {"line", Writes<LineInstanceFields>(LineInstance)},
        {"box", Writes<BoxInstanceFields>(BoxInstance)},
        {"place-holder", Writes<PlaceHolderFields>(PlaceHolder)},
        {"field", Writes<FieldInstanceFields>(FieldInstance)},
        {"text", WritesWithParagraphs<TextInstanceFields>(TextInstance)},
        {"text-end", Tag(kInstanceParagraphsEnd)},
        {"paragraph", Writes<ParagraphFields>(Paragraph)},
        {"text-line", [](TestStreamWriter& w, Fields& f) {
             // Left empty when the line gives no base-line, and passed on that way, so an omitted
             // base line differs from base-line=0.
             std::optional<std::int32_t> baseLine;
             f.Number("base-line", baseLine);
             TextLine(w, baseLine);
         }},
        {"text-element", Writes<TextElementFields>(TextElement)},
        {"picture", Writes<ImageInstanceFields>(GraphicInstance)},
        {"ole", Writes<ImageInstanceFields>(OleInstance)},
        {"blob-field", Writes<ImageInstanceFields>([](TestStreamWriter& w, const ImageInstanceFields& r) {
             // A lambda without captures converts to the plain function pointer that Writes
             // expects, which adapts a call that does not have to match that signature itself.
             BlobFieldInstance(w, r);
         })},
        {"chart", Writes<ImageInstanceFields>(ChartInstance)},
        {"map", Writes<ImageInstanceFields>(MapInstance)},
        {"on-demand-subreport", Writes<OnDemandSubreportFields>(OnDemandSubreportInstance)},
        {"grid", Writes<GridInstanceFields>(GridInstance)},
        {"grid-end", Writes(GridEnd)},
        {"grid-row", Writes<GridRowFields>(GridRow)},
        {"grid-column", Writes<GridRowFields>(GridColumn)},
        {"grid-label", Writes<GridLabelFields>(GridLabel)},
        {"grid-line", Writes<GridLineInstanceFields>(GridLineInstanceRecord)},
        {"field-in-grid", Writes<FieldInGridFields>(FieldInGridInstance)},
        {"text-in-grid", WritesWithParagraphs<TextInGridFields>(TextInGridInstance)},
        {"text-in-grid-end", Tag(kGridParagraphsEnd)},
        {"olap-head", Writes<OlapHeadInstanceFields>(OlapHeadInstance)},
        {"olap-head-end", Writes(OlapHeadEnd)},
        {"printer", Writes<PrinterInfoFields>(PrinterInfo)},
        {"report-options", Writes<ReportOptionsFields>(ReportOptions)},
        {"view-context", Writes<ViewContextFields>([](TestStreamWriter& w, const ViewContextFields& r) {
             // One write function serves both streams and takes the tag as an argument; the tree
             // table passes its own tag for the same kind. Debug information works the same way.
             ViewContextRecord(w, kViewContext, r);
         })},
        {"debug-information", Writes<DebugInformationFields>([](TestStreamWriter& w, const DebugInformationFields& r) {
             DebugInformationRecord(w, kDebugInformation, r);
         })},
        {"end", Writes(End)},
    };
    static const std::map<std::string, Entry> tree = {
        {"tree-header", Writes<TreeHeaderRecord>(TreeHeader)},
        {"tree-node", Writes<TreeNodeRecord>(TreeNode)},
        {"tree-options", Writes<TreeOptionsRecord>(TreeOptions)},
        {"tree-clear-options", Writes(TreeClearOptions)},
        {"view-context", Writes<ViewContextFields>([](TestStreamWriter& w, const ViewContextFields& r) {
             ViewContextRecord(w, kTreeViewContextTag, r);
         })},
        {"debug-information", Writes<DebugInformationFields>([](TestStreamWriter& w, const DebugInformationFields& r) {
             DebugInformationRecord(w, kTreeDebugInformationTag, r);
         })},
        {"end", Writes(End)},
    };
    return stream == Stream::Page ? page : tree;
}

// Splits "kind key=value key="text" ..." into the kind and its fields.
std::string SplitLine(const std::string& text, int line, std::map<std::string, std::pair<std::string, bool>>& values)
{
    // One cursor shared by both lambdas below: each moves it forward, and the loop relies on where
    // the last one stopped.
    std::size_t at = 0;
    auto skipSpace = [&] {
        // std::getline strips just the line feed, so the carriage return of a file with Windows
        // line ends has to count as blank here.
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r'))
            ++at;
    };
    auto word = [&] {
        const std::size_t from = at;
        // Stopping at the equals sign separates a key from its value. It also means that an
        // unquoted value cannot contain one: x=5=6 reads 5, then finds an empty key and fails.
        while (at < text.size() && text[at] != ' ' && text[at] != '\t' && text[at] != '\r' && text[at] != '=')
            ++at;
        return text.substr(from, at - from);
    };
    // An empty set of fields, made so that Fail can report errors with the line number before the
    // real Fields object exists.
    const Fields fail(line, {});
    skipSpace();
    const std::string kind = word();
    for (skipSpace(); at < text.size(); skipSpace()) {
        const std::string key = word();
        // Refuses a missing key, a key at the end of the line and a blank before the equals sign,
        // as in "x =5".
        if (key.empty() || at >= text.size() || text[at] != '=')
            fail.Fail("expected key=value");
        ++at;
        std::string value;
        // The bounds test covers a line ending in "key=", which gives an empty unquoted value;
        // Parse then refuses it for a number.
        bool quoted = at < text.size() && text[at] == '"';
        if (quoted) {
            for (++at; at < text.size() && text[at] != '"'; ++at) {
                if (text[at] == '\\' && at + 1 < text.size())
                    ++at;
                value += text[at];
            }
            // A quoted text cannot run on to the next line, because the caller hands over one line
            // at a time.
            if (at >= text.size())
                fail.Fail("unterminated text");
            ++at;
        } else {
            value = word();
        }
        // emplace does not overwrite an existing key, so a repeated field shows up as a failed
        // insertion instead of silently losing one of the values.
        if (!values.emplace(key, std::make_pair(value, quoted)).second)
            fail.Fail("field " + key + " given twice");
    }
    return kind;
}

}  // namespace

// Keeps one writer for each stream. The [page] and [tree] lines switch between them and may recur,
// in which case later records are appended to what that stream already has. An error leaves by
// exception, so the caller never receives a partial result.
ReportStreams WriteDescribedReport(const std::string& description)
{
    TestStreamWriter page, tree;
    // Stays null until the first [page] or [tree] line, which is how a record placed too early is
    // recognized.
    TestStreamWriter* current = nullptr;
    Stream stream = Stream::Page;
    std::stringstream lines(description);
    int number = 0;
    for (std::string text; std::getline(lines, text);) {
        // Counted before blank and comment lines are skipped, so the numbers in error messages
        // match the description text.
        ++number;
        const std::size_t first = text.find_first_not_of(" \t\r");
        // A # starts a comment only as the first visible character of a line. After a record it is
        // read as a key without a value and refused.
        if (first == std::string::npos || text[first] == '#')
            continue;
        std::map<std::string, std::pair<std::string, bool>> values;
        const std::string kind = SplitLine(text, number, values);
        Fields fields(number, std::move(values));
        if (kind == "[page]" || kind == "[tree]") {
            stream = kind == "[page]" ? Stream::Page : Stream::Tree;
            current = stream == Stream::Page ? &page : &tree;
            // No field has been taken at this point, so any key given on a marker line is an
            // error.
            fields.Finish();
            continue;
        }
        if (!current)
            fields.Fail("a record before [page] or [tree]");
        const auto& kinds = Kinds(stream);
        auto entry = kinds.find(kind);
        if (entry == kinds.end())
            fields.Fail("unknown record kind " + kind + (stream == Stream::Page ? " in [page]" : " in [tree]"));
        // The record is written before Finish checks for leftover fields, since the entry is what
        // marks them as taken. If Finish then throws, both writers are discarded together with
        // that record.
        entry->second(*current, fields);
        fields.Finish();
    }
    return {page.Bytes(), tree.Bytes()};
}
