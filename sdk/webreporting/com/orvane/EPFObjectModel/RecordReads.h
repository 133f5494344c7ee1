// The typed reads of one record through the record reader, as every record class makes them:
// each read answers false when the reader reports the end of the record's data (the record then
// fails), and a failed HRESULT of the reader is raised with the record's source file and the
// line of the read.
//
//     constexpr const wchar_t* kFile = L"EPFObjectModel/EPFViewContext";
//     constexpr long kGroupPathLine = 46;
//     constexpr long kDrillDownLevelLine = 55;
//     ...
//     RecordReads read(reader, kFile, arena);
//     if (!read.String(GroupPath, kGroupPathLine) || !read.Index(level, kDrillDownLevelLine))
//         return false;
#pragma once

#include <windows.h>

#include "ErrorReporting.h"
#include "Orvane.h"
#include "SeqStringHelper.h"

class StringArena;

class RecordReads {
public:
    RecordReads(ITSLVReader* reader, const wchar_t* file, StringArena* arena = nullptr) noexcept
        : m_reader(reader), m_file(file), m_arena(arena)
    {
    }

    bool Byte(BYTE& value, long line) { return Read(&ITSLVReader::ReadByte, value, line); }
    bool Index(USHORT& value, long line) { return Read(&ITSLVReader::ReadIndex, value, line); }
    bool UInt32(ULONG& value, long line) { return Read(&ITSLVReader::ReadUInt32, value, line); }
    bool Long(LONG& value, long line) { return Read(&ITSLVReader::ReadLong, value, line); }
    bool Int16(SHORT& value, long line) { return Read(&ITSLVReader::ReadInt16, value, line); }
    bool UInt16(USHORT& value, long line) { return Read(&ITSLVReader::ReadUInt16, value, line); }
    bool Int32(LONG& value, long line) { return Read(&ITSLVReader::ReadInt32, value, line); }
    bool Enum(LONG& value, long line) { return Read(&ITSLVReader::ReadEnum, value, line); }
    bool Measure(LONG& value, long line) { return Read(&ITSLVReader::ReadMeasure, value, line); }
    bool Int8(signed char& value, long line) { return Read(&ITSLVReader::ReadInt8, value, line); }
    bool UInt8(BYTE& value, long line) { return Read(&ITSLVReader::ReadUInt8, value, line); }
    bool Double(double& value, long line) { return Read(&ITSLVReader::ReadDouble, value, line); }
    bool Date(DATE& value, long line) { return Read(&ITSLVReader::ReadDate, value, line); }
    bool Time(DATE& value, long line) { return Read(&ITSLVReader::ReadTime, value, line); }
    bool DateTime(DATE& value, long line) { return Read(&ITSLVReader::ReadDateTime, value, line); }
    bool Point(LONG& x, LONG& y, long line)
    {
        VARIANT_BOOL atEnd = VARIANT_FALSE;
        CheckHResult(m_file, line, m_reader->ReadPoint(&x, &y, &atEnd));
        return !atEnd;
    }
    bool Size(LONG& width, LONG& height, long line)
    {
        VARIANT_BOOL atEnd = VARIANT_FALSE;
        CheckHResult(m_file, line, m_reader->ReadSize(&width, &height, &atEnd));
        return !atEnd;
    }
    // The four values in the order of the reader's outputs.
    bool Rect(LONG& a, LONG& b, LONG& c, LONG& d, long line)
    {
        VARIANT_BOOL atEnd = VARIANT_FALSE;
        CheckHResult(m_file, line, m_reader->ReadRect(&a, &b, &c, &d, &atEnd));
        return !atEnd;
    }
    // The tag of a sub-record; its value is not used.
    USHORT SubRecordTag(long line)
    {
        USHORT tag = 0;
        ULONG value = 0;
        CheckHResult(m_file, line, m_reader->ReadSubRecordTag(&tag, &value));
        return tag;
    }
    // The string into the arena; slot points at it (null for an empty string).
    bool String(LPWSTR& slot, long line)
    {
        SeqStringHelper sink(m_arena, &slot);
        VARIANT_BOOL atEnd = VARIANT_FALSE;
        CheckHResult(m_file, line, m_reader->ReadString(&sink, &atEnd));
        return !atEnd;
    }
    ULONG BytesLeft(long line)
    {
        ULONG left = 0;
        CheckHResult(m_file, line, m_reader->GetBytesLeft(&left));
        return left;
    }

private:
    template <class T>
    bool Read(HRESULT (STDMETHODCALLTYPE ITSLVReader::*method)(T*, VARIANT_BOOL*), T& value, long line)
    {
        VARIANT_BOOL atEnd = VARIANT_FALSE;
        CheckHResult(m_file, line, (m_reader->*method)(&value, &atEnd));
        return !atEnd;
    }

    ITSLVReader* m_reader;
    const wchar_t* m_file;
    StringArena* m_arena;
};
