/*
 * Draws the limited recruitment dungeon as a scrolling list of stages and turns clicks on a stage
 * into a claim or a battle. ShowView reads the open event's model and its stage table and hands
 * each row to a bar, which asks StateOf which of its four state objects to show. A challenge
 * starts the formation, puts a watch on the battle's result and opens the tip and popup from
 * callbacks. The report part holds only the event's id and the stage's id, so a win can be sent
 * without the panel or the row. Nothing here writes to the model: a claim or a win goes out as a
 * packet, and the list is rebuilt when either recruitment response arrives.
 */
#include "features/recruit/events/XianDingZhaoMuFuBenPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "battle/core/BattleEndReport.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/EconomyPackets.h"
#include "features/common/FightReport.h"
#include "features/common/LimitedTaskParts.h"
#include "features/recruit/events/XianDingZhaoMuBuZhenTipPanel.h"
#include "features/recruit/events/XianDingZhaoMuFuBenInfoPanels.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/events/XianDingZhaoMuModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/economy/RecruitTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/formation/BattleStartTool.h"
#include "ui/battle/formation/BuZhenPanel.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = XianDingZhaoMuFuBenPanel;
using B = XianDingZhaoMuFuBenBar;

// An empty reference is passed over, so callers may set text on a label the prefab has not bound.
void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

const char* FuBenTable(int32_t modelId) {
  return modelId == 1 ? "Config/XianDingZhaoMuFuBen" : "Config/XianDingZhaoMuFuBen2";
}

// The pool comes back as a shared pointer, so the caller keeps it alive while it walks the rows.
// It is null while the static tables or this event's stage table are absent, and callers have to
// test for that.
std::shared_ptr<const StaticXianDingZhaoMuFuBenPool> FuBenPool(int32_t modelId) {
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables ? XianDingZhaoMuSetOf(*tables, modelId).fuBen : nullptr;
}

// Null stands for three cases alike: no static tables, no hero table, or no row under this id.
const StaticHeroVo* HeroRow(int32_t id) {
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(id) : nullptr;
}

// The popup of a stage by its place in the list; none from the fourth on.
int32_t PopupOf(int32_t index) {
  constexpr int32_t kPopups[] = {PANEL_ID::XianDingZhaoMuFuBenInfo1Panel, PANEL_ID::XianDingZhaoMuFuBenInfo2Panel,
                                 PANEL_ID::XianDingZhaoMuFuBenInfo3Panel};
  // Index 2 still gives the third popup and index 3 gives 0. Challenge reads 0 as "no popup", so
  // the fourth stage and later ones show the formation tip alone.
  return index >= 0 && index < 3 ? kPopups[index] : 0;
}

// The one listener left on a battle; a new start replaces it.
}  // namespace

// Null until the first formation tip has been created; Challenge's callback sets it just after the
// tip takes the stage. Being a shared pointer, it keeps the stage row usable after the bar that
// started it is gone.
std::shared_ptr<const StaticXianDingZhaoMuFuBenVo> XianDingZhaoMuFuBenPanel::nowBattleVo;

// The rule compares ids, not places in the list. With nowBattleId 3 and claimed stages {1, 2},
// stage 4 is Open, stage 5 and above are Locked, stage 3 is Claimable and stages 1 and 2 are
// Claimed. With nowBattleId 0, stage 1 is the open one. The stage table therefore needs ids that
// run on without gaps: if id 4 were absent here, no stage would be open.
FuBenStageState XianDingZhaoMuFuBenPanel::StateOf(int32_t stageId, const XianDingZhaoMuModel& model) {
  VEYRUN_HOTFIX(&XianDingZhaoMuFuBenPanel::StateOf, stageId, model);
  const int32_t n = model.nowBattleId;
  if (stageId == n + 1) return FuBenStageState::Open;
  if (stageId > n + 1) return FuBenStageState::Locked;
  // Only stages up to nowBattleId get this far, so a claimed id above it has no effect on what the
  // row shows.
  const bool claimed =
      std::find(model.lingquBattleId.begin(), model.lingquBattleId.end(), stageId) != model.lingquBattleId.end();
  return claimed ? FuBenStageState::Claimed : FuBenStageState::Claimable;
}

Prefab::Node XianDingZhaoMuFuBenPanel::Describe() {
  VEYRUN_HOTFIX(&XianDingZhaoMuFuBenPanel::Describe);
  using namespace Prefab;
  // The script finds its list by node name, so the name given to BindAt and the one given to
  // EndlessListNode have to stay the same.
  return Node("XianDingZhaoMuFuBenPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "XianDingZhaoMuFuBenPanel";
        panel.intPanelId = PANEL_ID::XianDingZhaoMuFuBenPanel;
      }))
      .BindAt("scrollView", &P::scrollView)
      .Children({
          Node("BtnClose")
              .At(560, 320)
              .Add(Widget().Size(80, 80))
              .Add(BoxCollider({80, 80, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          Node("txtName").At(-400, 260).Add(Label().Size(240, 36).FontSize(28).Depth(3), &P::txtName),
          Node("imgHero").At(-400, 0).Add(Texture().Size(400, 500).Depth(2), &P::imgHero),
          EndlessListNode("scrollView", 700, 600),
      });
}

void XianDingZhaoMuFuBenPanel::Start() {
  VEYRUN_HOTFIX(&XianDingZhaoMuFuBenPanel::Start, this);
  BasePanel::Start();
  Listen(true);
  ShowView();
}

// Leaves the events before the base class tears down, so no response is delivered to a panel that
// is half destroyed.
void XianDingZhaoMuFuBenPanel::OnDestroy() {
  VEYRUN_HOTFIX(&XianDingZhaoMuFuBenPanel::OnDestroy, this);
  Listen(false);
  BasePanel::OnDestroy();
}

void XianDingZhaoMuFuBenPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&XianDingZhaoMuFuBenPanel::Listen, this, on);
  // The flag pairs each subscription with one removal: a second Listen(true) adds no second
  // listener, and Listen(false) without an earlier start does nothing.
  if (on == listening_) return;
  listening_ = on;
  // Both responses are heard whichever event is open, since the panel can serve either model and
  // ShowView looks the model up afresh each time.
  static constexpr EventSubscription<P> kEvents[] = {
      {Opcodes::RESPONSE_XIANDINGZHAOMU, &P::ShowView},
      {Opcodes::RESPONSE_XIANDINGZHAOMU2, &P::ShowView},
  };
  SubscribeAll(this, kEvents, on);
}

// Rebuilds the whole screen from the model, on opening and after each response. The parts fail
// separately: without a model nothing is touched, without the featured hero's row only the title
// and picture are skipped, and without a stage table the list is left empty.
void XianDingZhaoMuFuBenPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&XianDingZhaoMuFuBenPanel::ShowView, this, unused);
  const XianDingZhaoMuModel* model = nowModel.Get();
  if (!model) {
    Debug::LogError("XianDingZhaoMuFuBenPanel: no limited recruitment event is open; the dungeon stays empty");
    return;
  }
  EndlessScrollView* list = scrollView.Get();
  const Ui::Panel* clip = list ? list->panel.Get() : nullptr;
  // The scroll position has to be read before Remove empties the list. It is put back after the
  // last AddChild, so a player who claims a reward far down the list is not thrown back to the top
  // by the redraw.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  if (list) list->Remove();
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticXianDingZhaoMuPool* events =
      tables ? (model->modelId == 1 ? tables->staticXianDingZhaoMuPool : tables->staticXianDingZhaoMu2Pool).get()
             : nullptr;
  // The title names the event's featured hero, whichever target the player chose.
  const StaticXianDingZhaoMuVo* event = events && !events->datapool.empty() ? &events->datapool.front() : nullptr;
  const StaticHeroVo* featured = event ? HeroRow(event->heroId) : nullptr;
  if (featured) {
    SetText(txtName, featured->name);
    pictures_.NewShow();
    pictures_.LoadTexture(ResourcePathStartDefine::GetPicRes("XDZM/" + featured->icon + "b"), imgHero);
  } else {
    Debug::LogError(std::string("XianDingZhaoMuFuBenPanel: the featured hero of ") +
                    (model->modelId == 1 ? "Config/XianDingZhaoMu" : "Config/XianDingZhaoMu2") +
                    " has no row; the title stays empty");
  }
  const std::shared_ptr<const StaticXianDingZhaoMuFuBenPool> stages = FuBenPool(model->modelId);
  if (!stages) {
    Debug::LogError(std::string("XianDingZhaoMuFuBenPanel: ") + FuBenTable(model->modelId) +
                    " is not loaded; no stage is listed");
    return;
  }
  if (!list) return;
  // Counts places from 0 in table order, apart from the stage's id. The bar keeps the number only
  // to choose its popup, so reordering the table changes which stages have one.
  int32_t index = 0;
  // Hold turns the plain row reference into the shared pointer the payload carries, so a bar can
  // keep its stage after this call returns.
  for (const StaticXianDingZhaoMuFuBenVo& row : stages->datapool)
    list->AddChild(B::kPrefabPath, Payload::Of(B::Data{stages->Hold(&row), index++}));
  list->MoveToOffset(offset);
}

// ---- A stage row.

Prefab::Node XianDingZhaoMuFuBenBar::Describe() {
  VEYRUN_HOTFIX(&XianDingZhaoMuFuBenBar::Describe);
  using namespace Prefab;
  Node items = Node("dropItems").At(-100, -20);
  std::vector<Node> cells;
  // With four cells the loop names them DropItem0 to DropItem3 and sets them at x 0, 100, 200 and
  // 300 within their parent. Each is bound under the name it was given, so the two uses of the
  // name must not drift apart.
  for (int i = 0; i < kRewardCells; ++i) {
    const std::string name = "DropItem" + std::to_string(i);
    cells.push_back(DropItem::Describe(name).At(static_cast<float>(i) * 100.0f, 0));
    items.BindAt(name, &B::dropItems);
  }
  items.Children(std::move(cells));
  return Node("XianDingZhaoMuFuBenBar")
      .Add(Widget().Size(700, 150), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Children({
          Node("bg").Add(Sprite().Size(700, 140).Depth(2)),
          Node("txtDesc").At(-150, 45).Add(Label().Size(380, 30).FontSize(22).Depth(3), &B::txtDesc),
          std::move(items),
          LimitedTaskParts::RowButton<B>("btnChallenge", &B::btnChallenge),
          LimitedTaskParts::RowButton<B>("btnLingQu", &B::btnLingQu),
          Node("btnYiLingQu").At(250, 0).Add(Sprite().Size(120, 60).Depth(3)).Bind(&B::btnYiLingQu),
          Node("btnLock").At(250, 0).Add(Sprite().Size(60, 60).Depth(3)).Bind(&B::btnLock),
      });
}

void XianDingZhaoMuFuBenBar::Start() {
  VEYRUN_HOTFIX(&XianDingZhaoMuFuBenBar::Start, this);
  EndlessScrollBar::Start();
  // Only these two objects take clicks; the claimed mark and the lock are plain sprites without a
  // button.
  LimitedTaskParts::WireButtons(this, {btnChallenge.Get(), btnLingQu.Get()});
}

void XianDingZhaoMuFuBenBar::OnDestroy() {
  VEYRUN_HOTFIX(&XianDingZhaoMuFuBenBar::OnDestroy, this);
  EndlessScrollBar::OnDestroy();
}

// Fills the row from its payload. The stage and index are stored before anything can fail, so a
// payload of the wrong type leaves a null stage, and BtnClick and Challenge then do nothing.
void XianDingZhaoMuFuBenBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&XianDingZhaoMuFuBenBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* row = data.As<Data>();
  staticXianDingZhaoMuFuBenVo = row ? row->stage : nullptr;
  stageIndex = row ? row->index : 0;
  // All four state objects are hidden first, so the switch below needs to show just one and a
  // blank row shows none of them.
  for (auto* state : {&btnChallenge, &btnLingQu, &btnYiLingQu, &btnLock}) ShowObject(*state, false);
  std::vector<IDropItem*> cells;
  for (const auto& ref : dropItems)
    if (DropItem* cell = ref.Get()) cells.push_back(cell);
  const XianDingZhaoMuModel* model = XianDingZhaoMuPanelBase::nowModel.Get();
  if (!staticXianDingZhaoMuFuBenVo || !model) {
    Debug::LogError("XianDingZhaoMuFuBenBar: row data that is no stage, or no event open; the row is blank");
    SetText(txtDesc, "");
    DropVo::InitDropItemList({}, cells);
    return;
  }
  const StaticXianDingZhaoMuFuBenVo& stage = *staticXianDingZhaoMuFuBenVo;
  SetText(txtDesc, stage.desc);
  DropVo::InitDropItemList(stage.reward, cells);
  switch (XianDingZhaoMuFuBenPanel::StateOf(stage.id, *model)) {
    case FuBenStageState::Open: ShowObject(btnChallenge, true); break;
    case FuBenStageState::Claimed: ShowObject(btnYiLingQu, true); break;
    case FuBenStageState::Claimable: ShowObject(btnLingQu, true); break;
    case FuBenStageState::Locked: ShowObject(btnLock, true); break;
  }
}

// A claim only sends the stage's id; the row keeps its look until a response makes the panel
// rebuild the list. The model is looked up again at the click, because the event may have changed
// or closed since the row was drawn.
void XianDingZhaoMuFuBenBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&XianDingZhaoMuFuBenBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  if (!clicked || !staticXianDingZhaoMuFuBenVo) return;
  const XianDingZhaoMuModel* model = XianDingZhaoMuPanelBase::nowModel.Get();
  if (!model) return;
  if (clicked == btnLingQu.Get()) {
    GameMain* main = GameMain::instance.Get();
    if (!main) return;
    XianDingZhaoMuPacket pkt(model->modelId);
    pkt.operate = XianDingZhaoMuPacket::OPERATE_LINGQU_BATTLE;
    pkt.id = staticXianDingZhaoMuFuBenVo->id;
    main->Send(pkt);
  } else if (clicked == btnChallenge.Get()) {
    Challenge();
  }
}

// Checks everything the battle needs, opens the formation, then starts the result watch and asks
// for the panels. The enemy row is looked up first, so a stage with a wrong battleId ends here
// with a log and no formation or watch is left behind.
void XianDingZhaoMuFuBenBar::Challenge() {
  VEYRUN_HOTFIX(&XianDingZhaoMuFuBenBar::Challenge, this);
  const XianDingZhaoMuModel* model = XianDingZhaoMuPanelBase::nowModel.Get();
  // This copy of the shared pointer is what the callback captures, so the stage outlives the row
  // if the list is rebuilt before the tip panel has loaded.
  const std::shared_ptr<const StaticXianDingZhaoMuFuBenVo> stage = staticXianDingZhaoMuFuBenVo;
  if (!model || !stage) return;
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticBattleEnemyPool* enemies = tables ? tables->staticBattleXianDingZhaoMuPool.get() : nullptr;
  const StaticBattleEnemyVo* enemy = enemies ? enemies->GetStaticDataVoById(stage->battleId) : nullptr;
  if (!enemy) {
    Debug::LogError("XianDingZhaoMuFuBenBar: stage " + std::to_string(stage->id) + " names enemy " +
                    std::to_string(stage->battleId) + ", which Config/BattleXianDingZhaoMu lacks; no battle starts");
    return;
  }
  const int32_t modelId = model->modelId;
  std::make_shared<BattleStartTool>()->InitXianDingZhaoMu(stage, enemies->Hold(enemy), nullptr);
  XianDingZhaoMuFuBenReport::Watch(modelId, stage->id);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The target hero and popup are read now and captured by value. The callback may run later, when
  // the player's choice, the model or this row is no longer the same, so it must not reach back
  // through `this`.
  const int32_t target = model->nowHeroId;
  const int32_t popup = PopupOf(stageIndex);
  ui->CreateAsync(PANEL_ID::XianDingZhaoMuBuZhenTipPanel, [stage, target, popup](Engine::GameObject* go) {
    auto* tip = go ? go->GetComponent<XianDingZhaoMuBuZhenTipPanel>() : nullptr;
    if (!tip) return;
    tip->Create(stage);
    XianDingZhaoMuFuBenPanel::nowBattleVo = stage;
    const StaticHeroVo* hero = HeroRow(target);
    if (!hero) {
      Debug::LogError("XianDingZhaoMuFuBenBar: the target hero " + std::to_string(target) +
                      " has no hero row; no stage popup opens");
      return;
    }
    // The popup is requested from inside the tip's callback, so it is never asked for before the
    // tip exists. A missing hero row or a 0 popup ends the chain with the tip already open.
    if (popup == 0) return;
    if (UIManager* manager = UIManager::Instance())
      manager->CreateAsync(popup, [hero](Engine::GameObject* shown) {
        if (auto* info = shown ? shown->GetComponent<XianDingZhaoMuFuBenInfoPanel>() : nullptr) info->Create(hero);
      });
  });
}

// ---- The battle's own report.

void XianDingZhaoMuFuBenReport::Watch(int32_t modelId, int32_t stageId) {
  VEYRUN_HOTFIX(&XianDingZhaoMuFuBenReport::Watch, modelId, stageId);
  FightReport::Watch([modelId, stageId](const BattleEndReport& report) { return OnResult(report, modelId, stageId); });
}

// The answer is FightReport's own and names no stage, so it cannot tell which challenge is being
// waited for.
bool XianDingZhaoMuFuBenReport::Watching() {
  VEYRUN_HOTFIX(&XianDingZhaoMuFuBenReport::Watching);
  return FightReport::Watching();
}

void XianDingZhaoMuFuBenReport::StopWatching() {
  VEYRUN_HOTFIX(&XianDingZhaoMuFuBenReport::StopWatching);
  FightReport::StopWatching();
}

// The return value tells the watcher whether it is finished: false after a defeat keeps it for the
// retry, true after a win ends it, so the same win is not sent twice.
bool XianDingZhaoMuFuBenReport::OnResult(const BattleEndReport& report, int32_t modelId, int32_t stageId) {
  VEYRUN_HOTFIX(&XianDingZhaoMuFuBenReport::OnResult, report, modelId, stageId);
  if (report.jieJuType != kWin) return false;  // a defeat leaves the stage open, and the retry its report
  XianDingZhaoMuPacket pkt(modelId);
  pkt.operate = XianDingZhaoMuPacket::OPERATE_PASS_BATTLE;
  pkt.id = stageId;
  // The replay is optional and the win is not. A report with a count of 8 has its contents copied
  // into the packet; one with 7 or fewer is logged and sent with just the stage id.
  if (report.count > 7)
    CopyReportIntoPacket(report, pkt);
  else
    Debug::LogWarning("XianDingZhaoMuFuBenReport: the result of stage " + std::to_string(stageId) + " holds " +
                      std::to_string(report.count) + " items, without replay; the win goes without it");
  if (GameMain* main = GameMain::instance.Get()) main->Send(pkt);
  return true;  // one report per win
}

}  // namespace Veyrun
