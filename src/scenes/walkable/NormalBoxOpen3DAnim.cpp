/*
 * Plays the opening of a chest: lights its rewards on anchors, opens the reward panel after a
 * delay and ends once that panel closes. Create and InitDrop have to come before PlayAnim, which
 * starts the timeline and the lights and schedules the two later steps. LightAnchors notes in
 * tempDic which anchors it used, and PlayPlayEffect reads that list to send light balls from them
 * to the avatar. The completion callback waits in onFinish until OnPnClose runs it, or
 * OpenRewardPanel does when there is no panel manager; both then destroy the object.
 */
#include "scenes/walkable/NormalBoxOpen3DAnim.h"

#include <algorithm>
#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/ResourceType.h"
#include "exploration/world/cells/WalkerSteps.h"
#include "exploration/world/events/BoxOpen3DAnim.h"
#include "exploration/world/events/EventAnimSteps.h"
#include "exploration/world/events/PickUpSteps.h"
#include "framework/effects/MatPropChanger.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "scenes/walkable/Normal3DCellAnim.h"
#include "scenes/walkable/Normal3DMainCharactorCell.h"
#include "scenes/walkable/Normal3DScene.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/rewards/GetRewardSmallPanel.h"
#include "ui/common/rewards/TanSuoBoxEffect.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using B = NormalBoxOpen3DAnim;
constexpr const char* kWho = "NormalBoxOpen3DAnim";

// How one reward is shown on its anchor; the defaults are also the fallback for a reward without a
// table row.
struct DropLook {
  int32_t color = 1;
  std::string icon;  // below "PicRes/"; empty: no picture
};

// Picks the table by the reward's type. An exhibit row with color 3 and icon "vase" gives color 3
// and "chenliepinIcon/vase". Missing tables, a missing pool and a missing row all end in the same
// logged fallback, so the chest still opens. Other types need no row: they take color 1 and the
// icon of the type itself.
DropLook LookOf(const DropVo& drop) {
  const StaticDataPool* tables = StaticDataPool::instance;
  auto rowless = [&](const char* kind) {
    Debug::LogError(std::string(kWho) + ": a chest drops " + kind + " " + std::to_string(drop.itemId) +
                    " of no row; it lights blue without an icon");
    return DropLook{};
  };
  if (drop.itemType == ResourceType::DROP_CHENLIEPIN) {
    const StaticChenLiePinPool* pool = tables ? tables->staticChenLiePinPool.get() : nullptr;
    const StaticChenLiePinVo* row = pool ? pool->GetStaticDataVo(drop.itemId) : nullptr;
    return row ? DropLook{row->color, "chenliepinIcon/" + row->icon} : rowless("exhibit");
  }
  if (drop.itemType == ResourceType::DROP_COMMONITEM) {
    const StaticItemPool* pool = tables ? tables->staticItemPool.get() : nullptr;
    const StaticItemVo* row = pool ? pool->GetStaticDataVo(drop.itemId) : nullptr;
    return row ? DropLook{row->color, "itemIcon/" + row->icon} : rowless("item");
  }
  return DropLook{1, "itemIcon/" + ResourceType::GetResourceIcon(drop.itemType)};
}

// The close event may carry the panel as a plain pointer, a const pointer or a Ref, so the three
// forms are tried in turn. Null means the payload holds none of them, or an empty one.
const BasePanel* ClosedPanel(const Payload& obj) {
  if (auto* panel = obj.As<BasePanel*>()) return *panel;
  if (auto* panel = obj.As<const BasePanel*>()) return *panel;
  if (auto* ref = obj.As<Engine::Ref<BasePanel>>()) return ref->Get();
  return nullptr;
}

// Adding and removing both build their callback here, so the two name the same object and method.
CallBackFunctionWithObject PnCloseListener(B* anim) { return CallBackFunctionWithObject::Make(anim, &B::OnPnClose); }

}  // namespace

// An opening destroyed early does not run onFinish; it only stops listening, drops its time events
// and releases the assets it loaded.
void NormalBoxOpen3DAnim::OnDestroy() {
  VEYRUN_HOTFIX(&NormalBoxOpen3DAnim::OnDestroy, this);
  Listen(false);
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  Assets::ReleaseAll(assetHandles);
}

// The flag makes repeated calls harmless: OnDestroy can switch listening off whether or not the
// panel was ever asked for.
void NormalBoxOpen3DAnim::Listen(bool on) {
  if (on == listening_) return;
  listening_ = on;
  if (on)
    EventCenter::instance().AddListener(GameEventTypeDefine::PnClose, PnCloseListener(this));
  else
    EventCenter::instance().RemoveListener(GameEventTypeDefine::PnClose, PnCloseListener(this));
}

void NormalBoxOpen3DAnim::Create(Normal3DBaseCell* resourceCell_, std::shared_ptr<const StaticTanSuoMapEventVo> vo,
                                 Normal3DScene* tansuoMap, std::function<void()> onFinish_) {
  VEYRUN_HOTFIX(&NormalBoxOpen3DAnim::Create, this, resourceCell_, vo, tansuoMap, onFinish_);
  resourceCell = resourceCell_;
  nowMap = tansuoMap;
  onFinish = std::move(onFinish_);
  if (Normal3DCellAnim* anim = cellAnim.Get()) {
    // The reward panel's closing ends the opening: a timeline ending first must not take the
    // opening's object, and with it the chest's collection, away.
    if (anim->gameObject() == gameObject()) anim->destroyOnFinish = false;
    // The controller gets an empty completion callback, because the end of the opening is decided
    // by the panel and not by the timeline.
    anim->Create(std::move(vo), tansuoMap, {});
    anim->AddCell(resourceCell_);
  } else {
    Debug::LogError(std::string(kWho) + ": the opening of map event " + std::to_string(vo ? vo->id : 0) +
                    " carries no timeline controller; only the rewards show");
  }
}

void NormalBoxOpen3DAnim::InitDrop(const std::vector<DropVo>& drops_) {
  VEYRUN_HOTFIX(&NormalBoxOpen3DAnim::InitDrop, this, drops_);
  drops = drops_;
}

// Moves the timeline to its full duration before playing it. No lights, panel or completion
// callback are involved.
void NormalBoxOpen3DAnim::SetToEnd() {
  VEYRUN_HOTFIX(&NormalBoxOpen3DAnim::SetToEnd, this);
  Normal3DCellAnim* anim = cellAnim.Get();
  if (!anim) return;
  Engine::PlayableDirector* director = anim->director.Get();
  if (director) director->time = director->duration;
  anim->InitTrack();
  if (director) director->Play();
}

// Both delays are scheduled in this one call, so moveableTime and showGetRewardTime run side by
// side rather than one after the other.
void NormalBoxOpen3DAnim::PlayAnim() {
  VEYRUN_HOTFIX(&NormalBoxOpen3DAnim::PlayAnim, this);
  Normal3DBaseCell* box = resourceCell.Get();
  if (Normal3DCellAnim* anim = cellAnim.Get()) anim->PlayAfterTurn(*this, "NormalBoxOpen3DAnim.PlayTimeline", box);
  LightAnchors();
  EventAnimSteps::After(*this, "NormalBoxOpen3DAnim.LetAvatarGo", moveableTime, [this] {
    // The controller is looked up again when the delay ends, as it may be gone by then.
    if (Normal3DCellAnim* anim = cellAnim.Get()) anim->RemoveTrack("Main");
  });
  EventAnimSteps::After(*this, "NormalBoxOpen3DAnim.OpenRewardPanel", showGetRewardTime, [this] { OpenRewardPanel(); });
}

void NormalBoxOpen3DAnim::LightAnchors() {
  VEYRUN_HOTFIX(&NormalBoxOpen3DAnim::LightAnchors, this);
  // The smaller of the two counts keeps every drawn index inside resourceTrans. With three anchors
  // and five rewards, the first three in drop order are lit.
  const int32_t anchors = std::min<int32_t>(kAnchorCount, static_cast<int32_t>(resourceTrans.size()));
  std::vector<int32_t> freeAnchors;
  for (int32_t i = 0; i < anchors; ++i) freeAnchors.push_back(i);
  tempDic.clear();
  if (drops.size() > freeAnchors.size())
    Debug::LogWarning(std::string(kWho) + ": a chest of " + std::to_string(drops.size()) + " rewards lights only " +
                      std::to_string(freeAnchors.size()) + " anchors; the others show in the reward panel only");
  for (const DropVo& drop : drops) {
    const int32_t anchor = PickUpSteps::DrawSlot(freeAnchors);
    if (anchor < 0) break;
    const DropLook look = LookOf(drop);
    // Noted before the light has loaded, so PlayPlayEffect knows the anchor even if the light
    // comes late.
    tempDic.emplace_back(anchor, look.color);
    // The icon is captured by value, since look ends with this pass of the loop while the callback
    // may run later.
    WalkerSteps::LoadInstance(*this, assetHandles, kWho, BoxOpen3DAnim::LightPath(look.color),
                              resourceTrans[static_cast<size_t>(anchor)].Get(), Engine::Vector3::zero(),
                              Engine::Vector3::one(), [this, icon = look.icon](Engine::GameObject* light) {
                                PickUpSteps::ShowIcon(*this, assetHandles, pictures_, icon,
                                                      light->GetComponentInChildren<MatPropChanger>(true), false, kWho);
                              });
  }
}

void NormalBoxOpen3DAnim::OpenRewardPanel() {
  VEYRUN_HOTFIX(&NormalBoxOpen3DAnim::OpenRewardPanel, this);
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Debug::LogError(std::string(kWho) + ": no panel manager; the chest's rewards are collected without their panel");
    if (std::function<void()> finish = std::move(onFinish)) finish();
    Engine::Object::Destroy(gameObject());
    return;
  }
  // Listening starts before the panel is requested, so its closing cannot be missed.
  Listen(true);
  // The panel may arrive after this object is destroyed; the Ref then yields null and the callback
  // does nothing.
  Engine::Ref<B> self(this);
  ui->CreateAsync(PANEL_ID::GetRewardSmallPanel, [self](Engine::GameObject* go) {
    B* anim = self.Get();
    GetRewardSmallPanel* panel = go ? go->GetComponent<GetRewardSmallPanel>() : nullptr;
    // The panel receives the full drop list, including rewards that found no free anchor.
    if (anim && panel) panel->Create(anim->drops);
  });
}

void NormalBoxOpen3DAnim::OnPnClose(const Payload& obj) {
  VEYRUN_HOTFIX(&NormalBoxOpen3DAnim::OnPnClose, this, obj);
  // Other panels close while this one is awaited; the cast also turns a null panel into null, so
  // both are ignored.
  if (!dynamic_cast<const GetRewardSmallPanel*>(ClosedPanel(obj))) return;
  Listen(false);
  std::function<void()> finish = std::move(onFinish);
  // A moved-from function is left in an unspecified state, so it is cleared explicitly to keep the
  // callback from running twice.
  onFinish = nullptr;
  if (finish) finish();
  Engine::Object::Destroy(gameObject());
}

void NormalBoxOpen3DAnim::PlayPlayEffect() {
  VEYRUN_HOTFIX(&NormalBoxOpen3DAnim::PlayPlayEffect, this);
  Engine::Transform* parent = transform()->parent();
  // Attaches the effect to the grandparent where there is one, else to the parent.
  Engine::Transform* under = parent && parent->parent() ? parent->parent() : parent;
  WalkerSteps::LoadInstance(
      *this, assetHandles, kWho, kBoxEffect, under, Engine::Vector3::zero(), Engine::Vector3::one(),
      [this](Engine::GameObject* go) {
        TanSuoBoxEffect2* effect = go->GetComponent<TanSuoBoxEffect2>();
        const Normal3DScene* scene = nowMap.Get();
        Normal3DMainCharactorCell* avatar = scene ? scene->Avatar() : nullptr;
        if (!effect || !avatar) {
          Debug::LogError(std::string(kWho) + (effect ? ": no avatar" : ": the light-ball effect has no effect") +
                          "; no light balls fly");
          return;
        }
        eft = effect;
        const Engine::Transform* space = go->transform();
        std::vector<Engine::Vector3> from;
        std::vector<std::string> paths;
        std::vector<std::string> endPaths;
        for (const auto& [anchor, color] : tempDic) {
          const Engine::Transform* at = resourceTrans[static_cast<size_t>(anchor)].Get();
          // An anchor that is gone is skipped before any list grows, so the three lists stay the
          // same length and match by index.
          if (!at) continue;
          from.push_back(space->InverseTransformPoint(at->position()));
          paths.emplace_back(kLightBall);
          endPaths.emplace_back(kLightBallBlast);
        }
        const Engine::Transform* itemEffect = avatar->tsItemEffect.Get();
        // An avatar at (100, 0, 40) with its item anchor at (0, 60, 0) gives the target (100, 60,
        // 40); without that anchor the avatar's own position is used.
        const Engine::Vector3 to =
            avatar->transform()->localPosition() + (itemEffect ? itemEffect->localPosition() : Engine::Vector3::zero());
        effect->Create(space->InverseTransformPoint(transform()->position()), from, to, paths, endPaths,
                       avatar->transform(), nullptr);
      });
}

}  // namespace Veyrun
