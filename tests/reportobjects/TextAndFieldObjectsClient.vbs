' The field, numeric field, text and string field objects from a late-bound client (which cannot
' read the object text: it comes through a plain out parameter): defaults,
' clones of both depths that compare equal both ways, a plain object compared with an in-grid one
' (the shared layers only) and the reverse, the default content of a text object, a raw value
' passed by reference, and a deep clone of a cross-tab holding in-grid cells.

Dim field, cell, numeric, numericCell, clone, deep, text, kind
Set field = CreateObject("VelmoraDadided.FieldObjectInstance")
Check field.Kind = 1 And field.FieldType = 1 And field.FieldValueType = 255, "field defaults"
Check IsEmpty(field.RawData) And field.FontColor Is Nothing And field.FieldFormat Is Nothing, "no value, colour, format"
Check field.FieldStrings.Count = 0, "empty field strings"
Set numeric = CreateObject("VelmoraDadided.NumericFieldObjectInstance")
Check numeric.Kind = 3 And numeric.Prefix = "" And numeric.SuffixReserve = "", "numeric defaults"
Set text = CreateObject("VelmoraDadided.TextObjectInstance")
Check text.Kind = 5 And text.StartLineNumber = 0 And text.Paragraphs.Count = 0, "text defaults"
Set kind = CreateObject("VelmoraDadided.StringFieldObjectInstance")
Check kind.Kind = 7 And kind.FieldType = 1 And kind.FieldName = "" And Not kind.IsConstantField, "string field defaults"

' Clones of both depths, equal both ways.
field.FieldName = "{Orders.Amount}"
field.FieldType = 6
field.AllowClipping = True
Set field.FontColor = CreateObject("VelmoraDadided.RuntimeFontColor")
numeric.FixedLeft = "$"
numeric.SuffixReserve = "%"
numeric.FieldValueType = 11
Dim obj
For Each obj In Array(field, numeric)
    For Each deep In Array(True, False)
        Set clone = obj.Clone(deep)
        Check clone.Equals(obj) And obj.Equals(clone), obj.ClassName & " clone equal both ways"
        Check clone.FieldStrings.Count = 0, obj.ClassName & " clone's strings"
    Next
Next
Set clone = field.Clone(False)
Check clone.FontColor Is field.FontColor And clone.FieldStrings Is field.FieldStrings, "shallow clone shares"
Set clone = field.Clone(True)
Check Not clone.FontColor Is field.FontColor And Not clone.FieldStrings Is field.FieldStrings, "deep clone clones"
On Error Resume Next
Set field.FieldStrings = clone.FieldStrings
Check Err.Number <> 0, "field strings cannot be put"
Err.Clear
On Error GoTo 0

' A plain object compared with an in-grid one: the shared layers only; the reverse answers False.
Set cell = CreateObject("VelmoraDadided.FieldObjectInstanceInGrid")
field.CopyTo cell
cell.Kind = 2
Check Not field.Equals(cell), "kinds differ"
cell.Kind = 1
cell.RowNumber = 3
Check field.Equals(cell), "plain compares the shared layers of the in-grid one"
Check Not cell.Equals(field), "in-grid does not equal the plain one"
Check Not numeric.Equals(field) And Not field.Equals(numeric), "numeric and plain field differ"
On Error Resume Next
cell.CopyTo field
Check Err.Number <> 0, "an in-grid object is not copied onto a plain one"
Err.Clear
On Error GoTo 0

' A raw value passed by reference is copied, not referred to.
Dim value
value = 42
field.RawData = value
value = "gone"
Check field.RawData = 42, "raw value kept by value"

' The default content of a text object: one paragraph with one line.
text.SetUpDefaultObject "two words"
Check text.Paragraphs.Count = 1 And text.Paragraphs.Item(0).TextLines.Count = 1, "one paragraph, one line"
Check text.StartLineNumber = 1 And text.EndLineNumber = 1, "line numbers"
Check text.Paragraphs.Item(0).IndentAndSpacingFormat.LineSpacing = 1, "the paragraph's spacing"
kind.FieldName = "{Customer.Name}"
kind.SetUpDefaultObject ""
Check kind.Paragraphs.Count = 1 And kind.FieldName = "{Customer.Name}", "empty default content"

' A deep clone of a cross-tab holding in-grid cells.
Dim crossTab, cells, textCell
Set crossTab = CreateObject("VelmoraDadided.CrossTabObjectInstance")
Set cells = crossTab.InGridReportObjectInstances
Set numericCell = CreateObject("VelmoraDadided.NumericFieldObjectInstanceInGrid")
numericCell.Suffix = " kg"
numericCell.ColumnNumber = 2
Set textCell = CreateObject("VelmoraDadided.StringFieldObjectInstanceInGrid")
textCell.SetUpDefaultObject "cell"
cells.Add cell
cells.Add numericCell
cells.Add textCell
Set clone = crossTab.Clone(True)
Check clone.InGridReportObjectInstances.Count = 3, "cells cloned"
Check Not clone.InGridReportObjectInstances.Item(1) Is numericCell, "a cell of its own"
Check clone.InGridReportObjectInstances.Item(1).Suffix = " kg", "the cell's affix"
Check clone.Equals(crossTab) And crossTab.Equals(clone), "deep clone of the cross-tab equal"

Finish
