#pragma once
// The fighters of a replay side. The battle layer reads each fighter from its replay value
// (ActiveVo.CreateByJsonData) and writes the same form back (ActiveVo.GetJsonData); until it
// installs its factory, the stand-in keeps every fighter as the JSON value it came in and
// writes it back unchanged, so a replay survives a read and a write untouched.

#include <memory>
#include <string>

#include "base/Json.h"
#include "base/Seam.h"

namespace Veyrun {

// One fighter of a replay side (a BattleRoleVo of the battle layer).
class IReplayFighter {
 public:
  virtual ~IReplayFighter() = default;
  // The fighter in its replay form, as a new JSON value.
  virtual Json GetJsonData() const = 0;
};

class IReplayFighters {
 public:
  virtual ~IReplayFighters() = default;
  // A fighter filled from its replay value; null, with `reason` set, when the value is no
  // fighter. Must not touch anything else: a rejected side changes nothing.
  virtual std::shared_ptr<IReplayFighter> CreateByJsonData(const Json& obj, std::string* reason) = 0;
};

namespace ModelServices {

class ReplayFightersStandIn;
using ReplayFightersSeam = Seam<IReplayFighters, ReplayFightersStandIn>;

}  // namespace ModelServices

extern template class Seam<IReplayFighters, ModelServices::ReplayFightersStandIn>;

}  // namespace Veyrun
