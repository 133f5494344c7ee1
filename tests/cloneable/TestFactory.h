// The host's object factory for the test classes: makes a leaf or a node for its XML type name.
#pragma once

#include <windows.h>

#include <cwchar>

#include "Orvane.h"
#include "TestClasses.h"
#include "TestComObject.h"

// Creates a node or leaf by comparing the requested XML type name, case included, with the two
// literals, and refuses other names or null with CLASS_E_CLASSNOTAVAILABLE. Each request raises
// the created count, even one that fails.
class TestFactory final : public TestComObject<TestFactory, IXmlObjectFactory> {
public:
    static TestFactory* Create() { return new TestFactory; }
    bool Answers(REFIID iid) const { return iid == IID_IXmlObjectFactory; }

    STDMETHODIMP CreateObject(BSTR typeName, BSTR /*version*/, REFIID iid, void** object) override
    {
        *object = nullptr;
        ++created;
        if (typeName && std::wcscmp(typeName, kNodeType) == 0)
            return Make<CTestNode>(iid, object);
        if (typeName && std::wcscmp(typeName, kLeafType) == 0)
            return Make<CTestLeaf>(iid, object);
        return CLASS_E_CLASSNOTAVAILABLE;
    }

    int created = 0;

private:
    template <class T>
    static HRESULT Make(REFIID iid, void** object)
    {
        T* made = nullptr;
        HRESULT hr = CreateTestObject(&made);
        if (FAILED(hr))
            return hr;
        // QueryInterface takes the caller's reference and Release drops the one from
        // CreateTestObject, so an object lacking the interface is destroyed here.
        hr = made->QueryInterface(iid, object);
        made->Release();
        return hr;
    }
};
