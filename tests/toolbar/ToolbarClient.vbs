' The toolbar from a late-bound client: created by ProgID, its values and size texts, a
' control collection set with Set, spliced into and searched by name.

Function Button(name)
    Set Button = CreateObject("VelmoraDadided.ToolbarButtonControl")
    Button.Name = name
End Function

Dim toolbar
Set toolbar = CreateObject("VelmoraDadided.Toolbar")
Check toolbar.Width = 800, "default width"
Check toolbar.Height = 26, "default height"
Check toolbar.WidthUnit = "px", "default width unit"
Check toolbar.StyleClassName = "vxtoolbar", "default style class"
Check toolbar.Name = "", "empty name"
Check toolbar.VerticalAlignment = "", "empty alignment"
Check toolbar.Controls Is Nothing, "no controls"
Check toolbar.GetWidthAndUnit() = "800.0px", "default width text"
Check toolbar.GetTopAndUnit() = "0.0px", "default top text"

toolbar.Left = 7
toolbar.LeftUnit = "%"
Check toolbar.GetLeftAndUnit() = "7.0%", "left text"
toolbar.Height = 12.34
toolbar.HeightUnit = "em"
Check toolbar.GetHeightAndUnit() = "12.3em", "height text"
toolbar.Name = "top"
toolbar.VerticalAlignment = "middle"
Check toolbar.Name = "top", "name set"
Check toolbar.VerticalAlignment = "middle", "alignment set"

Dim own, source
Set own = CreateObject("VelmoraDadided.ToolbarControls")
own.Add Button("first")
own.Add Button("last")
Set toolbar.Controls = own
Check toolbar.Controls.Count = 2, "controls held"

Set source = CreateObject("VelmoraDadided.ToolbarControls")
source.Add Button("Print")
source.Add Button("print")
toolbar.InsertToolbarAt 1, source
Check own.Count = 4, "spliced"
Check own.Item(1).Name = "Print", "spliced in order (1)"
Check own.Item(2).Name = "print", "spliced in order (2)"
Check own.Item(3).Name = "last", "existing control moved on"
Check toolbar.FindElementWithName("print") = 2, "case-sensitive search"
Check toolbar.FindElementWithName("last") = 3, "last found"

source.Item(0).Name = "Export"
Check toolbar.FindElementWithName("Export") = 1, "controls are shared"

Dim raised
On Error Resume Next
toolbar.InsertToolbarAt 9, source
raised = Err.Number
On Error GoTo 0
Check raised <> 0, "index past the end raises"
Check own.Count = 4, "nothing inserted"

Set toolbar.Controls = Nothing
Check toolbar.Controls Is Nothing, "controls dropped"

Finish
