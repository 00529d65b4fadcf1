/*
 * Reads a hero's template id, hit points and anger from JSON through one layout, built on the
 * first call and reused afterwards.
 */
#include "core/HeroBattleDataVo.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"

namespace Veyrun {

bool HeroBattleDataVo::Update(const JsonView& json, std::string* reason) {
  using H = HeroBattleDataVo;
  static const JsonLayout<H> layout =
      JsonLayout<H>().Int32("a", &H::templateId, JsonPresence::Id).Int32("b", &H::hp).Int32("c", &H::nuqi);
  return layout.Read(*this, json, reason);
}

}  // namespace Veyrun
