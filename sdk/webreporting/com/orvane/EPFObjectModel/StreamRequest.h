// What both factories do with a request: serve one at a time, take the stream's bytes from the
// request VARIANT, load them into a byte array whose stream the record reader reads, and step
// through the records, handing each tag to the factory's dispatch.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include "ErrorBoundary.h"
#include "ErrorReporting.h"
#include "ObjectCreation.h"
#include "Orvane.h"
#include "atl/CComPtr.h"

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

// What the dispatch of a record tells the loop to do next.
enum class RecordStep { Next, Stop, SkipRest };

// The places a factory's request reports its failures at, and the name of its records in the
// message of a record that fails ("The page record of tag 26 cannot be read").
struct RequestPlaces {
    const wchar_t* file;
    long streamData;
    long createByteArray;
    long loadByteArray;
    long queryStream;
    long createReader;
    long attachReader;
    long nextRecord;
    long failedRecord;
    long bytesLeft;
    long skip;
    const wchar_t* records;
};

// The request's bytes as a stream: the byte array holds them while the stream is read.
struct RequestStream {
    CComPtr<ICommonByteArray> bytes;
    CComPtr<IStream> stream;
};

// A factory's side of its requests, kept from one request to the next: the lock that makes a
// second caller wait for the request in progress, the byte array's class object (asked for once,
// not once a request) and the record reader (created at the first request).
//
// A request calls out only to the byte array, the record reader, the field-format class and the
// server's own classes, never to an object of the client's: the lock is held for the whole of it.
class StreamRequests {
public:
    explicit StreamRequests(const RequestPlaces& places) noexcept;
    ~StreamRequests();
    StreamRequests(const StreamRequests&) = delete;
    StreamRequests& operator=(const StreamRequests&) = delete;

    // Runs one request under the lock, with the COM method's catch convention (a standard-library
    // exception is reported at line). A request that fails lets go of the class objects held, the
    // byte array's and, when given, the one the factory holds for what it builds: the next request
    // asks COM for them again, so a class that was refused or replaced is looked up anew.
    template <class Body>
    HRESULT Serve(long line, Body&& body, HeldClassObject* alsoHeld = nullptr) noexcept
    {
        AcquireSRWLockExclusive(&m_lock);
        const HRESULT hr = ComBoundary(m_places.file, line, body);
        if (FAILED(hr)) {
            m_byteArrays.Forget();
            if (alsoHeld)
                alsoHeld->Forget();
        }
        ReleaseSRWLockExclusive(&m_lock);
        return hr;
    }

    // A new byte array (from the held class object) loaded with bytes, which stay the caller's
    // (read in place, when the byte array can borrow them, until the byte array, its stream and
    // the reader attached to it are let go at the end of the request), and its stream at the
    // beginning. A refused byte array raises "<system text> - ByteArray".
    RequestStream OpenStream(SAFEARRAY* bytes);

    // The record reader, created on first use with the context text "TSLV" on failure.
    ITSLVReader* Reader();

    // Attaches the reader to stream and reads records up to the end of the data or a record that
    // says stop. handle(tag, step) dispatches one record; false fails the request with E_FAIL and
    // the record's tag; a step of SkipRest passes over what the record left unread.
    template <class Handle>
    void ReadRecords(IStream* stream, Handle&& handle)
    {
        ITSLVReader* reader = Reader();
        AttachedReader attached(reader, stream, m_places.file, m_places.attachReader);
        for (;;) {
            USHORT tag = 0;
            VARIANT_BOOL atEnd = VARIANT_FALSE;
            CheckHResult(m_places.file, m_places.nextRecord, reader->NextRecord(&tag, &atEnd));
            if (atEnd)
                return;
            RecordStep step = RecordStep::Next;
            if (!handle(tag, step))
                RaiseFailedRecord(tag);
            if (step == RecordStep::Stop)
                return;
            if (step == RecordStep::SkipRest)
                SkipRest();
        }
    }

    // The reader goes with the factory.
    void Release() noexcept;

private:
    [[noreturn]] void RaiseFailedRecord(USHORT tag) const;
    void SkipRest();

    const RequestPlaces& m_places;
    SRWLOCK m_lock = SRWLOCK_INIT;
    HeldClassObject m_byteArrays;
    CComPtr<ITSLVReader> m_reader;
};
