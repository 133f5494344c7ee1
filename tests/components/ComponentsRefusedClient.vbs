' A late-bound client of the components while the test switch refuses one class (the test sets
' VXCOMPONENTS_REFUSE=ReportPartID): creating that class fails with an error, the others work.
Option Explicit
Dim failures, number, bookmark, id
failures = 0

Sub Check(condition, what)
    If Not condition Then
        WScript.Echo "FAILED: " & what
        failures = failures + 1
    End If
End Sub

On Error Resume Next
Set id = CreateObject("VxComponents.ReportPartID")
number = Err.Number
On Error GoTo 0
Check number <> 0, "the refused class is not created"
Check IsEmpty(id), "nothing is handed out"
Set bookmark = CreateObject("VxComponents.ReportPartBookmark")
Check bookmark.ReportPartID Is Nothing, "another class is created"

If failures = 0 Then WScript.Echo "SCRIPT PASSED"
