// A field format of a page stream (tag 16; its body is not read), with the string format that a
// following tag-21 record gives it. It becomes an object of the outside field-format class when a
// field object that refers to it is built; while it lives it counts itself in the process-wide
// cache of that class's class object.
#pragma once

#include <windows.h>

#include <memory>

#include "EPFStringFormat.h"
#include "Orvane.h"
#include "RecordPool.h"

class CEPFFieldFormat {
public:
    CEPFFieldFormat() noexcept;
    ~CEPFFieldFormat();
    CEPFFieldFormat(const CEPFFieldFormat&) = delete;
    CEPFFieldFormat& operator=(const CEPFFieldFormat&) = delete;

    // Replaces (and deletes) the string format held before.
    void SetStringFormat(RecordPtr<CEPFStringFormat> format) noexcept { m_stringFormat = std::move(format); }
    const CEPFStringFormat* StringFormat() const noexcept { return m_stringFormat.get(); }

    // A new field format, with the string format built into it when one is held. Raises
    // "FieldFormat class factory not found" when the class object could not be had.
    bool CreateComObject(IVMXFieldFormat** out) const;

private:
    RecordPtr<CEPFStringFormat> m_stringFormat;
};
