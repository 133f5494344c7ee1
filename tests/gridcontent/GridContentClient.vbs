' The grid-content settings from a late-bound client: created by both ProgIDs, its defaults read,
' every kind of property written and read back, and object arguments as the runtime passes them.

Dim grid, other
Set other = CreateObject("VelmoraDadided13.VXGridContent.1")
Set grid = CreateObject("VelmoraDadided.VXGridContent")
Check grid.PageSize = 10, "page size 10"
Check grid.StartRecordNumber = 0, "start record 0"
Check grid.DisplayRecordNumber = True, "record numbers shown"
Check grid.DisplayHyperlink = True, "hyperlinks shown"
Check grid.IsGridAlignedWithToolbar = False, "not aligned with the toolbar"
Check grid.Title = "", "no title"
Check grid.TableStyle = "", "no table style"
Check grid.Cursor Is Nothing, "no cursor"
Check grid.TopToolbar Is Nothing, "no top toolbar"
Check grid.GridColumnCollection Is Nothing, "no column collection"

grid.PageSize = -3
grid.StartRecordNumber = 41
grid.DisplayRecordNumber = 1
grid.DisplayHyperlink = False
grid.IsGridAlignedWithToolbar = True
grid.Title = "Orders"
grid.AlternateContentStyle = "odd"
Check grid.PageSize = -3, "negative page size kept"
Check grid.StartRecordNumber = 41, "start record set"
Check grid.DisplayRecordNumber = True, "1 reads as True"
Check CInt(grid.DisplayRecordNumber) = -1, "True is -1"
Check grid.DisplayHyperlink = False, "hyperlinks hidden"
Check grid.IsGridAlignedWithToolbar = True, "aligned with the toolbar"
Check grid.Title = "Orders", "title set"
Check grid.AlternateContentStyle = "odd", "alternate style set"
Check grid.ContentStyle = "", "content style untouched"

' Late-bound, the runtime passes an object argument only as the interface the property declares:
' an object without it is refused (430, "Class doesn't support Automation") before the setter
' runs, and the property stays as it was. Nothing is taken and reads back as Nothing.
Dim number
On Error Resume Next
Set grid.Cursor = other
number = Err.Number
On Error GoTo 0
Check number = 430, "an object of another class refused late-bound: " & number
Check grid.Cursor Is Nothing, "still no cursor"
Set grid.Groups = Nothing
Set grid.TopToolbar = Nothing
Check grid.Groups Is Nothing, "no groups after Nothing"
Check grid.TopToolbar Is Nothing, "no top toolbar after Nothing"
Check other.PageSize = 10, "the second object is a grid of its own"

' One toolbar above and below the grid: both properties hand the same object back.
Dim toolbar
Set toolbar = CreateObject("VelmoraDadided.Toolbar")
Set grid.TopToolbar = toolbar
Set grid.BottomToolbar = toolbar
Check grid.TopToolbar Is toolbar, "top toolbar handed back unchanged"
Check grid.BottomToolbar Is toolbar, "bottom toolbar handed back unchanged"
Set grid.TopToolbar = Nothing
Check grid.TopToolbar Is Nothing, "top toolbar dropped"
Check grid.BottomToolbar Is toolbar, "bottom toolbar still held"

Finish
