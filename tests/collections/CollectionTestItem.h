// The items the collection tests store: small in-process COM objects of a test server
// (OrvaneCollectionTestItems.dll) that stand in for the report objects, sections, text lines and
// the other item classes.
//
// A collection calls its items only through QueryInterface, AddRef, Release and the item
// interface's Clone and Equals, so a test item needs nothing more of an item interface than those
// slots where the interface has them: right after IDispatch (Clone, CopyTo, Equals, ClassName) in
// most item interfaces, after the eighteen drawing members in the line, box and grid-line ones.
// A test item answers every item interface of its layout with that one vtable, which is also
// its IUnknown and IDispatch (a script reaches its Name through IDispatch). It also answers
// ISPersistXml (xsi:type "OrvaneCollTest.Item" or "OrvaneCollTest.DrawingItem", its name as the
// attribute "Name"), ISupportErrorInfo, and ITestItemControl, through which a test sets it up.
//
// Equals compares names and counts its calls; Clone makes an item of the same layout and name.
#pragma once

#include <windows.h>
#include <oaidl.h>

// ProgIDs: "OrvaneCollTest.Item" and "OrvaneCollTest.DrawingItem", each also with the suffix ".2"
// under which the XML load creates an object that saved version "2".
// {6C0E3B52-8F31-4F6E-9D1A-2B7C5E9A1F01}
inline constexpr CLSID CLSID_CollectionTestItem = {
    0x6c0e3b52, 0x8f31, 0x4f6e, {0x9d, 0x1a, 0x2b, 0x7c, 0x5e, 0x9a, 0x1f, 0x01}};
// {6C0E3B52-8F31-4F6E-9D1A-2B7C5E9A1F02}
inline constexpr CLSID CLSID_CollectionTestDrawingItem = {
    0x6c0e3b52, 0x8f31, 0x4f6e, {0x9d, 0x1a, 0x2b, 0x7c, 0x5e, 0x9a, 0x1f, 0x02}};
// {6C0E3B52-8F31-4F6E-9D1A-2B7C5E9A1F03}
inline constexpr IID IID_ITestItemControl = {
    0x6c0e3b52, 0x8f31, 0x4f6e, {0x9d, 0x1a, 0x2b, 0x7c, 0x5e, 0x9a, 0x1f, 0x03}};

struct ITestItemControl : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetName(const wchar_t* name) = 0;
    // *name: a new BSTR the caller frees.
    virtual HRESULT STDMETHODCALLTYPE GetName(BSTR* name) = 0;
    // Failures that the item's Clone and Equals answer from now on (S_OK for none). A failing
    // Equals leaves an error object whose description is the item's name.
    virtual HRESULT STDMETHODCALLTYPE SetFailures(HRESULT clone, HRESULT equals) = 0;
    // FALSE: QueryInterface no longer answers ISPersistXml.
    virtual HRESULT STDMETHODCALLTYPE SetPersistable(BOOL persistable) = 0;
    virtual long STDMETHODCALLTYPE EqualsCalls() = 0;
};
