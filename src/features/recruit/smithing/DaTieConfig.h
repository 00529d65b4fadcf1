#pragma once
// The smithing game's tuning, a data asset at "3DScene/DaTieScene/DaTieConfig".
//
// The asset is a JSON text object whose keys are the field names below; a key it leaves out
// keeps the default. A text that is no object gives every default, and a key of the wrong kind
// (an integer field takes integers only, a time any number) keeps its default; both are logged.

#include <cstdint>
#include <string_view>

namespace Veyrun::Assets {
struct Asset;
}

namespace Veyrun {

struct DaTieConfig {
  static constexpr const char* kAssetPath = "3DScene/DaTieScene/DaTieConfig";

  int32_t maxLife = 3;
  int32_t winPoint = 750;
  int32_t happyTimePoint = 1000;
  int32_t winReward = 1000;  // per multiplier step
  int32_t failReward = 700;  // per multiplier step
  float roundWaitTime = 0.3f;
  // Round times by the score at the round's start: up to 100, 101 to 200, … above 900.
  float _0Sec = 3.0f;
  float _100Sec = 2.8f;
  float _200Sec = 2.6f;
  float _300Sec = 2.4f;
  float _400Sec = 2.2f;
  float _500Sec = 2.0f;
  float _600Sec = 1.8f;
  float _700Sec = 1.6f;
  float _800Sec = 1.4f;
  float _900Sec = 1.2f;
  float happyTimeStartDelay = 2.0f;
  float happyTimeDuration = 5.0f;
  int32_t happyTimeMinPoint = 2800;   // per bonus step, fewer than 5 taps
  int32_t happyTimeMaxPoint = 2999;   // per bonus step, fewer than 5 taps
  int32_t happyTimeFullPoint = 3000;  // per bonus step, 5 taps or more

  // Parses the asset's text; `source` names it in the log.
  static DaTieConfig Parse(std::string_view text, std::string_view source = kAssetPath);
  // A loaded asset; the defaults (logged) when it is null or not text.
  static DaTieConfig FromAsset(const Assets::Asset* asset);
};

}  // namespace Veyrun
