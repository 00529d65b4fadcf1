#pragma once
// The parameters of the full-screen blur pass, as a volume component of the render pipeline
// carries them; the pass itself is the renderer's. Values are kept within their ranges.

#include <algorithm>

namespace Veyrun {

class GuassianBlur {
 public:
  bool enabled = false;

  int BlurTime() const { return blurTime_; }
  void SetBlurTime(int value) { blurTime_ = std::clamp(value, 0, 10); }
  float BlurSize() const { return blurSize_; }
  void SetBlurSize(float value) { blurSize_ = std::clamp(value, 0.0f, 0.01f); }

  bool IsActive() const { return enabled; }
  bool IsTileCompatible() const { return false; }

 private:
  int blurTime_ = 2;
  float blurSize_ = 0.002f;
};

}  // namespace Veyrun
