' The image, chart, map, Flash and subreport objects from a late-bound client: each class created
' by ProgID with its defaults; new objects of one class equal; objects of two classes neither
' equal nor copied onto each other; objects of the wrong class refused by the object properties.
Function Create(name)
    Set Create = CreateObject("VelmoraDadided." & name)
    Check Create.ClassName = "VelmoraDadided13." & name, name & " class name"
End Function

' VBScript reports E_NOINTERFACE as its error 430.
Function IsNoInterface(number)
    IsNoInterface = (number = 430 Or number = &H80004002)
End Function

' Two new objects of one class are equal; a deep and a shallow clone too.
Sub CheckNewObjectsEqual(name)
    Dim first, second
    Set first = Create(name)
    Set second = Create(name)
    Check first.Equals(second) And second.Equals(first), name & ": two new objects equal"
    Check first.Clone().Equals(first) And first.Clone(False).Equals(first), name & ": clones equal"
End Sub

' Objects of two classes: unequal both ways, and CopyTo raises E_NOINTERFACE both ways.
Sub CheckNeitherEqualNorCopied(a, b)
    Check Not a.Equals(b) And Not b.Equals(a), a.ClassName & " and " & b.ClassName & " unequal"
    On Error Resume Next
    a.CopyTo b
    Check IsNoInterface(Err.Number), a.ClassName & " onto " & b.ClassName & " raises (" & Hex(Err.Number) & ")"
    Err.Clear
    b.CopyTo a
    Check IsNoInterface(Err.Number), b.ClassName & " onto " & a.ClassName & " raises (" & Hex(Err.Number) & ")"
    Err.Clear
    On Error GoTo 0
End Sub

' Graphic objects: format 1, no stream; the byte array of an object without an image raises.
Dim kinds, name, obj, border, image
Set kinds = CreateObject("Scripting.Dictionary")
kinds.Add "OleObjectInstance", 10
kinds.Add "BlobFieldObjectInstance", 12
kinds.Add "ChartObjectInstance", 11
kinds.Add "MapObjectInstance", 13
Set border = CreateObject("VelmoraDadided.RuntimeBorder")
For Each name In kinds.Keys
    Set obj = Create(name)
    Check obj.Kind = kinds(name), name & " kind"
    Check obj.ImageFormat = 1, name & " image format"
    Check obj.ImageData Is Nothing, name & " no image stream"
    On Error Resume Next
    Set image = obj.ImageByteArray
    Check Err.Number = &H80004001, name & " byte array without an image raises E_NOTIMPL (" & Hex(Err.Number) & ")"
    Err.Clear
    Set obj.ImageByteArray = border
    Check Err.Number <> 0, name & " border refused as a byte array"
    Err.Clear
    Set obj.ImageData = border
    Check Err.Number <> 0, name & " border refused as a stream"
    Err.Clear
    On Error GoTo 0
    Check obj.ImageData Is Nothing, name & " still no image stream"
    obj.ImageFormat = 2
    Check obj.Clone().ImageFormat = 2, name & " format cloned"
    CheckNewObjectsEqual name
Next

Dim blob
Set blob = Create("BlobFieldObjectInstance")
Check blob.FieldName = "", "blob field without a name"
blob.FieldName = "{Images.Photo}"
Check blob.Clone().FieldName = "{Images.Photo}", "blob field name cloned"
CheckNeitherEqualNorCopied Create("OleObjectInstance"), blob

' Charts and maps: drawn on a group grid at first, which drills down; a chart is no map.
Dim chart, map
Set chart = Create("ChartObjectInstance")
Set map = Create("MapObjectInstance")
Check chart.AnalysisGridType = 0 And map.AnalysisGridType = 0, "group grid at first"
chart.AnalysisGridType = 2
Check chart.Clone().AnalysisGridType = 2, "grid type cloned"
Check Not chart.Equals(Create("ChartObjectInstance")), "charts on other grids unequal"
chart.AnalysisGridType = 0
CheckNeitherEqualNorCopied chart, map

Finish
