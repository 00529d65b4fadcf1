#pragma once
// The 3D scene that shows one battle: the map, the presented fighters, the registers of live
// effects and sounds, and the effect, sound and hit-explosion operations the skill views,
// fighters and effect components call. The simulation drives it and never reads it back.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "battle/services/IBattleFxCenter.h"
#include "battle/view/NormalFxWaitVo.h"
#include "framework/ui/BasePanel.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class AudioSource;
class Camera;
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun {

class BaseActive;
class BattleControl;
class BattleRoleVo;
class BattleV2;
class ConfigActive;
class DeleteEft;
class NormalActive;
class SkillFxBase;

class BattleFxCenter final : public Base3DScene, public IBattleFxCenter {
 public:
  // The current centre; set when created, cleared on removal.
  static BattleFxCenter* instance;

  Engine::Ref<Engine::Camera> mainCamera;
  Engine::Ref<Engine::Transform> mainCameraTransform;
  Engine::Ref<Engine::Transform> tsShipParent;
  Engine::Ref<Engine::Transform> tsTrail;
  // The effect root: parent of every fighter model and most effects.
  Engine::Ref<Engine::Transform> mainFxTrs;
  std::vector<Engine::Ref<SkillFxBase>> allSkillFx;
  std::vector<std::shared_ptr<NormalActive>> allNormalActive;
  std::vector<Engine::Ref<Engine::AudioSource>> allSpeedSkiAudio;
  std::vector<Engine::Ref<Engine::AudioSource>> noSpeedSkiAudio;
  std::vector<Assets::AssetHandlePtr>* assetHandleList = nullptr;
  int64_t nowFrame = 0;
  int32_t nowBattleType = 0;
  bool ifUseModel = true;
  bool boxObjIfRight = false;
  bool ifFrameWork = false;
  Engine::Ref<BattleControl> battleControl;
  std::deque<NormalFxWaitVo> waitAddFx;
  Engine::Vector3 randomV3;

  // The centre's life.
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnRemove() override;

  void InitBattleFxCenter(std::vector<Assets::AssetHandlePtr>* intList, BattleControl* batControl,
                          Engine::GameObject* mapObj);
  void WhenBattleStartFxStart(int32_t batType) override;
  void UpdateTheLogFrame(int64_t nowframe) override;
  void ChangeShowAniAndFxSpeed(float newSpeed) override;
  void WhenBattleFxZanTing() override;
  void WhenBattleFxJixu(float newSpeed) override;
  void WantJumpBattle() override;
  void WhenBattleEndClearActives() override;
  void AddActiveByPfbAndVoToBattleCenter(Engine::GameObject* heroPfb, std::shared_ptr<BattleRoleVo> tempVo) override;
  void AddNormalActorByVoToBattle(std::shared_ptr<BattleRoleVo> tempVo) override;
  std::shared_ptr<BaseActive> GetNormalActiveByBattleRoleVo(std::shared_ptr<BattleRoleVo> tempVo) override;
  std::vector<std::shared_ptr<BaseActive>> GetAllActiveList() const;

  // The battle's current speed factor (its BattleModel's jiaSuBeiShu); 1 without a battle.
  float BattleSpeed() const;
  // What BattleControl holds weakly: it reads empty once this component is gone.
  std::shared_ptr<IBattleFxCenter> Handle();
  // The registration step: the object's SkillFxBase (a DeleteEft added when it has none) at
  // the battle speed, appended to allSkillFx once; null for a missing object.
  SkillFxBase* RegisterSpeedFx(Engine::GameObject* obj);

  // Spawning.
  using SpawnCallback = std::function<void(Engine::GameObject*)>;
  void GetFxObjBySkillTypeAndPos(const std::string& fxUrl, int32_t fxPosType, BaseActive* skiOwn, BaseActive* skiTarget,
                                 const BattleV2& startV2, const BattleV2& endV2, const BattleV2& nowPosV2,
                                 const BattleV2& skiFowV2, int32_t allFlyTime, bool ifMainSki, SpawnCallback cabObj);
  void GetFxObjSkillBaoDianBySkillUrl(const std::string& bdfxUrl, int32_t bdFxPosType, BaseActive* skiTarget,
                                      bool ifMainSki);
  void AddZhanShaSkiBaoDianBySkillUrl(const std::string& bdfxUrl, BaseActive* skiTarget);
  void AddWaitBaoDianList();
  void AddPuGongBaoDianFx(BaseActive* attack, BaseActive* beAttack, int32_t needfm);
  void AddBaoDianToFx(BaseActive* beAttack, Engine::GameObject* bdFxPFb);
  void AddPuGongZiDanFx(BaseActive* attack, BaseActive* beAttack, int32_t needfm);
  void AddZhiFeiLuoDiBaoDianToFx(Engine::Vector3 position, Engine::GameObject* bdFxPFb);
  void AddFuHuoFx(const BattleV2& position, Engine::GameObject* fuHuoPfb);
  void AddKuiLeiZhaoHuanFx(ConfigActive* muBiaoActive);
  // Registers a loaded effect with the battle speed; skips main-skill effects.
  void AddFxObjToSkillFxList(Engine::GameObject* obj);
  void MakeNormalFxCanChangeSpeed(Engine::GameObject* obj);
  DeleteEft* GetSkiXuLiFxObjByPfb(Engine::GameObject* fxPfb, Engine::Transform* trsParnet, bool ifSize);
  void AddTiaoYueFxToActor(BaseActive* beAttack, Engine::GameObject* jiFeiObj);
  Engine::AudioSource* GetAduioWhenInBattle(const std::string& soundEffect);
  Engine::AudioSource* GetAduioWhenInBattleNoSpeed(const std::string& soundEffect);
  void AddRandomBoxToMainTrs(const BattleV2& startPosV2);
  void AddRandomWuXianBiToMainTrs(const std::string& wuxianBiUrl);
  Engine::Vector3 GetFxRandomV3();

 private:
  // Loads the fighter's model by "Model/ZhanDouHeros/" + model, then the fallback.
  void LoadFighterModel(const std::shared_ptr<NormalActive>& fighter, bool startCheck, bool fallback);
  void AttachLoadedModel(const std::shared_ptr<NormalActive>& fighter, Engine::GameObject* model, bool turnCamp2,
                         bool startCheck);
  // A pooled spawn under mainFxTrs whose completion is dropped (object parked) once this centre is gone.
  void SpawnPooled(const std::string& url, Engine::Transform* parent, Engine::Vector3 pos, Engine::Vector3 scale,
                   const Payload& record, std::function<void(Engine::GameObject*, const Payload&)> done);
  // The effect at the battle speed, appended to allSkillFx unless listed.
  void ListSpeedFx(SkillFxBase* fx);
  Engine::AudioSource* PlayBattleSound(const std::string& soundEffect, bool followSpeed);
  void WalkRegisters(float fighterAndFxSpeed, bool pauseSounds, bool playSounds);

  std::shared_ptr<IBattleFxCenter> handle_;
};

}  // namespace Veyrun
