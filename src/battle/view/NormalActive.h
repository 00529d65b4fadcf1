#pragma once
// A battle fighter shown with a model. Every override runs the logic fighter's own step first
// and lays the model on top; the logic never reads the view back. Here: the model's
// attachment, its anchors and templates, its motion, turning and knock-up height, the
// animation kinds and speed, the grab, and the switch-off on a skip.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "battle/fighter/BaseActive.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {

class ArrestActorSkill;
class DeleteEft;
class FangDaSkill;
class HeadStateBarBase;
class HeroAnimator;
class ZhanDouShadow;

class NormalActive : public BaseActive {
 public:
  void AddGameObjectPfb(Engine::GameObject* heroObj) override;
  void UpdateFrameLogic(int64_t nowFrame) override;
  void MoveLogicInContinue(int64_t nowFrame) override;
  void MoveLogicWhenShunYi(const BattleV2& cell, const BattleV2& facing) override;
  void MakeStartTuJi(int64_t nowFrame, bool ifGameFirst) override;
  void MakeZhuJueTuJiMaxAtkEnemy() override;
  void ReviveToActor(int32_t syHp, int32_t initNuQi, int32_t revAniTime) override;
  void StartDeadStripReading() override;
  void StartReviveStripReading(int32_t fuHuoAniTime) override;
  void HeroAniAtDead() override;
  void HeroAniChange(int32_t type, const std::string& str) override;
  void ChangeAniSpeed(float sp) override;
  void ChangShangYinShen(bool ifYinShen, bool ifLongWang) override;
  void ChangeZhuaBuState(bool ifZhuaBu) override;
  void AddTempDY(StrikeFlySkill* jiFeiY) override;
  void LongHouLockSkiTarget() override;
  ConfigActive* GetConfigActive() const override;
  Engine::Vector3 GetActivePosV3ByType(int32_t pos_type) const override;
  Engine::Transform* GetFxTrsByPosType(int32_t pos_type) const override;
  Engine::GameObject* GetObjPfbByType(int32_t fx_type) const override;

  // Per rendered frame: the model moves halfway towards its logic target.
  void NormalActiveUpdate();
  // The skip: a living fighter goes to interrupt then idle, its bar leaves the heal state, and
  // it stops driving its model.
  void SetNormalActiveNoUseModel();
  void MakeChangeRotate();
  // A pooled spawn's completion: an object carrying a knock-up lifts this fighter.
  void CallBackFxInActor(Engine::GameObject* objEft, const Payload& parm);

  bool ifUseIdleMove = false;
  Engine::Ref<HeroAnimator> heroAnimation;
  int32_t oldAniType = 0;
  float remNowUseSpeed = 1;
  Engine::Ref<ConfigActive> baseConfig;
  float hpBarHeight = 1;
  bool ifBeZhuaBu = false;
  // Knock-ups lifting the model; a destroyed one reads empty and leaves on the next logic frame.
  std::vector<Engine::Ref<StrikeFlySkill>> tempDys;
  Engine::Vector3 tempShiJiPos;
  Engine::Ref<ArrestActorSkill> zhuaBuSkiComponent;
  Engine::Ref<FangDaSkill> fangDaComponent;
  Engine::Ref<Engine::GameObject> skiXuLiFxPfb;
  Engine::Ref<DeleteEft> skiXuLiObj;
  Engine::Ref<Engine::Transform> modelCenterTrs;
  Engine::Quaternion nowModelQuate{0, 0, 0, 0};
  float model_r = 0.5f;
  Engine::Ref<Engine::GameObject> fuHuoJiNengFxObj;
  Engine::Vector3 pfbForward{0, 0, 1};
  bool ifuseModel = true;
  bool ifHaveAtk03 = false;
  bool ifAllUseAtk03 = false;

  // --- Bars, buff effects and numbers (NormalActiveBars.cpp) ---
  void HpBarInit() override;
  void UpdateHpBarPos() override;
  void HpBarUpdateView() override;
  void ChangeLianSha() override;
  void BuffShowUpdateView() override;
  void DoFxWhenBuffAddOrLose(const std::shared_ptr<BuffVo>& buffVo, bool ifAdd) override;
  void ClearAllBuffFx() override;
  void ChangeActorHp(int32_t type, int64_t damage, int64_t recover, int32_t wlMoFa, bool ifPuGongQiangHua) override;
  void ZhanShaTypeDmg(int64_t damage) override;
  void WhenShenHuaBossLoseHp() override;
  void MianYiWenZi() override;
  void AddBeiZhanShaBaoDianFx(const std::string& fxUrl) override;
  void BaoNuAngerPointChange(int32_t changNum) override;
  void EndHealHpBarState() override;
  void Destroy() override;
  // The blood-claw enlargement follows the buff that passive 1134 names.
  void UpdateXueZhuaShiXue();
  // After a grab ends only the switching-on half runs.
  void UpdateShiXueWhenBeiZhuaBuEnd();
  // A buff's effect on the model (loaded once per name, a live one only prolonged) and its sound.
  void AddBuffAboutFxAndAudio(const std::string& eftName, const std::string& audioName);

  // Live buff effects by effect name, at most one each.
  std::map<std::string, Engine::Ref<Engine::GameObject>> buffFxArray;
  // Effect names whose load is pending.
  std::vector<std::string> nowWatiAsyncStrs;
  Engine::Ref<HeadStateBarBase> headBar;
  Engine::Ref<ZhanDouShadow> shadowBar;
  Engine::Vector3 hpBarSize = Engine::Vector3::one();
  bool bd1134IfShiXue = false;
  Engine::Ref<FangDaSkill> xueZhuaComponent;

 protected:
  std::shared_ptr<BaseJudgerSkillCast> MakeSkillJudge(const std::shared_ptr<BattleSkillVo>& skill,
                                                      int32_t index) override;

 private:
  // Where a world point shows on the UI layer; false without the battle or the UI camera.
  bool UiPositionOf(Engine::Vector3 world, Engine::Vector3& ui) const;
  Engine::Vector3 HeadPosition() const;
  Engine::Vector3 DepthSize() const;
  void XueZhuaCheck(bool mayShrink);
  // Buff-effect loads started before the last clear find a different count and are given back.
  int32_t buffFxClears_ = 0;
  // Late completions of this fighter's loads read it.
  Engine::Trackable barsLife_;
  // A pooled copy under `parent`; `done` hears of it unless the path is refused or there is no
  // pool (false then). A copy arriving after this fighter is gone goes back to its pool.
  bool SpawnPooled(const std::string& url, Engine::Transform* parent, Engine::Vector3 pos,
                   std::function<void(Engine::GameObject*)> done);

 public:
  // --- end of bars, buff effects and numbers ---

 private:
  bool WithModel() const;
  Engine::Vector3 LogicPosition() const;
  // Target and model root at the logic position at once, without smoothing.
  void PlaceAtLogicPosition();
  // The model turns to the logic facing at once.
  void FaceLogicForward();
  // Blends the turn towards `forward` by t (clamped to 0..1) and applies it.
  void TurnTowards(Engine::Vector3 forward, float t);
  void SpawnTuJiJump();
};

}  // namespace Veyrun
