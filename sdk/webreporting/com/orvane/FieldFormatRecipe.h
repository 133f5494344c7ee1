// A field object's field format that the import leaves to be made when it is first needed: the
// recipe says what it is made of (an object of the outside field-format class with, when the
// stream gave one, a string format with its indents); the field makes it on its first read, copy
// or save, so that a page whose field formats nobody reads never makes them. Made, it is the same
// as the one the import would have handed over: clients cannot tell the two apart.
#pragma once

#include <windows.h>
#include <unknwn.h>

#include "Orvane.h"
#include "PropertyAccessors.h"
#include "atl/CComPtr.h"

// Kept in the string arena of the page it was read for, which keeps the class object alive
// (StringArena::KeepAlive) as long as a field may use it.
struct FieldFormatRecipe {
    IClassFactory* factory = nullptr;  // the outside field-format class
    bool hasStringFormat = false;
    LONG firstLineIndent = 0;
    LONG leftIndent = 0;
    LONG rightIndent = 0;
};

// A new field format from the recipe, with its string format when the recipe has one. A failed
// creation or setter is raised as _com_error with the import's places.
CComPtr<IVMXFieldFormat> MakeFieldFormat(const FieldFormatRecipe& recipe);

// The field format member of a field object: held as set (put or loaded), or made from the
// import's recipe when none was set since; made into a holder of its own and published
// (property_access::MakeOnFirstRead), so that threads reading a new object at once get one.
class RecipeFieldFormat {
public:
    // The import's recipe, kept by the caller's arena as long as the object lives.
    void SetRecipe(const FieldFormatRecipe* recipe) noexcept { m_recipe = recipe; }

    // The dispatch accessors: the getter makes the format first when the recipe is pending (a
    // null out-pointer gives E_POINTER before that); the setter drops the recipe.
    HRESULT Get(IVMXFieldFormat** out, const wchar_t* file, long line) noexcept;
    HRESULT Put(IVMXFieldFormat* format) noexcept;

    // Makes the format when the recipe is pending, before a copy, save or load takes the held one
    // (a load then replaces it as it replaces any held format); raises a failure as _com_error.
    void Ensure();

    // The held format, for the property table's entry.
    CComPtr<IVMXFieldFormat>& Held() noexcept { return m_held; }

    // For a Clone's new object that shares the arena (CopyWalker.h): while no format is made, a
    // recipe of the arena is handed over as it is, for the new object to make a format of its own
    // when it first needs one; true when it was.
    template <class Arena>
    bool HandPendingTo(RecipeFieldFormat& theirs, const Arena& arena) const noexcept
    {
        const FieldFormatRecipe* recipe = m_recipe;
        if (m_held || !recipe || !arena.Contains(recipe))
            return false;
        theirs.m_recipe = recipe;
        return true;
    }

private:
    void Make(CComPtr<IVMXFieldFormat>& made) const;
    void ForgetRecipeOnceHeld() noexcept;

    const FieldFormatRecipe* m_recipe = nullptr;
    CComPtr<IVMXFieldFormat> m_held;
};
