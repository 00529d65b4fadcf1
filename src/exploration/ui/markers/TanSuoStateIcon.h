#pragma once
// One icon of a task marker: the state sprite with, for an enemy, its rank text and the sign
// that the player's power defeats it at once. The sign follows every hero power update (1025).

#include <cstdint>
#include <string>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class TanSuoStateIcon : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::Label> txtWeiJie;           // may be absent
  Engine::Ref<Engine::GameObject> objEffect;  // hidden when the icon is created
  Engine::Ref<Engine::GameObject> objMiaoSha;  // may be absent
  int32_t miaoShaZhanLi = -1;

  // "(" + tier name + small rank + "阶)" of the rank row `level`; empty when the row is missing.
  static std::string WeiJieText(int32_t level);

  void ShowLevel(int32_t level, int32_t miaoshaZhanLi);
  void OnRoleHeroInfo(const Payload& obj);
  void PlayAnim();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
