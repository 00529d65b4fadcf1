/*
 * Fills the dungeon lists from the static tables, starts a fight from a difficulty row and sends
 * the win to the server. FuBenPanel::ShowView rebuilds the whole list from nowOpenIndex, so a tap
 * on a group only changes that vector and calls it again. Rows get their data as payloads, and
 * each bar's Create stores it and draws it. The battle button checks stamina and the battle table,
 * starts the fight and leaves a callback holding the row, which ends in OnFightResult. Lock states
 * come from the role level at the time of drawing.
 */
#include "features/pve/daily_dungeon/FuBenPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "battle/core/BattleEndReport.h"
#include "core/defines/GameDefine.h"
#include "core/packets/AdventurePackets.h"
#include "features/common/FightReport.h"
#include "features/economy/bag/JumpGuidePanel.h"
#include "features/pve/daily_dungeon/FuBenParts.h"
#include "features/pve/daily_dungeon/FuBenSteps.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "ui/battle/formation/BattleStartTool.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/list/ListFit.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using P = FuBenPanel;
using G = FuBenBar;
using D = FuBenDifficultyBar;
using Q = FuBenDifficultyPanel;
using Engine::Debug;
using namespace FuBenSteps;

// Null until the tables are loaded, and also when the dungeon pool itself is absent; ShowView
// treats both as an empty list.
const StaticFuBenPool* Pool() {
  const StaticDataPool* tables = TablePools();
  return tables ? tables->staticFuBenPool.get() : nullptr;
}

// The last row the main character has reached, else the first.
const StaticFuBenVo* ShownRow(const std::vector<StaticFuBenVo>& rows) {
  // The loop runs to the end, so the list order decides: with needed levels 10, 20 and 30, level
  // 25 gives the second row and level 5 the first. The pointer leads into `rows` and is valid only
  // while that vector is unchanged.
  const StaticFuBenVo* shown = rows.empty() ? nullptr : &rows.front();
  for (const StaticFuBenVo& row : rows)
    if (RoleLevel() >= row.needLevel) shown = &row;
  return shown;
}

}  // namespace

// Win reports do not read this: each fight's callback holds its own row, so a later fight cannot
// change the id that is sent.
std::shared_ptr<const StaticFuBenVo> FuBenPanel::nowBattleVo;

Prefab::Node FuBenPanel::Describe() {
  VEYRUN_HOTFIX(&FuBenPanel::Describe);
  using namespace Prefab;
  return Node("FuBenPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "FuBenPanel";
        panel.intPanelId = PANEL_ID::FuBenPanel;
      }))
      .BindAt("scrollView", &P::scrollView)
      .Children(FuBenParts::ListNodes<P>());
}

void FuBenPanel::Start() {
  VEYRUN_HOTFIX(&FuBenPanel::Start, this);
  BasePanel::Start();
  // The list is fitted to its area before either branch fills and scrolls it.
  ListFit::BetweenAnchors(scrollView.Get(), topPoint.Get(), bottomPoint.Get());
  if (initType != 0)
    InitType();
  else
    ShowView(0);
}

// Only stores the type. Start acts on it, so it has to be set before Start runs; 0 means no
// initial group.
void FuBenPanel::InitType(int32_t type) {
  VEYRUN_HOTFIX_AS(static_cast<void (P::*)(int32_t)>(&P::InitType), "FuBenPanel.InitType", this, type);
  initType = type;
}

void FuBenPanel::InitType() {
  VEYRUN_HOTFIX_AS(static_cast<void (P::*)()>(&P::InitType), "FuBenPanel.InitTypeStart", this);
  // The group must be marked open before ShowView, which adds difficulty rows for open groups only
  // and finds scrollIndex among them.
  if (std::find(nowOpenIndex.begin(), nowOpenIndex.end(), initType) == nowOpenIndex.end())
    nowOpenIndex.push_back(initType);
  ShowView(initType);
  inited = true;
  // Still -1 when the type matches no group or the role has not reached any of its listed rows;
  // there is then no button to point at.
  if (scrollIndex < 0) return;
  if (UIManager* ui = UIManager::Instance())
    ui->CreateAsync(PANEL_ID::JumpGuidePanel, [self = Engine::Ref<P>(this)](Engine::GameObject* go) {
      P* panel = self.Get();
      auto* guide = go ? go->GetComponent<JumpGuidePanel>() : nullptr;
      if (panel && guide) panel->PointAt(Engine::Ref<JumpGuidePanel>(guide), kPointTries);
    });
}

// Looks for the button and, if it is not there yet, schedules itself with one try fewer. Starting
// from kPointTries = 30 it looks at most 31 times, the last with triesLeft at 0, before it logs
// and gives up.
void FuBenPanel::PointAt(Engine::Ref<JumpGuidePanel> guide, int32_t triesLeft) {
  VEYRUN_HOTFIX(&FuBenPanel::PointAt, this, guide, triesLeft);
  EndlessScrollView* view = scrollView.Get();
  auto* bar = view ? dynamic_cast<FuBenDifficultyBar*>(view->GetBar(scrollIndex)) : nullptr;
  Engine::GameObject* button = bar ? bar->btnBattle.Get() : nullptr;
  JumpGuidePanel* shown = guide.Get();
  // With the guide closed there is nothing left to place, so the retries stop silently.
  if (!shown) return;
  if (button) {
    shown->Create(button->transform()->position());
    return;
  }
  // The list places its rows over the next frames: look again a frame later, a few times.
  TimeLine* timeLine = TimeLine::GetInstance();
  if (triesLeft <= 0 || !timeLine) {
    Debug::LogWarning("FuBenPanel: the row at " + std::to_string(scrollIndex) + " never showed; nothing is pointed at");
    return;
  }
  Engine::Ref<P> self(this);
  timeLine->AddTimeEvent(TimeLineCall::Named(this, "FuBenPanel.PointAt",
                                             [self, guide, triesLeft](const Payload&) {
                                               if (P* p = self.Get()) p->PointAt(guide, triesLeft - 1);
                                             }),
                         0, {}, gameObject());
}

// Rebuilds the list from nothing. A non-zero type also looks for that group's last unlocked row
// and scrolls to it; 0 keeps the scroll position, as after a tap on a group.
void FuBenPanel::ShowView(int32_t type) {
  VEYRUN_HOTFIX(&FuBenPanel::ShowView, this, type);
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  const Ui::Panel* clip = list->panel.Get();
  // Read before Remove, so that the position of the old list can be put back at the end.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  // Cleared on each rebuild, because an index from the previous list would name a different row.
  scrollIndex = -1;
  // Counts each row added, group and difficulty alike, so it equals the index in the list. With
  // group A closed and group B open, A is 0, B is 1 and B's difficulties start at 2.
  int32_t position = 0;
  const StaticFuBenPool* pool = Pool();
  if (!pool || pool->datapool.empty()) {
    Debug::Log("FuBenPanel: Config/FuBen lists no dungeon; the list is empty");
    return;
  }
  Engine::Ref<P> self(this);
  for (const auto& group : pool->datapool) {
    // The toggle outlives this call inside the row's payload, so it holds a Ref to the panel
    // instead of a plain pointer.
    list->AddChild(kGroupBar, Payload::Of(FuBenBar::Data{group.rows, [self](int32_t t) {
                                                           if (P* p = self.Get()) p->OnClickBar(t);
                                                         }}));
    ++position;
    if (std::find(nowOpenIndex.begin(), nowOpenIndex.end(), group.key) == nowOpenIndex.end()) continue;
    const bool initial = type != 0 && group.key == type;
    AddDifficulties(*list, group.rows, [&](const StaticFuBenVo& row) {
      // Overwritten by each later unlocked row, so the last one wins. With B's rows at 2, 3 and 4
      // needing levels 10, 20 and 30, level 25 leaves 3.
      if (initial && RoleLevel() >= row.needLevel) scrollIndex = position;
      ++position;
    });
  }
  if (type != 0)
    list->MoveToIndex(std::max(0, scrollIndex - 2));
  else
    list->MoveToOffset(offset);
}

void FuBenPanel::AddDifficulties(EndlessScrollView& list, const std::vector<StaticFuBenVo>& rows,
                                 const std::function<void(const StaticFuBenVo& row)>& onAdded) {
  VEYRUN_HOTFIX(&FuBenPanel::AddDifficulties, list, rows, onAdded);
  for (size_t i = 0; i < rows.size(); ++i) {
    // Tests the row before, so one locked row is still listed as the next goal. With needed levels
    // 10, 20 and 30 at level 15, the rows for 10 and 20 are added and the loop stops at the third.
    if (i > 0 && RoleLevel() < rows[i - 1].needLevel) break;
    // Each list row gets its own copy, independent of `rows`. The payload type must stay exactly
    // this shared_ptr, since FuBenDifficultyBar::Create asks for it.
    auto held = std::make_shared<const StaticFuBenVo>(rows[i]);
    list.AddChild(FuBenPanel::kDifficultyBar, Payload::Of(held));
    if (onAdded) onAdded(rows[i]);
  }
}

// Flips one group and leaves the others as they are, so several can be open at once.
void FuBenPanel::OnClickBar(int32_t index) {
  VEYRUN_HOTFIX(&FuBenPanel::OnClickBar, this, index);
  auto it = std::find(nowOpenIndex.begin(), nowOpenIndex.end(), index);
  if (it != nowOpenIndex.end())
    nowOpenIndex.erase(it);
  else
    nowOpenIndex.push_back(index);
  ShowView(0);
}

// Static and fed only by its arguments, so a win can be sent after the panel that started the
// fight has closed.
void FuBenPanel::OnFightResult(const BattleEndReport& report, std::shared_ptr<const StaticFuBenVo> row) {
  VEYRUN_HOTFIX(&FuBenPanel::OnFightResult, report, row);
  // 1 is the only outcome that is reported; a missing row leaves no dungeon id to send.
  if (report.jieJuType != 1 || !row) return;
  FuBenPacket pkt;
  pkt.id = row->id;
  CopyReportIntoPacket(report, pkt);
  Send(pkt);
}

// ---- A group row.

Prefab::Node FuBenBar::Describe() {
  VEYRUN_HOTFIX(&FuBenBar::Describe);
  using namespace Prefab;
  std::vector<Node> children = FuBenParts::BarPictureNodes<G>();
  children.push_back(Node("txtName").Add(Label().Size(240, 30).FontSize(24).Depth(4), &G::txtName));
  children.push_back(Node("txtTiLi").At(200, -60).Add(Label().Size(120, 30).FontSize(22).Depth(4), &G::txtTiLi));
  children.push_back(FuBenParts::BarOpenNode<G>());
  return Node("FuBenBar")
      .Add(Widget().Size(700, 200), &EndlessScrollBar::widget)
      .Add(BoxCollider({700, 200, 0}))
      .Add(Script<G>())
      .Children(std::move(children));
}

// A payload of another type clears both the rows and the toggle, so the bar keeps nothing from an
// earlier group.
void FuBenBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&FuBenBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const auto* d = data.As<Data>();
  staticFuBenVos = d ? d->rows : std::vector<StaticFuBenVo>{};
  cb = d ? d->toggle : nullptr;
  ShowView();
}

void FuBenBar::ShowView() {
  VEYRUN_HOTFIX(&FuBenBar::ShowView, this);
  const StaticFuBenVo* shown = ShownRow(staticFuBenVos);
  // Beyond this point the rows are not empty, which the front() calls below depend on.
  if (!shown) return;
  SetText(txtName, shown->levelName);
  SetText(txtTiLi, std::to_string(shown->tili) + "体力");
  // One table name yields three pictures: an icon "a" gives a_03 for the background, a_01 for the
  // name and a_02 for the icon.
  if (Ui::Sprite* s = imgBg.Get()) s->spriteName = shown->icon + "_03";
  if (Ui::Sprite* s = imgName.Get()) s->spriteName = shown->icon + "_01";
  if (Ui::Sprite* s = imgIcon.Get()) s->spriteName = shown->icon + "_02";
  // The group's lock depends on its first row alone, while the name, cost and pictures come from
  // the shown row.
  const bool locked = RoleLevel() < staticFuBenVos.front().needLevel;
  ShowObject(objOpen, locked);
  // The cost and the unlock text share the same height in the row, so just one of them is visible.
  if (Ui::Label* l = txtTiLi.Get()) l->gameObject()->SetActive(!locked);
  if (locked) SetText(txtOpen, "主角位阶达到" + ZhuJueRankName(staticFuBenVos.front().needLevel) + "开启");
  for (const auto* sprite : {&imgBg, &imgName, &imgIcon}) Grey(*sprite, locked);
}

void FuBenBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&FuBenBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  // ShowView looks this type up against the group's key, so the rows' type and the key must agree
  // for the tap to open the group.
  if (cb && !staticFuBenVos.empty()) cb(staticFuBenVos.front().type);
}

// ---- A difficulty row.

Prefab::Node FuBenDifficultyBar::Describe() {
  VEYRUN_HOTFIX(&FuBenDifficultyBar::Describe);
  using namespace Prefab;
  Node items = Node("dropItems").At(-150, -20);
  std::vector<Node> cells;
  for (int i = 0; i < kRewardCells; ++i) {
    // The name ties the cell to its binding, so both must use the same one. The cells DropItem0 to
    // DropItem2 stand at x 0, 120 and 240.
    const std::string name = "DropItem" + std::to_string(i);
    cells.push_back(DropItem::Describe(name).At(static_cast<float>(i) * 120.0f, 0));
    items.BindAt(name, &D::dropItems);
  }
  items.Children(std::move(cells));
  return Node("FuBenDifficultyBar")
      .Add(Widget().Size(700, 160), &EndlessScrollBar::widget)
      .Add(BoxCollider({700, 160, 0}))
      .Add(Script<D>())
      .Children({
          Node("imgBg").Add(Sprite().Size(700, 150).Depth(2), &D::imgBg),
          Node("txtGuanQia").At(-250, 50).Add(Label().Size(120, 30).FontSize(22).Depth(3), &D::txtGuanQia),
          std::move(items),
          Node("objOpen")
              .Bind(&D::objOpen)
              .Children({
                  Node("txtTiLi").At(250, 50).Add(Label().Size(100, 30).FontSize(20).Depth(3), &D::txtTiLi),
                  Node("btnBattle")
                      .At(250, -20)
                      .Add(Sprite().Size(140, 60).Depth(3))
                      .Add(BoxCollider({140, 60, 0}))
                      .Add(Button())
                      .Bind(&D::btnBattle),
              }),
          Node("objClose")
              .Bind(&D::objClose)
              .Children({Node("txtOpen").At(150, 0).Add(Label().Size(300, 30).FontSize(20).Depth(3), &D::txtOpen)}),
      });
}

void FuBenDifficultyBar::Start() {
  VEYRUN_HOTFIX(&FuBenDifficultyBar::Start, this);
  Engine::Ref<D> self(this);
  // The button shares BtnClick with the row itself, which is why BtnClick compares the clicked
  // object.
  BindClick(btnBattle.Get(), [self](Engine::GameObject* clicked) {
    if (D* bar = self.Get()) bar->BtnClick(clicked);
  });
  EndlessScrollBar::Start();
}

void FuBenDifficultyBar::Create(const Payload& row) {
  VEYRUN_HOTFIX(&FuBenDifficultyBar::Create, this, row);
  EndlessScrollBar::Create(row);
  const auto* held = row.As<std::shared_ptr<const StaticFuBenVo>>();
  // A wrong payload leaves null; ShowView then draws nothing and BtnClick starts no fight.
  staticFuBenVo = held ? *held : nullptr;
  ShowView();
}

void FuBenDifficultyBar::ShowView() {
  VEYRUN_HOTFIX(&FuBenDifficultyBar::ShowView, this);
  if (!staticFuBenVo) return;
  const StaticFuBenVo& row = *staticFuBenVo;
  SetText(txtGuanQia, "第" + std::to_string(row.level) + "关");
  SetText(txtTiLi, std::to_string(row.tili));
  std::vector<IDropItem*> cells;
  // Cells that no longer exist are left out, so the drop list is given live cells only.
  for (const auto& ref : dropItems)
    if (DropItem* cell = ref.Get()) cells.push_back(cell);
  DropVo::InitDropItemList(row.drops, cells);
  const bool locked = RoleLevel() < row.needLevel;
  // Here objOpen holds the cost and the battle button and shows when unlocked; in FuBenBar the
  // same name holds the unlock text and shows when locked.
  ShowObject(objOpen, !locked);
  ShowObject(objClose, locked);
  if (locked)
    SetText(txtOpen, "主角位阶达到" + ZhuJueRankName(row.needLevel) + "开启第" + std::to_string(row.level) + "关");
  Grey(imgBg, locked);
}

void FuBenDifficultyBar::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&FuBenDifficultyBar::BtnClick, this, button);
  EndlessScrollBar::BtnClick(button);
  // A tap on the row outside the battle button ends here.
  if (!button || button != btnBattle.Get() || !staticFuBenVo) return;
  // Having exactly the cost is enough: at a cost of 6, stamina 6 goes on and 5 gives the tip.
  if (RoleTili() < staticFuBenVo->tili) {
    Tip("体力不足。");
    return;
  }
  const StaticDataPool* tables = TablePools();
  const StaticBattleEnemyPool* battles = tables ? tables->staticBattleMeiRiPool.get() : nullptr;
  const StaticBattleEnemyVo* battle = battles ? battles->GetStaticDataVoById(staticFuBenVo->battleId) : nullptr;
  // Checked before anything starts, so a bad table row leaves nowBattleVo and the current watch
  // untouched.
  if (!battle) {
    Debug::LogError("FuBenDifficultyBar: dungeon " + std::to_string(staticFuBenVo->id) + " names battle " +
                    std::to_string(staticFuBenVo->battleId) + ", which Config/BattleMeiRi lacks; no fight starts");
    return;
  }
  // The callback keeps this row and not the bar, which may show another row or be gone when the
  // fight ends.
  std::shared_ptr<const StaticFuBenVo> row = staticFuBenVo;
  std::make_shared<BattleStartTool>()->Init(BattleTypeDefine::EVERYDAY_FUBEN, battles->Hold(battle), nullptr, nullptr,
                                            false);
  FuBenPanel::nowBattleVo = row;
  FightReport::Watch([row](const BattleEndReport& report) {
    FuBenPanel::OnFightResult(report, row);
    return true;  // one report per fight, won or lost
  });
}

// ---- One group on its own.

Prefab::Node FuBenDifficultyPanel::Describe() {
  VEYRUN_HOTFIX(&FuBenDifficultyPanel::Describe);
  using namespace Prefab;
  return Node("FuBenDifficultyPanel")
      .Add(Panel(0))
      .Add(Script<Q>([](Q& panel) {
        panel.panelIdString = "FuBenDifficultyPanel";
        panel.intPanelId = PANEL_ID::FuBenDifficultyPanel;
      }))
      .BindAt("scrollView", &Q::scrollView)
      .Children({
          FuBenParts::CloseNode(),
          Node("imgBg").Add(Sprite().Size(720, 1280).Depth(0), &Q::imgBg),
          Node("txtName").At(0, 500).Add(Label().Size(300, 40).FontSize(30).Depth(3), &Q::txtName),
          FuBenParts::ListNode(),
      });
}

// The screen reads no table itself; the caller passes the group's rows, and calling again replaces
// them.
void FuBenDifficultyPanel::Create(std::vector<StaticFuBenVo> rows) {
  VEYRUN_HOTFIX(&FuBenDifficultyPanel::Create, this, rows);
  staticFuBenVos = std::move(rows);
  ShowView();
}

void FuBenDifficultyPanel::ShowView() {
  VEYRUN_HOTFIX(&FuBenDifficultyPanel::ShowView, this);
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  // front() needs at least one row, so an empty group gets an empty title, and the list below
  // stays empty too.
  SetText(txtName, staticFuBenVos.empty() ? std::string() : staticFuBenVos.front().levelName);
  const Ui::Panel* clip = list->panel.Get();
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  // Uses the same cut-off as the main list; no callback is needed, as this screen tracks no row
  // index.
  FuBenPanel::AddDifficulties(*list, staticFuBenVos, nullptr);
  list->MoveToOffset(offset);
}

}  // namespace Veyrun
