// OwnedList: the table form of GameData — records allocated one by one, owned by the list, kept in file order.
#pragma once

#include <memory>
#include <vector>

namespace lumareef {

// Other code keeps plain pointers into the records; they stay valid until the list is cleared.
template <class T>
using OwnedList = std::vector<std::unique_ptr<T>>;

}  // namespace lumareef
