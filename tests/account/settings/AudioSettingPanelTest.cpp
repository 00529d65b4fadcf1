// The sound settings screen over the saved settings, the preferences store and the audio
// manager's sources: what each control stores and applies, the effects pair of channels 1
// and 3, volumes as master × channel, and values that come back after reopening or a restart.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "SettingsTestSupport.h"
#include "account/settings/AudioSettingPanel.h"
#include "framework/audio/AudioManager.h"
#include "platform/engine/media/Audio.h"
#include "platform/store/PlayerPrefs.h"
#include "ui/common/widgets/SelfCheckBox.h"
#include "ui/common/widgets/SelfSlideBar.h"

namespace Veyrun::Testing {
namespace {

using Engine::AudioSource;
using Store::PlayerPrefs;

// Puts a small audio manager next to the real settings screen, with one music source and one
// source for each of the three effect channels. A test moves a control and follows the value to
// three places: the ConfigVo in memory, the PlayerPrefs store and the volume or mute flag of the
// source.
class AudioSettingPanelTest : public SettingsScreenTest {
 protected:
  void SetUp() override {
    SettingsScreenTest::SetUp();
    // The real screen in place of the recording one the settings tests open.
    ASSERT_TRUE(Prefab::Register(AudioSettingPanel::kPrefabPath, AudioSettingPanel::Describe()));
    Start();
    Engine::GameObject* root = Engine::GameObject::Create("AudioManager");
    // The root stays inactive until the sources are in place, so the manager does not start up
    // without them.
    root->SetActive(false);
    audio = root->AddComponent<AudioManager>();
    audio->yinyueSource = Engine::GameObject::Create("yinyue", root->transform())->AddComponent<AudioSource>();
    for (auto* list : {&audio->yinxiaoSource1, &audio->yinxiaoSource2, &audio->yinxiaoSource3})
      list->emplace_back(Engine::GameObject::Create("yinxiao", root->transform())->AddComponent<AudioSource>());
    root->SetActive(true);
    RunFrames(1);
  }
  // Opens the screen and keeps it for Tap and the sliders; Close clears the pointer, so a test has
  // to call this again before it uses either.
  AudioSettingPanel* Screen() {
    screen = OpenScreen<AudioSettingPanel>(PANEL_ID::AudioSettingPanel);
    return screen;
  }
  void Close() {
    ui->Destroy(PANEL_ID::AudioSettingPanel);
    RunFrames(2);
    screen = nullptr;
  }
  bool Tap(const std::string& path) { return UiObject(screen->gameObject()).Find(path).Click(); }
  // The slider moved to `value` as a drag would leave it, then released.
  static void Slide(SelfSlideBar* slider, float value) {
    // Writing the value directly passes over whatever the slider itself would limit, so numbers
    // outside 0 to 1 reach the screen's handlers as well.
    slider->nowValue = value;
    slider->OnChanging(slider);
    slider->OnChanged(slider);
  }
  float Channel(int32_t channel) {
    // Channels 1 and 2 are named; any other number reads channel 3.
    auto& list = channel == 1 ? audio->yinxiaoSource1 : channel == 2 ? audio->yinxiaoSource2 : audio->yinxiaoSource3;
    return list[0]->volume;
  }

  AudioManager* audio = nullptr;
  AudioSettingPanel* screen = nullptr;
};

// The boxes are switched off one after another and stay off, and after each tap all five keys are
// compared. A switch that also changed the key of another would therefore fail, not just one that
// missed its own.
TEST_F(AudioSettingPanelTest, EachSwitchStoresItsKeysAndTheEffectsSwitchBothChannels) {
  struct Case {
    const char* box;
    std::vector<const char*> off;  // keys stored 0
  };
  const std::vector<Case> cases = {
      {"checkYinXiao", {"yinxiao1Open", "yinxiao3Open"}},
      {"checkYuYin", {"yinxiao2Open"}},
      {"checkBGM", {"bgmOpen"}},
      {"checkTotal", {"totalSound"}},
  };
  const std::vector<const char*> all = {"totalSound", "bgmOpen", "yinxiao1Open", "yinxiao2Open", "yinxiao3Open"};
  ASSERT_NE(Screen(), nullptr);
  std::vector<std::string> offSoFar;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    ASSERT_TRUE(Tap(c.box));
    for (const char* key : c.off) offSoFar.push_back(key);
    for (const char* key : all) {
      const bool off = std::find(offSoFar.begin(), offSoFar.end(), key) != offSoFar.end();
      // The default 1 makes a key that was never stored count as on.
      EXPECT_EQ(PlayerPrefs::GetInt(key, 1), off ? 0 : 1) << key;
    }
  }
  EXPECT_FALSE(config().yinxiao1Open || config().yinxiao3Open || config().yinxiao2Open);
  // A second tap brings the pair back on, while channel 2 keeps its own state.
  ASSERT_TRUE(Tap("checkYinXiao"));
  EXPECT_TRUE(config().yinxiao1Open && config().yinxiao3Open);
  EXPECT_FALSE(config().yinxiao2Open);
}

// Starts with the master at 1, where a channel's source simply has the channel's volume, and then
// halves the master to show that it scales the channels.
TEST_F(AudioSettingPanelTest, VolumesAreMasterTimesChannelAndTheEffectsSliderSetsOneAndThree) {
  ASSERT_NE(Screen(), nullptr);
  Slide(screen->slideYinXiao.Get(), 0.25f);
  EXPECT_FLOAT_EQ(config().yinxiaoVolume1, 0.25f);
  EXPECT_FLOAT_EQ(config().yinxiaoVolume3, 0.25f);
  // The default 0 differs from the expected value, so a key that was not written fails the check.
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("yinxiaoVolume1", 0), 0.25f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("yinxiaoVolume3", 0), 0.25f);
  EXPECT_FLOAT_EQ(Channel(1), 0.25f);
  EXPECT_FLOAT_EQ(Channel(3), 0.25f);
  // Channel 2 has its own slider and must not follow the effects slider.
  EXPECT_FLOAT_EQ(Channel(2), 1.0f);

  Slide(screen->slideYuYin.Get(), 0.5f);
  Slide(screen->slideTotal.Get(), 0.5f);
  // Voice 0.5 times master 0.5 is 0.25; effects 0.25 times master 0.5 is 0.125.
  EXPECT_FLOAT_EQ(Channel(2), 0.25f);
  EXPECT_FLOAT_EQ(Channel(1), 0.125f);
  EXPECT_FLOAT_EQ(Channel(3), 0.125f);
  Slide(screen->slideBGM.Get(), 0.5f);
  EXPECT_FLOAT_EQ(audio->yinyueSource->volume, 0.25f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("totalVolume", 0), 0.5f);
}

TEST_F(AudioSettingPanelTest, TheMasterSwitchLeavesTheOthersAndMusicNeedsItsOwnSwitch) {
  ASSERT_NE(Screen(), nullptr);
  // The first round leaves music on; the second switches it off before the master goes off and on
  // again.
  for (bool musicOn : {true, false}) {
    SCOPED_TRACE(musicOn ? "music on" : "music off");
    if (!musicOn) {
      ASSERT_TRUE(Tap("checkBGM"));
    }
    ASSERT_TRUE(Tap("checkTotal"));
    EXPECT_TRUE(audio->yinyueSource->mute);
    ASSERT_TRUE(Tap("checkTotal"));
    EXPECT_TRUE(config().totalSound);
    // Turning the master back on must not turn on what the player had switched off: the source
    // sounds again only when bgmOpen is set as well.
    EXPECT_EQ(config().bgmOpen, musicOn);
    EXPECT_TRUE(config().yinxiao1Open && config().yinxiao2Open && config().yinxiao3Open);
    EXPECT_EQ(audio->yinyueSource->mute, !musicOn);
  }
}

// Reopening reads the ConfigVo still in memory; the restart throws that away and loads a new one
// from the store. Running the same checks on both shows that what is kept in memory and what is
// saved agree.
TEST_F(AudioSettingPanelTest, ValuesComeBackOnReopeningAndAfterARestart) {
  ASSERT_NE(Screen(), nullptr);
  ASSERT_TRUE(Tap("checkYinXiao"));
  Slide(screen->slideYuYin.Get(), 0.4f);
  Close();
  for (bool restart : {false, true}) {
    SCOPED_TRACE(restart ? "restart" : "reopen");
    if (restart) {
      // A new object starts with its defaults, so the values checked below have to come from
      // LoadSoundConfig.
      DataPool::instance->configVo = std::make_unique<ConfigVo>();
      config().LoadSoundConfig();
    }
    ASSERT_NE(Screen(), nullptr);
    EXPECT_FALSE(screen->checkYinXiao->Selected());
    EXPECT_TRUE(screen->checkYuYin->Selected());
    EXPECT_TRUE(screen->checkTotal->Selected());
    EXPECT_FLOAT_EQ(screen->slideYuYin->NowValue(), 0.4f);
    // The master was never moved, so it has to come back as 1.
    EXPECT_FLOAT_EQ(screen->slideTotal->NowValue(), 1.0f);
    Close();
  }
}

TEST_F(AudioSettingPanelTest, VolumesOutsideZeroToOneAreClampedAndLogged) {
  // Placed in the settings before the screen opens, to test values it is given; the loop below
  // tests values that come from a slider.
  config().bgmVolume = 1.5f;
  config().yinxiaoVolume2 = -0.5f;
  ASSERT_NE(Screen(), nullptr);
  EXPECT_FLOAT_EQ(screen->slideBGM->NowValue(), 1.0f);
  EXPECT_FLOAT_EQ(screen->slideYuYin->NowValue(), 0.0f);
  EXPECT_TRUE(log->Contains("outside 0..1"));
  struct Case {
    float slid;
    float stored;
  };
  // NaN compares false with both bounds, so an ordinary range check would let it through; here it
  // has to be stored as 0.
  for (const Case& c : {Case{1.75f, 1.0f}, Case{-0.2f, 0.0f}, Case{NAN, 0.0f}}) {
    SCOPED_TRACE(c.slid);
    Slide(screen->slideTotal.Get(), c.slid);
    EXPECT_FLOAT_EQ(config().totalVolume, c.stored);
    // No case expects -1, so a key that is absent from the store cannot pass.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("totalVolume", -1), c.stored);
  }
}

}  // namespace
}  // namespace Veyrun::Testing
