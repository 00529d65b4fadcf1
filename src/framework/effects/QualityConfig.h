#pragma once
// The device's graphics settings, one set for the process. Each setter stores its value as given
// and pushes its effect at once: into the render pipeline, the application's frame rate, or,
// once the 3D scene manager exists, the scenes' cameras, volumes and reflection renderers under
// it. Only SaveConfig writes them, all sixteen as one JSON object under the device-wide key
// "QualityConfig". Scenes made later read the values through their own components. Main thread only.

#include <cstdint>

#include "core/services/IQualityConfig.h"

namespace Veyrun {

class InstallScope;

class QualityConfig final : public IQualityConfig {
 public:
  static constexpr const char* kStorageKey = "QualityConfig";

  // The one configuration of the process (what the seam hands out once installed).
  static QualityConfig& Instance();
  // Puts Instance() behind the quality seam until `scope` ends; part of Framework::Install.
  static void Install(InstallScope& scope);

  // The display's current refresh rate, as the engine reports it; hosts and tests set it.
  int32_t displayRefreshRate = 60;

  bool checkPostProcessing = true;
  bool checkGradingMode = true;
  bool checkBloomPost = false;
  bool checkColorAdjustPost = true;
  bool checkVignettePost = true;
  bool checkGuassianBlur = false;
  bool checkOtherPost = true;
  bool checkFXAA = false;
  bool checkHDR = true;
  float renderScale = 1.0f;
  int32_t lightNum = 8;
  int32_t targetFrameRate = 60;
  int32_t shadowLevel = 4;
  float reflectionQuality = 1.0f;
  int32_t msaa = 1;
  int32_t eftQuality = 2;

  int32_t saveCount = 0;  // SaveConfig calls since the last reset

  void SetRenderScale(float value);
  void SetTargetFrameRate(int32_t value);
  // Shadow maps of 256 to 4096 texels by the level clamped to 0..4; raises ShadowQualityChange.
  void SetShadowQuality(int32_t level);
  // 0 turns the reflection renderers off; otherwise the factor, clamped to 0.1..1, reaches the
  // renderers that are on, and those that are off are only turned back on.
  void SetReflectionQuality(float value);
  // Samples: below 2 → 1, 2 → 2, 3 or 4 → 4, above 4 → 8.
  void SetMSAA(int32_t value);
  void SetEftQuality(int32_t value);
  void SetCheckPostProcessing(bool on);
  void SetCheckBloomPost(bool on);
  void SetCheckGuassianBlur(bool on);
  void SetCheckHDR(bool on);
  void SetCheckGradingMode(bool on);
  void SetCheckColorAdjustPost(bool on);
  void SetCheckVignettePost(bool on);
  void SetCheckOtherPost(bool on);
  void SetCheckFXAA(bool on);
  void SetLightNum(int32_t value);

  void SaveConfig();

  // The presets: fifteen settings through their setters (the light count is not one), saved once.
  void SetQualityLow();
  void SetQualityMedium();
  void SetQualityHigh();

  // IQualityConfig. Applies the stored object through the setters; nothing stored applies
  // nothing. A member that is missing, of the wrong type or of a value no writer produces keeps
  // its current value, with a log line naming it.
  void InitConfig() override;
  bool CheckPostProcessing() override;
  int shadowQuality() const override;

 private:
  void ApplyVolumes();
  // The nine switches of every preset, in declaration order.
  void SetPresetSwitches(bool postProcessing, bool hdr);
};

}  // namespace Veyrun
