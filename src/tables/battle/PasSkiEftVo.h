#pragma once
// One effect entry: an effect code and its numeric parameters, written in tables as the code
// and its parameters joined by "|" ("3|1.5|2"). Skill rows carry passive entries, effect rows
// their target choice and their effects, and battles build entries for map buffs.
//
// The parameter list is shared: an entry copied from a row (a passive of a fighter) holds the
// row's own list, as the battle rules expect; only the list constructor makes a new one.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Veyrun {

class PasSkiEftVo {
 public:
  int32_t skiLogType = 0;
  std::shared_ptr<std::vector<double>> skiParms = std::make_shared<std::vector<double>>();

  PasSkiEftVo() = default;
  // The text form; "" gives code 0 and no parameters. A malformed text is logged and stays empty.
  explicit PasSkiEftVo(std::string_view str);
  // An entry the skill logic makes at run time.
  PasSkiEftVo(int32_t type, double parm1, double parm2);
  // Copies the parameters element by element into a list of its own.
  PasSkiEftVo(int32_t type, const std::vector<double>& parms);

  // The strict form the table reader uses: false with the reason when a piece is no number.
  static bool TryParse(std::string_view str, PasSkiEftVo& out, std::string* reason);
};

}  // namespace Veyrun
