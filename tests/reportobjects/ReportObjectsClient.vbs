' The report objects, the drawing objects and the grid areas from a late-bound client: each class
' created by ProgID with its defaults and class name; borders cloned by a deep clone and shared by
' a shallow one; objects of two grid kinds neither equal nor copied onto each other.
Function Create(name)
    Set Create = CreateObject("VelmoraDadided." & name)
    Check Create.ClassName = "VelmoraDadided13." & name, name & " class name"
End Function

' Report objects: the common defaults and the kind.
Dim kinds, name, obj, clone, border
Set kinds = CreateObject("Scripting.Dictionary")
kinds.Add "CrossTabObjectInstance", 15
kinds.Add "OlapObjectInstance", 16
kinds.Add "OlapSectHeadObjectInstance", 17
For Each name In kinds.Keys
    Set obj = Create(name)
    Check obj.Kind = kinds(name), name & " kind"
    Check obj.Visible And obj.HasObjectEnded, name & " visible and ended"
    Check Not (obj.Highlight Or obj.SplitAtTop Or obj.SplitAtBottom), name & " flags clear"
    Check obj.OffsetX = 0 And obj.Width = 0 And obj.OverriddenInfo = 0, name & " numbers 0"
    Check obj.ToolTipText = "" And obj.GroupName = "", name & " no texts"
    Check obj.Border Is Nothing And obj.ReportPartBookmark Is Nothing, name & " no border, no bookmark"
    Check Not obj.HasReportPartBookmark() And Not obj.HasReportPartDrilldown(), name & " no report part"
    obj.Highlight = True
    Check obj.Highlight, name & " highlight set"

    Set border = CreateObject("VelmoraDadided.RuntimeBorder")
    border.LeftLineStyle = 3
    Set obj.Border = border
    obj.ToolTipText = "tip"
    Set clone = obj.Clone()
    Check Not clone.Border Is border, name & " deep clone has its own border"
    Check clone.Border.Equals(border), name & " deep clone's border is equal"
    Check clone.Equals(obj) And obj.Equals(clone), name & " deep clone equal"
    Set clone = obj.Clone(False)
    Check clone.Border Is border, name & " shallow clone shares the border"
    clone.ToolTipText = "Tip"
    Check Not clone.Equals(obj), name & " texts compare with case"
Next

' The cross-tab's collections are made once and kept.
Set obj = Create("CrossTabObjectInstance")
Check obj.GridAreas Is obj.GridAreas, "grid areas kept"
Check obj.GridLines.Count = 0 And obj.InGridReportObjectInstances.Count = 0, "empty collections"
Dim head
Set head = Create("OlapSectHeadObjectInstance")
Check head.InSectHeadObjectInstances Is head.InSectHeadObjectInstances, "section heading's objects kept"

' The OLAP grid holds the two children it was given.
Dim olap
Set olap = Create("OlapObjectInstance")
Check olap.SectionHeadingInstance Is Nothing And olap.GridObjectInstance Is Nothing, "OLAP grid without children"
Set olap.GridObjectInstance = obj
Set olap.SectionHeadingInstance = head
Check olap.GridObjectInstance Is obj, "OLAP grid keeps its grid"
Set clone = olap.Clone()
Check Not clone.GridObjectInstance Is obj And clone.GridObjectInstance.Equals(obj), "deep clone clones the grid"
Check clone.Equals(olap), "deep clone of the OLAP grid equal"
Set clone = olap.Clone(False)
Check clone.SectionHeadingInstance Is head, "shallow clone shares the heading"

' Two grid kinds: not equal, not copied. VBScript reports E_NOINTERFACE as its error 430.
Function IsNoInterface(number)
    IsNoInterface = (number = 430 Or number = &H80004002)
End Function
Check Not obj.Equals(olap) And Not olap.Equals(obj), "cross-tab and OLAP grid unequal"
On Error Resume Next
olap.CopyTo obj
Check IsNoInterface(Err.Number), "OLAP grid onto cross-tab raises E_NOINTERFACE (" & Hex(Err.Number) & ")"
Err.Clear
obj.CopyTo olap
Check IsNoInterface(Err.Number), "cross-tab onto OLAP grid raises E_NOINTERFACE (" & Hex(Err.Number) & ")"
Err.Clear
On Error GoTo 0

Check Not obj.Equals(head) And Not head.Equals(obj), "cross-tab and section heading unequal"
On Error Resume Next
obj.CopyTo head
Check IsNoInterface(Err.Number), "CopyTo another kind raises E_NOINTERFACE (" & Hex(Err.Number) & ")"
Err.Clear
On Error GoTo 0

' An object of the wrong class is refused before it reaches a property; the property keeps its value.
Dim areas
Set areas = obj.GridAreas
On Error Resume Next
Set obj.GridAreas = obj.GridLines
Check Err.Number <> 0, "grid lines refused as grid areas"
Err.Clear
Set olap.GridObjectInstance = head
Check Err.Number <> 0, "section heading refused as the OLAP grid's grid"
Err.Clear
Set obj.Border = head
Check Err.Number <> 0, "report object refused as a border"
Err.Clear
On Error GoTo 0
Check obj.GridAreas Is areas, "grid areas kept"
Check olap.GridObjectInstance Is obj, "OLAP grid keeps its grid"

' Drawing objects and grid areas.
Dim line, box, gridLine, row, column, label
Set line = Create("LineObjectInstance")
Check line.LineStyle = 1 And line.StartX = 0 And line.ObjectName = "", "line defaults"
Set box = Create("BoxObjectInstance")
Check Not box.TopClosed And Not box.HasDropShadow And box.CornerEllipseWidth = 0, "box defaults"
box.TopClosed = 1
Check box.TopClosed = True, "box flag set by 1"
Set gridLine = Create("GridLineInstance")
Check gridLine.GridLineType = -1, "grid line type undefined"
Set row = Create("GridRowInstance")
Check row.RowNumber = 0 And Not row.IsGrandTotalRow, "row defaults"
Set column = Create("GridColumnInstance")
Check column.ColumnNumber = 0 And Not column.IsGrandTotalColumn, "column defaults"
Set label = Create("GridLabelInstance")
Check label.HasText And label.EndColumnNumber = 0, "label defaults"

row.Width = 40
Set clone = row.Clone()
Check clone.Equals(row) And clone.Width = 40, "row clone"
Check Not row.Equals(column), "row and column unequal"
On Error Resume Next
row.CopyTo column
Check IsNoInterface(Err.Number), "row onto column raises E_NOINTERFACE (" & Hex(Err.Number) & ")"
Err.Clear
On Error GoTo 0
box.ObjectName = "Box 1"
Set clone = box.Clone(False)
Check clone.Equals(box) And clone.ObjectName = "Box 1", "box clone"

Finish
