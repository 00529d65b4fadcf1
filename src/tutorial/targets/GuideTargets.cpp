/*
 * Turns a target id and a hint into a transform on the panel open now. Find looks up the id's row,
 * PanelObject resolves the row's panel, and then the row's rule or path picks the object. Install
 * makes one static instance answer GuideTargetsSeam for the length of a scope.
 */
#include "tutorial/targets/GuideTargets.h"

#include "base/InstallScope.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/PublicPanels.h"
#include "framework/ui/SceneManagers.h"
#include "framework/ui/UIManager.h"

namespace Veyrun {

Engine::GameObject* GuideTargets::PanelObject(int32_t panelId) {
  if (panelId == PANEL_ID::MainPanel) {
    // The main panel is taken from its scene's manager, so it is found even when there is no
    // UIManager.
    const MainSceneManager* scene = MainSceneManager::mainSceneInstance.Get();
    const MainPanelBase* main = scene ? scene->mainPanel.Get() : nullptr;
    return main ? main->gameObject() : nullptr;
  }
  const UIManager* ui = UIManager::Instance();
  if (!ui) return nullptr;
  if (panelId == PANEL_ID::ConfirmPanel) {
    const ConfirmPanelBase* dialog = ui->nowConfirmPanel.Get();
    return dialog ? dialog->gameObject() : nullptr;
  }
  return ui->GetPanelById(panelId);
}

GuideTargetAnswer GuideTargets::Find(int32_t id, int32_t param) {
  GuideTargetAnswer answer;
  // Ids outside the table's range name nothing; callers pass them freely, so no log.
  if (id < 0 || id > kMaxId) return answer;
  for (const GuideTargetRow& row : Rows()) {
    if (row.id != id) continue;
    Engine::GameObject* panel = PanelObject(row.panelId);
    if (!panel) return answer;
    // The rule also gets the address of answer, so a mask depth it sets survives even when it
    // returns no object.
    Engine::GameObject* target =
        row.rule ? row.rule(GuideTargetAsk{id, param, panel, &answer}) : GuideTargetPath::Follow(row.path, panel);
    answer.target = target ? target->transform() : nullptr;
    return answer;
  }
  return answer;
}

void GuideTargets::Install(InstallScope& scope) {
  static GuideTargets targets;
  scope.Set<GuideTargetsSeam>(&targets);
}

}  // namespace Veyrun
