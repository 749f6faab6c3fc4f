// Tests of the table getters' first-use read: when the read runs and which record comes back.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/stage_table_read.h"

namespace {

struct Row {
    int32_t m_nStage = 0;
    int32_t m_nTag = 0;
};

// A table owner whose read appends the rows it is given, counting the reads.
struct Owner {
    std::vector<Row> rowsToRead;
    lumareef::OwnedList<Row> table;
    int reads = 0;
    void read() {
        ++reads;
        for (const Row& row : rowsToRead) table.push_back(std::make_unique<Row>(row));
    }
    Row* find(int32_t stage) { return lumareef::recordReadOnFirstUse(*this, table, &Owner::read, &Row::m_nStage, stage); }
};

}  // namespace

TEST(StageTableRead, ReadsOnlyAnEmptyTableAndReturnsTheFirstRecordWithTheKey) {
    struct Case {
        const char* name;
        std::vector<Row> held;    // in the table before the first look-up
        std::vector<Row> onRead;  // what a read adds
        int32_t stage;
        int reads;    // after two look-ups
        int32_t tag;  // of the record found; -1 for none
    };
    const std::vector<Case> cases = {
        {"an empty table is read", {}, {{1, 10}, {2, 20}}, 2, 1, 20},
        {"a held table is not read again", {{1, 11}}, {{1, 10}}, 1, 0, 11},
        {"duplicates give the first", {}, {{3, 30}, {3, 31}}, 3, 1, 30},
        {"a missing stage is null after one read", {}, {{1, 10}}, 7, 1, -1},
        {"a read that finds nothing is tried again", {}, {}, 1, 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Owner owner;
        owner.rowsToRead = c.onRead;
        for (const Row& row : c.held) owner.table.push_back(std::make_unique<Row>(row));
        Row* first = owner.find(c.stage);
        Row* second = owner.find(c.stage);
        EXPECT_EQ(first, second);
        EXPECT_EQ(owner.reads, c.reads);
        EXPECT_EQ(first != nullptr ? first->m_nTag : -1, c.tag);
    }
}
