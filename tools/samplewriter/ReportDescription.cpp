#include "ReportDescription.h"

#include <windows.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "PageStreamRecords.h"
#include "StreamRecords.h"

using namespace stream_records;

namespace {

std::wstring Wide(const std::string& utf8)
{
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
    Fields(int line, std::map<std::string, std::pair<std::string, bool>> values)
        : m_line(line), m_values(std::move(values))
    {
    }

    template <class T>
    void Number(const char* key, T& into)
    {
        if (const std::string* value = Take(key, false))
            into = static_cast<T>(Parse(key, *value));
    }
    template <class T>
    void Number(const char* key, std::optional<T>& into)
    {
        if (const std::string* value = Take(key, false))
            into = static_cast<T>(Parse(key, *value));
    }
    void Flag(const char* key, bool& into)
    {
        long long v = into;
        Number(key, v);
        into = v != 0;
    }
    void Text(const char* key, std::wstring& into)
    {
        if (const std::string* value = Take(key, true))
            into = Wide(*value);
    }
    void Text(const char* key, std::optional<std::wstring>& into)
    {
        if (const std::string* value = Take(key, true))
            into = Wide(*value);
    }
    template <class T>
    void List(const char* key, T& into)
    {
        const std::string* value = Take(key, false);
        if (!value)
            return;
        std::vector<std::int32_t> items;
        std::stringstream parts(*value);
        for (std::string part; std::getline(parts, part, ',');)
            items.push_back(static_cast<std::int32_t>(Parse(key, part)));
        if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) {
            into = items;
        } else {
            if (items.size() != into.size())
                Fail(std::string(key) + " takes " + std::to_string(into.size()) + " numbers");
            for (std::size_t i = 0; i < items.size(); ++i)
                into[i] = items[i];
        }
    }
    // Every field given was taken by the record.
    void Finish() const
    {
        for (const auto& [key, value] : m_values)
            if (!m_taken.count(key))
                Fail("unknown field " + key);
    }
    [[noreturn]] void Fail(const std::string& what) const
    {
        throw DescriptionError("line " + std::to_string(m_line) + ": " + what);
    }

private:
    const std::string* Take(const char* key, bool text)
    {
        auto found = m_values.find(key);
        if (found == m_values.end())
            return nullptr;
        if (found->second.second != text)
            Fail(std::string(key) + (text ? " takes a quoted text" : " takes a number"));
        m_taken.insert(key);
        return &found->second.first;
    }
    long long Parse(const char* key, const std::string& value) const
    {
        char* end = nullptr;
        const long long v = std::strtoll(value.c_str(), &end, 0);
        if (value.empty() || *end)
            Fail(std::string(key) + ": not a number: " + value);
        return v;
    }

    int m_line;
    std::map<std::string, std::pair<std::string, bool>> m_values;  // value, quoted
    std::set<std::string> m_taken;
};

enum class Stream { Page, Tree };
using Entry = std::function<void(TestStreamWriter&, Fields&)>;

std::uint8_t SectionCode(Fields& f, const std::string& kind)
{
    static const std::map<std::string, std::uint8_t> codes = {
        {"group-header", 1}, {"group-footer", 2}, {"report-header", 4}, {"report-footer", 8},
        {"page-header", 16}, {"page-footer", 32}, {"detail", 64}};
    auto found = codes.find(kind);
    if (found == codes.end())
        f.Fail("unknown section kind " + kind);
    return found->second;
}

void Common(Fields& f, DefinitionFields& r)
{
    f.Number("x", r.offsetX);
    f.Number("y", r.offsetY);
    f.Number("width", r.width);
    f.Number("height", r.height);
    f.List("frame", r.frame);
}

void Definition(Fields& f, DrawingDefinitionFields& r)
{
    Common(f, r.common);
    f.Number("flags", r.flags);
    f.Text("name", r.objectName);
}

// The common part of a report object's instance; its own geometry counts with flag bit 2.
void Instance(Fields& f, InstanceFields& r)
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

void Line(Fields& f, LineInstanceFields& r)
{
    f.Number("x1", r.startX);
    f.Number("y1", r.startY);
    f.Number("x2", r.endX);
    f.Number("y2", r.endY);
    f.Number("definition", r.definition);
    f.Number("format", r.objectFormat);
    f.Number("adornment", r.adornment);
}

void ViewContext(Fields& f, ViewContextFields& r)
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

void Debug(Fields& f, DebugInformationFields& r)
{
    f.Number("print-job", r.printJobID);
    f.Number("process", r.processID);
    f.Text("timestamp", r.dataDateTimeStamp);
    f.Number("record-id", r.debugRecordID);
}

// Each record kind of each stream: its fields read into the record layer's fields, then written.
const std::map<std::string, Entry>& Kinds(Stream stream)
{
    static const std::map<std::string, Entry> page = {
        {"report", [](TestStreamWriter& w, Fields& f) {
             ReportFields r;
             f.Flag("subreport", r.subreport);
             f.Number("first", r.first);
             f.Number("second", r.second);
             Report(w, r);
         }},
        {"font-color", [](TestStreamWriter& w, Fields& f) {
             FontColorFields r;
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
             FontColor(w, r);
         }},
        {"adornment", [](TestStreamWriter& w, Fields& f) {
             AdornmentFields r;
             f.Number("left", r.leftLineStyle);
             f.Number("right", r.rightLineStyle);
             f.Number("top", r.topLineStyle);
             f.Number("bottom", r.bottomLineStyle);
             f.Number("flags", r.flags);
             f.Number("border-color", r.borderColor);
             f.Number("background", r.backgroundColor);
             f.Number("thickness", r.lineThickness);
             std::vector<std::int32_t> corners;
             f.List("corners", corners);
             if (corners.size() == 2)
                 r.cornerEllipse = std::array<std::int32_t, 2>{corners[0], corners[1]};
             else if (!corners.empty())
                 f.Fail("corners takes 2 numbers");
             f.Number("overridden", r.overriddenInfo);
             Adornment(w, r);
         }},
        {"style-sheet", [](TestStreamWriter& w, Fields& f) {
             std::wstring name;
             f.Text("name", name);
             StyleSheetName(w, name);
         }},
        {"object-format", [](TestStreamWriter& w, Fields& f) {
             ObjectFormatFields r;
             f.Number("flags", r.flags);
             f.Number("alignment", r.horizontalAlignment);
             f.Number("rotation", r.rotation);
             f.Number("style-sheet", r.styleSheetIndex);
             f.Number("overridden", r.overriddenInfo);
             ObjectFormat(w, r);
         }},
        {"field-format", [](TestStreamWriter& w, Fields&) { FieldFormat(w); }},
        {"string-format", [](TestStreamWriter& w, Fields& f) {
             StringFormatFields r;
             f.Number("first", r.firstValue);
             f.Number("left-indent", r.leftIndent);
             f.Number("right-indent", r.rightIndent);
             f.Number("first-line-indent", r.firstLineIndent);
             StringFormat(w, r);
         }},
        {"section-options", [](TestStreamWriter& w, Fields& f) {
             SectionOptionsFields r;
             f.Number("style-sheet", r.styleSheetIndex);
             f.Number("overridden", r.overriddenInfo);
             SectionOptions(w, r);
         }},
        {"node-id", [](TestStreamWriter& w, Fields& f) {
             TotallerNodeIDFields r;
             f.List("path", r.path);
             f.Text("group", r.groupName);
             f.Text("group-path", r.groupNamePath);
             TotallerNodeID(w, r);
         }},
        {"section-name", [](TestStreamWriter& w, Fields& f) {
             std::wstring name;
             f.Text("name", name);
             SectionObject(w, name);
         }},
        {"line-definition", [](TestStreamWriter& w, Fields& f) {
             DrawingDefinitionFields r;
             Definition(f, r);
             LineDefinition(w, r);
         }},
        {"box-definition", [](TestStreamWriter& w, Fields& f) {
             DrawingDefinitionFields r;
             Definition(f, r);
             BoxDefinition(w, r);
         }},
        {"field-definition", [](TestStreamWriter& w, Fields& f) {
             FieldDefinitionFields r;
             Common(f, r.common);
             f.Text("field", r.fieldName);
             f.Number("value-type", r.valueType);
             f.Number("flags", r.flags);
             f.Text("display-name", r.displayName);
             f.Text("name", r.objectName);
             FieldDefinition(w, r);
         }},
        {"text-definition", [](TestStreamWriter& w, Fields& f) {
             TextDefinitionFields r;
             Common(f, r.common);
             f.Text("display-name", r.displayName);
             f.Text("name", r.objectName);
             bool paragraphs = false;
             f.Flag("paragraphs", paragraphs);
             TextDefinition(w, r, paragraphs);
         }},
        {"text-definition-end", [](TestStreamWriter& w, Fields&) { Record(w, page_tags::kDefinitionParagraphsEnd); }},
        {"page", [](TestStreamWriter& w, Fields& f) {
             PageFields r;
             f.Number("width", r.pageWidth);
             f.Number("height", r.pageHeight);
             f.Number("top", r.topMargin);
             f.Number("bottom", r.bottomMargin);
             f.Number("left", r.leftMargin);
             f.Number("right", r.rightMargin);
             f.Number("number", r.pageNumber);
             f.Number("last", r.lastPageNumber);
             f.Number("flags", r.flags);
             Page(w, r);
         }},
        {"section", [](TestStreamWriter& w, Fields& f) {
             SectionFields r;
             std::wstring kind = L"detail";
             f.Text("kind", kind);
             r.code = SectionCode(f, std::string(kind.begin(), kind.end()));
             bool underlay = false;
             f.Flag("underlay", underlay);
             if (underlay)
                 r.code |= 0x80;
             f.Number("x", r.offsetX);
             f.Number("y", r.offsetY);
             f.Number("width", r.width);
             f.Number("height", r.height);
             f.Number("background", r.backgroundColor);
             f.Number("node-id", r.totallerNodeID);
             f.Number("name", r.sectionObject);
             f.Number("options", r.sectionOptions);
             Section(w, r);
         }},
        {"section-end", [](TestStreamWriter& w, Fields&) { SectionEnd(w); }},
        {"line", [](TestStreamWriter& w, Fields& f) {
             LineInstanceFields r;
             Line(f, r);
             LineInstance(w, r);
         }},
        {"box", [](TestStreamWriter& w, Fields& f) {
             BoxInstanceFields r;
             Line(f, r.line);
             f.Number("flags", r.flags);
             BoxInstance(w, r);
         }},
        {"place-holder", [](TestStreamWriter& w, Fields& f) {
             PlaceHolderFields r;
             f.Number("x", r.offsetX);
             f.Number("y", r.offsetY);
             f.Number("width", r.width);
             f.Number("height", r.height);
             f.Text("tooltip", r.toolTipText);
             PlaceHolder(w, r);
         }},
        {"field", [](TestStreamWriter& w, Fields& f) {
             FieldInstanceFields r;
             Instance(f, r.common);
             f.Number("field-format", r.fieldFormat);
             f.Number("font-color", r.fontColor);
             f.Number("field-flags", r.flags);
             std::wstring text;
             f.Text("text", text);
             if (!text.empty())
                 r.strings = {text};
             f.Text("tooltip", r.toolTipText);
             f.Text("hyperlink", r.hyperlink);
             FieldInstance(w, r);
         }},
        {"text", [](TestStreamWriter& w, Fields& f) {
             TextInstanceFields r;
             Instance(f, r.common);
             f.Number("start-line", r.startLineNumber);
             f.Number("end-line", r.endLineNumber);
             f.Text("tooltip", r.toolTipText);
             f.Text("hyperlink", r.hyperlink);
             bool paragraphs = false;
             f.Flag("paragraphs", paragraphs);
             TextInstance(w, r, paragraphs);
         }},
        {"text-end", [](TestStreamWriter& w, Fields&) { Record(w, page_tags::kInstanceParagraphsEnd); }},
        {"paragraph", [](TestStreamWriter& w, Fields& f) {
             ParagraphFields r;
             f.Number("alignment", r.horizontalAlignment);
             f.Number("first-line-indent", r.firstLineIndent);
             f.Number("left-indent", r.leftIndent);
             f.Number("right-indent", r.rightIndent);
             Paragraph(w, r);
         }},
        {"text-line", [](TestStreamWriter& w, Fields& f) {
             std::optional<std::int32_t> baseLine;
             f.Number("base-line", baseLine);
             TextLine(w, baseLine);
         }},
        {"text-element", [](TestStreamWriter& w, Fields& f) {
             TextElementFields r;
             f.Number("font-color", r.fontColor);
             f.Text("text", r.text);
             f.Text("hyperlink", r.hyperlink);
             TextElement(w, r);
         }},
        {"printer", [](TestStreamWriter& w, Fields& f) {
             PrinterInfoFields r;
             f.Text("driver", r.driverName);
             f.Number("orientation", r.paperOrientation);
             f.Number("paper-size", r.paperSize);
             f.Number("paper-length", r.paperLength);
             f.Number("paper-width", r.paperWidth);
             f.Number("flags", r.flags);
             PrinterInfo(w, r);
         }},
        {"report-options", [](TestStreamWriter& w, Fields& f) {
             ReportOptionsFields r;
             f.Number("flags", r.flags);
             f.Number("value", r.value);
             ReportOptions(w, r);
         }},
        {"view-context", [](TestStreamWriter& w, Fields& f) {
             ViewContextFields r;
             ViewContext(f, r);
             ViewContextRecord(w, page_tags::kViewContext, r);
         }},
        {"debug-information", [](TestStreamWriter& w, Fields& f) {
             DebugInformationFields r;
             Debug(f, r);
             DebugInformationRecord(w, page_tags::kDebugInformation, r);
         }},
        {"end", [](TestStreamWriter& w, Fields&) { End(w); }},
    };
    static const std::map<std::string, Entry> tree = {
        {"tree-header", [](TestStreamWriter& w, Fields& f) {
             TreeHeaderRecord r;
             f.Number("levels", r.levelCount);
             f.Number("mask", r.levelMask);
             f.Number("children", r.rootChildren);
             TreeHeader(w, r);
         }},
        {"tree-node", [](TestStreamWriter& w, Fields& f) {
             TreeNodeRecord r;
             f.Text("name", r.name);
             f.List("path", r.path);
             f.Number("children", r.numberOfChildren);
             f.Number("level-in-hierarchy", r.levelInHierarchy);
             f.Number("group-level", r.groupLevel);
             TreeNode(w, r);
         }},
        {"tree-options", [](TestStreamWriter& w, Fields& f) {
             TreeOptionsRecord r;
             f.Number("value", r.optionValue);
             f.Number("byte", r.optionByte);
             TreeOptions(w, r);
         }},
        {"tree-clear-options", [](TestStreamWriter& w, Fields&) { TreeClearOptions(w); }},
        {"view-context", [](TestStreamWriter& w, Fields& f) {
             ViewContextFields r;
             ViewContext(f, r);
             ViewContextRecord(w, kTreeViewContextTag, r);
         }},
        {"debug-information", [](TestStreamWriter& w, Fields& f) {
             DebugInformationFields r;
             Debug(f, r);
             DebugInformationRecord(w, kTreeDebugInformationTag, r);
         }},
        {"end", [](TestStreamWriter& w, Fields&) { End(w); }},
    };
    return stream == Stream::Page ? page : tree;
}

// Splits "kind key=value key="text" ..." into the kind and its fields.
std::string SplitLine(const std::string& text, int line, std::map<std::string, std::pair<std::string, bool>>& values)
{
    std::size_t at = 0;
    auto skipSpace = [&] {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r'))
            ++at;
    };
    auto word = [&] {
        const std::size_t from = at;
        while (at < text.size() && text[at] != ' ' && text[at] != '\t' && text[at] != '\r' && text[at] != '=')
            ++at;
        return text.substr(from, at - from);
    };
    const Fields fail(line, {});
    skipSpace();
    const std::string kind = word();
    for (skipSpace(); at < text.size(); skipSpace()) {
        const std::string key = word();
        if (key.empty() || at >= text.size() || text[at] != '=')
            fail.Fail("expected key=value");
        ++at;
        std::string value;
        bool quoted = at < text.size() && text[at] == '"';
        if (quoted) {
            for (++at; at < text.size() && text[at] != '"'; ++at) {
                if (text[at] == '\\' && at + 1 < text.size())
                    ++at;
                value += text[at];
            }
            if (at >= text.size())
                fail.Fail("unterminated text");
            ++at;
        } else {
            value = word();
        }
        if (!values.emplace(key, std::make_pair(value, quoted)).second)
            fail.Fail("field " + key + " given twice");
    }
    return kind;
}

}  // namespace

ReportStreams WriteDescribedReport(const std::string& description)
{
    TestStreamWriter page, tree;
    TestStreamWriter* current = nullptr;
    Stream stream = Stream::Page;
    std::stringstream lines(description);
    int number = 0;
    for (std::string text; std::getline(lines, text);) {
        ++number;
        const std::size_t first = text.find_first_not_of(" \t\r");
        if (first == std::string::npos || text[first] == '#')
            continue;
        std::map<std::string, std::pair<std::string, bool>> values;
        const std::string kind = SplitLine(text, number, values);
        Fields fields(number, std::move(values));
        if (kind == "[page]" || kind == "[tree]") {
            stream = kind == "[page]" ? Stream::Page : Stream::Tree;
            current = stream == Stream::Page ? &page : &tree;
            fields.Finish();
            continue;
        }
        if (!current)
            fields.Fail("a record before [page] or [tree]");
        const auto& kinds = Kinds(stream);
        auto entry = kinds.find(kind);
        if (entry == kinds.end())
            fields.Fail("unknown record kind " + kind + (stream == Stream::Page ? " in [page]" : " in [tree]"));
        entry->second(*current, fields);
        fields.Finish();
    }
    return {page.Bytes(), tree.Bytes()};
}
