/*
 * Lists the daily dungeon types from the static tables, one bar per type, and lays the player's
 * server record over them. The panel hands each bar all level rows of its type, and the bar works
 * out by itself whether it is unlocked, which level's art to show and how many sweeps are left.
 * Each RESPONSE_FUBEN_EVERYDAY event rebuilds the whole list, so bars hold no state that must
 * outlive a redraw. Tapping an unlocked bar opens the enter panel for its type, while the sweep
 * button asks for confirmation before sending one request for everything.
 */
#include "features/pve/daily_dungeon/EverydayFuBenListPanel.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AdventurePackets.h"
#include "core/services/IUIManager.h"
#include "features/pve/daily_dungeon/EverydayFuBenEnterPanel.h"
#include "features/pve/daily_dungeon/FuBenParts.h"
#include "features/pve/daily_dungeon/FuBenSteps.h"
#include "features/pve/PveParts.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/exploration/EverydayFuBenModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/DailyTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/list/ListFit.h"
#include "ui/main/reddot/RedPointTool.h"

namespace Veyrun {
namespace {

using P = EverydayFuBenListPanel;
using B = EverydayFuBenListBar;
using namespace FuBenSteps;

EverydayFuBenModel* Model() { return ModelOf(&ModelSet::everydayFuBenModel); }

// Null until the tables exist, so callers must check: ShowView then logs and lists nothing, and
// BtnClick counts no sweepable type.
const StaticEverydayFuBenPool* FuBenPool() {
  const StaticDataPool* tables = TablePools();
  return tables ? tables->staticEverydayFuBenPool.get() : nullptr;
}

}  // namespace

Prefab::Node EverydayFuBenListPanel::Describe() {
  VEYRUN_HOTFIX(&EverydayFuBenListPanel::Describe);
  using namespace Prefab;
  std::vector<Node> children = FuBenParts::ListNodes<P>();
  children.push_back(Node("btnSaoDang")
                         .At(0, -560)
                         .Add(Sprite().Size(200, 70).Depth(3))
                         .Add(BoxCollider({200, 70, 0}))
                         .Add(Button())
                         .Bind(&P::btnSaoDang));
  children.push_back(PveParts::ButtonNode("btnMap", "副本地图", 260, -560).Bind(&P::btnMap));
  return Node("EverydayFuBenListPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "EverydayFuBenListPanel";
        panel.intPanelId = PANEL_ID::EverydayFuBenListPanel;
      }))
      .BindAt("scrollView", &P::scrollView)
      .Children(std::move(children));
}

void EverydayFuBenListPanel::Start() {
  VEYRUN_HOTFIX(&EverydayFuBenListPanel::Start, this);
  BasePanel::Start();
  // The click handler holds a Ref and resolves it on each click, so a click that finds the panel
  // gone does nothing.
  Engine::Ref<P> self(this);
  BindClick(btnSaoDang.Get(), [self](Engine::GameObject* clicked) {
    if (P* p = self.Get()) p->BtnClick(clicked);
  });
  // The route into the walkable map: opened without a type, it shows the hub.
  BindClick(btnMap.Get(), [](Engine::GameObject*) {
    if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::EverydayFuBenPanel);
  });
  ListFit::BetweenAnchors(scrollView.Get(), topPoint.Get(), bottomPoint.Get());
  ShowView();
  Listen(true);
  EventCenter& events = EventCenter::instance();
  events.CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
  events.CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(true));
}

void EverydayFuBenListPanel::OnDestroy() {
  VEYRUN_HOTFIX(&EverydayFuBenListPanel::OnDestroy, this);
  // Must run before Listen(false), which clears listening_. The flag shows that Start got as far
  // as subscribing, so the hide event is undone only by a panel that went through Start.
  if (listening_) EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(false));
  Listen(false);
  BasePanel::OnDestroy();
}

void EverydayFuBenListPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&EverydayFuBenListPanel::Listen, this, on);
  // Repeated calls with the same state do nothing, so the panel is never subscribed twice and one
  // removal is enough.
  if (on == listening_) return;
  listening_ = on;
  const auto show = CallBackFunctionWithObject::Make(this, &P::ShowView);
  if (on)
    EventCenter::instance().AddListener(Opcodes::RESPONSE_FUBEN_EVERYDAY, show);
  else
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_FUBEN_EVERYDAY, show);
}

// Serves both the first fill and each server response. The bars are thrown away and rebuilt, which
// is how new sweep counts and red points reach the screen.
void EverydayFuBenListPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&EverydayFuBenListPanel::ShowView, this, unused);
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  const Ui::Panel* clip = list->panel.Get();
  // Read before Remove empties the list and put back by MoveToOffset at the end, so a server
  // response does not lose the player's scroll position.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  const StaticEverydayFuBenPool* pool = FuBenPool();
  if (!pool) {
    Engine::Debug::LogError("EverydayFuBenListPanel: Config/FuBen is not loaded; no dungeon is listed");
    return;
  }
  for (const auto& group : pool->datapool) list->AddChild(B::kPrefabPath, Payload::Of(group.rows));
  list->MoveToOffset(offset);
}

void EverydayFuBenListPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&EverydayFuBenListPanel::BtnClick, this, button);
  if (!button || button != btnSaoDang.Get()) return;
  const EverydayFuBenModel* model = Model();
  const StaticEverydayFuBenPool* pool = FuBenPool();
  // Counts the types that a sweep could cover: the role meets the need of the type's first row and
  // progress is past 1. With progress 1 a type is skipped, with 2 it counts. At zero the player
  // gets a tip and no confirm box.
  int32_t count = 0;
  if (model && pool)
    for (const auto& vo : model->vos) {
      const auto* rows = vo ? pool->GetStaticDataVoByType(vo->type) : nullptr;
      if (rows && !rows->empty() && RoleLevel() >= rows->front().needLevel && vo->nowProgress > 1) ++count;
    }
  if (count == 0) {
    Tip(kNoSweep);
    return;
  }
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ConfirmRequest request;
  request.desc = kSweepAllQuestion;
  request.OK = CallBackFunctionWithObject::Make(this, &P::OnSweepAll);
  ui->CreateConfirmPanel(std::move(request));
}

// Reached only through the confirm box's OK. The request names no dungeon type, and nothing is
// redrawn here; the bars change when RESPONSE_FUBEN_EVERYDAY fires.
void EverydayFuBenListPanel::OnSweepAll(const Payload& unused) {
  VEYRUN_HOTFIX(&EverydayFuBenListPanel::OnSweepAll, this, unused);
  EverydayFuBenPacket pkt;
  pkt.operate = EverydayFuBenPacket::YiJianSaoDang;
  Send(pkt);
}

// ---- One dungeon type.

Prefab::Node EverydayFuBenListBar::Describe() {
  VEYRUN_HOTFIX(&EverydayFuBenListBar::Describe);
  using namespace Prefab;
  std::vector<Node> children = FuBenParts::BarPictureNodes<B>();
  children.push_back(Node("txtName").At(0, 0).Add(Label().Size(240, 30).FontSize(24).Depth(4), &B::txtName));
  children.push_back(Node("txtSaoDang").At(200, -60).Add(Label().Size(100, 30).FontSize(22).Depth(4), &B::txtSaoDang));
  children.push_back(Node("redpoint").At(320, 80).Add(Sprite().Size(24, 24).Depth(5)).Bind(&B::redpoint));
  children.push_back(FuBenParts::BarOpenNode<B>());
  return Node("EverydayFuBenListBar")
      .Add(Widget().Size(700, 200), &EndlessScrollBar::widget)
      .Add(BoxCollider({700, 200, 0}))
      .Add(Script<B>())
      .Children(std::move(children));
}

void EverydayFuBenListBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&EverydayFuBenListBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* rows = data.As<std::vector<StaticEverydayFuBenVo>>();
  // The bar keeps its own copy of the rows. A payload of another type gives an empty list and type
  // 0, which ShowView leaves blank and BtnClick ignores.
  staticFuBenVos = rows ? *rows : std::vector<StaticEverydayFuBenVo>{};
  type = staticFuBenVos.empty() ? 0 : staticFuBenVos.front().type;
  ShowView();
}

// The first row decides for the whole type, so the rows must start with the lowest needLevel. A
// bar without rows counts as locked.
bool EverydayFuBenListBar::Unlocked() const {
  VEYRUN_HOTFIX(&EverydayFuBenListBar::Unlocked, this);
  return !staticFuBenVos.empty() && RoleLevel() >= staticFuBenVos.front().needLevel;
}

void EverydayFuBenListBar::ShowView() {
  VEYRUN_HOTFIX(&EverydayFuBenListBar::ShowView, this);
  if (staticFuBenVos.empty()) {
    Engine::Debug::LogError("EverydayFuBenListBar: a row without level rows is left blank");
    return;
  }
  const int32_t roleLevel = RoleLevel();
  const StaticEverydayFuBenVo* shown = &staticFuBenVos.front();
  // The last row the role qualifies for wins, which relies on rows sorted by rising needLevel.
  // With needs 10, 20 and 30, a role at 25 gets the second row; a role at 5 keeps the first, so a
  // locked type still has a name and art.
  for (const StaticEverydayFuBenVo& row : staticFuBenVos)
    if (roleLevel >= row.needLevel) shown = &row;
  SetText(txtName, shown->levelName);
  if (Ui::Sprite* s = imgBg.Get()) s->spriteName = shown->icon + "_03";
  if (Ui::Sprite* s = imgName.Get()) s->spriteName = shown->icon + "_01";
  if (Ui::Sprite* s = imgIcon.Get()) s->spriteName = shown->icon + "_02";
  const EverydayFuBenModel* model = Model();
  const int32_t max = model ? model->maxSaoDangTime : 3;
  const auto vo = model ? model->GetVo(type) : nullptr;
  ShowObject(redpoint, vo && RedPointTool::EverydayFuBen(*vo));
  // Shows sweeps left over the maximum: with a maximum of 3 and 1 used it reads 2/3. Without a
  // record none count as used, so it reads 3/3.
  SetText(txtSaoDang, std::to_string(max - (vo ? vo->saoDangTime : 0)) + "/" + std::to_string(max));
  const bool unlocked = Unlocked();
  ShowObject(objOpen, !unlocked);
  if (Ui::Label* l = txtSaoDang.Get()) l->gameObject()->SetActive(unlocked);
  // Comes after the red point was set from the record, so a locked type shows none whatever its
  // record says.
  if (!unlocked) {
    ShowObject(redpoint, false);
    SetText(txtOpen, "主角位阶达到" + ZhuJueRankName(staticFuBenVos.front().needLevel) + "开启");
  }
  // Runs for both states, so a bar that was grey gets its colours back once the type is unlocked.
  for (const auto* sprite : {&imgBg, &imgName, &imgIcon}) Grey(*sprite, !unlocked);
}

void EverydayFuBenListBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&EverydayFuBenListBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  if (staticFuBenVos.empty()) return;
  if (!Unlocked()) {
    Tip("主角位阶达到" + ZhuJueRank(staticFuBenVos.front().needLevel) + "后开启");
    return;
  }
  // The type is copied so the callback does not touch this bar, which a list rebuild may remove
  // before the panel has been created.
  const int32_t t = type;
  if (UIManager* ui = UIManager::Instance())
    ui->CreateAsync(PANEL_ID::EverydayFuBenEnterPanel, [t](Engine::GameObject* go) {
      if (auto* enter = go ? go->GetComponent<EverydayFuBenEnterPanel>() : nullptr) enter->Create(t);
    });
}

}  // namespace Veyrun
