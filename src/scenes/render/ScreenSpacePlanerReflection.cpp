/*
 * Gives the render pass and its renderer feature the overrides that make them concrete types;
 * apart from the hook at the head of each method, the warning on creation is their one effect.
 */
#include "scenes/render/ScreenSpacePlanerReflection.h"

#include "base/HotFix.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

void ScreenSpacePlanerRenderPass::Execute(Engine::ScriptableRenderContext& context,
                                          Engine::RenderingData& renderingData) {
  VEYRUN_HOTFIX(&ScreenSpacePlanerRenderPass::Execute, this, context, renderingData);
}

void ScreenSpacePlanerReflection::Create() {
  VEYRUN_HOTFIX(&ScreenSpacePlanerReflection::Create, this);
  Engine::Debug::LogWarning(
      "ScreenSpacePlanerReflection: not implemented; the renderer feature adds no pass and draws nothing");
}

// Nothing is handed to the renderer, so ScreenSpacePlanerRenderPass::Execute is not reached
// through this feature.
void ScreenSpacePlanerReflection::AddRenderPasses(Engine::ScriptableRenderer& renderer,
                                                  Engine::RenderingData& renderingData) {
  VEYRUN_HOTFIX(&ScreenSpacePlanerReflection::AddRenderPasses, this, renderer, renderingData);
}

}  // namespace Veyrun
