#pragma once
// A role in the friend lists: a friend, a request, a recommendation or a search result.

#include <cstdint>
#include <string>

#include "base/Json.h"
#include "base/JsonView.h"

namespace Veyrun {

class FriendVo {
 public:
  int32_t templateId = 0;  // portrait
  std::string roleId;
  std::string name;
  int32_t level = 0;
  int32_t chenghaoId = 0;  // the title in use
  bool online = false;
  std::string ip;  // held, not filled

  // "a" to "f"; false (record unchanged, `reason` set) when it is no object or the role id "b"
  // cannot be read; another key that cannot be read keeps its field, noted in `reason`.
  bool Update(const JsonView& json, std::string* reason = nullptr);
};

}  // namespace Veyrun
