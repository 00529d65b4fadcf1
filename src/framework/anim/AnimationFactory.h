#pragma once
// Simple animated models from the resources built into the application (not the packages),
// each with an AnimationCode. Monster and role models share the path "Model/monster" + number.

#include <cstdint>
#include <string>

#include "platform/engine/math/MathTypes.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun {

class AnimationFactory {
 public:
  AnimationFactory() = delete;
  static constexpr const char* kMonsterPath = "Model/monster";

  // Null (logged) when there is no built-in model at the path. Our resources hold no
  // materials, so the skinned mesh's shared material is set to none.
  static Engine::GameObject* GetAnimationModel(const std::string& url, const std::string& material);
  static Engine::GameObject* GetMonsterAnimationModel(int32_t monsterType);
  static Engine::GameObject* GetRoleAnimationModel(int32_t roleId);
  // Under `parent`, in its layer (the model and its direct children), turned half a turn about
  // the vertical axis.
  static Engine::GameObject* CreateMonster(int32_t monsterType, Engine::Transform* parent, Engine::Vector3 scale,
                                           Engine::Vector3 position);
};

}  // namespace Veyrun
