/*
 * Turns a field-format record into a recipe: CreateComObject builds an object from it at once,
 * while Recipe keeps one copy in an arena for the field objects that refer to the record. The
 * constructor and destructor add and remove one record in the shared factory cache, so the two
 * must stay paired.
 */
#include "EPFFieldFormat.h"

#include "ErrorReporting.h"
#include "FieldFormatFactoryCache.h"
#include "atl/CComPtr.h"

#include <new>

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFFieldFormat";
}

CEPFFieldFormat::CEPFFieldFormat() noexcept
{
    g_FieldFormatFactoryCache.AddRecord();
}

CEPFFieldFormat::~CEPFFieldFormat()
{
    g_FieldFormatFactoryCache.RemoveRecord();
}

FieldFormatRecipe CEPFFieldFormat::Contents() const
{
    FieldFormatRecipe recipe;
    recipe.factory = g_FieldFormatFactoryCache.Factory();  // this record keeps it cached
    if (!recipe.factory)
        RaiseNestedError(0, E_FAIL, L"FieldFormat class factory not found", kFile, 78, nullptr);
    if (m_stringFormat) {
        recipe.hasStringFormat = true;
        recipe.firstLineIndent = m_stringFormat->firstLineIndent;
        recipe.leftIndent = m_stringFormat->leftIndent;
        recipe.rightIndent = m_stringFormat->rightIndent;
    }
    return recipe;
}

bool CEPFFieldFormat::CreateComObject(IVMXFieldFormat** out) const
{
    if (!out)
        return false;
    *out = MakeFieldFormat(Contents()).Detach();
    return true;
}

const FieldFormatRecipe* CEPFFieldFormat::Recipe(StringArena& arena) const
{
    // The arena matters only on the first call; later calls return the same pointer until
    // SetStringFormat clears it, so callers must stay with one arena.
    if (m_recipe)
        return m_recipe;
    const FieldFormatRecipe contents = Contents();
    FieldFormatRecipe* kept = arena.AllocateRecords<FieldFormatRecipe>();
    // The field objects may outlive this record and its hold on the cache, so the arena takes its
    // own hold on the factory before the recipe is handed out.
    if (!kept || !arena.KeepAlive(contents.factory))
        CheckHResult(kFile, 80, E_OUTOFMEMORY);
    m_recipe = new (kept) FieldFormatRecipe(contents);
    return m_recipe;
}
