#pragma once
// The progress of every achievement, in order of first arrival (1085).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

struct StaticChengJiuVo;

class ChengJiuVo {
 public:
  // "id" (required), "num", "param", "hadGetReward"; false (nothing changed) when "id" is
  // missing or any key present is malformed.
  bool Update(const Json& json, std::string* reason = nullptr);
  // The achievement row of id, looked up on first use and again whenever id has changed; null
  // when the table is not loaded or has no such row.
  const StaticChengJiuVo* staticChengJiuVo();

  int32_t id = 0;
  int32_t num = 0;    // progress count
  int32_t param = 0;  // extra progress value
  bool hadGetReward = false;

 private:
  std::shared_ptr<const StaticChengJiuVo> _staticChengJiuVo;
  int32_t resolvedId_ = 0;  // the id _staticChengJiuVo belongs to
};

class ChengJiuModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  using Cell = std::shared_ptr<ChengJiuVo>;

  // 1085: every element of "als" merged by its "id". A message without the array "als" is
  // rejected; an element without its "id" (or malformed) is skipped with a log line.
  bool Update(const Json& json);
  Cell GetChengJiuVo(int32_t id) const;
  // The records whose achievement row has that category, in list order; records without a row
  // are left out.
  std::vector<Cell> GetChengJiuVoByGroup(int32_t groupId) const;

  std::vector<Cell> cells;
};

}  // namespace Veyrun
