' The font and the font colour from a late-bound client. The font's names come from a standard
' OLE font; its cloneable operations cannot be called late-bound.

Dim font, color, clone, other, result
Set font = CreateObject("VelmoraDadided.RuntimeFont")
Check font.Size = 10, "default size"
Check font.Weight = 400, "default weight"
Check font.Bold = False, "default bold"
Check Len(font.Name) > 0, "default face name"

font.Name = "Arial"
font.Size = 12.5
font.Italic = True
font.Bold = True
Check font.Name = "Arial", "name set"
Check font.Size = 12.5, "size set"
Check font.Italic, "italic set"
Check font.Weight = 700, "bold raises the weight"
font.Weight = 600
Check Not font.Bold, "a weight below 700 clears bold"

On Error Resume Next
Set clone = font.Clone(True)
Check Err.Number <> 0, "Clone is not reachable late-bound"
Err.Clear
result = font.ClassName
Check Err.Number <> 0, "ClassName is not reachable late-bound"
Err.Clear
On Error GoTo 0

Set color = CreateObject("VelmoraDadided.RuntimeFontColor")
Check color.Font Is Nothing, "a new font colour holds no font"
Set color.Font = font
color.Color = &H108040
color.OverriddenInfo = 3
Check color.Font.Name = "Arial", "the font through the font colour"
Check color.OverriddenInfo = 3, "overridden info"

Set clone = color.Clone()
Check clone.Equals(color), "deep clone equals its source"
Check clone.Font.Name = "Arial", "deep clone's font"
clone.Font.Name = "Tahoma"
Check color.Font.Name = "Arial", "deep clone has a font of its own"
Check Not clone.Equals(color), "a changed font makes them unequal"

Set other = color.Clone(False)
other.Font.Charset = 2
Check font.Charset = 2, "shallow clone shares the font"
Check color.ClassName = "VelmoraDadided13.RuntimeFontColor", "class name"

Finish
