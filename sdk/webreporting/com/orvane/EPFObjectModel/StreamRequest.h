// What both factories do with a request's stream: take its bytes from the request VARIANT, and
// keep the record reader attached to the stream only while the request reads it.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include "Orvane.h"

// The array a request VARIANT holds: a one-dimensional array of unsigned bytes, directly or by
// reference (also behind a VARIANT by reference, as script hosts pass their variables). Anything
// else raises E_INVALIDARG with the place, before anything is read.
SAFEARRAY* StreamBytesOf(const VARIANT& data, const wchar_t* file, long line);

// Attaches the reader to the stream (a failure raised with the place) and detaches it again when
// the request ends, so the request's bytes do not outlive it.
class AttachedReader {
public:
    AttachedReader(ITSLVReader* reader, IStream* stream, const wchar_t* file, long line);
    ~AttachedReader();
    AttachedReader(const AttachedReader&) = delete;
    AttachedReader& operator=(const AttachedReader&) = delete;

private:
    ITSLVReader* m_reader;
};
