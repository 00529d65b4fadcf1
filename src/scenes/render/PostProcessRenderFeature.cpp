/*
 * Owns the blur pass and queues it for rendering. Create builds the pass from the current
 * blurShader, so a shader assigned later needs another Create; AddRenderPasses then hands it the
 * camera's target before enqueuing it.
 */
#include "scenes/render/PostProcessRenderFeature.h"

#include "base/HotFix.h"
#include "framework/tools/rendering/PostProcessingTool.h"

namespace Veyrun {

PostProcessRenderFeature::PostProcessRenderFeature()
    : blurShader(Engine::Shader::Find(PostProcessingTool::kBlurShader)) {}

void PostProcessRenderFeature::Create() {
  VEYRUN_HOTFIX(&PostProcessRenderFeature::Create, this);
  m_ScriptablePass = std::make_unique<PostProcessRenderPass>(blurShader);
}

void PostProcessRenderFeature::AddRenderPasses(Engine::ScriptableRenderer& renderer,
                                               Engine::RenderingData& renderingData) {
  VEYRUN_HOTFIX(&PostProcessRenderFeature::AddRenderPasses, this, renderer, renderingData);
  if (!m_ScriptablePass) return;
  m_ScriptablePass->Setup(&renderer.cameraColorTarget, Engine::RenderTargetHandle::CameraTarget(),
                          renderingData.cameraData.camera);
  // The renderer gets a bare pointer; the pass must outlive its use there, so Create must not
  // replace it meanwhile.
  renderer.EnqueuePass(m_ScriptablePass.get());
}

}  // namespace Veyrun
