#pragma once
// The guide tables as the engine reads them: a guide's step rows in table order, and the guides
// that cannot run. A guide with no step rows, or none numbered 0, can never be listened for: it
// is left out, logged with its id once per loaded pair of tables; the rest stand.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/services/GuideCommonManagerBase.h"

namespace Veyrun {

class StaticGuideOpenPool;
class StaticGuideStepPool;

class GuideRows {
 public:
  using Steps = std::vector<std::shared_ptr<const StaticGuideStepVo>>;

  // The open table's rows in table order (empty without tables).
  static const std::vector<StaticGuideOpenVo>* OpenRows();
  static const StaticGuideOpenVo* OpenRow(int32_t id);
  // The guide's step rows in table order, held apart from the table.
  static Steps StepsOf(int32_t guideId);
  // False for a guide left out (checked against the tables loaded now).
  static bool Runnable(int32_t guideId);
};

}  // namespace Veyrun
