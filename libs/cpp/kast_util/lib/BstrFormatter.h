// Message texts with numbered placeholders: "%1" to "%N" stand for the arguments in the order
// they were added, "%%" for one percent sign.
#pragma once

#include <comdef.h>

#include <vector>

class BstrFormatter {
public:
    explicit BstrFormatter(const wchar_t* pattern) : pattern_(pattern) {}

    BstrFormatter& AddString(const wchar_t* text);
    BstrFormatter& AddInteger(long value);

    // A "%" not followed by "%" or by the number of an argument (1 to the count) stays as it is.
    void Format(BSTR* out) const;
    _bstr_t ToBstr() const;

private:
    void AddArgument(_bstr_t argument);

    _bstr_t pattern_;
    std::vector<_bstr_t> arguments_;
};
