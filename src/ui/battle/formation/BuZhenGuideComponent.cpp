/*
 * Runs one guided drag on the formation scene, from showing the hint to handing over to the next
 * guide step. Init binds the scene's camera and move guide, StartGuide shows the hint and arms a
 * timer, ShowHand starts the hand looping between the two markers, and the formation-change event
 * finishes through EndGuide. startGuide says whether a guide is running and gates the timer and
 * event callbacks. Init has to come before StartGuide, or there is no move guide to start.
 */
#include "ui/battle/formation/BuZhenGuideComponent.h"

#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/GuideCommonManagerBase.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/systems/GuideTables.h"
#include "ui/battle/formation/scene/BuZhenMoveGuide.h"
#include "ui/battle/formation/scene/BuZhenScene.h"
#include "ui/common/markers/NormalMapTracking.h"

namespace Veyrun {
namespace {

using C = BuZhenGuideComponent;

// Adding and removing both build the callback here from the same object and method, so the removal
// names exactly what was added.
CallBackFunctionWithObject PosChange(C* guide) { return CallBackFunctionWithObject::Make(guide, &C::OnBuZhenPosChange); }
TimeLineCall HandStart(C* guide) { return TimeLineCall::Make(guide, &C::ShowHand); }

}  // namespace

Prefab::Node BuZhenGuideComponent::Describe() {
  VEYRUN_HOTFIX(&BuZhenGuideComponent::Describe);
  using namespace Prefab;
  return Node("BuZhenGuideComponent")
      .Add(Script<BuZhenGuideComponent>())
      .Children({
          Node("normalMapTrackingComponent")
              .Add(Script<NormalMapTrackingComponent>(), &C::normalMapTrackingComponent)
              .Children({
                  Node("startPoint").Bind(&C::startPoint),
                  Node("endPoint").Bind(&C::endPoint),
              }),
          Node("tpMove")
              .Add(TweenPosition().Duration(1).Style(Ui::Tweener::Style::Loop).Paused(), &C::tpMove)
              .Children({Node("hand").Add(Sprite().Size(80, 80))}),
          Node("txtGuide").At(0, 300).Add(Label(), &C::txtGuide),
      });
}

void BuZhenGuideComponent::Awake() {
  VEYRUN_HOTFIX(&BuZhenGuideComponent::Awake, this);
  if (!listening_) {
    listening_ = true;
    EventCenter::instance().AddListener(GameEventTypeDefine::OnBuZhenPosChange, PosChange(this));
  }
  // StartGuide sets startGuide before it activates the node: if that activation is what first runs
  // Awake, the node must not hide itself again.
  if (!startGuide) gameObject()->SetActive(false);
}

void BuZhenGuideComponent::Start() {
  VEYRUN_HOTFIX(&BuZhenGuideComponent::Start, this);
  if (GuideSeam::Get().HasCurrentStep()) Ui::EventListener::blockClick = true;
}

void BuZhenGuideComponent::OnDestroy() {
  VEYRUN_HOTFIX(&BuZhenGuideComponent::OnDestroy, this);
  if (listening_) {
    listening_ = false;
    EventCenter::instance().RemoveListener(GameEventTypeDefine::OnBuZhenPosChange, PosChange(this));
  }
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEvent(HandStart(this));
}

void BuZhenGuideComponent::Init(BuZhenScene* shown) {
  VEYRUN_HOTFIX(&BuZhenGuideComponent::Init, this, shown);
  scene = Engine::Ref<BuZhenScene>(shown);
  if (!shown) return;
  if (NormalMapTrackingComponent* markers = normalMapTrackingComponent.Get()) markers->Init(shown->overlayCamera.Get());
  buZhenMoveGuide = shown->buZhenMoveGuide;
}

void BuZhenGuideComponent::StartGuide(int32_t id) {
  VEYRUN_HOTFIX(&BuZhenGuideComponent::StartGuide, this, id);
  startGuide = true;
  Ui::EventListener::blockClick = true;
  gameObject()->SetActive(true);
  // The hand stays hidden until ShowHand has given it this guide's end points.
  if (Ui::TweenPosition* hand = tpMove.Get()) hand->gameObject()->SetActive(false);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticBuZhenGuideVo* row =
      tables && tables->staticBuZhenGuidePool ? tables->staticBuZhenGuidePool->GetStaticDataVo(id) : nullptr;
  // Without a row the guide still counts as running: startGuide and blockClick stay true, and the
  // next formation change releases the clicks through EndGuide.
  if (!row) {
    Engine::Debug::LogError("BuZhenGuideComponent: formation guide " + std::to_string(id) +
                            " is not in Config/BuZhenGuide; any formation change ends the guide");
    nowGuidVo.reset();
    if (Ui::Label* text = txtGuide.Get()) text->text.clear();
    return;
  }
  // A copy shared with the move guide, so neither depends on the table's storage.
  nowGuidVo = std::make_shared<const StaticBuZhenGuideVo>(*row);
  if (BuZhenMoveGuide* move = buZhenMoveGuide.Get()) move->StartGuide(nowGuidVo);
  if (Ui::Label* text = txtGuide.Get()) text->text = nowGuidVo->desc;
  if (TimeLine* timeLine = TimeLine::GetInstance()) {
    // Removed first so that a second StartGuide within the delay leaves one timer, not two.
    timeLine->RemoveTimeEvent(HandStart(this));
    timeLine->AddTimeEvent(HandStart(this), kHandDelay, {}, gameObject());
  }
}

void BuZhenGuideComponent::ShowHand(const Payload& obj) {
  VEYRUN_HOTFIX(&BuZhenGuideComponent::ShowHand, this, obj);
  (void)obj;
  Ui::TweenPosition* hand = tpMove.Get();
  if (!startGuide || !hand) return;
  hand->gameObject()->SetActive(true);
  // Both points are read once, when the hand starts, so the loop does not follow markers that move
  // later. The points are children of the tracking node and the hand is its sibling, so their
  // local positions agree only while that node has no offset or scale of its own.
  if (Engine::Transform* from = startPoint.Get()) hand->from = from->localPosition();
  if (Engine::Transform* to = endPoint.Get()) hand->to = to->localPosition();
  hand->ResetToBeginning();
  hand->PlayForward();
}

void BuZhenGuideComponent::OnBuZhenPosChange(const Payload& obj) {
  VEYRUN_HOTFIX(&BuZhenGuideComponent::OnBuZhenPosChange, this, obj);
  (void)obj;
  if (!startGuide) return;
  // EndGuide runs first: it clears startGuide and blockClick, which would undo a step that
  // GoNextGuide starts on this component.
  EndGuide();
  GuideSeam::Get().GoNextGuide();
}

void BuZhenGuideComponent::EndGuide() {
  VEYRUN_HOTFIX(&BuZhenGuideComponent::EndGuide, this);
  startGuide = false;
  nowGuidVo.reset();
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEvent(HandStart(this));
  gameObject()->SetActive(false);
  if (BuZhenMoveGuide* move = buZhenMoveGuide.Get()) move->EndGuide();
  Ui::EventListener::blockClick = false;
}

}  // namespace Veyrun
