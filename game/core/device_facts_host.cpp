// DeviceFactsHost: the device facts as the engine knows them.
#include "core/device_facts_host.h"

#include "engine/device.h"

std::optional<int> DeviceFactsHost::fnGetMemorySizeInBytesJNI() { return eng::DeviceInfo::instance().getMemorySize(); }

std::optional<float> DeviceFactsHost::getDeviceDPIHeightJNI() {
    return eng::DeviceInfo::instance().getScreenDensity();
}

std::optional<std::string> DeviceFactsHost::fnPhoneCountry() { return eng::DeviceInfo::instance().getCountryCode(); }
