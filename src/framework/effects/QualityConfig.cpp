/*
 * Keeps the graphics settings in one shared object and pushes them to the engine. Most setters
 * store the value and then apply it at once to the pipeline, the application, the cameras or the
 * volumes. InitConfig reads the stored JSON and runs the setter of each usable member; the presets
 * run the setters and then SaveConfig. A setter alone does not save. The kKeys table ties the JSON
 * names to the fields for both reading and writing.
 */
#include "framework/effects/QualityConfig.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/Json.h"
#include "base/LocalStorage.h"
#include "base/OutsideJson.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/effects/TessarGraphicsUtil.h"
#include "framework/effects/VolumeConfigComponent.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/_3DSceneManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun {
namespace {

// Indexed by shadow level, 0 to 4.
constexpr int32_t kShadowResolutions[] = {256, 512, 1024, 2048, 4096};

enum class KeyKind { Bool, Int, Float };

// Just one of the three member pointers is set in a row, the one that matches `kind`; ReadKey and
// SaveConfig dereference it without a test, so a new row must keep the two in step.
struct StoredKey {
  const char* key;
  KeyKind kind;
  bool QualityConfig::*flag = nullptr;
  int32_t QualityConfig::*integer = nullptr;
  float QualityConfig::*number = nullptr;
};

// The stored object's keys, in the order they are written.
const StoredKey kKeys[] = {
    {"checkPostProcessing", KeyKind::Bool, &QualityConfig::checkPostProcessing},
    {"checkGradingMode", KeyKind::Bool, &QualityConfig::checkGradingMode},
    {"checkBloomPost", KeyKind::Bool, &QualityConfig::checkBloomPost},
    {"checkColorAdjustPost", KeyKind::Bool, &QualityConfig::checkColorAdjustPost},
    {"checkVignettePost", KeyKind::Bool, &QualityConfig::checkVignettePost},
    {"checkGuassianBlur", KeyKind::Bool, &QualityConfig::checkGuassianBlur},
    {"checkOtherPost", KeyKind::Bool, &QualityConfig::checkOtherPost},
    {"checkFXAA", KeyKind::Bool, &QualityConfig::checkFXAA},
    {"checkHDR", KeyKind::Bool, &QualityConfig::checkHDR},
    {"renderScale", KeyKind::Float, nullptr, nullptr, &QualityConfig::renderScale},
    {"lightNum", KeyKind::Int, nullptr, &QualityConfig::lightNum},
    {"targetFrameRate", KeyKind::Int, nullptr, &QualityConfig::targetFrameRate},
    {"shadowQuality", KeyKind::Int, nullptr, &QualityConfig::shadowLevel},
    {"reflectionQuality", KeyKind::Float, nullptr, nullptr, &QualityConfig::reflectionQuality},
    {"MSAA", KeyKind::Int, nullptr, &QualityConfig::msaa},
    {"EftQuality", KeyKind::Int, nullptr, &QualityConfig::eftQuality},
};

void LogProblem(const std::string& problem) { Engine::Debug::LogError("QualityConfig: " + problem); }

// A value no writer produces: read as if it were missing.
bool Plausible(const StoredKey& row, double value) {
  // Made a string so that the comparisons below compare text and not pointers.
  const std::string key = row.key;
  // So 0.7 is accepted, while 0 and 2.5 are refused.
  if (key == "renderScale") return value > 0 && value <= 2;
  if (key == "targetFrameRate") return value > 0;
  if (key == "lightNum") return value >= 0;
  return true;
}

// Reads one member of the stored object into `into`; whether it was there and well formed.
// A member that is present but unusable is logged by name.
template <class J = Json>
bool ReadKey(const J& stored, const StoredKey& row, QualityConfig& into) {
  auto found = stored.find(row.key);
  if (found == stored.end()) return false;
  bool ok = false;
  switch (row.kind) {
    case KeyKind::Bool:
      // Only a JSON true or false counts; 1 or "true" is refused.
      if (found->is_boolean()) {
        into.*row.flag = found->template get<bool>();
        ok = true;
      }
      break;
    case KeyKind::Int:
      // A number written as 60.0 is parsed as floating point and is refused here.
      if (found->is_number_integer()) {
        const int64_t value = found->template get<int64_t>();
        // The range is tested on the 64-bit value before narrowing, so 3000000000 is refused
        // instead of turning into another number.
        if (value >= INT32_MIN && value <= INT32_MAX && Plausible(row, static_cast<double>(value))) {
          into.*row.integer = static_cast<int32_t>(value);
          ok = true;
        }
      }
      break;
    case KeyKind::Float:
      // Accepts whole numbers too, so a scale stored as 1 is read as 1.0.
      if (found->is_number()) {
        const double value = found->template get<double>();
        if (std::isfinite(value) && Plausible(row, value)) {
          into.*row.number = static_cast<float>(value);
          ok = true;
        }
      }
      break;
  }
  if (!ok)
    LogProblem(std::string("stored member \"") + row.key +
               "\" has the wrong type or a value out of range; its current value kept");
  return ok;
}

Engine::RenderPipelineAsset& Pipeline() { return Engine::RenderPipelineAsset::current(); }

// Null while there is no scene manager; SetReflectionQuality then has only its stored value to
// change.
Engine::GameObject* SceneRoot() {
  _3DSceneManager* manager = _3DSceneManager::Instance.Get();
  return manager ? manager->gameObject() : nullptr;
}

// Visits the scenes of both layers, skipping references whose scene has gone. Without a manager
// nothing is visited.
void ForEachOpenScene(const std::function<void(Base3DScene&)>& each) {
  _3DSceneManager* manager = _3DSceneManager::Instance.Get();
  if (!manager) return;
  for (const _3DSceneLayerData* layer : {&manager->layer1, &manager->layer2})
    for (const auto& ref : layer->list)
      if (Base3DScene* scene = ref.Get()) each(*scene);
}

}  // namespace

// Built on first use and kept until the program ends, so the pointer that Install hands out stays
// valid while the game runs.
QualityConfig& QualityConfig::Instance() {
  static QualityConfig config;
  return config;
}

void QualityConfig::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&QualityConfig::Install, scope);
  scope.Set<QualityConfigSeam>(&Instance());
}

// Applies what can be used, member by member: one bad member does not stop the others, and a
// setting whose member is missing or refused keeps its value without its setter being run. With
// nothing stored, no setter runs at all.
void QualityConfig::InitConfig() {
  VEYRUN_HOTFIX(&QualityConfig::InitConfig, this);
  const std::string text = localStorage::getItem(kStorageKey);
  if (text.empty()) return;
  std::string refusal;
  Json stored = ParseOutsideJson(text, &refusal);
  // Text that does not yield an object, such as an array, changes nothing.
  if (!stored.is_object()) {
    LogProblem("the stored settings are " + RefusalOr(refusal, "not a JSON object") + "; every setting kept");
    return;
  }
  // Each member read into a copy of the current values, then applied through its setter.
  QualityConfig read = *this;
  // Tests and reads in one step: it must return true before the matching field of `read` is used.
  // A name that is not in kKeys gives false.
  auto has = [&](const char* key) {
    for (const StoredKey& row : kKeys)
      if (std::string_view(row.key) == key) return ReadKey(stored, row, read);
    return false;
  };
  // The twelve members every writer stores, then the four later ones.
  if (has("checkPostProcessing")) SetCheckPostProcessing(read.checkPostProcessing);
  if (has("checkGradingMode")) SetCheckGradingMode(read.checkGradingMode);
  if (has("checkBloomPost")) SetCheckBloomPost(read.checkBloomPost);
  if (has("checkColorAdjustPost")) SetCheckColorAdjustPost(read.checkColorAdjustPost);
  if (has("checkVignettePost")) SetCheckVignettePost(read.checkVignettePost);
  if (has("checkOtherPost")) SetCheckOtherPost(read.checkOtherPost);
  if (has("checkFXAA")) SetCheckFXAA(read.checkFXAA);
  if (has("checkHDR")) SetCheckHDR(read.checkHDR);
  if (has("renderScale")) SetRenderScale(read.renderScale);
  if (has("lightNum")) SetLightNum(read.lightNum);
  if (has("targetFrameRate")) SetTargetFrameRate(read.targetFrameRate);
  // The stored name differs from the field: "shadowQuality" is read into shadowLevel.
  if (has("shadowQuality")) SetShadowQuality(read.shadowLevel);
  if (has("reflectionQuality")) SetReflectionQuality(read.reflectionQuality);
  if (has("checkGuassianBlur")) SetCheckGuassianBlur(read.checkGuassianBlur);
  if (has("MSAA")) SetMSAA(read.msaa);
  if (has("EftQuality")) SetEftQuality(read.eftQuality);
}

bool QualityConfig::CheckPostProcessing() {
  VEYRUN_HOTFIX(&QualityConfig::CheckPostProcessing, this);
  return checkPostProcessing;
}

// Gives the level as it was set, not the clamped index used for the resolution.
int QualityConfig::shadowQuality() const {
  VEYRUN_HOTFIX(&QualityConfig::shadowQuality, this);
  return shadowLevel;
}

void QualityConfig::SetRenderScale(float value) {
  VEYRUN_HOTFIX(&QualityConfig::SetRenderScale, this, value);
  renderScale = value;
  Pipeline().renderScale = value;
}

void QualityConfig::SetTargetFrameRate(int32_t value) {
  VEYRUN_HOTFIX(&QualityConfig::SetTargetFrameRate, this, value);
  targetFrameRate = value;
  Engine::Application::SetTargetFrameRate(value);
}

// Stores the level as given and clamps only the table index: level 2 gives 1024 texels, -1 gives
// 256, and 7 is kept as 7 but gives 4096.
void QualityConfig::SetShadowQuality(int32_t level) {
  VEYRUN_HOTFIX(&QualityConfig::SetShadowQuality, this, level);
  shadowLevel = level;
  const int32_t texels = kShadowResolutions[std::clamp(level, 0, 4)];
  TessarGraphicsUtil::SetMainLightShadowResolution(texels);
  TessarGraphicsUtil::SetAdditionalLightShadowResolution(texels);
  // Raised last, so listeners find the new level and resolutions in place. It goes out on every
  // call, even when the level is unchanged.
  EventCenter::instance().CallEvent(GameEventTypeDefine::ShadowQualityChange);
}

// Zero switches the planar reflections off; any other value is held between 0.1 and 1 as the
// resolution factor, so 0.05 gives 0.1. The stored value is not clamped.
void QualityConfig::SetReflectionQuality(float value) {
  VEYRUN_HOTFIX(&QualityConfig::SetReflectionQuality, this, value);
  reflectionQuality = value;
  Engine::GameObject* root = SceneRoot();
  // Without a scene root the value is still stored and will be saved.
  if (!root) return;
  const float factor = std::clamp(value, 0.1f, 1.0f);
  for (Engine::PlanarReflectionRenderer* renderer :
       root->GetComponentsInChildren<Engine::PlanarReflectionRenderer>(true)) {
    if (value == 0) {
      renderer->SetEnabled(false);
    } else if (renderer->enabled()) {
      // The multiplier is written before ApplySettings, so that call already sees the new factor.
      renderer->renderOutputResolutionMultiplier = factor;
      renderer->ApplySettings();
    } else {
      // A renderer that was off is only switched back on; its resolution stays as it was.
      renderer->SetEnabled(true);
    }
  }
}

void QualityConfig::SetMSAA(int32_t value) {
  VEYRUN_HOTFIX(&QualityConfig::SetMSAA, this, value);
  msaa = value;
  // Rounds up to a sample count of 1, 2, 4 or 8: 0 and 1 give 1, 3 gives 4, and 5 or more gives 8.
  // The field keeps the requested number, and that is what gets saved.
  Pipeline().msaaSampleCount = value < 2 ? 1 : value == 2 ? 2 : value <= 4 ? 4 : 8;
}

// Only stored; unlike the other setters it pushes nothing to the engine.
void QualityConfig::SetEftQuality(int32_t value) {
  VEYRUN_HOTFIX(&QualityConfig::SetEftQuality, this, value);
  eftQuality = value;
}

void QualityConfig::SetCheckPostProcessing(bool on) {
  VEYRUN_HOTFIX(&QualityConfig::SetCheckPostProcessing, this, on);
  checkPostProcessing = on;
  // Reaches the scenes open at this moment; a scene opened later is not touched by this call.
  ForEachOpenScene([on](Base3DScene& scene) {
    if (Engine::Camera* camera = scene.overlayCamera.Get()) camera->renderPostProcessing = on;
  });
}

// The call passes on no setting, so each setter has to write its flag before it comes here.
void QualityConfig::ApplyVolumes() {
  VEYRUN_HOTFIX(&QualityConfig::ApplyVolumes, this);
  VolumeConfigComponent::ChangeConfigUnder(SceneRoot());
}

void QualityConfig::SetCheckBloomPost(bool on) {
  VEYRUN_HOTFIX(&QualityConfig::SetCheckBloomPost, this, on);
  checkBloomPost = on;
  ApplyVolumes();
}

void QualityConfig::SetCheckGuassianBlur(bool on) {
  VEYRUN_HOTFIX(&QualityConfig::SetCheckGuassianBlur, this, on);
  checkGuassianBlur = on;
  ApplyVolumes();
}

void QualityConfig::SetCheckHDR(bool on) {
  VEYRUN_HOTFIX(&QualityConfig::SetCheckHDR, this, on);
  checkHDR = on;
  Pipeline().supportsHDR = on;
}

void QualityConfig::SetCheckGradingMode(bool on) {
  VEYRUN_HOTFIX(&QualityConfig::SetCheckGradingMode, this, on);
  checkGradingMode = on;
  Pipeline().colorGradingMode =
      on ? Engine::ColorGradingMode::HighDynamicRange : Engine::ColorGradingMode::LowDynamicRange;
}

void QualityConfig::SetCheckColorAdjustPost(bool on) {
  VEYRUN_HOTFIX(&QualityConfig::SetCheckColorAdjustPost, this, on);
  checkColorAdjustPost = on;
  ApplyVolumes();
}

void QualityConfig::SetCheckVignettePost(bool on) {
  VEYRUN_HOTFIX(&QualityConfig::SetCheckVignettePost, this, on);
  checkVignettePost = on;
  ApplyVolumes();
}

void QualityConfig::SetCheckOtherPost(bool on) {
  VEYRUN_HOTFIX(&QualityConfig::SetCheckOtherPost, this, on);
  checkOtherPost = on;
  ApplyVolumes();
}

// Changes only the scene manager's own 3D camera. With no manager or camera the flag is stored and
// nothing else happens.
void QualityConfig::SetCheckFXAA(bool on) {
  VEYRUN_HOTFIX(&QualityConfig::SetCheckFXAA, this, on);
  checkFXAA = on;
  _3DSceneManager* manager = _3DSceneManager::Instance.Get();
  if (Engine::Camera* camera = manager ? manager->_3DCamera.Get() : nullptr)
    camera->antialiasing = on ? Engine::AntialiasingMode::FastApproximateAntialiasing : Engine::AntialiasingMode::None;
}

void QualityConfig::SetLightNum(int32_t value) {
  VEYRUN_HOTFIX(&QualityConfig::SetLightNum, this, value);
  lightNum = value;
  Pipeline().maxAdditionalLightsCount = value;
}

// Writes every row of kKeys from the current fields. A new row is therefore saved without further
// work, but to be loaded it also needs its own line in InitConfig.
void QualityConfig::SaveConfig() {
  VEYRUN_HOTFIX(&QualityConfig::SaveConfig, this);
  Json stored = Json::object();
  for (const StoredKey& row : kKeys) {
    switch (row.kind) {
      case KeyKind::Bool: stored[row.key] = this->*row.flag; break;
      case KeyKind::Int: stored[row.key] = this->*row.integer; break;
      case KeyKind::Float: stored[row.key] = this->*row.number; break;
    }
  }
  localStorage::setItem(kStorageKey, stored.dump());
  ++saveCount;
}

// The switches common to the three presets; only post-processing and HDR differ between them. Five
// of these setters each walk the volumes again. No preset sets lightNum, so it keeps its value and
// is saved along with the rest.
void QualityConfig::SetPresetSwitches(bool postProcessing, bool hdr) {
  VEYRUN_HOTFIX(&QualityConfig::SetPresetSwitches, this, postProcessing, hdr);
  SetCheckPostProcessing(postProcessing);
  SetCheckGradingMode(true);
  SetCheckBloomPost(false);
  SetCheckColorAdjustPost(true);
  SetCheckVignettePost(true);
  SetCheckGuassianBlur(false);
  SetCheckOtherPost(true);
  SetCheckFXAA(false);
  SetCheckHDR(hdr);
}

// 0.1 is the lowest reflection factor, not off, so reflections stay on at this level. Shadow level
// 2 means 1024 texels.
void QualityConfig::SetQualityLow() {
  VEYRUN_HOTFIX(&QualityConfig::SetQualityLow, this);
  SetPresetSwitches(false, false);
  SetRenderScale(0.7f);
  SetTargetFrameRate(60);
  SetShadowQuality(2);
  SetReflectionQuality(0.1f);
  SetMSAA(1);
  SetEftQuality(1);
  // Saving comes last in each preset, because it writes whatever the fields hold at that moment.
  SaveConfig();
}

// Compared with the low preset, this turns post-processing on and raises shadows to 4096 texels,
// but keeps HDR off and one MSAA sample.
void QualityConfig::SetQualityMedium() {
  VEYRUN_HOTFIX(&QualityConfig::SetQualityMedium, this);
  SetPresetSwitches(true, false);
  SetTargetFrameRate(60);
  SetShadowQuality(4);
  SetReflectionQuality(0.5f);
  SetRenderScale(0.8f);
  SetEftQuality(2);
  SetMSAA(1);
  SaveConfig();
}

void QualityConfig::SetQualityHigh() {
  VEYRUN_HOTFIX(&QualityConfig::SetQualityHigh, this);
  const GameMain* main = GameMain::instance.Get();
  SetPresetSwitches(true, true);
  SetTargetFrameRate(60);
  SetShadowQuality(4);
  SetReflectionQuality(1.0f);
  SetRenderScale(0.9f);
  SetEftQuality(2);
  // The && binds before the ?:, so one sample is used only when GameMain exists and its flag is
  // set; without a GameMain the value is 2.
  SetMSAA(main && main->isHuawei ? 1 : 2);
  SaveConfig();
}

}  // namespace Veyrun
