/*
 * Returns a request to its defaults for refilling; buffId goes to -1, not 0.
 */
#include "battle/fighter/SupBuffVo.h"

#include "base/HotFix.h"

namespace Veyrun {

void SupBuffVo::Clear() {
  VEYRUN_HOTFIX(&SupBuffVo::Clear, this);
  buffId = -1;
  from_actor = nullptr;
  startlifeFrme = 0;
  endlifeFrme = 0;
  eftGreen = 0;
  parm = 0;
  excUpCeng = 0;
}

}  // namespace Veyrun
