// GameJniHelper: the singleton through which the game calls the host application.
#pragma once

#include <string>

class GameJniHelper {
public:
    static GameJniHelper* getShareGameJniHelper();
    static GameJniHelper* sm_pGameJniHelper;

    // The phone's country code (upper case), "" when the host cannot tell.
    std::string fnCurrentCountry();
};
