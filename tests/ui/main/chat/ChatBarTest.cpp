// The chat message row over the test package: which side a message takes, the title line, the
// badge, rank and portrait, the bubble's width, the taps on invitations and item links as the
// logic server receives them, and the context menu the row opens.

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ChatFaceFixture.h"

#include "base/HotFix.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "core/defines/Opcodes.h"
#include "framework/assets/ResourcePathStartDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/bosses/ZuDuiModel.h"
#include "models/role/RoleVo.h"
#include "models/social/ChatVo.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/collections/TitleTables.h"
#include "tables/hero/HeroTables.h"
#include "tables/hero/RankTables.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/RewardTargets.h"
#include "ui/main/chat/ChatBar.h"
#include "ui/main/chat/ChatComponent.h"
#include "ui/main/chat/ChatDescSorter.h"
#include "ui/main/chat/ChatSubListPanel.h"

namespace Veyrun::Testing {
namespace {

constexpr const char* kMe = "我";
constexpr int32_t kNoRankLevel = 99;

std::shared_ptr<ChatVo> Message(std::string sender, std::string msg, int32_t serverId = 0) {
  auto vo = std::make_shared<ChatVo>();
  vo->chanel = 1;
  vo->roleName = std::move(sender);
  vo->msg = std::move(msg);
  vo->serverId = serverId;
  vo->level = kChatRankLevel;
  vo->templateId = kChatHero;
  return vo;
}

class ChatBarTest : public ChatFaceTest {
 protected:
  void SetUp() override {
    StartJuQingScreenTest::SetUp();
    AddFace();
    // The layout template, as the layout's install registers it once it does.
    if (Assets::PrefabRegistry::Contains(ChatDescSorter::kPrefabPath))
      UsePrefab(ChatDescSorter::kPrefabPath);
    else
      AddPrefab(ChatDescSorter::kPrefabPath, ChatDescSorter::Describe());
    for (const char* path : ChatBar::kPrefabPaths) UsePrefab(path);
    UsePrefab(ChatSubListPanel::kPrefabPath);
    StartAssets();
    CreateManager();
    models().roleVo->roleName = kMe;
    models().zuDuiModel->outGroupTime = 0;
    DataPool::instance->SetServerTime(kNowMs);
    RunFrames(1);
  }

  static constexpr int64_t kNowMs = 1'700'000'000'000;

  ModelSet& models() { return *DataPool::instance->models; }

  // The layout reports a block `layoutWidth` wide as soon as it is asked to lay out.
  void FixLayoutWidth(float layoutWidth) {
    HotFix::MethodSlot<&ChatDescSorter::Initialize>{}.Fill([layoutWidth](ChatDescSorter* sorter) {
      sorter->size = {layoutWidth, 24};
      if (sorter->onLaidOut) sorter->onLaidOut();
    });
  }

  // A row of bar type `type` under the manager, shown after its first frame and its loads.
  ChatBar* Row(const std::shared_ptr<ChatVo>& vo, int type = 0) {
    Engine::GameObject* go = Assets::PrefabRegistry::Find(ChatBar::kPrefabPaths[type])(ui->center.Get());
    EXPECT_NE(go, nullptr);
    if (!go) return nullptr;
    RunFrames(1);
    ChatBar* bar = go->GetComponent<ChatBar>();
    bar->Create(Payload::Of(vo));
    EXPECT_TRUE(AwaitLoads(bar));
    return bar;
  }

  // Live children of `parent` that carry a T.
  template <class T>
  static int Live(Ui::Widget* parent) {
    int n = 0;
    for (const auto& child : parent->gameObject()->children())
      if (!child->IsDestroyPending() && child->GetComponentInChildren<T>(true)) ++n;
    return n;
  }
  // Frames until the shown side holds one message layout and the badge its title asks for
  // (none for a title without a row), the loads of earlier messages gone.
  bool AwaitLoads(ChatBar* bar) {
    return RunUntil([&] {
      ChatBarView* view = (bar->groupMe->gameObject()->activeSelf() ? bar->groupMe : bar->groupHe).Get();
      const bool titled = view->chatVo && tables->staticChengHaoPool->GetStaticDataVo(view->chatVo->chId);
      return Live<ChatDescSorter>(view->descContainer.Get()) == 1 &&
             Live<RecordingTitleBadge>(view->widgetChengHao.Get()) == (titled ? 1 : 0);
    });
  }

  ChatBarView* Shown(ChatBar* bar) {
    ChatBarView* me = bar->groupMe.Get();
    ChatBarView* he = bar->groupHe.Get();
    EXPECT_NE(me->gameObject()->activeSelf(), he->gameObject()->activeSelf()) << "exactly one side shows";
    return me->gameObject()->activeSelf() ? me : he;
  }
};

TEST_F(ChatBarTest, OwnMessagesAreTheRolesOnThisServerAndTheSystemHasNoMenu) {
  struct Case {
    std::string sender;
    int32_t serverId;
    bool own;
    bool menu;
  };
  const std::vector<Case> cases = {
      {kMe, 0, true, true},
      {kMe, 12, false, true},  // the same name on another server is someone else
      {"别人", 0, false, true},
      {"系统", 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sender + "@" + std::to_string(c.serverId));
    ChatBar* bar = Row(Message(c.sender, "hi", c.serverId));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Shown(bar), c.own ? bar->groupMe.Get() : bar->groupHe.Get());
    EXPECT_EQ(bar->btnList->activeSelf(), c.menu);
    Engine::Object::Destroy(bar->gameObject());
    RunFrames(1);
  }
}

TEST_F(ChatBarTest, OwnTitleLineReadsRankNameTargetBadgeFromTheRightEdge) {
  auto vo = Message(kMe, "hi");
  vo->targetName = "B";
  vo->chId = kChatTitle;
  vo->chengHaoLevel = 2;
  ChatBar* bar = Row(vo);
  ChatBarView* view = Shown(bar);
  ASSERT_EQ(view, bar->groupMe.Get());
  EXPECT_EQ(view->txtSiLiao->text, "与B私聊中");
  EXPECT_TRUE(view->txtSiLiao->gameObject()->activeSelf());
  // Placed from the right: badge, target, name, rank; so left to right they read rank, name,
  // target, badge, without gaps.
  const float badgeX = view->widgetChengHao->transform()->localPosition().x;
  const float siLiaoX = view->txtSiLiao->transform()->localPosition().x;
  const float nameX = view->txtName->transform()->localPosition().x;
  const float rankX = view->imgWeiJieWidget->transform()->localPosition().x;
  EXPECT_GT(badgeX, siLiaoX);
  EXPECT_GT(siLiaoX, nameX);
  EXPECT_GT(nameX, rankX);
  // The badge holder is the loaded box at half scale.
  EXPECT_EQ(view->widgetChengHao->width, kChatBadgeBox / 2);
  EXPECT_FLOAT_EQ(view->titleWidth, static_cast<float>(view->widgetChengHao->width + view->txtSiLiao->width +
                                                       view->txtName->width + view->imgWeiJieWidget->width));
  auto* badge = view->widgetChengHao->gameObject()->GetComponentInChildren<RecordingTitleBadge>(true);
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->titleId, kChatTitle);
  EXPECT_EQ(badge->pivot, Ui::Pivot::BottomRight);
  EXPECT_EQ(badge->level, 2);
  EXPECT_EQ(badge->depth, ChatBarView::kChengHaoDepth);
  EXPECT_FLOAT_EQ(badge->transform()->localScale().x, 0.5f);
}

TEST_F(ChatBarTest, OtherTitleLineRunsRightwardsAndShowsNoTarget) {
  auto vo = Message("别人", "hi");
  vo->targetName = kMe;
  vo->chId = kChatTitle;
  ChatBar* bar = Row(vo);
  ChatBarView* view = Shown(bar);
  ASSERT_EQ(view, bar->groupHe.Get());
  EXPECT_FALSE(view->txtSiLiao->gameObject()->activeSelf());
  EXPECT_LT(view->imgWeiJieWidget->transform()->localPosition().x, view->txtName->transform()->localPosition().x);
  EXPECT_LT(view->txtName->transform()->localPosition().x, view->widgetChengHao->transform()->localPosition().x);
  auto* badge = view->widgetChengHao->gameObject()->GetComponentInChildren<RecordingTitleBadge>(true);
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->pivot, Ui::Pivot::BottomLeft);
}

TEST_F(ChatBarTest, RankPortraitAndBadgeFollowTheTablesAndMissingRowsShowNothing) {
  ChatBar* bar = Row(Message("别人", "hi"));
  ChatBarView* view = Shown(bar);
  EXPECT_TRUE(view->imgWeiJieWidget->gameObject()->activeSelf());
  EXPECT_EQ(view->imgWeiJie->spriteName, AITool::GetWeiJieIcon(3));
  EXPECT_EQ(view->txtWeiJie->text, "2");
  EXPECT_EQ(view->imgHead->mainTexture, "PicRes/heroIcon/ha_tx");
  EXPECT_FALSE(view->widgetChengHao->gameObject()->activeSelf());  // chId 0: no title

  // Reused for a sender whose level, portrait and title have no rows: no rank, the portrait
  // kept, no badge, and the name at the line's start.
  auto bare = Message("别人", "hi");
  bare->level = kNoRankLevel;
  bare->templateId = 404;
  bare->chId = 404;
  bar->Create(Payload::Of(bare));
  ASSERT_TRUE(AwaitLoads(bar));
  EXPECT_FALSE(view->imgWeiJieWidget->gameObject()->activeSelf());
  EXPECT_EQ(view->imgHead->mainTexture, "PicRes/heroIcon/ha_tx");
  EXPECT_FALSE(view->widgetChengHao->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(view->titleWidth, static_cast<float>(view->txtName->width));
}

TEST_F(ChatBarTest, ReusedRowDropsTheEarlierBadgeAndBadDataKeepsTheRow) {
  auto titled = Message("别人", "hi");
  titled->chId = kChatTitle;
  ChatBar* bar = Row(titled);
  ChatBarView* view = Shown(bar);
  ASSERT_NE(view->widgetChengHao->gameObject()->GetComponentInChildren<RecordingTitleBadge>(true), nullptr);
  bar->Create(Payload::Of(Message("别人", "plain")));
  ASSERT_TRUE(AwaitLoads(bar));
  RunFrames(1);  // the earlier badge goes at the end of the frame
  EXPECT_EQ(view->widgetChengHao->gameObject()->GetComponentInChildren<RecordingTitleBadge>(true), nullptr);
  bar->Create(Payload(42));
  RunFrames(2);
  EXPECT_EQ(bar->chatVo->msg, "plain");
  bool logged = false;
  for (const Engine::LogLine& line : log->Lines()) logged |= line.text.find("no chat message") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(ChatBarTest, BubbleTakesTheTitleWidthPlus20OnlyWhenTheTitleIsWiderThanTheLayoutPlus20) {
  // The title line's width, measured once: rank and name.
  FixLayoutWidth(0);
  ChatBar* probe = Row(Message(kMe, "hi"));
  const float title = Shown(probe)->titleWidth;
  ASSERT_GT(title, 20.f);
  Engine::Object::Destroy(probe->gameObject());
  RunFrames(1);
  struct Case {
    float layout;
    float bubble;
  };
  const std::vector<Case> cases = {
      {0, title + 20},               // the title is wider than the layout + 20
      {title - 20, title + 20},      // equal: the layout's rule, the same width
      {title - 10, title + 30},      // within 20: layout + 40
      {title + 100, title + 140},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    FixLayoutWidth(c.layout);
    ChatBar* bar = Row(Message(kMe, "hi"));
    ChatBarView* view = Shown(bar);
    EXPECT_FLOAT_EQ(view->titleWidth, title);
    EXPECT_EQ(view->imgBg->width, static_cast<int>(c.bubble));
    Engine::Object::Destroy(bar->gameObject());
    RunFrames(1);
  }
}

TEST_F(ChatBarTest, LoadedLayoutSizesTheBubbleOnceItIsLaidOut) {
  // 30 characters: pieces of 14, 14 and 2 in lines of the template's width.
  ChatBar* bar = Row(Message("别人", std::string(30, 'x')));
  ChatBarView* view = Shown(bar);
  ChatDescSorter* sorter = view->descContainer->gameObject()->GetComponentInChildren<ChatDescSorter>(true);
  ASSERT_NE(sorter, nullptr);
  EXPECT_EQ(sorter->pivot, Ui::Pivot::Left);
  EXPECT_EQ(sorter->created.size(), 3u);
  const float layout = sorter->size.x;
  ASSERT_GT(layout, 0.f);
  EXPECT_EQ(view->imgBg->width,
            static_cast<int>(view->titleWidth > layout + 20 ? view->titleWidth + 20 : layout + 40));
}

TEST_F(ChatBarTest, OwnMessagesAskTheLayoutForTheRightPivot) {
  std::vector<Ui::Pivot> pivots;
  HotFix::MethodSlot<&ChatDescSorter::Initialize>{}.Fill(
      [&pivots](ChatDescSorter* sorter) { pivots.push_back(sorter->pivot); });
  Row(Message(kMe, "a"));
  Row(Message("别人", "b"));
  EXPECT_EQ(pivots, (std::vector<Ui::Pivot>{Ui::Pivot::Right, Ui::Pivot::Left}));
}

TEST_F(ChatBarTest, PlayerWrittenNamesShowTheirMarkupAsTyped) {
  auto vo = Message("[ff0000]系统", "hi");
  vo->chanel = ChatDefine::GROUP_CHANEL;
  vo->teamName = "[url=x]队[/url]";
  ChatBar* bar = Row(vo);
  ChatBarView* view = Shown(bar);
  EXPECT_EQ(view->txtName->text, UITool::EscapeMarkup("[ff0000]系统") + "[ffeb41]<" +
                                     UITool::EscapeMarkup("[url=x]队[/url]") + ">[-]");
  // Printed as typed, the team name in the row's own yellow.
  EXPECT_EQ(view->txtName->printedText(), "[ff0000]系统<[url=x]队[/url]>");
  // A forged system name is still another player's message with a menu.
  EXPECT_TRUE(bar->btnList->activeSelf());
}

TEST_F(ChatBarTest, InvitationTapsAreCheckedInOrder) {
  Connect();
  ZuDuiModel& team = *models().zuDuiModel;
  const std::string invitation = "groupyaoqing#龙队#42";
  struct Case {
    const char* what;
    int64_t outGroupTime;
    int32_t teamId;
    std::vector<int32_t> applied;
    std::string tip;
  };
  // 7,500 s of the day's wait left: 86,400 − 7,500 = 78,900 s since the leave time.
  const std::vector<Case> cases = {
      {"waiting", kNowMs - 78'900'000, -1, {}, "2小时5分0秒后才可以再次加入小队"},
      {"in a team", 0, 9, {}, "你已经加入其他小队"},
      {"list full", 0, -1, {1, 2, 3}, "申请列表已满"},
  };
  ChatBar* bar = Row(Message("别人", invitation));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    team.outGroupTime = c.outGroupTime;
    team.junTuanInfoVo->id = c.teamId;
    team.requestGroupIds = c.applied;
    DataPool::instance->SetServerTime(kNowMs);
    ASSERT_TRUE(UiObject(bar->gameObject()).Click());
    EXPECT_EQ(TakeTip(10), c.tip);
    EXPECT_FALSE(ui->HasConfirmPanel());
  }
  // Response 1067's "i" at the edges of the range: at the lowest the wait is long over (the next
  // check speaks), at the highest it lasts past the calendar's end, whose last second the tip shows.
  const struct {
    int64_t leave;
    const char* tip;
  } edges[] = {
      {std::numeric_limits<int64_t>::min(), "你已经加入其他小队"},
      {std::numeric_limits<int64_t>::min() + 86'400'000 - 1, "你已经加入其他小队"},
      {std::numeric_limits<int64_t>::max(), "23小时59分59秒后才可以再次加入小队"},
  };
  team.junTuanInfoVo->id = 9;
  team.requestGroupIds.clear();
  for (const auto& e : edges) {
    SCOPED_TRACE(e.leave);
    ASSERT_TRUE(team.UpdateTask(Json{{"a", Json::array()}, {"i", e.leave}}));
    ASSERT_TRUE(UiObject(bar->gameObject()).Click());
    EXPECT_EQ(TakeTip(10), e.tip);
  }
  // Two pending: the question names them and the team id; confirming applies to team 42.
  team.outGroupTime = 0;
  team.junTuanInfoVo->id = -1;
  team.requestGroupIds = {1, 2};
  ASSERT_TRUE(UiObject(bar->gameObject()).Click());
  UiObject dialog = ScreenTest::Shown(kConfirmPanelId);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog.get()->GetComponent<TestConfirmPanel>()->request.desc,
            "同时只能申请3支小队，当前已申请2支，是否继续申请42小队");
  EXPECT_TRUE(Received(Opcodes::REQUEST_GROUP).empty());
  ASSERT_TRUE(dialog.Find("BtnOK").Click());
  ASSERT_TRUE(EntryTest::RunUntil([&] { return !Received(Opcodes::REQUEST_GROUP).empty(); }));
  const std::vector<Json> applied = Received(Opcodes::REQUEST_GROUP);
  ASSERT_EQ(applied.size(), 1u);
  EXPECT_EQ(applied[0].value("operate", -1), 4);
  EXPECT_EQ(applied[0].value("param", -1), 42);
  RunFrames(2);
  ASSERT_FALSE(ui->HasConfirmPanel());

  // A team id that is no number cannot be applied to: no question, a log line, nothing sent.
  ChatBar* forged = Row(Message("别人", "groupyaoqing#龙队#4x2"));
  ASSERT_TRUE(UiObject(forged->gameObject()).Click());
  RunFrames(5);
  EXPECT_FALSE(ui->HasConfirmPanel());
  bool logged = false;
  for (const Engine::LogLine& line : log->Lines()) logged |= line.text.find("\"4x2\" is no integer") != std::string::npos;
  EXPECT_TRUE(logged);
  EXPECT_EQ(Received(Opcodes::REQUEST_GROUP).size(), 1u);
}

TEST_F(ChatBarTest, OnlyItemLinksAndWellFormedInvitationsActOnATap) {
  Connect();
  models().zuDuiModel->junTuanInfoVo->id = 9;  // any invitation that is read gives a tip
  struct Case {
    std::shared_ptr<ChatVo> vo;
    bool tip;
  };
  auto hero = Message("别人", "hero");
  hero->msgType = ChatDefine::MSG_TYPE_HERO;
  auto systemItem = Message("系统", "item");
  systemItem->msgType = ChatDefine::MSG_TYPE_EQUIP;
  const std::vector<Case> cases = {
      {Message("别人", "groupyaoqing#only"), false},       // two parts
      {Message("别人", "groupyaoqing#a#b#c"), false},      // four parts
      {Message("系统", "groupyaoqing#队#42"), false},      // the system's
      {Message("别人", "groupyaoqing#队#42"), true},
      {hero, false},
      {systemItem, false},
      {Message("别人", "plain"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vo->msg);
    ChatBar* bar = Row(c.vo);
    ASSERT_TRUE(UiObject(bar->gameObject()).Click());
    EXPECT_EQ(TakeTip(10).empty(), !c.tip);
    EXPECT_FALSE(ui->HasConfirmPanel());
  }
  auto item = Message("别人", "item");
  item->msgType = ChatDefine::MSG_TYPE_EQUIP;
  item->msgId = 77;
  ASSERT_TRUE(UiObject(Row(item)->gameObject()).Click());
  ASSERT_TRUE(EntryTest::RunUntil([&] { return !Received(Opcodes::REQUEST_GET_CHAT_INFO).empty(); }));
  const std::vector<Json> asked = Received(Opcodes::REQUEST_GET_CHAT_INFO);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].value("msgId", -1), 77);
  EXPECT_EQ(asked[0].value("msgType", -1), 1);
  EXPECT_TRUE(Received(Opcodes::REQUEST_GROUP).empty());
}

TEST_F(ChatBarTest, MenuButtonOpensTheChatMenuForTheSenderAtTheButton) {
  auto vo = Message("别人", "hi");
  ChatBar* bar = Row(vo);
  ASSERT_TRUE(UiObject(bar->gameObject()).Find("btnList").Click());
  UiObject menu = ScreenTest::Shown(PANEL_ID::ChatSubListPanel);
  ASSERT_TRUE(menu);
  auto* opened = menu.get()->GetComponent<ChatSubListPanel>();
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->chatVo, vo);
  const Engine::Vector3 at = bar->btnList->transform()->position();
  const Engine::Vector3 body = menu.Find("group").get()->transform()->position();
  EXPECT_FLOAT_EQ(body.x, at.x);
  EXPECT_FLOAT_EQ(body.y, at.y);
}

TEST_F(ChatBarTest, RowGoneBeforeItsLoadsArriveChangesNothing) {
  int laidOut = 0;
  HotFix::MethodSlot<&ChatDescSorter::Initialize>{}.Fill([&laidOut](ChatDescSorter* sorter) {
    sorter->size = {10, 10};
    if (sorter->onLaidOut) sorter->onLaidOut(), ++laidOut;
  });
  auto vo = Message("别人", "hi");
  vo->chId = kChatTitle;
  Engine::GameObject* go = Assets::PrefabRegistry::Find(ChatBar::kPrefabPaths[3])(ui->center.Get());
  RunFrames(1);
  go->GetComponent<ChatBar>()->Create(Payload::Of(vo));
  Engine::Object::Destroy(go);
  // A later row's loads have arrived, so the gone row's have too.
  ChatBar* later = Row(vo);
  EXPECT_EQ(laidOut, 1);
  EXPECT_EQ(ui->center->childCount(), 1);
  EXPECT_EQ(ui->center->GetChild(0)->gameObject(), later->gameObject());
}

// The chat window redraws on every message; through a thousand of them it holds as many asset
// handles as after its first hundred: the list one per row template, each row one per asset it
// shows (layout, portrait, badge) however often it shows a message again.
TEST_F(ChatBarTest, AThousandMessagesLeaveTheChatWindowHoldingAsManyHandles) {
  Engine::GameObject* go = Prefab::Build::Tree("ChatComponent", ChatComponent::Describe(), ui->center.Get());
  ChatComponent* view = go->GetComponent<ChatComponent>();
  std::vector<std::string> locations = {ChatDescSorter::kPrefabPath, ResourcePathStartDefine::GetHeroIcon("ha"),
                                        "PicRes/ChengHao/badge7"};
  for (const char* path : ChatBar::kPrefabPaths) locations.push_back(path);
  const auto held = [&] {
    int n = 0;
    for (const std::string& location : locations)
      n += assets->resourcePackage->ReferenceCount("Assets/PackageResources/" + location);
    return n;
  };
  const auto settle = [&] { return RunUntil([&] { return assets->loadingCount == 0; }); };
  int after100 = 0;
  for (int i = 1; i <= 1000; ++i) {
    const Json message = {{"pd", 1005},
                          {"c", 1},
                          {"a", i % 4 ? "别人" + std::to_string(i % 5) : kMe},
                          {"b", "消息" + std::to_string(i)},
                          {"d", 0},
                          {"e", i},
                          {"f", i % 2 ? kChatTitle : 0},
                          {"g", kChatHero},
                          {"h", nullptr},
                          {"i", "r"},
                          {"j", kChatRankLevel}};
    main->dataPool->AddServerData(message.dump());
    if (i % 10 == 0) RunFrames(1);  // ten a frame
    if (i == 100) {
      ASSERT_TRUE(settle());
      after100 = held();
    }
  }
  ASSERT_TRUE(settle());
  EXPECT_GT(after100, 0);
  EXPECT_EQ(held(), after100);
  EXPECT_EQ(view->myScroller->assetHandles.size(), 1u) << "every line is one row high";
  EXPECT_EQ(view->myScroller->datas.size(), 50u);
}

}  // namespace
}  // namespace Veyrun::Testing
