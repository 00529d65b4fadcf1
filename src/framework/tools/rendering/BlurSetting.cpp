/*
 * Turns the JSON text of the blur asset into a BlurSetting that can be used whatever the text
 * holds. FromAsset unwraps the loaded text asset and hands it to Parse, which starts from a
 * BlurSetting with the header's defaults. A field is overwritten once its value has passed the
 * type and range checks, so a refused field is logged and keeps its default without affecting the
 * others.
 */
#include "framework/tools/rendering/BlurSetting.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/Json.h"
#include "base/OutsideJson.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

namespace {

void LogField(std::string_view source, const char* key, const char* rule) {
  Engine::Debug::LogError("BlurSetting " + std::string(source) + ": \"" + key + "\" " + rule + "; the default is used");
}

// `out` is left untouched on a refusal, which is how the caller's default survives. `lowOpen`
// shuts out the lower bound itself.
void ReadFloat(const Json& json, std::string_view source, const char* key, float low, float high, bool lowOpen,
               float& out) {
  auto it = json.find(key);
  if (it == json.end() || !it->is_number()) {
    LogField(source, key, "is missing or not a number");
    return;
  }
  double v = it->get<double>();
  // The range is checked on the double, before narrowing: 1e300 is refused here, whereas a float
  // could not hold it.
  if (!std::isfinite(v) || v > high || v < low || (lowOpen && v == low)) {
    LogField(source, key, "is out of range");
    return;
  }
  out = static_cast<float>(v);
}

}  // namespace

BlurSetting BlurSetting::Parse(std::string_view text, std::string_view source) {
  VEYRUN_HOTFIX(&BlurSetting::Parse, text, source);
  BlurSetting setting;
  std::string refusal;
  Json json = ParseOutsideJson(text, &refusal);
  if (json.is_discarded() || !json.is_object()) {
    Engine::Debug::LogError("BlurSetting " + std::string(source) + ": " + RefusalOr(refusal, "not a JSON object") +
                            "; the defaults are used");
    return setting;
  }
  ReadFloat(json, source, "Blursize", 0.0f, 100.0f, false, setting.Blursize);
  // The open lower bound refuses 0, a scale that would leave no pixels; a Blursize of 0 is
  // accepted.
  ReadFloat(json, source, "DownSample", 0.0f, 1.0f, true, setting.DownSample);
  auto it = json.find("iterations");
  // JSON numbers written with a fraction, such as 1.0, are floats to the parser and are refused
  // here even when whole.
  if (it == json.end() || !it->is_number_integer()) {
    LogField(source, "iterations", "is missing or not an integer");
  } else {
    // Large unsigned values do not fit the signed read.
    bool inRange =
        it->is_number_unsigned() ? it->get<uint64_t>() <= 16 : it->get<int64_t>() >= 0 && it->get<int64_t>() <= 16;
    if (inRange)
      setting.iterations = static_cast<int32_t>(it->get<int64_t>());
    else
      LogField(source, "iterations", "is out of range");
  }
  return setting;
}

BlurSetting BlurSetting::FromAsset(const Assets::Asset* asset) {
  VEYRUN_HOTFIX(&BlurSetting::FromAsset, asset);
  const auto* text = asset ? asset->As<Assets::TextAsset>() : nullptr;
  if (!text) {
    Engine::Debug::LogError(std::string("BlurSetting ") + kAssetPath + ": no text asset; the defaults are used");
    return {};
  }
  return Parse(text->text, asset->assetPath);
}

}  // namespace Veyrun
