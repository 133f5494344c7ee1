' The toolbar controls and list items from a late-bound client: created by ProgID, filled,
' cloned with the default (deep) flag, compared, and a combo box filled with list items.

Dim names, kinds, i, control
names = Array("ToolbarSeparatorControl", "ToolbarButtonControl", "ToolbarLabelControl", _
              "ToolbarTextBoxControl", "ToolbarComboBoxControl")
kinds = Array(1, 2, 3, 4, 5)
For i = 0 To UBound(names)
    Set control = CreateObject("VelmoraDadided." & names(i))
    Check control.Kind = kinds(i), names(i) & " kind"
    Check control.ClassName = names(i), names(i) & " class name"
    Check control.Enabled, names(i) & " enabled"
    Check Not control.IsClientSide, names(i) & " not client side"
    Check control.Name = "", names(i) & " empty name"
    Check control.Width = 0, names(i) & " width"
Next

Dim button, partner, clone
Set button = CreateObject("VelmoraDadided.ToolbarButtonControl")
Set partner = CreateObject("VelmoraDadided.ToolbarTextBoxControl")
partner.DefaultText = "Page"
button.Name = "next"
button.Width = 24
button.WidthUnit = "px"
button.Action = "go"
button.Tooltip = "Next"
button.UseButton = True
Set button.PartnerControl = partner
Check button.UseButton, "UseButton set"
Check button.PartnerControl.DefaultText = "Page", "partner held"

Set clone = button.Clone()
Check clone.Name = "next", "clone has the name"
Check clone.WidthUnit = "px", "clone has the unit"
Check clone.Action = "", "clone has no action"
Check clone.Tooltip = "", "clone has no tooltip"
Check Not clone.UseButton, "clone does not use the button style"
Check clone.PartnerControl.DefaultText = "Page", "clone has a partner"
partner.DefaultText = "Changed"
Check clone.PartnerControl.DefaultText = "Page", "default clone is deep"
Check Not button.Equals(clone), "partners now differ"
partner.DefaultText = "Page"
Check button.Equals(clone), "equal again"
Check clone.Equals(button), "equal both ways"
clone.ImageName = "other.gif"
Check button.Equals(clone), "ImageName is not compared"
Check Not button.Equals(partner), "a button is not a text box"

' The label does not answer IVMXToolbarControlBase, so a late-bound call cannot pass it where
' that interface is asked for.
Dim label
Set label = CreateObject("VelmoraDadided.ToolbarLabelControl")
On Error Resume Next
Set button.PartnerControl = label
Check Err.Number <> 0, "a label is refused as a partner through IDispatch"
On Error GoTo 0

Dim combo, items, item, comboClone
Set combo = CreateObject("VelmoraDadided.ToolbarComboBoxControl")
Set items = combo.ListItems
Check items.Count = 0, "combo box starts with an empty list"
For i = 1 To 3
    Set item = CreateObject("VelmoraDadided.ToolbarListItem")
    item.DisplayName = "Page " & i
    item.Value = CStr(i)
    items.Add item
Next
Check combo.ListItems.Count = 3, "three list items"
Check item.ClassName = "ToolbarListItem", "list item class name"
combo.SelectedIndex = 2
Set comboClone = combo.Clone()
Check comboClone.SelectedIndex = 2, "clone has the selected index"
Check comboClone.ListItems.Count = 3, "clone has the list items"
Check comboClone.ListItems.Item(1).DisplayName = "Page 2", "clone's item text"
Check combo.Equals(comboClone), "combo box equals its clone"
comboClone.ListItems.Item(0).Value = "x"
Check Not combo.Equals(comboClone), "list items are compared"

Finish
