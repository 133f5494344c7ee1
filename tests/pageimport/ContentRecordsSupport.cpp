#include "ContentRecordsSupport.h"

using namespace stream_records;

stream_records::FieldInstanceFields On(std::uint16_t definition, std::vector<std::wstring> strings)
{
    FieldInstanceFields r;
    r.common.definition = definition;
    r.strings = std::move(strings);
    return r;
}

FieldPage FullFieldPage()
{
    FieldPage p;
    p.fontColors[0].color = 0x112233;
    p.fontColors[1].color = 0x445566;
    const FieldValue values[] = {
        {0, -5},          {1, 200},          {2, -30000},   {3, 60000},       {4, -2000000000},
        {5, 4000000000LL}, {6, 0, 12.5},      {7, 0, -3.25}, {8, 1},           {9, 0, 45000.0},
        {10, 0, 0.75},    {15, 0, 45000.5},  {11, 0, 0, L"Tokyo"}, {12, 0, 0, L""}, {13, 0, 0, L"memo\r\ntext"},
    };
    std::uint16_t index = 0;
    for (const FieldValue& v : values) {
        FieldCase c;
        c.definition.fieldName = L"{Orders.F" + std::to_wstring(v.type) + L"}";
        c.definition.valueType = v.type;
        c.definition.flags = static_cast<std::uint8_t>((v.type % 8) | (v.type % 2 ? 0x10 : 0x20));
        c.definition.common = {10 * index, 20, 300, 40 + index};
        c.definition.displayName = L"Field " + std::to_wstring(v.type);
        c.instance = On(index, {L"first " + std::to_wstring(v.type), L"", L"third"});
        c.instance.fontColor = index % 2;
        c.instance.fieldFormat = index % 2;
        c.instance.flags = static_cast<std::uint8_t>(index & 0x13);
        c.instance.value = v;
        p.fields.push_back(c);
        ++index;
    }
    FieldCase plain;
    plain.definition.valueType = 6;
    plain.instance = On(index++, {L"no value"});
    plain.instance.toolTipText = L"own tip";
    p.fields.push_back(plain);
    FieldCase numeric;
    numeric.definition.valueType = 11;  // the value type plays no part in the choice
    numeric.instance = On(index++, {L"1,234.50"});
    numeric.instance.affixes = std::array<std::wstring, 10>{L"$", L"$$", L"-", L"--", L"[", L"[[", L"]", L"]]", L"*", L"#"};
    numeric.instance.value = FieldValue{11, 0, 0, L"1234.5"};
    p.fields.push_back(numeric);
    FieldCase empty = numeric;
    empty.instance = On(index++, {});
    empty.instance.affixes = std::array<std::wstring, 10>{};
    p.fields.push_back(empty);
    return p;
}

StreamBytes WriteFieldPage(const FieldPage& p)
{
    TestStreamWriter w;
    Report(w, {});
    for (const auto& r : p.fontColors)
        FontColor(w, r);
    ObjectFormat(w, {});
    Adornment(w, {});
    for (const auto& r : p.stringFormats) {
        FieldFormat(w);
        StringFormat(w, r);
    }
    for (const auto& c : p.fields)
        FieldDefinition(w, c.definition);
    Page(w, {});
    Section(w, {});
    for (const auto& c : p.fields)
        FieldInstance(w, c.instance);
    SectionEnd(w);
    End(w);
    return w.Bytes();
}

