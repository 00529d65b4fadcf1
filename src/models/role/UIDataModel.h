#pragma once
// Two plain records among the models that nothing fills or reads: a scroll-group position and
// four spare integer parameters.

#include <cstdint>

namespace Veyrun {

struct UIDataModel {
  int32_t scrollGroupIndex = 1;
  int32_t scrollGroupNum = 0;
  int32_t nowGroupIndex = -1;
};

struct ParamData {
  int32_t param1 = 0;
  int32_t param2 = 0;
  int32_t param3 = 0;
  int32_t param4 = 0;
};

}  // namespace Veyrun
