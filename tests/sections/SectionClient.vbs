' A late-bound client of the section: properties by name, the Highlight rule, the node id's path
' showing through, the report-object collection made on first read, Clone and Equals.
Dim s, c, id
Set s = CreateObject("VelmoraDadided.SectionInstance")
Check s.ClassName = "VelmoraDadided13.SectionInstance", "ClassName"
Check IsNull(s.SectionName) Or IsEmpty(s.SectionName) Or s.SectionName = "", "new SectionName"
s.Width = 120
s.Height = 30
s.Kind = 4
s.SectionName = "Details"
' (A script's 1 reaches the section as VARIANT_TRUE: Automation converts it before the call.)
s.Highlight = True
Check s.Highlight = True, "Highlight True"
s.EnableUnderlaySection = 1
Check s.EnableUnderlaySection = True, "EnableUnderlaySection 1"
Check s.ReportObjectInstances.Count = 0, "empty report objects"

Set id = CreateObject("VelmoraDadided.GroupTreeNodeID")
Set s.GroupTreeNodeID = id
s.GroupNamePath = "Mine"
Check s.GroupNamePath = "Mine", "own GroupNamePath"

Set c = s.Clone()
Check c.Width = 120 And c.Kind = 4 And c.SectionName = "Details", "clone values"
Check c.Highlight = False, "Highlight not copied"
s.EnableUnderlaySection = 0
Check Not s.Equals(c), "EnableUnderlaySection compared"
s.EnableUnderlaySection = True
Check s.Equals(c), "clone equal"
c.Height = 31
Check Not s.Equals(c), "changed clone unequal"
c.CopyTo s
Check s.Height = 31, "CopyTo"

Finish
