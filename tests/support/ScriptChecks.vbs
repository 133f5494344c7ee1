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

' Streams for the import's clients, written as hexadecimal text (little-endian records: u16 tag,
' u32 length, body) and turned into byte arrays by MSXML.
Function U16(n)
    U16 = Right("0" & Hex(n And 255), 2) & Right("0" & Hex((n \ 256) And 255), 2)
End Function

Function U32(n)
    U32 = U16(n And 65535) & U16(n \ 65536)
End Function

Function U8(n)
    U8 = Right("0" & Hex(n And 255), 2)
End Function

' The UTF-16 units of an ASCII text (Wine's VBScript has no AscW).
Function Chars(s)
    Dim i
    Chars = U32(Len(s))
    For i = 1 To Len(s)
        Chars = Chars & U16(Asc(Mid(s, i, 1)))
    Next
End Function

Function Record(tag, body)
    Record = U16(tag) & U32(Len(body) \ 2) & body
End Function


Function BytesOf(hexText)
    Dim document, element
    ' Wine's CreateObject refuses objects that want a site; the host's CreateObject does not.
    Set document = WScript.CreateObject("Msxml2.DOMDocument.6.0")
    Set element = document.createElement("data")
    element.dataType = "bin.hex"
    element.text = hexText
    BytesOf = element.nodeTypedValue
End Function
