#pragma once
// The titles the player owns, in order of first arrival, and the title in use (1086).

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"
#include "models/collections/ChengHaoVo.h"

namespace Veyrun {

class ChengHaoModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  using Title = std::shared_ptr<ChengHaoVo>;

  // 1086: every element of "als" merged by its "a", then the title in use from "a" (0: none).
  // A message without the array "als" or the number "a" is rejected; an element without its
  // "a" (or malformed) is skipped with a log line.
  bool Update(const Json& json);
  // The first owned title with that id, or null.
  Title GetChengHaoVo(int32_t id) const;

  std::vector<Title> chengHaoVos;
  int32_t nowUseId = 0;
};

}  // namespace Veyrun
