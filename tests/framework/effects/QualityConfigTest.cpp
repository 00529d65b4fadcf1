// The graphics settings over a preferences file: what each setter stores and what it pushes into
// the pipeline and the scenes, the stored object and its reading back (also when it is damaged),
// the presets with the order of their setters, and the shadow event.

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/Json.h"
#include "base/LocalStorage.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/effects/QualityConfig.h"
#include "framework/effects/TessarGraphicsUtil.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/_3DSceneManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsStore.h"
#include "support/EntryFixture.h"

namespace Veyrun {
namespace {

namespace fs = std::filesystem;
using Store::PlayerPrefs;
using Store::PrefsStore;

// Every test gets its own temporary directory and preferences file, a listener that counts shadow
// events, and the settings at their defaults. The settings object is one shared instance, so it is
// put back in both SetUp and TearDown; otherwise values set here would leak into whatever test
// runs next.
class QualityConfigTest : public Testing::EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
    // string, and dir_ can be taken from it only after the call has succeeded.
    std::string pattern = (fs::temp_directory_path() / "veyrun-quality-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    Reopen();
    EventCenter::instance().AddListener(GameEventTypeDefine::ShadowQualityChange, ShadowListener());
    Q() = QualityConfig();
  }
  void TearDown() override {
    EventCenter::instance().RemoveListener(GameEventTypeDefine::ShadowQualityChange, ShadowListener());
    // The store is closed before its directory is removed, so the file is no longer in use when it
    // is deleted.
    PlayerPrefs::Use(nullptr);
    Q() = QualityConfig();
    // With an error_code, remove_all reports a failure there instead of throwing out of TearDown;
    // a directory left behind does not fail the test.
    std::error_code ec;
    fs::remove_all(dir_, ec);
    EntryTest::TearDown();
  }
  // The store closed and opened again from its file, as after a restart.
  void Reopen() {
    // The argument of the next call is evaluated before Use runs. Without this line the new store
    // would therefore open the file while the old one still held it.
    PlayerPrefs::Use(nullptr);
    PlayerPrefs::Use(PrefsStore::Open((dir_ / "prefs.db").string()));
  }
  CallBackFunctionWithObject ShadowListener() {
    // SetUp and TearDown each build a fresh callback, and two lambdas cannot be compared. The
    // owner and the name are the same in both, which gives the removal something to match the
    // registration by.
    return CallBackFunctionWithObject::Named(this, "shadow", [this](const Payload& p) {
      ++shadowEvents;
      if (!p.IsNone()) ++shadowPayloads;
    });
  }
  static QualityConfig& Q() { return QualityConfig::Instance(); }
  static Engine::RenderPipelineAsset& Pipeline() { return Engine::RenderPipelineAsset::current(); }
  // A 3D scene manager whose object holds reflection renderers, one of them on an inactive child.
  _3DSceneManager* SceneManager() {
    // Tests address the renderers by index, so the order of the names matters: 0 is enabled on an
    // active object, 1 is a disabled component, 2 is enabled on an inactive object. The starting
    // multiplier 0.7 differs from the 0.1 and 1.0 the tests later expect, so a renderer that was
    // skipped can be told from one that was written.
    auto* manager = Engine::GameObject::Create("3DSceneManager")->AddComponent<_3DSceneManager>();
    for (const char* name : {"on", "off", "hidden"}) {
      Engine::GameObject* go = Engine::GameObject::Create(name, manager->transform());
      auto* renderer = go->AddComponent<Engine::PlanarReflectionRenderer>();
      renderer->renderOutputResolutionMultiplier = 0.7f;
      renderers.push_back(renderer);
    }
    renderers[1]->SetEnabled(false);
    renderers[2]->gameObject()->SetActive(false);
    return manager;
  }
  // Reads the text behind the settings object's back, so a test sees what was really saved.
  // Exceptions are off in the parse: bad text gives a discarded value, for which is_object() is
  // false.
  Json Stored() const { return Json::parse(localStorage::getItem(QualityConfig::kStorageKey), nullptr, false); }

  fs::path dir_;
  int shadowEvents = 0;
  int shadowPayloads = 0;
  std::vector<Engine::PlanarReflectionRenderer*> renderers;
};

// The stored value is the raw argument even when it is out of range, while the pipeline gets a
// mapped one. In the rows, sample counts go up to the next of 1, 2, 4 and 8 and stop there (3
// gives 4, 5 gives 8, 16 gives 8). Shadow levels give map sizes held between 256 and 4096, with
// level 2 at 1024.
TEST_F(QualityConfigTest, SettersStoreTheValueAsGivenAndMapOnlyWhatTheyPush) {
  // Each row: the setter with its argument, then what is stored and what the pipeline gets.
  struct Case {
    const char* what;
    std::function<void()> set;
    // Both readers are functions because they must run after the setter, not when the table is
    // built.
    std::function<float()> stored;
    std::function<float()> pushed;
    float expectStored;
    float expectPushed;
  };
  // Everything is read as a float so that switches, integers and fractions fit one table; the
  // integers used here are small enough to be exact.
  auto msaa = [] { return static_cast<float>(Q().msaa); };
  auto samples = [] { return static_cast<float>(Pipeline().msaaSampleCount); };
  auto level = [] { return static_cast<float>(Q().shadowQuality()); };
  auto texels = [] {
    // Both lights' shadow maps get the one size.
    const int main = TessarGraphicsUtil::MainLightShadowResolution();
    // No row expects -1 from the pipeline, so two lights with different sizes fail whichever
    // shadow row is running.
    return main == TessarGraphicsUtil::AdditionalLightShadowResolution() ? static_cast<float>(main) : -1.0f;
  };
  const std::vector<Case> cases = {
      {"MSAA 0", [] { Q().SetMSAA(0); }, msaa, samples, 0, 1},
      {"MSAA 1", [] { Q().SetMSAA(1); }, msaa, samples, 1, 1},
      {"MSAA 2", [] { Q().SetMSAA(2); }, msaa, samples, 2, 2},
      {"MSAA 3", [] { Q().SetMSAA(3); }, msaa, samples, 3, 4},
      {"MSAA 5", [] { Q().SetMSAA(5); }, msaa, samples, 5, 8},
      {"MSAA 16", [] { Q().SetMSAA(16); }, msaa, samples, 16, 8},
      {"shadow -3", [] { Q().SetShadowQuality(-3); }, level, texels, -3, 256},
      {"shadow 2", [] { Q().SetShadowQuality(2); }, level, texels, 2, 1024},
      {"shadow 7", [] { Q().SetShadowQuality(7); }, level, texels, 7, 4096},
      {"shadow 9", [] { Q().SetShadowQuality(9); }, level, texels, 9, 4096},
      {"render scale", [] { Q().SetRenderScale(0.7f); }, [] { return Q().renderScale; },
       [] { return Pipeline().renderScale; }, 0.7f, 0.7f},
      {"lights", [] { Q().SetLightNum(3); }, [] { return static_cast<float>(Q().lightNum); },
       [] { return static_cast<float>(Pipeline().maxAdditionalLightsCount); }, 3, 3},
      {"frame rate", [] { Q().SetTargetFrameRate(45); }, [] { return static_cast<float>(Q().targetFrameRate); },
       [] { return static_cast<float>(Engine::Application::targetFrameRate()); }, 45, 45},
      {"HDR off", [] { Q().SetCheckHDR(false); }, [] { return Q().checkHDR ? 1.0f : 0.0f; },
       [] { return Pipeline().supportsHDR ? 1.0f : 0.0f; }, 0, 0},
      {"grading low", [] { Q().SetCheckGradingMode(false); }, [] { return Q().checkGradingMode ? 1.0f : 0.0f; },
       [] { return Pipeline().colorGradingMode == Engine::ColorGradingMode::HighDynamicRange ? 1.0f : 0.0f; }, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Engine and settings start afresh for each row, so a result cannot be inherited. The row for
    // MSAA 16, for instance, expects the same 8 samples that the row for 5 has just produced.
    Engine::Player::ResetEngine();
    // Assigning the whole object goes round the setters and raises no shadow event. The total of
    // four after the loop, one for each shadow row, depends on that.
    Q() = QualityConfig();
    c.set();
    EXPECT_FLOAT_EQ(c.stored(), c.expectStored);
    EXPECT_FLOAT_EQ(c.pushed(), c.expectPushed);
  }
  // One event per shadow setter, with no payload.
  EXPECT_EQ(shadowEvents, 4);
  EXPECT_EQ(shadowPayloads, 0);
}

// The setter treats a renderer in one of three ways: a factor of 0 switches it off, a non-zero
// factor switches a disabled one on and does nothing more, and a non-zero factor on an enabled one
// writes the multiplier, held between 0.1 and 1.
TEST_F(QualityConfigTest, TheReflectionFactorReachesTheRenderersUnderTheSceneManager) {
  // Before the manager exists the value is only stored.
  Q().SetReflectionQuality(0.3f);
  EXPECT_FLOAT_EQ(Q().reflectionQuality, 0.3f);
  SceneManager();
  Q().SetReflectionQuality(0.05f);
  EXPECT_FLOAT_EQ(Q().reflectionQuality, 0.05f) << "stored as given";
  EXPECT_FLOAT_EQ(renderers[0]->renderOutputResolutionMultiplier, 0.1f) << "clamped on the way";
  // The call made before the manager existed left no trace here: only the second one applied
  // settings.
  EXPECT_EQ(renderers[0]->settingsApplied, 1);
  EXPECT_FLOAT_EQ(renderers[2]->renderOutputResolutionMultiplier, 0.1f) << "inactive ones too";
  // The one that was off is only switched on, its multiplier as it was.
  EXPECT_TRUE(renderers[1]->enabled());
  EXPECT_FLOAT_EQ(renderers[1]->renderOutputResolutionMultiplier, 0.7f);
  EXPECT_EQ(renderers[1]->settingsApplied, 0);

  Q().SetReflectionQuality(0);
  for (auto* renderer : renderers) EXPECT_FALSE(renderer->enabled());
  // All three renderers are off at this point, so this call only enables them. It takes the same
  // call once more to bring the multiplier to 1.0, the upper bound for a factor of 3.
  Q().SetReflectionQuality(3);
  for (auto* renderer : renderers) EXPECT_TRUE(renderer->enabled());
  EXPECT_FLOAT_EQ(renderers[0]->renderOutputResolutionMultiplier, 0.1f) << "back on, the multiplier untouched";
  EXPECT_FLOAT_EQ(renderers[1]->renderOutputResolutionMultiplier, 0.7f);
  Q().SetReflectionQuality(3);
  EXPECT_FLOAT_EQ(renderers[0]->renderOutputResolutionMultiplier, 1.0f);
}

TEST_F(QualityConfigTest, FXAAReachesTheSceneManagersCamera) {
  Q().SetCheckFXAA(true);  // no manager yet: stored only
  EXPECT_TRUE(Q().checkFXAA);
  _3DSceneManager* manager = SceneManager();
  // The manager's camera field is filled by hand and the setter called again, because the first
  // call had no camera to write to. Switching on and then off shows that both values are written,
  // not just one of them.
  manager->_3DCamera = Engine::GameObject::Create("3DCamera")->AddComponent<Engine::Camera>();
  Q().SetCheckFXAA(true);
  EXPECT_EQ(manager->_3DCamera->antialiasing, Engine::AntialiasingMode::FastApproximateAntialiasing);
  Q().SetCheckFXAA(false);
  EXPECT_EQ(manager->_3DCamera->antialiasing, Engine::AntialiasingMode::None);
}

// A full round trip: the setters fill the object, SaveConfig writes it, the store is reopened, and
// InitConfig has to bring back each member and push it to the engine again.
TEST_F(QualityConfigTest, SavesSixteenMembersAsOneObjectAndARestartRestoresAll) {
  QualityConfig& q = Q();
  q.SetCheckPostProcessing(false);
  q.SetCheckGradingMode(false);
  q.SetCheckBloomPost(true);
  q.SetCheckColorAdjustPost(false);
  q.SetCheckVignettePost(false);
  q.SetCheckGuassianBlur(true);
  q.SetCheckOtherPost(false);
  q.SetCheckFXAA(true);
  q.SetCheckHDR(false);
  q.SetRenderScale(0.8f);
  q.SetLightNum(3);
  q.SetTargetFrameRate(120);
  q.SetShadowQuality(9);
  q.SetReflectionQuality(0.5f);
  q.SetMSAA(3);
  q.SetEftQuality(1);
  q.SaveConfig();
  EXPECT_EQ(q.saveCount, 1);
  // This must be a copy. The shared instance is reset below, and `loaded` refers to that same
  // instance, so a reference would compare the object with itself.
  const QualityConfig saved = q;

  const Json stored = Stored();
  ASSERT_TRUE(stored.is_object());
  // The comparison is by order as well as by name. The expected list is not alphabetical, so it
  // holds only while the JSON type keeps insertion order. The spelling counts too: these names are
  // the stored format, and renaming one would orphan the values already saved under it.
  std::vector<std::string> keys;
  for (auto it = stored.begin(); it != stored.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys,
            (std::vector<std::string>{"checkPostProcessing", "checkGradingMode", "checkBloomPost",
                                      "checkColorAdjustPost", "checkVignettePost", "checkGuassianBlur",
                                      "checkOtherPost", "checkFXAA", "checkHDR", "renderScale", "lightNum",
                                      "targetFrameRate", "shadowQuality", "reflectionQuality", "MSAA", "EftQuality"}));
  // Relies on the order checked above, where the nine switches come first.
  for (size_t i = 0; i < 9; ++i) EXPECT_TRUE(stored[keys[i]].is_boolean()) << keys[i];
  EXPECT_TRUE(stored["renderScale"].is_number_float());
  EXPECT_TRUE(stored["reflectionQuality"].is_number_float());
  for (const char* key : {"lightNum", "targetFrameRate", "shadowQuality", "MSAA", "EftQuality"})
    EXPECT_TRUE(stored[key].is_number_integer()) << key;
  // Shadow level 9 and MSAA 3 are written as given, not as the 4096 texels and 4 samples they lead
  // to. Storing the mapped value would feed it through the mapping a second time on loading.
  EXPECT_EQ(stored["shadowQuality"], 9);
  EXPECT_EQ(stored["MSAA"], 3);

  // Each of the three resets closes a way round the file: the store is read again from disk, the
  // engine loses what the setters pushed, and the settings lose what they held. After that
  // InitConfig can only get its values from the saved text.
  Reopen();
  Engine::Player::ResetEngine();
  Q() = QualityConfig();
  Q().InitConfig();
  const QualityConfig& loaded = Q();
  EXPECT_EQ(loaded.checkPostProcessing, saved.checkPostProcessing);
  EXPECT_EQ(loaded.checkGradingMode, saved.checkGradingMode);
  EXPECT_EQ(loaded.checkBloomPost, saved.checkBloomPost);
  EXPECT_EQ(loaded.checkColorAdjustPost, saved.checkColorAdjustPost);
  EXPECT_EQ(loaded.checkVignettePost, saved.checkVignettePost);
  EXPECT_EQ(loaded.checkGuassianBlur, saved.checkGuassianBlur);
  EXPECT_EQ(loaded.checkOtherPost, saved.checkOtherPost);
  EXPECT_EQ(loaded.checkFXAA, saved.checkFXAA);
  EXPECT_EQ(loaded.checkHDR, saved.checkHDR);
  EXPECT_FLOAT_EQ(loaded.renderScale, 0.8f);
  EXPECT_EQ(loaded.lightNum, 3);
  EXPECT_EQ(loaded.targetFrameRate, 120);
  EXPECT_EQ(loaded.shadowQuality(), 9);
  EXPECT_FLOAT_EQ(loaded.reflectionQuality, 0.5f);
  EXPECT_EQ(loaded.msaa, 3);
  EXPECT_EQ(loaded.eftQuality, 1);
  // And pushed on the way in.
  EXPECT_EQ(Engine::Application::targetFrameRate(), 120);
  // The stored 3 becomes 4 samples, so loading goes through the same mapping as the setter.
  EXPECT_EQ(Pipeline().msaaSampleCount, 4);
  EXPECT_EQ(TessarGraphicsUtil::MainLightShadowResolution(), 4096);
  EXPECT_FALSE(Pipeline().supportsHDR);
}

TEST_F(QualityConfigTest, LoadingKeepsTheCurrentValueOfEveryLaterMemberTheTextLacks) {
  // The twelve members every writer stores; the four later ones are absent.
  localStorage::setItem(QualityConfig::kStorageKey,
                        R"({"checkPostProcessing":false,"checkGradingMode":true,"checkBloomPost":true,)"
                        R"("checkColorAdjustPost":true,"checkVignettePost":true,"checkOtherPost":true,)"
                        R"("checkFXAA":false,"checkHDR":true,"renderScale":0.9,"lightNum":2,)"
                        R"("targetFrameRate":30,"shadowQuality":3})");
  // The four absent members are given values directly, without a setter, so nothing is pushed or
  // saved before the load. They have to come out of InitConfig unchanged.
  Q().reflectionQuality = 0.4f;
  Q().checkGuassianBlur = true;
  Q().msaa = 4;
  Q().eftQuality = 0;
  Engine::LogRecorder log;
  Q().InitConfig();
  EXPECT_FALSE(Q().checkPostProcessing);
  EXPECT_TRUE(Q().checkBloomPost);
  EXPECT_EQ(Q().lightNum, 2);
  EXPECT_EQ(Q().targetFrameRate, 30);
  EXPECT_EQ(Q().shadowQuality(), 3);
  EXPECT_FLOAT_EQ(Q().reflectionQuality, 0.4f);
  EXPECT_TRUE(Q().checkGuassianBlur);
  EXPECT_EQ(Q().msaa, 4);
  EXPECT_EQ(Q().eftQuality, 0);
  // A text without the later members is normal input, not damage, so it must load without an error
  // in the log.
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 0u);
}

// With no stored text InitConfig leaves the engine as it is. The frame rate of 30 is set on the
// engine alone, so pushing the defaults of the settings object would overwrite it and show.
TEST_F(QualityConfigTest, NothingStoredAppliesNothing) {
  Engine::Application::SetTargetFrameRate(30);
  Q().InitConfig();
  EXPECT_EQ(Engine::Application::targetFrameRate(), 30);
  EXPECT_EQ(shadowEvents, 0);
  // Compared with a newly built asset, so the test does not depend on what the pipeline's default
  // sample count is.
  EXPECT_EQ(Pipeline().msaaSampleCount, Engine::RenderPipelineAsset().msaaSampleCount);
  EXPECT_EQ(Q().lightNum, 8);
  EXPECT_EQ(Q().saveCount, 0);
}

// Damage is judged member by member once the text parses as an object. With
// {"targetFrameRate":0,"MSAA":3} the rate stays at 45 and MSAA becomes 3. Text that is no object
// at all changes nothing.
TEST_F(QualityConfigTest, ADamagedStoreKeepsTheCurrentValueOfWhatIsBadAndLoadsTheRest) {
  struct Case {
    const char* stored;
    int32_t msaa;
    bool hdr;
    float scale;
    int32_t fps;
    const char* logged;  // "" when nothing is wrong
  };
  // The values before loading: not the defaults, so a fallback to defaults would show.
  constexpr int32_t kMsaa = 4;
  constexpr float kScale = 0.8f;
  constexpr int32_t kFps = 45;
  // Types are not converted: 0 is no boolean for checkHDR, and 4.5 is not cut down to 4 for MSAA.
  // Ranges are checked as well: a render scale of 0 or 2.5, a frame rate of 0 and a light count of
  // -1 are each refused.
  const std::vector<Case> cases = {
      {"not json", kMsaa, false, kScale, kFps, "not a JSON object"},
      {"[1,2]", kMsaa, false, kScale, kFps, "not a JSON object"},
      {R"({"MSAA":"4","checkHDR":true,"renderScale":0.9})", kMsaa, true, 0.9f, kFps, "\"MSAA\""},
      {R"({"MSAA":2,"checkHDR":0,"renderScale":0.9})", 2, false, 0.9f, kFps, "\"checkHDR\""},
      {R"({"MSAA":4.5,"renderScale":0.9})", kMsaa, false, 0.9f, kFps, "\"MSAA\""},
      // Values no writer produces count as missing.
      {R"({"renderScale":0,"targetFrameRate":30})", kMsaa, false, kScale, 30, "\"renderScale\""},
      {R"({"renderScale":2.5})", kMsaa, false, kScale, kFps, "\"renderScale\""},
      {R"({"targetFrameRate":0,"MSAA":3})", 3, false, kScale, kFps, "\"targetFrameRate\""},
      {R"({"lightNum":-1})", kMsaa, false, kScale, kFps, "\"lightNum\""},
      // Too large for a number: the parser refuses the whole text.
      {R"({"renderScale":1e999})", kMsaa, false, kScale, kFps, "QualityConfig: the stored settings are"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Q() = QualityConfig();
    Q().msaa = kMsaa;
    Q().checkHDR = false;
    Q().renderScale = kScale;
    Q().targetFrameRate = kFps;
    localStorage::setItem(QualityConfig::kStorageKey, c.stored);
    // Created just before the load, so that the count below covers the messages of this one load.
    Engine::LogRecorder log;
    Q().InitConfig();
    EXPECT_EQ(Q().msaa, c.msaa);
    EXPECT_EQ(Q().checkHDR, c.hdr);
    EXPECT_FLOAT_EQ(Q().renderScale, c.scale);
    EXPECT_EQ(Q().targetFrameRate, c.fps);
    // The light count is not among the values set before loading, so the default of 8 remains,
    // also in the row that stores -1.
    EXPECT_EQ(Q().lightNum, 8);
    EXPECT_TRUE(log.Contains(c.logged)) << "the log names what was refused";
    // Exactly one error per load, although the rows also leave out many members; those omissions
    // add no errors of their own.
    EXPECT_EQ(log.CountOf(Engine::LogType::Error), 1u);
  }
  // The next save writes a clean object.
  Q().SaveConfig();
  // The last row's text was refused as a whole, so the settings still hold the scale of 0.8 from
  // before the load, and that is what gets saved. The fallback of -1 makes a missing key fail the
  // check.
  EXPECT_FLOAT_EQ(Stored().value("renderScale", -1.0f), kScale);
  EXPECT_EQ(Stored().size(), 16u);
}

// The fifteen are all sixteen members except the light count, which stays at the 5 set beforehand.
TEST_F(QualityConfigTest, PresetsWriteFifteenSettingsAndSaveOnce) {
  // Has to come first, since the loop writes the Huawei flag on `main`.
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
  // The Huawei flag changes one number in the table: the high preset asks for MSAA 1 there instead
  // of 2.
  const std::vector<Case> cases = {
      {"low", false, 0.7f, 2, 0.1f, 1, 1, false, false},
      {"medium", false, 0.8f, 4, 0.5f, 1, 2, true, false},
      {"high", false, 0.9f, 4, 1.0f, 2, 2, true, true},
      {"high", true, 0.9f, 4, 1.0f, 1, 2, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.preset) + (c.huawei ? " huawei" : ""));
    main->isHuawei = c.huawei;
    Q() = QualityConfig();
    QualityConfig& q = Q();
    // These five start at values the presets do not use, so each expected result must come from
    // the preset itself: bloom and FXAA go from on to off, vignette from off to on, and the frame
    // rate from 30 to 60. The light count is the one that must not move.
    q.SetCheckBloomPost(true);
    q.SetCheckFXAA(true);
    q.SetCheckVignettePost(false);
    q.SetTargetFrameRate(30);
    q.SetLightNum(5);
    const std::string preset = c.preset;
    if (preset == "low") q.SetQualityLow();
    if (preset == "medium") q.SetQualityMedium();
    if (preset == "high") q.SetQualityHigh();
    // Counted from the fresh object of this row. The setters called above and those inside the
    // preset do not save by themselves, so the one save is the preset's own.
    EXPECT_EQ(q.saveCount, 1);
    EXPECT_FLOAT_EQ(q.renderScale, c.scale);
    EXPECT_EQ(q.shadowQuality(), c.shadow);
    EXPECT_FLOAT_EQ(q.reflectionQuality, c.reflection);
    EXPECT_EQ(q.msaa, c.msaa);
    EXPECT_EQ(q.eftQuality, c.effects);
    EXPECT_EQ(q.checkPostProcessing, c.post);
    EXPECT_EQ(q.checkHDR, c.hdr);
    EXPECT_EQ(q.targetFrameRate, 60);
    EXPECT_EQ(q.lightNum, 5) << "no preset sets the light count";
    EXPECT_FALSE(q.checkBloomPost);
    EXPECT_FALSE(q.checkGuassianBlur);
    EXPECT_FALSE(q.checkFXAA);
    EXPECT_TRUE(q.checkVignettePost && q.checkGradingMode && q.checkColorAdjustPost && q.checkOtherPost);
    EXPECT_EQ(Stored().value("MSAA", -1), c.msaa);
  }
}

TEST_F(QualityConfigTest, PresetsCallTheSettersInTheirOrder) {
  // Each setter's slot records its name instead of running: the order is what the presets call.
  std::vector<std::string> trace;
  // The generic second parameter lets one recorder stand in for setters that take a bool, an int
  // or a float. The name is captured by value, because `record` has returned by the time the slot
  // runs, while the trace is shared by reference.
  auto record = [&trace](const char* name) {
    return [&trace, name](QualityConfig*, auto) { trace.emplace_back(name); };
  };
  VEYRUN_HOTFIX_SLOT_(&QualityConfig::SetCheckPostProcessing).Fill(record("post"));
  VEYRUN_HOTFIX_SLOT_(&QualityConfig::SetCheckGradingMode).Fill(record("grading"));
  VEYRUN_HOTFIX_SLOT_(&QualityConfig::SetCheckBloomPost).Fill(record("bloom"));
  VEYRUN_HOTFIX_SLOT_(&QualityConfig::SetCheckColorAdjustPost).Fill(record("colour"));
  VEYRUN_HOTFIX_SLOT_(&QualityConfig::SetCheckVignettePost).Fill(record("vignette"));
  VEYRUN_HOTFIX_SLOT_(&QualityConfig::SetCheckGuassianBlur).Fill(record("blur"));
  VEYRUN_HOTFIX_SLOT_(&QualityConfig::SetCheckOtherPost).Fill(record("other"));
  VEYRUN_HOTFIX_SLOT_(&QualityConfig::SetCheckFXAA).Fill(record("fxaa"));
  VEYRUN_HOTFIX_SLOT_(&QualityConfig::SetCheckHDR).Fill(record("hdr"));
  VEYRUN_HOTFIX_SLOT_(&QualityConfig::SetRenderScale).Fill(record("scale"));
  // Neither expected order contains "lights". The slot is filled all the same, so a preset that
  // began to set the light count would add an entry and fail.
  VEYRUN_HOTFIX_SLOT_(&QualityConfig::SetLightNum).Fill(record("lights"));
  VEYRUN_HOTFIX_SLOT_(&QualityConfig::SetTargetFrameRate).Fill(record("fps"));
  VEYRUN_HOTFIX_SLOT_(&QualityConfig::SetShadowQuality).Fill(record("shadow"));
  VEYRUN_HOTFIX_SLOT_(&QualityConfig::SetReflectionQuality).Fill(record("reflection"));
  VEYRUN_HOTFIX_SLOT_(&QualityConfig::SetMSAA).Fill(record("msaa"));
  VEYRUN_HOTFIX_SLOT_(&QualityConfig::SetEftQuality).Fill(record("effects"));
  // SaveConfig takes no argument, so the two-parameter recorder does not fit and it needs a lambda
  // of its own.
  VEYRUN_HOTFIX_SLOT_(&QualityConfig::SaveConfig).Fill([&trace](QualityConfig*) { trace.emplace_back("save"); });
  const std::vector<std::string> switches = {"post", "grading", "bloom", "colour", "vignette",
                                             "blur", "other",   "fxaa",  "hdr"};
  // All three presets begin with the same nine switches, so each expectation only spells out what
  // follows them.
  auto then = [&switches](std::vector<std::string> rest) {
    std::vector<std::string> all = switches;
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
  };
  // Low sets the scale before the frame rate and MSAA before the effects; the other two presets
  // set the scale after the reflection factor and MSAA after the effects. The save comes last in
  // all of them, once every value is in place.
  Q().SetQualityLow();
  EXPECT_EQ(trace, then({"scale", "fps", "shadow", "reflection", "msaa", "effects", "save"}));
  for (void (QualityConfig::*preset)() : {&QualityConfig::SetQualityMedium, &QualityConfig::SetQualityHigh}) {
    trace.clear();
    (Q().*preset)();
    EXPECT_EQ(trace, then({"fps", "shadow", "reflection", "scale", "effects", "msaa", "save"}));
  }
  // The slots hold lambdas that refer to the local `trace`. They must be emptied before the test
  // returns, or a later setter call would write into a destroyed vector.
  HotFix::Registry::Instance().ClearAll();
}

TEST_F(QualityConfigTest, PostProcessingReachesTheCameraOfEveryOpen3DScene) {
  auto* scenes = Engine::GameObject::Create("3DSceneManager")->AddComponent<_3DSceneManager>();
  std::vector<Engine::Camera*> cameras;
  // One scene goes into each layer, so a setter that walked only one of the two lists would leave
  // a camera unchanged.
  for (_3DSceneLayerData* layer : {&scenes->layer1, &scenes->layer2}) {
    Engine::GameObject* go = Engine::GameObject::Create("scene");
    auto* scene = go->AddComponent<Base3DScene>();
    scene->overlayCamera = Engine::GameObject::Create("camera", go->transform())->AddComponent<Engine::Camera>();
    layer->list.emplace_back(scene);
    cameras.push_back(scene->overlayCamera.Get());
  }
  // Both directions are tried, so a camera that merely kept its initial value would fail one of
  // them.
  for (bool on : {true, false}) {
    Q().SetCheckPostProcessing(on);
    for (Engine::Camera* camera : cameras) EXPECT_EQ(camera->renderPostProcessing, on);
  }
}

// Values set on the instance are read back through the seam, which shows that it answers from the
// same object and not from a copy taken at installation.
TEST_F(QualityConfigTest, InstalledItAnswersTheSeam) {
  InstallScope scope;
  QualityConfig::Install(scope);
  QualityConfig::Instance().SetCheckPostProcessing(false);
  QualityConfig::Instance().SetShadowQuality(3);
  EXPECT_FALSE(QualityConfigSeam::Get().CheckPostProcessing());
  EXPECT_EQ(QualityConfigSeam::Get().shadowQuality(), 3);
  // Ended explicitly rather than by leaving the block, so that the test can still check that the
  // seam is empty again.
  scope.End();
  EXPECT_FALSE(QualityConfigSeam::Installed());
}

}  // namespace
}  // namespace Veyrun
