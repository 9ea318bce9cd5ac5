/*
 * Copies the node's canvas group alpha into a global shader value on each update, from an alpha of
 * zero at start.
 */
#include "ui/BlurController.h"

#include "platform/render/ShaderValues.h"
#include "platform/ui/CanvasGroup.h"

void BlurController::Start() {
    Get<CanvasGroup>()->Alpha = 0;
    Update();
}

void BlurController::Update() {
    ShaderValues::Global().SetFloat("_blur", Get<CanvasGroup>()->Alpha);
}
