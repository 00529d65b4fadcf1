#pragma once
// One reward or cost item (type, id, count) and the reward string that lists them:
// items of "type|id|count" joined by "#".

#include <cstdint>
#include <string>
#include <vector>

namespace Veyrun {

class DropVo {
 public:
  int32_t itemType = 0;  // a ResourceType code
  int32_t itemId = 0;    // the item template id for a bag item
  int64_t itemNum = 0;

  // "", "0|0", "0#0" and "0|0|0" stand for no reward. A malformed item is skipped with a log line.
  static std::vector<DropVo> GetList(const std::string& str);
  // One item per (type, id) in order of first appearance, counts summed; `origin` is untouched.
  static std::vector<DropVo> CombineDropVos(const std::vector<DropVo>& origin);
};

}  // namespace Veyrun
