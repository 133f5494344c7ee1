/*
 * Fills a tab run from a record through the shared element layer.
 */
#include "CRuntimeParagraphTabElement.h"

#include "ClassXmlTypeNames.h"

HRESULT CRuntimeParagraphTabElement::Import(const _VXParagraphElement& record, const StringArenaRef&) noexcept
{
    InitElementFromRecord(record);
    return S_OK;
}
