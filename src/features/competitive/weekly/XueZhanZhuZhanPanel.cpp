/*
 * Lets the player assign heroes as arena assists: slots with their bonus and the power gained,
 * above a filtered list of owned heroes outside the arena formation. A tap on a list cell or on a
 * filled slot ends in ClickHeroCell, which only sends a request; the assist entries are not
 * changed here. The server's response event then runs ShowView, which redraws slots and list from
 * the model. The heroes are gathered once and kept, and the sort flag decides whether a redraw may
 * reorder them.
 */
#include "features/competitive/weekly/XueZhanZhuZhanPanel.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/weekly/WeeklyParts.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/widgets/SelectGroup.h"
#include "models/ModelSet.h"
#include "models/competitive/XueZhanModel.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/competitive/CompetitiveTables.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/formation/XueZhanZhuZhanCell.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/widgets/HeroFilter.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun {
namespace {

using P = XueZhanZhuZhanPanel;
using B = XueZhanZhuZhanListBar;
using L = XueZhanZhuZhanListCell;
using namespace WeeklyParts;

// Operate 1 assigns a hero and 2 takes one off. Positions count from 1, and 0 names no slot.
void SendAssist(int32_t operate, int32_t pos, int32_t heroIndex) {
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("XueZhanZhuZhanPanel: no entry object; assist operate " + std::to_string(operate) +
                            " is not sent");
    return;
  }
  XueZhanZhuZhanPacket packet;
  packet.operate = operate;
  packet.pos = pos;
  packet.heroIndex = heroIndex;
  main->Send(packet);
}

// Returns a reference to the model's entries, or to a static empty list when there is no model, so
// callers need no null test. An entry is a hero index, 0 marks an empty slot, and the list may be
// shorter than the row of slots.
const std::vector<int32_t>& Assists() {
  static const std::vector<int32_t> none;
  const XueZhanModel* model = Model();
  return model ? model->zhuzhans : none;
}

// Compares addresses first and indexes second, so a hero still counts as placed when the formation
// holds a different object for it. The formation must hold no null, as its entries are
// dereferenced.
bool InArenaFormation(const HeroVo& hero, const std::vector<HeroVo*>& formation) {
  return std::find(formation.begin(), formation.end(), &hero) != formation.end() ||
         std::any_of(formation.begin(), formation.end(), [&](const HeroVo* h) { return h->index == hero.index; });
}

// Looks at the formation now being edited, which is not the one InArenaFormation is given. A
// position with index 0 is empty and matches no hero; with no formation under edit the answer is
// false.
bool InEditedFormation(const HeroVo& hero) {
  const BuZhenModel* formations = ModelOf(&ModelSet::buZhenModel);
  const BuZhenVo* edited = formations ? formations->nowTempBuZhenVo.get() : nullptr;
  if (!edited) return false;
  return std::any_of(edited->poses.begin(), edited->poses.end(),
                     [&](const BuZhenPosVo& pos) { return pos.heroIndex != 0 && pos.heroIndex == hero.index; });
}

template <class Owner>
Prefab::Node Text(const char* name, float x, float y, Engine::Ref<Ui::Label> Owner::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Label().Size(140, 30).Depth(3), field));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// XueZhanZhuZhanListCell

Prefab::Node XueZhanZhuZhanListCell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&XueZhanZhuZhanListCell::Describe, name);
  using namespace Prefab;
  // The script is not added here: the row that holds the cell adds it, since that step also binds
  // the cell into the row's own list.
  return std::move(Node(name)
                       .Add(Widget().Size(110, 110))
                       .Add(BoxCollider({110, 110, 0}))
                       .Add(Button())
                       .Children({
                           BattleResultParts::HeroIconNode("heroIcon", &L::heroIcon, 100),
                           Node("objUp").At(35, 35).Inactive().Add(Sprite().Size(30, 30).Depth(8)).Bind(&L::objUp),
                       }));
}

void XueZhanZhuZhanListCell::Start() {
  VEYRUN_HOTFIX(&XueZhanZhuZhanListCell::Start, this);
  // The handler keeps a tracked reference instead of a bare this, so a click that arrives after
  // the cell is gone finds null and does nothing.
  Engine::Ref<L> self(this);
  BindClick(gameObject(), [self](Engine::GameObject*) {
    if (L* cell = self.Get()) cell->BtnClick();
  });
}

void XueZhanZhuZhanListCell::Create(std::shared_ptr<HeroVo> hero, Callback onTap) {
  VEYRUN_HOTFIX(&XueZhanZhuZhanListCell::Create, this, hero, onTap);
  heroVo = std::move(hero);
  callback = std::move(onTap);
  ShowView();
}

void XueZhanZhuZhanListCell::ShowView() {
  VEYRUN_HOTFIX(&XueZhanZhuZhanListCell::ShowView, this);
  // A null hero hides the whole cell, which is how a list row that is not full leaves its end
  // blank. Setting it both ways matters, because a hidden cell may be given a hero later.
  gameObject()->SetActive(heroVo != nullptr);
  if (!heroVo) return;
  if (HeroIcon* icon = heroIcon.Get()) icon->Create(heroVo.get());
  const std::vector<int32_t>& assists = Assists();
  // The mark tells that this hero is already among the assists, where a tap takes it off instead
  // of assigning it.
  ShowObject(objUp, std::find(assists.begin(), assists.end(), heroVo->index) != assists.end());
}

void XueZhanZhuZhanListCell::BtnClick() {
  VEYRUN_HOTFIX(&XueZhanZhuZhanListCell::BtnClick, this);
  if (heroVo && callback) callback(heroVo.get());
}

// ---------------------------------------------------------------------------------------------
// XueZhanZhuZhanListBar

Prefab::Node XueZhanZhuZhanListBar::Describe() {
  VEYRUN_HOTFIX(&XueZhanZhuZhanListBar::Describe);
  using namespace Prefab;
  std::vector<Node> children;
  // Cells run from x = -260 in steps of 130, so cell 3 stands at 130. Create pairs cells and
  // heroes by this same order.
  for (int i = 0; i < kCells; ++i)
    children.push_back(std::move(L::Describe("cell" + std::to_string(i))
                                     .At(-260 + 130 * static_cast<float>(i), 0)
                                     .Add(Script<L>(), &B::cells)));
  return Node("XueZhanZhuZhanListBar")
      .Add(Widget().Size(660, 130), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Children(std::move(children));
}

void XueZhanZhuZhanListBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&XueZhanZhuZhanListBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const Row* row = data.As<Row>();
  if (!row) {
    Engine::Debug::LogError("XueZhanZhuZhanListBar: row data that is no hero row; the row is left as it was");
    return;
  }
  // Goes over the cells, not the heroes, so that the ones past the end of the row are handed null
  // and hide. A row of two heroes fills cells 0 and 1 and clears the rest.
  for (size_t i = 0; i < cells.size(); ++i)
    if (L* cell = cells[i].Get()) cell->Create(i < row->heroes.size() ? row->heroes[i] : nullptr, row->callback);
}

// ---------------------------------------------------------------------------------------------
// XueZhanZhuZhanPanel

Prefab::Node XueZhanZhuZhanPanel::Describe() {
  VEYRUN_HOTFIX(&XueZhanZhuZhanPanel::Describe);
  using namespace Prefab;
  std::vector<Node> slots;
  for (int i = 0; i < kSlots; ++i)
    slots.push_back(std::move(Node("cell" + std::to_string(i))
                                  .At(-260 + 130 * static_cast<float>(i), 0)
                                  .Add(Script<XueZhanZhuZhanCell>(), &P::cells)
                                  .Children(XueZhanZhuZhanCell::Parts())));
  std::vector<Node> children;
  children.push_back(std::move(Node("BtnClose")
                                   .At(300, 600)
                                   .Add(Widget().Size(80, 80))
                                   .Add(BoxCollider({80, 80, 0}))
                                   .Add(Button())
                                   .Bind(&BasePanel::btnCloseBgs)));
  children.push_back(std::move(Node("cells").At(0, 460).Children(std::move(slots))));
  children.push_back(Text<P>("txtUpNum", -220, 360, &P::txtUpNum));
  children.push_back(Text<P>("txtUpPercent", 0, 360, &P::txtUpPercent));
  children.push_back(Text<P>("txtZhanLi", 220, 360, &P::txtZhanLi));
  children.push_back(std::move(Node("objOpen").At(0, 320).Inactive().Bind(&P::objOpen).Children({
      Text<P>("txtOpen", 0, 0, &P::txtOpen),
  })));
  for (Node& node : HeroFilter::Describe<P>(-280, 260, 200)) children.push_back(std::move(node));
  children.push_back(EndlessListNode("scrollView", 680, 640));
  children.push_back(std::move(Node("btnYiJian")
                                   .At(0, -540)
                                   .Add(Sprite().Size(200, 70).Depth(3))
                                   .Add(BoxCollider({200, 70, 0}))
                                   .Add(Button())
                                   .Bind(&P::btnYiJian)));
  return Node("XueZhanZhuZhanPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "XueZhanZhuZhanPanel";
        panel.intPanelId = PANEL_ID::XueZhanZhuZhanPanel;
      }))
      .BindAt("scrollView", &P::scrollView)
      .Children(std::move(children));
}

std::string XueZhanZhuZhanPanel::Percent(float value) {
  VEYRUN_HOTFIX(&XueZhanZhuZhanPanel::Percent, value);
  char text[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same float: 12.5
  // gives "12.5" and 10 gives "10", where to_string would give "10.000000". That longer form is
  // only the fallback on an error.
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : std::to_string(value);
}

float XueZhanZhuZhanPanel::BonusOf(const HeroVo& hero) {
  VEYRUN_HOTFIX(&XueZhanZhuZhanPanel::BonusOf, hero);
  if (const StaticXueZhanZhuZhanVo* row = XueZhanZhuZhanCell::BonusOf(hero)) return row->add;
  const StaticHeroVo* stat = hero.staticHeroVo();
  const std::string pair = std::to_string(stat ? stat->color : -1) + "," + std::to_string(hero.xing);
  // Logged once per pair of quality and star, because sorting and ShowCell ask for the same hero's
  // bonus again and again. A hero without static data is reported with quality -1.
  LogOnce("assist-bonus" + pair, "XueZhanZhuZhanPanel: no assist bonus row for quality and star " + pair +
                                     "; the hero adds 0");
  return 0;
}

// Strict order for the list, each key deciding only when the ones before it tie. Heroes of the
// formation under edit come first, then the higher bonus, quality, level, shouhuxing and xing. A
// hero with bonus 5 thus precedes one with bonus 3 whatever their levels. Full ties return false
// both ways, which leaves them in their old order under stable_sort.
bool XueZhanZhuZhanPanel::SortHero(const HeroVo& a, const HeroVo& b) {
  VEYRUN_HOTFIX(&XueZhanZhuZhanPanel::SortHero, a, b);
  const bool editedA = InEditedFormation(a), editedB = InEditedFormation(b);
  if (editedA != editedB) return editedA;
  const float bonusA = BonusOf(a), bonusB = BonusOf(b);
  if (bonusA != bonusB) return bonusA > bonusB;
  // Missing static data counts as quality 0 here, so the comparison stays defined for such heroes.
  const StaticHeroVo* sa = a.staticHeroVo();
  const StaticHeroVo* sb = b.staticHeroVo();
  const int32_t colorA = sa ? sa->color : 0, colorB = sb ? sb->color : 0;
  if (colorA != colorB) return colorA > colorB;
  if (a.level != b.level) return a.level > b.level;
  if (a.shouhuxing != b.shouhuxing) return a.shouhuxing > b.shouhuxing;
  return a.xing > b.xing;
}

void XueZhanZhuZhanPanel::Start() {
  VEYRUN_HOTFIX(&XueZhanZhuZhanPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  BindClick(btnYiJian.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
  HeroFilter::Bind(this);
  // The handler is called by hand after the box is set, so the filter fields are brought in line
  // with it before the first ShowView.
  if (SelfCheckBox* box = checkAll.Get()) {
    box->SetSelected(true);
    OnCheck(box);
  }
  for (SelectGroup* group : {selectGroupZhongZu.Get(), selectGroupZhiYe.Get()})
    if (group) group->SetIndex(-1);
  EventCenter::instance().AddListener(Opcodes::RESPONSE_XUEZHAN, CallBackFunctionWithObject::Make(this, &P::ShowView));
  listening_ = true;
  ShowView();
  // The slots keep whatever tap handler they have until this delay has passed; from then on their
  // taps come to this panel. The event is tied to the game object so that OnDestroy can drop it.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &P::TakeOverSlots), kTakeOverDelay, {}, gameObject());
}

void XueZhanZhuZhanPanel::OnDestroy() {
  VEYRUN_HOTFIX(&XueZhanZhuZhanPanel::OnDestroy, this);
  if (listening_)
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_XUEZHAN,
                                           CallBackFunctionWithObject::Make(this, &P::ShowView));
  listening_ = false;
  // Covers a panel closed before the delay is up, when the take-over is still waiting.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  BasePanel::OnDestroy();
}

// Replaces the tap handler of every bound slot, so that a tap goes through CellClick. The handler
// tracks the panel weakly, as a slot may outlast it.
void XueZhanZhuZhanPanel::TakeOverSlots(const Payload& unused) {
  VEYRUN_HOTFIX(&XueZhanZhuZhanPanel::TakeOverSlots, this, unused);
  Engine::Ref<P> self(this);
  for (const auto& ref : cells)
    if (XueZhanZhuZhanCell* cell = ref.Get())
      cell->onTap = [self](XueZhanZhuZhanCell* slot) {
        if (P* panel = self.Get()) panel->CellClick(slot);
      };
}

// Serves both the first draw and the server's response. The payload is not read, since both halves
// take their data from the model.
void XueZhanZhuZhanPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&XueZhanZhuZhanPanel::ShowView, this, unused);
  ShowCell();
  ShowList();
}

void XueZhanZhuZhanPanel::ShowCell() {
  VEYRUN_HOTFIX(&XueZhanZhuZhanPanel::ShowCell, this);
  const XueZhanModel* model = Model();
  HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  // Every filled entry counts, even one naming a hero the player does not own: that slot shows
  // the empty mark and adds nothing.
  int assigned = 0;
  float bonus = 0;
  const std::vector<int32_t>& assists = Assists();
  // Slots past the end of the entries are treated as empty. With entries 12, 0, 30 and hero 30 not
  // owned, the count reads "2/5" while only hero 12 adds a bonus.
  for (size_t i = 0; i < cells.size(); ++i) {
    XueZhanZhuZhanCell* cell = cells[i].Get();
    const int32_t index = i < assists.size() ? assists[i] : 0;
    HeroVo* hero = index != 0 && heroes ? heroes->GetHeroVoByIndex(index) : nullptr;
    if (index != 0) ++assigned;
    if (index != 0 && !hero)
      LogOnce("assist-missing" + std::to_string(index), "XueZhanZhuZhanPanel: assist hero " + std::to_string(index) +
                                                            " is not owned; its slot shows empty and adds nothing");
    if (hero) bonus += BonusOf(*hero);
    // Slot i is drawn as position i + 1, the same numbering the assist requests use. The call is
    // made for empty slots too, so a hero taken off does not stay on show.
    if (cell) cell->Create(static_cast<int32_t>(i) + 1, hero, model ? model->totalBattleTime : 0);
  }
  SetText(txtUpNum, std::to_string(assigned) + "/5");
  SetText(txtUpPercent, Percent(bonus) + "%");
  int64_t base = 0;
  for (const HeroVo* hero : FormationHeroes()) base += hero->zhanli;
  // Only the gain is shown: the formation's power with the bonus, less its plain power.
  SetText(txtZhanLi, "+" + std::to_string(WithBonus(base, bonus) - base));
  // Hidden first, so the hint stays off when there is no table or no row lies above the battle
  // count.
  ShowObject(objOpen, false);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticXueZhanZhuZhanOpenPool* open = tables ? tables->staticXueZhanZhuZhanOpenPool.get() : nullptr;
  const int32_t battles = model ? model->totalBattleTime : 0;
  // Takes the first row that asks for more battles than were fought, which is the next opening as
  // long as the table runs in rising order. With rows at 5, 10 and 20 and 7 battles fought, the
  // label shows 3.
  if (open)
    for (const StaticXueZhanZhuZhanOpenVo& row : open->datapool)
      if (row.battleTime > battles) {
        // In 64 bits: a count from the server far below the table's is shown whole.
        SetText(txtOpen, std::to_string(int64_t{row.battleTime} - battles));
        ShowObject(objOpen, true);
        break;
      }
}

void XueZhanZhuZhanPanel::ShowList() {
  VEYRUN_HOTFIX(&XueZhanZhuZhanPanel::ShowList, this);
  // Gathered only while the list is empty, so the order of an earlier sort survives a redraw.
  // Nulls are dropped here, and the sort and the loops over heroList rely on that when they
  // dereference without a test.
  if (heroList.empty())
    if (const HeroModel* heroes = ModelOf(&ModelSet::heroModel))
      for (const auto& hero : heroes->heros)
        if (hero) heroList.push_back(hero);
  // Skipped after a tap on a hero, which clears the flag: the redraw that follows then keeps the
  // heroes where the player last saw them. Picking a race or class sets the flag again.
  if (sort) std::stable_sort(heroList.begin(), heroList.end(), [](const auto& a, const auto& b) { return SortHero(*a, *b); });
  const std::vector<HeroVo*> formation = FormationHeroes();
  std::vector<std::shared_ptr<HeroVo>> shown;
  // The filter fills a separate vector and leaves heroList whole, because the one-key assign draws
  // from the full list and a later filter must find the heroes again.
  for (const auto& hero : heroList)
    if (!InArenaFormation(*hero, formation) && HeroFilter::Passes(*hero, nowZhongZu, nowZhiYe)) shown.push_back(hero);
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  const Ui::Panel* clip = list->panel.Get();
  // Taken before the rows are cleared, so that a redraw after an assign does not throw the player
  // back to the start of the list.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  Engine::Ref<P> self(this);
  const XueZhanZhuZhanListCell::Callback tap = [self](HeroVo* hero) {
    if (P* panel = self.Get()) panel->ClickHeroCell(hero);
  };
  // Cuts the heroes into rows of kCells, with the min keeping the last range inside the vector. If
  // kCells were 5, 12 heroes would give rows of 5, 5 and 2. No heroes means no rows.
  for (size_t at = 0; at < shown.size(); at += B::kCells) {
    B::Row row;
    row.heroes.assign(shown.begin() + static_cast<std::ptrdiff_t>(at),
                      shown.begin() + static_cast<std::ptrdiff_t>(std::min(shown.size(), at + B::kCells)));
    row.callback = tap;
    list->AddChild(B::kPrefabPath, Payload::Of(std::move(row)));
  }
  list->MoveToOffset(offset);
}

void XueZhanZhuZhanPanel::ClickHeroCell(HeroVo* hero) {
  VEYRUN_HOTFIX(&XueZhanZhuZhanPanel::ClickHeroCell, this, hero);
  if (!hero) return;
  XueZhanModel* model = Model();
  if (model && model->CheckLockBuZhen()) {
    Tip(kLocked);
    return;
  }
  // Cleared before the request goes out, so the redraw on the response already keeps the order. A
  // tap refused by the lock returns earlier and leaves the flag alone.
  sort = false;
  const std::vector<int32_t>& assists = Assists();
  const auto at = std::find(assists.begin(), assists.end(), hero->index);
  if (at != assists.end()) {
    // The hero is already an assist, so the tap takes it off. Found at offset 2, it is sent with
    // position 3.
    SendAssist(2, static_cast<int32_t>(at - assists.begin()) + 1, hero->index);
    return;
  }
  // The first zero entry wins: 12, 0, 30 gives position 2. Only zeros present in the list count,
  // so a list that is merely shorter than the row of slots sends position 0.
  const auto empty = std::find(assists.begin(), assists.end(), 0);
  // With no empty slot the server decides what an assign means.
  SendAssist(1, empty != assists.end() ? static_cast<int32_t>(empty - assists.begin()) + 1 : 0, hero->index);
}

// A filled slot shows an assigned hero, so passing it on leads to the branch that takes it off,
// with the same lock test as a tap in the list. An empty slot does nothing.
void XueZhanZhuZhanPanel::CellClick(XueZhanZhuZhanCell* slot) {
  VEYRUN_HOTFIX(&XueZhanZhuZhanPanel::CellClick, this, slot);
  if (slot && slot->heroVo.Get()) ClickHeroCell(slot->heroVo.Get());
}

void XueZhanZhuZhanPanel::OnCheck(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&XueZhanZhuZhanPanel::OnCheck, this, box);
  // Check may change both filter fields, and the list is redrawn only when it returns true. Unlike
  // the two pick handlers, this leaves the sort flag as it is.
  if (HeroFilter::Check(box, selectGroupZhongZu.Get(), selectGroupZhiYe.Get(), nowZhongZu, nowZhiYe)) ShowList();
}

void XueZhanZhuZhanPanel::OnSelectZongZu(int32_t race) {
  VEYRUN_HOTFIX(&XueZhanZhuZhanPanel::OnSelectZongZu, this, race);
  HeroFilter::PickRace(checkAll.Get(), race, nowZhongZu);
  // Has to be set before ShowList, which reads it to decide whether to order the heroes afresh.
  sort = true;
  ShowList();
}

void XueZhanZhuZhanPanel::OnSelectZhiYe(int32_t duty) {
  VEYRUN_HOTFIX(&XueZhanZhuZhanPanel::OnSelectZhiYe, this, duty);
  HeroFilter::PickClass(checkAll.Get(), selectGroupZhiYe.Get(), duty, nowZhiYe);
  sort = true;
  ShowList();
}

void XueZhanZhuZhanPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&XueZhanZhuZhanPanel::BtnClick, this, clicked);
  if (!clicked || clicked != btnYiJian.Get()) return;
  XueZhanModel* model = Model();
  if (model && model->CheckLockBuZhen()) {
    Tip(kLocked);
    return;
  }
  const std::vector<int32_t>& assists = Assists();
  const std::vector<HeroVo*> formation = FormationHeroes();
  // Heroes already sent in this pass. The entries are not changed by sending, so without this set
  // the same hero would be offered to every empty slot.
  std::set<int32_t> chosen;
  // Goes through the slots from the first and sends one request for each that can be filled. With
  // entries 12, 0, 0, open slots and heroes 12, 7, 9 in list order, hero 7 goes to position 2 and
  // hero 9 to position 3.
  for (size_t i = 0; i < cells.size(); ++i) {
    const XueZhanZhuZhanCell* cell = cells[i].Get();
    // An open slot whose entry is empty; an entry naming a hero not owned is taken.
    const int32_t entry = i < assists.size() ? assists[i] : 0;
    if (!cell || cell->locked || entry != 0) continue;
    // Follows the order of the last sort, so the leading heroes are taken first. The race and
    // class filter is not applied, and a hero hidden by it can still be picked.
    for (const auto& hero : heroList) {
      const bool assigned = std::find(assists.begin(), assists.end(), hero->index) != assists.end();
      if (assigned || chosen.count(hero->index) || InArenaFormation(*hero, formation)) continue;
      chosen.insert(hero->index);
      SendAssist(1, static_cast<int32_t>(i) + 1, hero->index);
      break;
    }
  }
  // Shown once the pass is over, also when no slot or no hero was left to send.
  Tip(kOneKeyDone);
}

}  // namespace Veyrun
