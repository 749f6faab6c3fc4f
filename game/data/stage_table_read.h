// A table's first record with a key, the table read on first use.
#pragma once

#include <cstdint>

#include "data/records/owned_list.h"
#include "data/stage_cells.h"

namespace lumareef {

// The owner's read runs while the table is still empty; null where no record holds the key.
template <class Owner, class Record>
Record* recordReadOnFirstUse(Owner& owner, const OwnedList<Record>& table, void (Owner::*read)(),
                             int32_t Record::*key, int32_t value) {
    if (table.empty()) (owner.*read)();
    return firstRecordWith(table, key, value);
}

}  // namespace lumareef
