/*
 * Reveals the first reward of a draw on a card that flips open, then lets the screen be closed.
 * Create on the panel fills the card and starts its flip, and the flip's end comes back through
 * OnPlayFinish, which opens the hero show on a win and lifts the close lock. A tap on the card
 * returns to the panel the same way, as a callback, and opens details for the reward. Screens and
 * scenes load asynchronously, so callbacks that need the panel hold a Ref and test it before use.
 * The card decides between new hero and fragments by a static flag on XianDingZhaoMuPanel, so its
 * picture depends on what was shown before.
 */
#include "features/recruit/XianDingZhaoMuResultPanel.h"

#include <array>
#include <utility>

#include "base/HotFix.h"
#include "core/defines/ResourceType.h"
#include "features/recruit/DrawTargets.h"
#include "features/recruit/RewardCardParts.h"
#include "features/recruit/XianDingZhaoMuPanel.h"
#include "features/recruit/ZhaoMuSceneBase.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/RewardTargets.h"
#include "ui/common/tweens/TweenGroup.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using C = XianDingZhaoMuRewardCell;
using P = XianDingZhaoMuResultPanel;
using RewardCardParts::Pick;
using RewardCardParts::SetSprite;
using RewardCardParts::SetText;
using RewardCardParts::ShowWidget;

// Null stands for absent tables, an absent hero pool or an unknown id alike, so a caller can't
// tell these apart and must test the result before reading it.
const StaticHeroVo* HeroRow(int32_t id) {
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroPool* heroes = tables ? tables->staticHeroPool.get() : nullptr;
  return heroes ? heroes->GetStaticDataVo(id) : nullptr;
}

const StaticItemVo* ItemRow(int32_t id) {
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticItemPool* items = tables ? tables->staticItemPool.get() : nullptr;
  return items ? items->GetStaticDataVo(id) : nullptr;
}

}  // namespace

// The list opens with an empty name, so the first real sprite sits at position 1. Taking the blank
// out would shift each colour by one.
std::string XianDingZhaoMuRewardCell::GetColorIcon(int32_t value) {
  VEYRUN_HOTFIX(&XianDingZhaoMuRewardCell::GetColorIcon, value);
  return Pick(std::array{"", "VEYM_18", "VEYM_19", "VEYM_20", "HBLB_1"}, 0, value);
}
std::string XianDingZhaoMuRewardCell::GetColorIcon3(int32_t value) {
  VEYRUN_HOTFIX(&XianDingZhaoMuRewardCell::GetColorIcon3, value);
  return Pick(std::array{"", "VEYM_37", "VEYM_38", "VEYM_39", "HBLB_1a"}, 0, value);
}
// The order follows the zhongzu number and not the sprite number: VEYM_12 stands before VEYM_11.
// Sorting the names would swap the icons of the last two.
std::string XianDingZhaoMuRewardCell::GetZhenYingIcon(int32_t zhongzu) {
  VEYRUN_HOTFIX(&XianDingZhaoMuRewardCell::GetZhenYingIcon, zhongzu);
  return Pick(std::array{"VEYM_09", "VEYM_10", "VEYM_12", "VEYM_11"}, 0, zhongzu);
}
// Entries are placed by duty, with an empty name at position 0. As with the list above, the sprite
// numbers run out of order on purpose of position, so a new entry belongs at the end.
std::string XianDingZhaoMuRewardCell::GetZhiYeIcon(int32_t duty) {
  VEYRUN_HOTFIX(&XianDingZhaoMuRewardCell::GetZhiYeIcon, duty);
  return Pick(std::array{"", "TY_TANKE", "VEYM_14", "VEYM_15", "VEYM_13", "TY_SHESHOU", "TY_FUZHU", "TY_ZHILIAO"}, 0,
              duty);
}
// Unlike the colour lists this one has no blank at the front and passes 1 instead of 0 to Pick.
// Play reads an empty result as no glow.
std::string XianDingZhaoMuRewardCell::GetEffect(int32_t value) {
  VEYRUN_HOTFIX(&XianDingZhaoMuRewardCell::GetEffect, value);
  return Pick(std::array{"Effects/UIFX/Fx_10lianpaiBlue", "Effects/UIFX/Fx_10lianpaiPurple",
                         "Effects/UIFX/Fx_10lianpaiOrange", "Effects/UIFX/Fx_10lianpaiRed"},
              1, value);
}

// The card on its own. The script goes on the root before Card runs, because Card binds the child
// widgets to fields of that script.
Prefab::Node XianDingZhaoMuRewardCell::Describe() {
  VEYRUN_HOTFIX(&XianDingZhaoMuRewardCell::Describe);
  using namespace Prefab;
  return Card(std::move(Node("XianDingZhaoMuRewardCell").Add(Script<C>())));
}

Prefab::Node XianDingZhaoMuRewardCell::Card(Prefab::Node root) {
  VEYRUN_HOTFIX(&XianDingZhaoMuRewardCell::Card, root);
  using namespace Prefab;
  // The scale tween runs x from 0 to 1, so the card starts edge-on with no width and opens
  // sideways. It is built paused: nothing moves until Play starts the group. Hero-only marks and
  // the fragment marks hang under objHero and objSuiPian, which lets ShowView switch each set with
  // one call.
  return std::move(root.Children({
      Node("tc")
          .Add(Script<TweenController>(), &C::tc)
          .Children({
              Node("card")
                  .Add(TweenScale({0, 1, 1}, {1, 1, 1}).Duration(0.4f).Paused(), &TweenController::tws)
                  .Children({
                      Node("imgIcon").Add(Prefab::Texture().Size(240, 360), &C::imgIcon),
                      Node("imgIconItem").Add(Prefab::Texture().Size(120, 120), &C::imgIconItem),
                      Node("imgColor").Add(Prefab::Sprite().Size(260, 380), &C::imgColor),
                      Node("imgColor2").At(0, -150).Add(Prefab::Sprite().Size(240, 60), &C::imgColor2),
                      Node("txtName").At(0, -150).Add(Prefab::Label().Size(200, 30), &C::txtName),
                      Node("txtNum").At(60, -110).Add(Prefab::Label().Size(100, 30), &C::txtNum),
                      Node("objHero")
                          .Bind(&C::objHero)
                          .Children({
                              Node("imgZhongZu").At(-90, 150).Add(Prefab::Sprite().Size(40, 40), &C::imgZhongZu),
                              Node("imgZhiYe").At(90, 150).Add(Prefab::Sprite().Size(40, 40), &C::imgZhiYe),
                          }),
                      Node("objSuiPian")
                          .Bind(&C::objSuiPian)
                          .Children({
                              Node("imgIconSuiPian")
                                  .At(-80, 120)
                                  .Add(Prefab::Texture().Size(60, 60), &C::imgIconSuiPian),
                              Node("txtSuiPianNum").At(-20, 120).Add(Prefab::Label().Size(100, 30), &C::txtSuiPianNum),
                          }),
                      Node("btnInfo")
                          .Add(Prefab::Widget().Size(240, 360))
                          .Add(BoxCollider({240, 360, 0}))
                          .Add(Button())
                          .Bind(&C::btnInfo),
                      Node("tsEft").Bind(&C::tsEft),
                  }),
          }),
  }));
}

// Runs twice in normal use, once from Create and once from the engine. The flag keeps the second
// run from binding the click again.
void XianDingZhaoMuRewardCell::Start() {
  VEYRUN_HOTFIX(&XianDingZhaoMuRewardCell::Start, this);
  if (started_) return;
  started_ = true;
  Engine::Ref<C> self(this);
  // The handler holds a Ref and not the raw pointer, so a click that arrives after the card is
  // gone does nothing.
  BindClick(btnInfo.Get(), [self](Engine::GameObject* clicked) {
    if (C* cell = self.Get()) cell->BtnClick(clicked);
  });
}

// Must come before Play: ShowView sets the colour from which Play picks the glow.
void XianDingZhaoMuRewardCell::Create(const DropVo& reward_, std::function<void(const DropVo&)> onClick_) {
  VEYRUN_HOTFIX(&XianDingZhaoMuRewardCell::Create, this, reward_, onClick_);
  Start();  // the card answers taps before its first frame
  reward = reward_;
  onClick = std::move(onClick_);
  ShowView();
}

// Fills the card from the stored reward. Items take their picture, name and colour from the item
// table, heroes from the hero table, and both use the same frame lists. The colour it leaves
// behind is read later by Play.
void XianDingZhaoMuRewardCell::ShowView() {
  VEYRUN_HOTFIX(&XianDingZhaoMuRewardCell::ShowView, this);
  assetHandles.NewShow();
  // Both rows are cleared because a branch fills just its own. Without this a card reused for an
  // item would still carry the hero row of the reward before.
  staticHeroVo = nullptr;
  staticItemVo = nullptr;
  if (reward.itemType == ResourceType::DROP_COMMONITEM) {
    ShowObject(objSuiPian, false);
    ShowWidget(imgIcon, false);
    ShowObject(objHero, false);
    ShowWidget(imgIconItem, true);
    staticItemVo = ItemRow(reward.itemId);
    if (!staticItemVo) {
      Debug::LogError("XianDingZhaoMuRewardCell: item " + std::to_string(reward.itemId) +
                      " has no item row; the card shows its count only");
    } else {
      assetHandles.LoadTexture(ResourcePathStartDefine::GetPicRes("itemIcon/" + staticItemVo->icon), imgIconItem);
    }
    // The count comes from the reward and not from the table, so it is right even when the item
    // row is missing. An itemNum of 3 reads "x3".
    SetText(txtNum, "x" + std::to_string(reward.itemNum));
    SetText(txtName, staticItemVo ? staticItemVo->name : "");
    // A missing row falls back to colour 1, which then decides the frame here and the glow in
    // Play.
    color = staticItemVo ? staticItemVo->color : 1;
    SetSprite(imgColor, GetColorIcon(color));
    SetSprite(imgColor2, GetColorIcon3(color), true);
  } else if (reward.itemType == ResourceType::DROP_HERO) {
    ShowObject(objHero, true);
    staticHeroVo = HeroRow(reward.itemId);
    ShowWidget(imgIcon, true);
    ShowWidget(imgIconItem, false);
    // The code below reads the row without further tests, so a missing one has to leave here. The
    // fragment group is switched off first, as an earlier show may have left it on.
    if (!staticHeroVo) {
      Debug::LogError("XianDingZhaoMuRewardCell: hero " + std::to_string(reward.itemId) +
                      " has no hero row; the card is shown empty");
      ShowObject(objSuiPian, false);
      return;
    }
    assetHandles.LoadSizedTexture(ResourcePathStartDefine::GetHeroKaPaiIcon(staticHeroVo->icon), {imgIcon});
    SetText(txtName, staticHeroVo->name);
    color = staticHeroVo->color;
    SetSprite(imgColor, GetColorIcon(color));
    SetSprite(imgColor2, GetColorIcon3(color), true);
    SetSprite(imgZhongZu, GetZhenYingIcon(staticHeroVo->zhongzu), true);
    SetSprite(imgZhiYe, GetZhiYeIcon(staticHeroVo->duty), true);
    // The flag is static and outlives this card, so the order of shows matters. With it false, a
    // hero appears without fragments and sets it; the next hero finds it true and goes on to the
    // fragment part below.
    if (!XianDingZhaoMuPanel::getHero) {
      // The first hero after the screen opened without the featured hero counts as new.
      XianDingZhaoMuPanel::getHero = true;
      ShowObject(objSuiPian, false);
      return;
    }
    ShowObject(objSuiPian, true);
    // Only the picture depends on the fragment's item row. The amount is in the hero row, so a
    // suipianNum of 30 reads "x30" even when the picture can't be found.
    const StaticItemVo* fragment = ItemRow(staticHeroVo->suipianId);
    if (fragment)
      assetHandles.LoadTexture(ResourcePathStartDefine::GetPicRes("herosuipian/" + fragment->icon), imgIconSuiPian);
    else
      Debug::LogError("XianDingZhaoMuRewardCell: hero " + std::to_string(staticHeroVo->id) + "'s fragment item " +
                      std::to_string(staticHeroVo->suipianId) + " has no item row; no picture");
    SetText(txtSuiPianNum, "x" + std::to_string(staticHeroVo->suipianNum));
  }
}

// Rewinds the flip, so a card played before opens from the start again, and hands onFinish on to
// Flip. The glow is placed without waiting for that callback.
void XianDingZhaoMuRewardCell::Play(std::function<void()> onFinish) {
  VEYRUN_HOTFIX(&XianDingZhaoMuRewardCell::Play, this, onFinish);
  TweenController* group = tc.Get();
  if (group) group->ResetToBeginning();
  RewardCardParts::Flip(group, std::move(onFinish));  // a card without a reveal shows at once
  const std::string effect = GetEffect(color);
  // No effect name for this colour, or no node to hang it on, leaves the card without a glow. The
  // flip and its callback are already under way by then.
  if (effect.empty() || !tsEft) return;
  RewardCardParts::PlaceEffect(assetHandles, effect, tsEft.Get());
}

void XianDingZhaoMuRewardCell::ResetToBeginning() {
  VEYRUN_HOTFIX(&XianDingZhaoMuRewardCell::ResetToBeginning, this);
  if (TweenController* group = tc.Get()) group->ResetToBeginning();
}

// Passes kSkipDuration, 0.01 against the 0.4 the card's own tween is built with.
void XianDingZhaoMuRewardCell::Skip() {
  VEYRUN_HOTFIX(&XianDingZhaoMuRewardCell::Skip, this);
  RewardCardParts::Hurry(tc.Get(), kSkipDuration);
}

void XianDingZhaoMuRewardCell::Finish() {
  VEYRUN_HOTFIX(&XianDingZhaoMuRewardCell::Finish, this);
  if (TweenController* group = tc.Get()) {
    group->PlayForward();
    group->Finish();
  }
}

void XianDingZhaoMuRewardCell::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&XianDingZhaoMuRewardCell::BtnClick, this, btn);
  // The first test matters: with btnInfo unset, a null sender would equal it and count as a click.
  if (btn && btn == btnInfo.Get() && onClick) onClick(reward);
}

// Builds the card through Card and not through the cell's own Describe, because the script has to
// be bound to zhaoMuRewardCell as it is added. Create finds the card through that field.
Prefab::Node XianDingZhaoMuResultPanel::Describe() {
  VEYRUN_HOTFIX(&XianDingZhaoMuResultPanel::Describe);
  using namespace Prefab;
  return Node("XianDingZhaoMuResultPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "XianDingZhaoMuResultPanel";
        panel.intPanelId = PANEL_ID::XianDingZhaoMuResultPanel;
      }))
      .Children({
          Node("BtnCloseBg")
              .Add(Prefab::Widget().Size(1280, 720))
              .Add(BoxCollider({1280, 720, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          Node("groupSuccess").At(0, 280).Bind(&P::groupSuccess),
          Node("groupFail").At(0, 280).Bind(&P::groupFail),
          XianDingZhaoMuRewardCell::Card(
              std::move(Node("XianDingZhaoMuRewardCell").Add(Script<C>(), &P::zhaoMuRewardCell))),
      });
}

// Copies the flag rather than setting false, so Start and Create may run in either order. If
// Create has already found nothing to reveal, the screen stays closeable; otherwise it stays
// locked until OnPlayFinish.
void XianDingZhaoMuResultPanel::Start() {
  VEYRUN_HOTFIX(&XianDingZhaoMuResultPanel::Start, this);
  BasePanel::Start();
  closeable = revealed_;
}

// Type and id must both match, since an item may carry the same number as a hero: with target
// 1005, an item 1005 is no win. An empty list is no win either, and rewards after the first don't
// count.
bool XianDingZhaoMuResultPanel::success() const {
  VEYRUN_HOTFIX(&XianDingZhaoMuResultPanel::success, this);
  return !dropVo.empty() && dropVo.front().itemType == ResourceType::DROP_HERO && dropVo.front().itemId == targetHeroId;
}

void XianDingZhaoMuResultPanel::Create(std::vector<DropVo> dropVo_, int32_t targetHeroId_,
                                       std::function<void()> onDestroy_) {
  VEYRUN_HOTFIX(&XianDingZhaoMuResultPanel::Create, this, dropVo_, targetHeroId_, onDestroy_);
  // Locks before anything else, so an unlock further down, in the empty case or from the end of
  // the flip, is not overwritten.
  revealed_ = closeable = false;
  dropVo = std::move(dropVo_);
  targetHeroId = targetHeroId_;
  // Stored ahead of the early return below, so the caller hears of the closing even when there was
  // no reward.
  onDestroy = std::move(onDestroy_);
  XianDingZhaoMuRewardCell* cell = zhaoMuRewardCell.Get();
  if (dropVo.empty() || !cell) {
    Debug::LogError("XianDingZhaoMuResultPanel: the draw answer of request " + std::to_string(requestId) +
                    " brought no reward; nothing is shown");
    ShowObject(groupSuccess, false);
    ShowObject(groupFail, false);
    if (cell) cell->gameObject()->SetActive(false);
    // With nothing to flip, OnPlayFinish will not come, so the lock is lifted here. Otherwise the
    // player could not leave the screen.
    revealed_ = closeable = true;
    return;
  }
  if (dropVo.size() > 1)
    Debug::LogWarning("XianDingZhaoMuResultPanel: the draw answer of request " + std::to_string(requestId) +
                      " brought " + std::to_string(dropVo.size()) + " rewards; only the first is shown");
  const bool won = success();
  ShowObject(groupSuccess, won);
  ShowObject(groupFail, !won);
  Engine::Ref<P> self(this);
  // Create comes before Play, which needs the colour that Create works out. Both callbacks go
  // through the Ref, as the panel may be gone when they run.
  cell->Create(dropVo.front(), [self](const DropVo& reward) {
    if (P* panel = self.Get()) panel->OnCellClick(reward);
  });
  cell->Play([self] {
    if (P* panel = self.Get()) panel->OnPlayFinish();
  });
}

// Called when the flip ends. A win opens the hero show for the target hero; a loss just unlocks
// the screen.
void XianDingZhaoMuResultPanel::OnPlayFinish() {
  VEYRUN_HOTFIX(&XianDingZhaoMuResultPanel::OnPlayFinish, this);
  if (success()) {
    if (const StaticHeroVo* hero = HeroRow(targetHeroId))
      ShowHeroGet(*hero);
    else
      Debug::LogError("XianDingZhaoMuResultPanel: the target hero " + std::to_string(targetHeroId) +
                      " has no hero row; it is not shown");
  }
  // Stands outside the win branch, so a target hero without a table row is logged but does not
  // leave the screen locked.
  revealed_ = closeable = true;
}

// Starts two loads that don't wait for each other, the hero-obtained screen and the 3D show behind
// it. Both callbacks keep the address of the row, so it must outlive them: pass a row of the
// static tables, as OnPlayFinish and OnCellClick do, and not a local copy.
void XianDingZhaoMuResultPanel::ShowHeroGet(const StaticHeroVo& hero) {
  VEYRUN_HOTFIX(&XianDingZhaoMuResultPanel::ShowHeroGet, this, hero);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  Engine::Ref<P> self(this);
  const StaticHeroVo* row = &hero;
  ui->CreateAsync(PANEL_ID::HeroGetPanel, [self, row](Engine::GameObject* go) {
    auto* target = go ? go->GetComponent<HeroGetTarget>() : nullptr;
    if (!target) {
      Debug::LogError("XianDingZhaoMuResultPanel: screen 1003 takes no hero; hero " + std::to_string(row->id) +
                      " not shown");
      return;
    }
    // The callback handed over hides the 3D show without destroying it, so a later tap on the card
    // can use it again.
    target->Create(
        row,
        [self] {
          if (P* panel = self.Get())
            if (ZhaoMuRewardSceneBase* scene = panel->zhaoMuRewardScene.Get()) scene->gameObject()->SetActive(false);
        },
        true, false);
  });
  // From the second show on, the scene kept by the first load is refilled and switched on, and
  // nothing is loaded.
  if (ZhaoMuRewardSceneBase* scene = zhaoMuRewardScene.Get()) {
    scene->Create(hero);
    scene->gameObject()->SetActive(true);
    return;
  }
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  if (!scenes) {
    Debug::LogError("XianDingZhaoMuResultPanel: no 3D scene manager; the hero show is left out");
    return;
  }
  scenes->CreateAsync(Scenes::ZhaoMuRewardScene, [self, row](Engine::GameObject* go) {
    P* panel = self.Get();
    auto* scene = go ? go->GetComponent<ZhaoMuRewardSceneBase>() : nullptr;
    // Logged before the panel is tested, so a failed load is reported even if the panel has closed
    // meanwhile. A scene that arrives after the closing is neither kept nor switched on.
    if (!scene) Debug::LogError("XianDingZhaoMuResultPanel: scene 102 did not load as a hero show");
    if (!panel || !scene) return;
    panel->zhaoMuRewardScene = Engine::Ref<ZhaoMuRewardSceneBase>(scene);
    scene->Create(*row);
    go->SetActive(true);
  });
}

// A hero card opens the full hero show again, whether or not it is the target. Other rewards open
// the item screen.
void XianDingZhaoMuResultPanel::OnCellClick(const DropVo& reward) {
  VEYRUN_HOTFIX(&XianDingZhaoMuResultPanel::OnCellClick, this, reward);
  if (reward.itemType == ResourceType::DROP_HERO) {
    if (const StaticHeroVo* hero = HeroRow(reward.itemId)) ShowHeroGet(*hero);
    return;
  }
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The reward is captured by value: the reference points into the card, which may be refilled or
  // gone before the screen has loaded.
  ui->CreateAsync(PANEL_ID::ItemInfoPanel, [reward](Engine::GameObject* go) {
    if (auto* info = go ? go->GetComponent<IItemInfoTarget>() : nullptr) info->Create(reward);
  });
}

// The 3D show is a scene of its own and would not go with the panel's nodes, so it is removed by
// its id. The caller's callback runs last, from a local, after the removal has been asked for.
void XianDingZhaoMuResultPanel::OnDestroy() {
  VEYRUN_HOTFIX(&XianDingZhaoMuResultPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::ZhaoMuRewardScene);
  if (std::function<void()> done = std::move(onDestroy)) done();
}

}  // namespace Veyrun
