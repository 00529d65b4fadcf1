/*
 * Takes a single picture of the main camera and blurs it by passing it back and forth between
 * temporary textures. The snapshot from GetCameraTargetTexture is meant as the source for Blur,
 * which reads it but does not release it, so the caller has both textures to give back. The blur
 * material is shared state: the first Blur with a source creates it and later calls reuse it.
 */
#include "framework/tools/rendering/PostProcessingTool.h"

#include <algorithm>
#include <memory>
#include <string>

#include "base/HotFix.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"

namespace Veyrun {

namespace {

// Returns a reference to the pointer itself so that Blur can fill the slot; mat() just reads it
// and may see null.
std::unique_ptr<Engine::Material>& MatSlot() {
  static std::unique_ptr<Engine::Material> material;
  return material;
}

}  // namespace

const Engine::Material* PostProcessingTool::mat() {
  VEYRUN_HOTFIX(&PostProcessingTool::mat);
  return MatSlot().get();
}

Engine::RenderTexture* PostProcessingTool::GetCameraTargetTexture() {
  VEYRUN_HOTFIX(&PostProcessingTool::GetCameraTargetTexture);
  Engine::Camera* camera = Engine::Camera::main();
  if (!camera) {
    Engine::Debug::LogError("PostProcessingTool.GetCameraTargetTexture: no main camera");
    return nullptr;
  }
  Engine::RenderTexture* texture =
      Engine::RenderTexture::GetTemporary(Engine::Screen::width(), Engine::Screen::height(), 0);
  camera->targetTexture = texture;
  camera->Render();
  // Detaches the camera again; otherwise it would keep drawing into a temporary that the caller is
  // going to release.
  camera->targetTexture = nullptr;
  return texture;
}

Engine::RenderTexture* PostProcessingTool::Blur(const BlurSetting& setting, Engine::RenderTexture* source,
                                                float downSample) {
  VEYRUN_HOTFIX(&PostProcessingTool::Blur, setting, source, downSample);
  if (!source) return nullptr;
  auto& material = MatSlot();
  if (!material) material = std::make_unique<Engine::Material>(Engine::Shader::Find(kBlurShader));

  // The cast truncates: a width of 5 at scale 0.5 gives 2, and a width of 1 gives 0, which the
  // check below raises to 1.
  int w = static_cast<int>(static_cast<float>(source->width) * downSample);
  int h = static_cast<int>(static_cast<float>(source->height) * downSample);
  if (w < 1 || h < 1) {
    Engine::Debug::LogError("PostProcessingTool.Blur: a scale of " + std::to_string(downSample) +
                            " leaves no pixels; one pixel is used");
    w = std::max(w, 1);
    h = std::max(h, 1);
  }
  Engine::RenderTexture* dest = Engine::RenderTexture::GetTemporary(w, h, 0);
  dest->filterMode = Engine::FilterMode::Point;
  // With zero iterations this scaled copy is already the result.
  Engine::Graphics::Blit(source, dest);
  for (int32_t i = 0; i < setting.iterations; ++i) {
    material->SetTexture("_MainTex", dest);
    // The radius shrinks evenly from round to round: a Blursize of 0.03 with 3 iterations gives
    // 0.03, 0.02 and 0.01.
    material->SetFloat("_BlurSize", setting.Blursize * static_cast<float>(setting.iterations - i) /
                                        static_cast<float>(setting.iterations));
    Engine::RenderTexture* dest2 = Engine::RenderTexture::GetTemporary(w, h, 0);
    Engine::Graphics::Blit(dest, dest2, material.get(), 0);
    // Released after pass 0 has read it. Pass 1 then writes into a new `dest`, so each round ends
    // with the result in `dest` and `dest2` given back.
    Engine::RenderTexture::ReleaseTemporary(dest);
    material->SetTexture("_MainTex", dest2);
    dest = Engine::RenderTexture::GetTemporary(w, h, 0);
    Engine::Graphics::Blit(dest2, dest, material.get(), 1);
    Engine::RenderTexture::ReleaseTemporary(dest2);
  }
  return dest;
}

}  // namespace Veyrun
