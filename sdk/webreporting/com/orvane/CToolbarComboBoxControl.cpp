#include "CToolbarComboBoxControl.h"

#include "CToolbarListItemCollection.h"
#include "atl/CComObject.h"

CToolbarComboBoxControl::CToolbarComboBoxControl() noexcept
{
    CComObject<CToolbarListItemCollection>* items = nullptr;
    if (SUCCEEDED(CComObject<CToolbarListItemCollection>::CreateInstance(&items)))
        m_listItems = items->GetMainInterface();  // the holder takes the first reference
}
