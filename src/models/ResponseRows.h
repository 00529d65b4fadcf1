#pragma once
// The response rows a model answers, written in the model's own file: a code and its steps in
// order, each step a model operation named "Class.op" for the rejection log.
//
//   const std::vector<ResponseTable::Row> HeroModel::responseRows{
//       {1025, {MSG(heroModel, HeroModel, Update)}},  // RESPONSE_ROLE_HERO_INFO
//   };
//
// MSG runs an operation that reads the message (false rejects it); REFRESH one that re-evaluates
// the model's own state. The model layer's factory reaches every listed type's rows through the
// model list, so no row depends on a registrar the linker could drop.

#include <memory>
#include <span>
#include <string_view>

#include "core/DataPool.h"
#include "core/ResponseTable.h"
#include "models/ModelSet.h"

namespace Veyrun::Models {

void LogNoModel(std::string_view field);

// The current set's model in `field`; null, with a log line, when there is none.
template <class M>
M* Present(DataPool& pool, std::shared_ptr<M> ModelSet::*field, std::string_view name) {
  M* model = pool.models ? ((*pool.models).*field).get() : nullptr;
  if (!model) LogNoModel(name);
  return model;
}

// The rows of one contributor (a model type), named for the log.
struct RowContribution {
  std::string_view owner;
  std::span<const ResponseTable::Row> rows;
};

// The state root's rows and every contribution's. A contribution to one of the state root's codes
// runs after the state root's own steps (the login answer is read before the models hear of it);
// a code that two contributions answer cannot be ordered: the first is kept and the second logged.
ResponseTable AssembleResponses(const ResponseTable& stateRoot, std::span<const RowContribution> contributions);

}  // namespace Veyrun::Models

// clang-format off
#define MSG(field, Class, op)                                                                     \
  ::Veyrun::ResponseStep{#Class "." #op, [](::Veyrun::DataPool& p, const ::Veyrun::Json& m) {     \
    auto* model = ::Veyrun::Models::Present(p, &::Veyrun::ModelSet::field, #field);               \
    return model && model->op(m);                                                                 \
  }}
#define REFRESH(field, Class, op)                                                                 \
  ::Veyrun::ResponseStep{#Class "." #op, [](::Veyrun::DataPool& p, const ::Veyrun::Json&) {       \
    auto* model = ::Veyrun::Models::Present(p, &::Veyrun::ModelSet::field, #field);               \
    if (!model) return false;                                                                     \
    model->op();                                                                                  \
    return true;                                                                                  \
  }}
// clang-format on
