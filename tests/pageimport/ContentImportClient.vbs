' A late-bound client imports a page with a field, a text with its paragraph and an OLE object
' with its image, and reads their values, lines and bytes.
Function Geometry(x, y, width, height)
    Geometry = U32(x) & U32(y) & U32(width) & U32(height) & U32(0) & U32(0) & U32(0) & U32(0)
End Function

' The common part of an instance on the definition at the index, visible, at the definition's place.
Function Instance(definition)
    Instance = U8(8) & U16(0) & U16(0) & U16(definition)
End Function

Dim factory, bytes, page, objects, field, text, ole, line, clone

bytes = BytesOf(Record(3, U16(0) & U16(0)) & _
                Record(13, U32(0) & Chars("Arial") & Chars("") & U8(0) & U8(0) & U32(0) & U32(100000) & U32(0) & _
                       U32(0) & U32(400) & U32(255)) & _
                Record(14, U8(0) & U32(0)) & Record(16, "") & _
                Record(72, U16(7) & U8(1) & U8(2) & U8(3)) & _
                Record(26, Geometry(10, 20, 300, 40) & Chars("{Orders.Count}") & U32(4) & U8(1) & Chars("Count") & _
                       Chars("Field1")) & _
                Record(27, Geometry(10, 80, 300, 40) & Chars("Greeting") & Chars("Text1")) & _
                Record(45, Geometry(10, 140, 300, 300) & Chars("Logo") & Chars("Ole1")) & _
                Record(9, U32(12240) & U32(15840) & U32(0) & U32(0) & U32(0) & U32(0) & U32(1) & U32(1) & U8(7) & _
                       U16(0) & U32(0) & U32(0)) & _
                Record(46, U32(0) & U32(0) & U32(12000) & U32(4000) & U32(16777215) & U8(4)) & _
                Record(48, Instance(0) & U16(0) & U16(0) & U16(1) & U8(8) & Chars("42") & Chars("") & Chars("") & _
                       U32(42)) & _
                Record(49, Instance(1) & U16(1) & U16(1)) & _
                Record(30, U32(0) & U32(0) & U32(0) & U32(0)) & Record(32, U32(180)) & _
                Record(35, U16(0) & Chars("Hello")) & Record(36, U16(0)) & Record(35, U16(0) & Chars("world")) & _
                Record(50, "") & _
                Record(69, Instance(2) & U16(7)) & Record(47, "") & Record(0, ""))
Set factory = CreateObject("VelmoraDadided.EPFFactory")
Set page = factory.GetPageObject(bytes)
Set objects = page.SectionInstances.Item(0).ReportObjectInstances
Check objects.Count = 3, "three objects"

Set field = objects.Item(0)
Check field.Kind = 1 And field.FieldName = "{Orders.Count}" And field.ToolTipText = "Count", "the field"
Check field.RawData = 42 And field.FieldHasRawValue, "its raw value"
Check field.FieldStrings.Count = 1 And field.FieldStrings.Item(0) = "42", "its string"
' Wine's VBScript compares no unsigned 32-bit value (the colour): CLng makes it a Long.
Check CLng(field.FontColor.Color) = 255, "its font colour"

Set text = objects.Item(1)
Check text.Kind = 5 And text.ReportObjectName = "Text1", "the text"
Set line = text.Paragraphs.Item(0).TextLines.Item(0)
Check line.BaseLine = 180, "its line"
Check line.TabUnits.Count = 0 And text.Paragraphs.Item(0).IndentAndSpacingFormat.LineSpacing = 1, "its paragraph"

Set ole = objects.Item(2)
Check ole.Kind = 10 And ole.ImageFormat = 1, "the OLE object"
Check ole.ImageByteArray.Size = 3, "its image's bytes"

Set clone = page.Clone(True)
Check clone.Equals(page) And page.Equals(clone), "a deep clone equals the page"
Set page = Nothing
Set objects = Nothing
Check line.BaseLine = 180, "the line after the page"

Finish
