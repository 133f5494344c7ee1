' A late-bound client imports group trees from byte arrays and walks them with For Each. The
' streams are written as hexadecimal text with the shared stream helpers.

' Header: level count, level mask (all visible), root children count.
Function Header(levels)
    Header = Record(400, U16(levels) & "FFFFFFFF" & U32(0))
End Function

' A node of level 1 at index, with its level in the hierarchy.
Function TopNode(name, index, hierarchyLevel)
    TopNode = Record(401, U16(1) & Chars(name) & U32(index) & U32(0) & U16(hierarchyLevel) & U32(0))
End Function


Dim factory, bytes, tree, node, names, number, i, stream, clone, depth
Set factory = CreateObject("VelmoraDadided.ETFFactory")

bytes = BytesOf(Header(1) & TopNode("Asia", 0, 0) & TopNode("Europe", 1, 0) & Record(0, ""))
Check VarType(bytes) = 8209, "a byte array"
Set tree = factory.GetGroupTree(bytes)
Check tree.TreeRoot.GroupName = "Velmora Report Group Root", "root"
names = ""
For Each node In tree.TreeRoot.SubGroupNodes
    names = names & node.GroupName & ";"
Next
Check names = "Asia;Europe;", "children " & names
Check tree.FindSubtreeByBSTRPath("europe").TreeRoot.GetNthSubgroup(0).GroupName = "Europe", "name search"

' The same bytes through the components' byte array, late bound.
Dim byteArray
Set byteArray = CreateObject("VxComponents.CommonByteArray")
byteArray.LoadFromSafeArray bytes, False
Check byteArray.Size = 94, "byte array size " & byteArray.Size
Check byteArray.Clone().Equals(byteArray), "byte array clone"
Set tree = factory.GetGroupTree(byteArray.SaveToSafeArray())
Check tree.TreeRoot.GetLastSubgroup().GroupName = "Europe", "tree from the byte array's bytes"

On Error Resume Next
Set tree = factory.GetGroupTree("not bytes")
number = Err.Number
On Error GoTo 0
Check number <> 0, "a string is refused"

' A tree at the nesting limit: 256 siblings whose hierarchy levels nest each under the one before.
stream = Header(1)
For i = 0 To 255
    stream = stream & TopNode("H" & i, i, i)
Next
Set tree = factory.GetGroupTree(BytesOf(stream & Record(0, "")))
depth = 0
Set node = tree.TreeRoot
Do While node.GetNumberOfLoadedSubgroups() > 0
    Set node = node.GetLastSubgroup()
    depth = depth + 1
Loop
Check depth = 256, "nested 256 deep: " & depth
Set clone = tree.Clone()
Check clone.Equals(tree), "clone equal"
Check tree.Equals(clone), "equal to its clone"
Set clone = Nothing
Set tree = Nothing

On Error Resume Next
Set tree = factory.GetGroupTree(BytesOf(stream & TopNode("H256", 256, 256) & Record(0, "")))
number = Err.Number
On Error GoTo 0
Check number <> 0, "257 levels are refused"

Finish
