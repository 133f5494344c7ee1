/*
 * Builds COM error objects without letting an exception out, and finds the name of the module that
 * reports them. CreateErrorObject runs CreateInto, which makes a rich object or, failing that, a
 * system one, and then fills it. The rich setters carry code, place and inner error; the
 * ICreateErrorInfo setters carry GUID and help and set description and source on either kind.
 * CreateModuleErrorObject supplies ModuleFileName's result as the source.
 */
#include "ErrorObject.h"

#include <exception>

namespace {

// The fields of a non-rich error, read to make its rich copy.
struct PlainErrorFields {
    _bstr_t description;
    _bstr_t source;
    _bstr_t helpFile;
    GUID guid = GUID_NULL;
    DWORD helpContext = 0;
};

PlainErrorFields ReadPlainError(IErrorInfo* error)
{
    PlainErrorFields fields;
    BSTR text = nullptr;
    if (SUCCEEDED(error->GetDescription(&text)))
        fields.description = _bstr_t(text, false);
    // A failed call may have left something in the field, so it is set back.
    if (FAILED(error->GetGUID(&fields.guid)))
        fields.guid = GUID_NULL;
    if (FAILED(error->GetHelpContext(&fields.helpContext)))
        fields.helpContext = 0;
    // The field now owns the string; clearing the pointer keeps two wrappers from freeing it
    // should the next getter write nothing.
    text = nullptr;
    if (SUCCEEDED(error->GetHelpFile(&text)))
        fields.helpFile = _bstr_t(text, false);
    text = nullptr;
    if (SUCCEEDED(error->GetSource(&text)))
        fields.source = _bstr_t(text, false);
    return fields;
}

// The setters take BSTRs: the caller's texts are copied into real ones first.
BSTR AsBstr(const _bstr_t& holder)
{
    // The pointer belongs to holder and is valid only as long as holder keeps it.
    return static_cast<wchar_t*>(holder);
}

void CreateInto(IErrorInfoPtr& out, HRESULT hr, const wchar_t* description, const wchar_t* source,
                const wchar_t* file, long line, REFGUID guid, const wchar_t* helpFile, DWORD helpContext,
                HRESULT innerHr, IErrorInfo* inner)
{
    IRichErrorInfoPtr rich;
    ICreateErrorInfoPtr create;
    IRichErrorInfo* created = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_RichErrorObject, nullptr, CLSCTX_ALL, __uuidof(IRichErrorInfo),
                                   reinterpret_cast<void**>(&created)))) {
        // Attach takes over the reference from CoCreateInstance; the assignments below query for
        // their interfaces and add their own.
        rich.Attach(created);
        create = rich;
        out = rich;
    } else {
        ICreateErrorInfo* system = nullptr;
        if (SUCCEEDED(CreateErrorInfo(&system))) {
            create.Attach(system);
            // In both branches out is set before a text is copied, so a later exception still
            // leaves the caller an object.
            out = create;
        }
    }
    if (!out)
        return;

    _bstr_t descriptionText(description);
    _bstr_t sourceText(source);
    if (rich) {
        IRichErrorInfoPtr innerRich;
        if (inner) {
            innerRich = inner;
            if (!innerRich) {
                const PlainErrorFields fields = ReadPlainError(inner);
                // This nested call has a null inner error, so it goes no deeper. If it yields a
                // system object, the query in the assignment gives null and the new error has no
                // inner one.
                innerRich = CreateErrorObject(innerHr, fields.description, fields.source, nullptr, -1,
                                              fields.guid, fields.helpFile, fields.helpContext, 0, nullptr);
            }
        }
        _bstr_t fileText(file);
        rich->put_HResult(hr);
        rich->put_Source(AsBstr(sourceText));
        rich->put_Description(AsBstr(descriptionText));
        rich->put_File(AsBstr(fileText));
        rich->put_Line(line);
        rich->put_InnerError(innerRich);
    }
    // Applies to a rich object that does not offer ICreateErrorInfo.
    if (!create)
        return;
    create->SetDescription(AsBstr(descriptionText));
    create->SetSource(AsBstr(sourceText));
    create->SetGUID(guid);
    create->SetHelpContext(helpContext);
    _bstr_t helpFileText(helpFile);
    create->SetHelpFile(AsBstr(helpFileText));
}

}  // namespace

IErrorInfoPtr CreateErrorObject(HRESULT hr, const wchar_t* description, const wchar_t* source,
                                const wchar_t* file, long line, REFGUID guid, const wchar_t* helpFile,
                                DWORD helpContext, HRESULT innerHr, IErrorInfo* inner) noexcept
{
    IErrorInfoPtr out;
    try {
        CreateInto(out, hr, description, source, file, line, guid, helpFile, helpContext, innerHr, inner);
    } catch (const _com_error&) {
        // The object stays as far as it got.
    } catch (const std::exception&) {
    }
    return out;
}

IErrorInfoPtr CreateModuleErrorObject(DWORD, HRESULT hr, const wchar_t* description, const wchar_t* file,
                                      long line, HRESULT innerHr, IErrorInfo* inner) noexcept
{
    wchar_t source[MAX_PATH];
    ModuleFileName(MAX_PATH, source);
    return CreateErrorObject(hr, description, source, file, line, GUID_NULL, nullptr, 0, innerHr, inner);
}

void ModuleFileName(DWORD size, wchar_t* buffer) noexcept
{
    if (!buffer || size == 0)
        return;
    // The early returns below leave this empty text.
    buffer[0] = L'\0';
    HMODULE module = nullptr;
    // The address of this very function selects the module it is linked into, not the program of
    // the process. The reference count is unchanged, so the handle needs no FreeLibrary.
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(&ModuleFileName), &module))
        return;
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    // A length of MAX_PATH means that the path was truncated.
    if (length == 0 || length >= MAX_PATH)
        return;
    const wchar_t* name = path;
    for (const wchar_t* p = path; *p; ++p) {
        // "C:\Apps\Tool.dll" leaves "Tool.dll"; the colon covers "C:Tool.dll".
        if (*p == L'\\' || *p == L'/' || *p == L':')
            name = p + 1;
    }
    lstrcpynW(buffer, name, static_cast<int>(size));
}
