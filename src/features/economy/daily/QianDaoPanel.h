#pragma once
// The seven-day sign-in (100): seven day cells over the last claimed day and today's flag of the
// payment model (response 1054), the sign-in from the button or from today's cell, and once
// today's reward is taken the countdown to the next 00:00 at UTC+8. It ends after day 7.

#include <cstdint>
#include <memory>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Component.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class DropItem;
struct StaticQianDaoVo;

class QianDaoCell : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/QianDaoPanel/QianDaoCell";
  // A cell carries its own day, as the layout gives it.
  static Prefab::Node Describe(const char* name, int32_t day);

  int32_t day = 0;
  Engine::Ref<Ui::Label> txtDay;
  Engine::Ref<DropItem> dropItem;
  std::shared_ptr<const StaticQianDaoVo> staticQianDaoVo;
  Engine::Ref<Engine::GameObject> objYiLingQu;
  Engine::Ref<Engine::GameObject> objWeiLingQu;
  Engine::Ref<Engine::GameObject> objWeiKaiFang;

  void Start() override;
  void OnDestroy() override;
  void ShowStatic();
  // Claimed up to the last claimed day, claimable the day after while nothing was claimed
  // today; a day of 0 or below changes nothing.
  void ShowView(const Payload& unused = {});
  // Out of turn a tip; today's cell signs in and marks today claimed at once, so a second tap
  // before the answer is refused.
  void BtnClick(Engine::GameObject* btn);

 private:
  bool listening_ = false;
};

class QianDaoPanel : public BasePanel {
 public:
  static constexpr int32_t kDays = 7;
  static Prefab::Node Describe();

  Engine::Ref<Engine::GameObject> btnQianDao;
  Engine::Ref<Engine::GameObject> objCountDown;
  Engine::Ref<Ui::Label> txtCountDown;
  int64_t targetTime = 0;

  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void ShowView(const Payload& unused = {});
  void BtnClick(Engine::GameObject* btn);

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
