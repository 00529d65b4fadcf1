// The exploration scene's teleport jumps, the walk-or-teleport comparison of auto-tracking, and
// hiding the world under full-screen dialogs.
#include "base/HotFix.h"
#include "exploration/world/cells/TanSuo3DChuanSongCell.h"
#include "exploration/world/TanSuo3DScene.h"

namespace Veyrun {

void TanSuo3DScene::BreakWrap() { VEYRUN_HOTFIX(&TanSuo3DScene::BreakWrap, this); }

void TanSuo3DScene::OnHideTanSuoModel(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnHideTanSuoModel, this, obj);
}

void TanSuo3DScene::CheckComparePathFinish() { VEYRUN_HOTFIX(&TanSuo3DScene::CheckComparePathFinish, this); }

void TanSuo3DScene::Wrap(int32_t id, int32_t x, int32_t y, std::function<void()> first, std::function<void()> second) {
  VEYRUN_HOTFIX(&TanSuo3DScene::Wrap, this, id, x, y, first, second);
}

void TanSuo3DScene::DoWrap(const Payload& obj) { VEYRUN_HOTFIX(&TanSuo3DScene::DoWrap, this, obj); }

void TanSuo3DScene::ChanSongAnimationFinish(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::ChanSongAnimationFinish, this, obj);
}

void TanSuo3DScene::ComparePath(TanSuo3DChuanSongCell* t) { VEYRUN_HOTFIX(&TanSuo3DScene::ComparePath, this, t); }

// Runs on a path worker: no hot-fix slot (scripts run on the main thread only).
void TanSuo3DScene::OnCompareFinish1(const Payload&) {}

void TanSuo3DScene::OnCompareFinish2(const Payload&) {}

void TanSuo3DScene::ComparePathFinish(bool wrap) { VEYRUN_HOTFIX(&TanSuo3DScene::ComparePathFinish, this, wrap); }

void TanSuo3DScene::ClosePanel() { VEYRUN_HOTFIX(&TanSuo3DScene::ClosePanel, this); }

}  // namespace Veyrun
