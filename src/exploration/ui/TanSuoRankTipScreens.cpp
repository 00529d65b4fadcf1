// The exploration screen's rank tip (425) is the hero screens' rank-target tip: the opened tip
// is played.

#include <memory>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "exploration/ExplorationScreens.h"
#include "exploration/ui/ITanSuoPanelScreens.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/hero/maincharacter/WeiJieTargetTipPanel.h"

namespace Veyrun {

class TanSuoRankTipScreens final : public ITanSuoPanelScreens {
 public:
  void RankTipPlay(Engine::GameObject* panel) override {
    VEYRUN_HOTFIX(&TanSuoRankTipScreens::RankTipPlay, this, panel);
    auto* tip = panel ? panel->GetComponent<WeiJieTargetTipPanel>() : nullptr;
    // A null panel and a panel without the component end here alike: the error is logged and
    // nothing is played.
    if (!tip) {
      Engine::Debug::LogError("TanSuoRankTipScreens: the opened screen 425 has no rank-target tip; nothing played");
      return;
    }
    tip->Play();
  }
};

void ExplorationScreens::InstallTanSuoRankTip(InstallScope& scope) {
  VEYRUN_HOTFIX(&ExplorationScreens::InstallTanSuoRankTip, scope);
  auto tip = std::make_shared<TanSuoRankTipScreens>();
  // The empty callback matters for its capture: it keeps a share of the object for as long as the
  // scope holds the callback. The seam below gets only a raw pointer, so without this share the
  // object would die when this function returns.
  scope.OnEnd([tip] {});
  scope.Set<TanSuoPanelScreensSeam>(tip.get());
}

}  // namespace Veyrun
