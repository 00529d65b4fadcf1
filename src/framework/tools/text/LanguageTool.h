#pragma once
// Fixed display names of exploration chapters and dungeon types; language 0 only.

#include <cstdint>
#include <string>

namespace Veyrun {

class LanguageTool {
 public:
  // "未知地区" for a chapter outside the list; "" for any language but 0.
  static std::string GetMapName(int32_t charpterId, int32_t language);
  static std::string GetFuBenName(int32_t fuBenType, int32_t language);
  static std::string GetTeShuFuBenName(int32_t fuBenType, int32_t language);
};

}  // namespace Veyrun
