// Device facts.
#include "engine/device.h"

namespace eng {

DeviceInfo& DeviceInfo::instance() {
    static DeviceInfo* info = new DeviceInfo();
    return *info;
}

}  // namespace eng
