#pragma once
// A floating battle number or state text on a pooled interface template. Create starts a use
// (ignored while one runs); after 1.1 s (number) or 1.7 s (state text) of fixed steps the
// object is deactivated and parked again under kPoolPath. The digit prefix, spacing and kind
// of the last use carry over to the next. Absent optional widgets are skipped.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun::Ui {
class Sprite;
class Tweener;
}  // namespace Veyrun::Ui

namespace Veyrun {

class NumberEffect : public Engine::Behaviour {
 public:
  static constexpr const char* kPoolPath = "Effects/UIFX/NumberEftFxTxt";
  static constexpr float kNumberLifetime = 1.1f;
  static constexpr float kBuffLifetime = 1.7f;

  // One digit sprite per place, left to right.
  std::vector<Engine::Ref<Ui::Sprite>> nums;
  Engine::Ref<Engine::GameObject> groupNumber;
  Engine::Ref<Engine::GameObject> groupBj;
  Engine::Ref<Engine::GameObject> groupLose;
  Engine::Ref<Engine::GameObject> groupAdd;
  Engine::Ref<Ui::Sprite> baoJiSpr;
  Engine::Ref<Ui::Sprite> jianHaoSpr;
  Engine::Ref<Ui::Sprite> jiaHaoSpr;
  Engine::Ref<Engine::Transform> numTrs;
  Engine::Ref<Engine::GameObject> groupBuff;
  Engine::Ref<Ui::Sprite> buffSpr;
  std::vector<Engine::Ref<Ui::Tweener>> allTween;

  std::string spName = "cri_";
  int32_t jianGeCha = 10;
  int32_t nowType = -1;
  float tempTime = 0;
  bool ifWorking = false;

  // A number with buffType -1, else the state text of buffType. The value keeps the 64 bits
  // of battle damage, so a hit past 2^31 shows its own digits.
  void Create(int32_t numberType, int64_t value, int32_t buffType);
  void ShowViewUINumber(int32_t numberType, int64_t value);
  void ShowViewUIBuff(int32_t buffType);
  void UpdateParmByType(int32_t numberType);
  // Gathers the tweens below the object (a set-up step of the template).
  void HandReset();
  void FixedUpdate() override;

 private:
  bool warnedSprite_ = false;
};

}  // namespace Veyrun
