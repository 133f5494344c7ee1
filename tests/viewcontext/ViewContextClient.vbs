' The view context and the debug information from a late-bound client: created by ProgID, read,
' and written through the dispatch setters, whose refusals reach the script as errors.

' The script engine reports the refusals under its own numbers: E_NOTIMPL as 445 ("Object
' doesn't support this action"), E_INVALIDARG as 5 ("Invalid procedure call or argument").
Const E_NOTIMPL = 445
Const E_INVALIDARG = 5

Dim context, info, number
Set context = CreateObject("VelmoraDadided.ViewContext")
Check context.GroupPath = "", "no group path"
Check context.ReportName = "", "no report name"
Check context.DrillDownLevel = 0, "drill-down level 0"
Check context.ContainingPageNumber = 0, "containing page 0"

context.DrillDownLevel = 2
context.ContainingPageNumber = 5
context.XOffset = -30
context.YOffset = 40
Check context.DrillDownLevel = 2, "drill-down level set"
Check context.ContainingPageNumber = 5, "containing page set"
Check context.XOffset = -30, "x offset set"
Check context.YOffset = 40, "y offset set"

On Error Resume Next
context.DrillDownLevel = -1
number = Err.Number
On Error GoTo 0
Check number = E_INVALIDARG, "negative drill-down level refused: " & Hex(number)
Check context.DrillDownLevel = 2, "refused level leaves the value"

On Error Resume Next
context.ContainingPageNumber = 0
number = Err.Number
On Error GoTo 0
Check number = E_INVALIDARG, "page 0 refused: " & Hex(number)
Check context.ContainingPageNumber = 5, "refused page leaves the value"

On Error Resume Next
context.ReportName = "Sales"
number = Err.Number
On Error GoTo 0
Check number = E_NOTIMPL, "report name is read-only: " & Hex(number)
Check context.ReportName = "", "still no report name"

Set info = CreateObject("VelmoraDadided13.DebugInformation.1")
Check info.PrintJobID = 0, "print job 0"
Check info.DataDateTimeStamp = "", "no time stamp"
info.PrintJobID = 12
info.ProcessID = -3
info.DebugRecordID = 99
info.DataDateTimeStamp = "2026-12-27 13:00"
Check info.PrintJobID = 12, "print job set"
Check info.ProcessID = -3, "process set"
Check info.DebugRecordID = 99, "debug record set"
Check info.DataDateTimeStamp = "2026-12-27 13:00", "time stamp set"
info.DataDateTimeStamp = ""
Check info.DataDateTimeStamp = "", "time stamp emptied"

Finish
