// Identifies a rendering for diagnosis: the print job, the process, the debug record and the time
// stamp of the report's data. Attached to a page or group tree through IVXDebugInfo; it refers to
// neither.
//
// The time stamp is held twice (CurrentString): the copy that put_DataDateTimeStamp made, owned
// and freed by the object, and the current value that the getters answer. setDataDateTimeStamp
// (IVXDebugInformationEx) and the import point the current value at a string of their own without
// copying and leave the owned copy as it was.
//
// The import fills the object in C++, without going through the interfaces:
//
//     CComObject<CDebugInformation>* info = nullptr;
//     CheckHResult(file, line, CComObject<CDebugInformation>::CreateInstance(&info));
//     CDebugInformation::ImportRecord values;
//     values.printJobID = record.PrintJobID;
//     ...
//     values.dataDateTimeStamp = record.DataDateTimeStamp;  // a pointer into the string arena
//     info->Import(values, arena);          // arena: the StringArenaRef the string lives in
//
// The object keeps a reference to that arena, so the string stays valid as long as it lives.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include "ClassKit.h"
#include "CurrentString.h"
#include "Orvane.h"
#include "StringArenaRef.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/ISupportErrorInfoImpl.h"

class CDebugInformation
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CDebugInformation, &CLSID_DebugInformation>,
      public ISupportErrorInfoImpl<&IID_IVXDebugInformation>,
      public ClassDispatch<IVXDebugInformation, &IID_IVXDebugInformation>,
      public IVXDebugInformationEx {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CDebugInformation)
        COM_INTERFACE_ENTRY(IVXDebugInformation)
        COM_INTERFACE_ENTRY(IVXDebugInformationEx)
        COM_INTERFACE_ENTRY2(IDispatch, IVXDebugInformation)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    // What the import writes; all zero or null on a new object.
    struct ImportRecord {
        long printJobID = 0;
        long processID = 0;
        long debugRecordID = 0;
        const wchar_t* dataDateTimeStamp = nullptr;  // the current value, not copied
    };

    // The import's way in: stores the three numbers, points the current time stamp at the given
    // string (the owned copy stays as it is) and keeps a reference to the arena the string points
    // into (an empty holder when it points elsewhere).
    void Import(const ImportRecord& record, const StringArenaRef& arena) noexcept;

    // IVXDebugInformation
    STDMETHOD(get_PrintJobID)(long* pVal) override;
    STDMETHOD(put_PrintJobID)(long newVal) override;
    STDMETHOD(get_ProcessID)(long* pVal) override;
    STDMETHOD(put_ProcessID)(long newVal) override;
    STDMETHOD(get_DebugRecordID)(long* pVal) override;
    STDMETHOD(put_DebugRecordID)(long newVal) override;
    STDMETHOD(get_DataDateTimeStamp)(BSTR* pVal) override;
    STDMETHOD(put_DataDateTimeStamp)(BSTR newVal) override;

    // IVXDebugInformationEx: the current value itself; the setter keeps the caller's pointer.
    STDMETHOD(getDataDateTimeStamp)(LPWSTR* pVal) override;
    STDMETHOD(setDataDateTimeStamp)(LPWSTR newVal) override;

private:
    long m_printJobID = 0;
    long m_processID = 0;
    long m_debugRecordID = 0;
    CurrentString m_dataDateTimeStamp;
    StringArenaRef m_arena;
};
