// Puts a refusing class object of its own in place of a registered class, in this process and for
// the life of the object: COM finds a class object that the process registered before it looks in
// the registry, for CoGetClassObject and CoCreateInstance alike.
//
//     BlockedClass noInstances(CLSID_Foo, BlockedClass::Instances, CLASS_E_CLASSNOTAVAILABLE);
//         // the class object is there, each instance it is asked for fails with the HRESULT
//     BlockedClass noClassObject(CLSID_Foo, BlockedClass::ClassObject, E_ACCESSDENIED);
//         // asking for the class object fails with the HRESULT
#pragma once

#include <gtest/gtest.h>

#include <windows.h>
#include <unknwn.h>

#include "ProcessClassFactory.h"

class BlockedClass {
public:
    enum Refused { Instances, ClassObject };

    BlockedClass(const CLSID& clsid, Refused refused, HRESULT hr) : factory_(refused, hr)
    {
        EXPECT_EQ(S_OK, CoRegisterClassObject(clsid, &factory_, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_));
    }
    ~BlockedClass()
    {
        if (cookie_)
            CoRevokeClassObject(cookie_);
    }
    BlockedClass(const BlockedClass&) = delete;
    BlockedClass& operator=(const BlockedClass&) = delete;

private:
    class Factory final : public ProcessClassFactory {
    public:
        Factory(Refused refused, HRESULT hr) : refused_(refused), hr_(hr) {}
        STDMETHODIMP CreateInstance(IUnknown*, REFIID, void** ppv) override
        {
            if (ppv)
                *ppv = nullptr;
            return hr_;
        }

    private:
        HRESULT ClassFactoryRefusal() const override { return refused_ == ClassObject ? hr_ : S_OK; }

        Refused refused_;
        HRESULT hr_;
    };

    Factory factory_;
    DWORD cookie_ = 0;
};
