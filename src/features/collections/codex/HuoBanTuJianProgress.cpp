/*
 * Shows one hero's reward milestones as a foldable list of six categories and sends the claim when
 * a reward button is pressed. CodexMilestones joins three sources: static table rows, the player's
 * hero for progress, and the codex entry for what is already claimed. The tab's ShowView fetches
 * hero and entry again and ends in UpdateList, which turns them into parallel lists of prefab
 * paths and payloads for the scroll view; the header and row bars draw themselves from those
 * payloads. A header click calls back into UpdateList to fold or unfold its category. Row paths
 * must match those set up by RegisterRows, and a claim shows as taken once a later refresh finds
 * it in the codex entry.
 */
#include "features/collections/codex/HuoBanTuJianProgress.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CollectionPackets.h"
#include "features/collections/codex/CodexParts.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/collections/TuJianModel.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/CodexTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/hero/IHeroPage.h"
#include "ui/hero/rank/HeroZhanLiUpPanel.h"

namespace Veyrun {

// ---------------------------------------------------------------------------------------------
// The six categories

namespace CodexMilestones {
namespace {

// Ties a category number to its header text, its row prefab and the operation sent with a claim.
// The strings are handed out as raw pointers, so they must be literals or live as long.
struct Category {
  int32_t type;
  const char* title;
  const char* rowClass;
  int32_t operate;
};

// The numbers 1 to 6 are also written out in Rows, ClaimedList, HeroValue, RegisterRows and the
// loops of CheckOpen and UpdateList. A new category has to be added in those places too, not just
// here.
constexpr Category kCategories[] = {
    {1, "获得伙伴", "HuoBanTuJianProgressHuoDeBar", TuJianGuanHeroPacket::Active},
    {2, "位阶目标", "HuoBanTuJianProgressWeiJieBar", TuJianGuanHeroPacket::WeiJie},
    {3, "星级目标", "HuoBanTuJianProgressXingBar", TuJianGuanHeroPacket::Star},
    {4, "装备目标", "HuoBanTuJianProgressZhuangBeiBar", TuJianGuanHeroPacket::Equip},
    {5, "神化目标", "HuoBanTuJianProgressShenHuaBar", TuJianGuanHeroPacket::ShenHua},
    {6, "神格目标", "HuoBanTuJianProgressShouHuXingBar", TuJianGuanHeroPacket::ShouHuXing},
};

// Null means an unknown type; Title and RowClass turn that into an empty string and Operate into
// 0.
const Category* Find(int32_t type) {
  for (const Category& c : kCategories)
    if (c.type == type) return &c;
  return nullptr;
}

// Copies the shared reward fields out of whichever table row type is passed. The level is a
// separate argument because the category 1 caller has none to read and passes 0.
template <class Row>
Milestone Read(int32_t type, const Row& row, int32_t level) {
  return Milestone{type, row.heroId, level, row.rewardType, row.rewardAtts, row.rewardItems, row.desc};
}

// Keeps the table's row order. A missing pool or a null row adds nothing, so a hero without goals
// ends up with an empty category.
template <class Pool>
void AddLevelRows(std::vector<Milestone>& out, int32_t type, const Pool* pool, int32_t heroId) {
  if (!pool) return;
  for (const auto* row : pool->GetStaticDataVo(heroId))
    if (row) out.push_back(Read(type, *row, row->level));
}

// Category 1 has no list because the entry's newReward flag records it. The returned pointer aims
// into the entry and is valid no longer than the entry is.
const std::vector<int32_t>* ClaimedList(int32_t type, const TuJianHeroVo& entry) {
  switch (type) {
    case 2: return &entry.weijieList;
    case 3: return &entry.xingList;
    case 4: return &entry.equipList;
    case 5: return &entry.shenHuaList;
    case 6: return &entry.shouhuxingList;
    default: return nullptr;
  }
}

}  // namespace

// Builds a new vector on each call, so callers may sort it or move from it without touching the
// tables. Missing tables or an unknown type give an empty result, which UpdateList takes as a
// category to leave out.
std::vector<Milestone> Rows(int32_t type, int32_t heroId) {
  std::vector<Milestone> out;
  const StaticDataPool* t = CodexParts::Tables();
  if (!t) return out;
  switch (type) {
    case 1:
      if (t->staticTuJianHeroPool)
        if (const StaticTuJianHeroVo* row = t->staticTuJianHeroPool->GetStaticDataVo(heroId))
          out.push_back(Read(1, *row, 0));
      break;
    case 2: AddLevelRows(out, 2, t->staticTuJianHeroWeiJiePool.get(), heroId); break;
    case 3: AddLevelRows(out, 3, t->staticTuJianHeroXingJiPool.get(), heroId); break;
    case 4: AddLevelRows(out, 4, t->staticTuJianHeroZhuangBeiPool.get(), heroId); break;
    case 5: AddLevelRows(out, 5, t->staticTuJianHeroShenHuaPool.get(), heroId); break;
    case 6: AddLevelRows(out, 6, t->staticTuJianHeroShouHuXingPool.get(), heroId); break;
    default: break;
  }
  return out;
}

// Gives the hero's progress in the same unit as the row levels of that category. No hero counts as
// 0.
int32_t HeroValue(int32_t type, const HeroVo* hero) {
  if (!hero) return 0;
  switch (type) {
    case 1: return 1;
    case 2: return hero->level;
    case 3: return hero->xing;
    // The lowest of the three equipment levels counts, capped at 999: levels 40, 35 and 50 give
    // 35, so a level 40 goal stays open until the second one rises.
    case 4: return std::min({hero->wuqiLevel, hero->yifuLevel, hero->shipinLevel, 999});
    case 5: return hero->shenhua;
    case 6: return hero->shouhuxing;
    default: return 0;
  }
}

// Category 1 is decided by the flag alone and the other categories by finding the row's exact
// level in the claimed list. Without an entry nothing counts as claimed.
bool Claimed(const Milestone& row, const TuJianHeroVo* entry) {
  if (!entry) return false;
  if (row.type == 1) return entry->newReward;
  const std::vector<int32_t>* list = ClaimedList(row.type, *entry);
  return list && std::find(list->begin(), list->end(), row.level) != list->end();
}

// Counts the recorded levels without matching them to table rows, so the result is not bounded by
// the number of rows.
int32_t ClaimedCount(int32_t type, const TuJianHeroVo* entry) {
  if (!entry) return 0;
  if (type == 1) return entry->newReward ? 1 : 0;
  const std::vector<int32_t>* list = ClaimedList(type, *entry);
  return list ? static_cast<int32_t>(list->size()) : 0;
}

// True when something can be claimed now. With a value of 5, rows at 3, 5 and 8 and a claimed list
// holding 3, the row at 5 is reached and unclaimed, so the dot shows; once 5 is listed too, it
// goes out.
bool Dot(int32_t type, const HeroVo* hero, int32_t heroId, const TuJianHeroVo* entry) {
  if (!hero) return false;
  // Category 1 is answered without a look at the tables, so a caller that needs a row to exist
  // must check Rows itself, as CheckOpen does.
  if (type == 1) return !entry || !entry->newReward;
  const int32_t value = HeroValue(type, hero);
  for (const Milestone& row : Rows(type, heroId))
    if (value >= row.level && !Claimed(row, entry)) return true;
  return false;
}

const char* Title(int32_t type) {
  const Category* c = Find(type);
  return c ? c->title : "";
}

const char* RowClass(int32_t type) {
  const Category* c = Find(type);
  return c ? c->rowClass : "";
}

int32_t Operate(int32_t type) {
  const Category* c = Find(type);
  return c ? c->operate : 0;
}

}  // namespace CodexMilestones

namespace {

using CodexParts::SetText;
using CodexMilestones::Milestone;
using T = HuoBanTuJianProgress;
using M = HuoBanTuJianProgressMenuBar;
using R = HuoBanTuJianProgressBaseBar;

// Start and OnDestroy both pass this table, so what is subscribed and what is removed cannot drift
// apart.
constexpr EventSubscription<T> kEvents[] = {
    {Opcodes::RESPONSE_HERO_TUJIAN, &T::ShowView},
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &T::ShowZhanLi},
};

constexpr const char* kMenuBar = "HuoBanTuJianProgressMenuBar";

// RegisterRows and UpdateList both build their paths here, which keeps the registered name and the
// requested name equal.
std::string PathOf(const char* rowClass) { return std::string(CodexMilestones::kPathPrefix) + rowClass; }

// Switches the label's object off and on again after its text has changed. The object ends up
// active even if it was hidden before.
void Relayout(const Engine::Ref<Ui::Label>& label) {
  if (Ui::Label* l = label.Get()) {
    l->gameObject()->SetActive(false);
    l->gameObject()->SetActive(true);
  }
}

// The six row kinds share the base bar's layout and differ in node name and attached script.
template <class Bar>
Prefab::Node RowNode(const char* name) {
  return std::move(R::Describe(name).Add(Prefab::Script<Bar>()));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Header

Prefab::Node HuoBanTuJianProgressMenuBar::Describe() {
  VEYRUN_HOTFIX(&HuoBanTuJianProgressMenuBar::Describe);
  using namespace Prefab;
  // objOpen and objShouQi sit on the same spot because ShowView shows exactly one of them.
  return std::move(Node(kMenuBar)
                       .Add(Widget().Size(600, 70), &EndlessScrollBar::widget)
                       .Add(BoxCollider({600, 70, 0}))
                       .Add(Script<M>())
                       .Children({
                           Node("txtTitle").At(-180, 0).Add(Label().Size(160, 30), &M::txtTitle),
                           Node("txtProgress").At(0, 0).Add(Label().Size(120, 30), &M::txtProgress),
                           Node("objYuanMan").At(120, 0).Add(Sprite().Size(60, 40)).Bind(&M::objYuanMan),
                           Node("redpoint").At(280, 25).Add(Sprite().Size(24, 24)).Bind(&M::redpoint),
                           Node("objOpen").At(240, 0).Add(Sprite().Size(30, 30)).Bind(&M::objOpen),
                           Node("objShouQi").At(240, 0).Add(Sprite().Size(30, 30)).Bind(&M::objShouQi),
                       }));
}

void HuoBanTuJianProgressMenuBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&HuoBanTuJianProgressMenuBar::Create, this, data);
  // The payload is untyped, so its type is checked before a field is written; a mismatch leaves
  // the bar's fields as they were.
  const HuoBanTuJianProgressMenuData* menu = data.As<HuoBanTuJianProgressMenuData>();
  if (!menu) {
    Engine::Debug::LogError("HuoBanTuJianProgressMenuBar: row data that is no header; the row is empty");
    return;
  }
  // These values were captured when UpdateList built the list. The header therefore shows the
  // state of that moment and changes with the next rebuild.
  type = menu->type, callBack = menu->callBack, open = menu->open;
  heroVo = menu->heroVo, staticHeroVo = menu->staticHeroVo, tujianHeroVo = menu->tujianHeroVo;
  ShowView();
}

void HuoBanTuJianProgressMenuBar::ShowView() {
  VEYRUN_HOTFIX(&HuoBanTuJianProgressMenuBar::ShowView, this);
  ShowObject(objOpen, open);
  ShowObject(objShouQi, !open);
  ShowObject(objYuanMan, false);
  ShowObject(redpoint, false);
  SetText(txtTitle, CodexMilestones::Title(type));
  const int32_t heroId = staticHeroVo ? staticHeroVo->id : 0;
  // Category 1 is a single goal, so its total is fixed at 1; the others count their table rows.
  const int32_t total = type == 1 ? 1 : static_cast<int32_t>(CodexMilestones::Rows(type, heroId).size());
  const int32_t claimed = CodexMilestones::ClaimedCount(type, tujianHeroVo.get());
  ShowObject(redpoint, CodexMilestones::Dot(type, heroVo.Get(), heroId, tujianHeroVo.get()));
  // Four claimed levels against four rows read (4/4) and show the mark. Zero rows would pass this
  // test as well, but UpdateList creates no header for a category without rows.
  ShowObject(objYuanMan, claimed >= total);
  SetText(txtProgress, "(" + std::to_string(claimed) + "/" + std::to_string(total) + ")");
}

void HuoBanTuJianProgressMenuBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&HuoBanTuJianProgressMenuBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  // Keep this call last: the callback runs UpdateList, which empties and refills the list this bar
  // belongs to.
  if (callBack) callBack(type);
}

// ---------------------------------------------------------------------------------------------
// Milestone rows

Prefab::Node HuoBanTuJianProgressBaseBar::Describe(const char* name) {
  VEYRUN_HOTFIX(&HuoBanTuJianProgressBaseBar::Describe, name);
  using namespace Prefab;
  std::vector<Node> items;
  Node group = Node("groupItems").At(80, 0).Bind(&R::groupItems);
  // Cells land at x = -60, 30 and 120 inside the group. BindAt uses the same name as the node, so
  // changing one without the other would break the link to dropItems.
  for (int i = 0; i < 3; ++i) {
    const std::string cell = "dropItem" + std::to_string(i);
    items.push_back(std::move(DropItem::Describe(cell).At(-60 + 90 * static_cast<float>(i), 0)));
    group.BindAt(cell, &R::dropItems);
  }
  group.Children(std::move(items));
  // The two groups share one position, as do the two state sprites and the claim button, since
  // ShowView shows one of each set at a time.
  return std::move(Node(name)
                       .Add(Widget().Size(600, 120), &EndlessScrollBar::widget)
                       .Children({
                           Node("txtDesc").At(-150, 30).Add(Label().Size(260, 30), &R::txtDesc),
                           Node("imgProgress").At(-150, -20).Add(Sprite().Size(240, 20).Fill(0), &R::imgProgress),
                           Node("txtProgress").At(-150, -20).Add(Label().Size(80, 24), &R::txtProgress),
                           std::move(group),
                           Node("groupAtts").At(80, 0).Bind(&R::groupAtts).Children({
                               Node("imgAtt").At(-60, 0).Add(Sprite().Size(32, 32), &R::imgAtt),
                               Node("txtAtt").At(40, 0).Add(Label().Size(160, 28), &R::txtAtt),
                           }),
                           Node("objRenWuZhong").At(240, 0).Add(Sprite().Size(100, 50)).Bind(&R::objRenWuZhong),
                           Node("objYiLingQu").At(240, 0).Add(Sprite().Size(100, 50)).Bind(&R::objYiLingQu),
                           Node("btnLingQu")
                               .At(240, 0)
                               .Add(Sprite().Size(100, 50))
                               .Add(BoxCollider({100, 50, 0}))
                               .Add(Button())
                               .Bind(&R::btnLingQu),
                       }));
}

void HuoBanTuJianProgressBaseBar::Start() {
  VEYRUN_HOTFIX(&HuoBanTuJianProgressBaseBar::Start, this);
  EndlessScrollBar::Start();
  // The click handler holds a Ref and tests it, rather than a raw this, so a click that arrives
  // after the bar is gone does nothing.
  Engine::Ref<R> self(this);
  BindClick(btnLingQu.Get(), [self](Engine::GameObject* clicked) {
    if (R* bar = self.Get()) bar->BtnClick(clicked);
  });
}

void HuoBanTuJianProgressBaseBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&HuoBanTuJianProgressBaseBar::Create, this, data);
  const HuoBanTuJianProgressRowData* row = data.As<HuoBanTuJianProgressRowData>();
  if (!row) {
    Engine::Debug::LogError("HuoBanTuJianProgressBaseBar: row data that is no milestone; the row is empty");
    return;
  }
  staticTuJianHeroVo = row->row, tujianHeroVo = row->tujianHeroVo, heroVo = row->heroVo;
  SetText(txtDesc, staticTuJianHeroVo.desc);
  const int32_t type = staticTuJianHeroVo.type;
  const int32_t now = CodexMilestones::HeroValue(type, heroVo.Get());
  // Category 1 rows carry level 0, which ShowView would treat as reached even without a hero. A
  // total of 1 makes a missing hero 0 of 1 and an owned one 1 of 1.
  const int32_t total = type == 1 ? 1 : staticTuJianHeroVo.level;
  const bool claimed = CodexMilestones::Claimed(staticTuJianHeroVo, tujianHeroVo.get());
  Init(staticTuJianHeroVo.atts, staticTuJianHeroVo.drops, now, total, claimed);
}

// Stores the five inputs together before drawing, because ShowView reads them from the members and
// takes no arguments.
void HuoBanTuJianProgressBaseBar::Init(const std::vector<AttributeVo>& atts_, const std::vector<DropVo>& drops_,
                                        int32_t nowProgress_, int32_t totalProgress_, bool getReward_) {
  VEYRUN_HOTFIX(&HuoBanTuJianProgressBaseBar::Init, this, atts_, drops_, nowProgress_, totalProgress_, getReward_);
  atts = atts_, drops = drops_, nowProgress = nowProgress_, totalProgress = totalProgress_, getReward = getReward_;
  ShowView();
}

void HuoBanTuJianProgressBaseBar::ShowView() {
  VEYRUN_HOTFIX(&HuoBanTuJianProgressBaseBar::ShowView, this);
  // A level of 0 or less counts as reached.
  const float fill = totalProgress > 0 ? std::clamp(static_cast<float>(nowProgress) / static_cast<float>(totalProgress),
                                                    0.0f, 1.0f)
                                       : 1.0f;
  if (Ui::Sprite* bar = imgProgress.Get()) bar->fillAmount = fill;
  // The cast drops the fraction: 3 of 8 is 0.375 and shows 37. Progress past the goal, such as 12
  // of 8, is clamped and shows 100.
  SetText(txtProgress, std::to_string(static_cast<int32_t>(fill * 100.0f)));
  // Attributes win over items: if the row has attributes, the drop cells are hidden and not
  // refilled. The first attribute is the one displayed, while a claim with reward type 1 records
  // the whole list.
  const bool withAtts = !atts.empty();
  ShowObject(groupAtts, withAtts);
  ShowObject(groupItems, !withAtts);
  if (withAtts) {
    SetText(txtAtt, "全体" + AITool::GetAttribute(atts[0].attLogic, static_cast<float>(atts[0].attValue), "+"));
    if (Ui::Sprite* icon = imgAtt.Get()) icon->spriteName = AITool::GetAttributeIcon(atts[0].attLogic);
  } else {
    // The Refs are unpacked into plain interface pointers, the form handed to the drop list call;
    // a lost cell becomes a null entry and keeps its place.
    std::vector<IDropItem*> cells;
    for (const auto& item : dropItems) cells.push_back(item.Get());
    DropVo::InitDropItemList(drops, cells);
  }
  // Exactly one of the three states is visible: goal not reached, reached and claimed, or reached
  // and ready to claim. An unreached goal stays in the first state even if it is recorded as
  // claimed.
  const bool reached = nowProgress >= totalProgress;
  ShowObject(objRenWuZhong, !reached);
  ShowObject(objYiLingQu, reached && getReward);
  ShowObject(btnLingQu, reached && !getReward);
}

void HuoBanTuJianProgressBaseBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&HuoBanTuJianProgressBaseBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  // Other clicks stop here after the base class has seen them. The null test matters because a
  // null click would otherwise equal a missing btnLingQu and send a claim.
  if (!clicked || clicked != btnLingQu.Get()) return;
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("HuoBanTuJianProgressBaseBar: no entry object; the claim is not sent");
    return;
  }
  const Milestone& row = staticTuJianHeroVo;
  TuJianGuanHeroPacket packet;
  packet.operate = CodexMilestones::Operate(row.type);
  // Category 1 sends 0 and the others send the row's level, which is how levels of one category
  // are told apart. A star row of level 5 for hero 12 goes out as operation Star, param 5, id 12.
  packet.param = row.type == 1 ? 0 : row.level;
  packet.id = row.heroId;
  // The entry is not changed here, so the button stays visible until the list is rebuilt from an
  // entry that holds the claim.
  main->Send(packet);
  if (row.rewardType == 1)
    if (TuJianModel* codex = CodexParts::Codex())
      codex->lastLingQuAtts.insert(codex->lastLingQuAtts.end(), row.atts.begin(), row.atts.end());
}

// ---------------------------------------------------------------------------------------------
// The tab

Prefab::Node HuoBanTuJianProgress::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&HuoBanTuJianProgress::Describe, name);
  using namespace Prefab;
  // The name given to BindAt must equal the list node's name further down, or scrollView stays
  // unbound and UpdateList has nowhere to put its rows.
  return std::move(Node(name)
                       .Add(Widget().Size(640, 1000))
                       .BindAt("scrollView", &T::scrollView)
                       .Children({
                           Node("txtWanChengDu").At(200, 420).Add(Label().Size(100, 30), &T::txtWanChengDu),
                           Node("imgName").At(-200, 440).Add(Texture().Size(200, 60), &T::imgName),
                           Node("imgIcon").At(-200, 360).Add(Texture().Size(100, 100), &T::imgIcon),
                           Node("imgColor").At(0, 440).Add(Sprite().Size(200, 40), &T::imgColor),
                           Node("imgColorIcon").At(-200, 360).Add(Sprite().Size(110, 110), &T::imgColorIcon),
                           EndlessListNode("scrollView", 620, 1400, 2).At(0, -100),
                       }));
}

// UpdateList requests its rows by these paths, so a category needs its registration here as well
// as its line in kCategories. The lambdas capture nothing because the class names come from the
// constant table.
void HuoBanTuJianProgress::RegisterRows(InstallScope& scope) {
  VEYRUN_HOTFIX(&HuoBanTuJianProgress::RegisterRows, scope);
  Prefab::Register(scope, PathOf(kMenuBar), HuoBanTuJianProgressMenuBar::Describe);
  Prefab::Register(scope, PathOf(CodexMilestones::RowClass(1)),
                   [] { return RowNode<HuoBanTuJianProgressHuoDeBar>(CodexMilestones::RowClass(1)); });
  Prefab::Register(scope, PathOf(CodexMilestones::RowClass(2)),
                   [] { return RowNode<HuoBanTuJianProgressWeiJieBar>(CodexMilestones::RowClass(2)); });
  Prefab::Register(scope, PathOf(CodexMilestones::RowClass(3)),
                   [] { return RowNode<HuoBanTuJianProgressXingBar>(CodexMilestones::RowClass(3)); });
  Prefab::Register(scope, PathOf(CodexMilestones::RowClass(4)),
                   [] { return RowNode<HuoBanTuJianProgressZhuangBeiBar>(CodexMilestones::RowClass(4)); });
  Prefab::Register(scope, PathOf(CodexMilestones::RowClass(5)),
                   [] { return RowNode<HuoBanTuJianProgressShenHuaBar>(CodexMilestones::RowClass(5)); });
  Prefab::Register(scope, PathOf(CodexMilestones::RowClass(6)),
                   [] { return RowNode<HuoBanTuJianProgressShouHuXingBar>(CodexMilestones::RowClass(6)); });
}

void HuoBanTuJianProgress::Start() {
  VEYRUN_HOTFIX(&HuoBanTuJianProgress::Start, this);
  // The flag keeps a repeated Start from subscribing twice, which would run the handlers twice for
  // one response.
  if (!listening_) {
    listening_ = true;
    SubscribeAll(this, kEvents, true);
  }
}

void HuoBanTuJianProgress::OnDestroy() {
  VEYRUN_HOTFIX(&HuoBanTuJianProgress::OnDestroy, this);
  // Unsubscribes if Start had subscribed; otherwise the event table would keep calling into a
  // destroyed tab.
  if (listening_) {
    listening_ = false;
    SubscribeAll(this, kEvents, false);
  }
}

void HuoBanTuJianProgress::Create(const StaticHeroVo* hero, std::shared_ptr<TuJianHeroVo> entry) {
  VEYRUN_HOTFIX(&HuoBanTuJianProgress::Create, this, hero, entry);
  if (!hero) {
    Engine::Debug::LogError("HuoBanTuJianProgress: no hero row to show; the tab is unchanged");
    return;
  }
  // Showing the same hero with the same entry again is a no-op. The comparison is with the entry
  // ShowView last fetched, so a replaced entry object leads to a redraw.
  if (hero == staticHeroVo && entry == tuJianHeroVo) return;
  // The row must be set before the calls below, since ShowStatic dereferences it without a test.
  // The entry stored next is replaced when ShowView looks it up by hero id.
  staticHeroVo = hero;
  tuJianHeroVo = std::move(entry);
  ShowStatic();
  ShowView();
  ShowZhanLi();
}

// Unfolds the categories that have something to claim and leaves those already open as they are.
// It relies on the hero and entry fetched by ShowView: with no hero, Dot is false throughout and
// nothing is added.
void HuoBanTuJianProgress::CheckOpen() {
  VEYRUN_HOTFIX(&HuoBanTuJianProgress::CheckOpen, this);
  if (!staticHeroVo) return;
  for (int32_t type = 1; type <= 6; ++type) {
    // Needed because Dot can be true for category 1 even when the hero has no row there.
    if (CodexMilestones::Rows(type, staticHeroVo->id).empty()) continue;
    if (!CodexMilestones::Dot(type, heroVo.Get(), staticHeroVo->id, tuJianHeroVo.get())) continue;
    if (std::find(nowTypes.begin(), nowTypes.end(), type) == nowTypes.end()) nowTypes.push_back(type);
  }
  UpdateList(-1);
}

// Orders the star rows: claimable first, then not yet reached, then claimed, with lower levels
// first inside a group. At star 5 with level 3 claimed, levels 3 to 7 come out as 4, 5, 6, 7, 3.
bool HuoBanTuJianProgress::SortStar(const Milestone& a, const Milestone& b) const {
  VEYRUN_HOTFIX(&HuoBanTuJianProgress::SortStar, this, a, b);
  const HeroVo* hero = heroVo.Get();
  const int32_t star = hero ? hero->xing : 0;
  const auto key = [&](const Milestone& row) {
    // Reaching the level is tested before the claim, so an unreached row gets key 1 whatever the
    // entry says.
    if (star < row.level) return 1;
    return CodexMilestones::Claimed(row, tuJianHeroVo.get()) ? 0 : 2;
  };
  const int ka = key(a), kb = key(b);
  // Equal keys must fall through to the level, and equal rows must compare false both ways, as
  // std::stable_sort requires a strict weak ordering.
  if (ka != kb) return ka > kb;
  return a.level < b.level;
}

// Any type other than -1 is toggled in nowTypes first; -1 rebuilds the list with the folding
// unchanged.
void HuoBanTuJianProgress::UpdateList(int32_t type) {
  VEYRUN_HOTFIX(&HuoBanTuJianProgress::UpdateList, this, type);
  if (type != -1) {
    const auto found = std::find(nowTypes.begin(), nowTypes.end(), type);
    if (found != nowTypes.end())
      nowTypes.erase(found);
    else
      nowTypes.push_back(type);
  }
  // The two vectors run in parallel, one payload per path, so they are cleared and filled
  // together.
  rowPaths.clear();
  rowDatas.clear();
  if (!staticHeroVo) return;
  Engine::Ref<T> self(this);
  // The header payloads keep a copy of this callback, so it holds a Ref to the tab and does
  // nothing once the tab is gone.
  const auto toggle = [self](int32_t t) {
    if (T* tab = self.Get()) tab->UpdateList(t);
  };
  // Categories appear in number order, whatever order they were opened in. If category 1 has one
  // row and category 2 has four, with just 2 open, the list is two headers followed by four rows.
  for (int32_t t = 1; t <= 6; ++t) {
    std::vector<Milestone> rows = CodexMilestones::Rows(t, staticHeroVo->id);
    if (rows.empty()) continue;
    const bool open = std::find(nowTypes.begin(), nowTypes.end(), t) != nowTypes.end();
    rowPaths.push_back(PathOf(kMenuBar));
    rowDatas.push_back(Payload::Of(HuoBanTuJianProgressMenuData{t, toggle, open, heroVo, staticHeroVo, tuJianHeroVo}));
    if (!open) continue;
    // Star rows are regrouped by claim state, while the other categories stay in table order.
    if (t == 3)
      std::stable_sort(rows.begin(), rows.end(),
                       [this](const Milestone& a, const Milestone& b) { return SortStar(a, b); });
    for (Milestone& row : rows) {
      rowPaths.push_back(PathOf(CodexMilestones::RowClass(t)));
      // Moving the row out is fine because rows is this loop's own copy and is dropped right
      // after.
      rowDatas.push_back(Payload::Of(HuoBanTuJianProgressRowData{std::move(row), tuJianHeroVo, heroVo}));
    }
  }
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  const Ui::Panel* clip = list->panel.Get();
  // Read before Remove and given back after the refill, so folding a category or receiving a
  // response keeps the scroll position. Without a panel it falls back to a default vector.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  for (size_t i = 0; i < rowPaths.size(); ++i) list->AddChild(rowPaths[i], rowDatas[i]);
  list->MoveToOffset(offset);
}

void HuoBanTuJianProgress::ShowStatic() {
  VEYRUN_HOTFIX(&HuoBanTuJianProgress::ShowStatic, this);
  const StaticHeroVo& hero = *staticHeroVo;
  assetHandles.NewShow();
  assetHandles.LoadTexture(ResourcePathStartDefine::GetHeroName(hero.icon), imgName);
  assetHandles.LoadTexture(ResourcePathStartDefine::GetHeroIcon(hero.icon), imgIcon);
  // Frame and banner are set in pairs, so testing the frame covers both. Colours 3 and 4 share a
  // look, and a colour outside 1 to 4 leaves the sprites already shown in place.
  const char* frame = nullptr;
  const char* banner = nullptr;
  switch (hero.color) {
    case 1: frame = "TY_kuang_lan", banner = "TJ_16"; break;
    case 2: frame = "TY_kuang_zi", banner = "TJ_17"; break;
    case 3:
    case 4: frame = "TY_kuang_cheng", banner = "TJ_18"; break;
    default: break;
  }
  if (frame) {
    if (Ui::Sprite* s = imgColorIcon.Get()) s->spriteName = frame;
    if (Ui::Sprite* s = imgColor.Get()) s->spriteName = banner;
  }
}

void HuoBanTuJianProgress::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&HuoBanTuJianProgress::ShowView, this, unused);
  // A response can arrive after Start but before Create has set a hero.
  if (!staticHeroVo) return;
  CodexParts::ShowGained();
  // Hero and entry are looked up again on each refresh, because the ones held may be out of date
  // after a response. This must come before UpdateList, which copies both into the payloads.
  heroVo = Engine::Ref<HeroVo>(CodexParts::Owned(staticHeroVo->id));
  tuJianHeroVo = CodexParts::Entry(staticHeroVo->id);
  SetText(txtWanChengDu, std::to_string(CodexParts::Percent(tuJianHeroVo)));
  Relayout(txtWanChengDu);
  UpdateList(-1);
}

// Opens the popup when the total has risen since the last call. From 1000 to 1200 it opens with
// both numbers; a fall to 900 is just recorded, and a later 950 counts as a rise.
void HuoBanTuJianProgress::ShowZhanLi(const Payload& unused) {
  VEYRUN_HOTFIX(&HuoBanTuJianProgress::ShowZhanLi, this, unused);
  HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  const int64_t now = heroes ? heroes->totalZhanLi : 0;
  // A stored -1 means no total has been seen yet, so that call sets the baseline without a popup.
  if (lastZhanLi != -1 && lastZhanLi < now) {
    // Copied because lastZhanLi is overwritten at the end of this method, and the lambda may run
    // after that.
    const int64_t previous = lastZhanLi;
    CodexParts::Open(PANEL_ID::HeroZhanLiUpPanel, [previous, now](Engine::GameObject& panel) {
      if (auto* popup = panel.GetComponentInChildren<HeroZhanLiUpPanel>(true)) {
        popup->Create(previous, now);
      } else if (auto* target = panel.GetComponentInChildren<IHeroZhanLiUpTarget>(true)) {
        // This target takes 32-bit values, so larger totals are clamped instead of wrapping:
        // 3000000000 becomes 2147483647.
        const auto narrow = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
        target->Create(narrow(previous), narrow(now));
      }
    });
  }
  // Stands outside the test so that falls and the first reading are recorded too.
  lastZhanLi = now;
}

}  // namespace Veyrun
