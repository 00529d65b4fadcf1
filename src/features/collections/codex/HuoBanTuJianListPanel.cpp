/*
 * Shows the codex hero list with its race tabs, the attributes gained from claimed codex rewards,
 * and quick-guide buttons for heroes with a tip. Start fits the list, wires tabs and buttons,
 * subscribes and draws all three views; each codex response then redraws them, while a tab change
 * redraws only the hero list. ShowView filters and sorts the heroes and packs them three to a row
 * into payloads, which the row bars unpack into cells. Tapping a card or guide button opens the
 * hero page first and the hero stage from its callback.
 */
#include "features/collections/codex/HuoBanTuJianListPanel.h"

#include <algorithm>
#include <utility>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "features/collections/codex/CodexParts.h"
#include "features/collections/codex/HuoBanTuJianPanel.h"
#include "features/collections/codex/HuoBanTuJianProgressPanel.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/widgets/SelectGroup.h"
#include "models/collections/TuJianModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/CodexTables.h"
#include "tables/hero/HeroShuXingTool.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/result/BattleResultParts.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/items/HeroIcon.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/widgets/NotichFit.h"

namespace Veyrun {

// Hero ids in display order, rewritten by every ShowView. Being static, it is shared by all
// instances and keeps its last content after the panel closes.
std::vector<int32_t> HuoBanTuJianListPanel::nowList;

namespace {

using P = HuoBanTuJianListPanel;
using CodexParts::SetText;

// One response drives three handlers, hence three entries. Start and OnDestroy both pass this
// table, so whatever is subscribed is also removed.
constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_HERO_TUJIAN, &P::ShowView},
    {Opcodes::RESPONSE_HERO_TUJIAN, &P::ShowAttrView},
    {Opcodes::RESPONSE_HERO_TUJIAN, &P::ShowGroupGuide},
};

constexpr int kCellWidth = 200;
constexpr int kQuickGuides = 3;

void SetSprite(const Engine::Ref<Ui::Sprite>& sprite, const std::string& name) {
  if (Ui::Sprite* s = sprite.Get()) s->spriteName = name;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// HuoBanTuJianListCell

Prefab::Node HuoBanTuJianListCell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&HuoBanTuJianListCell::Describe, name);
  using namespace Prefab;
  using C = HuoBanTuJianListCell;
  return std::move(Node(name)
                       .Add(Widget().Size(kCellWidth, 280))
                       .Add(BoxCollider({kCellWidth, 280, 0}))
                       .Children({
                           Node("texHero").Add(Texture().Size(180, 260), &C::texHero),
                           Node("imgColor").Add(Sprite().Size(190, 270).Depth(2), &C::imgColor),
                           Node("imgColor2").Add(Sprite().Size(190, 270).Depth(3), &C::imgColor2),
                           Node("txtName").At(0, -110).Add(Label().Size(160, 28).Depth(4), &C::txtName),
                           Node("labRoleCollect").At(60, 110).Add(Label().Size(60, 24).Depth(4), &C::labRoleCollect),
                           Node("SprQuanYuanMan").At(-60, 110).Add(Sprite().Size(50, 50).Depth(4)).Bind(&C::SprQuanYuanMan),
                           Node("sprRedPoint").At(80, 120).Add(Sprite().Size(24, 24).Depth(5)).Bind(&C::sprRedPoint),
                           Node("stars").At(0, -80).Children(
                               {Node("imgStar").Add(Sprite().Size(24, 24).Depth(4), &C::imgStars).Repeat(kStars)}),
                           Node("objGray").Add(Sprite().Size(190, 270).Depth(6)).Bind(&C::objGray),
                       }));
}

void HuoBanTuJianListCell::Awake() {
  VEYRUN_HOTFIX(&HuoBanTuJianListCell::Awake, this);
  // The listener holds a tracked reference, not a bare this, and tests it on each click, in case
  // the cell has gone by then.
  Engine::Ref<HuoBanTuJianListCell> self(this);
  Ui::EventListener::Get(gameObject())->onClick = [self](Engine::GameObject* clicked) {
    HuoBanTuJianListCell* cell = self.Get();
    // Only the card itself opens the page.
    if (cell && clicked == cell->gameObject()) cell->BtnClick();
  };
}

void HuoBanTuJianListCell::Create(const StaticHeroVo* hero, std::shared_ptr<HeroDisplay::LoggedGaps> logged) {
  VEYRUN_HOTFIX(&HuoBanTuJianListCell::Create, this, hero, logged);
  staticHeroVo = hero;
  // Show dereferences logged_, so a caller without a shared record gets a fresh one here.
  logged_ = logged ? std::move(logged) : std::make_shared<HeroDisplay::LoggedGaps>();
  gameObject()->SetActive(hero != nullptr);
  if (hero) Show();
}

// Needs a non-null staticHeroVo, which Create checks before calling. The owned and unowned
// branches each set the grey cover, the full mark, the percentage and the stars, so a cell filled
// again does not keep those of its former hero.
void HuoBanTuJianListCell::Show() {
  VEYRUN_HOTFIX(&HuoBanTuJianListCell::Show, this);
  const StaticHeroVo& hero = *staticHeroVo;
  // Hidden up front because only the owned branch can turn it on, by the hero's tip flag.
  ShowObject(sprRedPoint, false);
  SetText(txtName, hero.name);
  assetHandles.NewShow();
  assetHandles.LoadTexture(ResourcePathStartDefine::GetHeroKaPaiIcon(hero.icon), texHero);
  const std::vector<std::string> frames = CodexParts::CardFrames(hero.color);
  // Colours outside 1 to 4 yield an empty list; the size test keeps the two indexes valid and
  // leaves the frame sprites as they were.
  if (frames.size() == 2) {
    SetSprite(imgColor, frames[0]);
    SetSprite(imgColor2, frames[1]);
  }
  if (const HeroVo* owned = CodexParts::Owned(hero.id)) {
    ShowObject(sprRedPoint, CodexParts::Tip(hero.id));
    const auto entry = CodexParts::Entry(hero.id);
    const float degree = entry ? entry->GetWanChengDu() : 0.0f;
    // The mark tests the raw degree and the label shows the truncated percentage: 0.999 reads 99
    // without the mark, 1.0 reads 100 with it.
    ShowObject(SprQuanYuanMan, degree >= 1.0f);
    SetText(labRoleCollect, std::to_string(CodexParts::Percent(entry)));
    ShowObject(objGray, false);
    HeroDisplay::ShowStars(imgStars, *owned, *logged_);
    return;
  }
  // A hero the player does not own shows 0 and grey stars without its codex entry being read.
  ShowObject(objGray, true);
  SetText(labRoleCollect, "0");
  ShowObject(SprQuanYuanMan, false);
  for (const auto& star : imgStars) SetSprite(star, "TY_xinghui");
}

void HuoBanTuJianListCell::BtnClick() {
  VEYRUN_HOTFIX(&HuoBanTuJianListCell::BtnClick, this);
  if (!staticHeroVo) return;
  // Only the id enters the callback: by the time the page arrives, this cell may show another hero
  // or be gone.
  const int32_t id = staticHeroVo->id;
  CodexParts::Open(PANEL_ID::HuoBanTuJianPanel, [id](Engine::GameObject& panel) {
    const StaticHeroVo* hero = CodexParts::HeroRow(id);
    if (auto* page = panel.GetComponent<HuoBanTuJianPanel>()) page->Create(hero, CodexParts::DestroyStage(), true);
    CodexParts::OpenStage(hero, false);
  });
}

// ---------------------------------------------------------------------------------------------
// HuoBanTuJianListBar

Prefab::Node HuoBanTuJianListBar::Describe() {
  VEYRUN_HOTFIX(&HuoBanTuJianListBar::Describe);
  using namespace Prefab;
  using B = HuoBanTuJianListBar;
  std::vector<Node> children;
  // The cells sit at x = -200, 0 and 200 and are appended to the list in that order, so a cell's
  // index is its column.
  for (int i = 0; i < 3; ++i)
    children.push_back(HuoBanTuJianListCell::Describe("cell" + std::to_string(i))
                           .At(static_cast<float>(kCellWidth * (i - 1)), 0)
                           .Add(Script<HuoBanTuJianListCell>(), &B::cells));
  return std::move(Node("HuoBanTuJianListBar")
                       .Add(Widget().Size(kCellWidth * 3, 290), &EndlessScrollBar::widget)
                       .Add(Script<B>())
                       .Children(std::move(children)));
}

void HuoBanTuJianListBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&HuoBanTuJianListBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const HuoBanTuJianListRow* row = data.As<HuoBanTuJianListRow>();
  if (!row) Engine::Debug::LogError("HuoBanTuJianListBar: row data that is no hero row; the row is empty");
  // With unusable data an empty row takes over, and the loop below still runs, so that cells from
  // an earlier row are hidden and not left showing old heroes.
  arr = row ? *row : HuoBanTuJianListRow{};
  // An id of 0 marks an empty slot: it is turned into a null hero without a table lookup, and the
  // cell hides itself.
  for (size_t i = 0; i < cells.size(); ++i)
    if (HuoBanTuJianListCell* cell = cells[i].Get())
      cell->Create(i < arr.heroIds.size() && arr.heroIds[i] ? CodexParts::HeroRow(arr.heroIds[i]) : nullptr,
                   arr.logged);
}

// ---------------------------------------------------------------------------------------------
// HuoBanTuJianAttBar and HuoBanTuJianAttCell

Prefab::Node HuoBanTuJianAttBar::Describe() {
  VEYRUN_HOTFIX(&HuoBanTuJianAttBar::Describe);
  using namespace Prefab;
  using B = HuoBanTuJianAttBar;
  return std::move(Node("HuoBanTuJianAttBar")
                       .Add(Widget().Size(300, 40), &EndlessScrollBar::widget)
                       .Add(Script<B>())
                       .Children({
                           Node("imgIcon").At(-120, 0).Add(Sprite().Size(32, 32), &B::imgIcon),
                           Node("txtAtt").At(20, 0).Add(Label().Size(220, 28), &B::txtAtt),
                       }));
}

void HuoBanTuJianAttBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&HuoBanTuJianAttBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const AttributeVo* att = data.As<AttributeVo>();
  if (!att) {
    Engine::Debug::LogError("HuoBanTuJianAttBar: row data that is no attribute; the row is empty");
    return;
  }
  // Copied, so the bar does not depend on how long the payload lives.
  nowAtt = *att;
  SetSprite(imgIcon, AITool::GetAttributeIcon(nowAtt.attLogic));
  SetText(txtAtt, AITool::GetAttribute(nowAtt.attLogic, static_cast<float>(nowAtt.attValue), "+"));
  // Off and on again, so the label lays itself out anew.
  if (Ui::Label* label = txtAtt.Get()) {
    label->gameObject()->SetActive(false);
    label->gameObject()->SetActive(true);
  }
}

Prefab::Node HuoBanTuJianAttCell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&HuoBanTuJianAttCell::Describe, name);
  using namespace Prefab;
  using C = HuoBanTuJianAttCell;
  return std::move(Node(name).Add(Widget().Size(300, 40)).Children({
      Node("imgIcon").At(-120, 0).Add(Sprite().Size(32, 32), &C::imgIcon),
      Node("LabAttrVal").At(20, 0).Add(Label().Size(220, 28), &C::LabAttrVal),
  }));
}

// An attribute code of 0 means there is nothing to show: the cell is hidden and the icon and text
// lookups are skipped. The cell becomes active again with the next non-zero code.
void HuoBanTuJianAttCell::Create(const AttributeVo& att) {
  VEYRUN_HOTFIX(&HuoBanTuJianAttCell::Create, this, att);
  vo = att;
  const bool shown = att.attLogic != 0;
  gameObject()->SetActive(shown);
  if (!shown) return;
  SetSprite(imgIcon, AITool::GetAttributeIcon(att.attLogic));
  SetText(LabAttrVal, AITool::GetAttribute(att.attLogic, static_cast<float>(att.attValue), "+"));
}

// ---------------------------------------------------------------------------------------------
// HuoBanTuJianListPanel

Prefab::Node HuoBanTuJianListPanel::Describe() {
  VEYRUN_HOTFIX(&HuoBanTuJianListPanel::Describe);
  using namespace Prefab;
  std::vector<Node> tabs;
  // Node names count from 0 while the button index holds the filter value: tab0 at x = -240
  // carries -1 for all heroes, and tab4 at x = 240 carries 3.
  for (int32_t type = -1; type <= 3; ++type)
    tabs.push_back(std::move(Node("tab" + std::to_string(type + 1))
                                 .At(-240 + 120 * static_cast<float>(type + 1), 0)
                                 .Add(Sprite().Size(110, 60))
                                 .Add(BoxCollider({110, 60, 0}))
                                 .Add(Button())
                                 .Add(Script<SelectBtn>([type](SelectBtn& b) { b.index = type; }),
                                      &SelectGroup::selects)));
  std::vector<Node> guides;
  // Button i and its portrait are appended in the same pass, so btnQuickGuide[i] and heroIcons[i]
  // belong together, as the shared quick guide expects. They sit at x = -130, 0 and 130.
  for (int i = 0; i < kQuickGuides; ++i)
    guides.push_back(std::move(Node("btnQuickGuide" + std::to_string(i))
                                   .At(-130 + 130 * static_cast<float>(i), 0)
                                   .Add(Sprite().Size(120, 120))
                                   .Add(BoxCollider({120, 120, 0}))
                                   .Add(Button())
                                   .Bind(&P::btnQuickGuide)
                                   .Children({CodexParts::GuideIconNode(&P::heroIcons)})));
  // The names passed to BindAt are those of the two list nodes further down, so a rename has to
  // touch both places.
  return Node("HuoBanTuJianListPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "HuoBanTuJianListPanel";
        panel.intPanelId = PANEL_ID::HuoBanTuJianListPanel;
      }))
      .BindAt("huoBanScroller", &P::huoBanScroller)
      .BindAt("attrScroller", &P::attrScroller)
      .Children({
          Node("BtnClose")
              .At(320, 600)
              .Add(Sprite().Size(60, 60))
              .Add(BoxCollider({60, 60, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          Node("TypeSelectGroup").At(0, 520).Add(Script<SelectGroup>(), &P::TypeSelectGroup).Children(std::move(tabs)),
          EndlessListNode("huoBanScroller", 620, 1200),
          EndlessListNode("attrScroller", 320, 240, 2),
          // The quick-guide buttons; the post-defeat coaching points at the first of `btnQuickGuide`.
          Node("groupQuickGuide")
              .At(0, -560)
              .Bind(&P::groupQuickGuide)
              .Children({Node("btnQuickGuide").Children(std::move(guides))}),
      });
}

// Owned heroes come first, then higher colour, then higher id. An owned hero of colour 2 precedes
// an unowned one of colour 4; among unowned heroes of colour 4, id 30 precedes id 12. Equal heroes
// compare false both ways, as std::stable_sort requires. Both pointers must be non-null.
bool HuoBanTuJianListPanel::SortHero(const StaticHeroVo* a, const StaticHeroVo* b) {
  VEYRUN_HOTFIX(&HuoBanTuJianListPanel::SortHero, a, b);
  const bool ownedA = CodexParts::Owned(a->id) != nullptr;
  const bool ownedB = CodexParts::Owned(b->id) != nullptr;
  if (ownedA != ownedB) return ownedA;
  if (a->color != b->color) return a->color > b->color;
  return a->id > b->id;
}

void HuoBanTuJianListPanel::Start() {
  VEYRUN_HOTFIX(&HuoBanTuJianListPanel::Start, this);
  BasePanel::Start();
  // Fitted before any rows are added, so the first fill already works with the final height.
  FitList();
  Engine::Ref<P> self(this);
  if (SelectGroup* tabs = TypeSelectGroup.Get()) {
    // The tab is set before the callback is installed; the direct TypeSelectCB call below does the
    // first filtering, and does it even without a tab group.
    tabs->SetIndex(-1);
    tabs->callBack = [self](int32_t index) {
      if (P* panel = self.Get()) panel->TypeSelectCB(index);
    };
  }
  TypeSelectCB(-1);
  for (const auto& button : btnQuickGuide)
    BindClick(button.Get(), [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnQuickGuideClick(clicked);
    });
  // The flag pairs this block with the one in OnDestroy: one subscription and one
  // OnHomecityHide(true), later answered by one OnHomecityHide(false).
  if (!listening_) {
    listening_ = true;
    SubscribeAll(this, kEvents, true);
    EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(true));
  }
  // The views are drawn at once from the data at hand, since the subscriptions only act on the
  // next response.
  ShowView();
  ShowAttrView();
  ShowGroupGuide();
}

// Stretches the list between two anchor points and lowers its top edge by the notch height. With
// the top at 600 - 40, a notch of 30 and the bottom at -600 + 100, the height is 530 + 500 = 1030,
// and the centre goes to 515 + 100 = 615. If a point, the list or its clip panel is absent, the
// described size stays.
void HuoBanTuJianListPanel::FitList() {
  VEYRUN_HOTFIX(&HuoBanTuJianListPanel::FitList, this);
  Engine::Transform* top = topPoint.Get();
  Engine::Transform* bottom = btmPoint.Get();
  EndlessScrollView* list = huoBanScroller.Get();
  Ui::Panel* clip = list ? list->panel.Get() : nullptr;
  if (!top || !bottom || !clip) return;
  // The points may hang under different parents, so the parent's y is added to compare them at one
  // level; a point without a parent adds 0.
  const auto parentY = [](Engine::Transform* t) { return t->parent() ? t->parent()->localPosition().y : 0.0f; };
  const float height = (parentY(top) + top->localPosition().y - static_cast<float>(NotichFit::GetHeight())) -
                       (parentY(bottom) + bottom->localPosition().y);
  // Starts from the current region so that only the height changes.
  Ui::ClipRegion region = clip->baseClipRegion();
  region.height = height;
  clip->SetBaseClipRegion(region);
  Engine::Transform* area = clip->gameObject()->transform();
  Engine::Vector3 at = area->localPosition();
  // Uses the bottom point's local y alone, so the centre is expressed in the frame of that point's
  // parent.
  at.y = height / 2 + bottom->localPosition().y;
  area->SetLocalPosition(at);
  // Comes last, once both the clip region and the position are final.
  list->Resize();
}

void HuoBanTuJianListPanel::OnDestroy() {
  VEYRUN_HOTFIX(&HuoBanTuJianListPanel::OnDestroy, this);
  // A panel destroyed before Start ran never subscribed, so it must not send the closing
  // OnHomecityHide either.
  if (listening_) {
    listening_ = false;
    SubscribeAll(this, kEvents, false);
    EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(false));
  }
  BasePanel::OnDestroy();
}

void HuoBanTuJianListPanel::TypeSelectCB(int32_t param) {
  VEYRUN_HOTFIX(&HuoBanTuJianListPanel::TypeSelectCB, this, param);
  // Set before ShowView, which reads it to start the new tab's list from the top and then clears
  // it.
  isChangeTab = true;
  currType = param;
  if (EndlessScrollView* list = huoBanScroller.Get()) list->ResetTween();
  ShowView();
}

// The payload is ignored; the parameter lets the method serve as an event handler as well as a
// direct call.
void HuoBanTuJianListPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&HuoBanTuJianListPanel::ShowView, this, unused);
  const StaticDataPool* t = CodexParts::Tables();
  std::vector<const StaticHeroVo*> heroes;
  if (t && t->staticHeroPool)
    heroes = currType == -1 ? t->staticHeroPool->GetAllHero() : t->staticHeroPool->GetStaticHeroVoByZhongZu(currType);
  else
    Engine::Debug::LogError("HuoBanTuJianListPanel: no hero table; the list is empty");
  // Has to precede the sort, because SortHero and the loops after it dereference every pointer.
  std::erase(heroes, nullptr);
  std::stable_sort(heroes.begin(), heroes.end(), &P::SortHero);
  nowList.clear();
  for (const StaticHeroVo* hero : heroes) nowList.push_back(hero->id);
  // Rounds up to whole rows of three, with at least three rows: 7 heroes give 3 rows, 10 give 4,
  // and none give 3 blank ones.
  const size_t rowCount = std::max<size_t>(3, (heroes.size() + 2) / 3);
  std::vector<HuoBanTuJianListRow> rows(rowCount);
  // All rows share the panel's one record, which the cells hand on to ShowStars, so it carries
  // over from one refill to the next.
  for (HuoBanTuJianListRow& row : rows) row.logged = logged_;
  // Hero 7, counted from 0, lands in row 2, column 1.
  for (size_t i = 0; i < heroes.size(); ++i) rows[i / 3].heroIds[i % 3] = heroes[i]->id;
  std::vector<Payload> data;
  for (HuoBanTuJianListRow& row : rows) data.push_back(Payload::Of(std::move(row)));
  // After a tab change the list starts at the top; on a server response the flag is false and the
  // player's place is kept.
  CodexParts::Refill(huoBanScroller.Get(), HuoBanTuJianListBar::kPrefabPath, data, isChangeTab);
  isChangeTab = false;
}

// Walks the codex entries, collects the attributes of each reward row they name, and passes the
// whole collection to CombineAtts. Without a codex model or tables the result is empty.
std::vector<AttributeVo> HuoBanTuJianListPanel::ClaimedAtts() {
  VEYRUN_HOTFIX(&HuoBanTuJianListPanel::ClaimedAtts);
  std::vector<AttributeVo> all;
  TuJianModel* codex = CodexParts::Codex();
  const StaticDataPool* t = CodexParts::Tables();
  if (!codex || !t) return all;
  // Generic because the pools return different row types. A null row, or one whose rewardType is
  // not 1, contributes nothing.
  const auto add = [&all](const auto* row) {
    if (row && row->rewardType == 1) all.insert(all.end(), row->rewardAtts.begin(), row->rewardAtts.end());
  };
  for (const auto& entry : codex->heroList) {
    if (!entry) continue;
    const int32_t id = entry->templateId;
    if (!CodexParts::HeroRow(id)) {
      Engine::Debug::LogError("HuoBanTuJianListPanel: codex entry of hero " + std::to_string(id) +
                              " without a hero row; it is left out");
      continue;
    }
    // The first reward is a single flag with one row per hero; the others are lists of levels,
    // looked up by hero and level. Each pool is tested separately, so an absent one costs only its
    // own rewards.
    if (entry->newReward && t->staticTuJianHeroPool) add(t->staticTuJianHeroPool->GetStaticDataVo(id));
    if (t->staticTuJianHeroWeiJiePool)
      for (int32_t level : entry->weijieList) add(t->staticTuJianHeroWeiJiePool->GetStaticDataVoByWeiJie(id, level));
    if (t->staticTuJianHeroXingJiPool)
      for (int32_t level : entry->xingList) add(t->staticTuJianHeroXingJiPool->GetStaticDataVoByXingJi(id, level));
    if (t->staticTuJianHeroZhuangBeiPool)
      for (int32_t level : entry->equipList) add(t->staticTuJianHeroZhuangBeiPool->GetStaticDataVoByLevel(id, level));
    if (t->staticTuJianHeroShenHuaPool)
      for (int32_t level : entry->shenHuaList) add(t->staticTuJianHeroShenHuaPool->GetStaticDataVoByLevel(id, level));
    if (t->staticTuJianHeroShouHuXingPool)
      for (int32_t level : entry->shouhuxingList)
        add(t->staticTuJianHeroShouHuXingPool->GetStaticDataVoByLevel(id, level));
  }
  return HeroShuXingTool::CombineAtts(all);
}

void HuoBanTuJianListPanel::ShowAttrView(const Payload& unused) {
  VEYRUN_HOTFIX(&HuoBanTuJianListPanel::ShowAttrView, this, unused);
  std::vector<Payload> rows;
  for (const AttributeVo& att : ClaimedAtts()) rows.push_back(Payload::Of(att));
  // Leaves fromTop at its default of false, so the attribute list stays where it was scrolled.
  CodexParts::Refill(attrScroller.Get(), HuoBanTuJianAttBar::kPrefabPath, rows);
}

void HuoBanTuJianListPanel::ShowGroupGuide(const Payload& unused) {
  VEYRUN_HOTFIX(&HuoBanTuJianListPanel::ShowGroupGuide, this, unused);
  // Fills staticHeroVos with hero ids, not rows, in button order; BtnQuickGuideClick relies on
  // that order.
  CodexParts::ShowGroupGuide("HuoBanTuJianListPanel", btnQuickGuide, heroIcons, groupQuickGuide, staticHeroVos);
}

void HuoBanTuJianListPanel::BtnQuickGuideClick(Engine::GameObject* pressed) {
  VEYRUN_HOTFIX(&HuoBanTuJianListPanel::BtnQuickGuideClick, this, pressed);
  const int i = CodexParts::IndexOf(btnQuickGuide, pressed);
  // Covers both an object that is not a guide button (-1) and a button beyond the heroes currently
  // listed.
  if (i < 0 || static_cast<size_t>(i) >= staticHeroVos.size()) return;
  // Copied out now, since a codex response may refill the list before the page arrives.
  const int32_t id = staticHeroVos[static_cast<size_t>(i)];
  CodexParts::Open(PANEL_ID::HuoBanTuJianPanel, [id](Engine::GameObject& panel) {
    const StaticHeroVo* hero = CodexParts::HeroRow(id);
    if (auto* page = panel.GetComponent<HuoBanTuJianPanel>()) page->Create(hero, CodexParts::DestroyStage(), true);
    // Unlike a tap on a card, this opens the stage with its audio blocked. The progress panel is
    // requested from inside the page's callback, so never before the page has arrived.
    CodexParts::OpenStage(hero, true);
    CodexParts::Open(PANEL_ID::HuoBanTuJianProgressPanel, [id](Engine::GameObject& progress) {
      if (auto* shown = progress.GetComponent<HuoBanTuJianProgressPanel>()) shown->Create(CodexParts::HeroRow(id));
    });
  });
}

}  // namespace Veyrun
