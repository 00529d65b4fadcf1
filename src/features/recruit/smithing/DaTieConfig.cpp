/*
 * Builds the smithing game's settings from a text asset, falling back to defaults instead of
 * failing. FromAsset checks that a text asset was loaded and hands its text and path to Parse,
 * which reads the JSON over a default-constructed DaTieConfig. The caller gets a complete config
 * by value either way; only the log tells that something was refused.
 */
#include "features/recruit/smithing/DaTieConfig.h"

#include <string>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/Json.h"
#include "base/JsonLayout.h"
#include "base/OutsideJson.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

DaTieConfig DaTieConfig::Parse(std::string_view text, std::string_view source) {
  VEYRUN_HOTFIX(&DaTieConfig::Parse, text, source);
  using C = DaTieConfig;
  constexpr JsonPresence kMay = JsonPresence::Optional;
  // Built once, at the first call, and shared by later ones. A field without a row here keeps its
  // initializer whatever the asset says, so a new setting needs both the field and its row.
  static const JsonLayout<C> layout = JsonLayout<C>()
                                          .Int32("maxLife", &C::maxLife, kMay)
                                          .Int32("winPoint", &C::winPoint, kMay)
                                          .Int32("happyTimePoint", &C::happyTimePoint, kMay)
                                          .Int32("winReward", &C::winReward, kMay)
                                          .Int32("failReward", &C::failReward, kMay)
                                          .FloatNumber("roundWaitTime", &C::roundWaitTime, kMay)
                                          .FloatNumber("_0Sec", &C::_0Sec, kMay)
                                          .FloatNumber("_100Sec", &C::_100Sec, kMay)
                                          .FloatNumber("_200Sec", &C::_200Sec, kMay)
                                          .FloatNumber("_300Sec", &C::_300Sec, kMay)
                                          .FloatNumber("_400Sec", &C::_400Sec, kMay)
                                          .FloatNumber("_500Sec", &C::_500Sec, kMay)
                                          .FloatNumber("_600Sec", &C::_600Sec, kMay)
                                          .FloatNumber("_700Sec", &C::_700Sec, kMay)
                                          .FloatNumber("_800Sec", &C::_800Sec, kMay)
                                          .FloatNumber("_900Sec", &C::_900Sec, kMay)
                                          .FloatNumber("happyTimeStartDelay", &C::happyTimeStartDelay, kMay)
                                          .FloatNumber("happyTimeDuration", &C::happyTimeDuration, kMay)
                                          .Int32("happyTimeMinPoint", &C::happyTimeMinPoint, kMay)
                                          .Int32("happyTimeMaxPoint", &C::happyTimeMaxPoint, kMay)
                                          .Int32("happyTimeFullPoint", &C::happyTimeFullPoint, kMay);
  DaTieConfig config;
  std::string refusal;
  Json json = ParseOutsideJson(text, &refusal);
  // Broken text comes back discarded, while text such as [1] parses but is no object; both end
  // here.
  if (json.is_discarded() || !json.is_object()) {
    Engine::Debug::LogError("DaTieConfig " + std::string(source) + ": " + RefusalOr(refusal, "not a JSON object") +
                            "; the defaults are used");
    return config;
  }
  std::string notes;
  // Writes over the defaults already in config: {"maxLife": 5} gives 5 lives and leaves winPoint
  // at 750. Problems with single keys gather in notes and are logged as one message.
  layout.Read(config, json, &notes);
  if (!notes.empty())
    Engine::Debug::LogError("DaTieConfig " + std::string(source) + ": " + notes + "; those keep their defaults");
  return config;
}

DaTieConfig DaTieConfig::FromAsset(const Assets::Asset* asset) {
  VEYRUN_HOTFIX(&DaTieConfig::FromAsset, asset);
  // A null asset and an asset of another type both give null here, so one check covers them.
  const auto* text = asset ? asset->As<Assets::TextAsset>() : nullptr;
  if (!text) {
    Engine::Debug::LogError(std::string("DaTieConfig ") + kAssetPath + ": no text asset; the defaults are used");
    return {};
  }
  return Parse(text->text, asset->assetPath);
}

}  // namespace Veyrun
