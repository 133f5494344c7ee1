' The group tree from a late-bound client: built from registered nodes, searched by name path
' (index paths need arrays of 32-bit integers, which a script cannot make), re-rooted by a hit,
' cloned and compared.

Function NewNode(name)
    Set NewNode = CreateObject("VelmoraDadided.GroupTreeNode")
    If name <> "" Then NewNode.GroupName = name
End Function

Dim tree, root, a, b, c, found, clone, number
Set tree = CreateObject("VelmoraDadided.GroupTree")
Check tree.TreeRoot Is Nothing, "no root"
Check Not tree.IsHierarchicalTree, "flat by default"
Check tree.ClassName = "VelmoraDadided13.GroupTree", "class name"

Set root = NewNode("")
Set a = NewNode("Asia")
Set b = NewNode("Europe")
Set c = NewNode("Paris")
root.AddSubgroup a
root.AddSubgroup b
b.AddSubgroup c
Set tree.TreeRoot = root
tree.IsHierarchicalTree = True
Check tree.IsHierarchicalTree, "flag stored"

Set clone = tree.Clone()
Check clone.Equals(tree), "clone equal"
Check Not (clone.TreeRoot Is root), "deep clone"

Set found = tree.FindSubtreeByBSTRPath("\europe\PARIS")
Check found Is tree, "the same tree answers"
Check tree.TreeRoot.GroupName = "Velmora Report SubGroup Root", "new root"
Check tree.TreeRoot.GetNthSubgroup(0) Is c, "the node found below it"
Check b.GetLastSubgroup() Is c, "still in its old parent"
Check tree.FindSubtreeByBSTRPath("Asia") Is Nothing, "no longer reachable"
Check Not clone.Equals(tree), "differs from the clone now"

On Error Resume Next
Set found = tree.FindSubtreeByArrayPath(Array(0))
number = Err.Number
On Error GoTo 0
Check number <> 0, "an array of variants is no path"

Finish
