#include "ui/battle/result/BattleResultScene.h"

#include <utility>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/TimeLine.h"
#include "core/GameMain.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/SceneId.h"
#include "models/ModelSet.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {

namespace BattleMVPSetting {

std::string Key() { return GameMain::AccountServerKey() + "_BattleMVPSetting"; }

int32_t Stored() { return Store::PlayerPrefs::GetInt(Key(), -1); }

void Store(int32_t heroIndex) { Store::PlayerPrefs::SetInt(Key(), heroIndex); }

}  // namespace BattleMVPSetting

namespace {

// The chosen hero's template when the setting names a hero still owned.
const StaticHeroVo* ChosenHero() {
  const int32_t index = BattleMVPSetting::Stored();
  if (index == -1) return nullptr;
  HeroModel* heroes = ModelOf(&ModelSet::heroModel);
  HeroVo* hero = heroes ? heroes->GetHeroVoByIndex(index) : nullptr;
  return hero ? hero->staticHeroVo() : nullptr;
}

}  // namespace

void BattleResultScene::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&BattleResultScene::Install, scope);
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::BattleResultScene), Describe());
}

Prefab::Node BattleResultScene::Describe() {
  VEYRUN_HOTFIX(&BattleResultScene::Describe);
  using namespace Prefab;
  constexpr const char* kName = "BattleResultScene";
  return Node(kName)
      .Add(Script<BattleResultScene>([](BattleResultScene& scene) { scene.sceneIdString = kName; }))
      .Children({
          Node("OverlayCamera").At(0, 1.6f, -6).Add(Script<Engine::Camera>([](Engine::Camera& camera) {
            camera.fieldOfView = 40;
            camera.renderType = Engine::Camera::RenderType::Overlay;
          }), &Base3DScene::overlayCamera),
          Node("heroTrans"),
      });
}

void BattleResultScene::Create(const StaticHeroVo* staticHeroVo, bool isWin, std::function<void()> showUICalllBack,
                               std::function<void()> startAnimCallBack, bool changeMVP) {
  VEYRUN_HOTFIX(&BattleResultScene::Create, this, staticHeroVo, isWin, showUICalllBack, startAnimCallBack, changeMVP);
  win = isWin;
  shownHero = staticHeroVo;
  if (changeMVP)
    if (const StaticHeroVo* chosen = ChosenHero()) shownHero = chosen;
  if (!shownHero) Engine::Debug::LogWarning("BattleResultScene: no hero to show; the show runs empty");
  if (shownHero)
    if (std::string voice = shownHero->GetShowUpAudio(); !voice.empty())
      if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(voice, 2);
  showUICalllBack_ = std::move(showUICalllBack);
  animEnded = false;
  if (TimeLine* timeLine = TimeLine::GetInstance()) {
    timeLine->RemoveTimeEventByGameobject(gameObject());
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &BattleResultScene::EndAnim), kShowSeconds, {}, gameObject());
  }
  if (startAnimCallBack) startAnimCallBack();
  // Without a timeline (no entry object) the show cannot run: the interface appears at once.
  if (!TimeLine::GetInstance()) SkipAnim();
}

void BattleResultScene::SkipAnim() {
  VEYRUN_HOTFIX(&BattleResultScene::SkipAnim, this);
  if (animEnded) return;
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  EndAnim({});
}

void BattleResultScene::EndAnim(const Payload&) {
  VEYRUN_HOTFIX(&BattleResultScene::EndAnim, this, Payload());
  if (animEnded) return;
  animEnded = true;
  // Taken first: the callback may destroy this scene.
  std::function<void()> showUI = std::move(showUICalllBack_);
  if (showUI) showUI();
}

void BattleResultScene::OnDestroy() {
  VEYRUN_HOTFIX(&BattleResultScene::OnDestroy, this);
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  Base3DScene::OnDestroy();
}

}  // namespace Veyrun
