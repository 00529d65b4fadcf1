#pragma once
// The blur of the camera image after the transparent objects, while the blur override of the
// volumes in effect is active. The image goes out into a temporary, between two temporaries
// with the shader's passes 0 and 1 `_BlurTime` times, and back. Only cameras with post-processing
// run it; the temporaries a frame acquired are released in that frame's clean-up.

#include <memory>

#include "platform/engine/media/RenderPipeline.h"
#include "scenes/render/MaterialLibrary.h"

namespace Veyrun {

class GuassianBlur;

class PostProcessRenderPass : public Engine::ScriptableRenderPass {
 public:
  static constexpr const char* CUSTOM_PASS_TAG = "Custom Pass";

  // `blurShader`: the renderer resources' reference; null when it is missing.
  explicit PostProcessRenderPass(const Engine::Shader* blurShader);

  void Setup(Engine::RenderTargetIdentifier src, Engine::RenderTargetHandle dest, Engine::Camera* camera);
  void Execute(Engine::ScriptableRenderContext& context, Engine::RenderingData& renderingData) override;
  void FrameCleanup(Engine::CommandBuffer& cmd) override;

  Engine::RenderTargetHandle m_temporaryColorTexture1;
  Engine::RenderTargetHandle m_temporaryColorTexture2;
  Engine::RenderTargetIdentifier source;
  Engine::RenderTargetHandle destination;
  Engine::Camera* m_camera = nullptr;
  std::shared_ptr<GuassianBlur> m_GuassianBlurVolume;
  MaterialLibrary m_MaterialLibrary;

 private:
  void Render(Engine::CommandBuffer& cmd, Engine::RenderingData& renderingData);
  // Whether this frame's Render acquired the temporaries, so the clean-up releases only those.
  bool acquired_ = false;
};

}  // namespace Veyrun
