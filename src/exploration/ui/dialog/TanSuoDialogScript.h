#pragma once
// The exploration dialog scripts: lines separated by "#", each the speaker's art id, the side
// ("0" left, anything else right) and the text, separated by "|"; "&" in a text stands for the
// player's role name. One parser and one text rule serve every panel that plays them.
//
// Beyond the plain rules: a line with fewer than three fields, or whose art id is not an integer
// or names no art row, is skipped with a log line naming the script and the line's index; the
// rest plays. The role name is escaped, so a "[" in it cannot open colour markup.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/MathTypes.h"

namespace Veyrun {

struct StaticTanSuoArtResourceVo;

// One playable line of a script.
struct TanSuoDialogLine {
  const StaticTanSuoArtResourceVo* art = nullptr;
  bool left = true;
  std::string text;
};

class TanSuoDialogScript {
 public:
  // The text colour every dialog line is written in.
  static constexpr const char* kTextColor = "[30304D]";

  // The playable lines of `talks`, in order (an empty script has none).
  static std::vector<TanSuoDialogLine> Parse(const std::string& talks);
  // The player's role name as the role record holds it ("" without one).
  static std::string RoleName();
  // Every "&" of `talk` becomes `before` + the escaped role name + `after`.
  static std::string WithRoleName(std::string_view talk, std::string_view before = {}, std::string_view after = {});
  // A dialog line as its speech box shows it: "[30304D]" + talk + "[-]", every "&" the role name
  // in `nameColor` ("[RRGGBB]" + name + "[-]").
  static std::string ShowText(std::string_view talk, Engine::Color nameColor);
};

}  // namespace Veyrun
