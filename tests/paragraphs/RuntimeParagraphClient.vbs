' The paragraph and its tab stops from a late-bound client: created by ProgID, the collections made
' on first read and filled, children replaced with Set, cloned, copied and compared.

Dim p, tabStop, lines, stops, format, clone, other, raised
Set p = CreateObject("VelmoraDadided.RuntimeParagraph")
Check p.HorizontalAlignment = 0, "default alignment"
Check p.RightToLeftReading = False, "default reading order"
Check p.IndentAndSpacingFormat Is Nothing, "no format until one is set"
Check p.ClassName = "VelmoraDadided13.RuntimeParagraph", "paragraph class name"

' The collections are made empty on first read and stay the same objects.
Set lines = p.TextLines
Check lines.Count = 0, "new text lines are empty"
Check p.TextLines Is lines, "same text lines on each read"
Set stops = p.TabStops
Check p.TabStops Is stops, "same tab stops on each read"

Set tabStop = CreateObject("VelmoraDadided.RuntimeTabStop")
Check tabStop.ClassName = "VelmoraDadided13.RuntimeTabStop", "tab stop class name"
Check tabStop.XOffset = 0 And tabStop.Alignment = 0, "tab stop defaults"
tabStop.XOffset = 1440
tabStop.Alignment = 5
p.TabStops.Add tabStop
Check p.TabStops.Count = 1, "tab stop added"
Check p.TabStops.Item(0).XOffset = 1440, "tab stop through the collection"

' The tab stop needs its deep flag; the paragraph's defaults to a deep clone.
On Error Resume Next
Set clone = tabStop.Clone()
raised = Err.Number <> 0
Err.Clear
On Error GoTo 0
Check raised, "tab stop Clone without its deep flag is refused"
Set clone = tabStop.Clone(False)
Check clone.Equals(tabStop), "tab stop clone equals its source"

p.RightToLeftReading = 7
Check p.RightToLeftReading = True, "a non-zero flag reads as True"
p.HorizontalAlignment = 3
Set format = CreateObject("VelmoraDadided.RuntimeIndentAndSpacingFormat")
format.LeftIndent = 720
Set p.IndentAndSpacingFormat = format
Check p.IndentAndSpacingFormat Is format, "Set holds the format"

Set clone = p.Clone()
Check clone.Equals(p), "deep clone equals its source"
Check Not (clone.TabStops Is stops), "deep clone has its own tab stops"
Check Not (clone.IndentAndSpacingFormat Is format), "deep clone has its own format"
Check clone.TabStops.Item(0).Alignment = 5, "deep clone copied the tab stops"
Set clone = p.Clone(False)
Check clone.TabStops Is stops, "shallow clone shares the tab stops"
Check clone.TextLines Is lines, "shallow clone shares the text lines"

Set other = CreateObject("VelmoraDadided.RuntimeParagraph")
p.CopyTo other
Check other.Equals(p), "CopyTo copies"
other.TabStops.Item(0).XOffset = 1
Check Not p.Equals(other), "a tab stop difference makes them unequal"
Set p.IndentAndSpacingFormat = Nothing
Check p.IndentAndSpacingFormat Is Nothing, "Set Nothing drops the format"

Finish
