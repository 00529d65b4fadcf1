/*
 * Builds one reward card and carries it from data to reveal to swap. Create stores the record and
 * callbacks, takes the two entries at the card's index and calls ShowView, which fills the widgets
 * and sets color; Play then turns the card and picks its effect by that color, so Create has to
 * come first. The effect's systems land in particles, which OnDisable and OnEnable use to carry
 * play times over a hidden spell. The replace button opens the change panel, and ChangeSent
 * reports the card's index to the owner, which later sets changed or redraws the card.
 */
#include "features/recruit/ZhaoMuRewardCell.h"

#include <array>
#include <utility>

#include "base/HotFix.h"
#include "core/defines/ResourceType.h"
#include "features/recruit/DrawTargets.h"
#include "features/recruit/RewardCardParts.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/economy/ChouJiangModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/tweens/TweenGroup.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using C = ZhaoMuRewardCell;
using RewardCardParts::Pick;
using RewardCardParts::SetSprite;
using RewardCardParts::SetText;
using RewardCardParts::ShowWidget;

// Frame of a fragment card that lacks its hero row or its item row.
constexpr const char* kNoHeroFrame = "VEYM_34";

}  // namespace

// ShowView hands one color to this and to GetColorIcon3, and Play hands the same one to GetEffect,
// so the three lists have to keep the same order of qualities.
std::string ZhaoMuRewardCell::GetColorIcon(int32_t value) {
  VEYRUN_HOTFIX(&ZhaoMuRewardCell::GetColorIcon, value);
  return Pick(std::array{"VEYM_18", "VEYM_19", "VEYM_20"}, 1, value);
}
std::string ZhaoMuRewardCell::GetColorIcon3(int32_t value) {
  VEYRUN_HOTFIX(&ZhaoMuRewardCell::GetColorIcon3, value);
  return Pick(std::array{"VEYM_37", "VEYM_38", "VEYM_39"}, 1, value);
}
// Names are matched by position and do not stand in number order: VEYM_12 comes before VEYM_11.
// Sorting the list would exchange the badges of two races.
std::string ZhaoMuRewardCell::GetZhenYingIcon(int32_t zhongzu) {
  VEYRUN_HOTFIX(&ZhaoMuRewardCell::GetZhenYingIcon, zhongzu);
  return Pick(std::array{"VEYM_09", "VEYM_10", "VEYM_12", "VEYM_11"}, 0, zhongzu);
}
std::string ZhaoMuRewardCell::GetZhiYeIcon(int32_t duty) {
  VEYRUN_HOTFIX(&ZhaoMuRewardCell::GetZhiYeIcon, duty);
  return Pick(std::array{"TY_TANKE", "VEYM_14", "VEYM_15", "VEYM_13", "TY_SHESHOU", "TY_FUZHU", "TY_ZHILIAO"}, 1,
              duty);
}
// An empty name means no effect; Play tests for it and stops after starting the flip.
std::string ZhaoMuRewardCell::GetEffect(int32_t value) {
  VEYRUN_HOTFIX(&ZhaoMuRewardCell::GetEffect, value);
  return Pick(std::array{"Effects/UIFX/Fx_10lianpaiBlue", "Effects/UIFX/Fx_10lianpaiPurple",
                         "Effects/UIFX/Fx_10lianpaiOrange"},
              1, value);
}

// The card on its own. The result panel calls Card directly instead, since it gives the root a
// position and binds the script to its items.
Prefab::Node ZhaoMuRewardCell::Describe() {
  VEYRUN_HOTFIX(&ZhaoMuRewardCell::Describe);
  using namespace Prefab;
  return Card(std::move(Node("ZhaoMuRewardCell").Add(Script<C>())));
}

Prefab::Node ZhaoMuRewardCell::Card(Prefab::Node root) {
  VEYRUN_HOTFIX(&ZhaoMuRewardCell::Card, root);
  using namespace Prefab;
  auto button = [](const char* name, float x, float y, Engine::Ref<Engine::GameObject> C::*field) {
    return std::move(
        Node(name).At(x, y).Add(Prefab::Widget().Size(80, 80)).Add(BoxCollider({80, 80, 0})).Add(Button()).Bind(field));
  };
  // Everything visible hangs under "card", so the one scale tween opens pictures, texts and
  // buttons together, from width 0 to full width in 0.4 seconds. It is paused here and waits for
  // Play or Finish. It is bound into the controller's tws, the list Finish walks through.
  return std::move(root.Children({
          Node("tc").Add(Script<TweenController>(), &C::tc).Children({
              Node("card")
                  .Add(TweenScale({0, 1, 1}, {1, 1, 1}).Duration(0.4f).Paused(), &TweenController::tws)
                  .Children({
                      Node("imgIcon").Add(Prefab::Texture().Size(240, 360), &C::imgIcon),
                      Node("imgColor").Add(Prefab::Sprite().Size(260, 380), &C::imgColor),
                      Node("imgColor2").At(0, -150).Add(Prefab::Sprite().Size(240, 60), &C::imgColor2),
                      Node("txtName").At(0, -150).Add(Prefab::Label().Size(200, 30), &C::txtName),
                      Node("objSuiPian").Bind(&C::objSuiPian).Children({
                          Node("imgIconSuiPian").At(-80, 120).Add(Prefab::Texture().Size(60, 60), &C::imgIconSuiPian),
                          Node("txtNum").At(60, -110).Add(Prefab::Label().Size(100, 30), &C::txtNum),
                      }),
                      Node("objHero").Bind(&C::objHero).Children({
                          Node("imgZhongZu").At(-90, 150).Add(Prefab::Sprite().Size(40, 40), &C::imgZhongZu),
                          Node("imgZhiYe").At(90, 150).Add(Prefab::Sprite().Size(40, 40), &C::imgZhiYe),
                      }),
                      button("btnInfo", 0, 0, &C::btnInfo),
                      button("btnChange", 0, -220, &C::btnChange).Inactive(),
                      Node("tsEft").Bind(&C::tsEft),
                  }),
          }),
      }));
}

// Runs twice in a normal life, once from Create and once from the engine, so started_ keeps the
// second run from binding the clicks again.
void ZhaoMuRewardCell::Start() {
  VEYRUN_HOTFIX(&ZhaoMuRewardCell::Start, this);
  if (started_) return;
  started_ = true;
  Engine::Ref<C> self(this);
  for (Engine::GameObject* button : {btnInfo.Get(), btnChange.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (C* cell = self.Get()) cell->BtnClick(clicked);
    });
}

void ZhaoMuRewardCell::Create(int32_t index_, std::shared_ptr<ChouJiangVo> vo,
                              std::function<void(const StaticHeroVo*)> onClick_, std::function<void(int32_t)> onChangeEnd_) {
  // The hook has to stand before the moves below; after them vo would already be empty.
  VEYRUN_HOTFIX(&ZhaoMuRewardCell::Create, this, index_, vo, onClick_, onChangeEnd_);
  Start();  // the buttons work before the first frame
  index = index_;
  zhaoMuVo = std::move(vo);
  onClick = std::move(onClick_);
  onChangeEnd = std::move(onChangeEnd_);
  const size_t at = static_cast<size_t>(index);
  // Both lists are read at the same index: showReward is what the card displays, reward is what
  // was drawn and decides about the swap. A missing record or an index past the end gives a
  // default DropVo. A negative index is covered too, since -1 becomes the largest size_t and fails
  // the size test.
  showReward = zhaoMuVo && at < zhaoMuVo->showReward.size() ? zhaoMuVo->showReward[at] : DropVo();
  reward = zhaoMuVo && at < zhaoMuVo->reward.size() ? zhaoMuVo->reward[at] : DropVo();
  ShowView();
}

// Redraws from the entries Create copied, so it can be called alone when only the button's state
// may have changed; new entries need Create. Besides the widgets it sets staticHeroVo, which the
// info click hands out, and color, which Play reads.
void ZhaoMuRewardCell::ShowView() {
  VEYRUN_HOTFIX(&ZhaoMuRewardCell::ShowView, this);
  assetHandles.NewShow();
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroPool* heroes = tables ? tables->staticHeroPool.get() : nullptr;
  const RewardCardParts::Rows rows = RewardCardParts::RowsOf(showReward);
  staticHeroVo = rows.hero;
  staticItemVo = rows.item;
  if (showReward.itemType == ResourceType::DROP_COMMONITEM) {
    if (!staticItemVo)
      Debug::LogError("ZhaoMuRewardCell: card " + std::to_string(index) + " names fragment item " +
                      std::to_string(showReward.itemId) + ", which has no item row; shown empty");
    // The large picture is the hero's, so it is hidden when the fragments lead to no hero row,
    // while the small fragment picture, count and name can still be shown.
    ShowWidget(imgIcon, staticHeroVo != nullptr);
    if (staticHeroVo) assetHandles.LoadTexture(ResourcePathStartDefine::GetHeroKaPaiIcon(staticHeroVo->icon), imgIcon);
    if (staticItemVo)
      assetHandles.LoadTexture(std::string("PicRes/") + "herosuipian/" + staticItemVo->icon, imgIconSuiPian);
    ShowObject(objSuiPian, true);
    SetText(txtNum, "x" + std::to_string(showReward.itemNum));
    SetText(txtName, staticItemVo ? staticItemVo->name : "");
    // Frames follow the item's quality here, not the hero's. With either row missing the card
    // takes the special frame and color 3, so Play then asks for the effect of quality 3.
    if (staticHeroVo && staticItemVo) {
      color = staticItemVo->color;
      SetSprite(imgColor, GetColorIcon(color));
      SetSprite(imgColor2, GetColorIcon3(color));
    } else {
      SetSprite(imgColor, kNoHeroFrame);
      SetSprite(imgColor2, GetColorIcon3(3));
      color = 3;
    }
  } else if (showReward.itemType == ResourceType::DROP_HERO) {
    if (!staticHeroVo)
      Debug::LogError("ZhaoMuRewardCell: card " + std::to_string(index) + " names hero " +
                      std::to_string(showReward.itemId) + ", which has no hero row; shown empty");
    ShowWidget(imgIcon, true);
    if (staticHeroVo) assetHandles.LoadTexture(ResourcePathStartDefine::GetHeroKaPaiIcon(staticHeroVo->icon), imgIcon);
    ShowObject(objSuiPian, false);
    SetText(txtName, staticHeroVo ? staticHeroVo->name : "");
    // A hero without a row falls back to quality 1 and an empty name, which keeps the frames and
    // the later effect defined.
    color = staticHeroVo ? staticHeroVo->color : 1;
    SetSprite(imgColor, GetColorIcon(color));
    SetSprite(imgColor2, GetColorIcon3(color));
  } else {
    Debug::LogError("ZhaoMuRewardCell: card " + std::to_string(index) + " shows an entry of type " +
                    std::to_string(showReward.itemType) + " (id " + std::to_string(showReward.itemId) +
                    "), neither a hero nor fragments; shown empty");
    ShowWidget(imgIcon, false);
    ShowObject(objSuiPian, false);
    SetText(txtName, "");
  }
  // Holds just the race and class badges. It depends on the hero row and not on the entry's type,
  // so fragments with a known hero show the badges as well.
  ShowObject(objHero, staticHeroVo != nullptr);
  if (staticHeroVo) {
    SetSprite(imgZhongZu, GetZhenYingIcon(staticHeroVo->zhongzu));
    SetSprite(imgZhiYe, GetZhiYeIcon(staticHeroVo->duty));
  }
  // Looks at reward, not showReward: a card showing fragments still offers the swap if a hero was
  // drawn.
  if (reward.itemType == ResourceType::DROP_HERO) {
    const StaticHeroVo* drawn = heroes ? heroes->GetStaticDataVo(reward.itemId) : nullptr;
    // All conditions must hold. A drawn hero of color 3 with tihuanNum 2 shows the button; color
    // 2, tihuanNum 0, a missing row or an earlier swap of this card hides it.
    ShowObject(btnChange, drawn && drawn->color >= 3 && zhaoMuVo && zhaoMuVo->tihuanNum >= 1 && !changed);
  }
}

// Rewinds first, so a card that was already open can be revealed again. The effect is started
// alongside the flip and does not wait for its end.
void ZhaoMuRewardCell::Play(std::function<void()> onFinish) {
  VEYRUN_HOTFIX(&ZhaoMuRewardCell::Play, this, onFinish);
  TweenController* group = tc.Get();
  if (group) group->ResetToBeginning();
  RewardCardParts::Flip(group, std::move(onFinish));  // a card without a reveal is revealed at once
  const std::string effect = GetEffect(color);
  if (effect.empty() || !tsEft) return;
  Engine::Ref<C> self(this);
  // The card may be gone when the effect object is handed over, hence the tracked reference and
  // the test of both pointers.
  RewardCardParts::PlaceEffect(assetHandles, effect, tsEft.Get(), [self](Engine::GameObject* made) {
    C* cell = self.Get();
    if (!cell || !made) return;
    RewardCardParts::TakeParticles(made, cell->particles);
  });
}

// Times are stored while the card is being hidden, because OnEnable resumes each system from them;
// the two lists belong together.
void ZhaoMuRewardCell::OnDisable() {
  VEYRUN_HOTFIX(&ZhaoMuRewardCell::OnDisable, this);
  RewardCardParts::KeepPlayTimes(particles, nowEftPlayingTime);
}

void ZhaoMuRewardCell::OnEnable() {
  VEYRUN_HOTFIX(&ZhaoMuRewardCell::OnEnable, this);
  // The effect goes on where it was when the card was hidden.
  RewardCardParts::Resume(particles, nowEftPlayingTime);
}

void ZhaoMuRewardCell::ResetToBeginning() {
  VEYRUN_HOTFIX(&ZhaoMuRewardCell::ResetToBeginning, this);
  if (TweenController* group = tc.Get()) group->ResetToBeginning();
}

// Only hurries the flip and, unlike Finish, removes no callbacks here.
void ZhaoMuRewardCell::Skip() {
  VEYRUN_HOTFIX(&ZhaoMuRewardCell::Skip, this);
  RewardCardParts::Hurry(tc.Get(), kSkipDuration);
}

void ZhaoMuRewardCell::Finish() {
  VEYRUN_HOTFIX(&ZhaoMuRewardCell::Finish, this);
  if (TweenController* group = tc.Get()) {
    // Callbacks are cleared before the jump to the end. One left from an earlier Play would
    // otherwise tell the owner that a reveal had finished and push its queue on.
    for (const Engine::Ref<Ui::Tweener>& tween : group->tws)
      if (Ui::Tweener* t = tween.Get()) t->onFinished.clear();
    group->Finish();
  }
}

void ZhaoMuRewardCell::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&ZhaoMuRewardCell::BtnClick, this, btn);
  if (!btn) return;
  if (btn == btnInfo.Get()) {
    if (onClick && staticHeroVo) onClick(staticHeroVo);
    return;
  }
  if (btn != btnChange.Get()) return;
  UIManager* ui = UIManager::Instance();
  if (!ui || !zhaoMuVo) return;
  Engine::Ref<C> self(this);
  // Ids are copied now, as the panel is created asynchronously and the card may hold another entry
  // by then. The origin is the drawn hero from reward, even when the card displays fragments.
  const int32_t poolId = zhaoMuVo->id;
  const int32_t originId = reward.itemId;
  ui->CreateAsync(PANEL_ID::ZhaoMuChangePanel, [self, poolId, originId](Engine::GameObject* go) {
    auto* change = go ? go->GetComponent<ZhaoMuChangeTarget>() : nullptr;
    if (!change) {
      Debug::LogError("ZhaoMuRewardCell: screen 102 takes no drawn hero; no swap offered");
      return;
    }
    // A refusal is watched for by the cell itself, on the success notice of the swap's request.
    change->Create(
        poolId, originId,
        [self] {
          if (C* cell = self.Get()) cell->ChangeSent();
        },
        nullptr);
  });
}

// Leaves changed alone and only hides the button, so a plain ShowView is enough to bring it back.
// The index tells the owner which card the coming answer belongs to.
void ZhaoMuRewardCell::ChangeSent() {
  VEYRUN_HOTFIX(&ZhaoMuRewardCell::ChangeSent, this);
  // The mark itself waits for the 1035 that shows the swap; a refusal shows the button again.
  ShowObject(btnChange, false);
  if (onChangeEnd) onChangeEnd(index);
}

}  // namespace Veyrun
