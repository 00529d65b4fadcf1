#pragma once
// A screen-space planar reflection feature, declared for renderer assets but without behaviour:
// its creation logs one warning, and it adds no pass and draws nothing.

#include <memory>

#include "platform/engine/media/RenderPipeline.h"

namespace Veyrun {

class ScreenSpacePlanerRenderPass : public Engine::ScriptableRenderPass {
 public:
  void Execute(Engine::ScriptableRenderContext& context, Engine::RenderingData& renderingData) override;
};

class ScreenSpacePlanerReflection : public Engine::ScriptableRendererFeature {
 public:
  void Create() override;
  void AddRenderPasses(Engine::ScriptableRenderer& renderer, Engine::RenderingData& renderingData) override;
};

}  // namespace Veyrun
