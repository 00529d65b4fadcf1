/*
 * Turns the "|"-joined text of an effect entry into a code and its parameters, and builds entries
 * straight from numbers. The text constructor hands its work to TryParse and logs the reason on
 * failure, while table readers call TryParse themselves.
 */
#include "tables/battle/PasSkiEftVo.h"

#include "base/NumberParse.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

PasSkiEftVo::PasSkiEftVo(std::string_view str) {
  std::string reason;
  if (!TryParse(str, *this, &reason)) Engine::Debug::LogError("PasSkiEftVo: " + reason);
}

PasSkiEftVo::PasSkiEftVo(int32_t type, double parm1, double parm2)
    : skiLogType(type), skiParms(std::make_shared<std::vector<double>>(std::vector<double>{parm1, parm2})) {}

PasSkiEftVo::PasSkiEftVo(int32_t type, const std::vector<double>& parms)
    : skiLogType(type), skiParms(std::make_shared<std::vector<double>>(parms.begin(), parms.end())) {}

// The text is parsed into a local entry first, so a bad piece leaves `out` untouched. For
// "3|1.5|2" the code is 3 and the loop adds 1.5, then 2; "3" alone skips the loop.
bool PasSkiEftVo::TryParse(std::string_view str, PasSkiEftVo& out, std::string* reason) {
  PasSkiEftVo vo;
  if (str.empty()) {
    out = vo;
    return true;
  }
  size_t bar = str.find('|');
  std::string why;
  if (!NumberParse::Int32(str.substr(0, bar), vo.skiLogType, &why)) {
    if (reason) *reason = "effect entry \"" + std::string(str) + "\": " + why;
    return false;
  }
  while (bar != std::string_view::npos) {
    str.remove_prefix(bar + 1);
    bar = str.find('|');
    double parm = 0;
    if (!NumberParse::Double(str.substr(0, bar), parm, &why)) {
      if (reason) *reason = "effect entry parameter: " + why;
      return false;
    }
    vo.skiParms->push_back(parm);
  }
  out = vo;
  return true;
}

}  // namespace Veyrun
