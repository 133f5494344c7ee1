#include "IVMXFieldObjectInstanceImpl.h"

#include "ErrorReporting.h"
#include "VariantUtil.h"

namespace field_object {

void AppendFieldText(const _VXStringListNode* list, DdmFieldValueType valueType, ObjectTextBuffer& text)
{
    if (!list)
        return;
    const bool everyString = valueType == 11 || valueType == 13;  // string, persistent memo
    if (!everyString) {
        text.AppendString(list->pString);
        return;
    }
    for (const _VXStringListNode* node = list; node; node = node->pNext) {
        // The separator goes before every node but the first, so "a", "b" gives "a\r\nb" and a
        // single string gets none.
        if (node != list)
            text.Append(L"\r\n", 2);
        text.AppendString(node->pString);
    }
}

}  // namespace field_object
