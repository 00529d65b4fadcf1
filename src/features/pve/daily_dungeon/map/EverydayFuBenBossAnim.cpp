/*
 * Plays the boss's appearance as a timeline and runs a stored action once its length has passed.
 * Create only stores the scene, the boss's transform and the end action, so it has to come before
 * PlayAnim, whose InitTrack reads them to bind the timeline's outputs and set the volumes. The end
 * is not read from the player: PlayAnim files a time event on the frame timeline under this game
 * object, and that event calls EndFunc.
 */
#include "features/pve/daily_dungeon/map/EverydayFuBenBossAnim.h"

#include <string_view>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/ModelBase.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/world/events/TimelineBinding.h"
#include "framework/audio/AudioManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "scenes/walkable/Normal3DScene.h"

namespace Veyrun {
namespace {

using A = EverydayFuBenBossAnim;
using Kind = Engine::TimelineTargetType::Kind;

constexpr EventSubscription<A> kListeners[] = {
    {GameEventTypeDefine::ChangeYinXiao, &A::ChangeYinXiao},
};

constexpr TimelineBinding::SoundRow kSoundRows[] = {
    {"YinXiao2", &AudioManager::yinxiaoVolume2, &ConfigVoBase::yinxiao2Open},
    {"BGM", &AudioManager::yinyueVolume, &ConfigVoBase::bgmOpen},
    {{}, &AudioManager::yinxiaoVolume1, &ConfigVoBase::yinxiao1Open},
};

}  // namespace

// A director set by the template is kept; otherwise the one on the same game object is taken.
// Play-on-awake is switched off so that the timeline waits for PlayAnim.
void EverydayFuBenBossAnim::Awake() {
  VEYRUN_HOTFIX(&EverydayFuBenBossAnim::Awake, this);
  if (!director) director = gameObject()->GetComponent<Engine::PlayableDirector>();
  if (Engine::PlayableDirector* d = director.Get()) d->playOnAwake = false;
}

void EverydayFuBenBossAnim::Start() {
  VEYRUN_HOTFIX(&EverydayFuBenBossAnim::Start, this);
  SubscribeAll(this, kListeners, true);
  listening_ = true;
}

// The pending end event is removed by game object, since it would otherwise call EndFunc on a
// destroyed component. listening_ keeps a component whose Start never ran from unsubscribing.
void EverydayFuBenBossAnim::OnDestroy() {
  VEYRUN_HOTFIX(&EverydayFuBenBossAnim::OnDestroy, this);
  if (listening_) SubscribeAll(this, kListeners, false);
  listening_ = false;
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

void EverydayFuBenBossAnim::Create(Normal3DScene* tansuoMap_, Engine::Transform* bossTrans_,
                                   std::function<void()> endCallback_) {
  VEYRUN_HOTFIX(&EverydayFuBenBossAnim::Create, this, tansuoMap_, bossTrans_, endCallback_);
  tansuoMap = tansuoMap_;
  bossTrans = bossTrans_;
  endCallback = std::move(endCallback_);
}

void EverydayFuBenBossAnim::PlayAnim() {
  VEYRUN_HOTFIX(&EverydayFuBenBossAnim::PlayAnim, this);
  ++playCount;
  InitTrack();
  Engine::PlayableDirector* d = director.Get();
  if (!d) Engine::Debug::LogError("EverydayFuBenBossAnim: " + gameObject()->name() + " has no timeline player");
  if (d) d->Play();
  TimeLine* timeLine = TimeLine::GetInstance();
  if (!timeLine) {
    Engine::Debug::LogError("EverydayFuBenBossAnim: no frame timeline; the boss appearance ends at once");
    EndFunc();
    return;
  }
  // A restart before the end would leave the earlier event pending and run the end action twice,
  // so the old one goes first. A duration of 3.5 gives a delay of 3.5; without a player the delay
  // is 0 and the end action still comes.
  timeLine->RemoveTimeEventByGameobject(gameObject());
  timeLine->AddTimeEvent(TimeLineCall::Make(this, &A::EndFunc), d ? static_cast<float>(d->duration) : 0.f, {},
                         gameObject());
}

void EverydayFuBenBossAnim::InitTrack() {
  VEYRUN_HOTFIX(&EverydayFuBenBossAnim::InitTrack, this);
  Engine::PlayableDirector* d = director.Get();
  Normal3DScene* scene = tansuoMap.Get();
  Engine::Transform* boss = bossTrans.Get();
  TimelineBinding::ForEachMapOutput(
      d, [&](const Engine::PlayableBinding& output, const std::vector<std::string_view>& parts) {
        const Engine::TimelineTargetType& type = output.outputTargetType;
        Engine::Object* target = nullptr;
        // Scene and camera outputs are chosen by the track's type, whatever the rest of the name
        // says; the second name part counts only after both tests have failed.
        if (type.IsNamed(kSceneType)) {
          target = scene;
        } else if (type.kind == Kind::Camera) {
          target = scene ? scene->overlayCamera.Get() : nullptr;
        } else if (parts[1] == "Boss" && boss) {
          if (type.kind == Kind::Transform)
            target = boss;
          else if (type.kind == Kind::GameObject)
            target = boss->gameObject();
        }
        // Without a target the output keeps the binding it already has.
        if (target) d->SetGenericBinding(output.sourceObject, target);
      });
  TimelineBinding::GatherSounds(*gameObject(), audioSources);
  ChangeYinXiao();
}

void EverydayFuBenBossAnim::EndFunc(const Payload& obj) {
  VEYRUN_HOTFIX(&EverydayFuBenBossAnim::EndFunc, this, obj);
  // The action is kept after the call, so another PlayAnim ends with it again.
  if (endCallback) endCallback();
}

void EverydayFuBenBossAnim::ChangeYinXiao(const Payload& obj) {
  VEYRUN_HOTFIX(&EverydayFuBenBossAnim::ChangeYinXiao, this, obj);
  TimelineBinding::ApplySounds(audioSources, kSoundRows);
}

}  // namespace Veyrun
