/*
 * Flies reward entries across the screen to the counter they belong to. Requests made before Start
 * wait in a queue; afterwards Show picks an effect and a target by entry type and loads one of two
 * group templates. Without an effect the cell itself travels (FlyCell, first group); with one the
 * cell appears, is destroyed, and a loaded burst travels instead (FlyBurst and Burst, second
 * group). Loads, tweens and timed events finish later, so their callbacks hold Refs and look again
 * at what is still alive. Loaded handles collect on the panel, and each Show restarts the timer
 * that closes it.
 */
#include "ui/common/rewards/DropItemFlyPanel.h"

#include <algorithm>

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/items/CellSources.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/rewards/IGuideTargets.h"
#include "ui/common/rewards/ZuanShiEffect.h"
#include "ui/common/tweens/TweenGroup.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using Engine::Vector3;

// The target is a pointer to member, so one constant table serves any panel instance; RouteOf
// resolves it against its own panel.
struct RouteRow {
  int32_t type;
  const char* effect;
  Engine::Ref<Engine::Transform> DropItemFlyPanel::*target;
};

// By entry type; any other type flies its own cell to the gold counter. Items (5) are routed
// by their table row.
constexpr RouteRow kRoutes[] = {
    {1, "JinBiEft", &DropItemFlyPanel::transJinBi},
    {3, "ZuanShiEft", &DropItemFlyPanel::transZuanShi},
    {7, "huobanjingyan", &DropItemFlyPanel::transHuoBanJingYan},
    {14, "EXPEft", &DropItemFlyPanel::transJingYan},
    {19, "XueJingEft", &DropItemFlyPanel::transXueJing},
};

// Indexed only by RarityEffect, which relies on the order: blue, purple, orange.
constexpr const char* kRarityEffects[] = {"Effects/UIFX/Fx_daojubianqiuBlue", "Effects/UIFX/Fx_daojubianqiuPurple",
                                          "Effects/UIFX/Fx_daojubianqiuOrange"};

// A table's effect name becomes one path segment under the effect folder, never a path of its own.
bool IsEffectName(const std::string& name) {
  // The dot names hold no separator, so the character test below would let them through although
  // they step to a folder instead of naming an effect.
  if (name.empty() || name == "." || name == "..") return false;
  // The cast matters where char is signed: a UTF-8 byte such as 0xE4 would be negative, compare
  // below 0x20 and be refused as a control character. So "a/b" fails and a name in non-ASCII
  // letters passes.
  return std::none_of(name.begin(), name.end(),
                      [](char c) { return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20; });
}

// Without an audio manager the flight goes on silently.
void PlaySound(const char* name) {
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(name, DropItemFlyPanel::kSoundChannel);
}

// `world` in the space of `parent` (world space without one).
Vector3 LocalIn(Engine::Transform* parent, Vector3 world) {
  // Position tweens work in the space of the group's parent, while a target may sit under a
  // different parent, so its world position has to be converted first.
  return parent ? parent->InverseTransformPoint(world) : world;
}

// Switches off the part's whole game object, children included; a part the template leaves out is
// skipped.
void HidePart(Engine::Component* part) {
  if (part) part->gameObject()->SetActive(false);
}

// The first tween is the one whose end counts as the end of the appearance. Null when there is no
// controller, no tween, or the first reference is empty.
Ui::Tweener* FirstTween(TweenController* controller) {
  if (!controller || controller->tws.empty()) return nullptr;
  return controller->tws.front().Get();
}

// Overrides the durations the template was authored with: a disappearTime of 0.5 stretches the
// standard 0.3 s scaling to 0.5 s. Has to run before the tweens are started.
void SetDurations(TweenController* controller, float seconds) {
  if (!controller) return;
  for (const auto& ref : controller->tws)
    if (Ui::Tweener* tween = ref.Get()) tween->duration = seconds;
}

// A group that appears by scaling its cell up.
template <class Group>
Prefab::Node DescribeGroup(const char* name) {
  using namespace Prefab;
  using Base = DropItemFlyGroupBase;
  // Both tweens are paused, so nothing moves until a group's Init or Fly starts them. The position
  // tween moves the whole group; the scale tween sits on tsItem and is listed in the controller,
  // where FirstTween and SetDurations find it.
  return Node(name)
      .Add(Script<Group>())
      .Add(Prefab::TweenPosition().Paused(), &Base::tweenPosition)
      .Add(Script<TweenController>(), &Base::tweenController)
      .Children({
          Node("tsEft").Bind(&Base::tsEft),
          Node("tsItem")
              .Bind(&Base::tsItem)
              .Add(Prefab::TweenScale({0, 0, 0}, {1, 1, 1}).Duration(0.3f).Paused(), &TweenController::tws),
      });
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The first group: the cell itself flies.

void DropItemFlyTweenGroup::Init(Vector3 /*startLocalPosition*/, Engine::Transform* toTrans, bool blUp, bool showIcon,
                                 std::function<void()> onFinish, std::function<void()> onStartFly) {
  // Two courses: without blUp the group flies straight to the target; with it the group first
  // moves to its parent's origin and flies on from there. The start position argument is unused,
  // since the transform is read instead.
  VEYRUN_HOTFIX(&DropItemFlyTweenGroup::Init, this, Vector3(), toTrans, blUp, showIcon, onFinish, onStartFly);
  Ui::TweenPosition* tp = tweenPosition.Get();
  TweenController* controller = tweenController.Get();
  if (!tp) {
    // Both callbacks still run, in their usual order, so that the caller's cell is cleaned up and
    // not left standing.
    Debug::LogError("DropItemFlyTweenGroup: " + gameObject()->name() + " has no position tween; the flight ends here");
    if (onStartFly) onStartFly();
    if (onFinish) onFinish();
    return;
  }
  tp->from = transform()->localPosition();
  if (!blUp) {
    // Called before the movement begins, so the caller can strip the cell down to what should be
    // seen flying.
    if (onStartFly) onStartFly();
    // A target that went during the wait gives a flight on the spot, which still ends and runs
    // onFinish.
    Vector3 target = toTrans ? LocalIn(transform()->parent(), toTrans->position()) : tp->from;
    Fly(target, onFinish);
    if (!showIcon) {
      // Finishing runs no end callbacks: the hidden cell stays until the panel goes.
      tp->Finish();
      if (controller) controller->Finish();
    }
    return;
  }
  // Zero is the origin of the parent's space, not of the world.
  tp->to = Vector3::zero();
  tp->duration = upDuration;
  tp->onFinished.clear();
  // Only a visible cell gets a second leg; for a hidden one the first leg is cut short below and
  // onFinish is called directly.
  if (showIcon) {
    // The tween outlives this call, and both the group and the target may be destroyed before the
    // first leg ends.
    Engine::Ref<DropItemFlyTweenGroup> self(this);
    Engine::Ref<Engine::Transform> target(toTrans);
    tp->onFinished.emplace_back([self, target, onFinish, onStartFly] {
      DropItemFlyTweenGroup* group = self.Get();
      if (!group) return;
      if (onStartFly) onStartFly();
      Engine::Transform* to = target.Get();
      // Read again, because the first leg has moved the group since Init; without a target this is
      // also where the flight ends.
      const Vector3 here = group->transform()->localPosition();
      // No end callback is passed, so Fly leaves the list empty until AttachFinish fills it.
      group->Fly(to ? LocalIn(group->transform()->parent(), to->position()) : here, nullptr);
      // The end callback joins a moment later, as the template's timing expects.
      group->pendingFinish_ = onFinish;
      if (TimeLine* timeline = TimeLine::GetInstance())
        timeline->AddTimeEvent(TimeLineCall::Make(group, &DropItemFlyTweenGroup::AttachFinish), 0.1f, {},
                               group->gameObject());
    });
  }
  tp->ResetToBeginning();
  tp->PlayForward();
  if (!showIcon) {
    tp->Finish();
    if (controller) {
      controller->PlayForward();
      controller->Finish();
    }
    // Finish runs no end callbacks, so the caller is told here. onStartFly is not called on this
    // path.
    if (onFinish) onFinish();
  }
}

// Needs the position tween; Init returns early without one, so Fly is reached only when it was
// there. Starting from the current position keeps the group from jumping back to where an earlier
// leg began.
void DropItemFlyTweenGroup::Fly(Vector3 target, const std::function<void()>& onFinish) {
  VEYRUN_HOTFIX(&DropItemFlyTweenGroup::Fly, this, target, onFinish);
  Ui::TweenPosition* tp = tweenPosition.Get();
  tp->from = transform()->localPosition();
  tp->to = target;
  tp->ResetToBeginning();
  // Drops the first leg's callback, which would otherwise run again at the end of this leg and
  // start another flight.
  tp->onFinished.clear();
  if (onFinish) tp->onFinished.push_back(onFinish);
  tp->duration = flyDuration;
  tp->PlayForward();
  if (TweenController* controller = tweenController.Get()) controller->PlayForward();
}

void DropItemFlyTweenGroup::AttachFinish(const Payload&) {
  VEYRUN_HOTFIX(&DropItemFlyTweenGroup::AttachFinish, this, Payload());
  Ui::TweenPosition* tp = tweenPosition.Get();
  if (!tp) return;
  // Replaces the list, so the flight ends with the pending callback alone, or with none when it is
  // empty.
  tp->onFinished.clear();
  if (pendingFinish_) tp->onFinished.push_back(std::move(pendingFinish_));
  // A moved-from std::function is valid but unspecified; the reset makes it certainly empty.
  pendingFinish_ = nullptr;
}

// ---------------------------------------------------------------------------------------------
// The second group: the cell appears, then the burst flies.

void DropItemFlyTweenGroup2::Init(Vector3 /*startLocalPosition*/, bool blUp, std::function<void()> onFinish,
                                  bool showIcon) {
  // The group itself never travels to the target here; its end callback is the signal for the
  // panel to send the burst. The position tween serves only the optional move to the parent's
  // origin.
  VEYRUN_HOTFIX(&DropItemFlyTweenGroup2::Init, this, Vector3(), blUp, onFinish, showIcon);
  Ui::TweenPosition* tp = tweenPosition.Get();
  TweenController* controller = tweenController.Get();
  if (tp) tp->from = transform()->localPosition();
  // Puts the appearance at its end and reports at once. It captures locals by reference, so it may
  // only be called inside Init and must not be stored in a tween.
  auto jumpToBurst = [&] {
    if (controller) {
      controller->PlayForward();
      controller->Finish();
    }
    if (onFinish) onFinish();
  };
  // A missing position tween costs only the first leg: the cell then appears where it stands and
  // the burst still follows.
  if (!blUp || !tp) {
    if (!showIcon) {
      if (Ui::Tweener* first = FirstTween(controller)) first->onFinished.assign(1, onFinish);
      jumpToBurst();
    } else {
      Appear(onFinish);
    }
    return;
  }
  tp->to = Vector3::zero();
  tp->duration = upDuration;
  tp->onFinished.clear();
  // A visible cell waits for the first leg before it appears; a hidden one has nothing to show and
  // gets no callback here.
  if (showIcon) {
    Engine::Ref<DropItemFlyTweenGroup2> self(this);
    tp->onFinished.emplace_back([self, onFinish] {
      if (DropItemFlyTweenGroup2* group = self.Get()) group->Appear(onFinish);
    });
  }
  tp->ResetToBeginning();
  tp->PlayForward();
  // The burst is set off without waiting for the leg just started.
  if (!showIcon) jumpToBurst();
}

void DropItemFlyTweenGroup2::Appear(const std::function<void()>& onFinish) {
  VEYRUN_HOTFIX(&DropItemFlyTweenGroup2::Appear, this, onFinish);
  TweenController* controller = tweenController.Get();
  Ui::Tweener* first = FirstTween(controller);
  if (!first) {
    // Nothing to wait for.
    if (onFinish) onFinish();
    return;
  }
  // Assigning replaces what the list held, so a second Appear does not add a second burst. It
  // comes before PlayForward so that the callback is in place when the tween ends.
  first->onFinished.assign(1, onFinish);
  controller->PlayForward();
}

// ---------------------------------------------------------------------------------------------
// The panel.

void DropItemFlyPanel::Create(const DropVo& dropVo, Vector3 startPosition, Vector3 offsetLocalPosition, bool showIcon,
                              int32_t iconType, Engine::Transform* tTrans, bool blUp, float disappearTime) {
  VEYRUN_HOTFIX(&DropItemFlyPanel::Create, this, dropVo, startPosition, offsetLocalPosition, showIcon, iconType, tTrans,
                blUp, disappearTime);
  if (ifStarted) {
    Show(dropVo, startPosition, offsetLocalPosition, showIcon, iconType, tTrans, blUp, disappearTime);
    return;
  }
  // The target is held as a Ref while it waits. If it is destroyed before Start, Show receives
  // null and falls back to the route's own target.
  drops.push_back({dropVo, startPosition, offsetLocalPosition, showIcon, iconType, tTrans, blUp, disappearTime});
}

void DropItemFlyPanel::Start() {
  VEYRUN_HOTFIX(&DropItemFlyPanel::Start, this);
  // Replaces the common first-frame step: the waiting requests, in order.
  ifStarted = true;
  // The queue is taken over before the loop, so nothing done by Show can change the list being
  // walked; with ifStarted already set, a Create during the loop goes straight to Show.
  std::vector<Request> waiting = std::move(drops);
  drops.clear();
  for (const Request& r : waiting)
    Show(r.drop, r.position, r.offsetLocalPosition, r.showIcon, r.iconType, r.tTrans.Get(), r.blUp, r.disappearTime);
}

void DropItemFlyPanel::OnDestroy() {
  VEYRUN_HOTFIX(&DropItemFlyPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // Drops the closing event and the delayed flights of FlyCell, which are registered under this
  // game object.
  if (TimeLine* timeline = TimeLine::GetInstance()) timeline->RemoveTimeEventByGameobject(gameObject());
}

const char* DropItemFlyPanel::RarityEffect(int32_t color) {
  VEYRUN_HOTFIX(&DropItemFlyPanel::RarityEffect, color);
  // Any number gives a valid path: 0, 1 and negatives are blue, 2 is purple, 3 and above orange.
  if (color <= 1) return kRarityEffects[0];
  return color == 2 ? kRarityEffects[1] : kRarityEffects[2];
}

// An empty effect means that the cell itself flies, and Show chooses the template by it. Type 3
// gives "ZuanShiEft" and transZuanShi; type 2 has no row and gives an empty effect and transJinBi.
// The target may be null, which Show deals with.
DropItemFlyPanel::Route DropItemFlyPanel::RouteOf(const DropVo& dropVo) {
  VEYRUN_HOTFIX(&DropItemFlyPanel::RouteOf, this, dropVo);
  for (const RouteRow& row : kRoutes)
    if (row.type == dropVo.itemType) return {row.effect, (this->*row.target).Get()};
  if (dropVo.itemType != DropItem::kItemType) return {"", transJinBi.Get()};
  Route route;
  // Set before the table is consulted, so an item without a usable row still flies to the bag,
  // only without an effect. A null result is left to Show.
  route.target = GuideTargetsSeam::Get().GetMuBiaoTrasnform(kBagGuideTarget, -1);
  const StaticDataPool* tables = CellSources::LoadedTables();
  // Tables, pool and row may each be absent; all three cases end in the same error and an empty
  // effect.
  const StaticItemVo* item =
      tables && tables->staticItemPool ? tables->staticItemPool->GetStaticDataVo(dropVo.itemId) : nullptr;
  if (!item) {
    Debug::LogError("DropItemFlyPanel: item " + std::to_string(dropVo.itemId) +
                    " is not in the item table; its cell flies without an effect");
  } else if (!item->flyEffect.empty() && !IsEffectName(item->flyEffect)) {
    Debug::LogError("DropItemFlyPanel: item " + std::to_string(dropVo.itemId) + " names the fly effect \"" +
                    item->flyEffect + "\", which is no effect name; its cell flies without an effect");
  } else {
    // An empty flyEffect also arrives here, unlogged: having no effect is a normal setting for an
    // item.
    route.effect = item->flyEffect;
  }
  return route;
}

void DropItemFlyPanel::Show(const DropVo& dropVo, Vector3 startPosition, Vector3 offsetLocalPosition, bool showIcon,
                            int32_t iconType, Engine::Transform* tTrans, bool blUp, float disappearTime) {
  VEYRUN_HOTFIX(&DropItemFlyPanel::Show, this, dropVo, startPosition, offsetLocalPosition, showIcon, iconType, tTrans,
                blUp, disappearTime);
  // The sum is handed over together with the panel's transform as parent, so that is the space it
  // is meant in.
  const Vector3 start = startPosition + offsetLocalPosition;
  const Route route = RouteOf(dropVo);
  // Order of choice: the caller's target, the route's, the gold counter, and last the panel's own
  // transform. After these steps target is never null.
  Engine::Transform* target = tTrans ? tTrans : route.target;
  if (!target) {
    Debug::LogWarning("DropItemFlyPanel: entry " + std::to_string(dropVo.itemType) + "|" +
                      std::to_string(dropVo.itemId) +
                      " has no target (its screen is not open); it flies to the gold counter");
    target = transJinBi.Get();
  }
  if (!target) {
    Debug::LogError("DropItemFlyPanel: the panel has no gold counter; the entry flies to the panel's centre");
    target = transform();
  }
  // The template has to agree with the branch in the callback; both test the same effect string,
  // which the callback keeps as its own copy.
  const std::string path =
      route.effect.empty() ? DropItemFlyTweenGroup::kPrefabPath : DropItemFlyTweenGroup2::kPrefabPath;
  Engine::Ref<DropItemFlyPanel> self(this);
  Engine::Ref<Engine::Transform> targetRef(target);
  Tools::CreateGameObjectAsync2(
      path, transform(), start, Vector3::one(),
      [self, dropVo, iconType, effect = route.effect, targetRef, showIcon, blUp, disappearTime](
          Engine::GameObject* go, Assets::AssetHandlePtr handle) {
        DropItemFlyPanel* panel = self.Get();
        if (!panel) {
          // With the panel gone nobody else would hold this handle, so it is given back here.
          if (handle) handle->Release();
          return;
        }
        // Stored before the object is checked, so a load that brings a handle but no object does
        // not lose it.
        panel->Keep(std::move(handle));
        if (!go) return;
        Engine::Transform* to = targetRef.Get();
        if (effect.empty()) {
          if (auto* group = go->GetComponent<DropItemFlyTweenGroup>())
            panel->FlyCell(group, dropVo, iconType, to, showIcon, blUp, disappearTime);
          else
            Debug::LogError("DropItemFlyPanel: the group template has no DropItemFlyTweenGroup");
        } else if (auto* group = go->GetComponent<DropItemFlyTweenGroup2>()) {
          panel->FlyBurst(group, dropVo, iconType, effect, to, showIcon, blUp, disappearTime);
        } else {
          Debug::LogError("DropItemFlyPanel: the group template has no DropItemFlyTweenGroup2");
        }
      });
  if (TimeLine* timeline = TimeLine::GetInstance()) {
    const auto close = TimeLineCall::Make(this, &DropItemFlyPanel::DestroyPanel);
    // Removing the earlier event first makes the delay count from the latest Show: shows at 0 s
    // and 1 s close the panel at 1 s plus kCloseDelay, not in the middle of the second flight.
    timeline->RemoveTimeEvent(close);
    timeline->AddTimeEvent(close, kCloseDelay, {}, gameObject());
  }
}

void DropItemFlyPanel::FlyCell(DropItemFlyTweenGroup* group, const DropVo& drop, int32_t iconType,
                               Engine::Transform* target, bool showIcon, bool blUp, float disappearTime) {
  // The cell is shown for disappearTime and only then does Init start the flight; the same value
  // sets the length of the group's scale tween.
  VEYRUN_HOTFIX(&DropItemFlyPanel::FlyCell, this, group, drop, iconType, target, showIcon, blUp, disappearTime);
  Engine::Ref<DropItemFlyPanel> self(this);
  Engine::Ref<DropItemFlyTweenGroup> groupRef(group);
  Engine::Ref<Engine::Transform> targetRef(target);
  // The group's own transform is the effect anchor. ShowItem creates the rarity effect beside its
  // anchor, under the same parent, so the effect stays at the start while the group flies off.
  ShowItem(drop, iconType, group->tsItem.Get(), group->transform(), showIcon,
           [self, groupRef, targetRef, showIcon, blUp, disappearTime](DropItem* cell) {
             DropItemFlyPanel* panel = self.Get();
             DropItemFlyTweenGroup* g = groupRef.Get();
             if (!panel || !g) return;
             // Cells get depths of nowCount * 10 + 5, so 1000 lies above them while nowCount is
             // below 100 (99 gives 995).
             if (Ui::Texture* icon = cell->icon.Get()) icon->depth = 1000;
             if (showIcon)
               PlaySound(kAppearSound);
             else
               cell->gameObject()->SetActive(false);
             SetDurations(g->tweenController.Get(), disappearTime);
             Engine::Ref<DropItem> cellRef(cell);
             TimeLine* timeline = TimeLine::GetInstance();
             if (!timeline) return;
             timeline->AddTimeEvent(TimeLineCall::Named(panel, "DropItemFlyPanel.FlyCell",
                                                        [groupRef, cellRef, targetRef, showIcon, blUp](const Payload&) {
                                                          DropItemFlyTweenGroup* flying = groupRef.Get();
                                                          if (!flying) return;
                                                          // The references are resolved after the wait, not
                                                          // before; a target lost meanwhile reaches Init as
                                                          // null and the flight ends on the spot.
                                                          flying->Init(
                                                              flying->transform()->localPosition(), targetRef.Get(),
                                                              blUp, showIcon,
                                                              [cellRef] {
                                                                if (DropItem* c = cellRef.Get())
                                                                  Engine::Object::Destroy(c->gameObject());
                                                              },
                                                              [cellRef] {
                                                                DropItem* c = cellRef.Get();
                                                                if (!c) return;
                                                                // Frame, name box and frame effect go as the flight
                                                                // starts, so that the icon travels without them.
                                                                HidePart(c->imgColorBg.Get());
                                                                HidePart(c->nameContainer.Get());
                                                                HidePart(c->groupEft.Get());
                                                              });
                                                        }),
                                    disappearTime, {}, panel->gameObject());
           });
}

void DropItemFlyPanel::FlyBurst(DropItemFlyTweenGroup2* group, const DropVo& drop, int32_t iconType,
                                const std::string& effect, Engine::Transform* target, bool showIcon, bool blUp,
                                float disappearTime) {
  VEYRUN_HOTFIX(&DropItemFlyPanel::FlyBurst, this, group, drop, iconType, effect, target, showIcon, blUp,
                disappearTime);
  Engine::Ref<DropItemFlyPanel> self(this);
  Engine::Ref<DropItemFlyTweenGroup2> groupRef(group);
  Engine::Ref<Engine::Transform> targetRef(target);
  // Here the anchor is tsEft, a child of the group in the standard layout, so the rarity effect
  // moves with the group during the first leg.
  ShowItem(drop, iconType, group->tsItem.Get(), group->tsEft.Get(), showIcon,
           [self, groupRef, targetRef, effect, showIcon, blUp, disappearTime](DropItem* cell) {
             DropItemFlyTweenGroup2* g = groupRef.Get();
             if (!self.Get() || !g) return;
             if (showIcon)
               PlaySound(kAppearSound);
             else
               cell->gameObject()->SetActive(false);
             // Must precede Init, which starts the tweens right away. There is no timed wait as in
             // FlyCell: the appearance itself lasts disappearTime.
             SetDurations(g->tweenController.Get(), disappearTime);
             Engine::Ref<Engine::GameObject> cellObject(cell->gameObject());
             g->Init(
                 g->transform()->localPosition(), blUp,
                 [self, groupRef, targetRef, effect, cellObject] {
                   // The cell goes even if the panel or the group no longer exists; the burst
                   // needs both. For a hidden cell this callback already runs inside Init.
                   if (Engine::GameObject* c = cellObject.Get()) Engine::Object::Destroy(c);
                   DropItemFlyPanel* panel = self.Get();
                   DropItemFlyTweenGroup2* arrived = groupRef.Get();
                   if (panel && arrived) panel->Burst(arrived, effect, targetRef.Get());
                 },
                 showIcon);
           });
}

void DropItemFlyPanel::Burst(DropItemFlyTweenGroup2* group, const std::string& effect, Engine::Transform* target) {
  VEYRUN_HOTFIX(&DropItemFlyPanel::Burst, this, group, effect, target);
  if (!target) {
    Debug::LogWarning("DropItemFlyPanel: the target of a " + effect + " burst went; no burst");
    return;
  }
  Engine::Ref<Engine::Transform> targetRef(target);
  // Taken now, because the group may be gone once the effect is loaded. Group and effect are both
  // created under the panel, so the position holds for either.
  const Vector3 from = group->transform()->localPosition();
  LoadKept(kEffectRoot + effect, transform(),
           [targetRef, from, effect](DropItemFlyPanel& panel, Engine::GameObject& go) {
             auto* burst = go.GetComponent<ZuanShiEffect>();
             Engine::Transform* to = targetRef.Get();
             if (!burst || !to) {
               Debug::LogError("DropItemFlyPanel: the effect " + effect +
                               (burst ? " lost its target while loading" : " has no ZuanShiEffect") + "; removed");
               // An effect that cannot be sent off would otherwise stay on the panel at its
               // origin.
               Engine::Object::Destroy(&go);
               return;
             }
             // The target is converted into the panel's space to match from, and read after
             // loading so that a target that moved is still hit.
             burst->Create(from, panel.transform()->InverseTransformPoint(to->position()), nullptr);
             // Plays as soon as the burst has been set off, without a callback for its landing.
             PlaySound(kArriveSound);
           });
}

// Runs use only while the panel lives and an object was made, so use may take references; on a
// failed load it is not called at all. The handle is kept or released either way.
void DropItemFlyPanel::LoadKept(const std::string& path, Engine::Transform* parent,
                                std::function<void(DropItemFlyPanel& panel, Engine::GameObject& go)> use) {
  VEYRUN_HOTFIX(&DropItemFlyPanel::LoadKept, this, path, parent, use);
  Engine::Ref<DropItemFlyPanel> self(this);
  Tools::CreateGameObjectAsync2(path, parent, Vector3::zero(), Vector3::one(),
                                [self, use = std::move(use)](Engine::GameObject* go, Assets::AssetHandlePtr handle) {
                                  DropItemFlyPanel* panel = self.Get();
                                  if (!panel) {
                                    if (handle) handle->Release();
                                    return;
                                  }
                                  panel->Keep(std::move(handle));
                                  if (go) use(*panel, *go);
                                });
}

void DropItemFlyPanel::ShowItem(const DropVo& dropVo, int32_t iconType, Engine::Transform* tsItem,
                                Engine::Transform* tsEft, bool showIcon, std::function<void(DropItem*)> onFinish) {
  // onFinish gets a cell that is never null, and is called only if the cell loads with a DropItem
  // on it; otherwise the group stays where it is and no flight starts.
  VEYRUN_HOTFIX(&DropItemFlyPanel::ShowItem, this, dropVo, iconType, tsItem, tsEft, showIcon, onFinish);
  if (!tsItem) {
    Debug::LogError("DropItemFlyPanel: a flight group has no cell parent; the flight shows nothing");
    return;
  }
  Engine::Ref<DropItemFlyPanel> self(this);
  Engine::Ref<Engine::Transform> eftRef(tsEft);
  LoadKept(kCellRoot + std::to_string(iconType), tsItem,
           [self, dropVo, eftRef, showIcon, onFinish = std::move(onFinish)](DropItemFlyPanel& panel,
                                                                            Engine::GameObject& go) {
             auto* cell = go.GetComponent<DropItem>();
             if (!cell) {
               Debug::LogError("DropItemFlyPanel: the cell template " + go.name() + " has no DropItem");
               return;
             }
             // Ten levels per cell keep the cells apart: nowCount 0 gives 5, 1 gives 15. The count
             // advances when a cell arrives, so the order of depth is the order of loading, not of
             // the requests.
             if (Ui::Widget* w = cell->widget()) w->depth = panel.nowCount * 10 + 5;
             panel.nowCount += 1;
             // Comes first, since the name colour, the prefix on the count and the rarity colour
             // read below all build on the entry. The cell keeps its own copy, so the captured
             // dropVo may go afterwards.
             cell->Create(&dropVo);
             cell->ChangeNameColor(2);
             if (Ui::Widget* box = cell->nameContainer.Get()) {
               box->gameObject()->SetActive(true);
               // Called once per cell, because a second call would add a second "x".
               cell->FitName();
             }
             Engine::Transform* eft = eftRef.Get();
             if (showIcon && eft) {
               // The effect's object is not needed afterwards, only its handle; a panel that went
               // during the load leaves the callback to release it.
               Tools::CreateGameObjectAsync2(RarityEffect(cell->color), eft->parent(), eft->localPosition(),
                                             Vector3::one(), [self](Engine::GameObject*, Assets::AssetHandlePtr h) {
                                               if (DropItemFlyPanel* p = self.Get())
                                                 p->Keep(std::move(h));
                                               else if (h)
                                                 h->Release();
                                             });
             }
             // Does not wait for the rarity effect, which may still be loading when the flight is
             // prepared.
             if (onFinish) onFinish(cell);
           });
}

void DropItemFlyPanel::Keep(Assets::AssetHandlePtr handle) {
  // Null is ignored, so callers can pass on whatever a load returned.
  if (handle) assetHandles.push_back(std::move(handle));
}

void DropItemFlyPanel::DestroyPanel(const Payload&) {
  VEYRUN_HOTFIX(&DropItemFlyPanel::DestroyPanel, this, Payload());
  // Closes through the manager by panel id, so the id set in Describe has to be the same one.
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::DropItemFlyPanel);
}

// ---------------------------------------------------------------------------------------------
// Templates: where the counters sit and how a group appears are the art's; these are the
// standard layout.

Prefab::Node DropItemFlyTweenGroup::Describe() {
  VEYRUN_HOTFIX(&DropItemFlyTweenGroup::Describe);
  return DescribeGroup<DropItemFlyTweenGroup>("DropItemFlyTweenGroup");
}

Prefab::Node DropItemFlyTweenGroup2::Describe() {
  VEYRUN_HOTFIX(&DropItemFlyTweenGroup2::Describe);
  return DescribeGroup<DropItemFlyTweenGroup2>("DropItemFlyTweenGroup2");
}

Prefab::Node DropItemFlyPanel::Describe() {
  VEYRUN_HOTFIX(&DropItemFlyPanel::Describe);
  using namespace Prefab;
  // The bindings fill the members that kRoutes points to. An anchor left out of the template
  // leaves its member null, and Show then sends those entries to the gold counter with a warning.
  return Node("DropItemFlyPanel")
      .Add(Panel(0))
      .Add(Script<DropItemFlyPanel>([](DropItemFlyPanel& panel) {
        panel.panelIdString = "DropItemFlyPanel";
        panel.intPanelId = PANEL_ID::DropItemFlyPanel;
      }))
      .Children({
          Node("transJinBi").At(-260, 600).Bind(&DropItemFlyPanel::transJinBi),
          Node("transZuanShi").At(0, 600).Bind(&DropItemFlyPanel::transZuanShi),
          Node("transXueJing").At(260, 600).Bind(&DropItemFlyPanel::transXueJing),
          Node("transJingYan").At(-300, 520).Bind(&DropItemFlyPanel::transJingYan),
          Node("transHuoBanJingYan").At(-300, -560).Bind(&DropItemFlyPanel::transHuoBanJingYan),
          Node("transFuBen").At(300, -560).Bind(&DropItemFlyPanel::transFuBen_),
      });
}

}  // namespace Veyrun
