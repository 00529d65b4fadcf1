/*
 * Supplies two things to the result screens: the layout of a hero portrait's inner nodes, and a
 * way to open a panel and configure it once the panel manager delivers it. The log buttons use
 * that same opening path, with the screen picked from the battle type.
 */
#include "ui/battle/result/BattleResultParts.h"

#include <utility>

#include "core/defines/GameDefine.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "ui/battle/result/BattleResultPanels.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun::BattleResultParts {

// With size 110, half is 55: txtName sits at y -45, txtStar at y 45 and imgWeiJie at (-45, 45),
// around an icon of 100 by 100.
std::vector<Prefab::Node> HeroIconChildren(float size) {
  using namespace Prefab;
  const int side = static_cast<int>(size);
  const float half = size / 2;
  return {
      Node("imgColorBg").Add(Sprite().Size(side, side), &HeroIcon::imgColorBg),
      Node("imgIcon").Add(Texture().Size(side - 10, side - 10), &HeroIcon::imgIcon),
      Node("txtName").At(0, 10 - half).Add(Label().Size(side - 10, 24), &HeroIcon::txtName),
      Node("txtStar").At(0, half - 10).Add(Label().Size(side - 10, 24), &HeroIcon::txtStar),
      Node("imgWeiJie")
          .At(10 - half, half - 10)
          .Add(Sprite().Size(30, 30), &HeroIcon::imgWeiJie)
          .Children({Node("txtWeiJie").Add(Label().Size(30, 24), &HeroIcon::txtWeiJie)}),
  };
}

void Open(int32_t panelId, std::function<void(Engine::GameObject& panel)> setUp) {
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Engine::Debug::LogWarning("BattleResult: no panel manager; screen " + std::to_string(panelId) + " is not opened");
    return;
  }
  // The panel may arrive after Open has returned, so the callback owns setUp; a null panel or an
  // empty setUp ends here quietly.
  ui->CreateAsync(panelId, [setUp = std::move(setUp)](Engine::GameObject* panel) {
    if (panel && setUp) setUp(*panel);
  });
}

void OpenBattleLog(int32_t battleType, std::shared_ptr<BattleModel> battleModel) {
  const int32_t log =
      battleType == BattleTypeDefine::CESHI_ZHANDOU ? PANEL_ID::BattleCeShiLogPanel : PANEL_ID::BattleLogPanel;
  Open(log, [model = std::move(battleModel)](Engine::GameObject& panel) {
    if (auto* stats = panel.GetComponent<BattleModelResultPanelBase>()) stats->Create(model);
  });
}

}  // namespace Veyrun::BattleResultParts
