' The image, chart, map, Flash and subreport objects from a late-bound client: each class created
' by ProgID with its defaults; new objects of one class equal; objects of two classes neither
' equal nor copied onto each other; objects of the wrong class refused by the object properties.
Function Create(name)
    Set Create = CreateObject("VelmoraDadided." & name)
    Check Create.ClassName = "VelmoraDadided13." & name, name & " class name"
End Function

' VBScript reports E_NOINTERFACE as its error 430 (and E_NOTIMPL from a setter as its error 445).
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
kinds.Add "FlashObjectInstance", 18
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

' An image stream on no global memory (a byte array's own stream) is read all the same: the
' object's byte array, clone and copy hold its bytes.
Dim hexElement, bytes, clone, copy
Set hexElement = WScript.CreateObject("Msxml2.DOMDocument.6.0").createElement("data")
hexElement.dataType = "bin.hex"
hexElement.text = "0102030405"
Set bytes = CreateObject("VxComponents.CommonByteArray")
bytes.LoadFromSafeArray hexElement.nodeTypedValue, False
For Each name In kinds.Keys
    Set obj = Create(name)
    Set obj.ImageData = bytes
    Set clone = obj.Clone()
    Check clone.ImageByteArray.Size = 5, name & " clone of an image from a byte array's stream"
    Check clone.Equals(obj) And obj.ImageByteArray.Equals(bytes), name & " clone equal"
    Set copy = Create(name)
    obj.CopyTo copy
    Check copy.ImageByteArray.Equals(bytes), name & " copy of an image from a byte array's stream"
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

' The Flash object: not embedded, no location, empty parameter collections made once and kept,
' which no client can put.
Dim flash, names
Set flash = Create("FlashObjectInstance")
Check Not flash.IsEmbedded And flash.SWFLocation = "", "Flash defaults"
Set names = flash.ParamNames
Check names.Count = 0 And flash.ParamValues.Count = 0, "no parameters"
Check flash.ParamNames Is names, "parameter names kept"
On Error Resume Next
Set flash.ParamNames = names
Check Err.Number = 445 Or Err.Number = &H80004001, "parameter names cannot be put (" & Hex(Err.Number) & ")"
Err.Clear
On Error GoTo 0
flash.IsEmbedded = True
flash.SWFLocation = "movies/intro.swf"
Set obj = flash.Clone()
Check obj.IsEmbedded And obj.SWFLocation = "movies/intro.swf", "Flash clone"
CheckNeitherEqualNorCopied flash, Create("OleObjectInstance")

' Subreports: kind 9, no texts, no font colour; a subreport without a page raises when asked for
' it, yet two such subreports are equal.
Dim subreport, onDemand, page
For Each name In Array("SubreportObjectInstance", "OnDemandSubreportObjectInstance")
    Set obj = Create(name)
    Check obj.Kind = 9, name & " kind"
    Check obj.SubreportName = "" And obj.TabText = "", name & " no texts"
    Check obj.FontColor Is Nothing, name & " no font colour"
    On Error Resume Next
    Set obj.FontColor = border
    Check Err.Number <> 0, name & " border refused as a font colour"
    Err.Clear
    On Error GoTo 0
    obj.TabText = "Orders"
    Check obj.Clone().TabText = "Orders", name & " tab text cloned"
    CheckNewObjectsEqual name
Next
Set subreport = Create("SubreportObjectInstance")
On Error Resume Next
Set page = subreport.SubreportPageObject
Check Err.Number = &H80004005, "no page raises E_FAIL (" & Hex(Err.Number) & ")"
Err.Clear
Set subreport.SubreportPageObject = border
Check Err.Number <> 0, "border refused as a page"
Err.Clear
On Error GoTo 0
Set page = CreateObject("VelmoraDadided.PageObjectInstance")
Set subreport.SubreportPageObject = page
Check subreport.SubreportPageObject Is page, "the page as given"
Check Not subreport.Clone().SubreportPageObject Is page, "a deep clone has its own page"
Check subreport.Clone(False).SubreportPageObject Is page, "a shallow clone shares the page"
Set onDemand = Create("OnDemandSubreportObjectInstance")
Check onDemand.OnDemandSubreportIndex = 0 And onDemand.OnDemandSubreportDisplayString = "", "on-demand defaults"
CheckNeitherEqualNorCopied subreport, onDemand

Finish
