#pragma once
// A shell until its feature lands: every operation accepts its message and keeps nothing.

#include <cstdint>
#include <string>

#include "base/Json.h"
#include "core/ModelBase.h"

namespace Veyrun {

class RoleVo : public ModelBase {
 public:
  // 1001: The player's role record.
  bool Update(const Json& json);

  std::string roleId;
  std::string roleName;
  int32_t templateId = 0;
};

}  // namespace Veyrun
