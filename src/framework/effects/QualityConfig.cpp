#include "framework/effects/QualityConfig.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/Json.h"
#include "base/LocalStorage.h"
#include "base/OutsideJson.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/_3DSceneManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"

namespace Veyrun {
namespace {

constexpr int32_t kShadowResolutions[] = {256, 512, 1024, 2048, 4096};

enum class KeyKind { Bool, Int, Float };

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

// Reads one key of the stored object into `into`; whether it was there and well formed.
template <class J = Json>
bool ReadKey(const J& stored, const StoredKey& row, QualityConfig& into) {
  auto found = stored.find(row.key);
  if (found == stored.end()) return false;
  switch (row.kind) {
    case KeyKind::Bool:
      if (found->is_boolean()) {
        into.*row.flag = found->template get<bool>();
        return true;
      }
      break;
    case KeyKind::Int:
      if (found->is_number_integer()) {
        const int64_t value = found->template get<int64_t>();
        if (value >= INT32_MIN && value <= INT32_MAX) {
          into.*row.integer = static_cast<int32_t>(value);
          return true;
        }
      }
      break;
    case KeyKind::Float:
      if (found->is_number()) {
        const double value = found->template get<double>();
        if (std::isfinite(value)) {
          into.*row.number = static_cast<float>(value);
          return true;
        }
      }
      break;
  }
  LogProblem(std::string("stored key \"") + row.key + "\" has the wrong type or range; its default kept");
  return false;
}

void ForEachOpenScene(const std::function<void(Base3DScene&)>& each) {
  _3DSceneManager* manager = _3DSceneManager::Instance.Get();
  if (!manager) return;
  for (const _3DSceneLayerData* layer : {&manager->layer1, &manager->layer2})
    for (const auto& ref : layer->list)
      if (Base3DScene* scene = ref.Get()) each(*scene);
}

}  // namespace

QualityConfig& QualityConfig::Instance() {
  static QualityConfig config;
  return config;
}

void QualityConfig::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&QualityConfig::Install, scope);
  scope.Set<QualityConfigSeam>(&Instance());
}

void QualityConfig::InitConfig() {
  VEYRUN_HOTFIX(&QualityConfig::InitConfig, this);
  LoadConfig();
}

bool QualityConfig::CheckPostProcessing() {
  VEYRUN_HOTFIX(&QualityConfig::CheckPostProcessing, this);
  return checkPostProcessing;
}

int QualityConfig::shadowQuality() const {
  VEYRUN_HOTFIX(&QualityConfig::shadowQuality, this);
  return shadowLevel;
}

void QualityConfig::SetRenderScale(float value) {
  VEYRUN_HOTFIX(&QualityConfig::SetRenderScale, this, value);
  renderScale = value;
  applied.renderScale = value;
}

void QualityConfig::SetTargetFrameRate(int32_t value) {
  VEYRUN_HOTFIX(&QualityConfig::SetTargetFrameRate, this, value);
  targetFrameRate = value;
  Engine::Application::SetTargetFrameRate(value);
}

void QualityConfig::SetShadowQuality(int32_t level) {
  VEYRUN_HOTFIX(&QualityConfig::SetShadowQuality, this, level);
  shadowLevel = std::clamp(level, 0, 4);
  applied.shadowResolution = kShadowResolutions[shadowLevel];
  EventCenter::instance().CallEvent(GameEventTypeDefine::ShadowQualityChange, Payload(shadowLevel));
}

void QualityConfig::SetReflectionQuality(float value) {
  VEYRUN_HOTFIX(&QualityConfig::SetReflectionQuality, this, value);
  if (value == 0 || !std::isfinite(value)) {
    reflectionQuality = 0;
    applied.reflections = false;
    return;
  }
  reflectionQuality = std::clamp(value, 0.1f, 1.0f);
  // A renderer that was off is only switched back on; its resolution stays as it was.
  if (applied.reflections)
    applied.reflectionMultiplier = reflectionQuality;
  else
    applied.reflections = true;
}

void QualityConfig::SetMSAA(int32_t value) {
  VEYRUN_HOTFIX(&QualityConfig::SetMSAA, this, value);
  msaa = value < 2 ? 1 : value == 2 ? 2 : value <= 4 ? 4 : 8;
  applied.msaaSamples = msaa;
}

void QualityConfig::SetEftQuality(int32_t value) {
  VEYRUN_HOTFIX(&QualityConfig::SetEftQuality, this, value);
  eftQuality = value;
}

void QualityConfig::SetCheckPostProcessing(bool on) {
  VEYRUN_HOTFIX(&QualityConfig::SetCheckPostProcessing, this, on);
  checkPostProcessing = on;
  ForEachOpenScene([on](Base3DScene& scene) {
    if (Engine::Camera* camera = scene.overlayCamera.Get()) camera->renderPostProcessing = on;
  });
}

void QualityConfig::ApplyVolumes() {
  VEYRUN_HOTFIX(&QualityConfig::ApplyVolumes, this);
  applied.bloom = checkBloomPost;
  applied.gaussianBlur = checkGuassianBlur;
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
  applied.hdr = on;
}

void QualityConfig::SetCheckGradingMode(bool on) {
  VEYRUN_HOTFIX(&QualityConfig::SetCheckGradingMode, this, on);
  checkGradingMode = on;
}

void QualityConfig::SetCheckColorAdjustPost(bool on) {
  VEYRUN_HOTFIX(&QualityConfig::SetCheckColorAdjustPost, this, on);
  checkColorAdjustPost = on;
}

void QualityConfig::SetCheckVignettePost(bool on) {
  VEYRUN_HOTFIX(&QualityConfig::SetCheckVignettePost, this, on);
  checkVignettePost = on;
}

void QualityConfig::SetCheckOtherPost(bool on) {
  VEYRUN_HOTFIX(&QualityConfig::SetCheckOtherPost, this, on);
  checkOtherPost = on;
}

void QualityConfig::SetCheckFXAA(bool on) {
  VEYRUN_HOTFIX(&QualityConfig::SetCheckFXAA, this, on);
  checkFXAA = on;
}

void QualityConfig::SetLightNum(int32_t value) {
  VEYRUN_HOTFIX(&QualityConfig::SetLightNum, this, value);
  lightNum = value;
}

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

void QualityConfig::LoadConfig() {
  VEYRUN_HOTFIX(&QualityConfig::LoadConfig, this);
  QualityConfig read;
  const std::string text = localStorage::getItem(kStorageKey);
  if (!text.empty()) {
    std::string refusal;
    Json stored = ParseOutsideJson(text, &refusal);
    if (!stored.is_object()) {
      LogProblem("the stored settings are " + RefusalOr(refusal, "not a JSON object") + "; the defaults used");
    } else {
      for (const StoredKey& row : kKeys) ReadKey(stored, row, read);
    }
  }
  SetCheckPostProcessing(read.checkPostProcessing);
  SetCheckGradingMode(read.checkGradingMode);
  SetCheckBloomPost(read.checkBloomPost);
  SetCheckColorAdjustPost(read.checkColorAdjustPost);
  SetCheckVignettePost(read.checkVignettePost);
  SetCheckGuassianBlur(read.checkGuassianBlur);
  SetCheckOtherPost(read.checkOtherPost);
  SetCheckFXAA(read.checkFXAA);
  SetCheckHDR(read.checkHDR);
  SetRenderScale(read.renderScale);
  SetLightNum(read.lightNum);
  SetTargetFrameRate(read.targetFrameRate);
  SetShadowQuality(read.shadowLevel);
  SetReflectionQuality(read.reflectionQuality);
  SetMSAA(read.msaa);
  SetEftQuality(read.eftQuality);
}

void QualityConfig::SetPreset(bool postProcessing, bool hdr, float scale, int32_t shadow, float reflection,
                              int32_t samples, int32_t effects) {
  VEYRUN_HOTFIX(&QualityConfig::SetPreset, this, postProcessing, hdr, scale, shadow, reflection, samples, effects);
  SetCheckPostProcessing(postProcessing);
  SetCheckGradingMode(true);
  SetCheckBloomPost(false);
  SetCheckColorAdjustPost(true);
  SetCheckVignettePost(true);
  SetCheckGuassianBlur(false);
  SetCheckOtherPost(true);
  SetCheckFXAA(false);
  SetCheckHDR(hdr);
  SetRenderScale(scale);
  SetTargetFrameRate(60);
  SetShadowQuality(shadow);
  SetReflectionQuality(reflection);
  SetMSAA(samples);
  SetEftQuality(effects);
  SaveConfig();
}

void QualityConfig::SetQualityLow() {
  VEYRUN_HOTFIX(&QualityConfig::SetQualityLow, this);
  SetPreset(false, false, 0.7f, 2, 0.1f, 1, 1);
}

void QualityConfig::SetQualityMedium() {
  VEYRUN_HOTFIX(&QualityConfig::SetQualityMedium, this);
  SetPreset(true, false, 0.8f, 4, 0.5f, 1, 2);
}

void QualityConfig::SetQualityHigh() {
  VEYRUN_HOTFIX(&QualityConfig::SetQualityHigh, this);
  const GameMain* main = GameMain::instance.Get();
  SetPreset(true, true, 0.9f, 4, 1.0f, main && main->isHuawei ? 1 : 2, 2);
}

}  // namespace Veyrun
