' Group-tree nodes and node ids from a late-bound client: created by ProgID, filled, searched by
' name, children added and read, cloned and compared; the node id's read-only strings. GroupLevel is
' an unsigned long, which VBScript cannot read, so it is left out here.

Dim node, child, clone, id, number
Set node = CreateObject("VelmoraDadided.GroupTreeNode")
Check node.IsVisible, "visible by default"
Check IsEmpty(node.GroupPath), "no GroupPath"
Check node.SubGroupNodes.Count = 0, "no children"
Check node.ClassName = "VelmoraDadided13.GroupTreeNode", "class name"

node.GroupName = "Sales"
node.NumberOfChildren = 2
node.IsNodeExpanded = True
Check node.IsEqualByName("SALES"), "name ignoring case"
Check Not node.IsEqualByName("Sale"), "other name"

Set child = CreateObject("VelmoraDadided.GroupTreeNode")
child.GroupName = "North"
node.AddSubgroup Nothing
node.AddSubgroup child
Check node.GetNumberOfLoadedSubgroups() = 2, "two loaded"
Check node.GetNthSubgroup(0) Is Nothing, "padding entry"
Check node.GetLastSubgroup().GroupName = "North", "last child"

On Error Resume Next
Set clone = node.GetNthSubgroup(5)
number = Err.Number
On Error GoTo 0
Check number = &H8002000B, "index out of range: DISP_E_BADINDEX"

' A script array holds VARIANTs, not 32-bit integers.
On Error Resume Next
Check Not node.IsEqualByPath(Array(0, 1)), "not reached"
number = Err.Number
On Error GoTo 0
Check number = &H80004005, "variant array: E_FAIL"

Set clone = node.Clone()
Check clone.Equals(node), "clone equals"
Check clone.GetLastSubgroup().GroupName = "North", "deep child"
Check Not (clone.GetLastSubgroup() Is child), "deep copy of the child"
clone.IsDrillDownNode = True
Check Not clone.Equals(node), "difference found"

Set id = node.GetGroupInfo()
Check id.GroupName = "Sales", "node id name"
Check IsEmpty(id.GroupPath), "node id GroupPath"
On Error Resume Next
id.GroupName = "Other"
number = Err.Number
On Error GoTo 0
' The script engine reports E_NOTIMPL as its own error 445.
Check number = 445, "node id name is read-only: E_NOTIMPL"
Check id.GroupName = "Sales", "name unchanged"
Check Not id.MatchID(id.Clone()), "level 0 never matches"

' A node id keeps its own copy of the name: renaming and dropping the node leave it alone.
Dim longName, named, longID
longName = String(1000000, "x")
Set named = CreateObject("VelmoraDadided.GroupTreeNode")
named.GroupName = longName
Set longID = named.GetGroupInfo()
named.GroupName = "short"
Set named = Nothing
Check longID.GroupName = longName, "node id keeps the name it was given"
Check longID.Clone().GroupName = longName, "a clone of it too"

Finish
