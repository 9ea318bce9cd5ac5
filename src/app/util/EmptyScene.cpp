#include "app/util/EmptyScene.h"

// Written here rather than in the header, so that the game itself registers the component and a scene can name it.
void EmptyScene::Start() {
    Assets::UnloadUnused();
}
