' A late-bound client of the page: the defaults by name, the collections made once on first read
' and shared by a shallow copy only, a deep clone with sections that compares equal, and an object
' of another class refused where a node id belongs.
Dim p, c, s, number
Set p = CreateObject("VelmoraDadided.PageObjectInstance")
Check p.ClassName = "VelmoraDadided13.PageObjectInstance", "ClassName"
Check p.PageWidth = 0 And p.PageHeight = 0 And p.LeftMargin = 0 And p.BottomMargin = 0, "new sizes"
Check p.PageNumber = 0 And p.LastPageNumber = 0, "new page numbers"
Check p.IsPageComplete = True And p.IsShowGroupTree = True, "new flags that start on"
Check p.IsLastPage = False And p.IsLastPageKnown = False, "new flags that start off"
Check p.ReportName = "", "new ReportName"
Check p.DrillDownContext Is Nothing And p.SubreportContext Is Nothing, "new contexts"

Check p.SectionInstances Is p.SectionInstances, "sections made once"
Check p.LineObjectInstances Is p.LineObjectInstances, "lines made once"
Check p.BoxObjectInstances Is p.BoxObjectInstances, "boxes made once"
Check p.SectionInstances.Count = 0, "no sections yet"

p.PageWidth = 12240
p.LastPageNumber = -1
p.ReportName = "Orders"
p.IsLastPage = True
Set s = CreateObject("VelmoraDadided.SectionInstance")
s.SectionName = "Details"
s.Height = 40
p.SectionInstances.Add s
Dim line, box
Set line = CreateObject("VelmoraDadided.LineObjectInstance")
line.EndX = 500
p.LineObjectInstances.Add line
Set box = CreateObject("VelmoraDadided.BoxObjectInstance")
box.ObjectName = "Frame"
p.BoxObjectInstances.Add box
Set p.DrillDownContext = CreateObject("VelmoraDadided.GroupTreeNodeID")

Set c = p.Clone(False)
Check c.SectionInstances Is p.SectionInstances, "shallow clone shares the sections"
Check c.LineObjectInstances Is p.LineObjectInstances, "shallow clone shares the lines"
Check c.DrillDownContext Is p.DrillDownContext, "shallow clone shares the node id"

Set c = p.Clone()
Check Not (c.SectionInstances Is p.SectionInstances), "deep clone has its own sections"
Check Not (c.BoxObjectInstances Is p.BoxObjectInstances), "deep clone has its own boxes"
Check Not (c.SectionInstances.Item(0) Is s), "deep clone has its own section"
Check c.SectionInstances.Item(0).SectionName = "Details", "cloned section's name"
Check Not (c.LineObjectInstances.Item(0) Is line) And c.LineObjectInstances.Item(0).EndX = 500, "cloned line"
Check c.BoxObjectInstances.Item(0).ObjectName = "Frame", "cloned box"
Check c.PageWidth = 12240 And c.LastPageNumber = -1 And c.ReportName = "Orders", "cloned values"
Check c.IsLastPage = False, "IsLastPage is not copied"
Check p.Equals(c) And c.Equals(p), "deep clone equal"
c.SectionInstances.Item(0).Height = 41
Check Not p.Equals(c), "a changed section makes the pages differ"
c.SectionInstances.Item(0).Height = 40
c.LineObjectInstances.Item(0).EndX = 501
Check Not p.Equals(c), "a changed line makes the pages differ"
c.CopyTo p
Check p.Equals(c) And line.EndX = 500, "CopyTo gives the target clones"

' The runtime passes an object argument only as the interface the property declares.
On Error Resume Next
Set p.DrillDownContext = CreateObject("VelmoraDadided.SubreportContext")
number = Err.Number
On Error GoTo 0
Check number = 430, "an object of another class refused late-bound: " & number
Check Not (p.DrillDownContext Is Nothing), "the node id stays"

Finish
