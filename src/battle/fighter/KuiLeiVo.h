#pragma once
// What a fighter rising as a puppet hands to the puppet: its model and its normal attack.

#include <cstdint>
#include <string>

namespace Veyrun {

class KuiLeiVo {
 public:
  std::string model;
  // Row id of the fighter's last skill of judge level 1.
  int32_t puGongId = 0;
};

}  // namespace Veyrun
