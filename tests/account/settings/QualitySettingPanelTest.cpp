// The graphics settings screen over the real configuration and preferences: presets applied
// and saved in one step, single changes showing Custom, the dependent switches, and what the
// screen shows for configurations it did not write.

#include <string>
#include <vector>

#include "SettingsTestSupport.h"
#include "account/settings/QualitySettingPanel.h"
#include "base/LocalStorage.h"
#include "framework/effects/QualityConfig.h"
#include "framework/widgets/SelectGroup.h"
#include "platform/engine/Application.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun::Testing {
namespace {

// A configuration written value by value: render scale, frame rate, shadows, reflections,
// MSAA, effects; post-processing, bloom, blur, HDR.
struct Values {
  // Filled by position in the brace lists below, so a field that is moved or inserted here
  // silently shifts their values wherever the types still convert.
  float scale;
  int32_t rate;
  int32_t shadow;
  float reflection;
  int32_t msaa;
  int32_t effects;
  bool post, bloom, blur, hdr;
};

// What the screen's own Low preset consists of. A configuration that differs in one value, such as
// scale 0.7 instead of 0.8, is shown as Custom.
constexpr Values kScreenLow = {0.8f, 60, 2, 0.1f, 1, 1, false, false, false, false};
// The High preset for a device that is not Huawei. With main->isHuawei set the preset writes 1 for
// MSAA instead of 2.
constexpr Values kScreenHigh = {0.9f, 60, 4, 1.0f, 2, 2, true, false, false, true};

class QualitySettingPanelTest : public SettingsScreenTest {
 protected:
  void SetUp() override {
    SettingsScreenTest::SetUp();
    // The real screen in place of the recording one the settings tests open.
    ASSERT_TRUE(Prefab::Register(QualitySettingPanel::kPrefabPath, QualitySettingPanel::Describe()));
    // The configuration is one instance shared by the whole process, so it is reset both before
    // and after each test.
    Config() = QualityConfig();
    Start();
  }
  void TearDown() override {
    Config() = QualityConfig();
    SettingsScreenTest::TearDown();
  }
  static QualityConfig& Config() { return QualityConfig::Instance(); }
  static void Write(const Values& v) {
    QualityConfig& q = Config();
    q.SetRenderScale(v.scale);
    q.SetTargetFrameRate(v.rate);
    q.SetShadowQuality(v.shadow);
    q.SetReflectionQuality(v.reflection);
    q.SetMSAA(v.msaa);
    q.SetEftQuality(v.effects);
    q.SetCheckPostProcessing(v.post);
    q.SetCheckBloomPost(v.bloom);
    q.SetCheckGuassianBlur(v.blur);
    q.SetCheckHDR(v.hdr);
    // Zeroed last, so that saveCount afterwards counts saves made by the screen and none from the
    // setters above.
    q.saveCount = 0;
  }
  // Scale and reflection are floats and compared with a tolerance; the other eight values must
  // match exactly.
  static void ExpectConfig(const Values& v) {
    const QualityConfig& q = Config();
    EXPECT_FLOAT_EQ(q.renderScale, v.scale);
    EXPECT_EQ(q.targetFrameRate, v.rate);
    EXPECT_EQ(q.shadowLevel, v.shadow);
    EXPECT_FLOAT_EQ(q.reflectionQuality, v.reflection);
    EXPECT_EQ(q.msaa, v.msaa);
    EXPECT_EQ(q.eftQuality, v.effects);
    EXPECT_EQ(q.checkPostProcessing, v.post);
    EXPECT_EQ(q.checkBloomPost, v.bloom);
    EXPECT_EQ(q.checkGuassianBlur, v.blur);
    EXPECT_EQ(q.checkHDR, v.hdr);
  }
  // Keeps the opened screen for Tap and Preset, which dereference it without a check. Assert on
  // the result before using either.
  QualitySettingPanel* Screen() {
    screen = OpenScreen<QualitySettingPanel>(PANEL_ID::QualitySettingPanel);
    return screen;
  }
  // The frames let the destruction finish, so that a following Screen() builds a new panel from
  // the current configuration.
  void Close() {
    ui->Destroy(PANEL_ID::QualitySettingPanel);
    RunFrames(2);
    screen = nullptr;
  }
  bool Tap(const std::string& path) { return UiObject(screen->gameObject()).Find(path).Click(); }
  int32_t Preset() const { return screen->selectGroupQuality->nowSelect; }

  QualitySettingPanel* screen = nullptr;
};

// From Low, the tap moves shadows from 2 to 4, reflections from 0.1 to 0.5, effects from 1 to 2
// and turns post-processing on. Scale, rate and MSAA are the same in both presets. One save covers
// the whole step, so a save per setter would fail here.
TEST_F(QualitySettingPanelTest, MediumFromLowAppliesTenValuesSavesOnceAndShowsMedium) {
  Write(kScreenLow);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(Preset(), QualitySettingPanel::Low);
  ASSERT_TRUE(Tap("selectGroupQuality/btn1"));
  ExpectConfig({0.8f, 60, 4, 0.5f, 1, 2, true, false, false, false});
  EXPECT_EQ(Config().saveCount, 1);
  EXPECT_EQ(Preset(), QualitySettingPanel::Medium);
  // The selector holds the index of a choice, not the level: shadow level 4 is choice 1.
  EXPECT_EQ(screen->selectShadowQuality->nowSelect, 1);
  EXPECT_TRUE(screen->checkPostProcessing->Selected());
  const Json stored = Json::parse(localStorage::getItem(QualityConfig::kStorageKey), nullptr, false);
  // The fallback of -1 is returned when the key is missing, so an absent value cannot pass for 4.
  EXPECT_EQ(stored.value("shadowQuality", -1), 4);
}

// Applying High and recognising it on opening must use the same device-dependent sample count. If
// only one side knew about Huawei, the reopened screen would show Custom.
TEST_F(QualitySettingPanelTest, HighWritesTheDevicesSamplesAndReopensAsHigh) {
  for (bool huawei : {false, true}) {
    SCOPED_TRACE(huawei ? "huawei" : "other");
    main->isHuawei = huawei;
    // Starts from Low because tapping a preset that is already selected does nothing and would
    // leave saveCount at 0.
    Write(kScreenLow);
    ASSERT_NE(Screen(), nullptr);
    ASSERT_TRUE(Tap("selectGroupQuality/btn2"));
    EXPECT_EQ(Config().msaa, huawei ? 1 : 2);
    EXPECT_TRUE(Config().checkHDR);
    EXPECT_EQ(Config().saveCount, 1);
    Close();
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Preset(), QualitySettingPanel::High);
    Close();
  }
}

TEST_F(QualitySettingPanelTest, ASingleChangeAppliesSavesAndShowsCustom) {
  Write(kScreenHigh);
  ASSERT_NE(Screen(), nullptr);
  ASSERT_EQ(Preset(), QualitySettingPanel::High);
  // Moves effects from High's 2 to 1. With the other nine values untouched, this one difference is
  // enough to leave the preset.
  ASSERT_TRUE(Tap("selectEft/btn1"));
  EXPECT_EQ(Config().eftQuality, 1);
  EXPECT_EQ(Config().saveCount, 1);
  EXPECT_EQ(Preset(), QualitySettingPanel::Custom);
}

TEST_F(QualitySettingPanelTest, PostProcessingAndItsEffectsFollowEachOther) {
  Values on = kScreenHigh;
  on.bloom = on.blur = true;
  Write(on);
  ASSERT_NE(Screen(), nullptr);
  // Switching post-processing off takes bloom and blur with it, in the configuration and in the
  // check boxes, yet the three changes are saved once.
  ASSERT_TRUE(Tap("checkPostProcessing"));
  EXPECT_FALSE(Config().checkPostProcessing);
  EXPECT_FALSE(Config().checkBloomPost);
  EXPECT_FALSE(Config().checkGuassianBlur);
  EXPECT_FALSE(screen->checkBloomPost->Selected());
  EXPECT_FALSE(screen->checkGuassianBlurPost->Selected());
  EXPECT_EQ(Config().saveCount, 1);

  // The reverse direction: blur needs post-processing, so it is switched on again. Bloom stays
  // off, as its earlier state is not restored.
  ASSERT_TRUE(Tap("checkGuassianBlurPost"));
  EXPECT_TRUE(Config().checkGuassianBlur);
  EXPECT_TRUE(Config().checkPostProcessing);
  EXPECT_TRUE(screen->checkPostProcessing->Selected());
  EXPECT_FALSE(Config().checkBloomPost);
  EXPECT_EQ(Config().saveCount, 2);
  EXPECT_EQ(Preset(), QualitySettingPanel::Custom);
}

TEST_F(QualitySettingPanelTest, ReclickingTheSelectedPresetDoesNothing) {
  Write(kScreenHigh);
  ASSERT_NE(Screen(), nullptr);
  Config().SetEftQuality(0);  // behind the screen's back: a re-applied preset would restore 2
  ASSERT_TRUE(Tap("selectGroupQuality/btn2"));
  EXPECT_EQ(Config().eftQuality, 0);
  EXPECT_EQ(Config().saveCount, 0);
  // The screen is not told about the change made directly on the configuration, so its selection
  // still reads High.
  EXPECT_EQ(Preset(), QualitySettingPanel::High);
}

TEST_F(QualitySettingPanelTest, ShowsConfigurationsItDidNotWrite) {
  struct Case {
    const char* what;
    Values values;
    int32_t refreshRate;
    // An index into the scale choices: 0.7 is 0, 0.8 is 1 and 0.9 is 2. In the same way rateChoice
    // is 1 for 60 and 2 for 120.
    int32_t scaleChoice;
    int32_t rateChoice;
    // The third rate button is shown for displays of 90 and 120 Hz and hidden at 60. A
    // configuration of 120 on a 60 Hz display still selects choice 2, although its button is
    // hidden.
    bool thirdRateShown;
    int32_t preset;
  };
  Values deviceLow = kScreenLow;
  deviceLow.scale = 0.7f;
  Values fast = kScreenHigh;
  fast.rate = 120;
  const std::vector<Case> cases = {
      {"the device test's low", deviceLow, 60, 0, 1, false, QualitySettingPanel::Custom},
      {"120 on a 60 Hz display", fast, 60, 2, 2, false, QualitySettingPanel::Custom},
      {"120 on a 120 Hz display", fast, 120, 2, 2, true, QualitySettingPanel::Custom},
      {"the screen's low", kScreenLow, 90, 1, 1, true, QualitySettingPanel::Low},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write(c.values);
    // Set before the screen opens, since the expected buttons depend on it. Write does not touch
    // it, so each case gives its own value.
    Config().displayRefreshRate = c.refreshRate;
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(screen->selectRenderScale->nowSelect, c.scaleChoice);
    EXPECT_EQ(screen->selectFrameRate->nowSelect, c.rateChoice);
    EXPECT_EQ(UiObject(screen->gameObject()).Find("selectFrameRate/btn2").Active(), c.thirdRateShown);
    EXPECT_EQ(Preset(), c.preset);
    // Opening only displays. Setting the selectors must not run their change handlers into a save,
    // nor round an unusual value to one of the choices.
    EXPECT_EQ(Config().saveCount, 0);
    ExpectConfig(c.values);
    Close();
  }
}

TEST_F(QualitySettingPanelTest, TheThirdFrameRateIsTheDisplays) {
  Write(kScreenHigh);
  Config().displayRefreshRate = 90;
  ASSERT_NE(Screen(), nullptr);
  ASSERT_TRUE(Tap("selectFrameRate/btn2"));
  EXPECT_EQ(Config().targetFrameRate, 90);
  // The choice has to reach the engine as well as the stored configuration. The presets used here
  // keep 60, so 90 turns the selection to Custom.
  EXPECT_EQ(Engine::Application::targetFrameRate(), 90);
  EXPECT_EQ(Preset(), QualitySettingPanel::Custom);
}

}  // namespace
}  // namespace Veyrun::Testing
