#pragma once
// Owned equipment records. No message fills this model and the client never creates one; it is
// kept for the screens that name it.

#include <cstdint>
#include <memory>
#include <vector>

namespace Veyrun {

struct EquipVo {
  int32_t templateId = 0;
  int32_t index = 0;
  int32_t level = 0;
};

class EquipModel {
 public:
  // The first record with that index, or null.
  std::shared_ptr<EquipVo> GetEquipVoByIndex(int32_t index) const;

  std::vector<std::shared_ptr<EquipVo>> equips;
};

}  // namespace Veyrun
