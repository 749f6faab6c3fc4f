// GamePlayCongratsUI: shows and hides the panel node; the fanfare and its button arrive with the panel's layout.
#include "play/game_play_congrats_ui.h"

void GamePlayCongratsUI::fnShow(bool show, eGAME_STATE state) {
    m_eState = state;
    setVisible(show);
}
