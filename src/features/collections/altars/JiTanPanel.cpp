/*
 * Draws the altar from the shared models and the static tables; the panel itself remembers just
 * the last open-slot count and the last total power. Start subscribes and draws once; from then on
 * each altar response runs ShowView, which picks and sums the heroes, refills the list, then runs
 * ShowLevel and ShowOpen. The list hands each JiTanHeroRow to a bar, the bar hands its heroes to
 * the cells, and a tapped cell opens the detail screen of its hero. A tap on btnOpen sends a
 * request and changes nothing on screen.
 */
#include "features/collections/altars/JiTanPanel.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/IntMath.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/EconomyPackets.h"
#include "features/collections/altars/AltarParts.h"
#include "features/collections/altars/JiTanHeroInfoPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/hero/JiTanModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/GoalTables.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {
namespace {

using P = JiTanPanel;

constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_YINGLING, &P::ShowView},
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &P::ShowZhanLi},
};

constexpr int kCellWidth = 130;

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

const StaticDataPool* TableSet() { return StaticDataPool::instance; }

Prefab::Node ButtonNode(const char* name, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(
      Node(name).At(x, y).Add(Sprite().Size(180, 64)).Add(BoxCollider({180, 64, 0})).Add(Button()).Bind(field));
}

Prefab::Node LabelNode(const char* name, float x, float y, Engine::Ref<Ui::Label> P::*field, int width = 160) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Label().Size(width, 30), field));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// JiTanHeroCell

Prefab::Node JiTanHeroCell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&JiTanHeroCell::Describe, name);
  using namespace Prefab;
  using C = JiTanHeroCell;
  return std::move(Node(name)
                       .Add(Widget().Size(kCellWidth, 170))
                       .Add(BoxCollider({kCellWidth, 170, 0}))
                       .Children({
                           BattleResultParts::HeroIconNode("heroIcon", &C::heroIcon).At(0, 20),
                           Node("txtYingLingZhi").At(0, -60).Add(Label().Size(120, 28), &C::txtYingLingZhi),
                       }));
}

// The handler holds a tracked reference instead of this, so a click that arrives after the cell is
// gone finds null and does nothing.
void JiTanHeroCell::Awake() {
  VEYRUN_HOTFIX(&JiTanHeroCell::Awake, this);
  Engine::Ref<JiTanHeroCell> self(this);
  Ui::EventListener::Get(gameObject())->onClick = [self](Engine::GameObject*) {
    if (JiTanHeroCell* cell = self.Get()) cell->BtnClick();
  };
}

// Runs again whenever the bar is filled, so the text is written for null too: an empty cell goes
// blank rather than keeping the points of the hero it showed before.
void JiTanHeroCell::Create(std::shared_ptr<HeroVo> hero) {
  // This has to come before the move, which leaves hero empty; the lines after the move read
  // heroVo for the same reason.
  VEYRUN_HOTFIX(&JiTanHeroCell::Create, this, hero);
  heroVo = std::move(hero);
  SetText(txtYingLingZhi, heroVo ? std::to_string(heroVo->yinglingNum) : "");
  // An empty cell's icon is given nothing, and hides itself.
  if (HeroIcon* icon = heroIcon.Get()) icon->Create(heroVo.get());
}

void JiTanHeroCell::BtnClick() {
  VEYRUN_HOTFIX(&JiTanHeroCell::BtnClick, this);
  if (!heroVo) return;
  // The callback takes its own shared_ptr, so the hero stays alive until the detail screen has
  // been given it, even if the cell is refilled in the meantime.
  AltarParts::Open(PANEL_ID::JiTanHeroInfoPanel, [hero = heroVo](Engine::GameObject& panel) {
    if (auto* info = panel.GetComponent<JiTanHeroInfoPanel>())
      info->Create(hero.get());
    else
      Engine::Debug::LogError("JiTanHeroCell: screen 153 is no hero-spirit detail; the hero is not shown");
  });
}

// ---------------------------------------------------------------------------------------------
// JiTanHeroBar

Prefab::Node JiTanHeroBar::Describe() {
  VEYRUN_HOTFIX(&JiTanHeroBar::Describe);
  return AltarParts::BarNode<JiTanHeroBar, JiTanHeroCell>("JiTanHeroBar", kCellWidth, 180);
}

void JiTanHeroBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&JiTanHeroBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const JiTanHeroRow* row = data.As<JiTanHeroRow>();
  if (!row) Engine::Debug::LogError("JiTanHeroBar: row data that is no hero row; the row is empty");
  // All five cells are written on each call, so nothing of an earlier row stays behind. A row with
  // three entries gives heroes to cells 0 to 2 and null to cells 3 and 4.
  const Engine::Ref<JiTanHeroCell>* cells[] = {&cell0, &cell1, &cell2, &cell3, &cell4};
  for (size_t i = 0; i < std::size(cells); ++i)
    if (JiTanHeroCell* cell = cells[i]->Get()) cell->Create(row && i < row->heros.size() ? row->heros[i] : nullptr);
}

// ---------------------------------------------------------------------------------------------
// JiTanPanel

Prefab::Node JiTanPanel::Describe() {
  VEYRUN_HOTFIX(&JiTanPanel::Describe);
  using namespace Prefab;
  // BindAt finds the list by name, so its string must stay equal to the one given to
  // EndlessListNode below. btnOpen and groupLock share one position; ShowOpen shows at most one of
  // them.
  return Node("JiTanPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "JiTanPanel";
        panel.intPanelId = PANEL_ID::JiTanPanel;
      }))
      .BindAt("scrollView", &P::scrollView)
      .Children({
          Node("BtnClose")
              .At(320, 600)
              .Add(Sprite().Size(60, 60))
              .Add(BoxCollider({60, 60, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          LabelNode("txtNowTotal", -200, 520, &P::txtNowTotal),
          LabelNode("txtLiShiMax", 200, 520, &P::txtLiShiMax),
          Node("imgWeiJie").At(-240, 440).Add(Sprite().Size(80, 80), &P::imgWeiJie),
          LabelNode("txtLevel", -100, 450, &P::txtLevel),
          LabelNode("txtsLevel", -240, 400, &P::txtsLevel, 60),
          Node("imgProgress").At(60, 400).Add(Sprite().Size(360, 20).Fill(0), &P::imgProgress),
          LabelNode("txtProgress", 60, 400, &P::txtProgress, 300),
          LabelNode("txtGongJi", -200, 340, &P::txtGongJi),
          LabelNode("txtWuFang", 0, 340, &P::txtWuFang),
          LabelNode("txtFaFang", 200, 340, &P::txtFaFang),
          LabelNode("txtShengMing", -200, 300, &P::txtShengMing),
          EndlessListNode("scrollView", 660, 700),
          ButtonNode("btnOpen", 0, -520, &P::btnOpen),
          Node("groupLock")
              .At(0, -520)
              .Bind(&P::groupLock)
              .Children({
                  Node("imgLock").At(-120, 0).Add(Sprite().Size(40, 48)),
                  LabelNode("txtLock", 40, 0, &P::txtLock, 280),
              }),
          ButtonNode("btnRule", 280, 520, &P::btnRule),
      });
}

// Dereferences both arguments, so null heroes must be filtered out before sorting, as ShowView
// does. A hero with 80 points and id 9 comes before one with 50 points and id 2; at 50 points
// each, id 2 comes first.
bool JiTanPanel::SortByYingLingNum(const std::shared_ptr<HeroVo>& a, const std::shared_ptr<HeroVo>& b) {
  VEYRUN_HOTFIX(&JiTanPanel::SortByYingLingNum, a, b);
  if (a->yinglingNum != b->yinglingNum) return a->yinglingNum > b->yinglingNum;
  return a->templateId < b->templateId;
}

// Events are hooked up before the first draw. lastOpenNum is still -1 in that draw, so slots that
// were already open raise no popup.
void JiTanPanel::Start() {
  VEYRUN_HOTFIX(&JiTanPanel::Start, this);
  BasePanel::Start();
  AltarParts::Listen(this, kEvents, listening_, {btnOpen.Get(), btnRule.Get()});
  ShowView();
  AltarParts::HideHomeCity(true);
}

void JiTanPanel::OnDestroy() {
  VEYRUN_HOTFIX(&JiTanPanel::OnDestroy, this);
  AltarParts::StopListening(this, kEvents, listening_);
  BasePanel::OnDestroy();
}

// The payload is ignored: both the first draw and the altar response read everything from the
// models.
void JiTanPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&JiTanPanel::ShowView, this, unused);
  const JiTanModel* altar = ModelOf(&ModelSet::jiTanModel);
  const HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  std::vector<std::shared_ptr<HeroVo>> sorted;
  if (heroes)
    for (const auto& hero : heroes->heros)
      if (hero) sorted.push_back(hero);
  std::stable_sort(sorted.begin(), sorted.end(), &JiTanPanel::SortByYingLingNum);
  // A negative count is raised to 0 before the cast; as size_t it would become huge and the cut
  // below would keep every hero. With openNum 7 and 20 heroes, the top 7 stay and fill two rows,
  // the second with two heroes and three empty cells.
  const size_t slots = static_cast<size_t>(std::max(0, altar ? altar->openNum : 0));
  if (sorted.size() > slots) sorted.resize(slots);
  // Summed after the cut, so heroes without a slot do not count toward the total.
  int64_t total = 0;
  for (const auto& hero : sorted) total += hero->yinglingNum;
  SetText(txtNowTotal, std::to_string(total));
  AltarParts::Refill(scrollView.Get(), JiTanHeroBar::kPrefabPath,
                     AltarParts::Rows(sorted, JiTanHeroBar::kCells, &JiTanHeroRow::heros));
  ShowLevel();
  ShowOpen();
}

void JiTanPanel::ShowLevel() {
  VEYRUN_HOTFIX(&JiTanPanel::ShowLevel, this);
  const JiTanModel* altar = ModelOf(&ModelSet::jiTanModel);
  const int32_t value = altar ? altar->yinglingNum : 0;
  SetText(txtLiShiMax, std::to_string(value));
  const StaticDataPool* t = TableSet();
  const StaticJiTanPool* ranks = t ? t->staticJiTanPool.get() : nullptr;
  if (!ranks) Engine::Debug::LogError("JiTanPanel: no altar rank table; the rank is not shown");
  // An empty table is logged by the pool.
  const StaticJiTanVo* now = ranks ? ranks->GetStaticDataVoByExp(value) : nullptr;
  if (Ui::Sprite* icon = imgWeiJie.Get()) icon->spriteName = now ? AITool::GetWeiJieIcon(now->lLevel) : "";
  SetText(txtsLevel, now ? std::to_string(now->sLevel) : "");
  SetText(txtLevel, now ? AltarParts::RankText(now->lLevel, now->sLevel) : "");
  // The next rank is looked up by level + 1. A non-null now means that ranks is non-null as well,
  // so it needs no check of its own.
  const StaticJiTanVo* next = now ? ranks->GetStaticDataVo(now->level + 1) : nullptr;
  float fill = 1.0f;
  // With value 250, a current row at 200 and a next row at 400, the text is 250/400 while the bar
  // gets 50 of 200, the part gained since the current rank began. The last rank has no next row
  // and keeps the full bar.
  if (next) {
    SetText(txtProgress, std::to_string(value) + "/" + std::to_string(next->exp));
    // Equal rows leave no span: the bar is full.
    fill = AltarParts::Fill(int64_t{value} - now->exp, int64_t{next->exp} - now->exp);
  } else {
    SetText(txtProgress, "MAX");
  }
  if (Ui::Sprite* bar = imgProgress.Get()) bar->fillAmount = fill;
  // A named empty list lets the conditional below yield a reference; with a temporary in its place
  // it would copy the row's attributes.
  static const std::vector<AttributeVo> kNone;
  const std::vector<AttributeVo>& atts = now ? now->atts : kNone;
  // The order must follow AltarParts::kAttributes, as label i shows attribute i.
  const Engine::Ref<Ui::Label>* labels[] = {&txtGongJi, &txtWuFang, &txtFaFang, &txtShengMing};
  for (size_t i = 0; i < std::size(labels); ++i)
    SetText(*labels[i], AltarParts::PlusText(atts, AltarParts::kAttributes[i]));
}

// Ends in one of three states: the button when the value suffices, the lock with the needed rank
// when it does not, or neither when no further slot is listed.
void JiTanPanel::ShowOpen() {
  VEYRUN_HOTFIX(&JiTanPanel::ShowOpen, this);
  const JiTanModel* altar = ModelOf(&ModelSet::jiTanModel);
  const int32_t openNum = altar ? altar->openNum : 0;
  const int32_t value = altar ? altar->yinglingNum : 0;
  // -1 marks a panel that has not been drawn yet. Going from 3 to 4 open slots opens the popup; a
  // response that leaves the count at 4 does not.
  if (lastOpenNum != -1 && lastOpenNum < openNum) AltarParts::Open(PANEL_ID::JiTanOpenResultPanel);
  lastOpenNum = openNum;
  const StaticDataPool* t = TableSet();
  const StaticJiTanOpenPool* slots = t ? t->staticJiTanOpenPool.get() : nullptr;
  // The slot after the top of the range wraps to one no table holds: every slot is open.
  const StaticJiTanOpenVo* next = slots ? slots->GetStaticDataVoByOpenNum(IntMath::WrappingAdd(openNum, 1)) : nullptr;
  if (!next) {
    ShowObject(btnOpen, false);
    ShowObject(groupLock, false);
    return;
  }
  const bool reached = value >= next->exp;
  ShowObject(btnOpen, reached);
  ShowObject(groupLock, !reached);
  if (reached) return;
  // t needs no check here, since next came from one of its tables.
  const StaticJiTanPool* ranks = t->staticJiTanPool.get();
  // The value the slot asks for is turned into the rank reached at that value, so the lock names a
  // rank instead of points.
  const StaticJiTanVo* needed = ranks ? ranks->GetStaticDataVoByExp(next->exp) : nullptr;
  SetText(txtLock, needed ? AltarParts::RankText(needed->lLevel, needed->sLevel) : "");
}

// TrackPower gets the last total and reports the new one through the callback; the tracked
// reference covers a panel that is gone by then.
void JiTanPanel::ShowZhanLi(const Payload& unused) {
  VEYRUN_HOTFIX(&JiTanPanel::ShowZhanLi, this, unused);
  Engine::Ref<P> self(this);
  AltarParts::TrackPower(lastZhanLi, [self](int64_t now) {
    if (P* panel = self.Get()) panel->lastZhanLi = now;
  });
}

void JiTanPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&JiTanPanel::BtnClick, this, clicked);
  // clicked is tested for null first, because a null click would otherwise equal a button
  // reference that is empty too.
  if (clicked && clicked == btnRule.Get()) {
    AltarParts::Open(PANEL_ID::JiTanRulePanel);
    return;
  }
  if (!clicked || clicked != btnOpen.Get()) return;
  const JiTanModel* altar = ModelOf(&ModelSet::jiTanModel);
  GameMain* main = GameMain::instance.Get();
  if (!altar || !main) {
    Engine::Debug::LogError("JiTanPanel: no altar model or entry object; the slot request is not sent");
    return;
  }
  // Asks for the slot after those now open, such as 5 when 4 are open. openNum is not touched
  // here; ShowOpen notices the rise once the model holds it.
  JiTanPacket packet;
  packet.operate = JiTanPacket::OPERATE_OPENPOS;
  packet.num = IntMath::WrappingAdd(altar->openNum, 1);
  main->Send(packet);
}

}  // namespace Veyrun
