#pragma once
// The parameters of the full-screen blur pass, a setting of a post-processing volume's profile;
// the pass itself is the renderer's. Values are kept within their ranges. It blurs while its own
// switch is on and the volume's override is active (the graphics settings clear that).

#include <algorithm>

#include "platform/engine/media/PostProcessing.h"

namespace Veyrun {

class GuassianBlur : public Engine::VolumeComponent {
 public:
  bool enabled = false;

  int BlurTime() const { return blurTime_; }
  void SetBlurTime(int value) { blurTime_ = std::clamp(value, 0, 10); }
  float BlurSize() const { return blurSize_; }
  void SetBlurSize(float value) { blurSize_ = std::clamp(value, 0.0f, 0.01f); }

  bool IsActive() const { return active && enabled; }
  bool IsTileCompatible() const { return false; }

 private:
  int blurTime_ = 2;
  float blurSize_ = 0.002f;
};

}  // namespace Veyrun
