' A late-bound client of the test server, run by the server test after it registered the
' classes, with the expected description of E_UNEXPECTED as its argument.

Dim item, child
Set item = CreateObject("OrvaneTest.Item")
Set child = CreateObject("OrvaneTest.Item")
child.Name = "child"
Check item.Child Is Nothing, "a new item has no child"

' Set sends DISPATCH_PROPERTYPUTREF to a property that has only a propput.
Set item.Child = child
Check Not (item.Child Is Nothing), "Set item.Child assigns the child"
Check item.Child.Name = "child", "the child's name reads back through the parent"

' An exception inside a method arrives as E_UNEXPECTED with the error object the server reported:
' the system's text for the code (the test passes it as the argument) and the server's file name.
Dim number, source, description
On Error Resume Next
item.Throw
number = Err.Number : source = Err.Source : description = Err.Description
Err.Clear
On Error Goto 0
Check number = &H8000FFFF, "Err.Number is E_UNEXPECTED, got " & Hex(number)
Check source = "OrvaneTestServer.dll", "Err.Source is the server's file name, got """ & source & """"
Check description = WScript.Arguments(0), "Err.Description is the system text, got """ & description & """"

Dim loner
Set loner = CreateObject("OrvaneTest.Loner")
Check loner.Value = 42, "the loner answers its value"

Finish
