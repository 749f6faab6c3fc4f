// GamePopupBase: building the curtain, frame and button bars, the event decoration, the touch claim and the animations.
#include "popup/game_popup_base.h"

#include <climits>
#include <cstdio>

#include "core/game_base.h"
#include "core/game_button_mgr.h"
#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "base/game_math.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/animation.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "guide/game_guide_mgr.h"
#include "popup/game_popup_mgr.h"
#include "popup/popup_kind_table.h"

namespace {

using TextureResType = eng::ui::Widget::TextureResType;

constexpr float kFadeSeconds = 0.15f;
// Each node waits 0.1 s and then fades for 0.15 s, 0.25 s in all, the same as the 0.15 s and 0.1 s
// scale steps in setVisible. Change one side and the other has to follow, or the frame vanishes
// before its content has faded.
constexpr float kCloseFadeWait = 0.1f;  // the fade-out ends together with the scale-out
// 178 of 255 is about 70 percent, so the scene behind the popup still shows through.
constexpr int kCurtainOpacity = 178;
const eng::Color3B kCurtainColour{51, 51, 51};
const eng::Color3B kUnderlineColour{81, 159, 165};
// Frame position, in design units, and the nine-slice geometry of the frame and bottom pictures.
const eng::Vec2 kFrameCentre{360.f, 632.f};
const eng::Rect kPictureRect{0.f, 0.f, 124.f, 124.f};
const eng::Rect kFrameInsets{30.f, 36.f, 67.f, 60.f};
const eng::Rect kBottomInsets{37.f, 41.f, 42.f, 41.f};
constexpr float kTitleSize = 44.f;
constexpr float kTitleDrop = 47.f;      // title centre below the frame's top edge
constexpr float kUnderlineDrop = 99.f;  // underline below the frame's top edge
constexpr float kFireworkFrameSeconds = 0.2f;
constexpr int kFireworkFrames = 6;
constexpr float kFireworkFadeOut = 0.5f;

// The ghosts of EventSkin 1: picture number and bottom-left corner on the decoration.
struct GhostPlace {
    int number;
    eng::Vec2 at;
};
// The number becomes part of the file name: the second entry loads ghost_2.png and puts its
// bottom-left corner at (196, 55) on the decoration.
constexpr GhostPlace kGhosts[] = {{1, {0.f, 7.f}}, {2, {196.f, 55.f}}, {3, {235.f, 16.f}}, {4, {297.f, 36.f}}};

// The folder comes from the running event's record, so each event brings its own pictures: folder
// "spring" and leaf "popup.png" give "eventskin/spring/popup.png".
std::string eventPicture(const std::string& folder, const char* leaf) {
    return "eventskin/" + folder + "/" + leaf;
}

// May return null, so callers test the result and leave that picture out.
eng::Sprite* createImage(const std::string& name) {
    return GameImageMgr::getShareGameImageMgr()->fnCreateImg(name, false, false, false, false);
}

// Skins that draw the event's picture on the frame's top edge.
bool skinHasPicture(int skin) { return skin >= 1 && skin <= 11; }

// A nine-slice button of one sheet frame for all three states, tinted per state.
eng::ui::Button* createBarButton(const char* frame, eng::Color3B normal, eng::Color3B disabled) {
    // All three states share one picture, so colour alone tells them apart. The pressed state
    // takes the normal colour, which means a press shows no tint change by itself. Null is passed
    // on to the caller, which then leaves its member unset.
    eng::ui::Button* button =
        GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(frame, frame, frame, TextureResType::PLIST, true, false);
    if (button == nullptr) return nullptr;
    if (eng::Node* r = button->getRendererNormal()) r->setColor(normal);
    if (eng::Node* r = button->getRendererClicked()) r->setColor(normal);
    if (eng::Node* r = button->getRendererDisabled()) r->setColor(disabled);
    return button;
}

// Opacity drops to 0 at once, before the action's first step, so the node cannot flash at full
// strength for a frame.
void fadeInFromTransparent(eng::Node* node) {
    node->setOpacity(0);
    node->runAction(eng::FadeIn::create(kFadeSeconds));
}

// Every node below gets its own fade, and all of them start in the same call, so depth in the tree
// adds no delay.
void fadeInTree(eng::Node* node) {
    for (eng::Node* child : node->getChildren()) fadeInTree(child);
    fadeInFromTransparent(node);
}

// The wait is part of each node's own sequence and does not add up over the levels: a grandchild
// also ends after 0.25 s.
void fadeOutTree(eng::Node* node) {
    for (eng::Node* child : node->getChildren()) fadeOutTree(child);
    node->runAction(eng::Sequence::create(eng::DelayTime::create(kCloseFadeWait), eng::FadeOut::create(kFadeSeconds)));
}

}  // namespace

// The constructor does the whole setup, including init. The anchor and position at the origin make
// the popup's own coordinates start at the bottom-left corner, which fnDisPlaySizeToPos is then
// used with.
GamePopupBase::GamePopupBase() {
    init();
    setContentSize(eng::Director::getInstance()->getVisibleSize());
    setAnchorPoint(eng::Vec2(0.f, 0.f));
    setPosition(eng::Vec2(0.f, 0.f));
    m_pTouchCatcher = eng::Node::create();
    // INT_MIN sorts the catcher below the curtain (-2) and the frame (-1). The popup's touch claim
    // hangs on this node, so anything added at a higher order is asked for a touch first.
    addChild(m_pTouchCatcher, INT_MIN);
    // This gives the reference from new to the autorelease pool, so a popup has to be created on
    // the heap and be added to a parent or retained before the pool drains.
    autorelease();
}

// The listener goes first because its callbacks hold a plain pointer to this popup. The close
// button and the list are children of the frame and are removed before it; the other way round,
// the frame could free them and leave the two pointers dangling. A subclass that removes one of
// these nodes itself must therefore null the member.
GamePopupBase::~GamePopupBase() {
    setTouchEnabled(false);
    if (m_pCloseBtn != nullptr) m_pCloseBtn->removeFromParentAndCleanup(true);
    if (m_pListView != nullptr) m_pListView->removeFromParentAndCleanup(true);
    if (m_pPopupBG != nullptr) m_pPopupBG->removeFromParentAndCleanup(true);
    m_pCurtain = nullptr;
    m_pPopupBG = nullptr;
    m_pPopupBottomBG = nullptr;
    m_pTitleLine = nullptr;
    m_pCloseBtn = nullptr;
    m_pListView = nullptr;
    m_pScrollView.fill(nullptr);
    m_pRightHalfBtn = nullptr;
    m_pLeftHalfBtn = nullptr;
    m_pOKBtn = nullptr;
    m_pTitleLB = nullptr;
    m_pEventDeco = nullptr;
    m_pFirework.fill(nullptr);
    // Balances the retain in fnCreateFireworks. Slots stay null when the event has no fireworks.
    for (eng::Animation*& animation : m_pFireworkAnimation) {
        if (animation != nullptr) animation->release();
        animation = nullptr;
    }
    m_pTouchCatcher = nullptr;
}

// --- builders ---

void GamePopupBase::fnCreateCurtain() {
    eng::Sprite* curtain = GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash("bg_color.png", false);
    if (curtain == nullptr) return;
    curtain->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    curtain->setPosition(GameMath::getShareGameMath()->fnDisPlaySizeToPos(getContentSize(), eng::Vec2(360.f, 640.f)));
    curtain->setContentSize(getContentSize());
    curtain->setColor(kCurtainColour);
    curtain->setOpacity(kCurtainOpacity);
    // The curtain is a child of the popup and not of the frame, so the frame's pop-in scaling
    // leaves it covering the full screen. Order -2 keeps it behind the frame at -1.
    addChild(curtain, -2);
    m_pCurtain = curtain;
}

// The frame comes first because every later step adds to m_pPopupBG. If its sprite cannot be made,
// nothing is built and all the part getters stay null, which subclasses have to expect.
void GamePopupBase::fnCreatePopupBG(std::string title, eng::Size size, eng::Color3B frameColour, bool underline,
                                    float bottomHeight, eng::Color3B bottomColour) {
    eng::Scale9Sprite* frame = GameImageMgr::getShareGameImageMgr()->fnScale9SpriteCreateImgAtCash(
        "common_bg.png", kPictureRect, kFrameInsets, false);
    if (frame == nullptr) return;
    fnAddFrame(frame, size, frameColour);
    fnCreateEventDeco(false);
    // A height of 0 or below means no bottom panel. The panel is added before the title parts, so
    // at equal order it is drawn beneath them.
    if (bottomHeight > 0.f) {
        eng::Scale9Sprite* bottom = GameImageMgr::getShareGameImageMgr()->fnScale9SpriteCreateImgAtCash(
            "popup_bottom_bg.png", kPictureRect, kBottomInsets, false);
        if (bottom != nullptr) {
            bottom->setAnchorPoint(eng::Vec2(0.f, 0.f));
            bottom->setPosition(eng::Vec2(0.f, 0.f));
            bottom->setContentSize(eng::Size(size.width, bottomHeight));
            bottom->setColor(bottomColour);
            m_pPopupBG->addChild(bottom);
            m_pPopupBottomBG = bottom;
        }
    }
    fnAddTitle(title, underline);
}

// The caller creates the sprite, and from here on the popup's tree holds it. The member for the
// bottom panel stays null on this path.
void GamePopupBase::fnCreatePopupBGForOther(eng::Scale9Sprite* frame, eng::Size size, eng::Color3B colour,
                                            std::string title, bool underline) {
    if (frame == nullptr) return;
    fnAddFrame(frame, size, colour);
    fnCreateEventDeco(true);
    fnAddTitle(title, underline);
}

// The size stays in design units and the screen factor goes into the scale, so children can be
// placed in unscaled frame coordinates on any screen. At factor 1.5 a frame 600 wide shows 900
// wide, while its right edge is still x = 600 for a child.
void GamePopupBase::fnAddFrame(eng::Scale9Sprite* frame, eng::Size size, eng::Color3B colour) {
    frame->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    frame->setPosition(GameMath::getShareGameMath()->fnDisPlaySizeToPos(getContentSize(), kFrameCentre));
    frame->setContentSize(size);
    frame->setScale(GameMath::getShareGameMath()->fnScreenViewSizeScale());
    frame->setColor(colour);
    addChild(frame, -1);
    m_pPopupBG = frame;
}

// Underline, close button and title label, in this order.
void GamePopupBase::fnAddTitle(const std::string& title, bool underline) {
    // Offsets are taken down from the top edge, as y grows upwards: in a frame 800 high the
    // underline sits at 701 and the title's centre at 753.
    const eng::Size frame = m_pPopupBG->getContentSize();
    if (underline) {
        eng::Sprite* line = GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash("bg_color.png", false);
        if (line != nullptr) {
            line->setAnchorPoint(eng::Vec2(0.5f, 0.f));
            line->setPosition(eng::Vec2(frame.width * 0.5f, frame.height - kUnderlineDrop));
            line->setContentSize(eng::Size(frame.width * 0.825f, 2.f));
            line->setColor(kUnderlineColour);
            m_pPopupBG->addChild(line);
            m_pTitleLine = line;
        }
    }
    eng::ui::Button* close = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(
        "popup/common/close.png", "popup/common/close.png", "", TextureResType::LOCAL, false, false);
    if (close != nullptr) {
        close->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        // Nearly on the frame's top-right corner, so part of the button hangs over the edge: (588,
        // 792) in a frame of 600 by 800.
        close->setPosition(eng::Vec2(frame.width * 0.98f, frame.height * 0.99f));
        m_pPopupBG->addChild(close);
        m_pCloseBtn = close;
    }
    // This return has to stay below the close button: a popup without a title still gets one, and
    // only its label stays null.
    if (title.empty()) return;
    eng::Label* label = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(
        title, "", kTitleSize, eng::Size(0.f, 0.f), eng::TextHAlignment::Center, eng::TextVAlignment::Center, false);
    if (label == nullptr) return;
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    label->setPosition(eng::Vec2(frame.width * 0.5f, frame.height - kTitleDrop));
    m_pPopupBG->addChild(label);
    m_pTitleLB = label;
}

// The running event's picture on the frame's top edge, drawn behind the frame's own picture.
void GamePopupBase::fnCreateEventDeco(bool ghostSkinOnly) {
    // Without an event nothing is decorated. The ghost-only path also drops every skin but 1, and
    // does so without a log line. With skin 3 running, fnCreatePopupBG thus shows the picture and
    // fireworks, while fnCreatePopupBGForOther shows neither.
    tagEVENTINFO* event = GameData::getShareGameData()->fnGetCurrentEventInfo();
    if (ghostSkinOnly) {
        if (event == nullptr || event->EventSkin != 1) return;
    } else if (event == nullptr) {
        eng::log("### Event null ###");
        return;
    } else {
        eng::log("### Event %d ###", event->EventSkin);
    }
    if (!skinHasPicture(event->EventSkin)) return;
    eng::Sprite* deco = createImage(eventPicture(event->FolderName, "popup.png"));
    if (deco == nullptr) return;
    deco->setAnchorPoint(eng::Vec2(0.f, 0.f));
    // The bottom-left corner lies on the frame's top-left corner, so the picture stands above the
    // frame. As the frame's child it scales and fades with it.
    deco->setPosition(eng::Vec2(0.f, m_pPopupBG->getContentSize().height));
    m_pPopupBG->addChild(deco, -1);
    m_pEventDeco = deco;
    if (event->EventSkin == 1) {
        for (const GhostPlace& ghost : kGhosts) {
            const std::string leaf = "ghost_" + std::to_string(ghost.number) + ".png";
            eng::Sprite* sprite = createImage(eventPicture(event->FolderName, leaf.c_str()));
            if (sprite == nullptr) continue;
            sprite->setAnchorPoint(eng::Vec2(0.f, 0.f));
            sprite->setPosition(ghost.at);
            deco->addChild(sprite);
        }
    } else if (event->EventSkin == 3) {
        fnCreateFireworks(event->FolderName);
    }
}

// Three fireworks bursting at random places of the decoration's upper part, each with its own pause.
void GamePopupBase::fnCreateFireworks(const std::string& folder) {
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    // The file names count from 1 and the arrays from 0: i = 1 reads fw_1_0.png to fw_1_5.png and
    // fills slot 0.
    for (int i = 1; i <= kFireworkCount; ++i) {
        const size_t slot = static_cast<size_t>(i - 1);
        eng::Animation* animation = eng::Animation::create();
        for (int frame = 0; frame < kFireworkFrames; ++frame) {
            char leaf[32];
            std::snprintf(leaf, sizeof leaf, "fw_%d_%d.png", i, frame);
            animation->addSpriteFrameWithFile(images->fnTransformToFitTheTheme(eventPicture(folder, leaf)));
        }
        animation->setDelayPerUnit(kFireworkFrameSeconds);
        // After the last picture the sprite goes back to its still image.
        animation->setRestoreOriginalFrame(true);
        // The popup takes a reference of its own, as the created animation is autoreleased. The
        // destructor gives it back, also for a slot whose sprite could not be made.
        animation->retain();
        m_pFireworkAnimation[slot] = animation;

        char still[32];
        // The still is the animation's last picture, index 5 of 6. The 5 is written out here, so
        // it has to follow kFireworkFrames if that changes.
        std::snprintf(still, sizeof still, "fw_%d_5.png", i);
        eng::Sprite* sprite = createImage(eventPicture(folder, still));
        if (sprite == nullptr) continue;
        sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        sprite->setPosition(fnRandomDecoPoint());
        sprite->setOpacity(0);
        // Opacity 0 is not enough: the popup's opening fades in every node below the frame, and
        // this sprite is one of them. Being invisible keeps it hidden until the sequence reaches
        // Show.
        sprite->setVisible(false);
        m_pEventDeco->addChild(sprite);
        m_pFirework[slot] = sprite;

        // The pause is drawn once, when the sequence is built.
        const float pause = float(GameMath::getShareGameMath()->fnRandom(50, 200)) * 0.01f;
        // One round moves the sprite while it is hidden, waits, shows it, plays 6 pictures of 0.2
        // s, fades for 0.5 s and hides it again. With the shortest pause of 0.5 s that takes 2.2
        // s, with the longest of 2 s it takes 3.7 s. The zero-length FadeIn undoes the fade-out of
        // the round before.
        auto* burst = eng::Sequence::create(
            eng::CallFuncN::create([this](eng::Node* node) { fnPopupRepeatAction(node); }),
            eng::DelayTime::create(pause), eng::Show::create(), eng::FadeIn::create(0.f),
            eng::EaseSineIn::create(eng::Animate::create(animation)), eng::FadeOut::create(kFireworkFadeOut),
            eng::Hide::create());
        sprite->runAction(eng::RepeatForever::create(burst));
    }
}

// Needs a decoration; both callers make sure of it. For one of 600 by 200, x is drawn from 0 to
// 600 and y from 140 to 200.
eng::Vec2 GamePopupBase::fnRandomDecoPoint() const {
    const eng::Size deco = m_pEventDeco->getContentSize();
    const GameMath* math = GameMath::getShareGameMath();
    // x is drawn before y; one expression would leave that order to the compiler.
    const int x = math->fnRandom(0, int(deco.width));
    const int y = math->fnRandom(int(deco.height * 0.7f), int(deco.height));
    return eng::Vec2(float(x), float(y));
}

// The position is in frame coordinates and refers to the list's centre. Whether the list takes
// touches is not set here; fnScrollEnable matches it to the popup's own touch state.
void GamePopupBase::fnCreateScroll(eng::Size size, eng::Vec2 position, float itemsMargin,
                                   eng::ui::ScrollView::Direction direction) {
    if (m_pPopupBG == nullptr) return;
    eng::ui::ListView* list = eng::ui::ListView::create();
    if (list == nullptr) return;
    list->setDirection(direction);
    list->setBounceEnabled(true);
    list->setContentSize(size);
    list->setItemsMargin(itemsMargin);
    list->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    list->setPosition(position);
    list->setScrollBarEnabled(false);
    m_pPopupBG->addChild(list);
    m_pListView = list;
}

void GamePopupBase::fnCurtainVisible(bool visible) {
    if (m_pCurtain == nullptr) return;
    // A delayed opening leaves a Show waiting on the curtain. Unless it is stopped, a curtain
    // hidden here would come back when the delay runs out.
    m_pCurtain->stopAllActions();
    m_pCurtain->setVisible(visible);
}

void GamePopupBase::fnTwoBtnCreate(eng::Size leftSize, eng::Color3B rightNormal, eng::Color3B rightDisabled,
                                   eng::Color3B leftNormal, eng::Color3B leftDisabled) {
    if (m_pPopupBG == nullptr) return;
    // The left button's size decides both: the right one takes the remaining width and the same
    // height. With a frame 600 wide and a left size of 250 by 100, the right button is 350 by 100
    // and the two meet at x = 250. Each is made on its own, so one can be null while the other
    // exists.
    const float frameWidth = m_pPopupBG->getContentSize().width;
    if (eng::ui::Button* right = createBarButton("popup_bottom_right_half_btn.png", rightNormal, rightDisabled)) {
        right->setAnchorPoint(eng::Vec2(1.f, 0.f));
        right->setPosition(eng::Vec2(frameWidth, 0.f));
        right->setContentSize(eng::Size(frameWidth - leftSize.width, leftSize.height));
        m_pPopupBG->addChild(right);
        m_pRightHalfBtn = right;
    }
    if (eng::ui::Button* left = createBarButton("popup_bottom_left_half_btn.png", leftNormal, leftDisabled)) {
        left->setAnchorPoint(eng::Vec2(0.f, 0.f));
        left->setPosition(eng::Vec2(0.f, 0.f));
        left->setContentSize(leftSize);
        m_pPopupBG->addChild(left);
        m_pLeftHalfBtn = left;
    }
}

void GamePopupBase::fnOneBtnBGCreate(eng::Size size, eng::Color3B normal, eng::Color3B disabled) {
    if (m_pPopupBG == nullptr) return;
    eng::ui::Button* ok = createBarButton("popup_bottom_bg.png", normal, disabled);
    if (ok == nullptr) return;
    ok->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // With a centred anchor, half the size puts the button's bottom-left corner on the frame's:
    // 600 by 100 is placed at (300, 50). Pass the frame's full width to make it span the bottom.
    ok->setPosition(eng::Vec2(size.width / 2.f, size.height / 2.f));
    ok->setContentSize(size);
    m_pPopupBG->addChild(ok);
    m_pOKBtn = ok;
}

// --- showing and hiding ---

void GamePopupBase::setVisible(bool visible) {
    // Once a close has begun, a second one would queue another fnHideAction and release the popup
    // twice.
    if (m_bCloseAction) return;
    // The frameless close below hands the popup to the manager's release; finish this call first.
    const eng::RefPtr<GamePopupBase> keepAlive(this);
    // This and the trigger step below come before the silent branch, so they also happen on an
    // instant change.
    if (m_ePopupNumber == ePOPUP_NUMBER_GET_WORD_GOODS && !visible)
        GameUIMgr::getShareGameUIMgr()->fnDailyMissionVisible(true);
    if (m_ePopupNumber == ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST) {
        GameBase* hub = GameBase::getShareGameBase();
        // Showing moves the trigger from 1 to 2 and hiding moves it from 2 to 3. At any other
        // value it stays put, so reopening the list later does not step it again.
        const int from = visible ? 1 : 2;
        if (hub->getFirstObjectOpenTrigger() == from) hub->setFirstObjectOpenTrigger(from + 1);
    }
    if (visible) GameGuideMgr::getShareGameGuideMgr()->fnNotGuideTouch();
    // The base class call changes visibility without sound, animation or release. Clearing the
    // flag makes the next change a normal one.
    if (m_bCloseNoAction) {
        eng::Layer::setVisible(visible);
        m_bCloseNoAction = false;
        return;
    }
    GameSound::getShareGameSound()->fnPlaySoundEffect(visible ? "sound/Popup_open" : "sound/Popup_close", 0);
    const float s = GameMath::getShareGameMath()->fnScreenViewSizeScale();
    if (visible) {
        if (m_pPopupBG == nullptr) {
            eng::Layer::setVisible(true);
            return;
        }
        // The content's fade is set up before the frame is scaled to 0. The fades start at once
        // and do not wait for the open delay.
        fnPopupOpenAction(m_pPopupBG);
        m_pPopupBG->setScale(0.f);
        // The frame overshoots and settles in 0.5 s after the delay. Each step is multiplied by
        // the screen factor and the last one ends on it exactly, the scale fnAddFrame gave.
        m_pPopupBG->runAction(eng::Sequence::create(
            eng::DelayTime::create(m_fPopupOpenDelayTime), eng::ScaleTo::create(0.2f, 1.07f * s),
            eng::ScaleTo::create(0.1f, 0.95f * s), eng::ScaleTo::create(0.1f, 1.025f * s),
            eng::ScaleTo::create(0.1f, s)));
        // The curtain comes with the frame's pop-in, not before it.
        if (m_fPopupOpenDelayTime > 0.f && m_pCurtain != nullptr && m_pCurtain->isVisible()) {
            m_pCurtain->setVisible(false);
            m_pCurtain->runAction(
                eng::Sequence::create(eng::DelayTime::create(m_fPopupOpenDelayTime), eng::Show::create()));
        }
        eng::Layer::setVisible(true);
        return;
    }
    // With no frame there is nothing to animate, so the popup is hidden and released within this
    // call.
    if (m_pPopupBG == nullptr) {
        eng::Layer::setVisible(false);
        GamePopupMgr::getShareGamePopupMgr()->fnReleasePopup(m_ePopupNumber, false, true);
        return;
    }
    // Set before the animation starts, so that calls during its 0.25 s are ignored. The class does
    // not clear it afterwards; a popup that is to be shown again needs setCloseAction(false).
    m_bCloseAction = true;
    fnPopupCloseAction(m_pPopupBG);
    m_pPopupBG->runAction(eng::Sequence::create(eng::ScaleTo::create(0.15f, 1.07f * s), eng::ScaleTo::create(0.1f, 0.f),
                                                eng::CallFunc::create([this] { fnHideAction(); })));
}

void GamePopupBase::fnPopupOpenAction(eng::Node* node) {
    if (node == nullptr) return;
    // The frame has three cases: a kept opacity is left untouched and wins over the other flag,
    // m_bNotAlphaAction leaves it at 0, and otherwise it fades in. Any other node fades in
    // regardless of the flags, and so do the children in every case.
    if (node == m_pPopupBG) {
        if (!m_bKeepFrameOpacity) {
            node->setOpacity(0);
            if (!m_bNotAlphaAction) node->runAction(eng::FadeIn::create(kFadeSeconds));
        }
    } else {
        fadeInFromTransparent(node);
    }
    for (eng::Node* child : node->getChildren()) fadeInTree(child);
}

void GamePopupBase::fnPopupCloseAction(eng::Node* node) {
    if (node != nullptr) fadeOutTree(node);
}

void GamePopupBase::fnHideAction() {
    // The manager's release may drop the last reference to this popup.
    const eng::RefPtr<GamePopupBase> keepAlive(this);
    // The scale-out ended at 0, at which fnGetPopupRect would give an empty rectangle.
    if (m_pPopupBG != nullptr) m_pPopupBG->setScale(1.f);
    // Calls the base class because the popup's own setVisible returns at once while m_bCloseAction
    // is set.
    eng::Layer::setVisible(false);
    GamePopupMgr::getShareGamePopupMgr()->fnReleasePopup(m_ePopupNumber, false, false);
}

void GamePopupBase::fnPopupRepeatAction(eng::Node* node) {
    if (node == nullptr || m_pEventDeco == nullptr) return;
    // The event is looked up again each round, as it may end or change while the popup is open.
    // The firework then goes on bursting where it is.
    const tagEVENTINFO* event = GameData::getShareGameData()->fnGetCurrentEventInfo();
    if (event == nullptr || event->EventSkin != 3) return;
    node->setPosition(fnRandomDecoPoint());
}

// --- touch ---

void GamePopupBase::setTouchEnabled(bool enabled) {
    // The listener pointer is itself the on-off state, so a repeated call with the same value
    // changes nothing and cannot register a second listener.
    if (enabled == (m_pTouchListener != nullptr)) return;
    eng::EventDispatcher& dispatcher = eng::EventDispatcher::instance();
    if (!enabled) {
        dispatcher.removeEventListener(m_pTouchListener);
        m_pTouchListener->release();
        m_pTouchListener = nullptr;
        return;
    }
    m_pTouchListener = eng::EventListenerTouchOneByOne::create();
    // Kept beyond the autorelease pool, since the pointer is needed later to remove the listener.
    m_pTouchListener->retain();
    m_pTouchListener->setSwallowTouches(true);
    m_pTouchListener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    m_pTouchListener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    m_pTouchListener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    m_pTouchListener->onTouchCancelled = [this](eng::Touch* t, eng::Event* e) { onTouchCancelled(t, e); };
    dispatcher.addEventListenerWithSceneGraphPriority(m_pTouchListener, m_pTouchCatcher);
}

// A hidden popup (a kept list, a refreshed red-dot instance) takes no touches.
bool GamePopupBase::onTouchBegan(eng::Touch*, eng::Event*) { return isVisible(); }

// --- queries ---

void GamePopupBase::fnScrollEnable() {
    // setTouchEnabled does not call this, so it has to be called again after each change of the
    // popup's touch state for the lists to follow.
    const bool on = isTouchEnabled();
    if (m_pListView != nullptr) m_pListView->setTouchEnabled(on);
    // This class leaves these slots null; a subclass that fills them gets its views switched along
    // with the list.
    for (eng::ui::ScrollView* view : m_pScrollView)
        if (view != nullptr) view->setTouchEnabled(on);
}

// Call it after the frame is built: with no decoration yet, the number is stored but a decoration
// made later stays visible. The number is also what the popup hands to the manager for its release
// on closing.
void GamePopupBase::fnSetPopupNumber(ePOPUP_NUMBER number) {
    m_ePopupNumber = number;
    if (m_pEventDeco != nullptr) m_pEventDeco->setVisible(!lumareef::popupKind(number).decorationHidden);
}

void GamePopupBase::fnKeepFrameOpacity(uint8_t opacity) {
    // The flag is set even without a frame, but the opacity reaches only a frame that already
    // exists, so build the frame first.
    m_bKeepFrameOpacity = true;
    if (m_pPopupBG != nullptr) m_pPopupBG->setOpacity(opacity);
}

// Uses the frame's current scale, so a call during the animations gives the size of that moment. A
// frame of 600 by 800 at scale 0.5, centred on (360, 632), gives the corner (210, 432) and the
// size 300 by 400.
eng::Rect GamePopupBase::fnGetPopupRect() const {
    if (m_pPopupBG == nullptr) return eng::Rect::zero();
    const eng::Size content = m_pPopupBG->getContentSize();
    const eng::Vec2 anchor = m_pPopupBG->getAnchorPoint();
    const float w = content.width * m_pPopupBG->getScaleX();
    const float h = content.height * m_pPopupBG->getScaleY();
    const eng::Vec2 at = m_pPopupBG->getPosition();
    return eng::Rect(at.x - w * anchor.x, at.y - h * anchor.y, w, h);
}

eng::ui::ScrollView* GamePopupBase::getScrollView(int index) const {
    // Null stands both for an index outside 0 to 3 and for a slot nobody filled.
    if (index < 0 || index >= kScrollViewCount) return nullptr;
    return m_pScrollView[static_cast<size_t>(index)];
}

eng::Sprite* GamePopupBase::getFirework(int index) const {
    // Counts from 0, unlike the file names: index 0 is the sprite made from fw_1_5.png. Null also
    // when the event has no fireworks.
    if (index < 0 || index >= kFireworkCount) return nullptr;
    return m_pFirework[static_cast<size_t>(index)];
}
