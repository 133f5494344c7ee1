// A twin string: a string property that the import fills without copying, held as the owned
// string (a BSTR of the object's own) and the current value, the pointer the getter answers.
// Its accessors are property_access::GetTwin, PutTwin, GetTwinPointer and SetTwinPointer; its
// property-table entry is Twin, which keeps the twins in step on save and load. A dispatch setter stores a
// copy (SetCopy), an Ex setter the caller's pointer as it is (SetPointer), which must then stay
// valid as long as the object uses it. The current value need not be a BSTR: whoever copies it
// uses SysAllocString, never the BSTR length.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "atl/CComBSTR.h"

class CurrentString {
public:
    // A copy of text becomes owned and current; false (the property then null) when the copy
    // cannot be made.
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
    // The owned string's slot, for a reader that frees and replaces it.
    BSTR* OwnedSlot() noexcept { return &owned_.m_str; }

    // Before a save: the owned string becomes a copy of the current value unless it is the
    // current value already. False when the copy cannot be made (the owned string is then null).
    bool SyncOwnedToCurrent() noexcept
    {
        if (current_ == owned_.m_str)
            return true;
        owned_.Attach(current_ ? SysAllocString(current_) : nullptr);
        return owned_.m_str || !current_;
    }
    // After a load: the owned string becomes current.
    void MakeOwnedCurrent() noexcept { current_ = owned_.m_str; }

private:
    CComBSTR owned_;
    const wchar_t* current_ = nullptr;
};
