#include "runner/camera/CameraFlash.h"

#include "platform/render/Material.h"

void CameraFlash::OnCreate() {
    FullScreenPass::OnCreate();
    if (PassMaterial) return;
    PassMaterial = MakeAsset<Material>();
    PassMaterial->Shader = ShaderKind::Flash;
}
