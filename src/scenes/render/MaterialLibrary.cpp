/*
 * Makes the blur material at construction and holds it until Cleanup or its own end; a null shader
 * leaves the pointer empty, which users must check.
 */
#include "scenes/render/MaterialLibrary.h"

#include "base/HotFix.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"

namespace Veyrun {

MaterialLibrary::MaterialLibrary(const Engine::Shader* blurShader) : mat_GuassianBlur(Load(blurShader)) {}

std::shared_ptr<Engine::Material> MaterialLibrary::Load(const Engine::Shader* shader) {
  VEYRUN_HOTFIX(&MaterialLibrary::Load, shader);
  if (!shader) {
    Engine::Debug::LogError(
        "Missing shader. PostProcessRenderPass render pass will not execute. Check for missing reference in the "
        "renderer resources.");
    return nullptr;
  }
  return std::make_shared<Engine::Material>(shader);
}

void MaterialLibrary::Cleanup() {
  VEYRUN_HOTFIX(&MaterialLibrary::Cleanup, this);
  // Drops this reference; a copy of the pointer held elsewhere keeps the material alive.
  mat_GuassianBlur.reset();
}

}  // namespace Veyrun
