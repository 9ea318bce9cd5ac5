/*
 * Asks for `GameView` only once its own showing is complete.
 */
#include "game/RestartGameView.h"

class GameView;

void RestartGameView::OnShowComplete() {
    RequestView<GameView>();
}
