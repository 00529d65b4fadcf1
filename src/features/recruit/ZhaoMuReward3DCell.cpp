/*
 * Fills, flips and serves one card of a draw result. Create stores the card's index, the draw
 * record and two callbacks, then ShowView turns the record entry at that index into pictures,
 * frames, labels and the swap button. Play, Skip, Finish and ResetToBeginning drive the card's
 * tween group. Pictures and the flip effect arrive later, so each callback compares the request
 * number it captured with the cell's current one and gives its handle back when they differ.
 * Accepted handles stay with the cell until OnDestroy.
 */
#include "features/recruit/ZhaoMuReward3DCell.h"

#include <array>
#include <utility>

#include "base/HotFix.h"
#include "core/defines/ResourceType.h"
#include "features/recruit/DrawTargets.h"
#include "features/recruit/RewardCardParts.h"
#include "framework/assets/HeldAssets.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/effects/MatPropChanger.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/economy/ChouJiangModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Layers.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/tweens/TweenGroup.h"
#include "ui/main/guide/MuBiaoGuidePanel.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using C = ZhaoMuReward3DCell;

constexpr const char* kObjectLayerName = "3DObject_1";
constexpr int32_t kObjectLayer = 10;
constexpr int32_t kSoundChannel = 1;

// The card atlas by value: colour frame, frame layer, race, class.
constexpr std::array<ZhaoMuCardSprites, 8> kSprites = {{
    {"", "", "VEYM_09", ""},
    {"VEYM_18", "VEYM_37", "VEYM_10", "TY_TANKE"},
    {"VEYM_19", "VEYM_38", "VEYM_12", "VEYM_14"},
    {"VEYM_20", "VEYM_39", "VEYM_11", "VEYM_15"},
    {"HBLB_1", "HBLB_1a", "", "VEYM_13"},
    {"", "", "", "TY_SHESHOU"},
    {"", "", "", "TY_FUZHU"},
    {"", "", "", "TY_ZHILIAO"},
}};

// A label that is gone or was never bound is passed over, so ShowView can set texts without
// testing each one.
void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}
void SetSprite(const Engine::Ref<Engine::SpriteRenderer>& renderer, const char* name) {
  if (Engine::SpriteRenderer* r = renderer.Get()) r->sprite = name;
}
}  // namespace

// One table answers for several kinds of value, so a caller must read only the column its value
// belongs to. A colour of 3 gives frame VEYM_20 and layer VEYM_39, while a race of 3 reads VEYM_11
// from the same row. Outside 0 to 7 the four names are empty.
ZhaoMuCardSprites ZhaoMuReward3DCell::SpritesOf(int32_t value) {
  VEYRUN_HOTFIX(&ZhaoMuReward3DCell::SpritesOf, value);
  // The negative test has to come before the cast, which would turn -1 into a huge index.
  if (value < 0 || value >= static_cast<int32_t>(kSprites.size())) return {"", "", "", ""};
  return kSprites[static_cast<size_t>(value)];
}

// Colours 1, 2 and 3 give the blue, purple and orange effect. Any other colour gives an empty
// path, which Play takes as no effect.
std::string ZhaoMuReward3DCell::FlipEffectOf(int32_t value) {
  VEYRUN_HOTFIX(&ZhaoMuReward3DCell::FlipEffectOf, value);
  static constexpr std::array<const char*, 3> kEffects = {
      "Effects/UIFX/Fx_10lianpaiBlue", "Effects/UIFX/Fx_10lianpaiPurple", "Effects/UIFX/Fx_10lianpaiOrange"};
  return value >= 1 && value <= 3 ? kEffects[static_cast<size_t>(value - 1)] : "";
}

Prefab::Node ZhaoMuReward3DCell::Card(Prefab::Node root) {
  VEYRUN_HOTFIX(&ZhaoMuReward3DCell::Card, root);
  using namespace Prefab;
  auto sprite = [](const char* name, float x, float y, Engine::Ref<Engine::SpriteRenderer> C::*field) {
    return std::move(Node(name).At(x, y).Add(Script<Engine::SpriteRenderer>(), field));
  };
  // The swap and info buttons are scene objects hit through a thin box collider, which is why
  // Start has to put them on the tapped layer.
  auto button = [](const char* name, float x, float y, Engine::Ref<Engine::GameObject> C::*field) {
    return std::move(Node(name).At(x, y).Add(BoxCollider({1, 1, 0.1f})).Bind(field));
  };
  // The material is created inside the setup function, so each renderer it runs for gets its own
  // instead of sharing one between cards.
  auto picture = [](const char* name, Engine::Ref<MatPropChanger> C::*field) {
    return std::move(Node(name)
                         .Add(Script<Engine::MeshRenderer>([](Engine::MeshRenderer& r) {
                           r.sharedMaterial = std::make_shared<Engine::Material>(nullptr);
                         }))
                         .Add(Script<MatPropChanger>(), field));
  };
  // The flip is a horizontal scale from 0 to 1 on "card", so a card at the start of its tween has
  // no width. That tween is bound into the group on the parent "tc", and it is paused so that
  // nothing turns before Play.
  return std::move(root.Children({
      Node("tc")
          .Add(Script<TweenController>(), &C::tc)
          .Children({
              Node("card")
                  .Add(TweenScale({0, 1, 1}, {1, 1, 1}).Duration(kFlipDuration).Paused(), &TweenController::tws)
                  .Children({
                      picture("imgIcon", &C::imgIcon),
                      sprite("imgColor", 0, 0, &C::imgColor),
                      sprite("imgColor2", 0, -1.5f, &C::imgColor2),
                      Node("txtName").At(0, -1.5f).Add(Prefab::Label().Size(200, 30), &C::txtName),
                      Node("txtName1").At(0, 1.5f).Add(Prefab::Label().Size(200, 30), &C::txtName1),
                      Node("objSuiPian")
                          .Bind(&C::objSuiPian)
                          .Children({
                              picture("imgIconSuiPian", &C::imgIconSuiPian),
                              Node("txtNum").At(0.6f, -1.1f).Add(Prefab::Label().Size(100, 30), &C::txtNum),
                          }),
                      Node("objHero")
                          .Bind(&C::objHero)
                          .Children({
                              sprite("imgZhongZu", -0.9f, 1.5f, &C::imgZhongZu),
                              sprite("imgZhiYe", 0.9f, 1.5f, &C::imgZhiYe),
                          }),
                      button("btnInfo", 0, 0, &C::btnInfo),
                      button("btnChange", 0, -2.2f, &C::btnChange).Inactive(),
                      Node("tsEft").Bind(&C::tsEft),
                  }),
          }),
  }));
}

int ZhaoMuReward3DCell::ObjectLayer() {
  VEYRUN_HOTFIX(&ZhaoMuReward3DCell::ObjectLayer);
  return Engine::LayerMask::NameOrClaim(kObjectLayerName, kObjectLayer);
}

// Create calls this itself, so the buttons are on their layer before the first show. The flag
// makes every later call do nothing.
void ZhaoMuReward3DCell::Start() {
  VEYRUN_HOTFIX(&ZhaoMuReward3DCell::Start, this);
  if (started_) return;
  started_ = true;
  // The scene's tap detector only sees this layer.
  const int layer = ObjectLayer();
  // A negative layer leaves the buttons on the layer they have, and since the flag is already set
  // it is not tried again.
  if (layer < 0) return;
  for (Engine::GameObject* button : {btnInfo.Get(), btnChange.Get()})
    if (button) button->SetLayer(layer);
}

// The fields must be set before ShowView, which reads the index and the record. `changed` is left
// as it is: a cell reused after a swap needs ResetToBeginning first, or its swap button stays
// hidden.
void ZhaoMuReward3DCell::Create(int32_t index_, std::shared_ptr<const ChouJiangVo> record,
                                std::function<void(const StaticHeroVo*, bool)> onClick_,
                                std::function<void(int32_t)> onChangeEnd_) {
  VEYRUN_HOTFIX(&ZhaoMuReward3DCell::Create, this, index_, record, onClick_, onChangeEnd_);
  Start();
  index = index_;
  zhaoMuVo = std::move(record);
  onClick = std::move(onClick_);
  onChangeEnd = std::move(onChangeEnd_);
  ShowView();
}

// Can run repeatedly on the same card: Create calls it, and so does a swap that failed.
// `showReward` is what the card displays and `reward` is what was granted; the two differ when a
// granted hero is displayed as fragments.
void ZhaoMuReward3DCell::ShowView() {
  VEYRUN_HOTFIX(&ZhaoMuReward3DCell::ShowView, this);
  // Raised before any load starts, so a picture still on its way for the previous show is turned
  // down when it arrives.
  ++pictureRequest_;
  // A negative index becomes a huge unsigned number and fails both size checks, so it ends in
  // empty entries just as a missing record does.
  const size_t at = static_cast<size_t>(index);
  showReward = zhaoMuVo && at < zhaoMuVo->showReward.size() ? zhaoMuVo->showReward[at] : DropVo();
  reward = zhaoMuVo && at < zhaoMuVo->reward.size() ? zhaoMuVo->reward[at] : DropVo();
  // Fresh material copies for this show's pictures: a card without a picture must not keep
  // the one of an earlier show.
  for (const Engine::Ref<MatPropChanger>& holder : {imgIcon, imgIconSuiPian})
    if (MatPropChanger* changer = holder.Get()) {
      changer->SetObject(nullptr);
      changer->SetObject(changer->gameObject());
    }
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticHeroPool* heroes = tables ? tables->staticHeroPool.get() : nullptr;
  const RewardCardParts::Rows rows = RewardCardParts::RowsOf(showReward);
  staticHeroVo = rows.hero;
  staticItemVo = rows.item;
  if (showReward.itemType == ResourceType::DROP_COMMONITEM) {
    if (!staticItemVo)
      Debug::LogError("ZhaoMuReward3DCell: card " + std::to_string(index) + " names fragment item " +
                      std::to_string(showReward.itemId) + ", which has no item row");
    if (staticHeroVo) LoadPicture(ResourcePathStartDefine::GetHeroKaPaiIcon(staticHeroVo->icon), imgIcon);
    ShowObject(objSuiPian, true);
    if (staticItemVo) LoadPicture(std::string("PicRes/herosuipian/") + staticItemVo->icon, imgIconSuiPian);
    SetText(txtNum, "x" + std::to_string(showReward.itemNum));
    const std::string name = staticItemVo ? staticItemVo->name : "";
    SetText(txtName, name);
    SetText(txtName1, name);
    // The item's own colour goes before the hero's. With no hero row the colour is fixed at 3,
    // which gives layer VEYM_39 here and the orange effect in Play, while the frame is a separate
    // one.
    if (staticHeroVo) {
      color = staticItemVo ? staticItemVo->color : staticHeroVo->color;
      SetSprite(imgColor, SpritesOf(color).frame);
      SetSprite(imgColor2, SpritesOf(color).layer);
    } else {
      color = 3;
      SetSprite(imgColor, kNoHeroFrame);
      SetSprite(imgColor2, SpritesOf(3).layer);
    }
  } else if (showReward.itemType == ResourceType::DROP_HERO) {
    if (!staticHeroVo)
      Debug::LogError("ZhaoMuReward3DCell: card " + std::to_string(index) + " names hero " +
                      std::to_string(showReward.itemId) + ", which has no hero row");
    if (staticHeroVo) LoadPicture(ResourcePathStartDefine::GetHeroKaPaiIcon(staticHeroVo->icon), imgIcon);
    const std::string name = staticHeroVo ? staticHeroVo->name : "";
    SetText(txtName, name);
    SetText(txtName1, name);
    SetText(txtNum, "");
    // A missing hero row counts as colour 1, so the card still has frame VEYM_18 and the blue
    // effect.
    color = staticHeroVo ? staticHeroVo->color : 1;
    SetSprite(imgColor, SpritesOf(color).frame);
    SetSprite(imgColor2, SpritesOf(color).layer);
    ShowObject(objSuiPian, false);
  } else {
    Debug::LogError("ZhaoMuReward3DCell: card " + std::to_string(index) + " shows an entry of type " +
                    std::to_string(showReward.itemType) + ", neither a hero nor fragments; shown empty");
    ShowObject(objSuiPian, false);
    SetText(txtName, "");
    SetText(txtName1, "");
    SetText(txtNum, "");
  }
  // Depends on the hero row and not on the entry type, so fragments that lead to a hero show its
  // race and class too.
  ShowObject(objHero, staticHeroVo != nullptr);
  if (staticHeroVo) {
    SetSprite(imgZhongZu, SpritesOf(staticHeroVo->zhongzu).race);
    SetSprite(imgZhiYe, SpritesOf(staticHeroVo->duty).duty);
  }
  // A granted hero shown as fragments (owned already) is never replaced.
  bool canChange = false;
  if (reward.itemType == ResourceType::DROP_HERO && showReward.itemType == ResourceType::DROP_HERO) {
    const StaticHeroVo* granted = heroes ? heroes->GetStaticDataVo(reward.itemId) : nullptr;
    // All conditions must hold together. A granted hero of colour 3 with tihuanNum 1 and
    // shilianTime 2 gets the button; colour 2, or shilianTime 1, does not. `changed` keeps a card
    // already swapped from offering it again.
    canChange = granted && granted->color >= 3 && zhaoMuVo && zhaoMuVo->tihuanNum >= 1 && zhaoMuVo->shilianTime >= 2 &&
                !changed;
  }
  ShowObject(btnChange, canChange);
}

// The request number is read here and not raised, because a fragment card loads two pictures in
// one show and the second must not cancel the first.
void ZhaoMuReward3DCell::LoadPicture(const std::string& path, Engine::Ref<MatPropChanger> target) {
  VEYRUN_HOTFIX(&ZhaoMuReward3DCell::LoadPicture, this, path, target);
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (!assets) return;
  Engine::Ref<C> self(this);
  const uint64_t request = pictureRequest_;
  assets->LoadAsync(path, Assets::AssetKind::Texture,
                    YooAssetManager::OnAssetHandle(
                        [self, request, path, target](const Assets::Asset* asset, Assets::AssetHandlePtr handle) {
                          C* cell = self.Get();
                          // A later show took over: its pictures are the ones to keep.
                          if (!cell || request != cell->pictureRequest_) return HeldAssets::Release(handle);
                          // Held before the picture is checked, so a handle whose asset turns out
                          // unusable is still released in OnDestroy.
                          cell->Hold(std::move(handle));
                          const auto* picture = asset ? asset->As<Assets::TextureAsset>() : nullptr;
                          MatPropChanger* changer = target.Get();
                          if (!picture || !changer) return;
                          auto texture = std::make_unique<Engine::Texture2D>();
                          texture->name = path;
                          texture->width = static_cast<int>(picture->width);
                          texture->height = static_cast<int>(picture->height);
                          // The changer receives a bare pointer. The texture therefore has to move
                          // into `pictures_`, or it would be deleted as soon as this callback
                          // ends.
                          changer->SetPicture(kMainTex, texture.get());
                          cell->pictures_.push_back(std::move(texture));
                        }));
}

void ZhaoMuReward3DCell::Play(std::function<void()> onFinish) {
  VEYRUN_HOTFIX(&ZhaoMuReward3DCell::Play, this, onFinish);
  TweenController* group = tc.Get();
  Ui::Tweener* first = group && !group->tws.empty() ? group->tws.front().Get() : nullptr;
  // The duration doubles as the mark of a skipped card: Skip passes `kSkipDuration` to the tweens,
  // and a card that carries it turns without the flip sound. The exact comparison relies on both
  // places using the same constant.
  if (!first || first->duration != kSkipDuration)
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kFlipSound, kSoundChannel);
  RewardCardParts::Flip(group, std::move(onFinish));  // a card without tweens is face up at once
  const std::string effect = FlipEffectOf(color);
  if (effect.empty() || !tsEft) return;
  Engine::Ref<C> self(this);
  // Raising the number makes an effect still loading from an earlier Play stale, so it cannot be
  // added beside the new one.
  const uint64_t request = ++effectRequest_;
  Tools::CreateGameObjectAsync2(
      effect, tsEft.Get(), Engine::Vector3::zero(), Engine::Vector3::one(),
      [self, request](Engine::GameObject* made, Assets::AssetHandlePtr handle) {
        C* cell = self.Get();
        // Three cases end here: the cell is gone, a newer Play or a reset took over, or nothing
        // was made. An object that was made must be destroyed as well as its handle released,
        // since no cell will own it.
        if (!cell || request != cell->effectRequest_ || !made) {
          if (made) Engine::Object::Destroy(made);
          return HeldAssets::Release(handle);
        }
        cell->Hold(std::move(handle));
        RewardCardParts::TakeParticles(made, cell->particles);
      });
}

// Stores the effect's play times for OnEnable to resume from. Both work on the same two lists, so
// those have to be emptied together, as ResetToBeginning does.
void ZhaoMuReward3DCell::OnDisable() {
  VEYRUN_HOTFIX(&ZhaoMuReward3DCell::OnDisable, this);
  RewardCardParts::KeepPlayTimes(particles, nowEftPlayingTime);
}

void ZhaoMuReward3DCell::OnEnable() {
  VEYRUN_HOTFIX(&ZhaoMuReward3DCell::OnEnable, this);
  // The rarity effect goes on where it was when the show scene covered the card.
  RewardCardParts::Resume(particles, nowEftPlayingTime);
}

// Only shortens the flip and does not start it. To silence the sound it must come before Play,
// which reads the duration.
void ZhaoMuReward3DCell::Skip() {
  VEYRUN_HOTFIX(&ZhaoMuReward3DCell::Skip, this);
  RewardCardParts::Hurry(tc.Get(), kSkipDuration);
}

// Prepares the cell for another reveal by clearing the swap mark, the effect and the flip. The
// entry shown and its pictures stay until the next ShowView.
void ZhaoMuReward3DCell::ResetToBeginning() {
  VEYRUN_HOTFIX(&ZhaoMuReward3DCell::ResetToBeginning, this);
  changed = false;
  // Without this, an effect still loading would be accepted after the reset and appear on a card
  // not yet turned.
  ++effectRequest_;
  if (Engine::Transform* holder = tsEft.Get()) Tools::ClearTransFormChild(holder);
  particles.clear();
  nowEftPlayingTime.clear();
  // Undoes an earlier Skip, so the next Play runs at normal length and with its sound.
  RewardCardParts::Hurry(tc.Get(), kFlipDuration);
  if (TweenController* group = tc.Get()) group->ResetToBeginning();
}

// Brings the flip to its end without the sound or the rarity effect, which only Play starts.
void ZhaoMuReward3DCell::Finish() {
  VEYRUN_HOTFIX(&ZhaoMuReward3DCell::Finish, this);
  if (TweenController* group = tc.Get()) {
    group->PlayForward();
    group->Finish();
  }
}

// Reads the state ShowView left on the fragment object, so it means something only after a show.
// It asks for the object's own flag, so a hidden parent does not change the answer.
bool ZhaoMuReward3DCell::isFragment() const {
  VEYRUN_HOTFIX(&ZhaoMuReward3DCell::isFragment, this);
  const Engine::GameObject* parts = objSuiPian.Get();
  return parts && parts->activeSelf();
}

void ZhaoMuReward3DCell::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ZhaoMuReward3DCell::BtnClick, this, button);
  if (!button) return;
  if (button == btnInfo.Get()) {
    if (onClick) onClick(staticHeroVo, isFragment());
    return;
  }
  // A tap on the swap button counts only while the button is visible, because ShowView and a
  // finished swap withdraw the offer by hiding it.
  if (button != btnChange.Get() || !button->activeInHierarchy()) return;
  MuBiaoGuidePanel::CheckClick(button->transform());
  UIManager* ui = UIManager::Instance();
  if (!ui || !zhaoMuVo) return;
  Engine::Ref<C> self(this);
  // Copied now because the screen opens later, when this cell may be gone or hold another record.
  const int32_t poolId = zhaoMuVo->id;
  const int32_t originId = reward.itemId;
  ui->CreateAsync(PANEL_ID::ZhaoMuChangePanel, [self, poolId, originId](Engine::GameObject* go) {
    auto* change = go ? go->GetComponent<ZhaoMuChangeTarget>() : nullptr;
    if (!change) {
      Debug::LogError("ZhaoMuReward3DCell: screen 102 takes no drawn hero; no replacement offered");
      return;
    }
    // The first callback reports a finished swap with the card's index, so card 4 passes 4. The
    // second reports failure with -1. Both look the cell up again, since it can be destroyed while
    // the screen is open.
    change->Create(
        poolId, originId,
        [self] {
          C* cell = self.Get();
          if (!cell) return;
          ShowObject(cell->btnChange, false);
          cell->changed = true;
          if (cell->onChangeEnd) cell->onChangeEnd(cell->index);
        },
        [self] {
          // Refused, dropped or unanswered: the card offers its replacement again and no new
          // hero is waited for.
          C* cell = self.Get();
          if (!cell) return;
          // Must be cleared before ShowView, which would otherwise keep the button hidden.
          cell->changed = false;
          cell->ShowView();
          if (cell->onChangeEnd) cell->onChangeEnd(-1);
        });
  });
}

// Empty handles are dropped here, so the list holds only ones that need releasing.
void ZhaoMuReward3DCell::Hold(Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&ZhaoMuReward3DCell::Hold, this, handle);
  if (handle) assetHandles.push_back(std::move(handle));
}

// Releases the handles of every show and effect the cell has accepted, not just the latest.
// Clearing the list keeps a handle from being released twice.
void ZhaoMuReward3DCell::OnDestroy() {
  VEYRUN_HOTFIX(&ZhaoMuReward3DCell::OnDestroy, this);
  for (Assets::AssetHandlePtr& handle : assetHandles) HeldAssets::Release(handle);
  assetHandles.clear();
}

}  // namespace Veyrun
