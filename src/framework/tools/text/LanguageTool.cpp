/*
 * Turns a numeric id and a language into a display name. Language 0 is the one with texts; other
 * values give an empty string. Dungeon names come from the tables here through one bounds-checked
 * lookup, and chapter names are passed on to AITool.
 */
#include "framework/tools/text/LanguageTool.h"

#include <array>
#include <string_view>

#include "base/HotFix.h"
#include "framework/tools/text/AITool.h"

namespace Veyrun {
namespace {

// The position is the id: the first entry belongs to id 1, so reordering or inserting entries
// renames existing types.
constexpr std::array<std::string_view, 6> kFuBenNames{"金币副本", "经验副本", "羁绊副本",
                                                      "熔炼副本", "药草副本", "血精副本"};
constexpr std::array<std::string_view, 3> kTeShuFuBenNames{"美女副本", "亡灵副本", "恶魔副本"};

template <size_t N>
std::string NameOf(const std::array<std::string_view, N>& names, int32_t id, std::string_view otherwise) {
  // The lower bound is tested before the cast, since a negative id would turn into a huge unsigned
  // value.
  if (id >= 1 && static_cast<size_t>(id) <= N) return std::string(names[static_cast<size_t>(id) - 1]);
  return std::string(otherwise);
}

}  // namespace

std::string LanguageTool::GetMapName(int32_t charpterId, int32_t language) {
  VEYRUN_HOTFIX(&LanguageTool::GetMapName, charpterId, language);
  // The chapter names are the display helpers' own list.
  return language == 0 ? AITool::GetMapName(charpterId) : std::string();
}

std::string LanguageTool::GetFuBenName(int32_t fuBenType, int32_t language) {
  VEYRUN_HOTFIX(&LanguageTool::GetFuBenName, fuBenType, language);
  return language == 0 ? NameOf(kFuBenNames, fuBenType, "") : std::string();
}

std::string LanguageTool::GetTeShuFuBenName(int32_t fuBenType, int32_t language) {
  VEYRUN_HOTFIX(&LanguageTool::GetTeShuFuBenName, fuBenType, language);
  return language == 0 ? NameOf(kTeShuFuBenNames, fuBenType, "") : std::string();
}

}  // namespace Veyrun
