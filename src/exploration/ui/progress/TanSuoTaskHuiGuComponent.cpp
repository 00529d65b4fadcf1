/*
 * Shows the task review of one map and lets the player move to other maps. Each change of map goes
 * through Create, which stores the id and has ShowView rebuild the header and the list; two server
 * responses also trigger ShowView for the current map. The rows get a callback that leads to
 * OnClickBar, which has the unfold addon play the row. The list of maps is taken from the tables
 * once and serves the before and next buttons.
 */
#include "exploration/ui/progress/TanSuoTaskHuiGuComponent.h"

#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "exploration/ui/progress/TanSuoHuiGuMapListPanel.h"
#include "exploration/ui/progress/TanSuoProgressTool.h"
#include "exploration/ui/progress/TanSuoTaskHuiGuBar.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollUnfoldAddon.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {
namespace {

using H = TanSuoTaskHuiGuComponent;
using Engine::Debug;

}  // namespace

Prefab::Node TanSuoTaskHuiGuComponent::Describe() {
  VEYRUN_HOTFIX(&TanSuoTaskHuiGuComponent::Describe);
  using namespace Prefab;
  auto button = [](const char* name, float x, float y, Engine::Ref<Engine::GameObject> H::*field) {
    return std::move(Node(name).At(x, y).Add(Sprite().Size(80, 60)).Add(Button()).Bind(field));
  };
  return Node("TanSuoTaskHuiGuComponent")
      .Add(Script<H>())
      .Children({
          Node("imgMap").At(0, 300).Add(Sprite().Size(400, 160), &H::imgMap),
          Node("txtMapName").At(0, 300).Add(Label().Size(300, 40), &H::txtMapName),
          button("btnBefore", -260, 300, &H::btnBefore),
          button("btnNext", 260, 300, &H::btnNext),
          button("btnMapList", 200, 380, &H::btnMapList),
          Node("scrollView")
              .At(0, 200)
              .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
                panel.SetAuthoredDepth(1);
                panel.clipping = Ui::Panel::Clipping::SoftClip;
                panel.SetBaseClipRegion({0, 0, 600, 700});
              }))
              .Add(ScrollView())
              .Add(Script<EndlessScrollView>(), &H::scrollView)
              .Add(Script<EndlessScrollUnfoldAddon>([](EndlessScrollUnfoldAddon& addon) {
                     addon.Reset();  // the list added just before, on the same object
                     // These are the same two constants the row uses for its background tween, so
                     // the space the list gives a row and the height it grows to agree. Change
                     // them in one place only.
                     addon.originHeight = kFoldedHeight;
                     addon.targetHeight = kUnfoldedHeight;
                   }),
                   &H::scrollViewUnFold)
              .Children({Node("Content").Bind(&EndlessScrollView::dragObject)}),
      });
}

// Fills allMap once; a second pass would list each map twice. The flag is set only after the pool
// is found, so a call made before the tables exist is repeated by the next Create or arrow click.
void TanSuoTaskHuiGuComponent::TakeMaps() {
  VEYRUN_HOTFIX(&TanSuoTaskHuiGuComponent::TakeMaps, this);
  if (tookMaps_) return;
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticTanSuoMapPool* pool = tables ? tables->staticTanSuoMapPool.get() : nullptr;
  if (!pool) return;
  tookMaps_ = true;
  for (const StaticTanSuoMapVo* row : pool->GetStaticDataList(0)) allMap.push_back(pool->Hold(row));
}

void TanSuoTaskHuiGuComponent::Start() {
  VEYRUN_HOTFIX(&TanSuoTaskHuiGuComponent::Start, this);
  Engine::Ref<H> self(this);
  for (Engine::GameObject* btn : {btnBefore.Get(), btnNext.Get(), btnMapList.Get()})
    BindClick(btn, [self](Engine::GameObject* clicked) {
      if (H* review = self.Get()) review->BtnClick(clicked);
    });
  Listen(true);
  // Opens on the map the player is on. Without a model the id is 0, and ShowView logs it if the
  // table has no such row.
  const TanSuoModel* model = TanSuoProgressTool::Model();
  Create(model ? model->nowMapId : 0);
}

void TanSuoTaskHuiGuComponent::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoTaskHuiGuComponent::OnDestroy, this);
  Listen(false);
}

void TanSuoTaskHuiGuComponent::Listen(bool on) {
  VEYRUN_HOTFIX(&TanSuoTaskHuiGuComponent::Listen, this, on);
  // Repeated calls with the same value do nothing, so listeners are not added twice, and OnDestroy
  // without an earlier Start removes nothing.
  if (on == listening_) return;
  listening_ = on;
  EventCenter& events = EventCenter::instance();
  // Built again on each call from the same object and method, which is what lets the removal match
  // the earlier registration.
  const auto show = CallBackFunctionWithObject::Make(this, &H::ShowView);
  for (int32_t code : {Opcodes::RESPONSE_MAINTASK, Opcodes::RESPONSE_WORLD}) {
    if (on)
      events.AddListener(code, show);
    else
      events.RemoveListener(code, show);
  }
}

void TanSuoTaskHuiGuComponent::Create(int32_t mapId) {
  VEYRUN_HOTFIX(&TanSuoTaskHuiGuComponent::Create, this, mapId);
  TakeMaps();
  nowMapId = mapId;
  ShowView();
}

// Serves as the event callback too, but takes nothing from the payload: it rebuilds from nowMapId
// and the tables, and the rows work out their locks again from the model.
void TanSuoTaskHuiGuComponent::ShowView(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoTaskHuiGuComponent::ShowView, this, obj);
  // A missing row is logged and blanks the picture and the name, but the list is still rebuilt so
  // that no entries of the previous map remain.
  const StaticTanSuoMapVo* map = TanSuoProgressTool::MapRow(nowMapId);
  if (!map) Debug::LogError("TanSuoTaskHuiGuComponent: map " + std::to_string(nowMapId) + " has no row");
  if (Ui::Sprite* picture = imgMap.Get()) picture->spriteName = map ? map->fileName : std::string();
  if (Ui::Label* name = txtMapName.Get()) name->text = map ? map->mapName : std::string();
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  // The old entries go first, since this method runs again on each response and would otherwise
  // add the same entries once more.
  list->Remove();
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticTanSuoTaskHuiGuPool* reviews = tables ? tables->staticTanSuoTaskHuiGuPool.get() : nullptr;
  const StaticTanSuoTaskPool* tasks = tables ? tables->staticTanSuoTaskPool.get() : nullptr;
  Engine::Ref<H> self(this);
  auto onClick = [self](int32_t index) {
    if (H* review = self.Get()) review->OnClickBar(index);
  };
  if (reviews)
    for (const StaticTanSuoTaskHuiGuVo* row : reviews->GetStaticDataVoList(nowMapId)) {
      TanSuoTaskHuiGuBarData data{reviews->Hold(row), {}, onClick};
      // Ids without a row are dropped and the rest keep their order. The row depends on that
      // order, as it compares the last task here with the last id of the entry.
      for (int32_t id : row->taskId)
        if (const StaticTanSuoTaskVo* task = tasks ? tasks->GetStaticDataVo(id) : nullptr)
          data.taskList.push_back(tasks->Hold(task));
      list->AddChild(TanSuoTaskHuiGuBar::kPath, Payload::Of(std::move(data)));
    }
  // Called after all entries are added, and also for a map without reviews, where the list stays
  // empty.
  list->Init();
}

void TanSuoTaskHuiGuComponent::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&TanSuoTaskHuiGuComponent::BtnClick, this, btn);
  if (!btn) return;
  if (btn == btnMapList.Get()) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    Engine::Ref<H> self(this);
    ui->CreateAsync(PANEL_ID::TanSuoHuiGuMapListPanel, [self](Engine::GameObject* go) {
      auto* picker = go ? go->GetComponent<TanSuoHuiGuMapListPanel>() : nullptr;
      if (!picker) return;
      // The picker reports the chosen map through this callback, which holds a Ref because the
      // review may be closed while the picker is still open.
      picker->callBack = [self](int32_t id) {
        if (H* review = self.Get()) review->Create(id);
      };
    });
    return;
  }
  if (btn != btnBefore.Get() && btn != btnNext.Get()) return;
  TakeMaps();
  if (allMap.empty()) return;
  const int32_t count = static_cast<int32_t>(allMap.size());
  int32_t at = 0;  // a map not listed counts as the first
  for (int32_t i = 0; i < count; ++i)
    if (allMap[i] && allMap[i]->id == nowMapId) at = i;
  // Both directions wrap around. With 5 maps, before goes from 0 to 4 and next from 4 to 0, while
  // from 2 they lead to 1 and 3. For a map not listed, before leads to the last map and next to
  // the second.
  at = btn == btnBefore.Get() ? (at == 0 ? count - 1 : at - 1) : (at == count - 1 ? 0 : at + 1);
  if (allMap[at]) Create(allMap[at]->id);
}

// The index comes from the clicked row. Unfolding goes through the addon and not the row itself,
// because the list has to make room for the taller row.
void TanSuoTaskHuiGuComponent::OnClickBar(int32_t index) {
  VEYRUN_HOTFIX(&TanSuoTaskHuiGuComponent::OnClickBar, this, index);
  if (EndlessScrollUnfoldAddon* unfold = scrollViewUnFold.Get()) unfold->Play(index);
}

}  // namespace Veyrun
