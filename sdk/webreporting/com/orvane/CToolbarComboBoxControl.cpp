#include "CToolbarComboBoxControl.h"

#include "CToolbarListItemCollection.h"
#include "ObjectCreation.h"

CToolbarComboBoxControl::CToolbarComboBoxControl() noexcept
{
    MakeOnFirstRead<CToolbarListItemCollection>(m_listItems);  // a failure leaves no list
}
