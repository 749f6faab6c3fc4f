// Aquarium: the water effects over the backdrop (floating specks, the wave shadow through a liquid grid,
// seven light rays and the glow at the light source), their removal and the rays' restarts.
#include "aquarium/aquarium.h"

#include <array>

#include "aquarium/aquarium_light_ray_draws.h"
#include "core/game_image_mgr.h"
#include "base/game_math.h"
#include "data/game_user_data.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/grid_actions.h"
#include "engine/node_grid.h"

namespace {

// Builds the moving water as engine nodes and keeps track of them for removal. Specks, rays and
// glow are children of the aquarium listed in m_vecWaterEffect, while the wave grid sits under
// m_pEffectContainer and is held by m_pWaveGrid. Rays start transparent and idle;
// fnBackGroundLightEffectAction gives each idle ray a newly drawn plan, and once that plan has run
// out the ray is idle again and gets the next. The two ray lists point at nodes that
// m_vecWaterEffect also holds, so removal has to empty all three.
constexpr int kRaysA = 4;
constexpr int kRaysB = 3;
constexpr float kRayRotation = 25.f;  // degrees
// 153 of 255 is 60 % opacity; theme 2's wave keeps its full opacity instead.
constexpr uint8_t kWaveOpacity = 153;
constexpr uint8_t kGlowOpacity = 204;

// Themes 5 and 6 use theme 4's wave picture.
constexpr std::array<const char*, 6> kWavePictures{
    "aquarium/theme/01_theme/bg_wave_shadow.png", "aquarium/theme/02_theme/bg_wave_shadow.png",
    "aquarium/theme/03_theme/bg_wave_shadow.png", "aquarium/theme/04_theme/bg_wave_shadow.png",
    "aquarium/theme/04_theme/bg_wave_shadow.png", "aquarium/theme/04_theme/bg_wave_shadow.png"};

}  // namespace

// On a low-specification device this only removes effects and sets m_bEffectsMeasured at once.
// Otherwise it appends specks, rays and glow without emptying the lists, so an earlier set has to
// go through fnWaterEffectsRemove first or both would show.
void Aquarium::fnBackGroundEffect(eAQUARIUM_THEME theme) {
    if (GameUserData::getShareGameUserData()->m_bLowSpecification) {
        fnWaterEffectsRemove();
        m_bEffectsMeasured = true;
        return;
    }
    m_bEffectsMeasured = false;
    m_FrameRate.fnReset();
    // The range check guards the index in fnWaveGridCreate, where theme 1 reads entry 0 and theme
    // 6 entry 5. Outside the range, or without a container, the rays and the glow are still built.
    if (int(theme) >= 1 && int(theme) <= 6 && m_pEffectContainer != nullptr) {
        GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
        const char* specks =
            theme == eAQUARIUM_THEME_02 ? "aquarium/theme/inwater1.plist" : "aquarium/theme/inwater.plist";
        if (eng::ParticleSystem* particles = images->fnParticleCreateImg(specks)) {
            particles->setAnchorPoint({0.f, 0.f});
            particles->setPosition({0.f, 0.f});
            m_vecWaterEffect.push_back(particles);
            addChild(particles, kEffectZOrder);
        }
        fnWaveGridCreate(theme);
    }
    fnBackGroundLightEffectInit(theme);
}

void Aquarium::fnWaterEffectsRemove() {
    m_FrameRate.fnReset();
    if (m_pWaveGrid != nullptr) m_pWaveGrid->removeFromParentAndCleanup(true);
    m_pWaveGrid = nullptr;
    // Detaching comes before clearing, while the pointers are still at hand. The ray lists must be
    // cleared too, or fnBackGroundLightEffectAction would go on reading rays that were removed
    // here.
    for (eng::Node* node : m_vecWaterEffect) node->removeFromParentAndCleanup(true);
    m_vecWaterEffect.clear();
    m_vecRayA.clear();
    m_vecRayB.clear();
}

// The wave shadow rippling through a liquid grid on the backdrop; theme 2's sits higher and fully opaque.
void Aquarium::fnWaveGridCreate(eAQUARIUM_THEME theme) {
    eng::Sprite* wave = GameImageMgr::getShareGameImageMgr()->fnCreateImg(kWavePictures[size_t(theme) - 1], false,
                                                                         false, false, false);
    // Leaving before the old grid is touched means that a picture that fails to load keeps the
    // current wave in place.
    if (wave == nullptr) return;
    if (m_pWaveGrid != nullptr) m_pWaveGrid->removeFromParentAndCleanup(true);
    const eng::Size backdrop = m_pEffectContainer->getContentSize();
    const bool raised = theme == eAQUARIUM_THEME_02;
    eng::NodeGrid* grid = eng::NodeGrid::create();
    grid->setAnchorPoint({0.5f, 0.5f});
    grid->setPosition(raised ? eng::Vec2(backdrop.width * 0.5f, backdrop.height * 0.268f + 100.f)
                             : eng::Vec2(backdrop.width * 0.5f, backdrop.height * 0.386f));
    // With the picture's own size the grid's centre is also the wave's centre, so the doubling
    // below grows the wave evenly around the grid's position.
    grid->setContentSize(wave->getContentSize());
    grid->setScale(2.f);
    grid->runAction(eng::RepeatForever::create(eng::Liquid::create(3.f, eng::Size(8.f, 7.f), 1, 5.f)));
    m_pEffectContainer->addChild(grid);
    m_pWaveGrid = grid;
    wave->setAnchorPoint({0.5f, 0.5f});
    wave->setPosition({grid->getContentSize().width * 0.5f, grid->getContentSize().height * 0.5f});
    if (!raised) wave->setOpacity(kWaveOpacity);
    grid->addChild(wave);
}

void Aquarium::fnBackGroundLightEffectInit(eAQUARIUM_THEME /*theme*/) {
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    // The anchor is the middle of the top edge, so a ray turns and shrinks about its upper end. A
    // picture that fails to load is skipped, which is why later loops go by the lists' sizes and
    // not by the constants.
    auto addRay = [&](const char* frame, std::vector<eng::Sprite*>& list) {
        eng::Sprite* ray = images->fnCreateImgAtCash(frame, true);
        if (ray == nullptr) return;
        ray->setAnchorPoint({0.5f, 1.f});
        ray->setRotation(kRayRotation);
        ray->setOpacity(0);
        m_vecWaterEffect.push_back(ray);
        list.push_back(ray);
        addChild(ray, kEffectZOrder);
    };
    for (int i = 0; i < kRaysA; ++i) addRay("light_2.png", m_vecRayA);
    for (int i = 0; i < kRaysB; ++i) addRay("light_1.png", m_vecRayB);

    eng::Sprite* glow = images->fnCreateImgAtCash("theme_0.png", true);
    if (glow == nullptr) return;
    glow->setAnchorPoint({1.f, 1.f});
    glow->setPosition(GameMath::getShareGameMath()->fnDisPlaySizeToPos(getContentSize(), {1100.f, 1419.f}));
    glow->setOpacity(kGlowOpacity);
    glow->setRotation(kRayRotation);
    glow->setScale(2.f);
    // One round lasts 2 + 0.3 + 3 + 1.5 = 6.8 seconds and ends at scale 2, where it began, so the
    // repeat shows no jump.
    glow->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::EaseSineOut::create(eng::ScaleTo::create(2.f, 1.75f)), eng::DelayTime::create(0.3f),
        eng::EaseSineOut::create(eng::ScaleTo::create(3.f, 2.f)), eng::DelayTime::create(1.5f))));
    m_vecWaterEffect.push_back(glow);
    addChild(glow, kEffectZOrder);
}

void Aquarium::fnBackGroundLightEffectAction() {
    // A local passed by reference through the restarts of one pass: a change made for one ray
    // would reach the later ones, list A before list B. The next pass starts from the constant
    // again.
    float divisor = lumareef::kLightRayDivisor;
    // Most frames every ray is still running: asked here, before the call.
    const auto idle = [](const eng::Sprite* ray) { return ray != nullptr && ray->getNumberOfRunningActions() == 0; };
    for (size_t k = 0; k < m_vecRayA.size(); ++k)
        if (idle(m_vecRayA[k])) fnLightRayRestart(m_vecRayA[k], true, int(k), divisor);
    for (size_t i = 0; i < m_vecRayB.size(); ++i)
        if (idle(m_vecRayB[i])) fnLightRayRestart(m_vecRayB[i], false, int(i), divisor);
}

void Aquarium::fnLightRayRestart(eng::Sprite* ray, bool listA, int index, float& divisor) {
    // Repeats the caller's idle test so that a direct call can't cut a running plan short.
    if (ray == nullptr || ray->getNumberOfRunningActions() != 0) return;
    ray->stopAllActions();
    const lumareef::tagLIGHTRAYPLAN plan =
        listA ? lumareef::fnDrawLightRayA(index, divisor) : lumareef::fnDrawLightRayB(index, divisor);
    ray->setPosition(GameMath::getShareGameMath()->fnDisPlaySizeToPos(getContentSize(), plan.designPosition));
    // The last plan left the ray moved, squashed to height 0 and perhaps tinted, so position,
    // opacity, colour and scale are all set back before the new one starts.
    ray->setOpacity(0);
    ray->setColor(plan.colour);
    ray->setScale(plan.widthFactor, 1.f);
    const float s = plan.widthFactor;
    // These run side by side. With fadeIn, hold and fadeOut of 2 seconds each, the ray drifts for
    // 6 seconds, its height goes from 1 to s between seconds 1 and 3, and it fades and flattens
    // between 4 and 6.
    std::vector<eng::FiniteTimeAction*> together{
        eng::Sequence::create(eng::FadeTo::create(plan.fadeIn, plan.opacity), eng::DelayTime::create(plan.hold),
                              eng::Spawn::create(eng::FadeOut::create(plan.fadeOut),
                                                 eng::ScaleTo::create(plan.fadeOut, s, 0.f))),
        eng::EaseSineInOut::create(eng::MoveBy::create(plan.fadeIn + plan.hold + plan.fadeOut, {plan.drift, 0.f})),
        eng::Sequence::create(eng::DelayTime::create(plan.fadeOut * 0.5f),
                              eng::ScaleTo::create((plan.fadeOut + plan.hold) * 0.5f, s))};
    if (plan.tinted) together.push_back(eng::TintTo::create(plan.fadeIn, plan.tint));
    // The wait is part of the action, so a ray that is still waiting counts as running and isn't
    // planned again.
    ray->runAction(eng::Sequence::create(eng::DelayTime::create(plan.delay), eng::Spawn::create(together)));
}
