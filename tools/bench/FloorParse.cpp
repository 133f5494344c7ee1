/*
 * Reads a stream of tagged records in one pass and adds what it reads to a checksum. Walk cuts the
 * stream into records and hands each body, as a bounded Body cursor, to a handler that picks the
 * reads by tag. The handler's After value and the cursor's failure flag then decide whether the
 * walk goes on, ends or fails. Page records depend on earlier ones, since instances look up the
 * value types of definitions by index and two switches turn parsing of some tags off, so records
 * must be handled in stream order.
 */
#include "FloorParse.h"

#include <cstring>
#include <vector>

namespace {

// The unread part of one record's body. A read that needs more than is left reads nothing, gives
// 0 and marks the body failed (the import's at-end, which fails its record); every bound is
// checked as n > left.
class Body {
public:
    // The sum is held by reference: the bodies of successive records add to one total, which must
    // outlive them.
    Body(const std::uint8_t* p, std::uint32_t left, std::uint32_t& sum) noexcept : m_p(p), m_left(left), m_sum(sum) {}

    std::uint32_t Left() const noexcept { return m_left; }
    bool Ok() const noexcept { return m_ok; }
    // Nothing sets the flag back, so a handler may go on reading after a failure and Walk tests it
    // once, when the handler returns.
    void Fail() noexcept { m_ok = false; }

    std::uint8_t Byte() noexcept { return Get<std::uint8_t>(); }
    std::uint16_t Index() noexcept { return Get<std::uint16_t>(); }
    std::int16_t Int16() noexcept { return Get<std::int16_t>(); }
    std::int32_t Long() noexcept { return Get<std::int32_t>(); }
    std::uint32_t UInt32() noexcept { return Get<std::uint32_t>(); }
    double Double() noexcept { return Get<double>(); }
    // Point and Size: two i32, Rect: four, read whole or not at all.
    void Pair() noexcept { Get<Values<2>>(); }
    void Rect() noexcept { Get<Values<4>>(); }

    // u32 count of UTF-16 units, then the units; each unit is read.
    void String() noexcept
    {
        if (4 > m_left)
            return Fail();
        std::uint32_t count;
        std::memcpy(&count, m_p, 4);
        // Dividing what is left, instead of doubling count, keeps the test from wrapping: a count
        // of 0x80000000 doubled is 0 in 32 bits. With 11 bytes left, (11 - 4) / 2 allows 3 units.
        // Once this passes, 4 + 2 * count fits in m_left.
        if (count > (m_left - 4) / 2)
            return Fail();
        const std::uint8_t* units = m_p + 4;
        std::uint32_t sum = count;
        for (std::uint32_t i = 0; i < count; ++i) {
            std::uint16_t unit;
            // Copied instead of read through a cast pointer, since nothing aligns a string inside
            // the stream.
            std::memcpy(&unit, units + 2 * i, 2);
            sum += unit;
        }
        m_sum += sum;
        m_p += 4 + 2 * count;
        m_left -= 4 + 2 * count;
    }
    // Absent means no bytes left at all; 1 to 3 stray bytes are taken for a string cut short and
    // fail the body.
    void OptionalString() noexcept
    {
        if (m_left > 0)
            String();
    }
    // n raw bytes, each read.
    void Raw(std::uint32_t n) noexcept
    {
        if (n > m_left)
            return Fail();
        std::uint32_t sum = 0;
        for (std::uint32_t i = 0; i < n; ++i)
            sum += m_p[i];
        m_sum += sum;
        m_p += n;
        m_left -= n;
    }

private:
    template <int N>
    struct Values {
        std::int32_t v[N];
    };
    // Every fixed-size read comes through here. The cursor moves by the size of T, so T must have
    // no padding and match the stream's width.
    template <class T>
    T Get() noexcept
    {
        T value{};
        if (sizeof value > m_left) {
            Fail();
            return value;
        }
        std::memcpy(&value, m_p, sizeof value);
        m_p += sizeof value;
        m_left -= static_cast<std::uint32_t>(sizeof value);
        // The size rounds up to whole words: 2 bytes take one, a double two, a Rect four. The
        // zeroed array fills the unused bytes, so the bytes are summed as they stand, without sign
        // extension.
        std::uint32_t words[(sizeof value + 3) / 4] = {};
        std::memcpy(words, &value, sizeof value);
        for (std::uint32_t w : words)
            m_sum += w;
        return value;
    }

    const std::uint8_t* m_p;
    std::uint32_t m_left;
    std::uint32_t& m_sum;
    bool m_ok = true;
};

// What a record's handler tells the walk: the record read whole, a record whose rest is passed
// over (the import reads none or only part of it), the end of the loop, or a failed record.
enum class After { Whole, Skip, Stop, Fail, Unknown };

// Walks the records: u16 tag, u32 length, the body. A header cut short or a length past the end
// fails the walk; a known record must be read whole.
template <class Handler>
FloorParse Walk(const std::uint8_t* data, std::size_t size, Handler& handle)
{
    FloorParse result;
    std::uint32_t pos = 0;
    const std::uint32_t end = static_cast<std::uint32_t>(size);
    // Captures by reference, so the message has the offset of the failing record: pos moves only
    // once a record has passed. The returned copy keeps the records and checksum reached so far.
    auto failed = [&](const char* what, std::uint16_t tag) {
        result.error = std::string(what) + " (tag " + std::to_string(tag) + " at offset " + std::to_string(pos) + ")";
        return result;
    };
    while (pos != end) {
        // pos never passes end, so the subtraction cannot wrap, where pos + 6 could.
        if (6 > end - pos)
            return failed("a record header cut short", 0);
        std::uint16_t tag;
        std::uint32_t length;
        std::memcpy(&tag, data + pos, 2);
        std::memcpy(&length, data + pos + 2, 4);
        // The header test above makes the - 6 valid. With end 20 and pos 10, the length may be at
        // most 4.
        if (length > end - pos - 6)
            return failed("a record length past the end of the stream", tag);
        // Counted before the handler runs, so a record that fails in its body is included, but one
        // with a bad header is not.
        ++result.records;
        Body body(data + pos + 6, length, result.checksum);
        const After after = handle(tag, body);
        if (after == After::Unknown)
            return failed("a record whose layout the floor parse does not know", tag);
        // Handlers return Whole without testing their reads, so the flag is tested here too. It
        // comes before the test for unread bytes because a failed read leaves its bytes in place
        // and would be reported as the wrong error.
        if (after == After::Fail || !body.Ok())
            return failed("a record whose fields run past its body", tag);
        if ((after == After::Whole || after == After::Stop) && body.Left() != 0)
            return failed("a record whose fields do not fill its body", tag);
        // Moves by the header's length, not by what was read, so a skipped record still leads to
        // the next header.
        pos += 6 + length;
        // Bytes after the stopping record are not looked at. Running out of records without one is
        // also a success.
        if (after == After::Stop)
            break;
    }
    result.ok = true;
    return result;
}

// Common to both handlers. No field is optional: with its five strings empty the body is 5 * 4 + 2
// + 3 * 4 = 34 bytes.
void ViewContext(Body& b)
{
    b.String();
    b.String();
    b.Index();
    b.String();
    b.Long();
    b.String();
    b.String();
    b.Long();
    b.Long();
}

void DebugInformation(Body& b)
{
    b.Index();
    b.Long();
    b.String();
    b.UInt32();
}

// Holds the state of one page stream across its records. The reads in each case follow the field
// order of the body. Optional trailing fields are recognised by bytes being left, so one can be
// present only if those before it are.
class PageHandler {
public:
    After operator()(std::uint16_t tag, Body& b)
    {
        switch (tag) {
        case 0:
            // Nothing is read, and Walk wants the body used up, so this record must have length 0.
            return After::Stop;
        case 3: case 5:  // a report: its definitions are the ones instances name from here on
            // Index 0 must mean the first definition of the new report; without this, instances
            // would find the types of the previous one.
            m_valueTypes.clear();
            b.Index();
            b.Index();
            return After::Whole;
        case 9:
            b.Pair();
            b.Rect();
            b.Long();
            b.Long();
            b.Byte();
            b.Index();
            b.Pair();
            return After::Whole;
        case 13:
            b.UInt32();
            b.String();
            b.String();
            b.Byte();
            b.Byte();
            for (int i = 0; i < 6; ++i)
                b.UInt32();
            if (b.Left() > 0)
                b.Byte();
            if (b.Left() > 0)
                b.UInt32();
            return After::Whole;
        case 14:
            b.Byte();
            b.Long();
            if (b.Left() > 0)
                b.Index();
            if (b.Left() > 0)
                b.Int16();
            if (b.Left() > 0)
                b.UInt32();
            return After::Whole;
        case 15:
            for (int i = 0; i < 4; ++i)
                b.Long();
            b.Byte();
            for (int i = 0; i < 10; ++i)
                b.Long();
            // These two come together: 4 bytes left satisfy the test, but the second read then
            // fails the body.
            if (b.Left() > 0) {
                b.Long();
                b.Long();
            }
            if (b.Left() > 0)
                b.UInt32();
            return After::Whole;
        case 21:
            b.Long();
            b.Long();
            b.Long();
            if (b.Left() > 0)
                b.Long();
            return After::Whole;
        case 92:
            b.Int16();
            b.UInt32();
            return After::Whole;
        case 91: case 93:
            b.String();
            return After::Whole;
        case 76: {
            const std::uint16_t count = b.Index();
            // Each entry takes 4 bytes, so 10 bytes left allow a count of 2.
            if (count > b.Left() / 4)
                return After::Fail;
            for (std::uint16_t i = 0; i < count; ++i)
                b.Long();
            b.String();
            b.OptionalString();
            return After::Whole;
        }
        // The definitions: the common part, then what each kind adds.
        case 26: {
            Definition(b);
            b.String();
            const std::int32_t type = b.Long();
            b.Byte();
            b.OptionalString();
            b.OptionalString();
            // Every definition read adds exactly one entry, in stream order; an instance's index
            // is a position in this list.
            m_valueTypes.push_back(type);
            return After::Whole;
        }
        case 43: case 44:
            Definition(b);
            b.Byte();
            b.OptionalString();
            return Defined();
        case 27: case 28: case 39: case 45:
            // A skipped definition adds no entry, so the definitions after it take lower indexes
            // than they would with the switch clear.
            if (tag == 45 && m_oleDefinitionsOff)
                return After::Skip;
            Definition(b);
            b.OptionalString();
            b.OptionalString();
            return Defined();
        case 40: case 78:
            Definition(b);
            b.Byte();
            b.OptionalString();
            b.OptionalString();
            return Defined();
        case 41:
            Definition(b);
            b.String();
            b.OptionalString();
            b.OptionalString();
            return Defined();
        case 46: {
            b.Pair();
            b.Pair();
            b.UInt32();
            // The top bit is dropped before the comparison: 0x81 counts as kind 1.
            const std::uint8_t kind = b.Byte() & 0x7F;
            if (kind == 1 || kind == 2)
                b.Index();
            // Each of the three is tested on its own: with 4 bytes left, two are read and the
            // third is absent.
            for (int i = 0; i < 3; ++i)
                if (b.Left() > 0)
                    b.Index();
            if (b.Left() > 0) {
                const std::uint8_t options = b.Byte();
                if (options & 1)
                    b.Index();
                if (options & 2)
                    b.Index();
            }
            return After::Whole;
        }
        case 48: {
            std::uint8_t flags = 0;
            const std::int32_t type = Instance(b, flags);
            if (type < 0)
                return After::Fail;  // a field instance on a definition that is no field's
            b.Index();
            b.Index();
            // The count comes before the flags, but its strings come after the ten that bit 0x04
            // adds. It needs no bound of its own, because each String call checks what is left.
            const std::uint16_t strings = b.Index();
            const std::uint8_t fieldFlags = b.Byte();
            if (fieldFlags & 0x04)
                for (int i = 0; i < 10; ++i)
                    b.String();
            for (std::uint16_t i = 0; i < strings; ++i)
                b.String();
            b.OptionalString();
            b.OptionalString();
            // A false result means the type has no known layout; a value that is cut short shows
            // in the body's flag instead.
            if ((fieldFlags & 0x08) && !Value(b, type))
                return After::Fail;
            return Bookmark(b, flags);
        }
        case 49: case 51: {
            std::uint8_t flags = 0;
            const std::int32_t type = Instance(b, flags);
            b.Index();
            b.Index();
            b.OptionalString();
            b.OptionalString();
            if (b.Left() > 0)
                b.Long();
            // The order of the operands matters: the byte is consumed whenever one is left, and
            // the value only if bit 0 is set. Unlike tag 48, a type of -1 is accepted here as long
            // as no value follows.
            if (b.Left() > 0 && (b.Byte() & 1) && (type < 0 || !Value(b, type)))
                return After::Fail;
            return Bookmark(b, flags);
        }
        case 62: case 63: case 64: case 65: case 69: case 79: {
            if (tag == 69 && m_oleInstancesOff)
                return After::Skip;
            std::uint8_t flags = 0;
            // The type is not used, so a definition index that is out of range does not fail these
            // records.
            Instance(b, flags);
            if (tag != 62)
                b.Index();
            b.OptionalString();
            b.OptionalString();
            if (tag == 69 && b.Left() > 0)
                b.Int16();
            return Bookmark(b, flags);
        }
        // The records of a text's paragraphs.
        case 30:
            for (int i = 0; i < 4; ++i)
                b.Long();
            if (b.Left() > 0) {
                b.Long();
                b.UInt32();
            }
            if (b.Left() > 0)
                b.Long();
            if (b.Left() > 0)
                b.Byte();
            return After::Whole;
        case 32:
            if (b.Left() > 0)
                b.Long();
            return After::Whole;
        case 34:
            b.Long();
            b.Long();
            return After::Whole;
        case 95: {
            b.Long();
            b.Long();
            b.Index();
            b.Long();
            const std::uint16_t runs = b.Index();
            if (2u * runs > b.Left())
                return After::Fail;
            for (std::uint16_t i = 0; i < runs; ++i)
                b.Index();
            return After::Whole;
        }
        case 35:
            b.Index();
            b.String();
            if (b.Left() > 0)
                b.Long();
            if (b.Left() > 0) {
                b.Byte();
                const std::uint16_t n = b.Index();
                // n is rounded up to whole groups of eight, two bytes for each: n = 10 gives 2 *
                // (17 / 8) = 4 bytes, n = 0 none.
                if (2u * ((n + 7u) / 8u) > b.Left())
                    return After::Fail;
                b.Raw(2u * ((n + 7u) / 8u));
            }
            b.OptionalString();
            return After::Whole;
        case 36:
            b.Index();
            return After::Whole;
        case 72: case 73: case 106: case 113:
            b.Index();
            // Takes whatever remains, so these bodies are filled at any length from 2 bytes up.
            b.Raw(b.Left());
            return After::Whole;
        case 67: case 68:
            b.Pair();
            b.Pair();
            b.Index();
            b.Index();
            b.Index();
            if (tag == 68)
                b.Byte();
            return After::Whole;
        case 83:
            b.Pair();
            b.Pair();
            b.OptionalString();
            return After::Whole;
        case 81:
            b.String();
            b.String();
            b.String();
            for (int i = 0; i < 4; ++i)
                b.Index();
            if (b.Left() > 0)
                b.Byte();
            return After::Whole;
        case 82:
            b.Byte();
            b.Int16();
            return After::Whole;
        case 94:
            ViewContext(b);
            return After::Whole;
        case 105:
            DebugInformation(b);
            return After::Whole;
        // Records whose fields the import does not read: a page without a body, the ends of
        // sections, paragraphs and heads, the field formats, the image-report counters, the
        // OLE switches and the records it takes as they come.
        case 114: case 115:
            // The switch holds until the opposite tag arrives; a new report does not reset it.
            m_oleDefinitionsOff = tag == 114;
            return After::Skip;
        case 116: case 117:
            m_oleInstancesOff = tag == 116;
            return After::Skip;
        case 11: case 16: case 29: case 47: case 50: case 53: case 60: case 71: case 86: case 111:
        case 37: case 96: case 97: case 98: case 99: case 100: case 101: case 102: case 103: case 104:
        case 107: case 108: case 110:
            return After::Skip;
        // Records whose fields the import reads and this parse does not.
        case 38: case 42: case 52: case 54: case 55: case 56: case 58: case 59: case 61: case 66: case 80:
        case 84: case 85: case 87: case 88: case 109: case 112:
            return After::Unknown;
        default:
            // A tag named nowhere above is passed over, whereas the ones just listed end the walk.
            return After::Skip;
        }
    }

private:
    static void Definition(Body& b)
    {
        b.Pair();
        b.Pair();
        b.Rect();
    }
    // A definition of another kind than a field's: it has no value type.
    After Defined()
    {
        // The placeholder keeps later definitions at their right index.
        m_valueTypes.push_back(-1);
        return After::Whole;
    }
    // The common part of an instance; its definition's value type (-1: none, or no field's).
    std::int32_t Instance(Body& b, std::uint8_t& flags)
    {
        flags = b.Byte();
        b.Index();
        b.Index();
        const std::uint16_t definition = b.Index();
        if (flags & 0x04) {
            b.Pair();
            b.Pair();
        }
        // An index past the list gives -1 instead of an out-of-range read; the caller decides
        // whether that matters.
        return definition < m_valueTypes.size() ? m_valueTypes[definition] : -1;
    }
    // A raw value as its definition's value type has it.
    static bool Value(Body& b, std::int32_t type)
    {
        // The type sets the width: 1, 2, 4 or 8 bytes, or a counted string. -1 lands in the
        // default.
        switch (type) {
        case 0: case 1: case 8: b.Byte(); return true;
        case 2: case 3: b.Int16(); return true;
        case 4: case 5: b.Long(); return true;
        case 6: case 7: case 9: case 10: case 15: b.Double(); return true;
        case 11: case 12: case 13: b.String(); return true;
        default: return false;
        }
    }
    // The report-part bookmark that may end an instance: a sub-record of tag 107 with its three
    // strings; a sub-record of another tag leaves the rest unread.
    static After Bookmark(Body& b, std::uint8_t flags)
    {
        // Either bit announces a bookmark. With neither set, leftover bytes are not read here, and
        // Whole makes Walk fail the record for them.
        if (!(flags & 0x30) || b.Left() == 0)
            return After::Whole;
        if (6 > b.Left())
            return After::Fail;
        const std::uint16_t tag = b.Index();
        // The sub-record's length is summed but bounds nothing; the reads below are held by the
        // outer body.
        b.UInt32();
        if (b.Left() == 0)
            return After::Whole;
        if (tag != 107)
            return After::Skip;
        b.String();
        b.String();
        b.String();
        return After::Whole;
    }

    std::vector<std::int32_t> m_valueTypes;  // of the current report's definitions, by index
    bool m_oleDefinitionsOff = false;
    bool m_oleInstancesOff = false;
};

// Tag 400 must come before any 401: the level count starts at 0, which rejects every level.
class TreeHandler {
public:
    After operator()(std::uint16_t tag, Body& b)
    {
        switch (tag) {
        case 0:
            return After::Stop;
        case 400:
            m_levels = b.Index();
            b.UInt32();
            b.Long();
            return After::Whole;
        case 401: {
            const std::uint16_t level = b.Index();
            // The level is also the number of values that follow the string: level 3 reads three,
            // then the one that is always there. A level cut short reads as 0 and fails here as
            // well.
            if (level == 0 || level > m_levels)
                return After::Fail;
            b.String();
            for (std::uint16_t i = 0; i < level; ++i)
                b.Long();
            b.Long();
            if (b.Left() > 0) {
                b.Index();
                b.Long();
            }
            return After::Whole;
        }
        case 402:
            b.Index();
            if (b.Left() > 0)
                b.Byte();
            return After::Whole;
        case 404:
            ViewContext(b);
            return After::Whole;
        case 405:
            DebugInformation(b);
            return After::Whole;
        default:
            return After::Skip;
        }
    }

private:
    std::uint16_t m_levels = 0;
};

}  // namespace

// With size 0 the loop never runs, data is not touched and the result is ok with no records.
FloorParse FloorParsePage(const std::uint8_t* data, std::size_t size)
{
    PageHandler handler;
    return Walk(data, size, handler);
}

FloorParse FloorParseTree(const std::uint8_t* data, std::size_t size)
{
    // The handler lives for one call, so a level count never carries over to another stream.
    TreeHandler handler;
    return Walk(data, size, handler);
}
