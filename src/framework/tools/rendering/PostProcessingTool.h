#pragma once
// The blurred screen background: a snapshot of the main camera and its blur with the two-pass
// shader "Quilor/PostProcessing/Blur" (reads "_MainTex" and the float "_BlurSize").
// Both return temporary render textures that the caller releases.

#include "framework/tools/rendering/BlurSetting.h"

namespace Veyrun::Engine {
class RenderTexture;
class Material;
}  // namespace Veyrun::Engine

namespace Veyrun {

class PostProcessingTool {
 public:
  static constexpr const char* kBlurShader = "Quilor/PostProcessing/Blur";

  // The main camera rendered once into a screen-sized temporary without depth; null (logged)
  // without a main camera.
  static Engine::RenderTexture* GetCameraTargetTexture();
  // A downSample-scaled, point-filtered copy of `source` blurred `iterations` rounds; null for
  // a null source. Every other temporary is released here.
  static Engine::RenderTexture* Blur(const BlurSetting& setting, Engine::RenderTexture* source, float downSample);
  // The blur material, made on the first Blur and kept for the process; null before.
  static const Engine::Material* mat();
};

}  // namespace Veyrun
