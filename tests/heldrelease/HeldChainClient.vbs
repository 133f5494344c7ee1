' A chain of 100,000 objects built by a script, each held in the next one's VARIANT property (a
' text element's NeedsToJoinTheNext and IsWhiteSpace, a node's and a node id's GroupPath, a field's
' RawData, in turn), released by dropping its head: the links are released one after another.
' Released inside each other, such a chain overflowed the stack at 20,000 to 30,000 links.
Dim prototypes(4), link, head, links, kind
Set prototypes(0) = CreateObject("VelmoraDadided.RuntimeParagraphTextElement")
Set prototypes(1) = CreateObject("VelmoraDadided.GroupTreeNode")
Set prototypes(2) = CreateObject("VelmoraDadided.FieldObjectInstance")
Set prototypes(3) = CreateObject("VelmoraDadided.GroupTreeNodeID")
Set prototypes(4) = prototypes(0)

Set head = Nothing
For links = 1 To 100000
    kind = links Mod 5
    Set link = prototypes(kind).Clone(False)
    If Not head Is Nothing Then
        Select Case kind
            Case 0: link.NeedsToJoinTheNext = head
            Case 1, 3: link.GroupPath = head
            Case 2: link.RawData = head
            Case 4: link.IsWhiteSpace = head
        End Select
    End If
    Set head = link
Next
Set link = Nothing
Check IsObject(head.NeedsToJoinTheNext), "the chain's head holds the link before it"
Set head = Nothing
WScript.Echo "chain of 100,000 released"

Finish
