// The main character screen's view of this layer: the red-dot flags of skills, friends and
// titles, and the role bar with its button groups hidden.

#include <memory>
#include <string>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/hero/maincharacter/IMainCharactorNeighbours.h"
#include "ui/main/MainScreens.h"
#include "ui/main/roleinfo/RoleInfoBar.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {

// Reads each dot from RedPointManager at the moment of the call and caches nothing, so a screen
// that wants a fresh value has to ask again.
class MainCharactorNeighbours final : public IMainCharactorNeighbours {
 public:
  bool RoleSkillDot() override {
    VEYRUN_HOTFIX(&MainCharactorNeighbours::RoleSkillDot, this);
    return RedPointManager::Instance().blRoleSkill;
  }
  bool FriendDot() override {
    VEYRUN_HOTFIX(&MainCharactorNeighbours::FriendDot, this);
    return RedPointManager::Instance().blFriend;
  }
  bool ChengHaoDot() override {
    VEYRUN_HOTFIX(&MainCharactorNeighbours::ChengHaoDot, this);
    return RedPointManager::Instance().blChengHao;
  }
  std::string RoleInfoBarPath() override {
    VEYRUN_HOTFIX(&MainCharactorNeighbours::RoleInfoBarPath, this);
    return RoleInfoBar::kPrefabPath;
  }
  void HideRoleInfoBarGroups(Engine::GameObject* bar) override {
    VEYRUN_HOTFIX(&MainCharactorNeighbours::HideRoleInfoBarGroups, this, bar);
    // A null bar, or an object without the RoleInfoBar component, leaves everything as it is.
    RoleInfoBar* info = bar ? bar->GetComponent<RoleInfoBar>() : nullptr;
    if (!info) return;
    // Loops over pointers to the two references so neither is copied; a group that is not bound is
    // skipped.
    for (const auto* group : {&info->groupMainButtons, &info->groupTanSuoButtons})
      if (Engine::GameObject* go = group->Get()) go->SetActive(false);
  }
};

void MainScreens::InstallMainCharactorNeighbours(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainScreens::InstallMainCharactorNeighbours, scope);
  auto neighbours = std::make_shared<MainCharactorNeighbours>();
  // The empty callback exists for its capture: it shares ownership of the object until the scope
  // drops it. The seam receives only a raw pointer, which would dangle as soon as this function
  // returned without it.
  scope.OnEnd([neighbours] {});
  scope.Set<MainCharactorNeighboursSeam>(neighbours.get());
}

}  // namespace Veyrun
