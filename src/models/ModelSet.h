#pragma once
// The feature models of one login, as DataPool holds them (DataPool::instance->models): the
// model layer makes a fresh set at every login and logout, and the state root sees the set only
// as an incomplete type, so a new model rebuilds the model layer and its readers, not the core.

#include <memory>

#include "models/ModelList.h"

namespace Veyrun {

#define VEYRUN_MODEL_DECLARE(Type, field, ...) class Type;
VEYRUN_MODELS(VEYRUN_MODEL_DECLARE)
#undef VEYRUN_MODEL_DECLARE
class BattleMapModel;

struct ModelSet {
  // The set of the current login (DataPool::instance's); null without the state root.
  static ModelSet* Current();

#define VEYRUN_MODEL_FIELD(Type, field, ...) std::shared_ptr<Type> field;
  VEYRUN_MODELS(VEYRUN_MODEL_FIELD)
#undef VEYRUN_MODEL_FIELD
  // The formation screens' battle map, a battle-layer model: the battle layer's creator
  // (ModelServices::BattleModelsSeam) fills it in each new set; empty without that layer.
  std::shared_ptr<BattleMapModel> battleBZMapModel;
};

// That model of the current login's set; null without a set or without that model.
template <class M>
M* ModelOf(std::shared_ptr<M> ModelSet::*field) {
  ModelSet* models = ModelSet::Current();
  return models ? (models->*field).get() : nullptr;
}

}  // namespace Veyrun
