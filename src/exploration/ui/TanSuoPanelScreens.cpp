#include <cstdint>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "exploration/ExplorationScreens.h"
#include "exploration/ui/TanSuoDiYuBossDefeatPanel.h"
#include "exploration/ui/TanSuoItemFlyPanel.h"
#include "exploration/ui/TanSuoPanel2.h"
#include "exploration/ui/TanSuoSpeedUpButton.h"
#include "exploration/ui/dialog/TanSuoDialogPanel.h"
#include "exploration/ui/dialog/TanSuoNPCEventPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/ui/Atlases.h"
#include "ui/battle/result/IBattleResultNeighbours.h"
#include "ui/main/chat/ChatPanel.h"

namespace Veyrun {

// The exploration screen answers the win panel's press of its speed button; the result panels'
// other neighbours stay with whatever answered before.
class TanSuoSpeedUpPress final : public IBattleResultNeighbours {
 public:
  explicit TanSuoSpeedUpPress(IBattleResultNeighbours* previous) : previous_(previous) {}

  bool CheckMainBtnOpen(int32_t tab) override {
    VEYRUN_HOTFIX(&TanSuoSpeedUpPress::CheckMainBtnOpen, this, tab);
    return Previous().CheckMainBtnOpen(tab);
  }
  void CheckOpenCommentByBattle(int32_t battleType, int32_t battleId) override {
    VEYRUN_HOTFIX(&TanSuoSpeedUpPress::CheckOpenCommentByBattle, this, battleType, battleId);
    Previous().CheckOpenCommentByBattle(battleType, battleId);
  }
  // A tap on the button of the open screen; nothing when the screen is closed.
  void PressTanSuoSpeedUp() override {
    VEYRUN_HOTFIX(&TanSuoSpeedUpPress::PressTanSuoSpeedUp, this);
    const UIManager* ui = UIManager::Instance();
    const TanSuoPanel2* panel = ui ? ui->GetPanelComponentById<TanSuoPanel2>(PANEL_ID::TanSuoPanel2) : nullptr;
    if (TanSuoSpeedUpButton* speed = panel ? panel->tanSuoSpeedUpButton.Get() : nullptr)
      speed->BtnClick(speed->gameObject());
  }

 private:
  IBattleResultNeighbours& Previous() {
    return previous_ ? *previous_ : static_cast<IBattleResultNeighbours&>(BattleResultNeighboursSeam::standIn());
  }
  IBattleResultNeighbours* previous_;
};

void ExplorationScreens::InstallTanSuoPanel(InstallScope& scope) {
  VEYRUN_HOTFIX(&ExplorationScreens::InstallTanSuoPanel, scope);
  // Declared before the description that cuts the buttons from it.
  if (!Ui::Atlases::Known(TanSuoPanel2::kAtlas)) {
    Ui::Atlases::Declare(TanSuoPanel2::kAtlas);
    scope.OnEnd([] { Ui::Atlases::Forget(TanSuoPanel2::kAtlas); });
  }
  // The chat strip it carries cuts its background from the chat window's atlas.
  if (!Ui::Atlases::Known(ChatPanel::kAtlas)) {
    Ui::Atlases::Declare(ChatPanel::kAtlas);
    scope.OnEnd([] { Ui::Atlases::Forget(ChatPanel::kAtlas); });
  }
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::TanSuoPanel2), TanSuoPanel2::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::TanSuoItemFlyPanel), TanSuoItemFlyPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::TanSuoDiYuBossDefeatPanel),
                   TanSuoDiYuBossDefeatPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::TanSuoNPCEventPanel), TanSuoNPCEventPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::TanSuoDialogPanel), TanSuoDialogPanel::Describe);
  scope.Wrap<BattleResultNeighboursSeam, TanSuoSpeedUpPress>();
}

}  // namespace Veyrun
