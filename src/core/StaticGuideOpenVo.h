#pragma once
// One tutorial trigger row: the request it waits for and the values that request must hold.

#include <cstdint>
#include <map>
#include <string>

namespace Veyrun {

struct StaticGuideOpenVo {
  int32_t id = 0;
  int32_t injectStartPktId = 0;
  int32_t injectConfirmPktId = 0;
  // JSON key of the request → the integer it must hold.
  std::map<std::string, int32_t> injectStartPktParams;
  std::map<std::string, int32_t> injectConfirmPktParams;
};

}  // namespace Veyrun
