// The bytes of one image (tags 72 and 73 DIB and JPEG, 106 enhanced metafile, 113 SWF) under its
// id, kept in an image map of its report. The record owns its memory block until it makes the
// stream on it; from then on the stream owns the block (it frees it on its last release) and
// every object that shows the image shares that stream.
#pragma once

#include <windows.h>
#include <objidl.h>

#include "Orvane.h"
#include "atl/CComPtr.h"

class CEPFImage {
public:
    CEPFImage() = default;
    ~CEPFImage();
    CEPFImage(const CEPFImage&) = delete;
    CEPFImage& operator=(const CEPFImage&) = delete;

    // The id, then every byte left in the record as the image. False when the block cannot be had
    // or the bytes cannot be read.
    bool ReadFromStream(ITSLVReader* reader);
    // The image's stream with one reference added, made on the first call; E_UNEXPECTED without
    // a memory block.
    HRESULT GetStream(IStream** out);

    USHORT imageId = 0;
    long kind = 0;  // VxImageFormatEnum
    ULONG byteCount = 0;

private:
    HGLOBAL m_memory = nullptr;  // owned until the stream is made
    CComPtr<IStream> m_stream;
};
