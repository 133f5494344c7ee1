// Expected type-library shape of the page family: the page and its sections, subreport context,
// borders, fonts and font colours, spacing and string formats, paragraphs, tab stops, text lines,
// tab units and paragraph elements, the group tree with nodes and node ids, view context and
// debug information, the toolbar model with its controls and list items, and the grid-content
// settings. Written from the object model's documentation of these classes.
#include "TypeLibTables.h"

#include <cstddef>

#include "Orvane.h"

namespace typelib_tables {

// The run record is read by compiled clients through raw pointers: its 32-bit layout is fixed.
static_assert(offsetof(_VXParagraphElement, pNext) == 0, "pNext");
// On 32-bit Windows pNext fills bytes 0 to 3, so the first flag starts at byte 4. Inserting a
// field, or changing the width of an earlier one, moves the offsets after it and stops the build
// here instead of breaking a client at run time.
static_assert(offsetof(_VXParagraphElement, isTabElement) == 4, "isTabElement");
static_assert(offsetof(_VXParagraphElement, RightToLeftReading) == 5, "RightToLeftReading");
// The two one-byte flags end at byte 5. CharacterSpacing needs four-byte alignment, so bytes 6 and
// 7 are padding and it starts at 8. From here on the fields follow one another in steps of four.
static_assert(offsetof(_VXParagraphElement, CharacterSpacing) == 8, "CharacterSpacing");
static_assert(offsetof(_VXParagraphElement, pText) == 12, "pText");
static_assert(offsetof(_VXParagraphElement, arraySize) == 16, "arraySize");
static_assert(offsetof(_VXParagraphElement, pNeedsToJoinTheNext) == 20, "pNeedsToJoinTheNext");
static_assert(offsetof(_VXParagraphElement, pIsWhiteSpace) == 24, "pIsWhiteSpace");
static_assert(offsetof(_VXParagraphElement, pFontColor) == 28, "pFontColor");
static_assert(offsetof(_VXParagraphElement, reserved) == 32, "reserved");
static_assert(offsetof(_VXParagraphElement, pEmbeddedHyperlink) == 36, "pEmbeddedHyperlink");
// The last field starts at 36 and takes four bytes, giving 40. The offsets alone would not notice
// a field added after pEmbeddedHyperlink; the total size does.
static_assert(sizeof(_VXParagraphElement) == 40, "size of _VXParagraphElement");
// sizeof does not evaluate its operand, so the null pointer is never dereferenced; the cast only
// names the member's type. A four-byte BOOL here would fail this check.
static_assert(sizeof(static_cast<_VXParagraphElement*>(nullptr)->isTabElement) == 1, "8-bit flag");
// The width is checked separately because the padding in bytes 6 and 7 means the next offset alone
// does not state how wide this flag is.
static_assert(sizeof(static_cast<_VXParagraphElement*>(nullptr)->RightToLeftReading) == 1, "8-bit flag");

namespace {

// Short names for the member kinds keep a table row on one line. They are visible in this source
// file alone, being in the unnamed namespace.
constexpr Kind G = Kind::Get;
constexpr Kind P = Kind::Put;
constexpr Kind M = Kind::Method;

// Clone, CopyTo, Equals and ClassName at DISPIDs 1001 to 1004. DeepClone and DeepCopy are optional
// with a default of true, except on the few interfaces where they must be passed.
std::vector<Member> Cloneable(bool deepFlagsOptional = true) {
    // The same number fills the last two fields of the Clone and CopyTo rows, so the optional mark
    // and its default go together: both 1 when the caller may leave the deep flag out, both 0 when
    // it must be passed. Equals and ClassName have no such flag and stay at 0 either way.
    const int opt = deepFlagsOptional ? 1 : 0;
    return {
        {L"Clone", 1001, M, 2, true, opt, opt},
        {L"CopyTo", 1002, M, 2, false, opt, opt},
        {L"Equals", 1003, M, 2, true, 0, 0},
        {L"ClassName", 1004, G, 1, true, 0, 0},
    };
}

// A read-write property: its get, then its put.
void Property(std::vector<Member>& members, const wchar_t* name, DISPID dispid) {
    // Both accessors carry the same DISPID, as Automation requires of one property, and both have
    // one parameter. What tells them apart is the kind and the retval mark: the get hands its
    // value back through that parameter, the put takes it in. Read-only or indexed members do not
    // fit this pattern and are written out as rows, as Item and Count are in the grid column
    // collection.
    members.push_back({name, dispid, G, 1, true, 0, 0});
    members.push_back({name, dispid, P, 1, false, 0, 0});
}

// A dual interface: the cloneable members (when it has them), then the given ones in order.
Interface Dual(const wchar_t* name, std::vector<Member> own, bool cloneable = true,
               bool deepFlagsOptional = true, bool hidden = false) {
    // With cloneable false the list starts empty and deepFlagsOptional has no effect. Callers that
    // want a hidden interface still have to pass it, because hidden is the last argument. For
    // IVMXTabStop the result is four cloneable rows plus two properties of two rows, eight in
    // total.
    std::vector<Member> members;
    if (cloneable) members = Cloneable(deepFlagsOptional);
    members.insert(members.end(), own.begin(), own.end());
    // The true marks the interface as dual; hidden comes second. Ex below fills the same two
    // fields the other way round, with false and true.
    return Interface{name, true, hidden, std::move(members)};
}

// A read-write property table given as (name, DISPID) pairs, in declaration order.
std::vector<Member> Properties(std::initializer_list<std::pair<const wchar_t*, DISPID>> list) {
    // Each pair turns into two rows, so n pairs give 2n members. {XOffset, 1} and {Alignment, 2}
    // become XOffset get, XOffset put, Alignment get, Alignment put.
    std::vector<Member> members;
    for (const auto& p : list) Property(members, p.first, p.second);
    return members;
}

// Joins table pieces from left to right, which lets an interface mix property runs with single
// method rows and still list its members in DISPID order. The left side is taken by value so that
// a temporary can be extended and returned without copying its rows again. A row list on the right
// has to be spelled std::vector<Member>{...}, since a bare brace list cannot be an operand of +.
std::vector<Member> operator+(std::vector<Member> a, const std::vector<Member>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A hidden custom (IUnknown-based) Ex interface of plain methods; DISPIDs are not checked there.
Interface Ex(const wchar_t* name, std::initializer_list<std::pair<const wchar_t*, int>> methods) {
    // The number in each pair is the method's full parameter count. The 0 in the DISPID field is a
    // filler, and the retval mark is false for these methods, even where the dual interface has a
    // retval method of the same name.
    std::vector<Member> members;
    for (const auto& m : methods) members.push_back({m.first, 0, M, m.second, false, 0, 0});
    return Interface{name, false, true, std::move(members)};
}

// IsPropertyOverridden of borders, font colours and sections: the answer is a plain out-parameter.
Member IsPropertyOverridden(DISPID dispid) { return {L"IsPropertyOverridden", dispid, M, 2, false, 0, 0}; }

// Builds the interface list afresh on each call; PageFamily calls it once and keeps the result.
// Where an interface derives from another one in this list, its row holds just the members it
// adds, so a member moved to a base has to leave the derived row.
std::vector<Interface> Interfaces() {
    std::vector<Interface> list;

    // The printer methods take DISPIDs 18 and 19, so the properties are split into a run before
    // them and a run after them. The row count is 4 cloneable + 34 + 2 + 4 = 44.
    list.push_back(Dual(L"IVMXPageObjectInstance",
        Properties({{L"PageWidth", 1}, {L"PageHeight", 2}, {L"LeftMargin", 3}, {L"TopMargin", 4},
                    {L"RightMargin", 5}, {L"BottomMargin", 6}, {L"PageNumber", 7},
                    {L"LastPageNumber", 8}, {L"IsPageComplete", 9}, {L"SectionInstances", 10},
                    {L"LineObjectInstances", 11}, {L"BoxObjectInstances", 12}, {L"ReportName", 13},
                    {L"DrillDownContext", 14}, {L"SubreportContext", 15}, {L"IsLastPage", 16},
                    {L"ReportTitle", 17}}) +
        std::vector<Member>{
            // seven out-pointers, then the same seven values by value
            {L"getPrinterInfo", 18, M, 7, false, 0, 0},
            {L"setPrinterInfo", 19, M, 7, false, 0, 0},
        } +
        Properties({{L"IsLastPageKnown", 20}, {L"IsShowGroupTree", 21}})));

    // IsPropertyOverridden directly follows OverriddenInfo, here 12 and 13. The border (10 and 11)
    // and the font colour (3 and 4) keep the same pairing, which is why the helper takes the
    // DISPID as an argument.
    list.push_back(Dual(L"IVMXSectionInstance",
        Properties({{L"OffsetInPageX", 1}, {L"OffsetInPageY", 2}, {L"Width", 3}, {L"Height", 4},
                    {L"BackgroundColor", 5}, {L"Kind", 6}, {L"GroupTreeNodeID", 7},
                    {L"EnableUnderlaySection", 8}, {L"ReportObjectInstances", 9},
                    {L"StyleSheetName", 10}, {L"SectionName", 11}, {L"OverriddenInfo", 12}}) +
        std::vector<Member>{IsPropertyOverridden(13)} +
        Properties({{L"Highlight", 14}, {L"GroupNamePath", 15}})));
    // Repeats three properties of the dual interface, StyleSheetName, SectionName and
    // GroupNamePath, as separate get and set methods with one parameter each. The remaining
    // properties have no counterpart here.
    list.push_back(Ex(L"IVMXSectionInstanceEx",
        {{L"getStyleSheetName", 1}, {L"setStyleSheetName", 1}, {L"getSectionName", 1},
         {L"setSectionName", 1}, {L"getGroupNamePath", 1}, {L"setGroupNamePath", 1}}));

    // MatchSubreport returns its result as a retval, so its two parameters are one input and the
    // answer. IsPropertyOverridden also has two parameters but no retval mark.
    list.push_back(Dual(L"IVMXSubreportContext",
        Properties({{L"SubreportName", 1}, {L"SubreportIndex", 2}, {L"PageNumber", 3},
                    {L"ContainingGroupInfo", 4}}) +
        std::vector<Member>{{L"MatchSubreport", 5, M, 2, true, 0, 0}}));

    // DISPID 9 is left unused.
    list.push_back(Dual(L"IVMXRuntimeBorder",
        Properties({{L"LeftLineStyle", 1}, {L"RightLineStyle", 2}, {L"TopLineStyle", 3},
                    {L"BottomLineStyle", 4}, {L"HasDropShadow", 5}, {L"BackgroundColor", 6},
                    {L"BorderColor", 7}, {L"EnableTightHorizontal", 8}, {L"OverriddenInfo", 10}}) +
        std::vector<Member>{IsPropertyOverridden(11)}));

    // The OLE font's DISPIDs: Name is the value property, DISPID 1 is unused.
    list.push_back(Dual(L"IVMXFont",
        Properties({{L"Name", 0}, {L"Size", 2}, {L"Bold", 3}, {L"Italic", 4}, {L"Underline", 5},
                    {L"Strikethrough", 6}, {L"Weight", 7}, {L"Charset", 8}}),
        true, false));

    // This is the smallest of the three interfaces with IsPropertyOverridden: three properties and
    // the method, eleven rows with the cloneable four.
    list.push_back(Dual(L"IVMXRuntimeFontColor",
        Properties({{L"Font", 1}, {L"Color", 2}, {L"OverriddenInfo", 3}}) +
        std::vector<Member>{IsPropertyOverridden(4)}));

    // The own DISPIDs start at 51 here and in the string format below. The repetition does no
    // harm, because a DISPID has to be unique within one interface, not across them. The final
    // false makes the deep flag of Clone and CopyTo a required argument.
    list.push_back(Dual(L"IVMXIndentAndSpacingFormat",
        Properties({{L"FirstLineIndent", 51}, {L"LeftIndent", 52}, {L"RightIndent", 53},
                    {L"LineSpacingType", 54}, {L"LineSpacing", 55}}),
        true, false));

    // IndentAndSpacingFormat is a property here and the subject of the interface above; both
    // interfaces require the deep flag, so a change to one flag should be weighed against the
    // other.
    list.push_back(Dual(L"IVMXStringFieldFormat",
        Properties({{L"IndentAndSpacingFormat", 51}, {L"CharacterSpacing", 52},
                    {L"MaxNumberOfLines", 53}, {L"TextFormat", 54}, {L"ReadingOrder", 55},
                    {L"EnableWordWrap", 56}}),
        true, false));

    // Paragraphs go back to the optional deep flag, although the spacing format they expose
    // requires it. The setting belongs to the interface, not to the objects reachable through it.
    list.push_back(Dual(L"IVMXRuntimeParagraph",
        Properties({{L"IndentAndSpacingFormat", 1}, {L"HorizontalAlignment", 2}, {L"TextLines", 3},
                    {L"TabStops", 4}, {L"RightToLeftReading", 5}})));

    // The font, the spacing format, the string format and the tab stop are the four interfaces in
    // this table whose deep flag must be passed.
    list.push_back(Dual(L"IVMXTabStop", Properties({{L"XOffset", 1}, {L"Alignment", 2}}), true, false));

    // TabUnits sits beside ParagraphElements here, while the Ex interface below covers
    // ParagraphElements alone, with a getter and a setter.
    list.push_back(Dual(L"IVMXTextLine",
        Properties({{L"ParagraphElements", 1}, {L"BaseLine", 2}, {L"TabUnits", 3}})));
    list.push_back(Ex(L"IVMXTextLineEx", {{L"getParagraphElements", 1}, {L"setParagraphElements", 1}}));

    list.push_back(Dual(L"IVMXTabUnit",
        Properties({{L"Alignment", 1}, {L"Position", 2}, {L"AlignRunIndex", 3}, {L"AlignCharIndex", 4},
                    {L"RunCount", 5}, {L"VisualToLogical", 6}, {L"ParagraphElements", 7}})));
    // Getters without setters. getVisualToLogical takes two parameters and getParagraphElements
    // one, a difference that the count given with each name has to carry.
    list.push_back(Ex(L"IVMXTabUnitEx", {{L"getVisualToLogical", 2}, {L"getParagraphElements", 1}}));

    // The text and tab elements derive from the element interface and inherit its four cloneable
    // members; the tab element adds nothing.
    list.push_back(Dual(L"IVMXRuntimeParagraphElement", Properties({{L"FontColor", 1}, {L"Kind", 2}})));
    // The DISPIDs start at 20 to stay clear of FontColor (1) and Kind (2) on the base, since a
    // derived interface shares one DISPID space with it. Passing false keeps the inherited
    // cloneable rows from being listed a second time.
    list.push_back(Dual(L"IVMXRuntimeParagraphTextElement",
        Properties({{L"Text", 20}, {L"CharacterSpacing", 21}, {L"RightToLeftReading", 22},
                    {L"NeedsToJoinTheNext", 23}, {L"IsWhiteSpace", 24}, {L"EmbeddedHyperlink", 25}}),
        false));
    // An empty member list with cloneable false gives an interface row without members. The row is
    // still needed, because the tab element's coclass names this interface.
    list.push_back(Dual(L"IVMXRuntimeParagraphTabElement", {}, false));

    // Three of the four searches return the subtree as a retval and count it among their two
    // parameters. The Ex variant has three parameters and no retval.
    list.push_back(Dual(L"IVMXGroupTree",
        Properties({{L"TreeRoot", 1}, {L"IsHierarchicalTree", 2}}) +
        std::vector<Member>{
            {L"FindSubtreeByNodeID", 3, M, 2, true, 0, 0},
            {L"FindSubtreeByArrayPath", 4, M, 2, true, 0, 0},
            // two results, the subtree and the parent node: neither is the return value
            {L"FindSubtreeByArrayPathEx", 5, M, 3, false, 0, 0},
            {L"FindSubtreeByBSTRPath", 6, M, 2, true, 0, 0},
        }));

    // DISPID 15 is left unused.
    list.push_back(Dual(L"IVMXGroupTreeNode",
        Properties({{L"GroupName", 1}, {L"GroupLevel", 2}, {L"GroupPath", 3}, {L"IsVisible", 4},
                    {L"SubGroupNodes", 5}, {L"IsHierarchicalGroup", 6},
                    {L"IsNewQueryNeededForChildren", 7}, {L"IsNodeExpanded", 8},
                    {L"IsDrillDownNode", 9}, {L"NumberOfChildren", 10}, {L"LevelInHierarchy", 11}}) +
        std::vector<Member>{
            {L"GetGroupInfo", 12, M, 1, true, 0, 0},
            {L"IsEqualByPath", 13, M, 2, true, 0, 0},
            {L"IsEqualByName", 14, M, 2, true, 0, 0},
            {L"GetNumberOfLoadedSubgroups", 16, M, 1, true, 0, 0},
            {L"GetNthSubgroup", 17, M, 2, true, 0, 0},
            {L"GetLastSubgroup", 18, M, 1, true, 0, 0},
            {L"AddSubgroup", 19, M, 1, false, 0, 0},
        }));
    // The counts differ from the dual interface: IsEqualByPath has three parameters here and two
    // there, and both comparisons lose the retval mark. The GroupPath accessors take two
    // parameters where the GroupName ones take one.
    list.push_back(Ex(L"IVMXGroupTreeNodeEx",
        {{L"getGroupName", 1}, {L"setGroupName", 1}, {L"getGroupPath", 2}, {L"setGroupPath", 2},
         {L"IsEqualByPath", 3}, {L"IsEqualByName", 2}}));

    // GroupNamePath has DISPID 5, after MatchID at 4, so it is appended as a property run of its
    // own instead of joining the first three.
    list.push_back(Dual(L"IVMXGroupTreeNodeID",
        Properties({{L"GroupName", 1}, {L"GroupLevel", 2}, {L"GroupPath", 3}}) +
        std::vector<Member>{{L"MatchID", 4, M, 2, true, 0, 0}} +
        Properties({{L"GroupNamePath", 5}})));
    // Covers three of the four properties; GroupLevel has no accessor here. As on the node's Ex
    // interface, the GroupPath pair takes two parameters and the others one.
    list.push_back(Ex(L"IVMXGroupTreeNodeIDEx",
        {{L"getGroupName", 1}, {L"setGroupName", 1}, {L"getGroupPath", 2}, {L"setGroupPath", 2},
         {L"getGroupNamePath", 1}, {L"setGroupNamePath", 1}}));

    // View context and debug information: hidden dual interfaces, not cloneable.
    list.push_back(Dual(L"IVXViewContext",
        Properties({{L"GroupPath", 1}, {L"GroupName", 2}, {L"DrillDownLevel", 3}, {L"ReportName", 4},
                    {L"ContainingPageNumber", 5}, {L"ContainingGroupPath", 6},
                    {L"ContainingGroupName", 7}, {L"XOffset", 8}, {L"YOffset", 9}}),
        false, true, true));
    // The three flags read cloneable, deepFlagsOptional, hidden. The middle one does nothing here
    // and stands there to reach the last. Four properties give eight rows.
    list.push_back(Dual(L"IVXDebugInformation",
        Properties({{L"PrintJobID", 1}, {L"ProcessID", 2}, {L"DebugRecordID", 3},
                    {L"DataDateTimeStamp", 4}}),
        false, true, true));

    // The toolbar model is not cloneable; its size texts are return values.
    list.push_back(Dual(L"IVMXToolbar",
        Properties({{L"Left", 1}, {L"Top", 2}, {L"Width", 3}, {L"Height", 4}, {L"LeftUnit", 5},
                    {L"TopUnit", 6}, {L"WidthUnit", 7}, {L"HeightUnit", 8}, {L"Controls", 9},
                    {L"StyleClassName", 10}}) +
        std::vector<Member>{
            {L"GetLeftAndUnit", 11, M, 1, true, 0, 0},
            {L"GetTopAndUnit", 12, M, 1, true, 0, 0},
            {L"GetWidthAndUnit", 13, M, 1, true, 0, 0},
            {L"GetHeightAndUnit", 14, M, 1, true, 0, 0},
            {L"InsertToolbarAt", 15, M, 2, false, 0, 0},
        } +
        Properties({{L"VerticalAlignment", 16}}) +
        std::vector<Member>{{L"FindElementWithName", 17, M, 2, true, 0, 0}} +
        Properties({{L"Name", 18}}),
        false));

    // The controls' size texts come back through a plain out-parameter.
    list.push_back(Dual(L"IVMXToolbarControlBase",
        Properties({{L"Name", 1}, {L"Width", 2}, {L"Height", 3}, {L"WidthUnit", 4}, {L"HeightUnit", 5},
                    {L"Kind", 6}, {L"Enabled", 7}, {L"Action", 8}, {L"DisplayName", 9},
                    {L"ImageName", 10}, {L"IsClientSide", 11}}) +
        std::vector<Member>{
            {L"GetWidthAndUnit", 12, M, 1, false, 0, 0},
            {L"GetHeightAndUnit", 13, M, 1, false, 0, 0},
        } +
        Properties({{L"StyleClassName", 14}})));
    // Nine getters and no setter. Those that mirror a property start with a small get, while
    // GetWidthAndUnit and GetHeightAndUnit keep the capital of the dual interface's methods.
    list.push_back(Ex(L"IVMXToolbarControlBaseEx",
        {{L"getName", 1}, {L"getWidthUnit", 1}, {L"getHeightUnit", 1}, {L"getAction", 1},
         {L"getDisplayName", 1}, {L"getImageName", 1}, {L"GetWidthAndUnit", 1},
         {L"GetHeightAndUnit", 1}, {L"getStyleClassName", 1}}));
    // The five controls derive from the base interface and inherit its cloneable members.
    list.push_back(Dual(L"IVMXToolbarButtonControl",
        Properties({{L"PartnerControl", 21}, {L"FlyOverImage", 22}, {L"Target", 23},
                    {L"TextValue", 24}, {L"Tooltip", 25}, {L"UseButton", 26}}),
        false));
    // Covers four of the button's six properties; PartnerControl and UseButton are reachable
    // through the dual interface alone.
    list.push_back(Ex(L"IVMXToolbarButtonControlEx",
        {{L"getFlyOverImage", 1}, {L"getTarget", 1}, {L"getTextValue", 1}, {L"getTooltip", 1}}));
    // The controls' own DISPIDs start at 21, above the base's 1 to 14. Siblings may reuse 21
    // because none of them inherits from another.
    list.push_back(Dual(L"IVMXToolbarLabelControl", Properties({{L"LabelText", 21}}), false));
    list.push_back(Dual(L"IVMXToolbarTextBoxControl",
        Properties({{L"DefaultText", 21}, {L"IsMultiLine", 22}}), false));
    // Left and Top are added at this level because the base interface has a width and a height but
    // no position.
    list.push_back(Dual(L"IVMXToolbarComboBoxControl",
        Properties({{L"ListItems", 21}, {L"SelectedIndex", 22}, {L"ClientSidePrefix", 23},
                    {L"ClientSideSuffix", 24}, {L"MaxItemsPerMenu", 25}, {L"MenuNumber", 26},
                    {L"Left", 27}, {L"Top", 28}}),
        false));
    list.push_back(Dual(L"IVMXToolbarSeparatorControl", Properties({{L"IsLineSeparator", 21}}), false));

    // Unlike the toolbar that leads to it, a list item is cloneable, so the default arguments stay
    // in place.
    list.push_back(Dual(L"IVMXToolbarListItem", Properties({{L"DisplayName", 1}, {L"Value", 2}})));
    list.push_back(Ex(L"IVMXToolbarListItemEx", {{L"getDisplayName", 1}, {L"getValue", 1}}));

    // Not cloneable but visible: hidden keeps its default of false, unlike the view context and
    // the debug information. Its 18 properties give 36 rows.
    list.push_back(Dual(L"IVXGridContent",
        Properties({{L"Cursor", 1}, {L"Captions", 2}, {L"PageSize", 3}, {L"StartRecordNumber", 4},
                    {L"CaptionStyle", 5}, {L"ContentStyle", 6}, {L"Title", 7}, {L"TitleStyle", 8},
                    {L"TopToolbar", 9}, {L"BottomToolbar", 10}, {L"GridColumnCollection", 11},
                    {L"Groups", 12}, {L"TableStyle", 13}, {L"DisplayRecordNumber", 14},
                    {L"IsGridAlignedWithToolbar", 15}, {L"RecordNumberStyle", 16},
                    {L"DisplayHyperlink", 17}, {L"AlternateContentStyle", 18}}),
        false));

    // Declared for clients of the grid view; the server implements neither.
    list.push_back(Dual(L"IGridColumnCollection", {
        {L"_NewEnum", -4, G, 1, true, 0, 0},
        {L"Item", 0, G, 2, true, 0, 0},
        {L"Item", 0, P, 2, false, 0, 0},
        {L"Count", 1010, G, 1, true, 0, 0},
        {L"Add", 1011, M, 1, false, 0, 0},
        {L"Remove", 1012, M, 1, false, 0, 0},
        {L"Insert", 1013, M, 2, false, 0, 0},
        {L"RemoveAll", 1014, M, 0, false, 0, 0},
        {L"EnsureCapacity", 1015, M, 1, false, 0, 0},
        {L"FindIndexOf", 1016, M, 2, true, 0, 0},
        {L"AddGridColumn", 100, M, 2, true, 0, 0},
        {L"RemoveGridColumn", 101, M, 1, false, 0, 0},
    }));
    // Takes the cloneable members by default, as the collection above does. Neither interface
    // appears in CoClasses().
    list.push_back(Dual(L"IGridColumn",
        Properties({{L"FieldName", 1}, {L"FormatPattern", 2}, {L"GroupLevel", 3},
                    {L"StyleClassName", 4}, {L"ColumnVisibility", 5}, {L"Heading", 6}})));

    return list;
}

// The values are written out, not taken from the position, so a row can move without changing what
// is expected. Numbering does not start alike: toolbar control kinds begin at 1, the other three
// enums at 0. The spelling varies too, with vxTB on the toolbar kinds and a capital Vx on the
// column visibility names.
std::vector<Enum> Enums() {
    return {
        {L"VxOverriddenPropertyEnum",
         {{L"vxOverriddenPropertyLeftLineStyle", 0}, {L"vxOverriddenPropertyRightLineStyle", 1},
          {L"vxOverriddenPropertyTopLineStyle", 2}, {L"vxOverriddenPropertyBottomLineStyle", 3},
          {L"vxOverriddenPropertyHasDropShadow", 4}, {L"vxOverriddenPropertyBackgroundColor", 5},
          {L"vxOverriddenPropertyBorderColor", 6}, {L"vxOverriddenPropertyEnableTightHorizontal", 7},
          {L"vxOverriddenPropertyFont", 8}, {L"vxOverriddenPropertyColor", 9},
          {L"vxOverriddenPropertyVisible", 10}, {L"vxOverriddenPropertyRotation", 11},
          {L"vxOverriddenPropertyStyleSheetName", 12},
          {L"vxOverriddenPropertyHorizontalAlignment", 13},
          {L"vxOverriddenPropertyEnableUnderlaySection", 14}}},
        {L"VxRuntimeParagraphElementKindEnum",
         {{L"vxRuntimeParagraphElementKindInvalid", 0}, {L"vxRuntimeParagraphElementKindField", 1},
          {L"vxRuntimeParagraphElementKindText", 2}, {L"vxRuntimeParagraphElementKindTab", 3}}},
        {L"VxToolbarControlKindEnum",
         {{L"vxTBSeparatorControl", 1}, {L"vxTBButtonControl", 2}, {L"vxTBLabelControl", 3},
          {L"vxTBTextBoxControl", 4}, {L"vxTBComboBoxControl", 5}}},
        {L"VxColumnVisibilityEnum",
         {{L"VxColumnVisibilityFlat", 0}, {L"VxColumnVisibilityGroup", 1}, {L"VxColumnVisibilityAll", 2}}},
    };
}

// Pairs a class name with the name of its interface. The second string repeats a name from
// Interfaces(), and nothing in this file ties the two together, so a rename has to be made in both
// places. The names need not match: RuntimeFont goes with IVMXFont and RuntimeTabStop with
// IVMXTabStop. The base interfaces of the paragraph elements and toolbar controls have no row, nor
// do the Ex interfaces.
std::vector<CoClass> CoClasses() {
    return {
        {L"PageObjectInstance", L"IVMXPageObjectInstance"},
        {L"SectionInstance", L"IVMXSectionInstance"},
        {L"SubreportContext", L"IVMXSubreportContext"},
        {L"RuntimeBorder", L"IVMXRuntimeBorder"},
        {L"RuntimeFont", L"IVMXFont"},
        {L"RuntimeFontColor", L"IVMXRuntimeFontColor"},
        {L"RuntimeIndentAndSpacingFormat", L"IVMXIndentAndSpacingFormat"},
        {L"RuntimeStringFieldFormat", L"IVMXStringFieldFormat"},
        {L"RuntimeParagraph", L"IVMXRuntimeParagraph"},
        {L"RuntimeTabStop", L"IVMXTabStop"},
        {L"TextLine", L"IVMXTextLine"},
        {L"TabUnit", L"IVMXTabUnit"},
        {L"RuntimeParagraphTextElement", L"IVMXRuntimeParagraphTextElement"},
        {L"RuntimeParagraphTabElement", L"IVMXRuntimeParagraphTabElement"},
        {L"GroupTree", L"IVMXGroupTree"},
        {L"GroupTreeNode", L"IVMXGroupTreeNode"},
        {L"GroupTreeNodeID", L"IVMXGroupTreeNodeID"},
        {L"ViewContext", L"IVXViewContext"},
        {L"DebugInformation", L"IVXDebugInformation"},
        {L"Toolbar", L"IVMXToolbar"},
        {L"ToolbarButtonControl", L"IVMXToolbarButtonControl"},
        {L"ToolbarLabelControl", L"IVMXToolbarLabelControl"},
        {L"ToolbarTextBoxControl", L"IVMXToolbarTextBoxControl"},
        {L"ToolbarComboBoxControl", L"IVMXToolbarComboBoxControl"},
        {L"ToolbarSeparatorControl", L"IVMXToolbarSeparatorControl"},
        {L"ToolbarListItem", L"IVMXToolbarListItem"},
        {L"VXGridContent", L"IVXGridContent"},
    };
}

}  // namespace

// The tables are built on the first call and live until the program ends, so callers may keep the
// reference. Initialising a local static is thread-safe in C++11 and later. The record goes in by
// name alone; its layout is checked by the assertions at the top.
const Family& PageFamily() {
    static const Family family{L"Page", Interfaces(), Enums(), CoClasses(), {L"_VXParagraphElement"}};
    return family;
}

}  // namespace typelib_tables
