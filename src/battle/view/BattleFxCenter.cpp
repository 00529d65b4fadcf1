/*
 * Keeps the registers of presented fighters, effects and sounds in step with the battle. Awake
 * publishes the centre, InitBattleFxCenter attaches battle and map, and WhenBattleStartFxStart
 * turns on the per-frame fighter updates. Speed change, pause and resume share one walk over the
 * registers, which also drops entries whose objects are gone. Two flags steer it: ifFrameWork lets
 * Update run the fighters, and ifUseModel, cleared by a skip, turns the speed, pause and resume
 * calls into no-ops until the next start.
 */
#include "battle/view/BattleFxCenter.h"

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleModel.h"
#include "battle/fighter/StateVo.h"
#include "battle/view/NormalActive.h"
#include "core/services/IQualityConfig.h"
#include "framework/effects/SkillFxBase.h"
#include "framework/pools/ActivePool.h"
#include "framework/tools/Tools.h"
#include "framework/ui/_3DSceneManager.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

// The centre's life, the battle's start, speed, pause, resume, skip and end.
namespace Veyrun {
namespace {

constexpr const char* kDefaultMap = "Model/BattleMap/MHSC";

// With either argument missing, the object stays where it is.
void UnderAtZero(Engine::GameObject* obj, Engine::Transform* parent) {
  if (!obj || !parent) return;
  obj->transform()->SetParent(parent, false);
  obj->transform()->SetLocalPosition(Engine::Vector3::zero());
}

}  // namespace

BattleFxCenter* BattleFxCenter::instance = nullptr;

// The deleter is empty because the pointer does not own the component. The same handle is returned
// on each call, and OnDestroy drops it; weak references then expire, provided nobody has kept a
// strong copy.
std::shared_ptr<IBattleFxCenter> BattleFxCenter::Handle() {
  // Owned by the component: the battle's weak reference expires with it.
  if (!handle_)
    handle_ = std::shared_ptr<IBattleFxCenter>(static_cast<IBattleFxCenter*>(this), [](IBattleFxCenter*) {});
  return handle_;
}

void BattleFxCenter::Awake() {
  VEYRUN_HOTFIX(&BattleFxCenter::Awake, this);
  Base3DScene::Awake();
  // The newest centre takes over both access points without asking the previous one, which is why
  // removal and destruction compare with `this` before clearing them.
  instance = this;
  BattleFxCenterSeam::Set(this);
  ifUseModel = true;
  allSkillFx.clear();
  allNormalActive.clear();
  allSpeedSkiAudio.clear();
  noSpeedSkiAudio.clear();
  ifFrameWork = false;
}

void BattleFxCenter::Start() {
  VEYRUN_HOTFIX(&BattleFxCenter::Start, this);
  Base3DScene::Start();
  // Levels up to 2 switch the overlay camera's shadows off; 3 and above switch them on.
  if (Engine::Camera* camera = overlayCamera.Get())
    camera->renderShadows = QualityConfigSeam::Get().shadowQuality() > 2;
}

void BattleFxCenter::Update() {
  VEYRUN_HOTFIX(&BattleFxCenter::Update, this);
  if (!ifFrameWork) return;
  // The loop iterates the register directly, so a fighter's update must not add to or remove from
  // allNormalActive.
  for (const auto& fighter : allNormalActive) fighter->NormalActiveUpdate();
}

void BattleFxCenter::OnRemove() {
  VEYRUN_HOTFIX(&BattleFxCenter::OnRemove, this);
  Base3DScene::OnRemove();
  // An older centre removed after a newer one has started must not clear the newer one's
  // registration. OnDestroy repeats both tests, and running them twice does no harm.
  if (instance == this) instance = nullptr;
  if (BattleFxCenterSeam::Current() == this) BattleFxCenterSeam::Set(nullptr);
}

void BattleFxCenter::OnDestroy() {
  VEYRUN_HOTFIX(&BattleFxCenter::OnDestroy, this);
  Base3DScene::OnDestroy();
  if (ActivePool* pools = ActivePool::instance) pools->ClearRes(false);
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  // Nothing reaches a destroyed centre through the battle or the static fields.
  handle_.reset();
  if (instance == this) instance = nullptr;
  if (BattleFxCenterSeam::Current() == this) BattleFxCenterSeam::Set(nullptr);
}

void BattleFxCenter::InitBattleFxCenter(std::vector<Assets::AssetHandlePtr>* intList, BattleControl* batControl,
                                        Engine::GameObject* mapObj) {
  VEYRUN_HOTFIX(&BattleFxCenter::InitBattleFxCenter, this, intList, batControl, mapObj);
  // Borrowed, not copied: the caller's list has to stay alive for as long as this centre uses it.
  assetHandleList = intList;
  battleControl = batControl;
  if (mapObj) {
    UnderAtZero(mapObj, tsTrail.Get());
    return;
  }
  _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
  Engine::Transform* root = scenes ? scenes->transform() : transform();
  // The load may finish after this centre is gone, so the callback captures a checked reference
  // instead of `this`.
  Engine::Ref<BattleFxCenter> self(this);
  Tools::CreateGameObjectAsync2(kDefaultMap, root, Engine::Vector3::zero(), Engine::Vector3::one(),
                                [self](Engine::GameObject* map, Assets::AssetHandlePtr) {
                                  // The default map's handle stays with the load, not the battle's list.
                                  BattleFxCenter* centre = self.Get();
                                  if (!map) return;
                                  // With no centre left to take the map, the callback destroys it;
                                  // otherwise it would stay under the load's root.
                                  if (!centre) {
                                    Engine::Object::Destroy(map);
                                    return;
                                  }
                                  UnderAtZero(map, centre->tsTrail.Get());
                                });
}

float BattleFxCenter::BattleSpeed() const {
  return battleControl && battleControl->battleModel ? battleControl->battleModel->jiaSuBeiShu : 1.0f;
}

// Setting ifUseModel again matters after a skipped battle, because WantJumpBattle leaves it false
// and speed, pause and resume would otherwise stay without effect.
void BattleFxCenter::WhenBattleStartFxStart(int32_t batType) {
  VEYRUN_HOTFIX(&BattleFxCenter::WhenBattleStartFxStart, this, batType);
  if (battleControl) battleControl->batTool.pfbPlaySpeed = BattleSpeed();
  ifFrameWork = true;
  ifUseModel = true;
  nowBattleType = batType;
}

void BattleFxCenter::UpdateTheLogFrame(int64_t nowframe) {
  VEYRUN_HOTFIX(&BattleFxCenter::UpdateTheLogFrame, this, nowframe);
  // Stored before the waiting list is handled, so AddWaitBaoDianList already sees the new frame
  // number.
  nowFrame = nowframe;
  AddWaitBaoDianList();
}

void BattleFxCenter::WalkRegisters(float speed, bool pauseSounds, bool playSounds) {
  for (size_t i = allNormalActive.size(); i-- > 0;) allNormalActive[i]->ChangeAniSpeed(speed);
  // Walking from the back makes erasing safe: with three entries and a dead one at index 1, the
  // walk visits 2, erases 1 and goes on to 0, so none is skipped. The `i-- > 0` test also keeps
  // the unsigned index from wrapping on an empty list.
  for (size_t i = allSkillFx.size(); i-- > 0;) {
    if (SkillFxBase* fx = allSkillFx[i].Get())
      fx->ChangeAniAndFxSpeed(speed);
    else
      allSkillFx.erase(allSkillFx.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // Sounds in noSpeedSkiAudio are not walked, so speed changes and pauses made here do not reach
  // them.
  for (size_t i = allSpeedSkiAudio.size(); i-- > 0;) {
    Engine::AudioSource* source = allSpeedSkiAudio[i].Get();
    if (!source) {
      allSpeedSkiAudio.erase(allSpeedSkiAudio.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (pauseSounds) {
      // A pause leaves the pitch as it was; the 0 passed as speed goes to fighters and effects
      // only.
      source->Pause();
    } else {
      source->pitch = speed;
      // Play, not un-pause: a sound that ended meanwhile starts again.
      if (playSounds) source->Play();
    }
  }
}

void BattleFxCenter::ChangeShowAniAndFxSpeed(float newSpeed) {
  VEYRUN_HOTFIX(&BattleFxCenter::ChangeShowAniAndFxSpeed, this, newSpeed);
  if (ifUseModel) WalkRegisters(newSpeed, false, false);
}

void BattleFxCenter::WhenBattleFxZanTing() {
  VEYRUN_HOTFIX(&BattleFxCenter::WhenBattleFxZanTing, this);
  // Speed 0 freezes animations and effects in place, and WhenBattleFxJixu must supply the speed to
  // go on with, since the old one is not remembered here.
  if (ifUseModel) WalkRegisters(0, true, false);
}

void BattleFxCenter::WhenBattleFxJixu(float newSpeed) {
  VEYRUN_HOTFIX(&BattleFxCenter::WhenBattleFxJixu, this, newSpeed);
  if (ifUseModel) WalkRegisters(newSpeed, false, true);
}

void BattleFxCenter::WantJumpBattle() {
  VEYRUN_HOTFIX(&BattleFxCenter::WantJumpBattle, this);
  if (!ifUseModel) return;
  // Cleared first, so a second skip returns at once and later speed, pause or resume calls leave
  // the registers alone. ifFrameWork is not touched, but Update finds no fighters once the list is
  // empty.
  ifUseModel = false;
  for (const auto& fighter : allNormalActive) fighter->SetNormalActiveNoUseModel();
  allNormalActive.clear();
  // Live effects are switched off rather than destroyed, and dead references are passed over.
  for (const auto& fx : allSkillFx)
    if (SkillFxBase* live = fx.Get()) live->gameObject()->SetActive(false);
  allSkillFx.clear();
  allSpeedSkiAudio.clear();
  noSpeedSkiAudio.clear();
}

void BattleFxCenter::WhenBattleEndClearActives() {
  VEYRUN_HOTFIX(&BattleFxCenter::WhenBattleEndClearActives, this);
  // Stops the per-frame updates before the fighters are released. Unlike a skip, this leaves
  // allSkillFx filled and ifUseModel unchanged.
  ifFrameWork = false;
  for (const auto& fighter : allNormalActive) {
    if (fighter->stateVo && fighter->stateVo->state <= 7) {
      fighter->HeroAniChange(1, "");
      fighter->HeroAniChange(0, "");
    }
    // Runs for each fighter, including those whose state is above 7 or that have no stateVo, which
    // skip the two animation changes.
    fighter->EndHealHpBarState();
  }
  allNormalActive.clear();
  allSpeedSkiAudio.clear();
  noSpeedSkiAudio.clear();
}

std::vector<std::shared_ptr<BaseActive>> BattleFxCenter::GetAllActiveList() const {
  // Builds a new list of base-class pointers: later changes to the register do not show in it, and
  // it keeps its fighters alive while it is held.
  return {allNormalActive.begin(), allNormalActive.end()};
}

}  // namespace Veyrun
