#include "IVMXFieldObjectInstanceImpl.h"

#include "ErrorReporting.h"
#include "StringListCollection.h"

namespace field_object {

CComPtr<IDdmStringCollection> BuildFieldStrings(const _VXStringListNode* list)
{
    return BuildStringCollection(list, kLayerFile, 509, 515);
}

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
        if (node != list)
            text.Append(L"\r\n", 2);
        text.AppendString(node->pString);
    }
}

HRESULT PutRawValue(CComVariant& target, const VARIANT& value) noexcept
{
    HRESULT hr = S_OK;
    const VARIANT* read = &value;
    if (read->vt == (VT_BYREF | VT_VARIANT) && read->pvarVal)
        read = read->pvarVal;
    if (((value.vt & VT_BYREF) && !value.byref) || ((read->vt & VT_BYREF) && !read->byref))
        hr = E_INVALIDARG;  // a reference to nothing
    CComVariant copy;
    if (SUCCEEDED(hr))
        hr = VariantCopyInd(&copy, const_cast<VARIANT*>(&value));
    ReleaseFlat(target);
    if (FAILED(hr)) {
        target.vt = VT_ERROR;
        target.scode = hr;
        return hr;
    }
    VARIANT& held = target;
    held = copy;  // the copy moves over; the local gives it up
    VariantInit(&copy);
    return S_OK;
}

}  // namespace field_object
