// The graphics test panel (5006) and the frame-rate meter over the real settings, the recorded
// render pipeline and the preferences: each switch and value applied and saved at once, text that
// is no number kept out, the volumes under the 3D scene manager, and the meter's platform, rate,
// drag and tap.

#if VEYRUN_DEV_TOOLS

#include <functional>
#include <string>
#include <vector>

#include "account/settings/SettingsTestSupport.h"
#include "account/settings/dev/EffectChangeComponent.h"
#include "account/settings/dev/FrameRateComponent.h"
#include "account/settings/dev/QualityConfigComponent.h"
#include "account/settings/dev/QualityConfigPanel.h"
#include "account/settings/dev/QualityToolsInstall.h"
#include "base/LocalStorage.h"
#include "framework/effects/QualityConfig.h"
#include "framework/effects/TessarGraphicsUtil.h"
#include "framework/effects/VolumeConfigComponent.h"
#include "framework/ui/_3DSceneManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/media/PostProcessing.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/time/Player.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun::Testing {
namespace {

// The panel holds two groups of controls that share names such as checkFXAA, so a path has to
// start with its group.
constexpr const char* kEditor = "QualityConfigComponent/";
constexpr const char* kOldSwitches = "EffectChangeComponent/";

class QualityToolsTest : public SettingsScreenTest {
 protected:
  // The configuration is one shared instance. It is put back to its defaults before the assets and
  // manager start, and once more in TearDown, so values and the save count of one test do not
  // reach the next.
  void SetUp() override {
    SettingsScreenTest::SetUp();
    Config() = QualityConfig();
    // Registered by the settings' install.
    UsePrefab(PathOf(PANEL_ID::QualityConfigPanel));
    Start();
  }
  void TearDown() override {
    Config() = QualityConfig();
    SettingsScreenTest::TearDown();
  }

  static QualityConfig& Config() { return QualityConfig::Instance(); }
  static Engine::RenderPipelineAsset& Pipeline() { return Engine::RenderPipelineAsset::current(); }
  // The saved settings; an empty object when nothing is saved.
  static Json Stored() {
    // Parsing an empty text would throw, so an absent entry is turned into an object that value()
    // can be called on.
    const std::string text = localStorage::getItem(QualityConfig::kStorageKey);
    return text.empty() ? Json::object() : Json::parse(text);
  }

  // Opens the panel on first use and keeps it. Enter, Tap and Ticked all come through here, so a
  // test that wants the panel to open on certain settings must change Config() before its first
  // call to any of them.
  UiObject Panel() {
    if (!panel) panel = Open(PANEL_ID::QualityConfigPanel);
    return panel;
  }
  // The input's text replaced by `text` as typed.
  void Enter(const std::string& input, const std::string& text) {
    UiObject field = Panel().Find(kEditor + input);
    ASSERT_TRUE(field);
    // The input already shows the current setting when the panel opens, so it is emptied before
    // typing. An empty `text` is not typed at all and leaves the field blank. Nothing is applied
    // until the button beside the input is tapped.
    field.get()->GetComponent<Ui::Input>()->Set("");
    if (!text.empty()) {
      ASSERT_TRUE(field.Type(text));
    }
  }
  bool Tap(const std::string& path) { return Panel().Find(path).Click(); }
  bool Ticked(const std::string& box) {
    return Panel().Find(kEditor + box).get()->GetComponent<SelfCheckBox>()->Selected();
  }
  // The texts of the six inputs, in the panel's order.
  void ExpectInputs(const std::vector<std::string>& texts) {
    // Callers pass their texts by position, so this order is part of the contract: scale, lights,
    // frame rate, shadow, reflection, MSAA. The size check keeps the loop from reading past a
    // short list.
    const char* inputs[] = {"txtRenderScale",   "txtLightNum",          "txtTargetFrameRate",
                            "txtShadowQuality", "txtReflectionQuality", "txtMSAA"};
    ASSERT_EQ(texts.size(), std::size(inputs));
    for (size_t i = 0; i < texts.size(); ++i)
      EXPECT_EQ(Panel().Find(kEditor + std::string(inputs[i])).get()->GetComponent<Ui::Input>()->value(), texts[i])
          << inputs[i];
  }

  // A volume object under the scene manager's scene container, with a profile of a tonemapping
  // and a vignette its author left on, after its first frame.
  Engine::Volume* AddVolume(_3DSceneManager& scenes, const std::string& name) {
    Engine::GameObject* object = Engine::GameObject::Create(name, scenes.sceneContainerTrans.Get());
    // The object stays inactive while it is put together, so the VolumeConfigComponent first
    // becomes active with a complete profile to work on. Switching it on earlier would let the
    // component meet a volume without its effects.
    object->SetActive(false);
    auto* volume = object->AddComponent<Engine::Volume>();
    volume->profile = std::make_shared<Engine::VolumeProfile>();
    // The order of these two calls fixes the indices passed to Active(): 0 is the tonemapping, 1
    // the vignette.
    volume->profile->Add<Engine::Tonemapping>();
    volume->profile->Add<Engine::Vignette>();
    object->AddComponent<VolumeConfigComponent>();
    object->SetActive(true);
    RunFrames(1);
    return volume;
  }
  // Uses at(), so an index the profile does not have throws instead of reading stray memory.
  static bool Active(const Engine::Volume& volume, size_t setting) {
    return volume.profile->components.at(setting)->active;
  }

  // The meter under the panel manager's centre, on platform `platId`.
  FrameRateComponent* Meter(int32_t platId) {
    // The platform goes in before the meter is created, so the meter never lives under the
    // previous one.
    main->platId = platId;
    return Account::CreateFrameRateMeter(ui->center.Get());
  }

  UiObject panel;
};

TEST_F(QualityToolsTest, ShadowLevelNineGivesTheLargestMapsAndSavesNine) {
  Enter("txtShadowQuality", "9");
  // Typing alone changes nothing; this tap applies the value. The save count of exactly 1 below
  // therefore covers the typing and the tap together.
  ASSERT_TRUE(Tap(std::string(kEditor) + "btnShadowQuality"));
  EXPECT_EQ(Config().shadowLevel, 9);
  EXPECT_EQ(TessarGraphicsUtil::MainLightShadowResolution(), 4096);
  EXPECT_EQ(TessarGraphicsUtil::AdditionalLightShadowResolution(), 4096);
  EXPECT_EQ(Config().saveCount, 1);
  // The default of -1 makes a missing key fail, where a plausible number could hide it.
  EXPECT_EQ(Stored().value("shadowQuality", -1), 9);
}

TEST_F(QualityToolsTest, EachValueReachesItsSettingAndIsSaved) {
  struct Case {
    const char* input;
    const char* button;
    const char* text;
    const char* key;
    // Run after the tap. The lambdas capture nothing, so they can call only the fixture's static
    // helpers, such as Pipeline() and Stored().
    std::function<void()> expect;
  };
  const std::vector<Case> cases = {
      {"txtRenderScale", "btnRenderScale", "0.75", "renderScale",
       [] {
         EXPECT_FLOAT_EQ(Pipeline().renderScale, 0.75f);
         // 0.75 is exact in binary, so it survives the way from text through float to JSON and can
         // be compared as a double.
         EXPECT_DOUBLE_EQ(Stored()["renderScale"].get<double>(), 0.75);
       }},
      {"txtLightNum", "btnLightNum", "3", "lightNum",
       [] {
         EXPECT_EQ(Pipeline().maxAdditionalLightsCount, 3);
         EXPECT_EQ(Stored()["lightNum"], 3);
       }},
      {"txtTargetFrameRate", "btnTargetFrameRate", "45", "targetFrameRate",
       [] {
         EXPECT_EQ(Engine::Application::targetFrameRate(), 45);
         EXPECT_EQ(Stored()["targetFrameRate"], 45);
       }},
      // Stored as given: the clamp to 0.1 is only what the renderers get.
      {"txtReflectionQuality", "btnReflectionQuality", "0.05", "reflectionQuality",
       [] { EXPECT_FLOAT_EQ(Stored()["reflectionQuality"].get<float>(), 0.05f); }},
      {"txtMSAA", "btnMSAA", "3", "MSAA",
       [] {
         // The pipeline gets 4 samples for an entered 3, while the store keeps the 3. Checking
         // both shows that the adjusted count is not written back.
         EXPECT_EQ(Pipeline().msaaSampleCount, 4);
         EXPECT_EQ(Stored()["MSAA"], 3);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    // Zeroed in each pass so that the 1 expected below is this tap's save; the settings themselves
    // carry over from case to case.
    Config().saveCount = 0;
    Enter(c.input, c.text);
    ASSERT_TRUE(Tap(std::string(kEditor) + c.button));
    EXPECT_EQ(Config().saveCount, 1);
    c.expect();
  }
}

TEST_F(QualityToolsTest, TextThatIsNoNumberAppliesAndSavesNothing) {
  struct Case {
    const char* input;
    const char* button;
    const char* text;
  };
  // The whole text has to be a number, not just its beginning. A parser that stops at the first
  // bad character would take 9 from "9a", 4 from "4.5", 2 from "2 4" and 0.8 from "0.8x", and each
  // of those would be applied and saved here.
  const std::vector<Case> cases = {
      {"txtShadowQuality", "btnShadowQuality", "9a"},
      {"txtShadowQuality", "btnShadowQuality", "4.5"},
      {"txtLightNum", "btnLightNum", ""},
      {"txtTargetFrameRate", "btnTargetFrameRate", "六十"},
      {"txtMSAA", "btnMSAA", "2 4"},
      {"txtRenderScale", "btnRenderScale", "0,8"},
      {"txtReflectionQuality", "btnReflectionQuality", "."},
      {"txtRenderScale", "btnRenderScale", "0.8x"},
  };
  // A copy, not a reference: it has to keep the values from before the first tap. One copy serves
  // the whole loop because no case may change anything.
  const QualityConfig before = Config();
  const int resolution = TessarGraphicsUtil::MainLightShadowResolution();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.input) + " \"" + c.text + "\"");
    // Cleared before the typing, so the single line expected at the end was logged in this pass
    // and not by an earlier case with the same input.
    log->Clear();
    Enter(c.input, c.text);
    ASSERT_TRUE(Tap(std::string(kEditor) + c.button));
    EXPECT_EQ(Config().saveCount, 0);
    EXPECT_EQ(localStorage::getItem(QualityConfig::kStorageKey), "");
    EXPECT_EQ(Config().shadowLevel, before.shadowLevel);
    EXPECT_EQ(Config().lightNum, before.lightNum);
    EXPECT_EQ(Config().targetFrameRate, before.targetFrameRate);
    EXPECT_EQ(Config().msaa, before.msaa);
    EXPECT_EQ(Config().renderScale, before.renderScale);
    EXPECT_EQ(Config().reflectionQuality, before.reflectionQuality);
    EXPECT_EQ(TessarGraphicsUtil::MainLightShadowResolution(), resolution);
    EXPECT_EQ(log->Count(c.input), 1u) << "one line naming the input";
  }
}

TEST_F(QualityToolsTest, OpensShowingTheSettingsWithoutWritingThem) {
  // The fields are written directly and before Panel() is first called. That saves nothing, so a
  // save count above zero at the end could only come from opening the panel.
  QualityConfig& q = Config();
  q.checkPostProcessing = false;
  q.checkBloomPost = true;
  q.checkFXAA = true;
  q.renderScale = 0.7f;
  q.lightNum = 3;
  q.targetFrameRate = 45;
  q.shadowLevel = 9;
  q.reflectionQuality = 0.5f;
  q.msaa = 4;
  ASSERT_TRUE(Panel());
  EXPECT_FALSE(Ticked("checkPostProcessing"));
  EXPECT_TRUE(Ticked("checkBloomPost"));
  EXPECT_TRUE(Ticked("checkFXAA"));
  // Not set above, so this is the default, which is on.
  EXPECT_TRUE(Ticked("checkHDR"));
  ExpectInputs({"0.7", "3", "45", "9", "0.5", "4"});
  // Filling the boxes and inputs must not pass for a change by the user, or just looking at the
  // panel would write the settings.
  EXPECT_EQ(q.saveCount, 0);
}

TEST_F(QualityToolsTest, EachBoxSetsItsOwnSwitchAndSaves) {
  struct Case {
    const char* box;
    // A pointer to member lets one loop read the switch a box stands for as well as all the
    // others. The name of the box serves as its key in the saved settings too.
    bool QualityConfig::*value;
  };
  const std::vector<Case> cases = {
      {"checkPostProcessing", &QualityConfig::checkPostProcessing},
      {"checkGradingMode", &QualityConfig::checkGradingMode},
      {"checkBloomPost", &QualityConfig::checkBloomPost},
      {"checkColorAdjustPost", &QualityConfig::checkColorAdjustPost},
      {"checkVignettePost", &QualityConfig::checkVignettePost},
      {"checkGuassianBlur", &QualityConfig::checkGuassianBlur},
      {"checkOtherPost", &QualityConfig::checkOtherPost},
      {"checkFXAA", &QualityConfig::checkFXAA},
      {"checkHDR", &QualityConfig::checkHDR},
  };
  ASSERT_TRUE(Panel());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    // Taken anew in each pass, since the switches flipped earlier stay flipped.
    const QualityConfig before = Config();
    ASSERT_TRUE(Tap(std::string(kEditor) + c.box));
    EXPECT_EQ(Config().*c.value, !(before.*c.value));
    // The fallback is the old value, so a key that was never saved fails the comparison.
    EXPECT_EQ(Stored().value(c.box, before.*c.value), !(before.*c.value));
    EXPECT_EQ(Config().saveCount, before.saveCount + 1);
    // A box wired to a neighbour's switch would pass a check of its own value alone if it flipped
    // both; this finds it.
    for (const Case& other : cases)
      if (other.value != c.value) {
        EXPECT_EQ(Config().*other.value, before.*other.value) << other.box;
      }
  }
  EXPECT_FALSE(Pipeline().supportsHDR) << "set through the setter, which the pipeline follows";
}

TEST_F(QualityToolsTest, UncheckingOtherEffectsTurnsThemOffInEveryVolumeAndSurvivesARestart) {
  const std::string file = (temp / "prefs.db").string();
  // The store sits on a real file because the second half of the test opens that file again, as a
  // restart would.
  Store::PlayerPrefs::Use(Store::PrefsStore::Open(file));
  _3DSceneManager* scenes = CreateSceneManager();
  Engine::Volume* shown = AddVolume(*scenes, "Shown");
  Engine::Volume* hidden = AddVolume(*scenes, "Hidden");
  // Switched off only after its first frame, so its component has already run once. The tap has to
  // reach this volume although it is inactive.
  hidden->gameObject()->SetActive(false);
  // Both tonemappings start out on, so finding them off later is the work of the tap.
  ASSERT_TRUE(Active(*shown, 0));
  ASSERT_TRUE(Active(*hidden, 0));

  ASSERT_TRUE(Tap(std::string(kEditor) + "checkOtherPost"));
  EXPECT_FALSE(Config().checkOtherPost);
  for (const Engine::Volume* volume : {shown, hidden}) {
    EXPECT_FALSE(Active(*volume, 0)) << "the tonemapping is another effect";
    EXPECT_TRUE(Active(*volume, 1)) << "the vignette has a switch of its own";
  }
  EXPECT_EQ(Stored().value("checkOtherPost", true), false);

  // A new process on the same file: defaults, then what the store holds.
  ASSERT_TRUE(Store::PlayerPrefs::Save());
  // Comes after Save(), because the new store knows only what has reached the file.
  Store::PlayerPrefs::Use(Store::PrefsStore::Open(file));
  // The defaults turn the switch back on in memory, which the next line confirms. When it reads
  // off after InitConfig(), the value can only have come from the store.
  Config() = QualityConfig();
  ASSERT_TRUE(Config().checkOtherPost);
  Config().InitConfig();
  EXPECT_FALSE(Config().checkOtherPost);
  // No box is tapped for this volume: it takes over the loaded setting by itself in its first
  // frame.
  Engine::Volume* later = AddVolume(*scenes, "Later");
  EXPECT_FALSE(Active(*later, 0));
  EXPECT_TRUE(Active(*later, 1));
}

TEST_F(QualityToolsTest, OnlyTheOldFxaaBoxActsAndItSavesNothing) {
  // Without a 3D scene manager the box does nothing.
  ASSERT_TRUE(Tap(std::string(kOldSwitches) + "checkFXAA"));
  // Created only after the first tap, to show that the earlier tick is not made up for later: the
  // camera starts without antialiasing.
  _3DSceneManager* scenes = CreateSceneManager();
  Engine::Camera* camera = scenes->_3DCamera.Get();
  ASSERT_EQ(camera->antialiasing, Engine::AntialiasingMode::None);

  // The box was ticked by the first tap even though nothing acted on it. This second tap therefore
  // unticks it, and only the third turns the camera's antialiasing on.
  ASSERT_TRUE(Tap(std::string(kOldSwitches) + "checkFXAA"));  // unticked now
  EXPECT_EQ(camera->antialiasing, Engine::AntialiasingMode::None);
  ASSERT_TRUE(Tap(std::string(kOldSwitches) + "checkFXAA"));
  EXPECT_EQ(camera->antialiasing, Engine::AntialiasingMode::FastApproximateAntialiasing);

  // Taken after the FXAA taps and before those on the other controls, which should leave the
  // configuration as it is.
  const QualityConfig before = Config();
  for (const char* other :
       {"checkPostProcessing", "checkPostProcessingHighDymical", "checkPostProcessingFastSRGB", "checkBloomPost",
        "checkColorAdjustPost", "checkVignettePost", "checkOtherPost", "checkHighRate", "checkShadow", "checkHDR",
        "btnChangeScreen", "btnRenderScale", "btnLightNum"}) {
    SCOPED_TRACE(other);
    ASSERT_TRUE(Tap(std::string(kOldSwitches) + other));
    // The camera is left with FXAA on, so a control that wrongly resets it shows up here.
    EXPECT_EQ(camera->antialiasing, Engine::AntialiasingMode::FastApproximateAntialiasing);
  }
  // The old box works on the camera alone; the setting behind the editor's box of the same name
  // stays off.
  EXPECT_FALSE(Config().checkFXAA);
  EXPECT_EQ(Config().checkPostProcessing, before.checkPostProcessing);
  EXPECT_EQ(Config().checkHDR, before.checkHDR);
  EXPECT_EQ(Config().saveCount, 0);
}

TEST_F(QualityToolsTest, OpensWithTheDefaults) {
  UiObject opened = Panel();
  ASSERT_TRUE(opened);
  ASSERT_NE(opened.get()->GetComponent<QualityConfigPanel>(), nullptr);
  // The defaults, by hand: every switch on but bloom, blur and FXAA; scale 1, eight lights,
  // 60 frames, level 4, reflections 1, one sample.
  for (const char* on : {"checkPostProcessing", "checkGradingMode", "checkColorAdjustPost", "checkVignettePost",
                         "checkOtherPost", "checkHDR"})
    EXPECT_TRUE(Ticked(on)) << on;
  for (const char* off : {"checkBloomPost", "checkGuassianBlur", "checkFXAA"}) EXPECT_FALSE(Ticked(off)) << off;
  ExpectInputs({"1", "8", "60", "4", "1", "1"});
  // Recorded from the code's own output: it only detects a change of the layout or of what it
  // shows; the values above are the worked ones.
  ExpectDump(opened, "QualityConfigPanel-defaults.txt");
}

TEST_F(QualityToolsTest, TheMeterShowsOnlyOnTheTestPlatform) {
  for (int32_t platId : {0, 1, 2}) {
    SCOPED_TRACE(platId);
    FrameRateComponent* meter = Meter(platId);
    ASSERT_NE(meter, nullptr);
    RunFrames(1);
    // The meter is created on each of the three platforms and is merely inactive on 1 and 2, so
    // the test looks at activeSelf and not for a null pointer.
    EXPECT_EQ(meter->gameObject()->activeSelf(), platId == 0);
    // Removed before the next pass, with a frame for the destruction to finish, so two meters
    // never stand side by side.
    Engine::Object::Destroy(meter->gameObject());
    RunFrames(1);
  }
}

TEST_F(QualityToolsTest, TheMeterShowsSixFramesOverTheirTimeEverySixthFrame) {
  // Real time where sixty-fourths of a second add exactly.
  Engine::Player::AdvanceRealTime(1024);
  FrameRateComponent* meter = Meter(0);
  ASSERT_NE(meter, nullptr);
  const Ui::Label* label = meter->txtFrameRate.Get();
  ASSERT_NE(label, nullptr);
  // Frames are stepped one at a time with a chosen length, which makes the expected rates exact
  // and independent of the machine.
  auto frames = [](int n, double seconds) {
    for (int i = 0; i < n; ++i) Engine::Player::Step(seconds);
  };
  // The first frame only sets the starting time. Frames 2 to 7 make up the first span of six,
  // frames 8 to 13 the second.
  frames(1, 1.0 / 64);
  EXPECT_EQ(label->text, "") << "the first reading: no time has passed";
  frames(5, 1.0 / 64);
  EXPECT_EQ(label->text, "");
  frames(1, 1.0 / 64);
  EXPECT_EQ(label->text, "64") << "6 / (6/64 s)";
  frames(5, 1.0 / 64);
  // Between readings the label keeps its last figure.
  EXPECT_EQ(label->text, "64");
  // This longer frame lasts 8/64 s; with the five before it the span is 13/64 s. The rate is taken
  // over the whole span, as the last frame alone would give 8.
  frames(1, 1.0 / 8);
  EXPECT_EQ(label->text, "29") << "6 / (13/64 s) = 29.5…, its whole part";
}

TEST_F(QualityToolsTest, TheMeterFollowsADragAtTheInterfaceScale) {
  FrameRateComponent* meter = Meter(0);
  ASSERT_NE(meter, nullptr);
  RunFrames(1);
  meter->transform()->SetLocalPosition({10, 20, 7});
  // Changed after the meter exists, so the scale has to be in effect at the time of the drag. The
  // movement is divided by it: {30, -10} / 2 = {15, -5}, which takes (10, 20) to (25, 15) and
  // leaves z at 7.
  ui->uiScreenScale = 2;
  ASSERT_TRUE(UiObject(meter->gameObject()).Drag({30, -10}));
  const Engine::Vector3 at = meter->transform()->localPosition();
  EXPECT_FLOAT_EQ(at.x, 25);
  EXPECT_FLOAT_EQ(at.y, 15);
  EXPECT_FLOAT_EQ(at.z, 7);
}

TEST_F(QualityToolsTest, TappingTheMeterOpensTheTestPanel) {
  FrameRateComponent* meter = Meter(0);
  ASSERT_NE(meter, nullptr);
  RunFrames(1);
  ASSERT_TRUE(UiObject(meter->gameObject()).Click());
  // Panel() would open the panel itself and so prove nothing; this asks for the one the tap
  // brought up.
  UiObject opened = Shown(PANEL_ID::QualityConfigPanel);
  ASSERT_TRUE(opened);
  EXPECT_NE(opened.get()->GetComponent<QualityConfigPanel>(), nullptr);
}

}  // namespace
}  // namespace Veyrun::Testing

#endif  // VEYRUN_DEV_TOOLS
