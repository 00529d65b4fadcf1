/*
 * Opens the upgrade screen asynchronously and hands it the skill's record once the screen exists;
 * without a UI manager or a record nothing opens.
 */
#include "ui/hero/mainskill/MainSkillOpeners.h"

#include <utility>

#include "base/HotFix.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/battle/SkillMainLevelVo.h"
#include "ui/hero/mainskill/MainSkillUpPanel.h"

namespace Veyrun {

void MainSkillOpeners::OpenUpgrade(std::shared_ptr<SkillMainLevelVo> vo) {
  VEYRUN_HOTFIX(&MainSkillOpeners::OpenUpgrade, vo);
  UIManager* ui = UIManager::Instance();
  if (!ui || !vo) return;
  // The callback owns a share of the record, so it is still there however late the screen loads.
  ui->CreateAsync(PANEL_ID::MainSkillUpPanel, [vo = std::move(vo)](Engine::GameObject* panel) {
    if (auto* upgrade = panel ? panel->GetComponent<MainSkillUpPanel>() : nullptr) upgrade->Create(*vo);
  });
}

}  // namespace Veyrun
