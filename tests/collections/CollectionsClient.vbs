' A late-bound client of the fourteen collection classes: creation by ProgID, Add, Insert, Item
' as the default member (also set), For Each, FindIndexOf, Clone and Equals, and the HRESULTs of bad
' indexes.

Function Listed(collection)
    Dim text, entry
    text = ""
    For Each entry In collection
        If entry Is Nothing Then
            text = text & "-"
        Else
            text = text & entry.Name
        End If
    Next
    Listed = text
End Function

Dim names, name, collection, itemProgId, a, b, stranger, copy, entry, count
names = Array("GridAreaInstances", "ReportObjectInstances", "GridLineInstances", "LineObjectInstances", _
              "SectionInstances", "BoxObjectInstances", "RuntimeParagraphs", "TextLines", _
              "RuntimeParagraphElements", "TabUnits", "GroupTreeNodes", "ToolbarControls", _
              "ToolbarListItemCollection", "RuntimeTabStops")

For Each name In names
    Set collection = CreateObject("VelmoraDadided." & name)
    If name = "GridLineInstances" Or name = "LineObjectInstances" Or name = "BoxObjectInstances" Then
        itemProgId = "OrvaneCollTest.DrawingItem"
    Else
        itemProgId = "OrvaneCollTest.Item"
    End If
    Set a = CreateObject(itemProgId) : a.Name = "A"
    Set b = CreateObject(itemProgId) : b.Name = "B"
    Set stranger = CreateObject(itemProgId) : stranger.Name = "Z"

    Check Listed(collection) = "", name & ": For Each over an empty collection"
    collection.Add a
    collection.Add Nothing
    collection.Insert 2, b
    Check collection.Count = 3, name & ": Count"
    Check Listed(collection) = "A-B", name & ": For Each yields the items in order, got " & Listed(collection)
    Check collection(2).Name = "B", name & ": Item is the default member"
    Check collection.Item(0) Is a, name & ": Item hands out the stored object"
    Check collection.FindIndexOf(b) = 2, name & ": FindIndexOf by identity"
    Check collection.FindIndexOf(stranger) = -1, name & ": FindIndexOf of an unequal item"

    If name = "RuntimeTabStops" Then
        Set copy = collection.Clone(True)
    Else
        Set copy = collection.Clone()
    End If
    Check Listed(copy) = "A-B", name & ": Clone copies the items"
    Check Not (copy(0) Is a), name & ": Clone without argument copies deep"
    Check copy.Equals(collection), name & ": a deep copy equals its source"
    Set copy(1) = stranger
    Check copy(1) Is stranger, name & ": Set of an Item replaces the slot"
    Check Not copy.Equals(collection), name & ": a collection with another item differs"

    On Error Resume Next
    Set entry = collection(3)
    Check Err.Number = &H8002000B, name & ": Item past the end gives DISP_E_BADINDEX, got " & Hex(Err.Number)
    Err.Clear
    collection.Remove 3
    ' VBScript reports E_INVALIDARG as its own error 5, "Invalid procedure call or argument".
    Check Err.Number = 5, name & ": Remove past the end gives E_INVALIDARG, got " & Hex(Err.Number)
    Err.Clear
    On Error Goto 0

    collection.Remove 0
    Check Listed(collection) = "-B", name & ": Remove moves the later items down"
    collection.RemoveAll
    count = 0
    For Each entry In collection
        count = count + 1
    Next
    Check count = 0 And collection.Count = 0, name & ": RemoveAll"
Next

Finish
