' The string-field format and its indent-and-spacing format from a late-bound client: created by
' ProgID, the nested format made on first read and replaced with Set, cloned, copied, compared.

Dim sf, spacing, other, clone, given
Set sf = CreateObject("VelmoraDadided.RuntimeStringFieldFormat")
Check sf.MaxNumberOfLines = 0, "default max lines"
Check sf.EnableWordWrap = True, "default word wrap"
Check sf.ClassName = "VelmoraDadided13.RuntimeStringFieldFormat", "class name"

' The nested format is made on first read with its defaults, then stays the same object.
Set spacing = sf.IndentAndSpacingFormat
Check spacing.LineSpacing = 1, "default line spacing"
Check spacing.LineSpacingType = 0, "default line spacing type"
Check sf.IndentAndSpacingFormat Is spacing, "same format on each read"
sf.IndentAndSpacingFormat.LeftIndent = 720
Check spacing.LeftIndent = 720, "set through the nested format"
spacing.LineSpacing = 1.5
Check sf.IndentAndSpacingFormat.LineSpacing = 1.5, "double line spacing"

sf.EnableWordWrap = 5
Check sf.EnableWordWrap = -1, "a non-zero word wrap reads as True"
sf.TextFormat = 1
sf.MaxNumberOfLines = 4

' Clone and CopyTo need their deep flag.
Set clone = sf.Clone(True)
Check clone.Equals(sf), "deep clone equals its source"
Check Not (clone.IndentAndSpacingFormat Is spacing), "deep clone has its own format"
Check clone.IndentAndSpacingFormat.LeftIndent = 720, "deep clone copied the format"
Set clone = sf.Clone(False)
Check clone.IndentAndSpacingFormat Is spacing, "shallow clone shares the format"

Dim raised
On Error Resume Next
Set clone = sf.Clone()
raised = Err.Number <> 0
Err.Clear
On Error GoTo 0
Check raised, "Clone without its deep flag is refused"

Set other = CreateObject("VelmoraDadided.RuntimeStringFieldFormat")
sf.CopyTo other, True
Check other.Equals(sf), "CopyTo copies"
other.IndentAndSpacingFormat.RightIndent = 1
Check Not sf.Equals(other), "a nested difference makes them unequal"

Set given = CreateObject("VelmoraDadided.RuntimeIndentAndSpacingFormat")
given.FirstLineIndent = -360
Set sf.IndentAndSpacingFormat = given
Check sf.IndentAndSpacingFormat Is given, "Set replaces the format"
Check sf.IndentAndSpacingFormat.FirstLineIndent = -360, "the given format is held"
Check given.ClassName = "VelmoraDadided13.RuntimeIndentAndSpacingFormat", "format class name"

Finish
