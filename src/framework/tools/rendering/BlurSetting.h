#pragma once
// The tuning of the blurred screen background, a data asset at "Setting/BlurSetting".
//
// The asset is a JSON text object: {"Blursize": 0.01, "iterations": 1, "DownSample": 1}.
// Blursize is a number in [0, 100] (radius of the first pass), iterations an integer in
// [0, 16] (blur rounds), DownSample a number in (0, 1] (scale of the blurred texture). A text
// that is not such an object gives the defaults; a missing or out-of-range field gives its
// default; either is logged.

#include <cstdint>
#include <string_view>

namespace Veyrun::Assets {
struct Asset;
}

namespace Veyrun {

struct BlurSetting {
  static constexpr const char* kAssetPath = "Setting/BlurSetting";

  float Blursize = 0.01f;
  int32_t iterations = 1;
  float DownSample = 1.0f;

  // Parses the asset's text; `source` names it in the log.
  static BlurSetting Parse(std::string_view text, std::string_view source = kAssetPath);
  // A loaded asset; the defaults (logged) when it is null or not text.
  static BlurSetting FromAsset(const Assets::Asset* asset);
};

}  // namespace Veyrun
