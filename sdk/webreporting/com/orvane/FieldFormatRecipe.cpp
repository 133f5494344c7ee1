#include "FieldFormatRecipe.h"

#include "CVMXIndentAndSpacingFormat.h"
#include "CVMXStringFieldFormat.h"
#include "ErrorReporting.h"
#include "ObjectCreation.h"

namespace {

// The import's places of the two builds.
constexpr const wchar_t* kFieldFormatFile = L"EPFObjectModel/EPFFieldFormat";
constexpr const wchar_t* kStringFormatFile = L"EPFObjectModel/EPFStringFormat";

CComPtr<IVMXStringFieldFormat> MakeStringFormat(const FieldFormatRecipe& recipe)
{
    CComPtr<IVMXIndentAndSpacingFormat> indents;
    CheckHResult(kStringFormatFile, 69, (CreateObject<CVMXIndentAndSpacingFormat, IVMXIndentAndSpacingFormat>(indents)));
    CheckHResult(kStringFormatFile, 73, indents->put_FirstLineIndent(recipe.firstLineIndent));
    CheckHResult(kStringFormatFile, 74, indents->put_LeftIndent(recipe.leftIndent));
    CheckHResult(kStringFormatFile, 75, indents->put_RightIndent(recipe.rightIndent));
    CComPtr<IVMXStringFieldFormat> format;
    CheckHResult(kStringFormatFile, 78, (CreateObject<CVMXStringFieldFormat, IVMXStringFieldFormat>(format)));
    CheckHResult(kStringFormatFile, 82, format->put_IndentAndSpacingFormat(indents));
    return format;
}

}  // namespace

CComPtr<IVMXFieldFormat> MakeFieldFormat(const FieldFormatRecipe& recipe)
{
    CComPtr<IVMXFieldFormat> format;
    CheckHResult(kFieldFormatFile, 80,
                 recipe.factory->CreateInstance(nullptr, IID_IVMXFieldFormat, reinterpret_cast<void**>(&format)));
    if (recipe.hasStringFormat)
        format->put_StringFormat(MakeStringFormat(recipe));
    return format;
}

HRESULT RecipeFieldFormat::Get(IVMXFieldFormat** out, const wchar_t* file, long line) noexcept
{
    const HRESULT hr = property_access::GetMadeOnFirstRead(
        m_held, out, {file, line, line, property_access::NullOut::First},
        [&](CComPtr<IVMXFieldFormat>& made) { Make(made); });
    ForgetRecipeOnceHeld();
    return hr;
}

HRESULT RecipeFieldFormat::Put(IVMXFieldFormat* format) noexcept
{
    m_recipe = nullptr;
    m_held = format;
    return S_OK;
}

void RecipeFieldFormat::Ensure()
{
    property_access::MakeOnFirstRead(m_held, [&](CComPtr<IVMXFieldFormat>& made) { Make(made); });
    ForgetRecipeOnceHeld();
}

void RecipeFieldFormat::Make(CComPtr<IVMXFieldFormat>& made) const
{
    if (const FieldFormatRecipe* recipe = m_recipe)
        made = MakeFieldFormat(*recipe);
}

void RecipeFieldFormat::ForgetRecipeOnceHeld() noexcept
{
    // The held format is the field's from now on: a load that replaces it, or a setter, must not
    // find the recipe again. Every thread that gets here writes the same null.
    if (m_held && m_recipe)
        InterlockedExchangePointer(reinterpret_cast<void* volatile*>(const_cast<FieldFormatRecipe**>(&m_recipe)), nullptr);
}
