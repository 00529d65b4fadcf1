#pragma once
// The cast judge of a fighter shown with a model. It decides exactly like the plain judge and
// only lays the view on its hooks: the wind-up animation, effect and sound when a cast starts,
// and their clean-up on an interrupt, at the end of a charge and at death.

#include <memory>
#include <string>

#include "battle/services/BaseJudgerSkillCast.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class AudioSource;
class GameObject;
}  // namespace Veyrun::Engine

namespace Veyrun {

class WithModeJudgerSkillCast : public BaseJudgerSkillCast {
 public:
  WithModeJudgerSkillCast();

  bool ZhiJieShengXiao() override;
  void ClearAllRemFxWhenDead() override;
  void KaiShiQianYaoAniAddFx() override;
  void EndAniFxMicWhenBeDaDuan() override;
  void EndXuLiAniAndFxMic() override;
  // Remembers the wind-up effect once it exists.
  void TheCallBackObjFxEffect(Engine::GameObject* objfx);

  Engine::Ref<Engine::GameObject> objFxBeforEffect;
  Engine::Ref<Engine::AudioSource> remSoundEffect;
  std::string remSoundName;

 private:
  void StopWindUpFx();
  // Stops the wind-up sound unless its pooled source has moved on to another clip.
  void StopWindUpSound();

  // Set while the main player's immediate cast runs: a battle without models never calls the
  // wind-up hook there, so only its view part may run.
  bool inImmediateCast_ = false;
  // Spawn completions hold it weakly, so a late effect never reaches a judge that is gone.
  std::shared_ptr<bool> alive_;
};

}  // namespace Veyrun
