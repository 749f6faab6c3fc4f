// Facts about the device that the host reports at start-up; plain settable values.
#pragma once

#include <string>
#include <string_view>

#include "engine/types.h"

namespace eng {

class DeviceInfo {
public:
    static DeviceInfo& instance();

    // Lower-case two-letter code; may be "" on odd devices (callers fall back).
    const std::string& getLanguageCode() const { return language_; }
    void setLanguageCode(std::string_view code) { language_ = code; }
    // Upper-case two-letter code, "" when unknown.
    const std::string& getCountryCode() const { return country_; }
    void setCountryCode(std::string_view code) { country_ = code; }
    // The host's memory figure; 2 or less means a low-memory device.
    int getMemorySize() const { return memorySize_; }
    void setMemorySize(int figure) { memorySize_ = figure; }
    float getScreenDensity() const { return density_; }
    void setScreenDensity(float dpi) { density_ = dpi; }
    // In pixels.
    Size getDisplaySize() const { return displaySize_; }
    void setDisplaySize(Size pixels) { displaySize_ = pixels; }

    void reset() { *this = DeviceInfo(); }

private:
    DeviceInfo() = default;
    std::string language_ = "en";
    std::string country_;
    int memorySize_ = 4;
    float density_ = 320.f;
    Size displaySize_{720.f, 1280.f};
};

}  // namespace eng
