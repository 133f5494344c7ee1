' The border from a late-bound client: created by ProgID, filled, cloned, compared. The colours
' are OLE_COLOR (an unsigned type VBScript cannot compare), so they are only set here.

Dim border, clone, other
Set border = CreateObject("VelmoraDadided.RuntimeBorder")
Check border.LeftLineStyle = 0, "default line style"
Check border.HasDropShadow = False, "default shadow"

border.LeftLineStyle = 2
border.BottomLineStyle = 4
border.BorderColor = &H112233
border.HasDropShadow = True
border.OverriddenInfo = &H40
Check border.LeftLineStyle = 2, "line style set"
Check border.HasDropShadow, "shadow set"

Set clone = border.Clone()
Check clone.BottomLineStyle = 4, "clone copied the style"
Check clone.Equals(border), "clone equals its source"
Check border.Equals(clone), "source equals its clone"
clone.EnableTightHorizontal = True
Check Not border.Equals(clone), "a changed flag makes them unequal"

Set other = CreateObject("VelmoraDadided.RuntimeBorder")
border.CopyTo other
Check other.Equals(border), "CopyTo copies"
Check border.ClassName = "VelmoraDadided13.RuntimeBorder", "class name"

Finish
