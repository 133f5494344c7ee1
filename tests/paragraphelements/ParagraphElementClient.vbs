' Paragraph elements from a late-bound client: created by ProgID, filled, cloned and compared; a
' tab element's dispatch knows only the members of its own interface.

Dim text, tab, clone, fontColor, number
Set text = CreateObject("VelmoraDadided.RuntimeParagraphTextElement")
Set tab = CreateObject("VelmoraDadided.RuntimeParagraphTabElement")
Check text.Kind = 2, "text kind"
Check tab.Kind = 3, "tab kind"
Check text.FontColor Is Nothing, "no font colour"
Check IsNull(text.Text) Or text.Text = "", "no text"
Check IsEmpty(text.NeedsToJoinTheNext), "no join flags"
Check text.ClassName = "VelmoraDadided13.RuntimeParagraphTextElement", "class name"

Set fontColor = CreateObject("VelmoraDadided.RuntimeFontColor")
fontColor.Color = 255
Set text.FontColor = fontColor
text.Text = "Hello"
text.CharacterSpacing = 5
text.RightToLeftReading = True
text.NeedsToJoinTheNext = 3
text.EmbeddedHyperlink = "#top"
Check text.FontColor Is fontColor, "the same font colour"
Check text.NeedsToJoinTheNext = 3, "any VARIANT kept"
Check text.RightToLeftReading, "right to left"

' A script passes its variables by reference: the element keeps the value, not the reference.
Dim flags
flags = 5
text.IsWhiteSpace = flags
flags = 6
Check text.IsWhiteSpace = 5, "the value of the variable as it was put"

Set clone = text.Clone()
Check clone.Text = "Hello", "clone text"
Check Not (clone.FontColor Is fontColor), "deep by default"
Check clone.Equals(text), "clone equals"
clone.Text = "hello"
Check Not clone.Equals(text), "case matters"
Check Not text.Equals(tab), "text and tab differ"

On Error Resume Next
number = 0
tab.Text = "x"
number = Err.Number
On Error GoTo 0
Check number <> 0, "a tab element has no Text"

Set clone = tab.Clone(False)
Check clone.Equals(tab), "tab clone"

Finish
