// The smith's turn towards an ore: the yaw it computes, and whether it tweens or snaps. Values
// worked by hand from the turn's rule (facing from the current yaw, the signed angle to the
// target in the ground plane, a tween only past turnAngle).
#include <gtest/gtest.h>

#include <cmath>

#include "features/recruit/smithing/DaTieCharactor.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Tween.h"
#include "support/EngineFixture.h"

namespace Veyrun::Testing {
namespace {

constexpr float kRad = 3.14159265358979f / 180.0f;

class DaTieCharactorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Engine::GameObject* root = Engine::GameObject::Create("charactor");
    smith = root->AddComponent<DaTieCharactor>();
    Engine::GameObject* model = Engine::GameObject::Create("model");
    model->transform()->SetParent(root->transform(), false);
    smith->tsModel = Engine::Ref<Engine::Transform>(model->transform());
    tween = model->AddComponent<Ui::TweenRotation>();
    tween->SetEnabled(false);
    smith->tweenRotation = Engine::Ref<Ui::TweenRotation>(tween);
  }
  float Yaw() const { return smith->tsModel->localRotation().eulerAngles().y; }

  DaTieCharactor* smith = nullptr;
  Ui::TweenRotation* tween = nullptr;
};

TEST_F(DaTieCharactorTest, TurnsTweenPastTheTurnAngleAndSnapWithinIt) {
  struct Case {
    const char* name;
    float startYaw;
    Engine::Vector3 dir;
    bool tweened;
    float toYaw;  // the tween's end, or the yaw set at once
  };
  const Case cases[] = {
      {"right", 0, {1, 0, 0}, true, 90},
      {"left", 0, {-1, 0, 0}, true, -90},
      {"ahead", 0, {0, 5, 1}, false, 0},
      {"slightly right", 0, {0.05f, 0, 1}, false, std::atan(0.05f) / kRad},
      // Compared with the yaw read in [0, 360), a 2-degree turn from -10 still tweens.
      {"small turn from a negative yaw", -10, {std::sin(-12 * kRad), 0, std::cos(-12 * kRad)}, true, -12},
      {"behind, over the short way", 170, {std::sin(-170 * kRad), 0, std::cos(-170 * kRad)}, true, 190},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    tween->SetEnabled(false);
    smith->tsModel->SetLocalRotation(Engine::Quaternion::Euler(0, k.startYaw, 0));
    smith->Rotate(k.dir);
    EXPECT_EQ(tween->isPlaying(), k.tweened);
    if (k.tweened) {
      EXPECT_NEAR(tween->from.y, k.startYaw, 1e-3f);
      EXPECT_NEAR(tween->to.y, k.toYaw, 1e-2f);
      EXPECT_FLOAT_EQ(tween->duration, smith->turnDuration);
    } else {
      EXPECT_NEAR(Yaw(), k.toYaw, 1e-2f);
    }
    EXPECT_NEAR(smith->facing.x, std::sin(k.startYaw * kRad), 1e-4f);
    EXPECT_NEAR(smith->facing.y, std::cos(k.startYaw * kRad), 1e-4f);
  }
}

TEST_F(DaTieCharactorTest, TheBonusPoseStopsTheTurnAndFacesAhead) {
  smith->Rotate({1, 0, 0});
  ASSERT_TRUE(tween->isPlaying());
  smith->HappyTime(true);
  EXPECT_FALSE(tween->isPlaying());
  EXPECT_NEAR(Yaw(), 0, 1e-4f);
}

}  // namespace
}  // namespace Veyrun::Testing
