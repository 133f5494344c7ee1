// Enum values and their XML tag words.
//
// Every enum-typed property travels in XML as a tag word. Each enum has one map class derived
// from CEnumXmlTag whose Fill adds the rows; the map may carry a fallback tag and value for the
// values and words that have no row. Each map class has exactly one process-wide instance, filled
// while the DLL is loaded and read-only afterwards (see EnumTagMaps.h).
#pragma once

#include <windows.h>
#include <oleauto.h>

#include <cstddef>
#include <map>

namespace _xml_util {

class CEnumXmlTag {
public:
    // Ordered by ascending signed value: negative values come first. The tag words are constant
    // strings with static lifetime; the map neither copies nor frees them.
    typedef std::map<long, const wchar_t*> Entries;

    struct Row {
        long value;
        const wchar_t* tag;
    };

    virtual ~CEnumXmlTag();

    CEnumXmlTag(const CEnumXmlTag&) = delete;
    CEnumXmlTag& operator=(const CEnumXmlTag&) = delete;

    const Entries& GetEntries() const noexcept { return entries_; }
    // Null when the map has no fallback; the fallback value counts only when the tag is set.
    const wchar_t* GetFallbackTag() const noexcept { return fallbackTag_; }
    long GetFallbackValue() const noexcept { return fallbackValue_; }
    bool HasFallback() const noexcept { return fallbackTag_ != nullptr; }

protected:
    CEnumXmlTag() noexcept = default;
    // For the map classes' constructors, which then call their own Fill.
    void SetFallback(long value, const wchar_t* tag) noexcept;

    // Adds the class's rows, each through AddEntry.
    virtual void Fill() = 0;

    // Sets the tag word of the value: a second entry for the same value replaces the first.
    void AddEntry(long value, const wchar_t* tag);
    // AddEntry for each row in order. Running out of memory keeps the rows added so far and is
    // not reported: a map is built while the DLL loads, where nothing could report it.
    void AddEntries(const Row* rows, std::size_t count) noexcept;
    template <std::size_t N>
    void AddEntries(const Row (&rows)[N]) noexcept { AddEntries(rows, N); }

private:
    Entries entries_;
    const wchar_t* fallbackTag_ = nullptr;
    long fallbackValue_ = 0;
};

// A new BSTR (the caller's) in *result: the value's tag word; else the fallback tag when the
// value is the fallback value; else the value as a decimal number ("5", "-1"), so that every
// value reads back as itself. A failed allocation gives null.
void ValueToTag(const CEnumXmlTag& map, long value, BSTR* result);

// The value of the first entry (in ascending value order) whose tag word equals tag exactly
// (case-sensitive); else, for a decimal number as ValueToTag writes one, that number. A null tag
// or no match gives the fallback value when the map has a fallback, else current, the property's
// value before the load.
long TagToValue(const CEnumXmlTag& map, const wchar_t* tag, long current);

// A new BSTR (the caller's) in *result: the tag words of the bit values set in flags, joined by
// ", " (see the definition for the order). No match gives the fallback tag, or null. Running out
// of memory raises E_OUTOFMEMORY as _com_error and leaves *result unwritten.
void FlagsToTags(const CEnumXmlTag& map, long flags, BSTR* result);

// The OR of the values whose tag words are listed, comma-separated, in text; blanks around each
// word are ignored, words are compared exactly. No listed word matching gives the fallback value
// when the map has a fallback, else 0. Running out of memory raises E_OUTOFMEMORY as _com_error.
long TagsToFlags(const CEnumXmlTag& map, const wchar_t* text);

}  // namespace _xml_util
