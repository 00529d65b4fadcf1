#include <gtest/gtest.h>

#include "base/LocalStorage.h"
#include "framework/effects/QualityTestComponent.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "support/EntryFixture.h"

namespace Veyrun::Testing {
namespace {

class QualityTestComponentTest : public EntryTest {};

TEST_F(QualityTestComponentTest, EachSlowSecondLowersTheLevel) {
  struct Case {
    std::vector<int> fps;  // frames per second of each second run
    int32_t level;
  };
  for (const Case& c : {Case{{60, 60, 60}, 2}, Case{{30, 60, 60}, 1}, Case{{45, 35, 60}, 1}, Case{{20, 20}, 0},
                        Case{{20, 20, 20, 20}, 0}}) {
    SCOPED_TRACE("case ending at level " + std::to_string(c.level));
    Boot();
    localStorage::setItem(QualityTestComponent::kCheckedKey, "");
    Engine::GameObject* login = Engine::GameObject::Create("Login");
    login->SetActive(false);
    Engine::GameObject* object = Engine::GameObject::Create("QualityTest");
    auto* test = object->AddComponent<QualityTestComponent>();
    test->Init(login, nullptr);
    std::optional<std::pair<int32_t, bool>> result;
    test->StartQualityTest([&](int32_t level, bool firstRun) { result = {level, firstRun}; });
    EXPECT_EQ(localStorage::getItem(QualityTestComponent::kCheckedKey), "true");
    for (int fps : c.fps)
      for (int frame = 0; frame < fps + 1 && !result; ++frame) Engine::Player::Step(1.0 / fps);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->first, c.level);
    EXPECT_TRUE(result->second);
    EXPECT_TRUE(login->activeSelf()) << "the login object comes back";
    Engine::Player::Step(1.0 / 60);
    EXPECT_EQ(Engine::GameObject::Find("QualityTest"), nullptr) << "the test object goes";
    Engine::Object::Destroy(login);
    TearDown();
    SetUp();
  }
}

TEST_F(QualityTestComponentTest, ATestedDeviceEndsAtOnceWithTheCurrentLevel) {
  Boot();
  localStorage::setItem(QualityTestComponent::kCheckedKey, "true");
  auto* test = Engine::GameObject::Create("QualityTest")->AddComponent<QualityTestComponent>();
  test->level = 1;
  std::optional<std::pair<int32_t, bool>> result;
  test->StartQualityTest([&](int32_t level, bool firstRun) { result = {level, firstRun}; });
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(*result, (std::pair<int32_t, bool>{1, false}));
}

}  // namespace
}  // namespace Veyrun::Testing
