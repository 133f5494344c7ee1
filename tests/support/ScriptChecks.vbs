' The checks every VBScript client shares. The test harness puts this file in front of each
' client (orvane_script_test), so a client starts with its own statements and ends with Finish.
' Wine's cscript prints nothing and exits 0 on an unhandled script error: a client passes only
' when Finish prints SCRIPT PASSED.
Option Explicit
Dim failures : failures = 0

' Counts and prints a check that did not hold.
Sub Check(ok, what)
    If Not ok Then
        WScript.Echo "FAILED: " & what
        failures = failures + 1
    End If
End Sub

' The last act of a client: SCRIPT PASSED when every check held; the number of failures as the
' exit code.
Sub Finish()
    If failures = 0 Then WScript.Echo "SCRIPT PASSED"
    WScript.Quit failures
End Sub

