#pragma once
// A battle fighter shown with a model. Every override runs the logic fighter's own step first
// and lays the model on top; the logic never reads the view back. Here: the model's
// attachment, its anchors and templates, the per-frame smoothing towards the logic position,
// the animation kind and speed it was last given, and the switch-off on a skip.

#include <cstdint>
#include <string>

#include "battle/fighter/BaseActive.h"
#include "platform/engine/MathTypes.h"
#include "platform/engine/Trackable.h"

namespace Veyrun {

class NormalActive : public BaseActive {
 public:
  void AddGameObjectPfb(Engine::GameObject* heroObj) override;
  void UpdateFrameLogic(int64_t nowFrame) override;
  void HeroAniChange(int32_t type, const std::string& str) override;
  void ChangeAniSpeed(float sp) override;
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

  int32_t oldAniType = 0;
  float remNowUseSpeed = 1;
  Engine::Ref<ConfigActive> baseConfig;
  float hpBarHeight = 1;
  bool ifBeZhuaBu = false;
  Engine::Vector3 tempShiJiPos;
  Engine::Ref<Engine::Transform> modelCenterTrs;
  Engine::Quaternion nowModelQuate{0, 0, 0, 0};
  float model_r = 0.5f;
  Engine::Vector3 pfbForward{0, 0, 1};
  bool ifuseModel = true;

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
  // --- end of bars, buff effects and numbers ---

 private:
  bool WithModel() const;
  Engine::Vector3 LogicPosition() const;
};

}  // namespace Veyrun
