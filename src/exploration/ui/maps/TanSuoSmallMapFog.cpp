/*
 * Gives the fog material its image and sizes, whichever of Start and Create comes first.
 */
#include "exploration/ui/maps/TanSuoSmallMapFog.h"

#include "base/HotFix.h"
#include "platform/engine/media/Rendering.h"

namespace Veyrun {

void TanSuoSmallMapFog::Awake() {
  VEYRUN_HOTFIX(&TanSuoSmallMapFog::Awake, this);
  // A material assigned beforehand is kept.
  if (!material) material = std::make_shared<Engine::Material>(Engine::Shader::Find(kShader));
}

void TanSuoSmallMapFog::Start() {
  VEYRUN_HOTFIX(&TanSuoSmallMapFog::Start, this);
  // Set ahead of the check below, so a layer that started without an image is still completed by a
  // later Create.
  started_ = true;
  if (!img || !material) return;
  material->SetTexture("_MainTex", img);
  material->SetVector("_RectSize", realSize);
  material->SetVector("_ImgSize", addTexSize);
}

void TanSuoSmallMapFog::Create(const Engine::RenderTexture* texture, Engine::Vector4 realSize_,
                               Engine::Vector4 addTexSize_) {
  VEYRUN_HOTFIX(&TanSuoSmallMapFog::Create, this, texture, realSize_, addTexSize_);
  // A plain pointer: the panel owns the texture and must outlive its use here.
  img = texture;
  realSize = realSize_;
  addTexSize = addTexSize_;
  // A picture that arrives after the first frame still reaches the material.
  if (started_) Start();
}

}  // namespace Veyrun
