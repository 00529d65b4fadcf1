/*
 * Gives the marker's calls bodies that hold only the hot-fix hook, so visible behaviour has to
 * come from an override.
 */
#include "exploration/ui/TanSuoTaskState.h"

#include "base/HotFix.h"

namespace Veyrun {

void TanSuoTaskState::ChangeState(int32_t state, int32_t subtype, int32_t level, int32_t miaoshaZhanLi) {
  VEYRUN_HOTFIX(&TanSuoTaskState::ChangeState, this, state, subtype, level, miaoshaZhanLi);
}

void TanSuoTaskState::Show(bool show) { VEYRUN_HOTFIX(&TanSuoTaskState::Show, this, show); }

void TanSuoTaskState::PlayAnim() { VEYRUN_HOTFIX(&TanSuoTaskState::PlayAnim, this); }

}  // namespace Veyrun
