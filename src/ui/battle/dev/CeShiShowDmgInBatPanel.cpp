/*
 * Keeps the two damage columns current while a test battle runs. Create takes the battle,
 * subscribes ShowView to the hit event and spaces the labels; each event then copies the battle's
 * fighters, sorts them and rewrites the labels. The subscription lasts until OnDestroy, and the
 * battle itself is only weakly held in between.
 */
#include "ui/battle/dev/CeShiShowDmgInBatPanel.h"

#if VEYRUN_DEV_TOOLS

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/Payload.h"
#include "battle/core/BattleModel.h"
#include "battle/fighter/BattleRoleInfo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"

namespace Veyrun {
namespace {

// Adding and removing both build their callback here, so the two name the same panel and the same
// method.
CallBackFunctionWithObject OnHit(CeShiShowDmgInBatPanel* panel) {
  return CallBackFunctionWithObject::Make(panel, &CeShiShowDmgInBatPanel::ShowView);
}

}  // namespace

Prefab::Node CeShiShowDmgInBatPanel::Describe() {
  VEYRUN_HOTFIX(&CeShiShowDmgInBatPanel::Describe);
  using namespace Prefab;
  using P = CeShiShowDmgInBatPanel;
  auto column = [](const char* name, float x, std::vector<Engine::Ref<Ui::Label>> P::*labels) {
    return std::move(Node(name).At(x, 300).Children({Node(name).Add(Label(), labels).Repeat(kLabelsPerColumn)}));
  };
  return Node("CeShiShowDmgInBatPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "CeShiShowDmgInBatPanel";
        panel.intPanelId = PANEL_ID::CeShiShowDmgInBatPanel;
        panel.useDestroyTween = false;
      }))
      .Children({
          column("txtDmgData1", -300, &P::txtDmgData1),
          column("txtDmgData2", 300, &P::txtDmgData2),
      });
}

void CeShiShowDmgInBatPanel::Start() {
  VEYRUN_HOTFIX(&CeShiShowDmgInBatPanel::Start, this);
  BasePanel::Start();
}

void CeShiShowDmgInBatPanel::OnDestroy() {
  VEYRUN_HOTFIX(&CeShiShowDmgInBatPanel::OnDestroy, this);
  // Ends the subscription before the base teardown, so no later hit is sent to a destroyed panel.
  StopListening();
  BasePanel::OnDestroy();
}

void CeShiShowDmgInBatPanel::StopListening() {
  VEYRUN_HOTFIX(&CeShiShowDmgInBatPanel::StopListening, this);
  EventCenter::instance().RemoveListener(GameEventTypeDefine::CeShiShowDmgWhenBattle, OnHit(this));
}

void CeShiShowDmgInBatPanel::Create(std::shared_ptr<BattleModel> model) {
  VEYRUN_HOTFIX(&CeShiShowDmgInBatPanel::Create, this, model);
  battleModel = model;
  // Once, however often the battle screen hands the model over.
  StopListening();
  EventCenter::instance().AddListener(GameEventTypeDefine::CeShiShowDmgWhenBattle, OnHit(this));
  // Rows step down by 30: the first label sits at y 0, the second at -30, the tenth at -270. An
  // empty reference still uses up its step, so the labels after it keep their places.
  for (auto* labels : {&txtDmgData1, &txtDmgData2}) {
    float y = 0;
    for (const Engine::Ref<Ui::Label>& label : *labels) {
      if (Ui::Label* l = label.Get()) l->transform()->SetLocalPosition({0, y, 0});
      y -= 30;
    }
  }
}

int CeShiShowDmgInBatPanel::SortRoleInfo(const BattleRoleInfo& a, const BattleRoleInfo& b) {
  VEYRUN_HOTFIX(&CeShiShowDmgInBatPanel::SortRoleInfo, a, b);
  if (a.hero_AllOT_Dmg == b.hero_AllOT_Dmg) return 0;
  return a.hero_AllOT_Dmg > b.hero_AllOT_Dmg ? -1 : 1;
}

void CeShiShowDmgInBatPanel::ShowView(const Payload& payload) {
  VEYRUN_HOTFIX(&CeShiShowDmgInBatPanel::ShowView, this, payload);
  // The battle may already be gone; the labels then keep their last text.
  std::shared_ptr<BattleModel> model = battleModel.lock();
  if (!model) return;
  heroInfos = model->heroInfos();
  // Must come before the sort, whose comparison dereferences both entries. Only this panel's copy
  // of the list is changed.
  std::erase(heroInfos, nullptr);
  std::sort(heroInfos.begin(), heroInfos.end(), [](const auto& a, const auto& b) { return SortRoleInfo(*a, *b) < 0; });
  // The next free row of each column. With 900 (camp 2), 700 (camp 1) and 500 (camp 2), the left
  // column shows 700 and the right one 900, then 500. Fighters beyond the last label are left out.
  size_t next[2] = {0, 0};
  for (const std::shared_ptr<BattleRoleInfo>& info : heroInfos) {
    const int column = info->initCamp == 1 ? 0 : 1;
    const std::vector<Engine::Ref<Ui::Label>>& labels = column == 0 ? txtDmgData1 : txtDmgData2;
    if (next[column] >= labels.size()) continue;
    if (Ui::Label* label = labels[next[column]++].Get())
      label->text = info->heroName + ":" + std::to_string(info->hero_AllOT_Dmg);
  }
}

}  // namespace Veyrun

#endif
