' A late-bound client imports a page with an OLAP grid and walks the grid's cross-tab, areas and
' lines with For Each.
Function Geometry(x, y, width, height)
    Geometry = U32(x) & U32(y) & U32(width) & U32(height) & U32(0) & U32(0) & U32(0) & U32(0)
End Function

Function Area(tag, x, y, width, height, rest)
    Area = Record(tag, U32(x) & U32(y) & U32(width) & U32(height) & U32(0) & rest)
End Function

Dim factory, bytes, page, olap, grid, item, texts, clone

' The grid at (100, 200); a label spanning row 0 and column 0 at (100, 250) is its label origin.
bytes = BytesOf(Record(3, U16(0) & U16(0)) & Record(14, U8(0) & U32(0)) & _
                Record(38, Geometry(0, 0, 10, 10) & U8(0) & U32(0) & U16(0) & U16(0) & Chars("Sales") & _
                       Chars("CrossTab1")) & _
                Record(84, Geometry(10, 20, 300, 40) & Chars("Head") & Chars("Head1")) & _
                Record(87, U32(1) & U32(255)) & _
                Record(9, U32(12240) & U32(15840) & U32(0) & U32(0) & U32(0) & U32(0) & U32(1) & U32(1) & U8(7) & _
                       U16(0) & U32(0) & U32(0)) & _
                Record(46, U32(0) & U32(0) & U32(12000) & U32(4000) & U32(16777215) & U8(4)) & _
                Record(52, U8(12) & U16(0) & U16(0) & U16(0) & U32(100) & U32(200) & U32(3000) & U32(800)) & _
                Area(54, 100, 250, 3000, 250, U16(3) & U8(1)) & _
                Area(55, 100, 200, 500, 800, U16(2)) & _
                Area(56, 100, 250, 500, 250, U16(0) & U16(0) & U16(0) & U16(0) & U8(4)) & _
                Record(88, U32(100) & U32(250) & U32(3100) & U32(250) & U16(0)) & Record(53, "") & _
                Record(85, U8(8) & U16(0) & U16(0) & U16(1)) & Record(86, "") & Record(47, "") & Record(0, ""))
Set factory = CreateObject("VelmoraDadided.EPFFactory")
Set page = factory.GetPageObject(bytes)
Set olap = page.SectionInstances.Item(0).ReportObjectInstances.Item(0)
Check olap.Kind = 16, "an OLAP grid"
Check olap.OffsetY = 200 And olap.Height = 800, "the OLAP grid where the stream puts it"
Set grid = olap.GridObjectInstance
Check grid.Kind = 15 And grid.ReportObjectName = "CrossTab1", "its cross-tab"
Check grid.OffsetX = 0 And grid.OffsetY = 50 And grid.Height = 750, "the cross-tab at the label origin"
texts = ""
For Each item In grid.GridAreas
    texts = texts & item.OffsetX & "," & item.OffsetY & ";"
Next
Check texts = "0,0;0,-50;0,0;", "the areas relative to the cross-tab " & texts
Check grid.GridAreas.Item(0).RowNumber = 3 And grid.GridAreas.Item(0).IsGrandTotalRow, "the row"
Check grid.GridAreas.Item(1).ColumnNumber = 2 And Not grid.GridAreas.Item(1).IsGrandTotalColumn, "the column"
Check grid.GridAreas.Item(2).HasText, "the label"
' Wine's VBScript compares no unsigned 32-bit value (the colour): CLng makes it a Long.
For Each item In grid.GridLines
    Check item.StartY = 0 And item.EndX = 3000 And CLng(item.LineColor) = 255 And item.GridLineType = -1, "the grid line"
Next
Check grid.InGridReportObjectInstances.Count = 0, "no cells"
Check olap.SectionHeadingInstance.ToolTipText = "Head" And olap.SectionHeadingInstance.OffsetY = -180, "the head"

Set clone = olap.Clone(True)
Check clone.Equals(olap) And olap.Equals(clone), "a deep clone equals the grid"
Check Not (clone.GridObjectInstance Is grid), "the clone's own cross-tab"

Finish
