/*
 * Builds and runs the gem page: worn gems in slots above, the bag in a scrolling grid below.
 * Create or a subscribed event redraws the slots from the hero and the grid from the gem model,
 * and each cell gets a callback leading back to the page. A click on a bag gem opens the info
 * card, which is handed the page's OnChaRu; that sends a set request or, when the slots are full,
 * enters replace mode. In that mode a click on a slot goes to OnItemClick, which sends the replace
 * request. Configing ties the two halves together, since the slots read it to choose between
 * replacing and opening the card.
 */
#include "ui/hero/gem/HeroBaoShiComponent.h"

#include <algorithm>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/hero/BaoShiModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/hero/HeroStaticInfoComponent.h"
#include "ui/hero/IHeroScreenFacts.h"
#include "ui/hero/gem/HeroBaoShiInfoPanel.h"

namespace Veyrun {

bool HeroBaoShiComponent::Configing = false;

namespace {

using P = HeroBaoShiComponent;
using GemDisplay::Gem;

// Start and OnDestroy both pass this table, so an entry added here is subscribed and unsubscribed
// together. A gem reply redraws the whole page, a hero update only the slots, and a finished
// synthesis only the grid.
constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_BAOSHI, &P::ShowView},
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &P::OnRoleHero},
    {GameEventTypeDefine::BAOSHI_HECHENG, &P::OnHeCheng},
};

constexpr float kItemPitch = 105;
constexpr int kItemRowHeight = 110;
constexpr int kGridHeight = 560;

// Opens the gem card on `gem`; `onChaRu` only for a bag gem.
void OpenInfo(const Gem& gem, GemDisplay::GemCallback onChaRu) {
  // The panel arrives later, so the callback captures the shared pointer by value; the gem stays
  // alive even if the bag or slot lets go of it meanwhile.
  UIManager* ui = UIManager::Instance();
  if (!ui || !gem) return;
  ui->CreateAsync(PANEL_ID::HeroBaoShiInfoPanel, [gem, onChaRu](Engine::GameObject* go) {
    if (auto* panel = go ? go->GetComponent<HeroBaoShiInfoPanel>() : nullptr) panel->Create(gem, onChaRu);
  });
}

Prefab::Node PageButton(const std::string& name, float x, float y, Engine::Ref<Engine::GameObject> P::*field,
                    std::vector<Prefab::Node> children = {}) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, y)
                       .Add(Widget().Size(180, 64))
                       .Add(BoxCollider({180, 64, 0}))
                       .Add(Prefab::Button())
                       .Bind(field)
                       .Children(std::move(children)));
}

}  // namespace

// ---- Slot.

Prefab::Node HeroBaoShiCell::Body(const std::string& name) {
  // objActive and objNone are alternatives: Create shows one and hides the other, depending on
  // whether the slot has a gem.
  VEYRUN_HOTFIX(&HeroBaoShiCell::Body, name);
  using namespace Prefab;
  using C = HeroBaoShiCell;
  return Node(name)
      .Add(Widget().Size(150, 150))
      .Add(BoxCollider({150, 150, 0}))
      .Children({
          Node("objActive")
              .Bind(&C::objActive)
              .Children({
                  Node("imgColor").Add(Sprite().Size(150, 150), &C::imgColor),
                  Node("imgIcon").Add(Texture().Size(100, 100), &C::imgIcon),
                  Node("txtDesc").At(0, -110).Add(Label().Size(160, 60), &C::txtDesc),
              }),
          Node("objNone").Add(Sprite().Size(150, 150)).Bind(&C::objNone),
      });
}

void HeroBaoShiCell::Awake() {
  VEYRUN_HOTFIX(&HeroBaoShiCell::Awake, this);
  // The handler holds a Ref instead of `this` and checks it on each click, so a click that finds
  // no cell does nothing.
  Engine::Ref<HeroBaoShiCell> self(this);
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (HeroBaoShiCell* cell = self.Get()) cell->BtnClick(clicked);
  });
}

// Runs again on each redraw, so it has to reset whatever the last gem left behind. An empty slot
// returns early and keeps its old icon and text, hidden under objActive.
void HeroBaoShiCell::Create(Gem gem, GemDisplay::GemCallback callback) {
  VEYRUN_HOTFIX(&HeroBaoShiCell::Create, this, gem, callback);
  baoShiVo = std::move(gem);
  onClick = std::move(callback);
  assetHandles.NewShow();
  ShowObject(objActive, baoShiVo != nullptr);
  ShowObject(objNone, baoShiVo == nullptr);
  if (!baoShiVo) return;
  const StaticBaoShiVo* row = GemDisplay::Row(*baoShiVo, &loggedGaps_, "HeroBaoShiCell");
  // Cleared before loading, so a gem without a row doesn't keep the picture of the gem shown
  // before it.
  if (Ui::Texture* icon = imgIcon.Get()) icon->mainTexture.clear();
  if (row) assetHandles.LoadSizedTexture(GemDisplay::SlotIconPath(*row), {imgIcon});
  if (Ui::Sprite* frame = imgColor.Get()) frame->spriteName = GemDisplay::SlotFrame(row ? row->color : 0);
  if (Ui::Label* desc = txtDesc.Get()) desc->text = GemDisplay::AttributeLines(baoShiVo->atts);
}

// In replace mode the click names the gem to be replaced and goes to the page; otherwise it opens
// the card. The null callback marks the gem as worn, with nothing to insert. Empty slots ignore
// clicks in both modes.
void HeroBaoShiCell::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&HeroBaoShiCell::BtnClick, this, btn);
  if (btn != gameObject() || !baoShiVo) return;
  if (HeroBaoShiComponent::Configing) {
    if (onClick) onClick(baoShiVo);
    return;
  }
  OpenInfo(baoShiVo, nullptr);
}

// ---- Candidate.

Prefab::Node HeroBaoShiItemCell::Body(const std::string& name) {
  VEYRUN_HOTFIX(&HeroBaoShiItemCell::Body, name);
  using namespace Prefab;
  using C = HeroBaoShiItemCell;
  return Node(name)
      .Add(Widget().Size(100, 100))
      .Add(BoxCollider({100, 100, 0}))
      .Children({
          Node("imgIcon").Add(Texture().Size(90, 90), &C::imgIcon),
          Node("imgColor").Add(Sprite().Size(100, 100), &C::imgColor),
          Node("objLock").At(35, 35).Add(Sprite().Size(24, 24)).Bind(&C::objLock),
      });
}

void HeroBaoShiItemCell::Awake() {
  VEYRUN_HOTFIX(&HeroBaoShiItemCell::Awake, this);
  Engine::Ref<HeroBaoShiItemCell> self(this);
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (HeroBaoShiItemCell* cell = self.Get()) cell->BtnClick(clicked);
  });
}

void HeroBaoShiItemCell::Create(Gem gem, GemDisplay::GemCallback callback) {
  VEYRUN_HOTFIX(&HeroBaoShiItemCell::Create, this, gem, callback);
  baoShiVo = std::move(gem);
  onChaRu = std::move(callback);
  assetHandles.NewShow();
  // A null gem hides the whole cell, which is how the unused places of a last, partly filled row
  // disappear.
  gameObject()->SetActive(baoShiVo != nullptr);
  if (!baoShiVo) return;
  ShowObject(objLock, baoShiVo->suo);
  // The page has logged a gem without a row already.
  const StaticBaoShiVo* row = baoShiVo->staticBaoShiVo();
  if (Ui::Texture* icon = imgIcon.Get()) icon->mainTexture.clear();
  if (row) assetHandles.LoadTexture(GemDisplay::IconPath(*row), imgIcon);
  const int32_t quality = row ? row->color : 0;
  if (quality <= 7)
    if (Ui::Sprite* frame = imgColor.Get()) frame->spriteName = GemDisplay::RarityFrame(quality);
}

// Unlike a slot, a bag cell doesn't look at Configing: a click opens the card in replace mode too,
// and the card can then put another gem in waiting through onChaRu.
void HeroBaoShiItemCell::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&HeroBaoShiItemCell::BtnClick, this, btn);
  if (btn != gameObject() || !baoShiVo) return;
  OpenInfo(baoShiVo, onChaRu);
}

// ---- Grid row.

Prefab::Node HeroBaoShiItemBar::Describe() {
  VEYRUN_HOTFIX(&HeroBaoShiItemBar::Describe);
  using namespace Prefab;
  using B = HeroBaoShiItemBar;
  // The order here has to match the one in Create, where entry i takes gem i of the row. Centres
  // run from 105 * -2.5 = -262.5 to 262.5, so the six cells sit evenly around the middle of the
  // bar.
  Engine::Ref<HeroBaoShiItemCell> B::*fields[] = {&B::cell0, &B::cell1, &B::cell2, &B::cell3, &B::cell4, &B::cell5};
  std::vector<Node> cells;
  for (size_t i = 0; i < kPerRow; ++i)
    cells.push_back(std::move(HeroBaoShiItemCell::Body("cell" + std::to_string(i))
                                  .At(kItemPitch * (static_cast<float>(i) - 2.5f), 0)
                                  .Add(Script<HeroBaoShiItemCell>(), fields[i])));
  return Node("HeroBaoShiItemBar")
      .Add(Widget().Size(660, kItemRowHeight), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Children(std::move(cells));
}

// Each of the six cells is filled on every call, with null where there is no gem, so nothing from
// an earlier row stays visible. Data of the wrong type takes the same path and hides all six.
void HeroBaoShiItemBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&HeroBaoShiItemBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const HeroBaoShiItemRow* row = data.As<HeroBaoShiItemRow>();
  if (!row) Engine::Debug::LogError("HeroBaoShiItemBar: row data that is no row of gems; the row is empty");
  const Engine::Ref<HeroBaoShiItemCell>* fields[] = {&cell0, &cell1, &cell2, &cell3, &cell4, &cell5};
  for (size_t i = 0; i < kPerRow; ++i)
    if (HeroBaoShiItemCell* cell = fields[i]->Get())
      cell->Create(row ? row->gems[i] : nullptr, row ? row->onChaRu : nullptr);
}

// ---- Page.

Prefab::Node HeroBaoShiComponent::Describe() {
  VEYRUN_HOTFIX(&HeroBaoShiComponent::Describe);
  using namespace Prefab;
  std::vector<Node> slots;
  // Four slots, 160 apart, at x -240, -80, 80 and 240. Each is bound into `cells`, and ShowCell
  // pairs them with the hero's gems by index.
  for (int i = 0; i < static_cast<int>(GemDisplay::kMaxHeroGems); ++i)
    slots.push_back(std::move(HeroBaoShiCell::Body("cell" + std::to_string(i))
                                  .At(-240.0f + 160.0f * static_cast<float>(i), 0)
                                  .Add(Script<HeroBaoShiCell>(), &P::cells)));
  Node root = Node("HeroBaoShiComponent").Add(Script<P>());
  root.Children({
      HeroStaticInfoComponent::Describe().At(-200, 520),
      Node("cellPanel").At(0, 300).Add(Panel(0), &P::cellPanel).Children(std::move(slots)),
      Node("scrollView")
          .At(0, -60)
          .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
            panel.SetAuthoredDepth(1);
            panel.clipping = Ui::Panel::Clipping::SoftClip;
            panel.SetBaseClipRegion({0, 0, 680, kGridHeight});
          }))
          .Add(ScrollView())
          .Add(Script<EndlessScrollView>(), &P::scrollView)
          .Children({Node("Content").At(0, kGridHeight / 2.0f).Bind(&EndlessScrollView::dragObject)}),
      PageButton("btnHeCheng", -220, -420, &P::btnHeCheng,
             {Node("ptHeCheng").At(80, 25).Add(Sprite().Size(24, 24)).Bind(&P::ptHeCheng).Inactive()}),
      PageButton("btnYiJianXieXia", 0, -420, &P::btnYiJianXieXia),
      PageButton("btnCancelConfig", 220, -420, &P::btnCancelConfig),
  });
  // The header describes itself in its own class, so its field is bound by node name once the tree
  // is built; renaming that node means changing this string too.
  root.BindAt("HeroStaticInfoComponent", &P::staticInfoComponent);
  return root;
}

// Leaves replace mode first: Configing is static and would otherwise carry over from an earlier
// page, with the cancel button hidden and no gem waiting here.
void HeroBaoShiComponent::Start() {
  VEYRUN_HOTFIX(&HeroBaoShiComponent::Start, this);
  ShowObject(btnCancelConfig, false);
  Configing = false;
  SubscribeAll(this, kEvents, true);
  started_ = true;
  Engine::Ref<P> self(this);
  for (Engine::GameObject* button : {btnHeCheng.Get(), btnYiJianXieXia.Get(), btnCancelConfig.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* page = self.Get()) page->BtnClick(clicked);
    });
  // The grid and the slots sit above the detail screen they are shown in.
  UIManager* ui = UIManager::Instance();
  Engine::GameObject* host = ui ? ui->GetPanelById(PANEL_ID::HeroPanel) : nullptr;
  if (Ui::Panel* hostPanel = host ? host->GetComponent<Ui::Panel>() : nullptr) {
    EndlessScrollView* list = scrollView.Get();
    // Depths are relative to the host panel: with the host at 20 the grid gets 21 and the slots
    // 32, so the slots draw over the grid. Without a host the authored depths stay.
    if (Ui::Panel* clip = list ? list->panel.Get() : nullptr) clip->depth = hostPanel->depth + 1;
    if (Ui::Panel* slots = cellPanel.Get()) slots->depth = hostPanel->depth + 12;
  }
}

void HeroBaoShiComponent::OnDestroy() {
  VEYRUN_HOTFIX(&HeroBaoShiComponent::OnDestroy, this);
  // A page destroyed before Start ran has subscribed to nothing, so there is nothing to undo.
  if (started_) SubscribeAll(this, kEvents, false);
  started_ = false;
}

// The hero is kept as a plain pointer that the page doesn't own. A null hero is allowed: the slots
// come out empty and the header keeps what it showed.
void HeroBaoShiComponent::Create(HeroVo* hero) {
  VEYRUN_HOTFIX(&HeroBaoShiComponent::Create, this, hero);
  heroVo = hero;
  ShowCell();
  ShowScrollView();
  ShowRedPoint();
  if (HeroStaticInfoComponent* header = staticInfoComponent.Get(); header && heroVo)
    header->Create(heroVo->staticHeroVo());
}

void HeroBaoShiComponent::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroBaoShiComponent::ShowView, this, unused);
  ShowCell();
  ShowScrollView();
  ShowRedPoint();
}

void HeroBaoShiComponent::OnRoleHero(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroBaoShiComponent::OnRoleHero, this, unused);
  ShowCell();
}

// The flag is raised only around this one call, so the grid jumps to the top after a synthesis,
// while other redraws keep the player's scroll position.
void HeroBaoShiComponent::OnHeCheng(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroBaoShiComponent::OnHeCheng, this, unused);
  moveToTop = true;
  ShowScrollView();
  moveToTop = false;
}

// Callers rely on a null hero counting as 0: a count above zero proves heroVo is set, and ShowCell
// and the take-off button use it without a further check.
size_t HeroBaoShiComponent::HeroGemCount() const {
  VEYRUN_HOTFIX(&HeroBaoShiComponent::HeroGemCount, this);
  return heroVo ? heroVo->baoshis.size() : 0;
}

void HeroBaoShiComponent::ShowRedPoint() {
  VEYRUN_HOTFIX(&HeroBaoShiComponent::ShowRedPoint, this);
  ShowObject(ptHeCheng, HeroScreenFactsSeam::Get().CanSynthesiseGem());
}

void HeroBaoShiComponent::ShowCell() {
  VEYRUN_HOTFIX(&HeroBaoShiComponent::ShowCell, this);
  Engine::Ref<P> self(this);
  const GemDisplay::GemCallback onItem = [self](const Gem& gem) {
    if (P* page = self.Get()) page->OnItemClick(gem);
  };
  // With three gems, slots 0 to 2 get a copy each and slot 3 gets null. The loop is bounded by the
  // slots, so gems beyond them are not drawn.
  const size_t count = HeroGemCount();
  for (size_t i = 0; i < cells.size(); ++i) {
    HeroBaoShiCell* cell = cells[i].Get();
    if (!cell) continue;
    // A slot holds its own copy: the hero's list is rebuilt by every hero update.
    cell->Create(i < count ? std::make_shared<BaoShiVo>(heroVo->baoshis[i]) : nullptr, onItem);
  }
  ShowObject(btnYiJianXieXia, count > 0);
}

// Rebuilds the rows from the model's bag and hands them to the list again. Without a model the
// list ends up empty.
void HeroBaoShiComponent::ShowScrollView() {
  VEYRUN_HOTFIX(&HeroBaoShiComponent::ShowScrollView, this);
  rows_.clear();
  Engine::Ref<P> self(this);
  const GemDisplay::GemCallback onChaRu = [self](const Gem& gem) {
    if (P* page = self.Get()) page->OnChaRu(gem);
  };
  if (BaoShiModel* model = GemDisplay::Model()) {
    std::vector<Gem>& bag = model->baoshis;
    // Sorts the model's own vector, not a copy, so other readers of the bag see the new order as
    // well.
    GemDisplay::SortForPage(bag);
    size_t at = 0;
    for (const Gem& gem : bag) {
      if (!gem) continue;
      GemDisplay::Row(*gem, &loggedGaps_, "HeroBaoShiComponent");
      // `at` counts only gems that exist, so null entries leave no holes. With eight gems, the
      // seventh (at = 6) opens a second row and the eighth goes to its place 1.
      if (at % HeroBaoShiItemBar::kPerRow == 0) rows_.push_back({{}, onChaRu});
      rows_.back().gems[at % HeroBaoShiItemBar::kPerRow] = gem;
      ++at;
    }
  }
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  const Ui::Panel* clip = list->panel.Get();
  // Read before Remove empties the list, so that the position can be restored after the rows are
  // added.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  for (const HeroBaoShiItemRow& row : rows_) list->AddChild(HeroBaoShiItemBar::kPrefabPath, Payload::Of(row));
  if (moveToTop)
    list->Init();
  else
    list->MoveToOffset(offset);
}

// With three gems worn the request goes out at once and replace mode stays untouched. With four
// nothing is sent yet: the gem waits in nowConfigBaoShiVo until a slot is clicked or the mode is
// cancelled.
void HeroBaoShiComponent::OnChaRu(const Gem& gem) {
  VEYRUN_HOTFIX(&HeroBaoShiComponent::OnChaRu, this, gem);
  if (!gem || !heroVo) return;
  if (HeroGemCount() < GemDisplay::kMaxHeroGems) {
    GemDisplay::Send(GemDisplay::kSet, gem->index, 0, heroVo->index);
    return;
  }
  ShowObject(btnCancelConfig, true);
  Configing = true;
  nowConfigBaoShiVo = gem;
}

void HeroBaoShiComponent::OnItemClick(const Gem& gem) {
  VEYRUN_HOTFIX(&HeroBaoShiComponent::OnItemClick, this, gem);
  if (!Configing || !gem) return;
  // The mode ends before the checks below, so the early return can't leave the page stuck in it.
  ShowObject(btnCancelConfig, false);
  Configing = false;
  if (!nowConfigBaoShiVo || !heroVo) {
    Engine::Debug::LogError("HeroBaoShiComponent: replace mode without a waiting gem or hero; nothing sent");
    return;
  }
  // Order matters: the waiting bag gem goes first, the worn gem it replaces second.
  GemDisplay::Send(GemDisplay::kReplace, nowConfigBaoShiVo->index, gem->index, heroVo->index);
}

void HeroBaoShiComponent::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&HeroBaoShiComponent::BtnClick, this, btn);
  if (!btn) return;
  if (btn == btnCancelConfig.Get()) {
    // Cancelling is purely local, as entering replace mode has sent nothing.
    ShowObject(btnCancelConfig, false);
    Configing = false;
  } else if (btn == btnYiJianXieXia.Get()) {
    if (HeroGemCount() == 0) {
      GemDisplay::Tip("没有可以卸下的宝石");
      return;
    }
    // One request per worn gem, so three gems make three sends. The hero's list isn't changed
    // here; the slots empty when the replies redraw them.
    for (const BaoShiVo& gem : heroVo->baoshis) GemDisplay::Send(GemDisplay::kTakeOff, gem.index, 0, heroVo->index);
  } else if (btn == btnHeCheng.Get()) {
    BaoShiModel* model = GemDisplay::Model();
    // Checked against the bag at the moment of the click, not by whether the red dot is showing,
    // so the panel opens only when some quality has a full group of five.
    if (!model || !GemDisplay::CanSynthesise(model->baoshis)) {
      GemDisplay::Tip("没有可以合成的宝石。");
      return;
    }
    if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::HeroBaoShiHeChengPanel);
  }
}

}  // namespace Veyrun
