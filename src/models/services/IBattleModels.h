#pragma once
// The battle layer's fields of each new set of models (the formation screens' battle map): the
// battle layer installs its creator at its Install(), in any order with the model layer's; until
// then the stand-in leaves those fields empty.

#include "base/SeamStandIn.h"

namespace Veyrun {

struct ModelSet;

class IBattleModels {
 public:
  virtual ~IBattleModels() = default;
  // Runs once per new set, after the model layer's own models are created.
  virtual void CreateModels(ModelSet& set) = 0;
};

namespace ModelServices {

class BattleModelsStandIn final : public IBattleModels {
 public:
  void CreateModels(ModelSet&) override {}
};

using BattleModelsSeam = Seam<IBattleModels, BattleModelsStandIn>;

}  // namespace ModelServices
}  // namespace Veyrun
