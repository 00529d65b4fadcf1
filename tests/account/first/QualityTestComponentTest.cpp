// The device test on the test scene as the first screen's install registers it: the level from
// one or two windows of frames on the injected clock, the tear-down, a tested device, and the
// presets it applies.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "account/first/FirstInstall.h"
#include "account/first/FirstPanel.h"
#include "base/InstallScope.h"
#include "base/LocalStorage.h"
#include "framework/effects/QualityConfig.h"
#include "framework/effects/QualityTestComponent.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "support/EntryFixture.h"

namespace Veyrun::Testing {
namespace {

using Result = std::pair<int32_t, bool>;  // level, first run

class QualityTestComponentTest : public EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    Boot();
    result.reset();
    Account::InstallFirst(scope);
    Config() = QualityConfig();
    localStorage::setItem(QualityTestComponent::kCheckedKey, "");
    login = Engine::GameObject::Create("FirstPanel");
    login->SetActive(false);
    main3D = Engine::GameObject::Create("3DCamera")->AddComponent<Engine::Camera>();
    for (const char* name : {"UICamera", "UICamera2"})
      main3D->cameraStack.emplace_back(Engine::GameObject::Create(name)->AddComponent<Engine::Camera>());
    Engine::GameObject* scene = Assets::PrefabRegistry::Instantiate(FirstPanel::kQualityTestPath);
    ASSERT_NE(scene, nullptr);
    test = scene->GetComponent<QualityTestComponent>();
    ASSERT_NE(test.Get(), nullptr);
  }
  void TearDown() override {
    Config() = QualityConfig();
    scope.End();
    EntryTest::TearDown();
  }
  static QualityConfig& Config() { return QualityConfig::Instance(); }

  // Starts the test and runs frames at `fps[0]` while the first window is measured, then at
  // `fps[1]`, until the result comes (at most 5 s); the seconds it took.
  double Measure(const std::vector<double>& fps) {
    test->Init(login, main3D);
    const double start = Engine::Time::realtimeSinceStartupAsDouble();
    test->StartQualityTest([this](int32_t level, bool firstRun) { result = Result{level, firstRun}; });
    while (!result && Engine::Time::realtimeSinceStartupAsDouble() - start < 5) {
      const size_t window = test->nowLevel == 2 ? 0 : 1;
      Engine::Player::Step(1.0 / fps.at(std::min(window, fps.size() - 1)));
    }
    return Engine::Time::realtimeSinceStartupAsDouble() - start;
  }
  std::vector<std::string> Stack() const {
    std::vector<std::string> names;
    for (const auto& camera : main3D->cameraStack) names.push_back(camera ? camera->gameObject()->name() : "-");
    return names;
  }

  InstallScope scope;
  Engine::GameObject* login = nullptr;
  Engine::Camera* main3D = nullptr;
  Engine::Ref<QualityTestComponent> test;
  std::optional<Result> result;
};

TEST_F(QualityTestComponentTest, TheSceneCarriesItsOverlayCameraFirstInTheStackUntilTheEnd) {
  ASSERT_NE(test->testObj.Get(), nullptr);
  Engine::Camera* overlay = test->overlayCamera.Get();
  ASSERT_NE(overlay, nullptr);
  EXPECT_FALSE(overlay->enabled()) << "the scene draws only once stacked";
  test->Init(login, main3D);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"OverlayCamera", "UICamera", "UICamera2"}));
  EXPECT_TRUE(overlay->enabled());
  EXPECT_EQ(test->mainCamera.Get(), main3D);
  EXPECT_EQ(test->loginObj.Get(), login);
  test->EndTest(true);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"UICamera", "UICamera2"}));
}

TEST_F(QualityTestComponentTest, TheFirstWindowThatKeepsUpGivesTheLevel) {
  struct Case {
    std::vector<double> fps;  // frames per second of the first window, then the second
    int32_t level;
    double seconds;  // about when the result comes
  };
  // 39.5 then: 40 frames take 1.0127 s, and the frame that opened the window counts in it, so
  // 41 / 1.0127 = 40.5 keeps up where 39.5 alone would not.
  for (const Case& c : {Case{{45}, 2, 1.0}, Case{{60}, 2, 1.0}, Case{{30, 50}, 1, 2.0}, Case{{39, 60}, 1, 2.0},
                        Case{{30, 39.5}, 1, 2.0}, Case{{30, 30}, 0, 2.0}, Case{{20, 38}, 0, 2.0}}) {
    SCOPED_TRACE("frames per second " + ::testing::PrintToString(c.fps));
    TearDown();
    SetUp();
    const double seconds = Measure(c.fps);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, (Result{c.level, true}));
    EXPECT_NEAR(seconds, c.seconds, 0.1);
    EXPECT_EQ(localStorage::getItem(QualityTestComponent::kCheckedKey), "true");
    // The high preset was applied once at the start and stays: the caller applies the level.
    EXPECT_EQ(Config().saveCount, 1);
    EXPECT_FLOAT_EQ(Config().renderScale, 0.9f);
    EXPECT_TRUE(login->activeSelf()) << "the first screen comes back";
    EXPECT_EQ(Stack(), (std::vector<std::string>{"UICamera", "UICamera2"}));
    Engine::Player::Step(1.0 / 60);
    EXPECT_EQ(Engine::GameObject::Find("QualityTest"), nullptr) << "the test scene goes";
  }
}

TEST_F(QualityTestComponentTest, ATestedDeviceEndsAtOnceWithTheHighLevelAndNoPreset) {
  localStorage::setItem(QualityTestComponent::kCheckedKey, "true");
  test->Init(login, main3D);
  test->StartQualityTest([this](int32_t level, bool firstRun) { result = Result{level, firstRun}; });
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(*result, (Result{2, false}));
  EXPECT_EQ(Config().saveCount, 0);
  EXPECT_FLOAT_EQ(Config().renderScale, 1.0f) << "the settings keep their defaults";
  EXPECT_TRUE(login->activeSelf());
  EXPECT_EQ(Stack(), (std::vector<std::string>{"UICamera", "UICamera2"}));
  Engine::Player::Step(1.0 / 60);
  EXPECT_EQ(Engine::GameObject::Find("QualityTest"), nullptr);
}

TEST_F(QualityTestComponentTest, OnlyTheThreeLevelsApplyAPresetEachSavedOnce) {
  struct Case {
    int32_t level;
    float renderScale;  // the preset's, or the default 1.0 when none applies
    int saves;
  };
  for (const Case& c : {Case{0, 0.7f, 1}, Case{1, 0.8f, 1}, Case{2, 0.9f, 1}, Case{3, 1.0f, 0}, Case{-1, 1.0f, 0}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    Config() = QualityConfig();
    QualityTestComponent::SetQuality(c.level);
    EXPECT_FLOAT_EQ(Config().renderScale, c.renderScale);
    EXPECT_EQ(Config().saveCount, c.saves);
  }
}

}  // namespace
}  // namespace Veyrun::Testing
