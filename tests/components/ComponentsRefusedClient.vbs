' A late-bound client of the components while the test switch refuses one class (the test sets
' VXCOMPONENTS_REFUSE=ReportPartID): creating that class fails with an error, the others work.
Dim number, bookmark, id

On Error Resume Next
Set id = CreateObject("VxComponents.ReportPartID")
number = Err.Number
On Error GoTo 0
Check number <> 0, "the refused class is not created"
Check IsEmpty(id), "nothing is handed out"
Set bookmark = CreateObject("VxComponents.ReportPartBookmark")
Check bookmark.ReportPartID Is Nothing, "another class is created"

Finish
