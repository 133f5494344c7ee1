// A field format of a page stream (tag 16; its body is not read), with the string format that a
// following tag-21 record gives it. A field object that refers to it is given its recipe
// (FieldFormatRecipe.h) and makes an object of the outside field-format class from it when it first
// needs one; while the record lives it counts itself in the process-wide cache of that class's
// class object.
#pragma once

#include <windows.h>

#include <memory>

#include "EPFStringFormat.h"
#include "FieldFormatRecipe.h"
#include "StringArena.h"
#include "Orvane.h"
#include "RecordPool.h"

class CEPFFieldFormat {
public:
    CEPFFieldFormat() noexcept;
    ~CEPFFieldFormat();
    CEPFFieldFormat(const CEPFFieldFormat&) = delete;
    CEPFFieldFormat& operator=(const CEPFFieldFormat&) = delete;

    // Replaces (and deletes) the string format held before.
    void SetStringFormat(RecordPtr<CEPFStringFormat> format) noexcept
    {
        m_stringFormat = std::move(format);
        m_recipe = nullptr;
    }
    const CEPFStringFormat* StringFormat() const noexcept { return m_stringFormat.get(); }

    // A new field format, with the string format built into it when one is held. Raises
    // "FieldFormat class factory not found" when the class object could not be had.
    bool CreateComObject(IVMXFieldFormat** out) const;

    // What a field object that refers to this record makes its field format of when it first
    // needs it: made once a request in its arena, which then keeps the class object alive. Raises
    // as CreateComObject does.
    const FieldFormatRecipe* Recipe(StringArena& arena) const;

private:
    // The recipe of the class object and the string format held (none made in an arena).
    FieldFormatRecipe Contents() const;

    RecordPtr<CEPFStringFormat> m_stringFormat;
    mutable const FieldFormatRecipe* m_recipe = nullptr;
};
