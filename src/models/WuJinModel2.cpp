#include "models/WuJinModel2.h"

#include "base/HotFix.h"

namespace Veyrun {

bool WuJinModel2::Update(const Json& json) {
  VEYRUN_HOTFIX(&WuJinModel2::Update, this, json);
  return true;
}

}  // namespace Veyrun
