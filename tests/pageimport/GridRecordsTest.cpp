// The grid records built into their objects (white box): an OLAP grid moves the cells of its
// cross-tab with the cross-tab, its head keeps its own cells, and a cell that cannot be built
// fails the grid's build. Cells here are records of a test kind, since this file sees the records
// without the factory that reads them.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <utility>
#include <vector>

#include "CCrossTabObjectInstance.h"
#include "ComEnvironment.h"
#include "EPFGridLabel.h"
#include "EPFGridObjectInstance.h"
#include "ObjectCreation.h"
#include "atl/CComPtr.h"

namespace {

class GridRecords : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(kComEnvironment); }

    // The records' memory, as the factory's pool holds it; it outlives every grid of a test.
    RecordPool pool;
};

// A cell placed at its offset relative to the grid as read; one that fails answers false.
class TestCell : public CEPFReportObjectInstance {
public:
    TestCell(LONG x, LONG y, bool fails = false)
        : CEPFReportObjectInstance(vxObjectInstanceKindCrossTabObject), fails(fails)
    {
        offsetX = x;
        offsetY = y;
    }
    bool CreateComObject(const StringArenaRef&, IVMXReportObjectInstance** out) override
    {
        CComPtr<IVMXReportObjectInstance> object;
        if (fails || FAILED((CreateObject<CCrossTabObjectInstance, IVMXReportObjectInstance>(object))))
            return false;
        object->put_OffsetX(offsetX);
        object->put_OffsetY(offsetY);
        *out = object.Detach();
        return true;
    }
    const bool fails;
};

RecordPtr<CEPFGridLabel> Label(RecordPool& pool, LONG x, LONG y, USHORT endRow, USHORT endColumn)
{
    auto label = pool.Make<CEPFGridLabel>();
    label->offsetX = x;
    label->offsetY = y;
    label->endRow = endRow;
    label->endColumn = endColumn;
    return label;
}

using Offsets = std::vector<std::pair<long, long>>;

Offsets OffsetsOf(IVMXReportObjectInstances* objects)
{
    Offsets offsets;
    long count = 0;
    EXPECT_EQ(S_OK, objects->get_Count(&count));
    for (long i = 0; i < count; ++i) {
        CComPtr<IVMXReportObjectInstance> object;
        EXPECT_EQ(S_OK, objects->get_Item(i, &object));
        long x = 0, y = 0;
        object->get_OffsetX(&x);
        object->get_OffsetY(&y);
        offsets.emplace_back(x, y);
    }
    return offsets;
}

}  // namespace

TEST_F(GridRecords, AnOlapGridMovesItsCellsWithItsCrossTab)
{
    // A label that spans row 0 only lies 50 below the grid: the cross-tab moves down by 50 within
    // the OLAP grid, and every cell 50 up within the cross-tab.
    CEPFGridObjectInstance grid;
    grid.offsetX = 100;
    grid.offsetY = 200;
    grid.width = 1000;
    grid.height = 800;
    grid.gridAreas.push_back(Label(pool, 100, 250, 0, 1));
    grid.cells.push_back(pool.Make<TestCell>(10, 60));
    grid.cells.push_back(pool.Make<TestCell>(0, 0));
    grid.olapHead = pool.Make<CEPFOlapGridSectionHeadInstance>();
    grid.olapHead->offsetX = 130;
    grid.olapHead->offsetY = 150;
    grid.olapHead->cells.push_back(pool.Make<TestCell>(5, 6));

    CComPtr<IVMXReportObjectInstance> object;
    ASSERT_TRUE(grid.CreateComObject(StringArenaRef(), &object));
    CComPtr<IVMXOlapObjectInstance> olap;
    ASSERT_EQ(S_OK, olap.QueryFrom(object));
    CComPtr<IVMXCrossTabObjectInstance> crossTab;
    CComPtr<IVMXOlapSectHeadObjectInstance> head;
    ASSERT_EQ(S_OK, olap->get_GridObjectInstance(&crossTab));
    ASSERT_EQ(S_OK, olap->get_SectionHeadingInstance(&head));
    long value = 0;
    crossTab->get_OffsetY(&value);
    EXPECT_EQ(50, value);
    crossTab->get_Height(&value);
    EXPECT_EQ(750, value);
    crossTab->get_OffsetX(&value);
    EXPECT_EQ(0, value);
    CComPtr<IVMXReportObjectInstances> cells;
    ASSERT_EQ(S_OK, crossTab->get_InGridReportObjectInstances(&cells));
    EXPECT_EQ((Offsets{{10, 10}, {0, -50}}), OffsetsOf(cells));
    head->get_OffsetX(&value);
    EXPECT_EQ(30, value);
    head->get_OffsetY(&value);
    EXPECT_EQ(-50, value);
    CComPtr<IVMXReportObjectInstances> inHead;
    ASSERT_EQ(S_OK, head->get_InSectHeadObjectInstances(&inHead));
    EXPECT_EQ((Offsets{{5, 6}}), OffsetsOf(inHead));
}

TEST_F(GridRecords, ACellThatCannotBeBuiltFailsItsGrid)
{
    for (bool inHead : {false, true}) {
        CEPFGridObjectInstance grid;
        grid.cells.push_back(pool.Make<TestCell>(0, 0));
        if (inHead)
            grid.olapHead = pool.Make<CEPFOlapGridSectionHeadInstance>();
        auto& cells = inHead ? grid.olapHead->cells : grid.cells;
        cells.push_back(pool.Make<TestCell>(0, 0, true));
        CComPtr<IVMXReportObjectInstance> object;
        EXPECT_FALSE(grid.CreateComObject(StringArenaRef(), &object)) << inHead;
        EXPECT_FALSE(object) << inHead;
    }
}
