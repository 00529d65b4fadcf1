#pragma once
// The response rows a model answers, written in the model's own file: a code and its steps in
// order, each step a model operation named "Class.op" for the rejection log.
//
//   const std::vector<ResponseTable::Row> HeroModel::responseRows{
//       {1025, {MSG(heroModel, HeroModel, Update)}},  // RESPONSE_ROLE_HERO_INFO
//   };
//
// MSG runs an operation that reads the message as a tree (false rejects it); VIEW one that reads
// it through JsonView, straight from its fast document; REFRESH one that re-evaluates the model's
// own state. The model layer's factory reaches every listed type's rows through the
// model list, so no row depends on a registrar the linker could drop. A step reaches its field
// through Field, so a model's file need not see the list and a new model does not rebuild it.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

#include "core/ResponseTable.h"

namespace Veyrun {
class DataPool;
struct ModelSet;
}  // namespace Veyrun

namespace Veyrun::Models {

// A field's name as a template argument.
template <size_t N>
struct FieldName {
  constexpr FieldName(const char (&text)[N]) { std::copy_n(text, N, chars); }
  constexpr std::string_view view() const { return {chars, N - 1}; }
  char chars[N];
};

// The set's field `Name`, which holds an M. The factory instantiates it for each row of the model
// list: a step naming a field the list lacks, or with another type, fails to link.
template <class M, FieldName Name>
std::shared_ptr<M>& Field(ModelSet& set);

// The pool's set of models; null before the model layer made one.
ModelSet* SetOf(DataPool& pool);
void LogNoModel(std::string_view field);

// The current set's model in `Name`; null, with a log line, when there is none.
template <class M, FieldName Name>
M* Present(DataPool& pool) {
  ModelSet* set = SetOf(pool);
  M* model = set ? Field<M, Name>(*set).get() : nullptr;
  if (!model) LogNoModel(Name.view());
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
  ::Veyrun::ResponseStep{#Class "." #op, [](::Veyrun::DataPool& p, const ::Veyrun::JsonMessage& m) { \
    auto* model = ::Veyrun::Models::Present<Class, #field>(p);                                       \
    return model && model->op(m.Tree());                                                          \
  }}
#define VIEW(field, Class, op)                                                                    \
  ::Veyrun::ResponseStep{#Class "." #op, [](::Veyrun::DataPool& p, const ::Veyrun::JsonMessage& m) { \
    auto* model = ::Veyrun::Models::Present<Class, #field>(p);                                       \
    return model && model->op(m.View());                                                          \
  }}
#define REFRESH(field, Class, op)                                                                 \
  ::Veyrun::ResponseStep{#Class "." #op, [](::Veyrun::DataPool& p, const ::Veyrun::JsonMessage&) { \
    auto* model = ::Veyrun::Models::Present<Class, #field>(p);                                       \
    if (!model) return false;                                                                     \
    model->op();                                                                                  \
    return true;                                                                                  \
  }}
// clang-format on
