/*
 * Shows one collected item and closes itself by timer. Both Create forms store the drop and the
 * two points and end in ShowView, which plays the sound, reads the item row and loads the item
 * view; OnItemView then starts the tweens and books the delayed steps. Those steps carry a
 * reference to their own view, while the close step is shared by the whole panel. Loads may end
 * after the panel is gone, so their callbacks go through a tracked reference and give the asset
 * handle back when nobody is left to hold it.
 */
#include "exploration/ui/TanSuoItemFlyPanel.h"

#include <string>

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
#include "ui/common/rewards/DropItem.h"
#include "ui/common/tweens/TweenGroup.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using Engine::Vector3;

// A template without this part is accepted, so HideItemBg can hide whichever parts exist.
void HidePart(Engine::Component* part) {
  if (part) part->gameObject()->SetActive(false);
}

// The effect shown on an item of `color`; null for the colours without one.
const char* QualityEffect(int32_t color) {
  // The range test has to come before the subtraction: colour 1 reads index 0 and colour 3 index
  // 2, while the 0 used for a missing item row would read index -1.
  if (color < 1 || color > 3) return nullptr;
  return TanSuoItemFlyPanel::kQualityEffects[color - 1];
}

}  // namespace

void TanSuoItemFlyPanel::Create(const DropVo& dropVo_, Vector3 start, Vector3 end) {
  VEYRUN_HOTFIX(&TanSuoItemFlyPanel::Create, this, dropVo_, start, end);
  // Only the start is converted here. The end stays a world point until OnItemView sets up the
  // tween, and converting it here as well would transform it twice.
  CreateScreenPos(dropVo_, transform()->InverseTransformPoint(start), end);
}

void TanSuoItemFlyPanel::CreateScreenPos(const DropVo& dropVo_, Vector3 start, Vector3 end) {
  VEYRUN_HOTFIX(&TanSuoItemFlyPanel::CreateScreenPos, this, dropVo_, start, end);
  // The fields are filled before ShowView because the view arrives later and OnItemView reads the
  // drop and both points from them.
  dropVo = dropVo_;
  startPosition = start;
  endPosition = end;
  ShowView();
}

void TanSuoItemFlyPanel::ShowView() {
  VEYRUN_HOTFIX(&TanSuoItemFlyPanel::ShowView, this);
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kSound, kSoundChannel);
  const StaticDataPool* tables = StaticDataPool::instance;
  // Tables, pool and row may each be missing. The item pointer is then null and the panel carries
  // on with an empty fly effect and colour 0.
  const StaticItemVo* item =
      tables && tables->staticItemPool ? tables->staticItemPool->GetStaticDataVo(dropVo.itemId) : nullptr;
  if (!item)
    Debug::LogError("TanSuoItemFlyPanel: item " + std::to_string(dropVo.itemId) +
                    " is not in the item table; it flies without a quality effect");
  TweenController* anchor = tcItem.Get();
  // The anchor is the parent of the loaded view, so nothing can be shown without it. No close has
  // been booked yet at this point, hence the direct call.
  if (!anchor) {
    Debug::LogError("TanSuoItemFlyPanel: the panel has no item anchor; it shows nothing and closes");
    DestroyPanel(Payload());
    return;
  }
  Engine::Ref<TanSuoItemFlyPanel> self(this);
  // The callback takes copies of the fly effect and colour, so it does not need the table row when
  // the load ends.
  Tools::CreateGameObjectAsync2(kItemTemplate, anchor->transform(), Vector3::zero(), Vector3::one(),
                                [self, flyEffect = item ? item->flyEffect : std::string(), color = item ? item->color : 0](
                                    Engine::GameObject* go, Assets::AssetHandlePtr handle) {
                                  TanSuoItemFlyPanel* panel = self.Get();
                                  // The panel closed during the load and can no longer own the
                                  // asset, so the handle is released here.
                                  if (!panel) {
                                    if (handle) handle->Release();
                                    return;
                                  }
                                  // The panel takes the handle even when the view turns out
                                  // unusable, because OnItemView only deals with the object.
                                  if (handle) panel->assetHandles.push_back(std::move(handle));
                                  panel->OnItemView(go, flyEffect, color);
                                });
}

void TanSuoItemFlyPanel::OnItemView(Engine::GameObject* view, const std::string& flyEffect, int32_t color) {
  VEYRUN_HOTFIX(&TanSuoItemFlyPanel::OnItemView, this, view, flyEffect, color);
  TimeLine* timeline = TimeLine::GetInstance();
  DropItem* item = view ? view->GetComponent<DropItem>() : nullptr;
  if (!item) {
    Debug::LogError(std::string("TanSuoItemFlyPanel: the item view ") + kItemTemplate +
                    (view ? " has no DropItem" : " did not come") + "; the panel closes");
    if (view) Engine::Object::Destroy(view);
  } else {
    // Each delayed step acts on its own view: a later item does not lose its background early.
    const Payload viewRef = Payload::Of(Engine::Ref<DropItem>(item));
    // An empty fly effect means the item flies. A named one skips the tweens, the hiding of the
    // background and the early removal of the view, which then stays until the panel closes.
    const bool flies = flyEffect.empty();
    if (flies) {
      if (Ui::TweenPosition* tp = tpItem.Get()) {
        // The tween sits on the anchor and the view is its child, so moving the anchor carries the
        // item. Both ends are in the panel's local space, and they are set before the rewind so
        // that playback begins from this item's start.
        tp->transform()->SetLocalPosition(startPosition);
        tp->from = startPosition;
        tp->to = transform()->InverseTransformPoint(endPosition);
        tp->ResetToBeginning();
        tp->PlayForward();
        // The view goes when the tween has run out: with the values in Describe, 1.2 + 0.2 = 1.4 s
        // from now, which is 0.4 s after the default background hiding at 1 s.
        if (timeline)
          timeline->AddTimeEvent(TimeLineCall::Make(this, &TanSuoItemFlyPanel::DestroyItemView),
                                 tp->duration + tp->delay, viewRef, gameObject());
      } else {
        Debug::LogError("TanSuoItemFlyPanel: the panel has no position tween; the item stays at its anchor");
      }
      // Starts the scale tween beside the position tween. Describe gives both the same delay and
      // duration, so shrinking and moving end together.
      if (TweenController* group = tcItem.Get()) group->PlayForward();
    }
    item->Create(&dropVo);
    item->ChangeNameColor(1);
    if (Ui::Widget* names = item->nameContainer.Get()) names->gameObject()->SetActive(true);
    item->FitName();
    if (flies && timeline)
      timeline->AddTimeEvent(TimeLineCall::Make(this, &TanSuoItemFlyPanel::HideItemBg), iconBgHideTime, viewRef,
                             gameObject());
    // The effect is a child of the item and therefore moves with it. Its handle is kept by the
    // panel, or released if the panel closed during the load.
    if (const char* effect = QualityEffect(color)) {
      Engine::Ref<TanSuoItemFlyPanel> self(this);
      Tools::CreateGameObjectAsync2(effect, item->transform(), Vector3::zero(), Vector3::one(),
                                    [self](Engine::GameObject*, Assets::AssetHandlePtr handle) {
                                      if (TanSuoItemFlyPanel* panel = self.Get())
                                        panel->assetHandles.push_back(std::move(handle));
                                      else if (handle)
                                        handle->Release();
                                    });
    }
  }
  // Runs for a failed view too, so the panel does not stay open empty. Removing the pending close
  // first restarts the 3 s: with views ready at 0 s and 2 s the panel closes at 5 s, whereas the
  // first entry would have closed it at 3 s.
  if (timeline) {
    const auto close = TimeLineCall::Make(this, &TanSuoItemFlyPanel::DestroyPanel);
    timeline->RemoveTimeEvent(close);
    timeline->AddTimeEvent(close, kCloseDelay, {}, gameObject());
  }
}

namespace {

// Gives null for a payload of another type and for a view already destroyed, which lets the
// delayed steps end quietly.
DropItem* ViewOf(const Payload& obj) {
  const auto* ref = obj.As<Engine::Ref<DropItem>>();
  return ref ? ref->Get() : nullptr;
}

}  // namespace

void TanSuoItemFlyPanel::HideItemBg(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoItemFlyPanel::HideItemBg, this, obj);
  DropItem* item = ViewOf(obj);
  if (!item) return;
  HidePart(item->imgColorBg.Get());
  HidePart(item->nameContainer.Get());
  HidePart(item->groupEft.Get());
}

void TanSuoItemFlyPanel::DestroyItemView(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoItemFlyPanel::DestroyItemView, this, obj);
  if (DropItem* item = ViewOf(obj)) Engine::Object::Destroy(item->gameObject());
}

// The payload is ignored, so the timeline entry and the direct call in ShowView can share this
// method.
void TanSuoItemFlyPanel::DestroyPanel(const Payload&) {
  VEYRUN_HOTFIX(&TanSuoItemFlyPanel::DestroyPanel, this, Payload());
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::TanSuoItemFlyPanel);
}

void TanSuoItemFlyPanel::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoItemFlyPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  // The delayed steps were booked with this object as their owner, so one call drops whatever is
  // still pending.
  if (TimeLine* timeline = TimeLine::GetInstance()) timeline->RemoveTimeEventByGameobject(gameObject());
}

// The flight's timing is the art's; this is the standard one: a short wait, then 1.2 s to the
// task row while the item shrinks a little.
Prefab::Node TanSuoItemFlyPanel::Describe() {
  VEYRUN_HOTFIX(&TanSuoItemFlyPanel::Describe);
  using namespace Prefab;
  using P = TanSuoItemFlyPanel;
  // Both tweens start paused and share the anchor node with their controller; OnItemView starts
  // them once the item exists.
  return Node("TanSuoItemFlyPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "TanSuoItemFlyPanel";
        panel.intPanelId = PANEL_ID::TanSuoItemFlyPanel;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("tcItem")
              .Add(Prefab::TweenPosition().Duration(1.2f).Delay(0.2f).Paused(), &P::tpItem)
              .Add(Prefab::TweenScale({1, 1, 1}, {0.6f, 0.6f, 0.6f}).Duration(1.2f).Delay(0.2f).Paused(),
                   &TweenController::tws)
              .Add(Script<TweenController>(), &P::tcItem),
      });
}

}  // namespace Veyrun
