/*
 * Fills a scrolling list with the gems picked for synthesis, sends their indices in one request
 * and hands the products to the reward window. Start binds the button, subscribes to the result
 * and calls ShowView, which packs baoshiList into rows of five; each row travels to its bar as a
 * Payload, and the bar deals the gems out to its cells. BtnClick sends the same baoshiList that
 * ShowView drew, and OnHeCheng reads the products from the model.
 */
#include "ui/hero/gem/HeroBaoShiHeChengPanel.h"

#include <utility>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/DropVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/ResourceType.h"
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
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/GetRewardPanel.h"
#include "ui/hero/gem/HeroBaoShiInfoPanel.h"

namespace Veyrun {
namespace {

using P = HeroBaoShiHeChengPanel;
using GemDisplay::Gem;

constexpr EventSubscription<P> kEvents[] = {
    {GameEventTypeDefine::BAOSHI_HECHENG, &P::OnHeCheng},
};

constexpr float kCellPitch = 120;
constexpr int kRowHeight = 120;
constexpr int kListHeight = 600;

}  // namespace

// ---- Cell.

Prefab::Node HeroBaoShiHeChengCell::Body(const std::string& name) {
  VEYRUN_HOTFIX(&HeroBaoShiHeChengCell::Body, name);
  using namespace Prefab;
  using C = HeroBaoShiHeChengCell;
  return Node(name)
      .Add(Widget().Size(100, 100))
      .Add(BoxCollider({100, 100, 0}))
      .Children({
          Node("imgIcon").Add(Texture().Size(90, 90), &C::imgIcon),
          Node("imgColor").Add(Sprite().Size(100, 100), &C::imgColor),
      });
}

void HeroBaoShiHeChengCell::Awake() {
  VEYRUN_HOTFIX(&HeroBaoShiHeChengCell::Awake, this);
  Engine::Ref<HeroBaoShiHeChengCell> self(this);
  BindClick(gameObject(), [self](Engine::GameObject* clicked) {
    if (HeroBaoShiHeChengCell* cell = self.Get()) cell->BtnClick(clicked);
  });
}

// A null gem marks an empty slot and hides the cell. NewShow comes before that check, so it runs
// for empty slots too.
void HeroBaoShiHeChengCell::Create(Gem gem) {
  VEYRUN_HOTFIX(&HeroBaoShiHeChengCell::Create, this, gem);
  baoShiVo = std::move(gem);
  assetHandles.NewShow();
  gameObject()->SetActive(baoShiVo != nullptr);
  if (!baoShiVo) return;
  const StaticBaoShiVo* row = baoShiVo->staticBaoShiVo();
  // Cleared first, so that a gem without a table row does not keep the icon of an earlier Create;
  // its frame is then the one for quality 0.
  if (Ui::Texture* icon = imgIcon.Get()) icon->mainTexture.clear();
  if (row) assetHandles.LoadTexture(GemDisplay::IconPath(*row), imgIcon);
  if (Ui::Sprite* frame = imgColor.Get()) frame->spriteName = GemDisplay::RarityFrame(row ? row->color : 0);
}

void HeroBaoShiHeChengCell::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&HeroBaoShiHeChengCell::BtnClick, this, btn);
  if (btn != gameObject() || !baoShiVo) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The card arrives later through a callback, when this cell may hold another gem or be gone, so
  // the lambda keeps its own pointer.
  const Gem gem = baoShiVo;
  ui->CreateAsync(PANEL_ID::HeroBaoShiSimpleInfoPanel, [gem](Engine::GameObject* go) {
    if (auto* panel = go ? go->GetComponent<HeroBaoShiSimpleInfoPanel>() : nullptr) panel->Create(gem);
  });
}

// ---- Row.

Prefab::Node HeroBaoShiHeChengBar::Describe() {
  VEYRUN_HOTFIX(&HeroBaoShiHeChengBar::Describe);
  using namespace Prefab;
  using B = HeroBaoShiHeChengBar;
  // Member pointers in slot order: cell i is bound to field i and centred at 120 * (i - 2), giving
  // -240, -120, 0, 120 and 240.
  Engine::Ref<HeroBaoShiHeChengCell> B::*fields[] = {&B::cell0, &B::cell1, &B::cell2, &B::cell3, &B::cell4};
  std::vector<Node> cells;
  for (size_t i = 0; i < kPerRow; ++i)
    cells.push_back(std::move(HeroBaoShiHeChengCell::Body("cell" + std::to_string(i))
                                  .At(kCellPitch * (static_cast<float>(i) - 2.0f), 0)
                                  .Add(Script<HeroBaoShiHeChengCell>(), fields[i])));
  return Node("HeroBaoShiHeChengBar")
      .Add(Widget().Size(620, kRowHeight), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Children(std::move(cells));
}

void HeroBaoShiHeChengBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&HeroBaoShiHeChengBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const HeroBaoShiHeChengRow* row = data.As<HeroBaoShiHeChengRow>();
  if (!row) Engine::Debug::LogError("HeroBaoShiHeChengBar: row data that is no row of gems; the row is empty");
  // Must keep the order used in Describe, or gems would land in the wrong column.
  const Engine::Ref<HeroBaoShiHeChengCell>* fields[] = {&cell0, &cell1, &cell2, &cell3, &cell4};
  for (size_t i = 0; i < kPerRow; ++i)
    if (HeroBaoShiHeChengCell* cell = fields[i]->Get()) cell->Create(row ? (*row)[i] : nullptr);
}

// ---- Panel.

Prefab::Node HeroBaoShiHeChengPanel::Describe() {
  VEYRUN_HOTFIX(&HeroBaoShiHeChengPanel::Describe);
  using namespace Prefab;
  return Node("HeroBaoShiHeChengPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "HeroBaoShiHeChengPanel";
        panel.intPanelId = PANEL_ID::HeroBaoShiHeChengPanel;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("BtnCloseBg").Add(Widget().Size(720, 1280)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
          Node("scrollView")
              .At(0, 60)
              .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
                panel.SetAuthoredDepth(1);
                panel.clipping = Ui::Panel::Clipping::SoftClip;
                panel.SetBaseClipRegion({0, 0, 640, kListHeight});
              }))
              .Add(ScrollView())
              .Add(Script<EndlessScrollView>(), &P::scrollView)
              .Children({Node("Content").At(0, kListHeight / 2.0f).Bind(&EndlessScrollView::dragObject)}),
          Node("btnOK").At(0, -320).Add(Widget().Size(200, 64)).Add(BoxCollider({200, 64, 0})).Add(Button()).Bind(&P::btnOK),
      });
}

void HeroBaoShiHeChengPanel::Start() {
  VEYRUN_HOTFIX(&HeroBaoShiHeChengPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  BindClick(btnOK.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
  SubscribeAll(this, kEvents, true);
  // Lets OnDestroy skip the unsubscribing when Start never ran.
  subscribed_ = true;
  ShowView();
}

void HeroBaoShiHeChengPanel::OnDestroy() {
  VEYRUN_HOTFIX(&HeroBaoShiHeChengPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  if (subscribed_) SubscribeAll(this, kEvents, false);
  subscribed_ = false;
}

void HeroBaoShiHeChengPanel::ShowView() {
  VEYRUN_HOTFIX(&HeroBaoShiHeChengPanel::ShowView, this);
  baoshiList.clear();
  if (BaoShiModel* model = GemDisplay::Model()) {
    // Covers the whole bag, picked or not, and ignores the returned row: the call is there for the
    // gaps noted in loggedGaps_.
    for (const Gem& gem : model->baoshis)
      if (gem) GemDisplay::Row(*gem, &loggedGaps_, "HeroBaoShiHeChengPanel");
    baoshiList = GemDisplay::PickForSynthesis(model->baoshis, maxHeChengNum);
  }
  EndlessScrollView* list = scrollView.Get();
  if (!list) return;
  const Ui::Panel* clip = list->panel.Get();
  // Read before Remove and applied again after the rows are rebuilt, so the list returns to its
  // scroll position.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  for (size_t at = 0; at < baoshiList.size(); at += HeroBaoShiHeChengBar::kPerRow) {
    // Starts as five null gems. Ten gems give rows at 0 and 5; with twelve, the row at 10 would
    // hold two gems and three nulls, the bound on at + k stopping the copy at the end of the list.
    HeroBaoShiHeChengRow row{};
    for (size_t k = 0; k < HeroBaoShiHeChengBar::kPerRow && at + k < baoshiList.size(); ++k) row[k] = baoshiList[at + k];
    list->AddChild(HeroBaoShiHeChengBar::kPrefabPath, Payload::Of(row));
  }
  list->MoveToOffset(offset);
}

void HeroBaoShiHeChengPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&HeroBaoShiHeChengPanel::BtnClick, this, btn);
  if (!btn || btn != btnOK.Get()) return;
  if (baoshiList.empty()) {
    GemDisplay::Tip("没有可以合成的宝石");
    return;
  }
  // Tested after the empty list, so that tip can appear on every press. This class sets the flag
  // after sending and does not clear it, so repeated presses send one request.
  if (clicked) return;
  std::vector<int32_t> indices;
  indices.reserve(baoshiList.size());
  // Entries are read without a null check, so baoshiList must hold no null gem.
  for (const Gem& gem : baoshiList) indices.push_back(gem->index);
  GemDisplay::Send(GemDisplay::kSynthesise, 0, 0, 0, std::move(indices));
  clicked = true;
}

void HeroBaoShiHeChengPanel::OnHeCheng(const Payload& unused) {
  VEYRUN_HOTFIX(&HeroBaoShiHeChengPanel::OnHeCheng, this, unused);
  // Gathered before Destroy and copied into the callback, because the reward window is created
  // asynchronously and must not depend on this panel. Each product becomes a drop of count 1 that
  // carries the gem's index.
  std::vector<DropVo> drops;
  if (BaoShiModel* model = GemDisplay::Model())
    for (const Gem& gem : model->heChengBaoshis)
      if (gem) drops.emplace_back(ResourceType::DROP_BAOSHI, gem->index, 1, true);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ui->Destroy(PANEL_ID::HeroBaoShiHeChengPanel);
  ui->CreateAsync(PANEL_ID::GetRewardPanel, [drops](Engine::GameObject* go) {
    if (auto* panel = go ? go->GetComponent<GetRewardPanel>() : nullptr) panel->Create(drops, false);
  });
}

}  // namespace Veyrun
