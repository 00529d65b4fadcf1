// The screen test driver on a screen written as a description: found by path, read, and sent
// taps, presses, drags, scrolls and text; its requests captured and the server's answer fed back.

#include <string>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "base/EventCenter.h"
#include "core/GameMain.h"
#include "core/packets/AccountPackets.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EventListener.h"
#include "support/screens/ScreenFixture.h"

namespace Veyrun::Testing {
namespace {

using Engine::Ref;

constexpr int32_t kItemInfoPanel = 2004;
constexpr int32_t kRenamed = 4242;

// Names the role: the name typed, a choice of two, a list that scrolls, a hold-to-confirm button.
class NamePanel : public BasePanel {
 public:
  Ref<Ui::Input> inName;
  Ref<Ui::Label> lbResult;
  Ref<Ui::ScrollView> list;
  Ref<Ui::Toggle> tgFirst;
  Ref<Ui::Toggle> tgSecond;
  Ref<Engine::GameObject> btnOK;
  Ref<Engine::GameObject> btnHold;
  float heldFor = 0;
  float scrolled = 0;

  void Start() override {
    BasePanel::Start();
    // The name is read at the moment of the click, so the packet carries what the field holds
    // after its limit has cut the text.
    btnOK->GetComponent<Ui::Button>()->SetOnClick([this](Engine::GameObject*) {
      ChangeRoleNamePacket packet;
      packet.roleName = inName->value();
      GameMain::instance->Send(packet);
    });
    // A press stores the engine time and the release subtracts it, so a press at 2.0 and a release
    // at 3.5 set heldFor to 1.5.
    Ui::EventListener::Get(btnHold.Get())->onPress = [this](Engine::GameObject*, bool down) {
      if (down) pressedAt_ = Engine::Time::time();
      if (!down) heldFor = Engine::Time::time() - pressedAt_;
    };
    Ui::EventListener::Get(list->gameObject())->onScroll = [this](Engine::GameObject*, float delta) {
      scrolled += delta;
    };
    // The action captures this, and NamePanel itself does not remove it; the fixture clears the
    // bus in TearDown so that it cannot be called in a later test.
    EventCenter::instance().AddListener(kRenamed,
                                        CallBackFunctionWithObject::Named(this, "renamed", [this](const Payload& p) {
                                          // A payload that is not JSON leaves the label as it was;
                                          // JSON without roleName empties it.
                                          if (const Json* json = p.AsJson())
                                            lbResult->text = json->value("roleName", "");
                                        }));
  }

 private:
  float pressedAt_ = 0;
};

// Add with a member pointer hands the new component to that field, while Bind hands over the game
// object itself. Repeat(3) numbers its copies row0 to row2. The two toggles share the number 1,
// and choosing tgSecond clears tgFirst.
Prefab::Node NamePanelTree() {
  using namespace Prefab;
  return Node("NamePanel")
      .Add(Panel(0))
      .Add(Script<NamePanel>([](NamePanel& p) { p.intPanelId = kItemInfoPanel; }))
      .Children({
          Node("inName").Add(Input("", 6), &NamePanel::inName),
          Node("lbResult").Add(Label().Depth(3), &NamePanel::lbResult),
          Node("tgFirst").Add(Toggle(true, 1), &NamePanel::tgFirst),
          Node("tgSecond").Add(Toggle(false, 1), &NamePanel::tgSecond),
          Node("list")
              .Add(ScrollView(), &NamePanel::list)
              .Children({
                  Node("row").Repeat(3).Add(Sprite("", "rowBg").Size(200, 40)),
              }),
          Node("ghost").Add(Sprite().Alpha(0)),
          Node("btnOK").Add(Button()).Bind(&NamePanel::btnOK),
          Node("btnHold").Add(Button()).Bind(&NamePanel::btnHold),
      });
}

class ScreenDriverTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    AddScreen(kItemInfoPanel, NamePanelTree());
    StartAssets();
    CreateManager();
  }
  void TearDown() override {
    EventCenter::instance().Clear();
    ScreenTest::TearDown();
  }
};

TEST_F(ScreenDriverTest, TypedNameGoesOutAndTheAnswerShows) {
  CaptureSends();
  UiObject screen = Open(kItemInfoPanel);
  // Typing appends: four characters plus four make eight, and the limit of six keeps the first two
  // of the second text. The limit counts characters, not UTF-8 bytes.
  EXPECT_TRUE(screen.Find("inName").Type("勇者阿尔"));
  EXPECT_TRUE(screen.Find("inName").Type("托利亚斯"));  // cut at six characters
  EXPECT_TRUE(screen.Find("btnOK").Click());
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find("\"roleName\":\"勇者阿尔托利\""), std::string::npos) << sent[0];
  // The pd value equals kRenamed, so the answer reaches the listener that the screen added in
  // Start.
  Respond(R"({"pd":4242,"roleName":"勇者阿尔托利"})");
  EXPECT_EQ(screen.Find("lbResult").Text(), "勇者阿尔托利");
  EXPECT_EQ(screen.Find("lbResult").Depth(), 3);
}

TEST_F(ScreenDriverTest, TogglesPressesDragsAndScrollsReachTheScreen) {
  UiObject screen = Open(kItemInfoPanel);
  auto* panel = screen.get()->GetComponent<NamePanel>();
  EXPECT_TRUE(screen.Find("tgSecond").Click());
  EXPECT_FALSE(panel->tgFirst->value());
  EXPECT_TRUE(panel->tgSecond->value());
  EXPECT_TRUE(screen.Find("btnHold").LongPress(1.5f));
  EXPECT_NEAR(panel->heldFor, 1.5f, 0.02f);
  EXPECT_TRUE(screen.Find("list").Drag({0, 120}));
  EXPECT_EQ(panel->list->offset.y, 120);
  EXPECT_EQ(panel->list->offset.x, 0);  // a vertical list
  EXPECT_TRUE(screen.Find("list").Scroll(-2));
  EXPECT_EQ(panel->scrolled, -2);
  EXPECT_EQ(screen.Find("list/row2").SpriteName(), "rowBg");
  EXPECT_TRUE(screen.Find("list/row2").Visible());
  EXPECT_FALSE(screen.Find("ghost").Visible());
}

TEST_F(ScreenDriverTest, APathThatLeadsNowhereNamesTheChildrenThere) {
  UiObject screen = Open(kItemInfoPanel);
  // The macro passes only when the statement raises exactly one non-fatal failure containing this
  // text, so Find must report a bad path without a fatal failure.
  EXPECT_NONFATAL_FAILURE(
      screen.Find("list/row3"),
      "no \"row3\" under NamePanel/list (looking for \"list/row3\"); its children: row0, row1, row2");
  EXPECT_NONFATAL_FAILURE(screen.Find("btnOK/Label"), "its children: none");
}

// A fixture of its own, because ScreenDriverTest already registers the working tree under the same
// id in SetUp.
class BrokenScreenTest : public ScreenTest {};

TEST_F(BrokenScreenTest, AScreenWhoseBindFailsDoesNotOpen) {
  // btnOK has no children, so this extra binding has no target, and the whole screen must fail to
  // open, not just the one field.
  AddScreen(kItemInfoPanel, NamePanelTree().BindAt("btnOK/Label", &NamePanel::lbResult));
  StartAssets();
  CreateManager();
  Engine::Transform* center = ui->center.Get();
  // Counted beforehand, so that a half-built screen left under center would show as an extra
  // child.
  const int before = center->childCount();
  EXPECT_EQ(OpenAsync(kItemInfoPanel), nullptr);
  EXPECT_FALSE(ui->HadOpenPanel(kItemInfoPanel));
  EXPECT_EQ(center->childCount(), before);
  EXPECT_EQ(log->Count("prefab " + PathOf(kItemInfoPanel) +
                       ": NamePanel: binds \"btnOK/Label\", which is not there (children of btnOK: none)"),
            1u);
}

}  // namespace
}  // namespace Veyrun::Testing
