// GameApplication: the application object the engine drives; launch builds the view and runs the main scene.
#pragma once

#include "engine/application.h"
#include "engine/types.h"

class GameApplication : public eng::Application {
public:
    GameApplication() = default;
    ~GameApplication() override = default;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;
};

namespace lumareef {

// The design resolution and the three device resolution classes it is scaled for, in points.
inline constexpr eng::Size kDesignResolution{720.f, 1280.f};
inline constexpr eng::Size kSmallResolution{720.f, 1280.f};
inline constexpr eng::Size kMediumResolution{720.f, 1280.f};
inline constexpr eng::Size kLargeResolution{720.f, 1280.f};

// The content scale factor for a GL frame size (1 while all resolution classes equal the design).
float contentScaleFactorFor(eng::Size frame);

// The application made by the last native entry; null before the first.
GameApplication* nativeApplication();
// Drops that application, as at process exit.
void destroyNativeApplication();

}  // namespace lumareef
