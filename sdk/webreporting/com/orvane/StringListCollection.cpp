/*
 * Walks a linked list of strings and adds a copy of each to a new COM collection, raising failures
 * at the caller's line numbers.
 */
#include "StringListCollection.h"

#include "ErrorReporting.h"
#include "ObjectCreation.h"
#include "atl/CComBSTR.h"
#include "components/ComponentClassIds.h"

CComPtr<IDdmStringCollection> BuildStringCollection(const _VXStringListNode* list, const wchar_t* file,
                                                    long createLine, long addLine)
{
    CComPtr<IDdmStringCollection> built;
    CheckHResult(file, createLine,
                 CreateRegistered(CLSID_DdmStringCollection, IID_IDdmStringCollection, built, nullptr, CLSCTX_ALL));
    for (const _VXStringListNode* node = list; node; node = node->pNext) {
        CComBSTR copy;
        copy.Attach(node->pString ? SysAllocString(node->pString) : nullptr);
        // SysAllocString returns null both for a null source and for exhausted memory, so the
        // node's string tells them apart.
        if (node->pString && !copy.m_str)
            CheckHResult(file, addLine, E_OUTOFMEMORY);
        CheckHResult(file, addLine, built->Add(copy));
    }
    return built;
}
