#pragma once
// The device's graphics settings. Each setter applies its value at once; only SaveConfig
// writes them, all sixteen as one JSON object under the device-wide key "QualityConfig".
// Headless there is no render pipeline: what a setter applies is recorded in `applied`, and
// the frame rate goes to the application. The post-processing flag also reaches the camera of
// every open 3D scene. Main thread only.

#include <cstdint>

#include "core/services/IQualityConfig.h"

namespace Veyrun {

class InstallScope;

// The renderer as the settings left it.
struct QualityRenderState {
  float renderScale = 1.0f;
  int32_t msaaSamples = 1;
  int32_t shadowResolution = 4096;  // of the main and additional lights
  bool hdr = true;
  bool reflections = true;            // planar reflection renderers on
  float reflectionMultiplier = 1.0f;  // their output resolution
  bool bloom = false;                 // post-processing volumes' bloom, where the volume has it on
  bool gaussianBlur = false;
};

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
  int32_t lightNum = 1;
  int32_t targetFrameRate = 60;
  int32_t shadowLevel = 4;
  float reflectionQuality = 1.0f;
  int32_t msaa = 1;
  int32_t eftQuality = 2;

  QualityRenderState applied;
  int32_t saveCount = 0;  // SaveConfig calls since the last reset

  void SetRenderScale(float value);
  void SetTargetFrameRate(int32_t value);
  // Clamped to 0..4: shadow maps of 256 to 4096 texels; raises ShadowQualityChange.
  void SetShadowQuality(int32_t level);
  // 0 turns reflections off; anything else is clamped to 0.1..1 and turns them on.
  void SetReflectionQuality(float value);
  // Below 2 → 1, 2 → 2, 3 or 4 → 4, above 4 → 8.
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
  // The stored object, key by key: a key that is missing or of the wrong type (logged) keeps
  // its default; text that is not a JSON object (logged) gives all defaults. Then applies all.
  void LoadConfig();

  // The configuration's own presets: every setting written, saved once.
  void SetQualityLow();
  void SetQualityMedium();
  void SetQualityHigh();

  // IQualityConfig.
  void InitConfig() override;
  bool CheckPostProcessing() override;
  int shadowQuality() const override;

 private:
  void ApplyVolumes();
  void SetPreset(bool postProcessing, bool hdr, float scale, int32_t shadow, float reflection, int32_t samples,
                 int32_t effects);
};

}  // namespace Veyrun
