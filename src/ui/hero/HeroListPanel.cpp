/*
 * Shows the player's heroes as a filtered, scrolling list of three-cell rows and opens the hero
 * screen on a click. Start copies and sorts the model's heroes into the static `nowList`; each
 * ShowView filters that list into a fresh one, lets a running guide reorder it, cuts it into rows
 * and hands each row to the scroll view as a payload. HeroListBar unpacks the row into its cells,
 * which then keep themselves current through server replies. Filters change only `nowZhongZu` and
 * `nowZhiYe` and then rebuild, so the sorted list stays whole.
 */
#include "ui/hero/HeroListPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/services/GuideCommonManagerBase.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/SelectGroup.h"
#include "models/ModelSet.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/hero/SortTool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/widgets/HeroFilter.h"
#include "ui/common/widgets/NotichFit.h"
#include "ui/common/widgets/SelfCheckBox.h"
#include "ui/hero/HeroDisplay.h"
#include "ui/hero/HeroPanel.h"
#include "ui/hero/IHeroScreenFacts.h"

namespace Veyrun {

// Shared by all instances and refilled by each Start. It holds shared pointers, so a hero listed
// here stays alive even if the model drops it.
std::vector<std::shared_ptr<HeroVo>> HeroListPanel::nowList;

namespace {

// Cells are 200 wide, so a pitch of 210 leaves a gap of 10; three of them span 620 of the 660 wide
// row.
constexpr float kCellPitch = 210;

// Start and OnDestroy both walk this one table, so what is subscribed is also what is removed.
// Only the hero reply redraws the whole changing part of a cell; the others can alter nothing but
// the red dot.
constexpr EventSubscription<HeroListCell> kCellEvents[] = {
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &HeroListCell::ShowView},
    {Opcodes::RESPONSE_ROLE_INFO, &HeroListCell::UpdateRedpoint},
    {Opcodes::RESPONSE_QINGYI, &HeroListCell::UpdateRedpoint},
    {Opcodes::RESPONSE_PACKAGE, &HeroListCell::UpdateRedpoint},
    {Opcodes::RESPONSE_BAOSHI, &HeroListCell::UpdateRedpoint},
};

// Tutorial guides that want one template in the first cell.
struct GuideHero {
  int32_t guideId;
  int32_t templateId;
};
constexpr GuideHero kGuideHeroes[] = {{8, 80000009}, {38, 80400007}};

// Rotating instead of swapping keeps the order of the others: moving C in A, B, C, D gives C, A,
// B, D. Only the first hero with the template moves.
void MoveToFront(std::vector<std::shared_ptr<HeroVo>>& heroes, int32_t templateId) {
  auto at = std::find_if(heroes.begin(), heroes.end(),
                         [templateId](const std::shared_ptr<HeroVo>& h) { return h && h->templateId == templateId; });
  // A hero the player does not own (or the filters left out) moves nothing.
  if (at != heroes.end()) std::rotate(heroes.begin(), at, at + 1);
}

}  // namespace

// ---- Cell.

Prefab::Node HeroListCell::Body(const std::string& name) {
  VEYRUN_HOTFIX(&HeroListCell::Body, name);
  using namespace Prefab;
  using C = HeroListCell;
  // Five stars 30 apart, from -60 to 60, so the row is centred on its node.
  std::vector<Node> stars;
  for (int i = 0; i < 5; ++i)
    stars.push_back(Node("star" + std::to_string(i)).At(-60.0f + 30.0f * static_cast<float>(i), 0)
                        .Add(Sprite().Size(28, 28), &C::imgStars));
  // The visible parts sit under "objView", apart from the root that carries the collider and the
  // script. ShowView can thus hide the content without switching off the cell object itself.
  return Node(name)
      .Add(Widget().Size(200, 280))
      .Add(BoxCollider({200, 280, 0}))
      .Children({
          Node("objView")
              .Bind(&C::objView)
              .Children({
                  Node("imgIcon").Add(Texture().Size(180, 260), &C::imgIcon),
                  Node("imgColor").Add(Sprite().Size(200, 280), &C::imgColor),
                  Node("imgColor2").At(0, -110).Add(Sprite().Size(200, 60), &C::imgColor2),
                  Node("txtName").At(0, -110).Add(Label().Size(180, 30), &C::txtName),
                  Node("objYiShangZhen").At(70, 110).Add(Sprite().Size(50, 50)).Bind(&C::objYiShangZhen),
                  Node("imgWeiJie").At(-70, 110).Add(Sprite().Size(50, 50), &C::imgWeiJie),
                  Node("txtWeiJie").At(-70, 80).Add(Label().Size(50, 24), &C::txtWeiJie),
                  Node("stars").At(0, -80).Children(std::move(stars)),
                  Node("widgetZhanLi")
                      .At(0, -135)
                      .Add(Widget().Size(180, 30), &C::widgetZhanLi)
                      .Children({
                          Node("imgZhanLi").Add(Sprite().Size(30, 30), &C::imgZhanLi),
                          Node("txtZhanLi").Add(Label().Size(100, 30), &C::txtZhanLi),
                      }),
                  Node("redPoint").At(90, 130).Add(Sprite().Size(24, 24)).Bind(&C::redPoint),
              }),
      });
}

// Only colours 1 to 4 have frames. ShowStatic recognises the default pair by its first character
// and then leaves both sprites alone, so the two must change together.
std::array<const char*, 2> HeroListCell::ColorFrames(int32_t color) {
  VEYRUN_HOTFIX(&HeroListCell::ColorFrames, color);
  switch (color) {
    case 1:
      return {"HBLB_21", "HBLB_21a"};
    case 2:
      return {"HBLB_20", "HBLB_20a"};
    case 3:
      return {"HBLB_2", "HBLB_2a"};
    case 4:
      return {"HBLB_1", "HBLB_1a"};
    default:
      return {"", ""};
  }
}

// Collects the icon and the number that ShowView centres as one group, icon first. The list is
// cleared beforehand, so a repeated call does not enter them twice.
void HeroListCell::Awake() {
  VEYRUN_HOTFIX(&HeroListCell::Awake, this);
  zhanliWidgets.clear();
  if (Ui::Sprite* icon = imgZhanLi.Get()) zhanliWidgets.push_back(icon);
  if (Ui::Label* text = txtZhanLi.Get()) zhanliWidgets.push_back(text);
  // The handler holds a tracked reference instead of `this`, so a click that arrives after the
  // cell is destroyed finds null and does nothing.
  Engine::Ref<HeroListCell> self(this);
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (HeroListCell* cell = self.Get()) cell->BtnClick(clicked);
  });
}

void HeroListCell::Start() {
  VEYRUN_HOTFIX(&HeroListCell::Start, this);
  SubscribeAll(this, kCellEvents, true);
  // OnDestroy reads this flag, because a cell destroyed before its Start ran has no subscriptions
  // to remove.
  subscribed_ = true;
}

void HeroListCell::OnDestroy() {
  VEYRUN_HOTFIX(&HeroListCell::OnDestroy, this);
  if (subscribed_) SubscribeAll(this, kCellEvents, false);
  subscribed_ = false;
}

// Null is a normal argument: it marks an unused slot at the end of the list. The static part goes
// first because it switches the cell object on or off and shows what depends on the template
// alone; ShowView then fills in what server replies can change.
void HeroListCell::Create(std::shared_ptr<HeroVo> hero) {
  VEYRUN_HOTFIX(&HeroListCell::Create, this, hero);
  heroVo = std::move(hero);
  staticHeroVo = heroVo ? heroVo->staticHeroVo() : nullptr;
  ShowStatic();
  ShowView({});
}

void HeroListCell::ShowStatic() {
  VEYRUN_HOTFIX(&HeroListCell::ShowStatic, this);
  assetHandles.NewShow();
  if (!heroVo) {
    // Hiding the whole object also takes its collider away, so an empty slot cannot be clicked.
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  const StaticHeroVo* row = staticHeroVo;
  // The name is written before the check for a missing row, so the cell does not keep the name of
  // the hero it showed earlier.
  if (Ui::Label* name = txtName.Get()) name->text = row ? row->name : "";
  if (!row) return;
  // The template's icon is only ever a key of the asset manifest.
  assetHandles.LoadTexture(ResourcePathStartDefine::GetHeroKaPaiIcon(row->icon), imgIcon);
  const std::array<const char*, 2> frames = ColorFrames(row->color);
  if (frames[0][0] == '\0') {
    Engine::Debug::LogError("HeroListCell: template " + std::to_string(row->id) + " has colour " +
                            std::to_string(row->color) + "; the frames stay as they were");
    return;
  }
  if (Ui::Sprite* frame = imgColor.Get()) frame->spriteName = frames[0];
  if (Ui::Sprite* frame = imgColor2.Get()) frame->spriteName = frames[1];
}

// Serves both Create and the hero reply, hence the unused payload. It reads everything from
// `heroVo` again and can be repeated at will.
void HeroListCell::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroListCell::ShowView, this, unused);
  Engine::GameObject* view = objView.Get();
  // The event can reach a cell whose slot is empty, since subscriptions do not depend on having a
  // hero.
  if (!heroVo) {
    if (view) view->SetActive(false);
    return;
  }
  if (view) view->SetActive(true);
  // Most replies leave a cell's power as it was: the row is laid out again only when it changed.
  Ui::Label* power = txtZhanLi.Get();
  std::string powerText = std::to_string(heroVo->zhanli);
  // The flag forces the first layout even when the label already happens to hold the same text;
  // comparing texts alone would leave that cell uncentred. Without a label there is nothing to
  // compare, so the layout runs each time.
  if (!power || !zhanLiLaidOut_ || power->text != powerText) {
    if (power) power->text = std::move(powerText);
    if (Ui::Widget* box = widgetZhanLi.Get()) UITool::SetWidgetCenter(box, zhanliWidgets, true, 5);
    zhanLiLaidOut_ = true;
  }
  // One rank row feeds both parts of the badge: `lLevel` picks the icon and `sLevel` is the number
  // below it. Without a row both are cleared, so no earlier hero's rank remains.
  const StaticHeroWeiJieVo* rank = HeroDisplay::RankRow(*heroVo, Gaps());
  if (Ui::Sprite* badge = imgWeiJie.Get()) badge->spriteName = rank ? AITool::GetWeiJieIcon(rank->lLevel) : "";
  if (Ui::Label* step = txtWeiJie.Get()) step->text = rank ? std::to_string(rank->sLevel) : "";
  HeroDisplay::ShowStars(imgStars, *heroVo, Gaps());
  if (Engine::GameObject* mark = objYiShangZhen.Get()) mark->SetActive(HeroDisplay::InFormation(*heroVo));
  UpdateRedpoint({});
}

// Finds the set of logged gaps this cell should use. The roster's set is preferred because it is
// shared by its cells: a hero drawn by another cell after scrolling or filtering is then not
// logged again.
HeroDisplay::LoggedGaps& HeroListCell::Gaps() {
  if (HeroListPanel* roster = roster_.Get()) return roster->loggedGaps;
  // The search climbs from the parent and keeps the roster it finds, so later calls skip the walk.
  // A failed search is not remembered; a cell attached to a roster afterwards still finds it, and
  // until then uses its own set.
  for (Engine::Transform* at = transform()->parent(); at; at = at->parent())
    if (HeroListPanel* roster = at->gameObject()->GetComponent<HeroListPanel>()) {
      roster_ = roster;
      return roster->loggedGaps;
    }
  return ownGaps_;
}

// A hero in the main formation gets the dot for any growth tip, or when a gem can be synthesised
// and its level has reached `baoShiOpenLevel`. Outside the formation only three tips count. A hero
// with nothing but `equipTip` set therefore shows the dot while in the formation and loses it when
// taken out.
void HeroListCell::UpdateRedpoint(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroListCell::UpdateRedpoint, this, unused);
  if (!heroVo) return;
  const HeroVo& h = *heroVo;
  bool dot = false;
  if (HeroDisplay::InFormation(h)) {
    dot = HeroDisplay::AnyTip(h) ||
          (HeroScreenFactsSeam::Get().CanSynthesiseGem() && h.level >= HeroModel::baoShiOpenLevel);
  } else {
    dot = h.starTip || h.qingyiTip || h.baoshiTip;
  }
  if (Engine::GameObject* point = redPoint.Get()) point->SetActive(dot);
}

void HeroListCell::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&HeroListCell::BtnClick, this, btn);
  // Only clicks on the cell's own object count, and an empty slot has nothing to open.
  if (btn != gameObject() || !heroVo) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The callback gets its own shared pointer, because by the time the screen is created this cell
  // may show another hero or be gone. The hero clicked is the one opened.
  std::shared_ptr<HeroVo> hero = heroVo;
  ui->CreateAsync(PANEL_ID::HeroPanel, [hero](Engine::GameObject* go) {
    if (HeroPanel* panel = go ? go->GetComponent<HeroPanel>() : nullptr) panel->Create(hero.get());
  });
}

// ---- Row.

Prefab::Node HeroListBar::Describe() {
  VEYRUN_HOTFIX(&HeroListBar::Describe);
  using namespace Prefab;
  using B = HeroListBar;
  return Node("HeroListBar")
      .Add(Widget().Size(660, 300), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Children({
          HeroListCell::Body("cell0").At(-kCellPitch, 0).Add(Script<HeroListCell>(), &B::cell0),
          HeroListCell::Body("cell1").At(0, 0).Add(Script<HeroListCell>(), &B::cell1),
          HeroListCell::Body("cell2").At(kCellPitch, 0).Add(Script<HeroListCell>(), &B::cell2),
      });
}

// The base class gets the payload first, then the row is spread over the three cells. A payload of
// another type is logged and treated as three empty slots, which clears whatever the cells showed
// before.
void HeroListBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&HeroListBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const HeroListRow* row = data.As<HeroListRow>();
  if (!row) Engine::Debug::LogError("HeroListBar: row data that is no row of heroes; the row is empty");
  const Engine::Ref<HeroListCell>* cells[] = {&cell0, &cell1, &cell2};
  for (size_t k = 0; k < 3; ++k)
    if (HeroListCell* cell = cells[k]->Get()) cell->Create(row ? (*row)[k] : nullptr);
}

// ---- Screen.

Prefab::Node HeroListPanel::Describe() {
  VEYRUN_HOTFIX(&HeroListPanel::Describe);
  using namespace Prefab;
  using P = HeroListPanel;
  std::vector<Node> races;
  // Four race buttons 80 apart, from -240 to 0. Each carries its position as `index`, the number
  // by which a choice is told apart.
  for (int i = 0; i < 4; ++i)
    races.push_back(Node("btn" + std::to_string(i))
                        .At(-240.0f + 80.0f * static_cast<float>(i), 0)
                        .Add(Sprite().Size(70, 40))
                        .Add(Button())
                        .Add(Script<SelectBtn>([i](SelectBtn& b) { b.index = i; }), &SelectGroup::selects));
  return Node("HeroListPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        // The setup function runs on the panel script, giving it both forms of its identity, the
        // name and the number.
        panel.panelIdString = "HeroListPanel";
        panel.intPanelId = PANEL_ID::HeroListPanel;
      }))
      .Children({
          HeroDisplay::BackButton(),
          HeroFilter::Box(280, 520).Add(Script<SelfCheckBox>(), &P::checkAll),
          Node("selectGroupZhongZu").At(0, 520).Add(Script<SelectGroup>(), &P::selectGroupZhongZu).Children(std::move(races)),
          HeroFilter::Group("selectGroupZhiYe", 460, 7).Add(Script<SelectGroup>(), &P::selectGroupZhiYe),
          Node("topPoint").At(0, 420).Bind(&P::topPoint),
          Node("btmPoint").At(0, -560).Bind(&P::btmPoint),
          Node("scrollView")
              .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
                panel.SetAuthoredDepth(1);
                panel.clipping = Ui::Panel::Clipping::SoftClip;
                // This is the authored size only: 980 is the distance between "topPoint" at 420
                // and "btmPoint" at -560, and Fit replaces the height at run time. "Content" at
                // 490, half of that, starts at the upper edge.
                panel.SetBaseClipRegion({0, 0, 680, 980});
              }))
              .Add(ScrollView())
              .Add(Script<EndlessScrollView>(), &P::scrollView)
              .Children({Node("Content").At(0, 490).Bind(&EndlessScrollView::dragObject)}),
      });
}

// Stretches the list between the two markers, less the notch at the top. With both parents at 0
// and a notch of 40, the height is (420 - 40) + 560 = 940 and the centre -560 + 470 = -90, which
// puts the upper edge at 380. If the list or a marker is missing, the authored size stays.
void HeroListPanel::Fit() {
  VEYRUN_HOTFIX(&HeroListPanel::Fit, this);
  EndlessScrollView* list = scrollView.Get();
  Engine::Transform* top = topPoint.Get();
  Engine::Transform* bottom = btmPoint.Get();
  if (!list || !top || !bottom) return;
  // Adds the parent's offset, so the two markers can be compared even when they hang under
  // different parents.
  const auto heightOf = [](Engine::Transform* marker) {
    Engine::Transform* parent = marker->parent();
    return (parent ? parent->localPosition().y : 0.0f) + marker->localPosition().y;
  };
  const float height =
      (heightOf(top) - static_cast<float>(NotichFit::GetHeight())) - heightOf(bottom);
  if (Ui::Panel* clip = list->panel.Get()) {
    Ui::ClipRegion region = clip->baseClipRegion();
    region.height = height;
    clip->SetBaseClipRegion(region);
  }
  const Engine::Vector3 at = list->transform()->localPosition();
  list->transform()->SetLocalPosition({at.x, bottom->localPosition().y + height / 2, at.z});
  // Comes last, since the list has to measure itself against the new clip height and position.
  list->Resize();
}

// The order matters: the list area is fitted before any row is made, the filter controls are bound
// and reset, then the heroes are loaded and sorted, and only then is the first list built.
void HeroListPanel::Start() {
  VEYRUN_HOTFIX(&HeroListPanel::Start, this);
  BasePanel::Start();
  Fit();
  HeroFilter::Bind(this);
  if (SelectGroup* races = selectGroupZhongZu.Get()) races->SetIndex(-1);
  if (SelectGroup* classes = selectGroupZhiYe.Get()) classes->SetIndex(-1);
  SelfCheckBox* box = checkAll.Get();
  if (box) box->SetSelected(true);
  // Clearing first matters because the list is static: without a hero model it would still show
  // the heroes of an earlier opening.
  nowList.clear();
  if (HeroModel* heroes = ModelOf(&ModelSet::heroModel)) nowList = heroes->heros;
  // Nulls must go before the sort, whose comparison dereferences both pointers.
  std::erase(nowList, nullptr);
  // Stable, so heroes that SortHero ranks equal keep the model's order. Only this copy of the list
  // is sorted.
  std::stable_sort(nowList.begin(), nowList.end(), [](const std::shared_ptr<HeroVo>& a, const std::shared_ptr<HeroVo>& b) {
    return SortTool::SortHero(*a, *b) < 0;
  });
  // With a check box, the first build takes the same path as a tap on it, so the filter values and
  // the controls start in agreement. Without one the list is built directly.
  if (box)
    OnCheck(box);
  else
    Rebuild(true);
  // Announced last, so a listener finds the rows already built.
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
}

void HeroListPanel::OnCheck(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&HeroListPanel::OnCheck, this, box);
  // When Check returns false the list is left as it is, including its scroll position.
  if (!HeroFilter::Check(box, selectGroupZhongZu.Get(), selectGroupZhiYe.Get(), nowZhongZu, nowZhiYe)) return;
  Rebuild(true);
}

// The pick goes through HeroFilter together with the "all" box. The list restarts at the top, as
// the old offset has no meaning for a different selection.
void HeroListPanel::OnSelectZongZu(int32_t index) {
  VEYRUN_HOTFIX(&HeroListPanel::OnSelectZongZu, this, index);
  HeroFilter::PickRace(checkAll.Get(), index, nowZhongZu);
  Rebuild(true);
}

void HeroListPanel::OnSelectZhiYe(int32_t index) {
  VEYRUN_HOTFIX(&HeroListPanel::OnSelectZhiYe, this, index);
  HeroFilter::PickClass(checkAll.Get(), selectGroupZhiYe.Get(), index, nowZhiYe);
  Rebuild(true);
}

// Passes `fromTop` to ShowView through a field, because ShowView has the signature of an event
// handler and no room for it. The field is reset right after, so a ShowView called from elsewhere
// keeps the player's scroll position.
void HeroListPanel::Rebuild(bool fromTop) {
  VEYRUN_HOTFIX(&HeroListPanel::Rebuild, this, fromTop);
  moveToTop = fromTop;
  ShowView({});
  moveToTop = false;
}

// Builds the rows anew from `nowList`. It does not read the hero model again, so heroes gained
// since Start are not added here.
void HeroListPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroListPanel::ShowView, this, unused);
  std::vector<std::shared_ptr<HeroVo>> shown;
  for (const std::shared_ptr<HeroVo>& hero : nowList)
    if (hero && HeroFilter::Passes(*hero, nowZhongZu, nowZhiYe)) shown.push_back(hero);
  // Reorders only the filtered copy, so the guide's order ends with this build and does not leak
  // into the sorted list.
  GuideSpecialFunc(shown);
  // Rounds up to whole rows: seven heroes at three to a row give (7 + 2) / 3 = 3. Short or empty
  // lists are padded to `kMinRows`, and the unfilled slots stay null, which hides their cells.
  const size_t rowCount = std::max<size_t>(kMinRows, (shown.size() + kPerRow - 1) / kPerRow);
  rows_.assign(rowCount, HeroListRow{});
  // Hero 4 of a three-wide list lands in row 1, slot 1; both count from 0.
  for (size_t i = 0; i < shown.size(); ++i) rows_[i / kPerRow][i % kPerRow] = shown[i];
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  const Ui::Panel* clip = list->panel.Get();
  // Read before Remove, because the offset describes the old rows and is needed again once the new
  // ones are in place.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  for (const HeroListRow& row : rows_) list->AddChild(HeroListBar::kPrefabPath, Payload::Of(row));
  if (moveToTop)
    list->MoveToIndex(0);
  else
    list->MoveToOffset(offset);
}

// Brings the heroes a guide is about to the front. A running tutorial step is looked at first and
// excludes the goal guide, even when the step names no hero in the table.
void HeroListPanel::GuideSpecialFunc(std::vector<std::shared_ptr<HeroVo>>& heroList) {
  VEYRUN_HOTFIX(&HeroListPanel::GuideSpecialFunc, this, heroList);
  const GuideCommonManagerBase::StepState step = GuideSeam::Get().NowGuideStep();
  if (step.guideOpenId >= 0 || step.nowStep >= 0) {
    // A running tutorial step decides alone; the goal guide waits.
    for (const GuideHero& g : kGuideHeroes)
      if (g.guideId == step.guideOpenId) MoveToFront(heroList, g.templateId);
    return;
  }
  IHeroScreenFacts& facts = HeroScreenFactsSeam::Get();
  const int32_t id = facts.GoalGuideId();
  const int32_t param = facts.GoalGuideParam(id, 1);
  // Each goal below needs a level or a template id, so a parameter under 1 means there is nothing
  // to sort by.
  if (param < 1) return;
  // Stores the slot before sorting, since the comparison reads `specialParam` and `specialLevel`
  // from the panel. Both have to be set by then and must not change during the sort.
  const auto byEquip = [this, &heroList](int32_t slot) {
    specialParam = slot;
    std::stable_sort(heroList.begin(), heroList.end(),
                     [this](const std::shared_ptr<HeroVo>& a, const std::shared_ptr<HeroVo>& b) {
                       return SortHeroBySpecialEquipLevel(*a, *b) < 0;
                     });
  };
  switch (id) {
    case 2:
    case 20:
    case 21:
      specialLevel = param;
      // Goals 2, 20 and 21 map to slots 0, 1 and 2, which SortHeroBySpecialEquipLevel turns into
      // weapon, clothing and accessory levels; the parameter is the level to reach.
      byEquip(id == 2 ? 0 : (id == 20 ? 1 : 2));
      break;
    case 24:
      specialLevel = param;
      std::stable_sort(heroList.begin(), heroList.end(),
                       [this](const std::shared_ptr<HeroVo>& a, const std::shared_ptr<HeroVo>& b) {
                         return SortHeroBySpecialLevel(*a, *b) < 0;
                       });
      break;
    case 7:
      // Here the parameter is a template id, not a level.
      MoveToFront(heroList, param);
      break;
    default:
      break;
  }
}

// Compares in four steps: formation heroes first, then those still below `specialLevel`, then
// higher power, then higher index. With a target of 10, a hero at 9 comes before a stronger one at
// 12, because the weaker one still has the goal ahead. Levels count only as below or not below, so
// 3 and 9 are equal at that step and power decides.
int32_t HeroListPanel::SpecialOrder(const HeroVo& h1, const HeroVo& h2, int32_t level1, int32_t level2) {
  VEYRUN_HOTFIX(&HeroListPanel::SpecialOrder, this, h1, h2, level1, level2);
  const bool in1 = HeroDisplay::InFormation(h1);
  const bool in2 = HeroDisplay::InFormation(h2);
  if (in1 != in2) return in1 ? -1 : 1;
  const bool below1 = level1 < specialLevel;
  const bool below2 = level2 < specialLevel;
  if (below1 != below2) return below1 ? -1 : 1;
  if (h1.zhanli != h2.zhanli) return h1.zhanli > h2.zhanli ? -1 : 1;
  // The index settles equal power, so 0 is left for two entries with the same index and the order
  // does not change between builds.
  if (h1.index != h2.index) return h1.index > h2.index ? -1 : 1;
  return 0;
}

int32_t HeroListPanel::SortHeroBySpecialLevel(const HeroVo& h1, const HeroVo& h2) {
  VEYRUN_HOTFIX(&HeroListPanel::SortHeroBySpecialLevel, this, h1, h2);
  return SpecialOrder(h1, h2, h1.level, h2.level);
}

int32_t HeroListPanel::SortHeroBySpecialEquipLevel(const HeroVo& h1, const HeroVo& h2) {
  VEYRUN_HOTFIX(&HeroListPanel::SortHeroBySpecialEquipLevel, this, h1, h2);
  // Any slot other than 0 or 1 reads `shipinLevel`, so a further slot needs its own branch here.
  const auto levelOf = [this](const HeroVo& h) {
    return specialParam == 0 ? h.wuqiLevel : (specialParam == 1 ? h.yifuLevel : h.shipinLevel);
  };
  return SpecialOrder(h1, h2, levelOf(h1), levelOf(h2));
}

}  // namespace Veyrun
