' Text lines and tab units from a late-bound client: created by ProgID, filled, tab units added
' through the line's collection, cloned and compared; the run properties are not implemented.

Dim line, unit, clone, number, value
Set line = CreateObject("VelmoraDadided.TextLine")
Check line.BaseLine = 0, "BaseLine 0"
Check line.TabUnits.Count = 0, "empty tab units"
Check line.TabUnits Is line.TabUnits, "one collection"
Check line.ClassName = "VelmoraDadided13.TextLine", "line class name"

Set unit = CreateObject("VelmoraDadided.TabUnit")
Check unit.ClassName = "VelmoraDadided13.TabUnit", "tab unit class name"
unit.Alignment = 5
unit.Position = 1440
unit.AlignRunIndex = 1
unit.AlignCharIndex = 4
unit.RunCount = 2
line.BaseLine = 180
line.TabUnits.Add unit
Check line.TabUnits(0).Position = 1440, "tab unit added"

Set clone = line.Clone()
Check clone.Equals(line), "clone equals"
Check Not (clone.TabUnits(0) Is unit), "deep clone of the tab unit"
Check clone.TabUnits(0).Alignment = 5, "alignment cloned"
clone.TabUnits(0).AlignCharIndex = 5
Check Not clone.Equals(line), "difference found"

On Error Resume Next
Set value = line.ParagraphElements
number = Err.Number
On Error GoTo 0
Check number = 445, "line ParagraphElements: E_NOTIMPL"

On Error Resume Next
value = unit.VisualToLogical
number = Err.Number
On Error GoTo 0
Check number = 445, "VisualToLogical: E_NOTIMPL"

On Error Resume Next
Set value = unit.ParagraphElements
number = Err.Number
On Error GoTo 0
Check number = 445, "tab unit ParagraphElements: E_NOTIMPL"

Finish
