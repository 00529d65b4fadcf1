#pragma once
// The main character's main skills. Their levels are not kept yet: the main-skill rows that
// give a learned skill its attributes are still to come, so the skills add no power.

#include <cstdint>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

class SkillMainModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  // 1208: The main character's main skills and their levels.
  bool Update(const Json& json);
  // The combat power of the learned main skills' attributes; 0 while no skill is kept.
  int64_t GetZhanLi();
};

}  // namespace Veyrun
