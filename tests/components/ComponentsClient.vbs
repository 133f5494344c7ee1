' The outside components from a late-bound client: each created by its ProgID, the report-part
' id and bookmark filled and read back through the bookmark, clones and Equals, a field format
' holding a server string format, and the string collection read by index and by For Each.

Dim id, bookmark, copy
Set id = CreateObject("VxComponents.ReportPartID")
id.Name = "Chart1"
id.DataContext = "/Orders"
Set bookmark = CreateObject("VxComponents.ReportPartBookmark.1")
Check bookmark.ReportPartID Is Nothing, "no part id at first"
bookmark.ReportURI = "rassdk://orders.rpt"
Set bookmark.ReportPartID = id
Check bookmark.ReportPartID Is id, "the part id handed back as given"
Check bookmark.ReportPartID.Name = "Chart1", "name through the bookmark"
Check bookmark.ReportPartID.DataContext = "/Orders", "data context through the bookmark"
Check bookmark.ClassName = "VxComponents.ReportPartBookmark", "class name"

Set copy = bookmark.Clone()
Check Not (copy.ReportPartID Is id), "a deep clone by default"
Check copy.Equals(bookmark), "the clone is equal"
copy.ReportPartID.Name = "Chart2"
Check Not copy.Equals(bookmark), "a changed clone differs"
Check id.Name = "Chart1", "the source keeps its name"
Set copy = bookmark.Clone(False)
Check copy.ReportPartID Is id, "a shallow clone shares the part id"

Dim format, stringFormat
Set format = CreateObject("VxComponents.FieldFormat")
Set stringFormat = CreateObject("VelmoraDadided.RuntimeStringFieldFormat")
Set format.StringFormat = stringFormat
Check format.StringFormat Is stringFormat, "string format handed back as given"
Check format.Clone().Equals(format), "field format clone equal"

Dim strings, text, joined, number
Set strings = CreateObject("VxComponents.DdmStringCollection")
strings.Add "North"
strings.Add ""
strings.Add "South"
Check strings.Count = 3, "three strings"
Check strings(0) = "North", "default member Item"
Check strings.Item(2) = "South", "Item by index"
joined = ""
For Each text In strings
    joined = joined & "[" & text & "]"
Next
Check joined = "[North][][South]", "For Each: " & joined
Check strings.Clone().Equals(strings), "collection clone equal"
On Error Resume Next
text = strings.Item(3)
number = Err.Number
On Error GoTo 0
Check number <> 0, "an index past the end is an error"

' The byte array through the dispatch layer: the array belongs to the script's variable, which the
' dispatch layer frees after each call, so TakeOwnership must leave it alone (a byte array that
' took it freed it twice, and a loop like this one ended in a page fault).
Dim bytes, scratch, loads, loaded, hexElement
Set hexElement = WScript.CreateObject("Msxml2.DOMDocument.6.0").createElement("data")
hexElement.dataType = "bin.hex"
hexElement.text = String(200, "A")
bytes = hexElement.nodeTypedValue
Set loaded = CreateObject("VxComponents.CommonByteArray")
For loads = 1 To 20000
    loaded.LoadFromSafeArray bytes, True
    scratch = hexElement.nodeTypedValue  ' a new array, in memory freed before
Next
Check loaded.Size = 100, "the byte array holds the script's bytes: " & loaded.Size
loaded.LoadFromSafeArray bytes, False
Check loaded.Size = 100, "the script's array is still its own"

Finish
