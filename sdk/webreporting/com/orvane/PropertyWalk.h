// One property table per class drives copy, compare, XML save and XML load. A new class is built
// from this comment and the border (CRuntimeBorder.h/.cpp): its accessors, one property table, its
// members, nothing else.
//
// The class kit (ClassKit.h, Cloneable.h, ISXmlSerializableImpl.h):
//
//     class CRuntimeBorder
//         : public CComObjectRootEx<CComMultiThreadModelNoCS>,
//           public CComCoClass<CRuntimeBorder, &CLSID_RuntimeBorder>,
//           public ISupportErrorInfoImpl<&IID_IVMXRuntimeBorder>,
//           public ISXmlSerializableImpl<CRuntimeBorder, &g_RuntimeBorderXmlTypeName>,
//           public Cloneable<CRuntimeBorder, ClassDispatch<IVMXRuntimeBorder, &IID_IVMXRuntimeBorder>,
//                            IVMXRuntimeBorder> {
//     public:
//         DECLARE_NO_REGISTRY()
//         BEGIN_COM_MAP(CRuntimeBorder) ... END_COM_MAP()
//         DECLARE_MAIN_INTERFACE(IVMXRuntimeBorder)
//         DECLARE_PROPERTY_WALK(IVMXRuntimeBorder)     // the worker and the serializer
//         ... accessors (PropertyAccessors.h) ...
//         template <class Walker> void WalkProperties(Walker& w) { ... }
//     };
//
// ClassDispatch<I, &IID_I> is the dispatch base over the type library. The persistence base takes
// the class's registered name (ClassXmlTypeNames.h) as its second argument. DECLARE_PROPERTY_WALK(Own)
// declares the worker (CopyOrCompare, through WalkCopyOrCompare<Own>) and the serializer
// (SerializeXml, through WalkSerializeXml); a class that is cloneable but not persisted declares the
// worker alone with DECLARE_COPY_OR_COMPARE_WALK(Own). Own is the interface the table's accessors
// belong to: the class's own interface, also when Cloneable's interface is a family's.
//
// The table names each property once, in its fixed order; layers walk base first:
//
//     template <class Walker>
//     void WalkProperties(Walker& w)
//     {
//         using B = IVMXRuntimeBorder;
//         w.Value(L"OverriddenInfo", m_overriddenInfo, &B::get_OverriddenInfo, &B::put_OverriddenInfo);
//         w.Enum(L"LeftLineStyle", m_leftLineStyle, CLineStyleEnumTagMap::Instance(),
//                &B::get_LeftLineStyle, &B::put_LeftLineStyle);
//         w.Flag(L"HasDropShadow", m_hasDropShadow, &B::get_HasDropShadow, &B::put_HasDropShadow);
//         ...
//     }
//
// Entry kinds; each takes the XML tag (null: not persisted), the member, and the getter and setter
// of an interface the walked object answers:
//   Value    long, int, short, double, OLE_COLOR or an enum stored as a number; XML by the
//            member's type (long and unsigned as long, int, short, double).
//   Enum     an enum member with its tag map; XML as the tag word.
//   Flag     a one-byte flag answered as VARIANT_BOOL; compared as truth values, copied as
//            VARIANT_TRUE or VARIANT_FALSE, XML "true" or "false". A flag kept as the 16-bit value
//            that was put: WalkVariantBoolFlag (VariantBoolFlag.h).
//   String   an owned string (CComBSTR); copied from and compared with it.
//   Twin     a twin string (CurrentString: the current pointer the getters answer and the owned
//            copy); copied (handed to the setter as a BSTR), compared and saved from the current
//            value, which none of them changes. The load makes the loaded owned twin current; a
//            twin that is not persisted (null tag) keeps its value as an owned copy. Without the
//            accessor pair (w.Twin(nullptr, m_member)) it is neither copied, compared nor saved.
//            Accessors: property_access::GetTwin, PutTwin, GetTwinPointer, SetTwinPointer.
//   Arena    the string arena (StringArenaRef) the twins after it in the table may point into:
//            w.Arena(m_arena). Neither compared, saved nor loaded; a Clone gives its new object a
//            reference to it and hands each twin whose current value is one of its strings over as
//            that string, without a copy (CopyWalker.h). Write it before the twins.
//   Variant  a CComVariant, or a field's raw value (RawValue.h: a walk reads it as a VARIANT of its
//            own); compared with CompareVariants, XML in the VARIANT form.
//   Child    a held child object or child collection (CComPtr<C>): copy takes it as held (deep:
//            its Clone, asked for C when the Clone answers a family's interface; shallow: the same
//            pointer), compare reads both sides through the getter (which may create it) and uses
//            ItemsEqual, XML saves it as held through its ISPersistXml and on load replaces it.
//   Shared   a held child that many objects may hold at once (a border, a font colour, a field
//            format: the import gives one to every object of the page that uses it): as Child,
//            except that a deep copy clones each such child once and hands that one clone to every
//            object of the copy that holds the child (CopySession.h). The copy then shares its
//            children among its own objects as the original does, and none with the original.
//   HandOver a held string collection whose dispatch setter refuses every caller (HandOver.h):
//            compared and saved as a Child, copied to the target through C++ only, as held (deep:
//            its clone); a target in another apartment is given the strings through its public
//            interfaces. w.HandOver(tag, m_member.Held(), &I::get_Member) for a ListedStrings
//            member (StringListCollection.h); the class derives from HandOverTarget<T>.
//   Listed   a string list with the collection made from it (ListedStrings, StringListCollection.h):
//            w.Listed(tag, m_member, place, &I::get_Member). Compared, saved and loaded as the
//            HandOver of its collection, which the save (and a copy) makes first at the place; a
//            deep Clone whose new object shares the arena of the list (Arena) hands the list
//            itself over while no collection is made, and the new object makes its own on first
//            read.
//   Pending  a shared child the object makes on its first need from what the import left
//            (RecipeFieldFormat, FieldFormatRecipe.h): w.Pending(tag, m_member, get, put), with a
//            save and load step of the table that makes it first. Compared, saved and loaded as a
//            Child of the held child; a copy makes it and copies it as Shared, except that a deep
//            Clone whose new object shares the arena of what the import left hands that over while
//            nothing is made, and the new object makes its own on its first need.
//   Custom   a property whose copy, compare or XML form is unusual: w.Custom(entry), where entry
//            (usually a small nested struct made on the spot with a reference to the object) has
//                using Value = ...;                         // what copy and compare carry
//                HRESULT Get(Value& out);                   // this object's value
//                HRESULT GetFrom(Own* other, Value& out);   // compare: the other object's value
//                HRESULT PutTo(Own* target, const Value&);  // copy (or PutTo(target, value,
//                                                           // deep) when the copy depends on it;
//                                                           // HandOverChild in CopyWalker.h hands
//                                                           // over a child as Child does)
//                bool Equal(const Value& mine, const Value& theirs);
//                void Save(IXMLDOMElement* element, IUnknown* context);   // raises _com_error
//                void Load(IXMLDOMElement* element, IUnknown* context);   // raises _com_error
//            (the font's name and size, the node id's name). A custom entry that holds a child
//            saves and loads it with SaveChildElement and LoadChildElement, as Child does.
//
// A walker stops at the first failure (copy, compare) or the first difference (compare); later
// entries do nothing. No table tests which walker visits it: what an entry kind cannot say is a
// Custom entry, or a new entry kind here.
//
// Threads: the classes are registered Both, so several threads may walk one object at once. Only
// the load writes to the object it walks; a copy, compare or save reads it (a Custom entry's Get
// and Save too). What a walk needs made first (a child made on first read, SaveStep.h) is made
// into a holder of its own and published (property_access::MakeOnFirstRead, PublishMade), so all
// threads get the one child; no lock is held across a call into another object.
//
// Helpers a class uses beside its table: property_access (PropertyAccessors.h) for the accessor
// bodies (GetMadeOnFirstRead for held children made on first read, ListedStrings for a string list
// with the collection made from it), CreateObject
// (ObjectCreation.h) to make objects,
// CComPtr::QueryFrom for a typed query. What the import writes into an object goes through one
// member of the class, Import(const ImportRecord& record, const StringArenaRef& arena), where
// ImportRecord is a small struct the class declares (or an existing record type); the object
// keeps the arena alive as long as it holds pointers into it.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ClassKit.h"
#include "CompareWalker.h"
#include "CopyWalker.h"
#include "XmlLoadWalker.h"
#include "XmlSaveWalker.h"
#include "XmlVersion.h"
#include "atl/CComPtr.h"

// The worker contract of every class with a property table. Own is the interface the walk uses
// (the class's own interface within a family that shares I, else I itself):
//   1. other null: E_POINTER, nothing written;
//   2. mode 1 with a null result: E_POINTER; a mode other than 0 and 1: E_INVALIDARG;
//   3. a given result is preset to VARIANT_TRUE (copy mode too);
//   4. other is asked for Own every time (also when Own is I: a C++ caller may pass any object
//      as I), except the new object of this class that a Clone fills (CopySession.h): without it,
//      VARIANT_FALSE with S_OK on compare, E_NOINTERFACE on copy, and the target is left
//      unchanged;
//   5. the walk: mode 0 through other's setters, mode 1 through other's getters.
template <class Own, class T, class I>
HRESULT WalkCopyOrCompare(T& self, I* other, VARIANT_BOOL deep, VARIANT_BOOL* result, long mode)
{
    if (!other)
        return E_POINTER;
    if (mode == 1) {
        if (!result)
            return E_POINTER;
    } else if (mode != 0) {
        return E_INVALIDARG;
    }
    if (result)
        *result = VARIANT_TRUE;

    CopySession* const session = mode == 0 ? CopySession::Current() : nullptr;
    T* const counterpart = session ? session->TakeCounterpart<T>(other) : nullptr;
    CComPtr<Own> typed;  // held by the Clone when it is the counterpart
    if (!counterpart && FAILED(typed.QueryFrom(other))) {
        if (mode == 1) {
            *result = VARIANT_FALSE;
            return S_OK;
        }
        return E_NOINTERFACE;
    }

    if (mode == 0) {
        CopyCounterpart fill;
        if (counterpart)
            fill = {&self, counterpart, sizeof(T)};
        CopyWalker<Own> walker(counterpart ? static_cast<Own*>(counterpart) : typed.p, deep, fill);
        self.WalkProperties(walker);
        return walker.Result();
    }
    CompareWalker<Own> walker(static_cast<Own*>(&self), typed, result);
    self.WalkProperties(walker);
    return walker.Result();
}

// The serializer of every class with a property table: on save the version attribute ("2" unless
// the class names its own) first, then the table; on load the table (the version is not read).
// Failures are raised as _com_error.
template <class T>
void WalkSerializeXml(T& self, IXMLDOMElement* element, bool load, IUnknown* context, const wchar_t* version = L"2")
{
    if (load) {
        XmlLoadWalker walker(element, context);
        self.WalkProperties(walker);
    } else {
        _xml_util::WriteXmlVersion(element, context, version);
        XmlSaveWalker walker(element, context);
        self.WalkProperties(walker);
    }
}

// The worker and the serializer of a class with a property table, in its declaration.
#define DECLARE_COPY_OR_COMPARE_WALK(Own)                                                                \
    HRESULT CopyOrCompare(CloneableInterface* other, VARIANT_BOOL deep, VARIANT_BOOL* result, long mode) \
        override                                                                                         \
    {                                                                                                    \
        return WalkCopyOrCompare<Own>(*this, other, deep, result, mode);                                 \
    }

#define DECLARE_PROPERTY_WALK(Own)                                                \
    DECLARE_COPY_OR_COMPARE_WALK(Own)                                             \
    void SerializeXml(IXMLDOMElement* element, bool load, IUnknown* context) override \
    {                                                                             \
        WalkSerializeXml(*this, element, load, context);                          \
    }
