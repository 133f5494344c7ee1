// A twin string: a string property that the import fills without copying, held as the owned
// string (a BSTR of the object's own) and the current value, the pointer the getter answers.
// Its accessors are property_access::GetTwin, PutTwin, GetTwinPointer and SetTwinPointer; its
// property-table entry is Twin. A dispatch setter stores a copy (SetCopy), an Ex setter the
// caller's pointer as it is (SetPointer), which must then stay valid as long as the object uses
// it. The current value need not be a BSTR (an arena string, a pointer into a text): whoever hands
// it to a callee that takes a BSTR uses CurrentBstr, never the BSTR length. Reading the twin (a
// getter, a copy, a compare, a save) never changes it, so threads may read one object at once.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "atl/CComBSTR.h"

class CurrentString {
public:
    // A copy of text becomes owned and current; false (the property then null) when the copy
    // cannot be made. The copy is made before the old owned string goes, so text may point into it.
    bool SetCopy(const wchar_t* text) noexcept
    {
        owned_.Attach(text ? SysAllocString(text) : nullptr);
        current_ = owned_.m_str;
        return owned_.m_str || !text;
    }
    // The caller's text becomes current; the owned string is kept.
    void SetPointer(const wchar_t* text) noexcept { current_ = text; }

    const wchar_t* Current() const noexcept { return current_; }
    BSTR Owned() const noexcept { return owned_.m_str; }
    // The owned string's slot, for a load that frees and replaces it.
    BSTR* OwnedSlot() noexcept { return &owned_.m_str; }

    // The current value as a real BSTR, for a callee whose parameter is one (a proxy marshals a
    // BSTR by its length): the owned string itself while it is current, else a copy made in copy.
    // False when the copy cannot be made.
    bool CurrentBstr(CComBSTR& copy, BSTR& out) const noexcept
    {
        if (current_ == owned_.m_str) {
            out = owned_.m_str;
            return true;
        }
        copy.Attach(current_ ? SysAllocString(current_) : nullptr);
        out = copy.m_str;
        return out || !current_;
    }

    // After a load: the owned string becomes current.
    void MakeOwnedCurrent() noexcept { current_ = owned_.m_str; }
    // A load that does not read the twin: the current value becomes an owned copy (none is made
    // when the owned string is current already). False when the copy cannot be made (the property
    // is then null).
    bool OwnCurrent() noexcept { return current_ == owned_.m_str || SetCopy(current_); }

private:
    CComBSTR owned_;
    const wchar_t* current_ = nullptr;
};
