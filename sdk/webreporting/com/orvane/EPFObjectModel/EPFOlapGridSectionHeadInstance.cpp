/*
 * Reads an OLAP grid's section head and builds it as an object whose in-head collection holds its
 * cells. The cells are not part of the head's own record, so they must have been added to it
 * before CreateComObject runs. BuildCells is kept free of the class so that other owners of cell
 * records can use it.
 */
#include "EPFOlapGridSectionHeadInstance.h"

#include "COlapSectHeadObjectInstance.h"
#include "ObjectCreation.h"

namespace {
constexpr const wchar_t* kFile = L"EPFObjectModel/EPFOlapGridSectionHeadInstance";
}

// A null record, a failed build or a build that yields no object stops the loop. Cells added
// before that stay in the collection, so the caller has to drop the whole parent, as the head's
// build does.
bool BuildCells(const CellRecords& cells, const StringArenaRef& arena, IVMXReportObjectInstances* collection,
                const wchar_t* file, long addLine)
{
    if (!collection)
        return false;
    for (const auto& cell : cells) {
        CComPtr<IVMXReportObjectInstance> object;
        if (!cell || !cell->CreateComObject(arena, &object) || !object)
            return false;
        CheckHResult(file, addLine, collection->Add(object));
    }
    return true;
}

bool CEPFOlapGridSectionHeadInstance::ReadFromStream(CEPFFactory* owner, ITSLVReader* reader, StringArena* arena)
{
    return CEPFReportObjectInstance::ReadFromStream(owner, reader, arena) && ReadToolTip(reader, arena) &&
           ReadHyperlink(reader, arena) && ReadReportPartBookmark(reader, arena);
}

// The common layer is imported first, then the cells are added to the collection the new head
// itself supplies.
bool CEPFOlapGridSectionHeadInstance::CreateComObject(const StringArenaRef& arena, IVMXReportObjectInstance** out)
{
    if (!out)
        return false;
    CComPtr<CComObject<COlapSectHeadObjectInstance>> head;
    CheckHResult(kFile, 87, CreateObject<COlapSectHeadObjectInstance>(head));
    ImportCommonLayer(*this, *head, arena);
    CComPtr<IVMXReportObjectInstances> inHead;
    CheckHResult(kFile, 111, head->get_InSectHeadObjectInstances(&inHead));
    if (!BuildCells(cells, arena, inHead, kFile, 124))
        return false;
    *out = head->GetMainInterface();
    (*out)->AddRef();
    return true;
}
