#pragma once
// The renderer feature that gives every camera of its renderer the blur pass.

#include <memory>

#include "platform/engine/media/RenderPipeline.h"
#include "scenes/render/PostProcessRenderPass.h"

namespace Veyrun {

class PostProcessRenderFeature : public Engine::ScriptableRendererFeature {
 public:
  PostProcessRenderFeature();
  // The renderer resources' blur shader (the screen blur's, by default); null when the
  // reference is missing.
  const Engine::Shader* blurShader = nullptr;

  void Create() override;
  void AddRenderPasses(Engine::ScriptableRenderer& renderer, Engine::RenderingData& renderingData) override;

  // Null before Create.
  PostProcessRenderPass* pass() const { return m_ScriptablePass.get(); }

 private:
  std::unique_ptr<PostProcessRenderPass> m_ScriptablePass;
};

}  // namespace Veyrun
