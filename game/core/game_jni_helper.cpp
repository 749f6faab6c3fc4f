// GameJniHelper: singleton access and the host calls; the country comes from the device facts the host reported.
#include "core/game_jni_helper.h"

#include "engine/device.h"
#include "engine/log.h"

GameJniHelper* GameJniHelper::sm_pGameJniHelper = nullptr;

GameJniHelper* GameJniHelper::getShareGameJniHelper() {
    if (sm_pGameJniHelper == nullptr) sm_pGameJniHelper = new GameJniHelper();
    return sm_pGameJniHelper;
}

std::string GameJniHelper::fnCurrentCountry() {
    std::string country = eng::DeviceInfo::instance().getCountryCode();
    eng::log("### fnCurrentCountry %s ###", country.c_str());
    return country;
}
