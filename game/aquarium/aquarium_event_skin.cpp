// Aquarium: the decorations of a running event's skin: its pictures by the skin table, the bats' or the
// reindeer's flight, and the New Year fireworks.
#include "aquarium/aquarium.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "aquarium/aquarium_event_skin_table.h"
#include "core/game_image_mgr.h"
#include "base/game_math.h"
#include "data/game_data.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"

namespace {

// Dresses the aquarium for the running event. fnEventSkinCreate turns the table rows of the
// event's skin into sprites, adds them to the first cell, the backdrop or the scene, and then
// starts what moves: the bats' or the reindeer's node, or the fireworks. Flights and fireworks
// keep themselves going, as the last step of their action sequence calls the method that built it,
// which draws new random values. m_pEventSkinDeco holds the skin number, the flying node and the
// bats; the flight methods return at once without it, so it is built before they are called.
constexpr int kSkinBats = 1;
constexpr int kSkinReindeer = 2;
constexpr int kSkinNewYear = 3;
// Highest skin the table has rows for; fnEventSkinCreate ignores an event above it, so new rows
// need a higher value here as well.
constexpr int kLastSkin = 11;
constexpr int kBats = 4;
constexpr int kFireworks = 6;
constexpr float kLowEdgeShare = 0.474f;  // of the scene's height
constexpr float kFlightStartShare = 0.468f;

// The pattern must hold exactly one %s, which takes the folder. A result longer than 159
// characters is cut off there.
std::string skinPicture(const char* pattern, const std::string& folder) {
    char name[160];
    std::snprintf(name, sizeof name, pattern, folder.c_str());
    return name;
}

// The result can be null; every caller here checks it and goes on without that picture.
eng::Sprite* createPicture(const std::string& name) {
    return GameImageMgr::getShareGameImageMgr()->fnCreateImg(name, false, false, false, false);
}

int draw(int low, int high) { return GameMath::getShareGameMath()->fnRandom(low, high); }

// A wing flapping forever about its root: first by `first` degrees, then back.
void flap(eng::Sprite* wing, float first) {
    wing->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::RotateBy::create(0.1f, first), eng::RotateBy::create(0.1f, -first))));
}

}  // namespace

void Aquarium::fnEventSkinCreate(eAQUARIUM_THEME theme) {
    const tagEVENTINFO* event = GameData::getShareGameData()->fnGetCurrentEventInfo();
    if (event == nullptr || event->EventSkin < 1 || event->EventSkin > kLastSkin) return;
    const int skin = event->EventSkin;
    // Rows keep their places by theme from index 0, so theme 4 reads at[3]. The clamp keeps an
    // unexpected theme inside the six entries: 0 reads the first and 9 the last.
    const size_t themeRow = size_t(std::clamp(int(theme), 1, 6) - 1);
    eng::Sprite* cell = fnFirstCellSprite();
    GameMath* math = GameMath::getShareGameMath();
    const eng::Size scene = getContentSize();
    // A scene point in the first cell's space.
    auto inCell = [&](eng::Vec2 point) { return cell->convertToNodeSpace(convertToWorldSpace(point)); };
    std::vector<eng::Sprite*> fireworks;

    for (const lumareef::tagSKINPICTURE& row : lumareef::fnSkinPictures(skin)) {
        eng::Node* parent = row.parent == lumareef::eSKIN_PARENT::Cell       ? static_cast<eng::Node*>(cell)
                            : row.parent == lumareef::eSKIN_PARENT::Backdrop ? static_cast<eng::Node*>(m_pEffectContainer)
                                                                               : this;
        // This also covers the switch below: the places that use the cell occur only in rows with
        // the cell as parent, and BackdropTop only with the backdrop, so neither is used while
        // null.
        if (parent == nullptr) continue;
        // The moon's parent is the scene, which is never null, so its need for a backdrop takes a
        // check of its own.
        if (row.extra == lumareef::eSKIN_EXTRA::ScreenScaled && m_pEffectContainer == nullptr) continue;
        eng::Sprite* sprite = createPicture(skinPicture(row.picture, event->FolderName));
        if (sprite == nullptr) continue;
        sprite->setAnchorPoint(row.anchor);
        const eng::Vec2 at = row.at[themeRow];
        eng::Vec2 position = at;
        switch (row.place) {
            case lumareef::eSKIN_PLACE::ByTheme: break;
            case lumareef::eSKIN_PLACE::CellRight: position = {cell->getContentSize().width, at.y}; break;
            case lumareef::eSKIN_PLACE::TopEdge:
                // The higher of the two tops wins: with a scene 1280 high and its corner at y 1400
                // in the cell, the picture hangs at 1400; with the corner at 1200 it hangs at
                // 1280.
                position = {row.at[0].x, std::max(scene.height, inCell({scene.width, scene.height}).y)};
                break;
            case lumareef::eSKIN_PLACE::LowEdge:
                position = {row.at[0].x, std::max(kLowEdgeShare * scene.height,
                                                  inCell({scene.width, kLowEdgeShare * scene.height}).y)};
                break;
            case lumareef::eSKIN_PLACE::DesignPoint: {
                const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
                position = cell->convertToNodeSpace(math->fnDisPlaySizeToPos(visible, row.at[0]));
                // A cell narrower than the mapped point would leave the right-anchored picture
                // beyond its edge: x 720 in a cell 700 wide becomes 700.
                position.x = std::min(position.x, cell->getContentSize().width);
                if (visible.width == 720.f && position.y > visible.height) position.y = visible.height;
                break;
            }
            case lumareef::eSKIN_PLACE::SceneDesign: position = math->fnDisPlaySizeToPos(scene, row.at[0]); break;
            case lumareef::eSKIN_PLACE::BackdropTop: position = {0.f, m_pEffectContainer->getContentSize().height}; break;
        }
        sprite->setPosition(position);
        if (row.extra == lumareef::eSKIN_EXTRA::ScreenScaled) sprite->setScale(math->fnScreenViewSizeScale());
        // Only skins 6, 8 and 9 differ here: 80 in general, 90 in theme 4.
        const int z = theme == eAQUARIUM_THEME_04 ? row.zOrderTheme4 : row.zOrder;
        if (z < 0)
            parent->addChild(sprite);
        else
            parent->addChild(sprite, z);

        if (row.extra == lumareef::eSKIN_EXTRA::PumpkinGlow) {
            if (eng::Sprite* glow = createPicture(skinPicture("eventskin/%s/obj_pumpkin_fx.png", event->FolderName))) {
                glow->setAnchorPoint({0.f, 0.f});
                glow->setPosition({0.f, 0.f});
                // A 3 s cycle: full for 1 s, down to opacity 76 of 255 in 0.5 s, held for 1 s and
                // back up in 0.5 s.
                glow->runAction(eng::RepeatForever::create(
                    eng::Sequence::create(eng::DelayTime::create(1.f), eng::FadeTo::create(0.5f, 76),
                                          eng::DelayTime::create(1.f), eng::FadeIn::create(0.5f))));
                sprite->addChild(glow);
            }
        } else if (row.extra == lumareef::eSKIN_EXTRA::Fireworks) {
            for (int i = 0; i < kFireworks; ++i) {
                char name[64];
                std::snprintf(name, sizeof name, "eventskin/new_year/bg_fw_%d.png", i);
                eng::Sprite* firework = createPicture(name);
                if (firework == nullptr) continue;
                firework->setAnchorPoint({0.5f, 0.5f});
                sprite->addChild(firework);
                fireworks.push_back(firework);
            }
        }
    }

    if (lumareef::fnSkinHasMovingNode(skin)) {
        // fnEventSkinMovingNode uses the cell without a check of its own, so it must not be called
        // without one.
        if (cell != nullptr) fnEventSkinMovingNode(skin, event->FolderName.c_str());
    } else if (skin == kSkinNewYear) {
        fnEventSkinDecoDestroy();
        m_pEventSkinDeco = std::make_unique<tagEVENTSKINDECO>();
        m_pEventSkinDeco->nSkin = skin;
        for (eng::Sprite* firework : fireworks) fnNewYearEventFireRepeatAction(firework);
    }
}

void Aquarium::fnEventSkinMovingNode(int skin, const char* folder) {
    fnEventSkinDecoDestroy();
    m_pEventSkinDeco = std::make_unique<tagEVENTSKINDECO>();
    m_pEventSkinDeco->nSkin = skin;
    eng::Node* node = eng::Node::create();
    node->setAnchorPoint({0.5f, 0.5f});
    // The box the bats are scattered in. Half its width, 150, is also how far outside the cell the
    // bats' flight starts and ends, so the box is just out of the cell there.
    node->setContentSize({300.f, 150.f});
    fnFirstCellSprite()->addChild(node);
    m_pEventSkinDeco->pMovingNode = node;
    if (skin == kSkinBats) {
        for (int i = 0; i < kBats; ++i) {
            eng::Sprite* bat = createPicture(skinPicture("eventskin/%s/bat.png", folder));
            if (bat == nullptr) continue;
            bat->setAnchorPoint({0.5f, 0.5f});
            if (eng::Sprite* left = createPicture(skinPicture("eventskin/%s/bat_left.png", folder))) {
                left->setAnchorPoint({1.f, 0.f});
                // The wing hangs by its lower right corner, 9 inside the body's left edge. The
                // right wing mirrors this, at x 91 for a body 100 wide, and turns the other way.
                left->setPosition({9.f, 10.f});
                flap(left, -45.f);
                bat->addChild(left);
            }
            if (eng::Sprite* right = createPicture(skinPicture("eventskin/%s/bat_right.png", folder))) {
                right->setAnchorPoint({0.f, 0.f});
                right->setPosition({bat->getContentSize().width - 9.f, 10.f});
                flap(right, 45.f);
                bat->addChild(right);
            }
            node->addChild(bat);
            m_pEventSkinDeco->vecSprite.push_back(bat);
        }
    } else if (eng::Sprite* reindeer = createPicture(skinPicture("eventskin/%s/obj_rudolf.png", folder))) {
        reindeer->setAnchorPoint({0.5f, 0.5f});
        reindeer->setPosition({node->getContentSize().width * 0.5f, node->getContentSize().height * 0.5f});
        node->addChild(reindeer);
    }
    fnEventSkinMovingDeco();
    if (skin == kSkinBats) fnEventSkinMovingDecoReposition();
}

void Aquarium::fnEventSkinDecoDestroy() {
    if (m_pEventSkinDeco == nullptr) return;
    // Removal with cleanup also stops the flight, whose callbacks hold this object, and takes the
    // bats along as the node's children. It must come before the reset, which drops the pointer to
    // the node.
    if (m_pEventSkinDeco->pMovingNode != nullptr) m_pEventSkinDeco->pMovingNode->removeFromParentAndCleanup(true);
    m_pEventSkinDeco.reset();
}

void Aquarium::fnEventSkinMovingDeco() {
    if (m_pEventSkinDeco == nullptr || m_pEventSkinDeco->pMovingNode == nullptr) return;
    eng::Node* node = m_pEventSkinDeco->pMovingNode;
    node->stopAllActions();
    // The turns are relative, and the reindeer ends a flight 35 degrees off, so without this each
    // flight would start more tilted than the last.
    node->setRotation(0.f);
    node->setAnchorPoint({0.5f, 0.5f});
    const float c = node->getParent() != nullptr ? node->getParent()->getContentSize().width : 0.f;
    const float h = getContentSize().height;
    auto again = [this] { fnEventSkinMovingDeco(); };
    if (m_pEventSkinDeco->nSkin == kSkinReindeer) {
        const int r = draw(50, 200);
        // The turn is done after 0.9 + 2.25 = 3.15 s of the 4.5 s flight; with the 10 s pause a
        // round takes 14.5 s. The call to again comes last, so the stopAllActions in it cuts off
        // no further step.
        node->runAction(eng::Sequence::create(
            eng::Place::create({-200.f, kFlightStartShare * h}),
            eng::Spawn::create(
                eng::EaseSineOut::create(eng::BezierTo::create(
                    4.5f, {{0.6f * c, 0.39f * h}, {0.9f * c, 0.58f * h}, {c + 200.f, 0.86f * h + float(r)}})),
                eng::Sequence::create(eng::RotateBy::create(0.f, 0.f), eng::DelayTime::create(0.9f),
                                      eng::RotateBy::create(2.25f, -35.f))),
            eng::DelayTime::create(10.f), eng::CallFunc::create(again)));
        return;
    }
    const int r = draw(50, 200);
    const int back = draw(50, 200);
    // Out and back at 3 s each way, with 3 s of waiting after each, so a round takes 12 s. The
    // turns add up to zero over the round. The new layout is made while the node waits beyond the
    // right edge, and it serves both the return and the next flight out.
    node->runAction(eng::Sequence::create(
        eng::Place::create({-150.f, kFlightStartShare * h}),
        eng::Spawn::create(
            eng::EaseSineOut::create(eng::BezierTo::create(
                3.f, {{0.6f * c, 0.39f * h}, {0.9f * c, 0.58f * h}, {c + 150.f, 0.86f * h + float(r)}})),
            eng::Sequence::create(eng::RotateBy::create(0.f, 30.f), eng::DelayTime::create(0.6f),
                                  eng::RotateBy::create(1.5f, -30.f))),
        eng::Place::create({c + 150.f, kFlightStartShare * h}),
        eng::CallFunc::create([this] { fnEventSkinMovingDecoReposition(); }), eng::DelayTime::create(3.f),
        eng::Spawn::create(
            eng::BezierTo::create(3.f, {{0.4f * c, 0.39f * h}, {0.1f * c, 0.58f * h}, {-150.f, 0.86f * h + float(back)}}),
            eng::Sequence::create(eng::RotateBy::create(0.f, -30.f), eng::DelayTime::create(0.6f),
                                  eng::RotateBy::create(1.5f, 30.f))),
        eng::DelayTime::create(3.f), eng::CallFunc::create(again)));
}

// Each bat shows with even chance, at a random place and size, unless it would overlap a bat shown before it.
void Aquarium::fnEventSkinMovingDecoReposition() {
    if (m_pEventSkinDeco == nullptr || m_pEventSkinDeco->nSkin != kSkinBats) return;
    const std::vector<eng::Sprite*>& bats = m_pEventSkinDeco->vecSprite;
    for (size_t i = 0; i < bats.size(); ++i) {
        eng::Sprite* bat = bats[i];
        if (draw(1, 2) == 1) {
            bat->setVisible(false);
            continue;
        }
        const int x = draw(60, 240);
        const int y = draw(0, 150);
        const int percent = draw(30, 60);
        // Place and size must be set before the bounding box is taken, as the overlap test depends
        // on both.
        bat->setPosition({float(x), float(y)});
        bat->setScale(float(percent) * 0.01f);
        bat->setVisible(true);
        const eng::Rect box = bat->getBoundingBox();
        for (size_t j = 0; j < i; ++j) {
            // Hidden bats do not count, and the later bat gives way without a second try, so a
            // layout can show from none to all of them.
            if (bats[j]->isVisible() && bats[j]->getBoundingBox().intersectsRect(box)) {
                bat->setVisible(false);
                break;
            }
        }
    }
}

void Aquarium::fnNewYearEventFireRepeatAction(eng::Sprite* sprite) {
    if (sprite == nullptr) return;
    sprite->stopAllActions();
    // Back to the state the show starts from, since a finished show leaves the scale at 1.
    sprite->setOpacity(0);
    sprite->setScale(0.f);
    auto again = [this](eng::Node* node) { fnNewYearEventFireRepeatAction(static_cast<eng::Sprite*>(node)); };
    if (draw(0, 1) != 1) {
        sprite->setVisible(false);
        const int wait = draw(50, 200);
        sprite->runAction(
            eng::Sequence::create(eng::DelayTime::create(float(wait) * 0.01f), eng::CallFuncN::create(again)));
        return;
    }
    const eng::Size area = sprite->getParent() != nullptr ? sprite->getParent()->getContentSize() : eng::Size();
    const int x = draw(0, int(area.width));
    const int y = draw(0, int(area.height));
    sprite->setPosition({float(x), float(y)});
    sprite->setVisible(true);
    const int wait = draw(50, 200);
    const int show = draw(50, 100);
    // Visible but at opacity 0 during the first wait. With wait 120 and show 80 a round takes 1.2
    // + 0.3 + 0.8 + 0.3 = 2.6 s. CallFuncN hands the sprite to the callback, so the lambda keeps
    // no pointer to it.
    sprite->runAction(eng::Sequence::create(
        eng::DelayTime::create(float(wait) * 0.01f),
        eng::EaseSineOut::create(eng::Spawn::create(eng::ScaleTo::create(0.3f, 1.f), eng::FadeIn::create(0.1f))),
        eng::DelayTime::create(float(show) * 0.01f), eng::FadeOut::create(0.3f), eng::CallFuncN::create(again)));
}
