// The graphics settings over a preferences file: the setters' clamps and mappings, the stored
// object and its reading back (also when it is damaged), the presets and the shadow event.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "base/EventCenter.h"
#include "base/InstallScope.h"
#include "base/Json.h"
#include "base/LocalStorage.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/effects/QualityConfig.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/_3DSceneManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsStore.h"
#include "support/EntryFixture.h"

namespace Veyrun {
namespace {

namespace fs = std::filesystem;
using Store::PlayerPrefs;
using Store::PrefsStore;

class QualityConfigTest : public Testing::EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    std::string pattern = (fs::temp_directory_path() / "veyrun-quality-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    Reopen();
    EventCenter::instance().AddListener(GameEventTypeDefine::ShadowQualityChange, ShadowListener());
  }
  void TearDown() override {
    EventCenter::instance().RemoveListener(GameEventTypeDefine::ShadowQualityChange, ShadowListener());
    PlayerPrefs::Use(nullptr);
    std::error_code ec;
    fs::remove_all(dir_, ec);
    EntryTest::TearDown();
  }
  // The store closed and opened again from its file, as after a restart.
  void Reopen() {
    PlayerPrefs::Use(nullptr);
    PlayerPrefs::Use(PrefsStore::Open((dir_ / "prefs.db").string()));
  }
  CallBackFunctionWithObject ShadowListener() {
    return CallBackFunctionWithObject::Named(this, "shadow", [this](const Payload& p) {
      if (!p.IsNone()) shadows.push_back(static_cast<int32_t>(p.AsInt()));
    });
  }
  Json Stored() const { return Json::parse(localStorage::getItem(QualityConfig::kStorageKey), nullptr, false); }

  fs::path dir_;
  std::vector<int32_t> shadows;
};

TEST_F(QualityConfigTest, SettersClampAndMapWhatTheyApply) {
  // Each row: the setter with its argument, then what is kept and what the renderer gets.
  struct Case {
    const char* what;
    void (*set)(QualityConfig&);
    float (*kept)(const QualityConfig&);
    float (*applied)(const QualityConfig&);
    float expectKept;
    float expectApplied;
  };
  auto msaa = [](const QualityConfig& q) { return static_cast<float>(q.msaa); };
  auto samples = [](const QualityConfig& q) { return static_cast<float>(q.applied.msaaSamples); };
  auto level = [](const QualityConfig& q) { return static_cast<float>(q.shadowQuality()); };
  auto texels = [](const QualityConfig& q) { return static_cast<float>(q.applied.shadowResolution); };
  auto reflection = [](const QualityConfig& q) { return q.reflectionQuality; };
  auto multiplier = [](const QualityConfig& q) { return q.applied.reflections ? q.applied.reflectionMultiplier : -1; };
  const std::vector<Case> cases = {
      {"MSAA 0", [](QualityConfig& q) { q.SetMSAA(0); }, msaa, samples, 1, 1},
      {"MSAA 2", [](QualityConfig& q) { q.SetMSAA(2); }, msaa, samples, 2, 2},
      {"MSAA 3", [](QualityConfig& q) { q.SetMSAA(3); }, msaa, samples, 4, 4},
      {"MSAA 5", [](QualityConfig& q) { q.SetMSAA(5); }, msaa, samples, 8, 8},
      {"shadow 7", [](QualityConfig& q) { q.SetShadowQuality(7); }, level, texels, 4, 4096},
      {"shadow -1", [](QualityConfig& q) { q.SetShadowQuality(-1); }, level, texels, 0, 256},
      {"shadow 2", [](QualityConfig& q) { q.SetShadowQuality(2); }, level, texels, 2, 1024},
      {"reflection 3", [](QualityConfig& q) { q.SetReflectionQuality(3); }, reflection, multiplier, 1, 1},
      {"reflection 0.05", [](QualityConfig& q) { q.SetReflectionQuality(0.05f); }, reflection, multiplier, 0.1f, 0.1f},
      {"reflection 0", [](QualityConfig& q) { q.SetReflectionQuality(0); }, reflection, multiplier, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QualityConfig q;
    c.set(q);
    EXPECT_FLOAT_EQ(c.kept(q), c.expectKept);
    EXPECT_FLOAT_EQ(c.applied(q), c.expectApplied);
  }
  EXPECT_EQ(shadows, (std::vector<int32_t>{4, 0, 2}));
}

TEST_F(QualityConfigTest, ReflectionZeroTurnsReflectionsOffAndTheNextValueOnlyBackOn) {
  QualityConfig q;
  q.SetReflectionQuality(0.5f);
  q.SetReflectionQuality(0);
  EXPECT_FALSE(q.applied.reflections);
  EXPECT_EQ(q.reflectionQuality, 0);
  q.SetReflectionQuality(0.1f);
  EXPECT_TRUE(q.applied.reflections);
  EXPECT_FLOAT_EQ(q.applied.reflectionMultiplier, 0.5f);
  q.SetReflectionQuality(0.2f);
  EXPECT_FLOAT_EQ(q.applied.reflectionMultiplier, 0.2f);
}

TEST_F(QualityConfigTest, SavesSixteenKeysAsOneObjectAndReadsThemBackAfterARestart) {
  {
    QualityConfig q;
    q.SetRenderScale(0.8f);
    q.SetTargetFrameRate(120);
    q.SetShadowQuality(2);
    q.SetReflectionQuality(0.5f);
    q.SetMSAA(4);
    q.SetEftQuality(1);
    q.SetCheckHDR(false);
    q.SetCheckBloomPost(true);
    q.SetCheckFXAA(true);
    q.SetLightNum(3);
    q.SaveConfig();
    EXPECT_EQ(q.saveCount, 1);
  }
  const Json stored = Stored();
  ASSERT_TRUE(stored.is_object());
  std::vector<std::string> keys;
  for (auto it = stored.begin(); it != stored.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys,
            (std::vector<std::string>{"checkPostProcessing", "checkGradingMode", "checkBloomPost",
                                      "checkColorAdjustPost", "checkVignettePost", "checkGuassianBlur",
                                      "checkOtherPost", "checkFXAA", "checkHDR", "renderScale", "lightNum",
                                      "targetFrameRate", "shadowQuality", "reflectionQuality", "MSAA", "EftQuality"}));
  EXPECT_TRUE(stored["renderScale"].is_number_float());
  EXPECT_TRUE(stored["MSAA"].is_number_integer());

  Reopen();
  Engine::Application::SetTargetFrameRate(30);
  QualityConfig loaded;
  loaded.InitConfig();
  EXPECT_FLOAT_EQ(loaded.renderScale, 0.8f);
  EXPECT_FLOAT_EQ(loaded.applied.renderScale, 0.8f);
  EXPECT_EQ(loaded.targetFrameRate, 120);
  EXPECT_EQ(Engine::Application::targetFrameRate(), 120);
  EXPECT_EQ(loaded.shadowQuality(), 2);
  EXPECT_FLOAT_EQ(loaded.reflectionQuality, 0.5f);
  EXPECT_EQ(loaded.applied.msaaSamples, 4);
  EXPECT_EQ(loaded.eftQuality, 1);
  EXPECT_FALSE(loaded.applied.hdr);
  EXPECT_TRUE(loaded.applied.bloom);
  EXPECT_TRUE(loaded.checkFXAA);
  EXPECT_EQ(loaded.lightNum, 3);
  EXPECT_TRUE(loaded.CheckPostProcessing());
}

TEST_F(QualityConfigTest, ADamagedStoreKeepsTheDefaultsOfWhatIsBadAndLoadsTheRest) {
  struct Case {
    const char* stored;
    int32_t msaa;
    bool hdr;
    float scale;
    const char* logged;  // "" when nothing is wrong
  };
  const std::vector<Case> cases = {
      {"", 1, true, 1.0f, ""},
      {"not json", 1, true, 1.0f, "not a JSON object"},
      {"[1,2]", 1, true, 1.0f, "not a JSON object"},
      {R"({"MSAA":"4","checkHDR":false,"renderScale":0.9})", 1, false, 0.9f, "\"MSAA\""},
      {R"({"MSAA":4,"checkHDR":0,"renderScale":0.9})", 4, true, 0.9f, "\"checkHDR\""},
      {R"({"MSAA":4.5,"renderScale":"x"})", 1, true, 1.0f, "\"renderScale\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    localStorage::setItem(QualityConfig::kStorageKey, c.stored);
    Engine::LogRecorder log;
    QualityConfig q;
    q.LoadConfig();
    EXPECT_EQ(q.msaa, c.msaa);
    EXPECT_EQ(q.checkHDR, c.hdr);
    EXPECT_FLOAT_EQ(q.renderScale, c.scale);
    EXPECT_EQ(q.targetFrameRate, 60);
    if (*c.logged) {
      EXPECT_TRUE(log.Contains(c.logged));
    } else {
      EXPECT_EQ(log.CountOf(Engine::LogType::Error), 0u);
    }
  }
}

TEST_F(QualityConfigTest, PresetsWriteEverySettingAndSaveOnce) {
  Boot();
  struct Case {
    const char* preset;
    bool huawei;
    float scale;
    int32_t shadow;
    float reflection;
    int32_t msaa;
    int32_t effects;
    bool post;
    bool hdr;
  };
  const std::vector<Case> cases = {
      {"low", false, 0.7f, 2, 0.1f, 1, 1, false, false},
      {"medium", false, 0.8f, 4, 0.5f, 1, 2, true, false},
      {"high", false, 0.9f, 4, 1.0f, 2, 2, true, true},
      {"high", true, 0.9f, 4, 1.0f, 1, 2, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.preset) + (c.huawei ? " huawei" : ""));
    main->isHuawei = c.huawei;
    QualityConfig q;
    q.SetCheckBloomPost(true);
    q.SetCheckFXAA(true);
    q.SetCheckVignettePost(false);
    q.SetTargetFrameRate(30);
    const std::string preset = c.preset;
    if (preset == "low") q.SetQualityLow();
    if (preset == "medium") q.SetQualityMedium();
    if (preset == "high") q.SetQualityHigh();
    EXPECT_EQ(q.saveCount, 1);
    EXPECT_FLOAT_EQ(q.renderScale, c.scale);
    EXPECT_EQ(q.shadowQuality(), c.shadow);
    EXPECT_FLOAT_EQ(q.reflectionQuality, c.reflection);
    EXPECT_EQ(q.msaa, c.msaa);
    EXPECT_EQ(q.eftQuality, c.effects);
    EXPECT_EQ(q.checkPostProcessing, c.post);
    EXPECT_EQ(q.checkHDR, c.hdr);
    EXPECT_EQ(q.targetFrameRate, 60);
    EXPECT_FALSE(q.checkBloomPost);
    EXPECT_FALSE(q.checkGuassianBlur);
    EXPECT_FALSE(q.checkFXAA);
    EXPECT_TRUE(q.checkVignettePost && q.checkGradingMode && q.checkColorAdjustPost && q.checkOtherPost);
    EXPECT_EQ(Stored().value("MSAA", -1), c.msaa);
  }
}

TEST_F(QualityConfigTest, PostProcessingReachesTheCameraOfEveryOpen3DScene) {
  auto* scenes = Engine::GameObject::Create("3DSceneManager")->AddComponent<_3DSceneManager>();
  std::vector<Engine::Camera*> cameras;
  for (_3DSceneLayerData* layer : {&scenes->layer1, &scenes->layer2}) {
    Engine::GameObject* go = Engine::GameObject::Create("scene");
    auto* scene = go->AddComponent<Base3DScene>();
    scene->overlayCamera = Engine::GameObject::Create("camera", go->transform())->AddComponent<Engine::Camera>();
    layer->list.emplace_back(scene);
    cameras.push_back(scene->overlayCamera.Get());
  }
  QualityConfig q;
  for (bool on : {true, false}) {
    q.SetCheckPostProcessing(on);
    for (Engine::Camera* camera : cameras) EXPECT_EQ(camera->renderPostProcessing, on);
  }
}

TEST_F(QualityConfigTest, InstalledItAnswersTheSeam) {
  InstallScope scope;
  QualityConfig::Install(scope);
  QualityConfig::Instance().SetCheckPostProcessing(false);
  QualityConfig::Instance().SetShadowQuality(3);
  EXPECT_FALSE(QualityConfigSeam::Get().CheckPostProcessing());
  EXPECT_EQ(QualityConfigSeam::Get().shadowQuality(), 3);
  scope.End();
  EXPECT_FALSE(QualityConfigSeam::Installed());
  QualityConfig::Instance() = QualityConfig();
}

}  // namespace
}  // namespace Veyrun
