#include "scenes/render/RendererInstall.h"

#include <memory>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "platform/engine/media/RenderPipeline.h"
#include "scenes/render/PostProcessRenderFeature.h"

namespace Veyrun::Scenes {

void InstallRenderer(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallRenderer, scope);
  auto feature = std::make_shared<PostProcessRenderFeature>();
  Engine::UniversalRenderPipeline::renderer().AddFeature(feature);
  // An engine reset in between drops the renderer's features, this one with them.
  scope.OnEnd([held = std::weak_ptr<Engine::ScriptableRendererFeature>(feature)] {
    if (auto feature = held.lock()) Engine::UniversalRenderPipeline::renderer().RemoveFeature(feature.get());
  });
}

}  // namespace Veyrun::Scenes
