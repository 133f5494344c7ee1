#include "IVMXTextObjectInstanceImpl.h"

#include <cwchar>
#include <new>

#include "CRuntimeFont.h"
#include "CRuntimeFontColor.h"
#include "CRuntimeParagraph.h"
#include "CTextLine.h"
#include "CVMXIndentAndSpacingFormat.h"
#include "ObjectCreation.h"
#include "StringArenaRef.h"

namespace text_object {

namespace {

// The characters of every text run of the list; tab runs and empty texts add nothing.
void AppendRuns(const _VXParagraphElement* run, ObjectTextBuffer& text)
{
    for (; run; run = run->pNext) {
        if (!run->isTabElement && run->pText && *run->pText)
            text.AppendString(run->pText);
    }
}

template <class Collection>
long CountOf(Collection* collection, long line)
{
    long count = 0;
    CheckHResult(kLayerFile, line, collection->get_Count(&count));
    return count;
}

// The item at the index; a failure or a null item is raised at the line.
template <class Item, class Collection>
CComPtr<Item> ItemAt(Collection* collection, long index, long line)
{
    CComPtr<Item> item;
    CheckHResult(kLayerFile, line, collection->get_Item(index, &item));
    if (!item)
        CheckHResult(kLayerFile, line, E_FAIL);
    return item;
}

// The runs of a line; null for a line without them, and for a line that does not answer its Ex
// interface or fails to hand them out.
_VXParagraphElement* RunsOf(IVMXTextLine* line)
{
    CComPtr<IVMXTextLineEx> ex;
    _VXParagraphElement* runs = nullptr;
    if (SUCCEEDED(ex.QueryFrom(line)) && FAILED(ex->getParagraphElements(&runs)))
        runs = nullptr;
    return runs;
}

// The runs of every tab unit of the line, in order; a tab unit that does not answer its Ex
// interface adds nothing.
void AppendTabUnits(IVMXTextLine* line, ObjectTextBuffer& text)
{
    CComPtr<IVMXTabUnits> units;
    CheckHResult(kLayerFile, 366, line->get_TabUnits(&units));
    if (!units)
        CheckHResult(kLayerFile, 366, E_FAIL);
    const long count = CountOf(units.p, 371);
    for (long i = 0; i < count; ++i) {
        CComPtr<IVMXTabUnit> unit = ItemAt<IVMXTabUnit>(units.p, i, 376);
        CComPtr<IVMXTabUnitEx> ex;
        if (FAILED(ex.QueryFrom(unit)))
            continue;
        _VXParagraphElement* runs = nullptr;
        CheckHResult(kLayerFile, 385, ex->getParagraphElements(&runs));
        AppendRuns(runs, text);
    }
}

// Raises E_OUTOFMEMORY at the line when the allocation failed.
template <class P>
P* Allocated(P* p, long line)
{
    if (!p)
        CheckHResult(kLayerFile, line, E_OUTOFMEMORY);
    return p;
}

// The one run of a default line: the text copied into the arena (up to its first NUL), no joins,
// white space where the character is a space, character spacing 1 and the font colour, which the
// arena keeps alive. Raises E_OUTOFMEMORY, or std::bad_alloc from the arena.
_VXParagraphElement* MakeRun(const StringArenaRef& arena, const wchar_t* text, IVMXRuntimeFontColor* fontColor)
{
    const std::size_t length = text ? std::wcslen(text) : 0;
    if (length >= 0x7FFFFFFFu / sizeof(wchar_t))
        CheckHResult(kLayerFile, 234, E_OUTOFMEMORY);
    wchar_t* chars = Allocated(arena->AllocateRecords<wchar_t>(length + 1), 234);
    unsigned char* joins = Allocated(arena->AllocateRecords<unsigned char>(length + 1), 235);
    unsigned char* blanks = Allocated(arena->AllocateRecords<unsigned char>(length + 1), 235);
    _VXParagraphElement* run = Allocated(arena->AllocateRecords<_VXParagraphElement>(), 236);
    if (!arena->KeepAlive(fontColor))
        CheckHResult(kLayerFile, 237, E_OUTOFMEMORY);
    for (std::size_t i = 0; i < length; ++i) {
        chars[i] = text[i];
        joins[i] = 0;
        blanks[i] = text[i] == L' ' ? 1 : 0;
    }
    chars[length] = L'\0';
    *run = _VXParagraphElement{};
    run->CharacterSpacing = 1;
    run->pText = chars;
    run->arraySize = static_cast<unsigned long>(length);
    run->pNeedsToJoinTheNext = joins;
    run->pIsWhiteSpace = blanks;
    run->pFontColor = fontColor;
    return run;
}

}  // namespace

void AppendParagraphsText(IVMXRuntimeParagraphs* paragraphs, ObjectTextBuffer& text)
{
    if (!paragraphs)
        return;
    const long paragraphCount = CountOf(paragraphs, 333);
    for (long p = 0; p < paragraphCount; ++p) {
        CComPtr<IVMXRuntimeParagraph> paragraph = ItemAt<IVMXRuntimeParagraph>(paragraphs, p, 338);
        CComPtr<IVMXTextLines> lines;
        CheckHResult(kLayerFile, 343, paragraph->get_TextLines(&lines));
        if (!lines)
            CheckHResult(kLayerFile, 343, E_FAIL);
        const long lineCount = CountOf(lines.p, 348);
        for (long l = 0; l < lineCount; ++l) {
            CComPtr<IVMXTextLine> line = ItemAt<IVMXTextLine>(lines.p, l, 353);
            if (_VXParagraphElement* runs = RunsOf(line))
                AppendRuns(runs, text);
            else
                AppendTabUnits(line, text);
            if (l < lineCount - 1)
                text.Append(L"\r\n", 2);
        }
    }
}

void AddDefaultParagraph(IVMXRuntimeParagraphs* paragraphs, const wchar_t* text)
{
    CComPtr<IVMXRuntimeParagraph> paragraph;
    CheckHResult(kLayerFile, 183, CreateObject<CRuntimeParagraph>(paragraph));
    CComPtr<IVMXIndentAndSpacingFormat> format;
    CheckHResult(kLayerFile, 187, CreateObject<CVMXIndentAndSpacingFormat>(format));
    CheckHResult(kLayerFile, 191, paragraph->put_IndentAndSpacingFormat(format));
    CheckHResult(kLayerFile, 193, paragraphs->Add(paragraph));

    CComPtr<IVMXTextLines> lines;
    CheckHResult(kLayerFile, 196, paragraph->get_TextLines(&lines));
    CComPtr<CComObject<CTextLine>> line;
    CheckHResult(kLayerFile, 201, CreateObject<CTextLine>(line));
    CheckHResult(kLayerFile, 204, lines->Add(line->GetMainInterface()));

    CComPtr<IVMXRuntimeFontColor> fontColor;
    CheckHResult(kLayerFile, 216, CreateObject<CRuntimeFontColor>(fontColor));
    CComPtr<IVMXFont> font;
    CheckHResult(kLayerFile, 220, CreateObject<CRuntimeFont>(font));
    CheckHResult(kLayerFile, 223, fontColor->put_Font(font));
    CheckHResult(kLayerFile, 228, font->put_Size(CY{}));

    // The run with its text and flags, in an arena of its own that the line keeps.
    try {
        StringArenaRef arena = StringArenaRef::Create();
        line->Import({MakeRun(arena, text, fontColor)}, arena);
    } catch (const std::bad_alloc&) {
        CheckHResult(kLayerFile, 232, E_OUTOFMEMORY);
    }
}

}  // namespace text_object
