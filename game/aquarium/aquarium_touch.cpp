// Aquarium: the player's touches — selecting a fish or decoration, dragging a decoration and storing its place,
// knocking on the glass, and the finger's bubble stream.
#include "aquarium/aquarium.h"
#include "aquarium/aquarium_touch_rules.h"
#include "aquarium/deco/deco_base.h"
#include "aquarium/fish/fish_actions.h"
#include "aquarium/fish/fish_base.h"
#include "base/game_math.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "data/aquarium_ownership.h"
#include "data/game_user_data.h"
#include "data/records/aquarium_records.h"
#include "engine/director.h"
#include "engine/log.h"
#include "guide/game_guide_mgr.h"
#include "guide/game_tutorial_mgr.h"

namespace {

constexpr float kDragDistance = 30.f;  // design units a decoration moves before the touch counts as a drag
constexpr eng::Vec2 kSelectedFishPoint(360.f, 720.f);
constexpr eng::Vec2 kFleeCentre(360.f, 640.f);

bool tutorialFinished() {
    return GameTutorialMgr::getShareGameTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false);
}

// The guide hears of every touch; one on the panel's top bar is the panel's alone.
bool passedToPanel(eng::Touch* touch) {
    GameGuideMgr::getShareGameGuideMgr()->fnNotGuideTouch();
    return GameUIMgr::getShareGameUIMgr()->fnTouchTopManuBarCheck(touch);
}

eng::Vec2 designToScreen(eng::Vec2 design) {
    return GameMath::getShareGameMath()->fnDisPlaySizeToPos(eng::Director::getInstance()->getVisibleSize(), design);
}

}  // namespace

// Copies each fish into a plain shape at the same index as in m_vecFish, lets pickFish choose,
// then maps the index back to the fish.
FishBase* Aquarium::fnFindFishAtTouch(eng::Touch* touch) {
    std::vector<lumareef::touch_rules::FishShape> shapes(m_vecFish.size());
    for (size_t i = 0; i < m_vecFish.size(); ++i) {
        const FishBase* fish = m_vecFish[i];
        lumareef::touch_rules::FishShape& shape = shapes[i];
        shape.arriving = fish->getFishState() == eFISH_STATE_ARRIVE;
        // The shape keeps its default corners, which is fine because pickFish skips an arriving
        // fish before it looks at them.
        if (shape.arriving) continue;
        const eng::Size size = fish->getContentSize();
        // World space, to match the touch location handed to pickFish. The corners run round the
        // outline in turn; another order would cross the quadrilateral's sides.
        shape.corners = {fish->convertToWorldSpace({0.f, 0.f}), fish->convertToWorldSpace({0.f, size.height}),
                         fish->convertToWorldSpace({size.width, size.height}),
                         fish->convertToWorldSpace({size.width, 0.f})};
        shape.zOrder = fish->getLocalZOrder();
        shape.hasRecord = fish->getFishData() != nullptr;
        shape.turning = fish->getFishAnimation() != eFISH_ANIMATION_NORMAL;
        shape.selected = fish->getFishState() == eFISH_STATE_SELECT;
    }
    const GameMath* math = GameMath::getShareGameMath();
    const lumareef::touch_rules::FishPick pick =
        lumareef::touch_rules::pickFish(shapes, touch->getLocation(), [math](eng::Vec2 p, const std::array<eng::Vec2, 4>& q) {
            return math->fnPolygonInOutCheck(p, {q.begin(), q.end()}, false);
        });
    // A miss and a turning fish both end in null, but only the miss is logged: for the turning
    // fish `hit` is true and the index is -1.
    if (!pick.hit) {
        eng::log("### aquarium fnFindFishAtTouch null ###");
        return nullptr;
    }
    return pick.index < 0 ? nullptr : m_vecFish[size_t(pick.index)];
}

DecoBase* Aquarium::fnFindDecoAtTouch(eng::Touch* touch) {
    std::vector<lumareef::touch_rules::DecoShape> shapes(m_vecDeco.size());
    for (size_t i = 0; i < m_vecDeco.size(); ++i) {
        const DecoBase* deco = m_vecDeco[i];
        lumareef::touch_rules::DecoShape& shape = shapes[i];
        shape.falling = deco->getFalling();
        // A decoration without a parent has no space to convert the touch into, so it is marked as
        // falling and pickDeco passes over it.
        if (shape.falling || deco->getParent() == nullptr) {
            shape.falling = true;
            continue;
        }
        shape.box = deco->getBoundingBox();
        // The bounding box is in the parent's space, so the finger is brought into that space as
        // well, separately for each decoration.
        shape.touch = deco->getParent()->convertToNodeSpace(touch->getLocation());
        shape.kind = deco->getDecoData() != nullptr ? int(deco->getDecoData()->eKind) : 0;
        shape.zOrder = deco->getLocalZOrder();
    }
    const int index = lumareef::touch_rules::pickDeco(shapes);
    return index < 0 ? nullptr : m_vecDeco[size_t(index)];
}

// Settles what the touch is about: a fish first, then a decoration, then the bubble stream.
// onTouchMoved and onTouchEnded work from the members set here. A touch taken by the panel returns
// before any of them change.
bool Aquarium::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) {
    if (passedToPanel(touch)) return true;
    FishBase* fish = fnFindFishAtTouch(touch);
    DecoBase* deco = fnFindDecoAtTouch(touch);
    // Cleared for each new touch. When set below, it keeps onTouchEnded from also treating the
    // touch as a knock.
    m_bFishUIClose = false;
    // Touching anything but the selected fish sends that fish swimming again and hides its panel.
    // Until the tutorial is finished this step is skipped.
    if (m_pSelectFish != nullptr && tutorialFinished() &&
        (fish == nullptr || fish->getID() != m_pSelectFish->getID())) {
        m_pSelectFish->fnMove();
        m_pSelectFish->fnUIVIsible(false);
        m_bFishUIClose = true;
    }
    // Hidden even if the same decoration is touched again; onTouchEnded shows the panel once more
    // if the touch stays a tap.
    if (m_pSelectDeco != nullptr) m_pSelectDeco->fnUIVIsible(false);
    // A fish on its way to a pellet is left to eat: the touch neither selects it nor knocks it away.
    const bool eating = fish != nullptr && fish->getFishState() == eFISH_STATE_EAT;
    if (eating) m_bFishUIClose = true;
    m_pSelectFish = eating ? nullptr : fish;
    // Tests `fish`, not m_pSelectFish, so an eating fish still shields the decoration behind it.
    m_pSelectDeco = fish == nullptr ? deco : nullptr;
    m_bDecoMoved = false;
    if (m_pSelectDeco != nullptr) {
        m_pSelectDeco->fnSetBeforeTouchPos(touch);
        // onTouchMoved measures the drag from this place, not from the previous move.
        m_DecoTouchStart = m_pSelectDeco->getPosition();
        return true;
    }
    if (fish != nullptr) return true;
    // In the first cell's space, the one fnFingerBubbles needs for m_FingerPoint.
    const eng::Vec2 point = fnTouchInFirstCell(touch);
    if (lumareef::touch_rules::anyFishNear(fnFishSpots(), point)) return true;
    // A touch that begins while the stream is still running stops it instead of moving it to the
    // new point.
    if (m_bFingerBubbles)
        m_bFingerBubbles = false;
    else
        setFingerBubbles(true, point);
    return true;
}

void Aquarium::onTouchMoved(eng::Touch* touch, eng::Event* /*event*/) {
    if (passedToPanel(touch)) return;
    if (m_pSelectDeco != nullptr) {
        const eng::Vec2 before = m_pSelectDeco->getPosition();
        m_pSelectDeco->fnMove(touch, m_pThemeData);
        const eng::Vec2 after = m_pSelectDeco->getPosition();
        // Distance from the start, so slow drags add up: three moves of 10 in one direction reach
        // 30 and count. The flag stays set even if the decoration is then brought back, and a move
        // that leaves it in place cannot set it.
        if (after != before && GameMath::getShareGameMath()->fnDistanceOfPointInPoint(after, m_DecoTouchStart) >= kDragDistance)
            m_bDecoMoved = true;
    }
    if (m_bFingerBubbles) m_FingerPoint = fnTouchInFirstCell(touch);
}

// The order matters. The stream stops before the panel check, so lifting the finger over the top
// bar ends it too. The knock is decided before the fish switch, because kClear empties
// m_pSelectFish and the touch would then pass for one on bare glass.
void Aquarium::onTouchEnded(eng::Touch* touch, eng::Event* /*event*/) {
    m_bFingerBubbles = false;
    if (passedToPanel(touch)) return;
    if (m_pSelectDeco != nullptr && m_pSelectDeco->getDecoData() != nullptr) fnDecoWriteBack();
    if (m_pSelectDeco == nullptr && m_pSelectFish == nullptr && !m_bFishUIClose) fnKnock(touch);
    if (m_pSelectFish != nullptr) {
        FishBase* fish = m_pSelectFish;
        switch (lumareef::touch_rules::tapOnFish(fish->getEMotion(), fish->getFishState() == eFISH_STATE_SELECT,
                                       fish->getFishState() == eFISH_STATE_EAT)) {
            case lumareef::touch_rules::TapOnFish::kKeep: break;
            case lumareef::touch_rules::TapOnFish::kOpenPanel: {
                // Leaves the whole method, not just the switch; the fish remains in m_pSelectFish
                // without a panel.
                if (!tutorialFinished()) return;
                // Every panel is closed first, so the one opened next is the only fish panel
                // showing.
                for (FishBase* other : m_vecFish) other->fnUIVIsible(false);
                eng::log("### aquarium touch fish ui open ###");
                fish->fnUIVIsible(true);
                // The select state follows only if the panel really shows. Otherwise tapOnFish
                // would answer kKeep for a fish with no panel, and tapping it again could not open
                // one.
                if (fish->fnGetUIVisible()) fish->setFishState(eFISH_STATE_SELECT);
                // The point goes from design units to the screen and then into the parent's space.
                // The zero-sized rectangle below leaves the fish a single target point.
                eng::Vec2 point = designToScreen(kSelectedFishPoint);
                if (fish->getParent() != nullptr) point = fish->getParent()->convertToNodeSpace(point);
                fish->fnSpecificPoint(eng::Rect(point, eng::Size::zero()));
                break;
            }
            case lumareef::touch_rules::TapOnFish::kClear: m_pSelectFish = nullptr; break;
            case lumareef::touch_rules::TapOnFish::kWake: fish->fnExclamationMark(); break;
        }
    }
    // A drag ends with the decoration deselected and no panel; a tap keeps it selected, opens its
    // panel and plays its action.
    if (m_bDecoMoved) {
        m_pSelectDeco = nullptr;
    } else if (m_pSelectDeco != nullptr) {
        m_pSelectDeco->fnUIVIsible(true);
        m_pSelectDeco->fnTouchObjectAction();
    }
    m_DecoTouchStart = eng::Vec2::zero();
}

eng::Vec2 Aquarium::fnTouchInFirstCell(eng::Touch* touch) const {
    const eng::Sprite* cell = fnFirstCellSprite();
    // Without a first cell the touch location is returned unconverted.
    return cell != nullptr ? cell->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
}

// One spot per fish, arriving ones included, so an index from knockedFish is also an index into
// m_vecFish. Leaving a fish out would make fnKnock move the wrong one.
std::vector<lumareef::touch_rules::FishSpot> Aquarium::fnFishSpots() const {
    std::vector<lumareef::touch_rules::FishSpot> spots;
    spots.reserve(m_vecFish.size());
    for (const FishBase* fish : m_vecFish) {
        const tagAQUARIUMFISHDATA* data = fish->getFishData();
        spots.push_back({fish->getPosition(), fish->getFishState() == eFISH_STATE_ARRIVE, int(fish->getEMotion()),
                         data != nullptr ? data->nMoveType : 0});
    }
    return spots;
}

// Every copy of the kind and colour in the scene gives its place to the stored copies of this theme, in order.
void Aquarium::fnDecoWriteBack() {
    tagAQUARIUMDECODATA* data = m_pSelectDeco->getDecoData();
    const eAQUARIUM_COLOR_KIND colour = m_pSelectDeco->getColorKind();
    tagAQUARIUMDECOCELL* cell = lumareef::decoCell(*data, int(colour));
    // The record holds no cell for this colour, so nothing is changed or saved.
    if (cell == nullptr) return;
    std::vector<lumareef::touch_rules::PlacedDeco> placed;
    placed.reserve(m_vecDeco.size());
    for (const DecoBase* deco : m_vecDeco) {
        const tagAQUARIUMDECODATA* other = deco->getDecoData();
        if (other == nullptr) continue;
        const auto landing = m_mapDecoLanding.find(deco->getID());
        // A copy without a noted landing point falls back to its current position.
        placed.push_back({int(other->eKind), int(deco->getColorKind()), deco->getPosition(), deco->getFalling(),
                          landing != m_mapDecoLanding.end() ? landing->second : deco->getPosition()});
    }
    const std::vector<eng::Vec2> positions = lumareef::touch_rules::writeBackPositions(placed, int(data->eKind), int(colour));
    GameUserData* user = GameUserData::getShareGameUserData();
    const eAQUARIUM_THEME theme = user->getAquariumTheme();
    // Advances only on copies of the current theme. If the stored copies have themes A, B, A and
    // the current one is A, the first and third take positions 0 and 1. Copies beyond the last
    // position keep their old place, and surplus positions are ignored.
    size_t next = 0;
    for (const auto& copy : cell->vecObject) {
        if (next == positions.size()) break;
        if (copy->eTheme == theme) copy->Position = positions[next++];
    }
    user->fnAquariumDecoSave();
}

void Aquarium::fnKnock(eng::Touch* touch) {
    eng::Sprite* cell = fnFirstCellSprite();
    if (cell == nullptr) return;
    const eng::Vec2 point = cell->convertToNodeSpace(touch->getLocation());
    eng::log("### fnFeeding gettoPos x = %f, y = %f ###", point.x, point.y);
    if (!cell->getBoundingBox().containsPoint(point)) return;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Knocking", 0);
    const std::vector<lumareef::touch_rules::FishSpot> spots = fnFishSpots();
    const eng::Vec2 centre = designToScreen(kFleeCentre);
    const lumareef::fish_rules::Draw draw = fish_actions::gameDraw();
    // The fish are handled in list order and share one source of draws, so the tries spent on one
    // fish decide which draws the next receives.
    for (const int i : lumareef::touch_rules::knockedFish(spots, point)) {
        FishBase* fish = m_vecFish[size_t(i)];
        const eng::Rect area = lumareef::touch_rules::fleeArea(cell->getContentSize(), centre, spots[size_t(i)].moveType);
        // Worked out before the emotion is tested, so a sleeping fish uses up draws too, although
        // it only wakes. A fish that is awake and gets no flee point is left as it was.
        const std::optional<lumareef::touch_rules::FleePoint> flee =
            lumareef::touch_rules::findFleePoint(spots[size_t(i)].position, point.x, area, draw);
        if (flee) eng::log("### fish run rotate %f ###", double(flee->angle));
        if (fish->getEMotion() == eMOTION_LIST_SLEEP)
            fish->fnExclamationMark();
        else if (flee)
            fish->fnRunning(eng::Rect(flee->point, area.size), 1, 1);
    }
}
