#pragma once
// Copies of a finished battle's model (the battle layer's BattleModel) that the contest's
// battle model keeps for its result screen. The battle layer installs its copier at its
// Install(); until then the stand-in copies nothing.

#include <memory>

#include "base/SeamStandIn.h"

namespace Veyrun {

class BattleModel;

class IBattleModelCopies {
 public:
  virtual ~IBattleModelCopies() = default;
  // A new model with the source's fighter and main-skill lists of both camps, their powers and
  // the winning camp.
  virtual std::shared_ptr<BattleModel> Copy(const BattleModel& source) = 0;
};

namespace ModelServices {

class BattleModelCopiesStandIn final : public IBattleModelCopies {
 public:
  std::shared_ptr<BattleModel> Copy(const BattleModel&) override { return nullptr; }
};

using BattleModelCopiesSeam = Seam<IBattleModelCopies, BattleModelCopiesStandIn>;

}  // namespace ModelServices
}  // namespace Veyrun
