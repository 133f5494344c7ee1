' A late-bound client imports a page from a byte array, walks its sections, objects and lines
' with For Each, asks for a German page, and sees the error of a stream without a page.
Function PageRecord(width, height)
    PageRecord = Record(9, U32(width) & U32(height) & U32(1440) & U32(1440) & U32(1080) & U32(1080) & U32(1) & U32(1) & _
                  U8(7) & U16(0) & U32(0) & U32(0))
End Function

Function SectionRecord(code)
    SectionRecord = Record(46, U32(0) & U32(0) & U32(12000) & U32(400) & U32(16777215) & U8(code))
End Function

Function Adornment()
    Adornment = Record(15, U32(1) & U32(1) & U32(2) & U32(1) & U8(0) & U32(255) & U32(0) & U32(20) & U32(0) & U32(0) & _
                       U32(0) & U32(0) & U32(0) & U32(0) & U32(0))
End Function

Function Geometry()
    Geometry = U32(10) & U32(20) & U32(300) & U32(40) & U32(0) & U32(0) & U32(0) & U32(0)
End Function

Dim factory, bytes, page, section, kinds, item, names, german, number, description
Set factory = CreateObject("VelmoraDadided.EPFFactory")

bytes = BytesOf(Record(3, U16(0) & U16(0)) & Record(14, U8(0) & U32(0)) & Adornment() & _
                Record(43, Geometry() & U8(1) & Chars("Rule")) & Record(42, Geometry() & Chars("Orders")) & _
                PageRecord(12240, 15840) & SectionRecord(4) & SectionRecord(64) & _
                Record(80, U8(8) & U16(0) & U16(0) & U16(1) & U16(9) & Chars("More") & Chars("Tab")) & Record(47, "") & _
                Record(67, U32(0) & U32(100) & U32(5000) & U32(100) & U16(0) & U16(0) & U16(0)) & Record(0, ""))
Set page = factory.GetPageObject(bytes)
Check page.PageWidth = 12240, "page width"
Check page.SectionInstances.Count = 2, "two sections"
kinds = ""
For Each section In page.SectionInstances
    kinds = kinds & section.Kind & ";"
Next
Check kinds = "1;4;", "section kinds " & kinds
names = ""
For Each item In page.SectionInstances.Item(1).ReportObjectInstances
    names = names & item.ToolTipText & "|" & item.OnDemandSubreportDisplayString & "|" & item.TabText & ";"
Next
Check names = "Subreport:Orders|More|Tab;", "on-demand subreport " & names
For Each item In page.LineObjectInstances
    Check item.ObjectName = "Rule" And item.LineStyle = 2, "the line"
Next

Set german = factory.GetLocaleSpecificPageObject(bytes, 1031)
Check german.SectionInstances.Item(1).ReportObjectInstances.Item(0).ToolTipText = "Unterbericht:Orders", _
      "the German default name"

On Error Resume Next
Set page = factory.GetPageObject(BytesOf(Record(0, "")))
number = Err.Number
description = Err.Description
On Error GoTo 0
Check number <> 0, "a stream without a page fails"
Check description = "Build Page Object failed - page is empty", "its error " & description

Finish
