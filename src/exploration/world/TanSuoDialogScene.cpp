#include "exploration/world/TanSuoDialogScene.h"

#include "base/HotFix.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun {

void TanSuoDialogCell::Create(const StaticTanSuoArtResourceVo* art) { VEYRUN_HOTFIX(&TanSuoDialogCell::Create, this, art); }

void TanSuoDialogCell::OnDestroy() { VEYRUN_HOTFIX(&TanSuoDialogCell::OnDestroy, this); }

void TanSuoDialogScene::Start() {
  VEYRUN_HOTFIX(&TanSuoDialogScene::Start, this);
  Base3DScene::Start();
}

void TanSuoDialogScene::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoDialogScene::OnDestroy, this);
  Base3DScene::OnDestroy();
}

void TanSuoDialogScene::CloseScene() { VEYRUN_HOTFIX(&TanSuoDialogScene::CloseScene, this); }

}  // namespace Veyrun
