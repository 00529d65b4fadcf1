/*
 * Finds the UI object for guide targets whose answer depends on what a screen shows at that
 * moment, such as an unlocked tab, a current cell or a built list row. GuideTargets::Find reaches
 * these functions through a table row's rule pointer after resolving the panel, so each reads its
 * screen component from ask.panel and gives null when that component is missing. Three of them do
 * more than look: MainTabAt may run a callback, MapListRow scrolls its list, and ConfirmOk writes
 * a depth into the shared answer and onto the guide mask.
 */
#include "tutorial/targets/GuideTargetRules.h"

#include <memory>

#include "exploration/ui/maps/TanSuoMapListBars.h"
#include "exploration/ui/maps/TanSuoMapListPanel.h"
#include "exploration/ui/progress/TanSuoProgressBox.h"
#include "exploration/ui/progress/TanSuoProgressPanel.h"
#include "features/pve/daily_dungeon/EverydayFuBenListPanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/PublicPanels.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/SelectGroup.h"
#include "platform/ui/Panel.h"
#include "tables/exploration/MapTables.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/hero/guardian/HeroShouHuXingPageComponent.h"
#include "ui/hero/guardian/HeroShouHuXingPanel.h"
#include "ui/main/MainPanel.h"

namespace Veyrun::GuideTargetRules {

namespace {

// The daily dungeon type the tutorial leads to.
constexpr int32_t kGuidedDungeonType = 3;

// An unset reference counts as not shown. Only the object's own active flag is read, so an
// inactive parent makes no difference.
bool Shown(const Engine::Ref<Engine::GameObject>& go) { return go && go->activeSelf(); }

}  // namespace

Engine::GameObject* MainTabAt(const GuideTargetAsk& ask, int32_t index) {
  const MainPanel* main = ask.panel->GetComponent<MainPanel>();
  SelectGroup* group = main ? main->selectGroup.Get() : nullptr;
  if (!group || index < 0 || static_cast<size_t>(index) >= group->selects.size()) return nullptr;
  SelectBtn* button = group->selects[static_cast<size_t>(index)].Get();
  if (!button) return nullptr;
  if (!button->Enable()) {
    // The callback gets the button's own index field, not the position asked for.
    if (group->callBackDisable) group->callBackDisable(button->index);
    return nullptr;
  }
  // With param -1 and page 2 open, asking for tab 2 gives null; with param 0 the same call returns
  // the button. main is set here, because group could only come from it.
  if (ask.param < 0 && main->nowPage == index) return nullptr;
  return button->gameObject();
}

Engine::GameObject* GuardianStar(const GuideTargetAsk& ask) {
  const HeroShouHuXingPanel* screen = ask.panel->GetComponent<HeroShouHuXingPanel>();
  if (!screen) return nullptr;
  if (Shown(screen->btnTuPo)) return screen->btnTuPo.Get();
  const HeroShouHuXingPageComponent* page = screen->heroShouHuXingComponent.Get();
  if (!page) return nullptr;
  // Walks from the back: with objNow active in cells 1 and 3, cell 3 is the answer.
  for (auto cell = page->cells.rbegin(); cell != page->cells.rend(); ++cell)
    if (*cell && Shown((*cell)->objNow)) return (*cell)->gameObject();
  return nullptr;
}

Engine::GameObject* MapListRow(const GuideTargetAsk& ask) {
  const TanSuoMapListPanel* screen = ask.panel->GetComponent<TanSuoMapListPanel>();
  EndlessScrollView* list = screen ? screen->scrollView.Get() : nullptr;
  if (!list) return nullptr;
  int32_t mapId = ask.param;
  int index = -1;
  for (size_t i = 0; i < list->datas.size(); ++i) {
    const auto* row = list->datas[i] ? list->datas[i]->data.As<std::shared_ptr<const StaticTanSuoMapVo>>() : nullptr;
    if (!row || !*row || (*row)->id != mapId) continue;
    // A row with taskId 0 has no task to wait for. A matching row whose task is unfinished does
    // not end the search, so a later row with the same id can still be chosen.
    if ((*row)->taskId == 0 || TanSuoMapListRules::TaskFinished((*row)->taskId)) {
      index = static_cast<int>(i);
      break;
    }
  }
  // Scrolling comes before the search below, which can only return a row that has a bar in
  // list->bars.
  list->MoveToIndex(index);
  // Clearing the id keeps a map that is still closed from matching a bar that happens to be built.
  if (index < 0) mapId = -1;
  for (const Engine::Ref<EndlessScrollBar>& bar : list->bars) {
    // Both row kinds: the hell-map row derives from the normal one.
    const auto* mapBar = dynamic_cast<const TanSuoMapListBar*>(bar.Get());
    if (mapBar && mapBar->staticTanSuoMapVo && mapBar->staticTanSuoMapVo->id == mapId) return mapBar->gameObject();
  }
  return nullptr;
}

Engine::GameObject* ProgressBox(const GuideTargetAsk& ask) {
  const TanSuoProgressPanel* screen = ask.panel->GetComponent<TanSuoProgressPanel>();
  if (!screen) return nullptr;
  for (const Engine::Ref<TanSuoProgressBox>& box : screen->box)
    if (box && Shown(box->btnLingQu)) return box->btnLingQu.Get();
  return nullptr;
}

Engine::GameObject* DailyDungeonRow(const GuideTargetAsk& ask) {
  const EverydayFuBenListPanel* screen = ask.panel->GetComponent<EverydayFuBenListPanel>();
  const EndlessScrollView* list = screen ? screen->scrollView.Get() : nullptr;
  if (!list) return nullptr;
  // Nothing is scrolled here, so a type 3 row without a built bar gives null.
  for (const Engine::Ref<EndlessScrollBar>& bar : list->bars) {
    const auto* row = dynamic_cast<const EverydayFuBenListBar*>(bar.Get());
    if (row && row->type == kGuidedDungeonType) return row->gameObject();
  }
  return nullptr;
}

Engine::GameObject* ConfirmOk(const GuideTargetAsk& ask) {
  const ConfirmPanelBase* dialog = ask.panel->GetComponent<ConfirmPanelBase>();
  if (!dialog) return nullptr;
  // A dialog at depth 40 puts the mask at 50; a dialog without a panel counts as depth 0 and gives
  // 10.
  const int32_t depth = (dialog->panel ? dialog->panel->depth : 0) + 10;
  ask.answer->maskDepth = depth;
  UIManager* ui = UIManager::Instance();
  if (BasePanel* mask = ui ? ui->GetPanelComponentById<BasePanel>(PANEL_ID::GuideMaskPanel) : nullptr)
    if (mask->panel) mask->panel->depth = depth;
  return dialog->btnOK.Get();
}

}  // namespace Veyrun::GuideTargetRules
