' The subreport context from a late-bound client: created by ProgID, filled, matched, cloned and
' compared, with a node id of the registered class as its containing group.

Dim context, other, clone, group
Set context = CreateObject("VelmoraDadided.SubreportContext")
Check IsNull(context.SubreportName) Or context.SubreportName = "", "default name"
Check context.SubreportIndex = 0, "default index"
Check context.PageNumber = 0, "default page number"
Check context.ContainingGroupInfo Is Nothing, "default group"
Check context.ClassName = "VelmoraDadided13.SubreportContext", "class name"

context.SubreportName = "Orders"
context.SubreportIndex = 2
context.PageNumber = 5
Check context.SubreportName = "Orders", "name set"
Check context.SubreportIndex = 2, "index set"
Check context.PageNumber = 5, "page number set"

Set other = CreateObject("VelmoraDadided.SubreportContext")
other.SubreportName = "Orders"
other.SubreportIndex = 2
other.PageNumber = 5
Check context.MatchSubreport(other), "same values match"
Check context.Equals(other), "same values are equal"
other.SubreportName = "ORDERS"
Check Not context.MatchSubreport(other), "a name in another case does not match"
other.SubreportName = "Orders"

Set group = CreateObject("VelmoraDadided.GroupTreeNodeID")
Set context.ContainingGroupInfo = group
Check context.ContainingGroupInfo Is group, "the group is held"
Check Not context.MatchSubreport(other), "a group on one side only does not match"
Check Not other.MatchSubreport(context), "nor turned round"

Set clone = context.Clone()
Check clone.Equals(context), "clone equals its source"
Check Not (clone.ContainingGroupInfo Is group), "a deep clone has a node id of its own"
Set clone = context.Clone(False)
Check clone.ContainingGroupInfo Is group, "a shallow clone shares the node id"
context.CopyTo other
Check other.Equals(context), "CopyTo copies"

Set context.ContainingGroupInfo = Nothing
Check context.ContainingGroupInfo Is Nothing, "the group is dropped"

Finish
