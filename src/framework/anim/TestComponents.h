#pragma once
// Scaffolding components placed on test scenes and models: monster models in a row, a model
// cycling walk, grab and run, a 2D sprite jumping about, a label holder and a pointer that
// moves an object to where it hits.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Animator;
class Camera;
class GameObject;
class SpriteRenderer;
}  // namespace Veyrun::Engine

namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

enum class ANIMATION_TYPE { NONE = 0, IDLE = 1, WALK = 2, RUN = 3, ATTACK = 4, EFFECT = 5, QINA = 6 };

// Creates monster models 1 to 5.
class TestAnimation : public Engine::Behaviour {
 public:
  void Start() override;
};

class TestChangeAnimation : public Engine::Behaviour {
 public:
  ANIMATION_TYPE nowType = ANIMATION_TYPE::NONE;
  ANIMATION_TYPE needType = ANIMATION_TYPE::RUN;
  float waitTime = 2;
  float lastTime = 0;

  void Start() override;
  void Update() override;

 private:
  void CrossFade(const char* clip);
  Engine::Ref<Engine::Animator> animator_;
};

class Animation2DTest : public Engine::Behaviour {
 public:
  // Sprite names; the first four are shown.
  std::vector<std::string> animations;
  Engine::Ref<Engine::SpriteRenderer> spriteRenderer;

  void Update() override;

 private:
  bool warned_ = false;
};

class Test2D : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::Label> txt;
};

class TestPosition : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Camera> worldCamare;
  Engine::Ref<Engine::GameObject> goObjWorld;
  Engine::Vector3 hitPoint;

  void Update() override;
};

}  // namespace Veyrun
