' A late-bound client that builds group trees deeper than the walks may follow: it gets an error
' for the deep copy and the comparison, never a dead host.

' A chain of count nodes, each the only child of the one before.
Function Chain(count)
    Dim top, last, nextNode, i
    Set top = CreateObject("VelmoraDadided.GroupTreeNode")
    Set last = top
    For i = 2 To count
        Set nextNode = CreateObject("VelmoraDadided.GroupTreeNode")
        last.AddSubgroup nextNode
        Set last = nextNode
    Next
    Set Chain = top
End Function

Const TooDeep = &H800703E9
Dim deep, other, clone, same, number, description

Set deep = Chain(1000)
Set other = Chain(1000)

On Error Resume Next
Set clone = deep.Clone(True)
number = Err.Number
description = Err.Description
On Error GoTo 0
Check number = TooDeep, "deep Clone refused: " & Hex(number)
Check InStr(description, "nested too deeply") > 0, "Clone's description: " & description

On Error Resume Next
same = deep.Equals(other)
number = Err.Number
description = Err.Description
On Error GoTo 0
Check number = TooDeep, "deep Equals refused: " & Hex(number)
Check InStr(description, "nested too deeply") > 0, "Equals' description: " & description

' A shallow clone does not follow children (it shares them), and a chain within the limit is
' copied whole.
Set clone = deep.Clone(False)
Check clone.GetNumberOfLoadedSubgroups() = 1, "shallow clone"
Set clone = Chain(100).Clone(True)
Check clone.GetLastSubgroup().GetLastSubgroup().GetNumberOfLoadedSubgroups() = 1, "deep clone within the limit"

Finish
