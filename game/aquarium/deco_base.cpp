// DecoBase: the decoration as the aquarium places, ticks and removes it; its picture, effects and drag
// arrive with the decorations themselves.
#include "aquarium/deco_base.h"

#include "core/game_math.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/aquarium_records.h"

namespace {

constexpr int kSpineNone = 0;  // a record without any picture cannot be built

}  // namespace

DecoBase::DecoBase() {
    m_nCreatureKind = kCreatureKindDeco;
    autorelease();
}

bool DecoBase::fnInit(tagAQUARIUMBGDATA* theme, tagAQUARIUMDECODATA* data, eng::Vec2 position,
                      eAQUARIUM_COLOR_KIND colour, eWHERE_ADD_CREATURE where) {
    if (theme == nullptr || data == nullptr) return false;
    m_eWhere = where;
    m_pDecoData = data;
    setAnchorPoint({0.5f, 0.f});
    if (theme->vecAllDeco.empty()) return false;
    eng::Sprite* cell = theme->vecAllDeco.front()->m_pSprite.get();
    if (cell == nullptr) return false;
    cell->addChild(this, GameMath::getShareGameMath()->fnRandom(10, 100));
    if (data->nSpine == kSpineNone) return false;
    setPosition(position);
    setScale(data->fScale);
    m_eColor = colour;
    fnUICreate("popup/creature_info/deco_inven.png", GameData::getShareGameData()->fnFindLanguageByIndex(data->nNameIndex));
    return true;
}

void DecoBase::fnTick(float /*dt*/) {}

void DecoBase::fnNameChange() {
    if (m_pDecoData == nullptr) return;
    fnUICreatureNameChange(GameData::getShareGameData()->fnFindLanguageByIndex(m_pDecoData->nNameIndex));
}

void DecoBase::fnGotoInven(eWHERE_ADD_CREATURE where) {
    // A display copy stands for no placed copy; an aquarium one goes back into stock, whatever matched.
    if (where != eWHERE_ADD_CREATURE_SHOW && m_pDecoData != nullptr) {
        GameUserData* user = GameUserData::getShareGameUserData();
        m_pDecoData->fnGoToInve(m_eColor, user->getAquariumTheme(), getPosition());
        user->fnAquariumDecoSave();
    }
    removeFromParentAndCleanup(true);
}
