// Reading an error chain back: the levels that RethrowWithLocation and the raising helpers build,
// outermost first, each with its inner error.
#pragma once

#include <comdef.h>

#include "ErrorObject.h"
#include "components/RichErrorInfo.h"

// What the chain texts show beside the descriptions.
enum ErrorTextFlags : unsigned {
    ErrorTextCode = 0x1,    // the HRESULT as 0x%08X
    ErrorTextSource = 0x2,  // the source (the module's file name)
    ErrorTextPlace = 0x4,   // "file (line)" of each level
};

// For a collection of rich errors its first failing item (in index order); otherwise, and when no
// item fails, the error itself. The second form first asks for the rich interface (null without).
IRichErrorInfoPtr FirstFailingError(IRichErrorInfo* error);
IRichErrorInfoPtr FirstFailingError(IErrorInfo* error);

// The HRESULT of the innermost level; e's own without a rich error.
HRESULT InnermostHResult(const _com_error& e);

// The innermost non-empty description, after a line of the outermost level's source and code as
// the flags ask.
_bstr_t ErrorChainMessage(const _com_error& e, unsigned flags);

// Every level, outermost first, separated by blank lines: its place (ErrorTextPlace), a line of
// source and code, its description. Without a rich error, ErrorChainMessage (e, code | source).
_bstr_t ErrorChainDescription(const _com_error& e, unsigned flags);

// e's rich error as it is, else a new error object of e's code, chain message, source and help.
IErrorInfoPtr ComErrorToErrorObject(const _com_error& e);
