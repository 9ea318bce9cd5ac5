/*
 * Recurses through the children; the starting node gets the layer even if it carries
 * `IgnoreRecursiveLayerSetting`.
 */
#include "app/util/GameObjectExtension.h"

#include "app/util/IgnoreRecursiveLayerSetting.h"

void GameObjectExtension::SetLayerRecursively(NodeRef value, int layer) {
    value->SetLayer(layer);
    for (const Ref<Node>& child : value->Children()) {
        if (!child->Get<IgnoreRecursiveLayerSetting>()) SetLayerRecursively(child, layer);
    }
}
