/*
 * Answers bubble requests for fighters by loading a bubble prefab and handing it to the requester,
 * and runs the bubble's opening and closing. The component listens from Start to OnDestroy,
 * filters requests by type, loads asynchronously, keeps the asset handle and passes the speaker to
 * InitActive before the callback receives the bubble. Loading sets no text: that is left to Play,
 * which also opens the bubble. Stop runs the same scale tween backwards and can have the bubble
 * destroyed at its end.
 */
#include "ui/battle/guide/BattleTalkBubble.h"

#include <utility>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {
namespace {

using C = BattleTalkBubbleComponent;
constexpr EventSubscription<C> kSubscriptions[] = {
    {GameEventTypeDefine::AddTalkBubble, &C::OnAddTalkBubble},
};

}  // namespace

// ---- The bubble.

Prefab::Node BattleTalkBubble::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&BattleTalkBubble::Describe, name);
  using namespace Prefab;
  using B = BattleTalkBubble;
  return Node(name)
      .Add(Script<BattleTalkBubble>())
      .Add(TweenScale({0, 0, 0}, {1, 1, 1}).Duration(0.2f).Paused(), &B::tp)
      .Children({
          Node("imgHead").At(-120, 0).Add(Texture().Size(60, 60), &B::imgHead),
          Node("txtName").At(0, 40).Add(Label(), &B::txtName),
          Node("uilabel").Add(Label(), &B::uilabel),
      });
}

void BattleTalkBubble::Start() {
  VEYRUN_HOTFIX(&BattleTalkBubble::Start, this);
  // Rewinds to scale 0, from which Play grows the bubble to full size.
  if (Ui::TweenScale* tween = tp.Get()) tween->ResetToBeginning();
}

void BattleTalkBubble::InitActive(const std::shared_ptr<BaseActive>& active) {
  VEYRUN_HOTFIX(&BattleTalkBubble::InitActive, this, active);
  baseActive = active;
  const BattleRoleVo* vo = active ? active->battleRoleVo.get() : nullptr;
  std::string name;
  if (vo) {
    const StaticDataPool* tables = StaticDataPool::instance;
    const StaticHeroVo* hero =
        tables && tables->staticHeroPool ? tables->staticHeroPool->GetStaticDataVo(vo->templateId) : nullptr;
    // The template's name comes first and the role's own heroName is the fallback when there is no
    // row. Without a speaker the label is emptied.
    name = hero ? hero->name : vo->heroName;
  }
  if (Ui::Label* label = txtName.Get()) label->text = name;
}

void BattleTalkBubble::Play(const std::string& text, std::function<void()> onPlayed) {
  VEYRUN_HOTFIX(&BattleTalkBubble::Play, this, text, onPlayed);
  // Withdraws an earlier Stop(true) that is still closing: the handler at the tween's end reads
  // this flag, so a replayed bubble is kept.
  destroyOnClose_ = false;
  if (Ui::TweenScale* tween = tp.Get()) tween->PlayForward();
  if (Ui::Label* label = uilabel.Get()) label->text = text;
  callback = std::move(onPlayed);
}

void BattleTalkBubble::Stop(bool destroy) {
  VEYRUN_HOTFIX(&BattleTalkBubble::Stop, this, destroy);
  Ui::TweenScale* tween = tp.Get();
  // Without a running tween (a preview) the bubble goes, or hides, at once.
  if (!tween || !gameObject()->activeInHierarchy()) {
    if (destroy)
      Engine::Object::Destroy(gameObject());
    else
      gameObject()->SetActive(false);
    return;
  }
  destroyOnClose_ = destroy;
  // The handler is added once and stays on the tween, so repeated Stops do not pile up handlers.
  // It also checks the direction, because the end of a later opening reaches it too.
  if (!hooked_) {
    hooked_ = true;
    Engine::Ref<BattleTalkBubble> self(this);
    tween->onFinished.push_back([self] {
      BattleTalkBubble* bubble = self.Get();
      Ui::TweenScale* t = bubble ? bubble->tp.Get() : nullptr;
      if (bubble && t && !t->forward() && bubble->destroyOnClose_) Engine::Object::Destroy(bubble->gameObject());
    });
  }
  tween->PlayReverse();
}

// ---- The component.

Engine::Ref<BattleTalkBubbleComponent> BattleTalkBubbleComponent::instance;

void BattleTalkBubbleComponent::OnEnable() {
  VEYRUN_HOTFIX(&BattleTalkBubbleComponent::OnEnable, this);
  instance = Engine::Ref<BattleTalkBubbleComponent>(this);
}

void BattleTalkBubbleComponent::Start() {
  VEYRUN_HOTFIX(&BattleTalkBubbleComponent::Start, this);
  Subscribe(true);
}

void BattleTalkBubbleComponent::OnDestroy() {
  VEYRUN_HOTFIX(&BattleTalkBubbleComponent::OnDestroy, this);
  Subscribe(false);
  // Handles are collected for each load and given up only here, so an asset stays held after its
  // bubble has closed.
  Assets::ReleaseAll(assetHandles);
}

void BattleTalkBubbleComponent::Subscribe(bool on) {
  VEYRUN_HOTFIX(&BattleTalkBubbleComponent::Subscribe, this, on);
  // OnDestroy without an earlier Start finds the flag already false and leaves the event list
  // alone.
  if (on == subscribed_) return;
  subscribed_ = on;
  SubscribeAll(this, kSubscriptions, on);
}

void BattleTalkBubbleComponent::OnAddTalkBubble(const Payload& obj) {
  VEYRUN_HOTFIX(&BattleTalkBubbleComponent::OnAddTalkBubble, this, obj);
  const BattleTalkBubbleArgs* args = obj.As<BattleTalkBubbleArgs>();
  if (!args) {
    // A request hung on a transform is the map bubble layer's.
    if (!obj.As<AddTalkBubbleArgs>())
      Engine::Debug::LogError("BattleTalkBubbleComponent: an AddTalkBubble payload of neither bubble form; ignored");
    return;
  }
  // A request for another type is passed over without a log or a callback, since it is meant for
  // another listener.
  if (args->type != bubbleType) return;
  // A style "Talk1" would give the path "UI/GuidePanel/Talk1".
  const std::string path = kBubbleFolder + args->style;
  Engine::Ref<C> self(this);
  // The load can finish after this call, when args may no longer exist, so its fields are taken
  // out here. The component and the speaker are held weakly and checked again on arrival.
  std::weak_ptr<BaseActive> speaker = args->speaker;
  BattleAddTalkBubbleDelegate callback = args->callback;
  Engine::Transform* parent = tsBubble.Get() ? tsBubble.Get() : transform();
  Tools::CreateGameObjectAsync2(
      path, parent, Engine::Vector3::zero(), Engine::Vector3::one(),
      [self, speaker, callback, path](Engine::GameObject* go, Assets::AssetHandlePtr handle) {
        C* component = self.Get();
        // A delivered handle is either stored for OnDestroy or released on the spot, even when no
        // object came with it.
        if (handle) {
          if (component)
            component->assetHandles.push_back(std::move(handle));
          else
            handle->Release();
        }
        BattleTalkBubble* bubble = go ? go->GetComponent<BattleTalkBubble>() : nullptr;
        if (go && !bubble) {
          Engine::Debug::LogError("BattleTalkBubbleComponent: \"" + path + "\" has no BattleTalkBubble; no bubble");
          Engine::Object::Destroy(go);
        }
        if (bubble && !component) {
          // The component went while the bubble loaded: nothing holds the bubble's asset.
          Engine::Object::Destroy(bubble->gameObject());
          bubble = nullptr;
        }
        // A speaker who went during the load gives null here, and the name stays empty. The
        // callback runs in each outcome, with null when there is no bubble, so the requester
        // learns of the failure.
        if (bubble) bubble->InitActive(speaker.lock());
        if (callback) callback(bubble);
      });
}

}  // namespace Veyrun
