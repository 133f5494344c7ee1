// Hostile XML documents for every persistable class of the registered server, shared by the
// fast hostile-XML test and the long campaign: the classes found through the type library, a
// saved form of each to start from, mutations of a document's tree (elements removed, doubled,
// moved or nested deep, hostile texts, foreign or broken types and versions, ids of ancestors,
// chains of objects in VARIANT properties), and the check of one load: an HRESULT, and a success
// with an object that saves again (or refuses, with its reason, a text XML cannot hold) and
// clones equal (a refused load may carry no error information: the loaders give a failed
// conversion's HRESULT alone).
#pragma once

#include <windows.h>
#include <msxml2.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Orvane.h"
#include "atl/CComBSTR.h"
#include "atl/CComPtr.h"

namespace hostile_xml {

struct PersistableClass {
    std::wstring name;      // the coclass name in the type library
    CLSID clsid;
    std::wstring typeName;  // the xsi:type its saved form carries
};

// Every coclass of the server's type library (from the DLL beside the program) whose new
// instance answers ISPersistXml.
std::vector<PersistableClass> PersistableClasses();

// A document to start from: the class, the text of its saved form under <Object>.
struct Seed {
    const PersistableClass* cls;
    CComBSTR xml;
};
// The saved form of the object (an instance of cls) as text.
Seed SeedOf(const PersistableClass& cls, IUnknown* object);
// A new instance of every class saved, and the sample page and group tree from their stream
// files (Windows paths) imported and saved.
std::vector<Seed> Seeds(const std::vector<PersistableClass>& classes, const std::wstring& pageStream,
                        const std::wstring& treeStream);

// The kinds of mutation, each with choices that Mutate takes from its argument.
enum class Mutation : int {
    Remove,        // the element taken out
    Text,          // its content replaced by a hostile text
    Double,        // a deep copy of it put after it
    Move,          // it moved under another element
    ForeignType,   // its xsi:type set to another class's, or to a broken name
    Version,       // its version attribute set to a hostile value
    Attributes,    // its attributes removed
    Nil,           // xsi:nil="true" put on it
    Unknown,       // an unknown child element added
    Deep,          // a chain of copies of it and its parent nested below it, deep
    AncestorId,    // an ancestor object's id given to it, so that it refers to that ancestor
    VariantChain,  // it made a text element holding a chain of text elements, each in the
                   // NeedsToJoinTheNext of the one above, deep
    Count
};
constexpr int kMutations = static_cast<int>(Mutation::Count);
const char* MutationName(Mutation m);

// The seed parsed: the root element of its document.
CComPtr<IXMLDOMElement> Parsed(const Seed& seed);
// The seed parsed, the element of the index (in document order, the root first; taken modulo the
// count) mutated with the choice; returns the mutated document's root element.
CComPtr<IXMLDOMElement> Mutate(const Seed& seed, const std::vector<PersistableClass>& classes, std::uint32_t element,
                               Mutation mutation, std::uint32_t choice);
// The number of elements of the seed's document, and the index of its last element with the tag
// (the count when there is none).
std::size_t ElementCount(const Seed& seed);
std::size_t ElementIndex(const Seed& seed, const wchar_t* tag);

// Loads the root into a new instance of the seed's class; empty when every answer is sound, else
// what was wrong.
std::string LoadFault(const Seed& seed, IXMLDOMElement* root);

}  // namespace hostile_xml
