/*
 * Records a two-pass blur of the camera's colour target into a command buffer. Setup stores the
 * targets, Execute fetches the blur settings and has Render record the commands, and FrameCleanup
 * returns the temporary textures. The acquired_ flag links the last two, since Render can leave
 * early without taking any textures.
 */
#include "scenes/render/PostProcessRenderPass.h"

#include "base/HotFix.h"
#include "framework/effects/GuassianBlur.h"
#include "platform/engine/media/VolumeStack.h"
#include "scenes/render/ShaderConstants.h"

namespace Veyrun {

PostProcessRenderPass::PostProcessRenderPass(const Engine::Shader* blurShader) : m_MaterialLibrary(blurShader) {
  m_temporaryColorTexture1.Init("temporaryColorTexture1");
  m_temporaryColorTexture2.Init("temporaryColorTexture2");
  renderPassEvent = Engine::RenderPassEvent::AfterRenderingTransparents;
}

void PostProcessRenderPass::Setup(Engine::RenderTargetIdentifier src, Engine::RenderTargetHandle dest,
                                  Engine::Camera* camera) {
  VEYRUN_HOTFIX(&PostProcessRenderPass::Setup, this, src, dest, camera);
  source = src;
  destination = dest;
  m_camera = camera;
}

void PostProcessRenderPass::Execute(Engine::ScriptableRenderContext& context, Engine::RenderingData& renderingData) {
  VEYRUN_HOTFIX(&PostProcessRenderPass::Execute, this, context, renderingData);
  // The graphics settings switch post-processing per camera, the overlay cameras' blur with it.
  if (!renderingData.cameraData.postProcessEnabled) return;
  // Looked up on each run, so that the settings follow the volume stack in effect now.
  m_GuassianBlurVolume = Engine::VolumeStack::Current().GetComponent<GuassianBlur>();
  Engine::CommandBuffer* cmd = Engine::CommandBufferPool::Get(CUSTOM_PASS_TAG);
  Render(*cmd, renderingData);
  context.ExecuteCommandBuffer(*cmd);
  Engine::CommandBufferPool::Release(cmd);
}

void PostProcessRenderPass::Render(Engine::CommandBuffer& cmd, Engine::RenderingData& renderingData) {
  VEYRUN_HOTFIX(&PostProcessRenderPass::Render, this, cmd, renderingData);
  // The tests down to the destination check come before the textures are acquired; an early return
  // leaves the command buffer empty and acquired_ unchanged.
  if (!m_GuassianBlurVolume || !m_GuassianBlurVolume->IsActive()) return;
  Engine::Material* material = m_MaterialLibrary.mat_GuassianBlur.get();
  if (!material) return;
  material->SetFloat(Engine::Shader::PropertyName(ShaderConstants::_BlurSize), m_GuassianBlurVolume->BlurSize());
  if (!(destination == Engine::RenderTargetHandle::CameraTarget())) return;

  Engine::RenderTextureDescriptor descriptor = renderingData.cameraData.cameraTargetDescriptor;
  // The temporaries take the camera target's format and size but no depth buffer, as they only
  // carry colour between blits.
  descriptor.depthBufferBits = 0;
  cmd.GetTemporaryRT(m_temporaryColorTexture1.id, descriptor, Engine::FilterMode::Bilinear);
  cmd.GetTemporaryRT(m_temporaryColorTexture2.id, descriptor, Engine::FilterMode::Bilinear);
  acquired_ = true;
  const Engine::RenderTargetIdentifier one = m_temporaryColorTexture1.Identifier();
  const Engine::RenderTargetIdentifier two = m_temporaryColorTexture2.Identifier();
  cmd.Blit(source, one);
  // Each round goes from one to two and back, so the result is in one whatever the count. A blur
  // time of 2 makes four shader blits; 0 copies the image out and back unblurred.
  for (int i = 0; i < m_GuassianBlurVolume->BlurTime(); ++i) {
    cmd.Blit(one, two, material, 0);
    cmd.Blit(two, one, material, 1);
  }
  cmd.Blit(one, source);
}

void PostProcessRenderPass::FrameCleanup(Engine::CommandBuffer& cmd) {
  VEYRUN_HOTFIX(&PostProcessRenderPass::FrameCleanup, this, cmd);
  // A frame that skipped the blur acquired nothing, and so releases nothing.
  if (!acquired_ || !(destination == Engine::RenderTargetHandle::CameraTarget())) return;
  cmd.ReleaseTemporaryRT(m_temporaryColorTexture1.id);
  cmd.ReleaseTemporaryRT(m_temporaryColorTexture2.id);
  // Reset so that a later frame without a blur does not release the same textures again.
  acquired_ = false;
}

}  // namespace Veyrun
