// The base of the two subreport instance records (a subreport with its page, tag 66, and an
// on-demand subreport, tag 80): the common instance part, the font colour the tab is shown with,
// the record's own class part and the tab text.
#pragma once

#include "EPFReportObjectInstance.h"
#include "EPFSubreportObject.h"

class CEPFSubreportObjectInstanceBase : public CEPFReportObjectInstance {
public:
    CEPFSubreportObjectInstanceBase() noexcept : CEPFReportObjectInstance(vxObjectInstanceKindSubreportObject) {}

    bool ReadFromStream(CEPFFactory* factory, ITSLVReader* reader, StringArena* arena) override;

    LPWSTR tabText = nullptr;
    long fontColorIndex = -1;

protected:
    // The fields each record reads after the font-colour index.
    virtual bool ReadClassPart(ITSLVReader* reader, StringArena* arena) = 0;
    // Fills the common layer and the subreport-base layer of a new object of class C.
    template <class C>
    void FillSubreportProperties(C& object, const StringArenaRef& arena);
};

#include "EPFFactory.h"
#include "ErrorReporting.h"

template <class C>
void CEPFSubreportObjectInstanceBase::FillSubreportProperties(C& object, const StringArenaRef& arena)
{
    constexpr const wchar_t* kFile = L"EPFObjectModel/EPFSubreportObjectInstanceBase";
    typename C::ImportRecord record;
    CommonParts parts;
    FillCommonProperties(record, parts);
    object.Import(record, arena);
    if (fontColorIndex >= 0) {
        CComPtr<IVMXRuntimeFontColor> fontColor;
        CheckHResult(kFile, 79, factory->LookupFontColor(fontColorIndex, &fontColor));
        CheckHResult(kFile, 80, object.put_FontColor(fontColor));
    }
    CheckHResult(kFile, 86, object.setTabText(tabText));
    if (definition && definition->definitionKind == DefinitionKind::Subreport)
        CheckHResult(kFile, 93, object.setSubreportName(static_cast<CEPFSubreportObject*>(definition)->subreportName));
}
