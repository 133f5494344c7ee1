#include "CToolbarComboBoxControl.h"

#include "CToolbarListItemCollection.h"
#include "ObjectCreation.h"

CToolbarComboBoxControl::CToolbarComboBoxControl() noexcept
{
    CreateObject<CToolbarListItemCollection>(m_listItems);  // a failure leaves no list
}
