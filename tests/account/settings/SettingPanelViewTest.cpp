// The settings screen's view: the account's name and buttons, the avatar and versions, the saved
// toggles, the notch slider and the region.

#include "SettingPanelFixture.h"

namespace Veyrun::Testing {
namespace {

// Every case sets the models first and then opens a new screen, so each layout is built for its
// own platform.
TEST_F(SettingPanelTest, NameRenameButtonAndBindButtonFollowTheAccount) {
  struct Case {
    std::string roleName;
    std::string userName;
    int32_t platId;  // 3 opens the channel layout, which has no bind button
    std::string shownName;
    bool rename;
    bool bind;
  };
  // The name's limit lies between eight and nine characters, whatever they are: the bracketed name
  // counts 3 + 1 + 4 = 8 and is still shown. The user names of 11 and 13 characters and the one
  // starting with x miss the visitor shape.
  const std::vector<Case> cases = {
      {"一二三四五六七八", "qui1234567lo", 0, "一二三四五六七八", true, true},
      {"一二三四五六七八九", "qui1234567lo", 1, "Dravik", false, true},
      {"勇者", "qui123456lo", 0, "勇者", true, false},
      {"勇者", "qui12345678lo", 0, "勇者", true, false},
      {"勇者", "xui1234567lo", 0, "勇者", true, false},
      {"勇者", "qui1234567lo", 3, "勇者", true, false},
      {"[-]红[00]", "qui1234567lo", 0, "[-]红[00]", true, true},  // printed as typed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roleName + " " + c.userName + " on " + std::to_string(c.platId));
    role().roleName = c.roleName;
    main->userName = c.userName;
    main->platId = c.platId;
    ASSERT_NE(OpenSettings(), nullptr);
    // The printed text is what the player sees; the brackets must not be taken for markup.
    EXPECT_EQ(screen->txtName->printedText(), c.shownName);
    // The raw text is compared only for names without a bracket, as the label may hold the others
    // in another form than it prints.
    if (c.shownName.find('[') == std::string::npos) {
      EXPECT_EQ(screen->txtName->text, c.shownName);
    }
    EXPECT_EQ(Visible(screen->btnEditName), c.rename);
    EXPECT_EQ(Visible(screen->btnBangDing), c.bind);
    // On platform 3 the reference itself is empty; on the others the button exists even when it is
    // hidden.
    EXPECT_EQ(c.platId == 3, !screen->btnBangDing);
    CloseSettings();
  }
}

TEST_F(SettingPanelTest, RoleMessagesRefreshTheView) {
  EventCenter& bus = EventCenter::instance();
  ASSERT_NE(OpenSettings(), nullptr);
  for (int32_t code : {Opcodes::RESPONSE_ROLE_INFO, Opcodes::RESPONSE_CREATE_ROLE}) {
    SCOPED_TRACE(code);
    // Changed while the screen is open, so the label can only follow through the message raised
    // next.
    role().roleName = "新名" + std::to_string(code);
    bus.CallEvent(code);
    EXPECT_EQ(screen->txtName->text, role().roleName);
    role().roleName = "[-]名[00]";  // eight characters: short enough to show
    bus.CallEvent(code);
    EXPECT_EQ(screen->txtName->printedText(), role().roleName);
  }
}

TEST_F(SettingPanelTest, TheAvatarIsTheRoleHerosIconAndTheVersionsThoseOfTheBuild) {
  main->clientVer = "1.4.2";
  main->packageVersion = 3;
  struct Case {
    int32_t templateId;
    std::string texture;  // "" leaves the authored one
  };
  for (const Case& c : std::vector<Case>{{11, "PicRes/heroIcon/h11_tx"}, {12, ""}}) {
    SCOPED_TRACE(c.templateId);
    role().templateId = c.templateId;
    ASSERT_NE(OpenSettings(), nullptr);
    // Hero 11 ends the wait as soon as the icon is set. Hero 12 has no entry in the pool and waits
    // out the limit, so a late wrong texture would be caught.
    RunUntil([&] { return screen->headIcon->mainTexture == c.texture && !c.texture.empty(); }, 30);
    EXPECT_EQ(screen->headIcon->mainTexture, c.texture);
    EXPECT_EQ(screen->txtPackageVersion->text, "1.4.2.3");
    EXPECT_EQ(screen->txtResourceVersion->text, "1");
    CloseSettings();
  }
}

TEST_F(SettingPanelTest, JoystickIsOnUntilATapStoresOffUnderTheAccountKey) {
  // Subscribing before the screen opens also proves that opening raises no such event, since the
  // list below holds the tap's entry alone.
  Record(GameEventTypeDefine::CheckJoyStickState);
  ASSERT_NE(OpenSettings(), nullptr);
  EXPECT_TRUE(Visible(screen->objJoyStickStateOn));
  EXPECT_FALSE(Visible(screen->objJoyStickStateOff));
  ASSERT_TRUE(UiObject(screen->btnJoyStickState.Get()).Click());
  // The key joins login name acc, server 7 and the setting's name; -1 would mean that nothing was
  // stored.
  EXPECT_EQ(Store::PlayerPrefs::GetInt("acc_7_JoystickState", -1), 0);
  EXPECT_FALSE(Visible(screen->objJoyStickStateOn));
  EXPECT_TRUE(Visible(screen->objJoyStickStateOff));
  EXPECT_EQ(events[GameEventTypeDefine::CheckJoyStickState], (std::vector<int64_t>{-1}));
  // The second tap must store 1 rather than remove the key, or the default of -1 would come back.
  ASSERT_TRUE(UiObject(screen->btnJoyStickState.Get()).Click());
  EXPECT_EQ(Store::PlayerPrefs::GetInt("acc_7_JoystickState", -1), 1);
  EXPECT_TRUE(Visible(screen->objJoyStickStateOn));
}

TEST_F(SettingPanelTest, LeftHandAndDamageNumbersToggleTheSavedSettings) {
  ASSERT_NE(OpenSettings(), nullptr);
  EXPECT_TRUE(Visible(screen->objLeftHandOn));
  EXPECT_TRUE(Visible(screen->objDamageNumberOn));
  ASSERT_TRUE(UiObject(screen->btnLeftHand.Get()).Click());
  // Tapped before the first check, so the two toggles have to be independent of each other.
  ASSERT_TRUE(UiObject(screen->btnDamageNumber.Get()).Click());
  EXPECT_FALSE(config().leftHand);
  EXPECT_FALSE(config().damageNumber);
  EXPECT_EQ(Store::PlayerPrefs::GetInt("leftHand", -1), 0);
  EXPECT_EQ(Store::PlayerPrefs::GetInt("damageNumber", -1), 0);
  EXPECT_TRUE(Visible(screen->objLeftHandOff));
  EXPECT_FALSE(Visible(screen->objLeftHandOn));
  EXPECT_TRUE(Visible(screen->objDamageNumberOff));
}

TEST_F(SettingPanelTest, TheSliderStoresTheNotchOnReleaseAndRaisesItWhileDragging) {
  Record(GameEventTypeDefine::OnNotichChange);
  ASSERT_NE(OpenSettings(), nullptr);
  SelfSlideBar* bar = screen->slideNotich.Get();
  ASSERT_NE(bar, nullptr);
  // Each step gives the position, whether the knob is let go, the store's content afterwards and
  // the height raised: position times 150.
  struct Step {
    float position;
    bool released;
    std::string stored;
    int64_t raised;
  };
  // Opening measured the notch (none here) and stored it; a drag alone stores nothing more.
  for (const Step& s : std::vector<Step>{{0.5f, false, "0", 75}, {1.0f, true, "150", 150}, {0.5f, true, "75", 75}}) {
    SCOPED_TRACE(s.position);
    // Leaves only the event of this step; without it the second step would find two heights in the
    // list.
    events.clear();
    bar->nowValue = s.position;
    if (s.released) {
      // The handlers are called directly in place of a drag, so nowValue has to be set first.
      bar->OnChanged(bar);
    } else {
      bar->OnChanging(bar);
    }
    EXPECT_EQ(localStorage::getItem(SettingPanel::kNotchKey), s.stored);
    EXPECT_EQ(events[GameEventTypeDefine::OnNotichChange], (std::vector<int64_t>{s.raised}));
  }
}

TEST_F(SettingPanelTest, AStoredNotchPlacesTheKnobAndABadOneIsMeasuredAgainAsTheNotchWidgetsDo) {
  // A notch of 40 pixels at scale 1; the slider's track is 300 wide.
  Engine::Screen::SetResolution(1080, 2400, true);
  // 2400 less 2360 leaves a notch of 40.
  Ui::Root::SetSafeArea({0, 0, 1080, 2360});
  struct Case {
    std::string stored;
    float position;
    std::string kept;  // what the store holds afterwards
    bool logged;
  };
  // A usable number is kept even beyond the track's 150, with the position capped at 1. Anything
  // else becomes 40, and all but the empty entry is logged.
  for (const Case& c : std::vector<Case>{{"75", 0.5f, "75", false},
                                         {"", 40.0f / 150, "40", false},
                                         {"abc", 40.0f / 150, "40", true},
                                         {"7.5", 40.0f / 150, "40", true},
                                         {"-5", 40.0f / 150, "40", true},
                                         {"200", 1, "200", false}}) {
    SCOPED_TRACE(c.stored);
    log->Clear();
    localStorage::setItem(SettingPanel::kNotchKey, c.stored);
    ASSERT_NE(OpenSettings(), nullptr);
    EXPECT_FLOAT_EQ(screen->slideNotich->btn->transform()->localPosition().x,
                    static_cast<float>(static_cast<int32_t>(c.position * 300)));
    // 40 / 150 is about 0.267, and its knob stands at x 80; the value must be set along with the
    // knob, not left at an old position.
    EXPECT_FLOAT_EQ(screen->slideNotich->NowValue(), c.position) << "the value agrees with the knob";
    EXPECT_EQ(localStorage::getItem(SettingPanel::kNotchKey), c.kept);
    EXPECT_EQ(NotichFit::GetHeight(), std::stoi(c.kept)) << "the notch widgets read the same height";
    EXPECT_EQ(log->Contains("NotichHeight"), c.logged);
    CloseSettings();
  }
}

TEST_F(SettingPanelTest, TheRegionIsTheFirstKnownOfProvinceAreaAndCountry) {
  // The searcher has to be in place before the first screen opens and looks up the address.
  LoadRegions();
  struct Case {
    std::string ip;
    std::string shown;
    bool logged;
  };
  // Province, area and country are tried in this order, and 未知 is shown when none is known. Only
  // the last two rows also expect the message about missing fields.
  const std::vector<Case> cases = {
      {"1.0.0.1", "广东省", false}, {"2.0.0.1", "华南", false}, {"3.0.0.1", "中国", false},
      {"4.0.0.1", "未知", false},   {"5.0.0.1", "未知", true},  {"9.9.9.9", "未知", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ip);
    // The log spans all cases, so it is emptied before each opening.
    log->Clear();
    role().ip = c.ip;
    ASSERT_NE(OpenSettings(), nullptr);
    EXPECT_EQ(screen->txtRegion->text, c.shown);
    EXPECT_EQ(log->Contains("fewer than three fields"), c.logged);
    CloseSettings();
  }
}

}  // namespace
}  // namespace Veyrun::Testing
