/*
 * Runs the map list screen: it fills the scroll list with the maps of one difficulty, keeps the id
 * of the chosen map and sends the request to travel there. Start subscribes, builds the list and
 * then announces the current map; rows and panel follow that event, which also decides whether the
 * travel button shows. A tab change and the guide check both end in ShowView, which rebuilds the
 * whole list and then picks where to scroll. The hell tab opens with the task of the first hell
 * map.
 */
#include "exploration/ui/maps/TanSuoMapListPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AdventurePackets.h"
#include "core/services/IUIManager.h"
#include "exploration/ui/maps/TanSuoMapListBars.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/SelectGroup.h"
#include "framework/widgets/SelectTab.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/main/guide/MuBiaoGuidePanel.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {

namespace {

using P = TanSuoMapListPanel;

// Start and OnDestroy pass this same table, so an entry added here is both subscribed and
// unsubscribed.
constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_MAINTASK, &P::OnMainTask},
    {GameEventTypeDefine::TanSuoMapListSelect, &P::OnTansuoMapListSelect},
};

const StaticTanSuoMapPool* Maps() {
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables ? tables->staticTanSuoMapPool.get() : nullptr;
}

const StaticTanSuoMapVo* MapRow(int32_t id) {
  const StaticTanSuoMapPool* pool = Maps();
  return pool ? pool->GetStaticDataVo(id) : nullptr;
}

// The first hell map in table order; its task opens the hell tab.
const StaticTanSuoMapVo* FirstHellMap() {
  const StaticTanSuoMapPool* pool = Maps();
  if (!pool) return nullptr;
  const std::vector<const StaticTanSuoMapVo*> hell = pool->GetStaticDataList(1);
  return hell.empty() ? nullptr : hell.front();
}

std::string RowPath(int32_t nandu) {
  return nandu == 1 ? TanSuoMapListDiYuBar::kPrefabPath : TanSuoMapListBar::kPrefabPath;
}

}  // namespace

Prefab::Node TanSuoMapListPanel::Describe() {
  VEYRUN_HOTFIX(&TanSuoMapListPanel::Describe);
  using namespace Prefab;
  return Node("TanSuoMapListPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "TanSuoMapListPanel";
        panel.intPanelId = PANEL_ID::TanSuoMapListPanel;
        panel.useDestroyTween = false;
      }))
      .BindAt("scrollView", &P::scrollView)
      .Children({
          Node("btnCloseBg").Add(Sprite().Size(720, 1280)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(680, 1100)),
          Node("selectGroup")
              .At(-160, 480)
              .Add(Script<SelectGroup>(), &P::selectGroup)
              .Children({
                  SelectTabNode("tabNormal", 0, 0, "", "普通"),
                  SelectTabNode("tabDiYu", 1, 200, "", "地狱")
                      .Children({Node("diYuPoint").At(65, 25).Add(Sprite().Size(30, 30)).Bind(&P::diYuPoint).Inactive()}),
              }),
          EndlessListNode("scrollView", 620, 860).At(0, 420),
          Node("btnChuanSong").At(0, -480).Add(Sprite().Size(220, 80)).Add(Button()).Bind(&P::btnChuanSong).Inactive(),
      });
}

void TanSuoMapListPanel::Start() {
  VEYRUN_HOTFIX(&TanSuoMapListPanel::Start, this);
  BasePanel::Start();
  SubscribeAll(this, kEvents, true);
  listening_ = true;
  // The callbacks hold a Ref and test it on each call, so one that arrives after the panel is gone
  // does nothing.
  Engine::Ref<P> self(this);
  BindClick(btnChuanSong.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
  const StaticTanSuoMapVo* now = MapRow(TanSuoMapListRules::NowMapId());
  nowNanDu = now ? now->nandu : 0;
  if (SelectGroup* tabs = selectGroup.Get()) {
    tabs->callBack = [self](int32_t tab) {
      if (P* panel = self.Get()) panel->OnSelect(tab);
    };
    // callBackDisable is set only after this call, so picking the opening tab cannot raise the
    // locked tab tip through it.
    tabs->SetIndex(nowNanDu);
    tabs->callBackDisable = [self](int32_t tab) {
      if (P* panel = self.Get()) panel->OnSelectDisable(tab);
    };
  }
  // Fills the list directly, so the rows exist before the event below tells them which map to
  // mark.
  OnSelect(nowNanDu);
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoMapListSelect,
                                    Payload(TanSuoMapListRules::NowMapId()));
  OnMainTask();
  // Comes last because it may replace the tab and the list position chosen above.
  CheckMuBiaoGuideSpecial();
}

void TanSuoMapListPanel::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoMapListPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  if (!listening_) return;
  listening_ = false;
  SubscribeAll(this, kEvents, false);
}

void TanSuoMapListPanel::OnSelect(int32_t tab) {
  VEYRUN_HOTFIX(&TanSuoMapListPanel::OnSelect, this, tab);
  nowNanDu = tab;
  // The flag holds only for this call: a tab change starts at the top, while a ShowView from
  // elsewhere keeps the offset unless a special map is set.
  moveToTop = true;
  ShowView();
  moveToTop = false;
}

void TanSuoMapListPanel::OnMainTask(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoMapListPanel::OnMainTask, this, obj);
  const StaticTanSuoMapVo* first = FirstHellMap();
  // Without a hell map the tab stays locked. Start calls this method once by hand, so the tab and
  // its dot are right before the first main task response comes in.
  const bool open = first && TanSuoMapListRules::TaskFinished(first->taskId);
  if (SelectGroup* tabs = selectGroup.Get(); tabs && tabs->selects.size() > 1)
    if (SelectBtn* hell = tabs->selects[1].Get()) hell->SetEnable(open);
  ShowObject(diYuPoint, RedPointManager::Instance().blTanSuoDiYuMode);
}

void TanSuoMapListPanel::OnSelectDisable(int32_t tab) {
  VEYRUN_HOTFIX(&TanSuoMapListPanel::OnSelectDisable, this, tab);
  if (tab != 1) return;
  const StaticTanSuoMapVo* first = FirstHellMap();
  if (!first || TanSuoMapListRules::TaskFinished(first->taskId)) return;
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticTanSuoTaskPool* tasks = tables ? tables->staticTanSuoTaskPool.get() : nullptr;
  const StaticTanSuoTaskVo* task = tasks ? tasks->GetStaticDataVo(first->taskId) : nullptr;
  if (!task || task->desc.empty())
    Engine::Debug::LogError("TanSuoMapListPanel: task " + std::to_string(first->taskId) +
                            " that opens the hell maps has no name");
  // A task without a description still gives a tip, with the name left empty between prefix and
  // suffix.
  const std::string name = task && !task->desc.empty() ? task->desc.front() : std::string();
  TanSuoMapListRules::Tip(std::string(kTabLockedPrefix) + name + kTabLockedSuffix);
}

void TanSuoMapListPanel::ShowView() {
  VEYRUN_HOTFIX(&TanSuoMapListPanel::ShowView, this);
  EndlessScrollView* list = scrollView.Get();
  const StaticTanSuoMapPool* pool = Maps();
  if (!list || !pool) return;
  // Read before Remove, as it is the position to go back to once the rows are filled in again.
  const Engine::Vector2 offset = list->panel ? list->panel->clipOffset() : Engine::Vector2();
  list->Remove();
  // Only the two known difficulties have rows.
  if (nowNanDu != 0 && nowNanDu != 1) return;
  // Stays -1 unless the wanted map is in this list. For ids 11, 12, 13 and nowSpecialScollMapId
  // 12, index is 1 when map 12 comes up, so special becomes 1 and wins over both moveToTop and the
  // saved offset.
  int special = -1;
  int index = 0;
  for (const StaticTanSuoMapVo* row : pool->GetStaticDataList(nowNanDu)) {
    if (row->id == nowSpecialScollMapId) special = index;
    // The row's Create accepts just a shared pointer to the const record, so the pool's plain
    // pointer goes through Hold first.
    list->AddChild(RowPath(nowNanDu), Payload::Of(pool->Hold(row)));
    ++index;
  }
  if (special >= 0)
    list->MoveToIndex(special);
  else if (moveToTop)
    list->MoveToIndex(0);
  else
    list->MoveToOffset(offset);
}

void TanSuoMapListPanel::CheckMuBiaoGuideSpecial() {
  VEYRUN_HOTFIX(&TanSuoMapListPanel::CheckMuBiaoGuideSpecial, this);
  if (MuBiaoGuidePanel::GetNowGuideId() != kMapGuideId) return;
  const StaticTanSuoMapVo* row = MapRow(MuBiaoGuidePanel::GetParam(kMapGuideId, 1));
  if (!row) return;
  nowNanDu = row->nandu;
  if (SelectGroup* tabs = selectGroup.Get()) tabs->SetIndex(nowNanDu);
  // Set only around the ShowView below: the reset to -1 keeps later rebuilds from jumping back to
  // the guide's map.
  nowSpecialScollMapId = row->id;
  ShowView();
  nowSpecialScollMapId = -1;
}

void TanSuoMapListPanel::OnTansuoMapListSelect(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoMapListPanel::OnTansuoMapListSelect, this, obj);
  nowSelectIndex = static_cast<int32_t>(obj.AsInt(-1));
  // Travel is offered only for a map other than the current one, so the announcement of the
  // current map in Start leaves the button hidden.
  ShowObject(btnChuanSong, nowSelectIndex != TanSuoMapListRules::NowMapId());
}

void TanSuoMapListPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&TanSuoMapListPanel::BtnClick, this, button);
  if (!clickable || !button || button != btnChuanSong.Get()) return;
  // Cleared before the event and the packet, so a second click before the panel closes cannot send
  // the request again.
  clickable = false;
  EventCenter::instance().CallEvent(GameEventTypeDefine::StartChangeMap, Payload(nowSelectIndex));
  TanSuoPacket pkt;
  pkt.operate = TanSuoPacket::ChangeMap;
  pkt.id = nowSelectIndex;
  pkt.offlineSave = false;
  if (GameMain* main = GameMain::instance.Get())
    main->Send(pkt);
  else
    Engine::Debug::LogError("TanSuoMapListPanel: no game main; the change to map " + std::to_string(nowSelectIndex) +
                            " is not reported");
  ClosePanel(this);
  // After ClosePanel this touches only the model, none of the panel's own fields.
  if (TanSuoModel* model = ModelOf(&ModelSet::tanSuoModel)) {
    model->chuansong = true;
    model->showChuanSongEft = true;
  }
}

}  // namespace Veyrun
