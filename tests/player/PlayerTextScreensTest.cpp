// What players write (their names, guild and team names, chat lines, mail, formation names) shows
// on every screen the player registers as it was typed. A hostile server's messages, read by the
// real model readers, give every such text a colour code; then every registered screen opens (the
// ones configured by their opener through a Create of their own get it from the models) and takes
// the messages again while open. No label may read the colour as markup, and none may show the
// escape itself (a text escaped twice, or on a label that reads no markup).

#include <algorithm>
#include <cctype>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "ShippedScreenFixture.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "features/competitive/contest/bracket/WeiMianZhanDianFengVSPanel.h"
#include "features/competitive/contest/bracket/WeiMianZhanYaZhuInfoPanel.h"
#include "features/competitive/weekly/bracket/XueZhanDianFengVSPanel.h"
#include "features/pve/abyss/ShenYuanRankingPanel.h"
#include "features/pve/boss_ladders/BossLadderRecordPanels.h"
#include "features/pve/boss_ladders/ZhongJiWuXianSmallPanels.h"
#include "features/pve/boss_raid/ShouLingZhanInfoPanel.h"
#include "features/pve/race_trial/ShenGeShiLianResultPanel.h"
#include "features/pve/tower/WuJinResultPanel.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "logicserver/SampleWorldRole.h"
#include "models/ModelSet.h"
#include "models/bosses/ShouLingZhanModel.h"
#include "models/competitive/XueZhanBiWuModel.h"
#include "models/contest/WeiMianZhanBiWuModel.h"
#include "models/exploration/WuJinModel.h"
#include "models/records/BestDataModel.h"
#include "models/social/EmailModel.h"
#include "models/social/FriendModel.h"
#include "platform/assets/Package.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/objects/Scene.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "ui/main/friends/FriendBeiZhuPanel.h"
#include "ui/main/friends/FriendPanel.h"
#include "ui/main/mail/EmailInfoPanel.h"

#if VEYRUN_DEV_TOOLS

namespace Veyrun::Testing {
namespace {

// The colour every player's text carries; a label that reads it as markup colours the line.
constexpr std::string_view kColour = "[a1b2c3]";
// Other players' name and the player's own: short enough for every name limit of the records
// (nine characters), so no record swaps it for a stand-in name.
constexpr std::string_view kName = "[a1b2c3]名";
constexpr std::string_view kOwnName = "[a1b2c3]";

// The server's messages that carry a player's text, "@name" and "@own" standing for the names: a
// model reader that takes a new one adds its message here, and the screens showing it are tried.
std::vector<std::string> HostileMessages() {
  const std::string slots = "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]";
  // A best clear of a tower floor, a boss ladder or a trial stage.
  const std::string clear = R"({"a":"@name","b":80300101,"c":30,"d":1000,"e":[],"f":[],"g":[],"h":1000})";
  auto arena = [&](const char* id) {
    return std::string(R"({"a":1000,"b":"@name","c":10,"d":")") + id + R"(","e":5000,"f":80300101,"g":)" + slots +
           R"(,"h":[],"i":[]})";
  };
  auto weekly = [&](const char* id) {
    return std::string(R"({"a":80300101,"b":"@name","c":10,"d":")") + id + R"(","e":5000,"f":)" + slots +
           R"(,"g":[],"h":[],"i":[],"j":[],"k":100})";
  };
  auto contest = [&](const char* id) {
    return std::string(R"({"a":80300101,"b":"@name","c":10,"d":")") + id + R"(","f":100,"z1":1,"z2":1,"z3":1,"b1":)" +
           slots + R"(,"b2":)" + slots + R"(,"b3":)" + slots + R"(,"e":[],"s1":[],"s2":[],"s3":[]})";
  };
  auto friendCard = [](const char* id) {
    return std::string(R"({"a":80300101,"b":")") + id + R"(","c":"@name","d":10,"e":0,"f":1})";
  };
  auto chat = [](int channel, const std::string& text, const char* target) {
    return R"({"pd":1005,"c":)" + std::to_string(channel) + R"(,"a":"@name","b":")" + text + R"(","d":0,"e":)" +
           std::to_string(channel) + R"(,"f":0,"g":80300101,"h":")" + target +
           R"(","i":"p2","j":10,"k":"@name","l":0,"m":0})";
  };
  std::vector<std::string> messages;
  // The sample world's role (its login answer aside, which would load the next scene), named
  // "@own" (a new role's name is its id "r1"), with its first formation named by the player, at
  // the top rank, its tasks done, so every mode is open.
  for (std::string message : SampleWorld::kLoginMessages) {
    if (message.find(R"("pd":1000)") != std::string::npos) continue;
    for (auto [from, to] : {std::pair{R"("c":"r1")", R"("c":"@own")"}, std::pair{"主阵容", "@name"}})
      for (size_t at; (at = message.find(from)) != std::string::npos;)
        message.replace(at, std::string_view(from).size(), to);
    const size_t rank = message.find(R"("h":1,)");
    if (message.find(R"("pd":1001)") != std::string::npos && rank != std::string::npos)
      message.replace(rank, 6, R"("h":3,)");
    messages.push_back(std::move(message));
  }
  const std::string more[] = {
      R"({"pd":1202,"a":[],"b":[1,2,3]})",
      // Chat: a world line, a private line, a team invitation naming the team.
      chat(1, "@name", ""),
      chat(2, "@name", "@name"),
      chat(3, "groupyaoqing#@name#5", ""),
      // Friends, requests, the black list, a recommendation, a search, a player's card and mail.
      R"({"pd":1026,"operate":1,"zengsongTime":0,"lingquTime":0,"qiecuoTime":0,"roleList":[)" + friendCard("p2") + "," +
          friendCard("p3") + "," + friendCard("p4") +
          R"(],"friends":["p2"],"zengsongs":[],"lingqus":["p2"],"applyIds":["p3"],"applyTimes":[1700000000000],)"
          R"("blackList":["p4"]})",
      R"({"pd":1027,"tuijians":["p5"],"roleList":[)" + friendCard("p5") + "]}",
      R"({"pd":1042,"role":)" + friendCard("p6") + "}",
      R"({"pd":1071,"a":80300101,"b":"p2","c":"@name","d":10,"e":100,"f":1,"g":"@name","ch1":0,"ch2":0,"h":[]})",
      R"({"pd":1050,"operate":1,"emails":[{"a":1,"b":1,"c":"@name","d":"@name","e":"","f":1700000000000,"g":false,)"
      R"("h":"@name","i":false}]})",
      // The arena, the rankings, the weekly arena's records and bracket, the contest's.
      R"({"pd":1012,"winTime":0,"jjcReward":"","todayReward":false,"todayAttackTimes":0,"winIds":[],"lastFlashTime":0,)"
      R"("loseTime":0,"linkWinTime":0,"lastJiFen":0,"roleList":[)" +
          arena("p2") + "]}",
      R"({"pd":1041,"rankType":0,"meRank":{"a":1,"b":80300101,"k":"r1","c":"@own","d":10,"e":100},)"
      R"("roleList":[{"a":1,"b":80300101,"k":"p2","c":"@name","d":10,"e":100,"f":5000,"j":1000}]})",
      R"({"pd":1103,"a":[{"a":80300101,"b":"@name","c":10,"d":"p2","e":1000,"f":10,"g":1,"h":1700000000000,)"
      R"("i":false,"j":1}]})",
      R"({"pd":1101,"operate":1,"hd":false,"winIds":[],"biwu16":[],"biwu8":[],"biwu4":[],"biwu32":[{"a":"p2",)"
      R"("b":0,"c":"p3","d":0,"e":0,"f":0,"i":1,"j":"","ya1":0,"ya2":0,"g":)" +
          weekly("p2") + R"(,"h":)" + weekly("p3") + "}]}",
      R"({"pd":1144,"d":"p2","a":80300101,"b":"@name","c":10,"f":100,"z1":1,"z2":1,"z3":1,"b1":)" + slots +
          R"(,"b2":)" + slots + R"(,"b3":)" + slots + R"(,"e":[],"s1":[],"s2":[],"s3":[]})",
      R"({"pd":1133,"operate":1,"day":1,"biwuList":[{"a":"p2","b":0,"c":"p3","d":0,"e":0,"f":0,"i":64,"j":1,)"
      R"("k":"","ya1":0,"ya2":0,"g":)" +
          contest("p2") + R"(,"h":)" + contest("p3") + "}]}",
      // The boss raid: a boss summoned by another player, with a challenger.
      R"({"pd":1146,"a":1,"b":1,"c":0,"bossList":[{"a":1,"b":3901,"c":"p2","d":"@name","f":100,"e":100,)"
      R"("g":1700000000000,"h":false,"j":false,"k":"","i":[{"a":"@name","b":10,"c":1,"d":5000,"e":"","f":false,)"
      R"("g":"p3","h":80300101}]}]})",
      R"({"pd":1147,"a":3,"b":2,"c":[]})",
      // The abyss: its best player, its group and a member's card.
      R"({"pd":1209,"a":1,"l":10,"b":10,"c":10,"d":0,"e":0,"f":1,"g":0,"h":"","j":"@name","k":"p2","i":[]})",
      R"({"pd":1210,"a":1,"b":1,"c":[{"a":"@name","b":5,"c":"p2","d":80300101,"e":3,"f":1000,"g":1},)"
      R"({"a":"@name","b":5,"c":"p3","d":80300101,"e":1,"f":0,"g":1}]})",
      R"({"pd":1211,"a":"p2","b":"@name","c":5,"d":3,"e":1000,"f":1,"h":80300101,"ch1":0,"ch2":0,"g":[]})",
      // The best clears of the tower, the two boss ladders and the trials.
      R"({"pd":1008,"a":2,"b":0,"d":0,"e":0,"f":0,"g":0,"h":0,"i":0,"j":0,"c":[{"a":1,"b":)" + clear + R"(,"c":)" +
          clear + R"(,"d":)" + clear + R"(,"e":)" + clear + R"(},{"a":2,"b":)" + clear + R"(,"c":)" + clear + "}]}",
      R"({"pd":1017,"a":1,"b":0,"d":0,"e":0,"f":0,"c":[{"a":1,"b":)" + clear + "}]}",
      R"({"pd":1018,"a":1,"b":0,"d":0,"e":0,"f":0,"g":0,"h":false,"i":1,"j":0,"k":0,"l":0,"c":[{"a":1,"b":)" + clear +
          R"(,"c":)" + clear + "}]}",
      R"({"pd":1215,"b":0,"a":{"a":1,"b":)" + clear + R"(,"c":)" + clear + "}}",
  };
  messages.insert(messages.end(), std::begin(more), std::end(more));
  for (std::string& message : messages)
    for (auto [from, to] : {std::pair{std::string_view("@name"), kName}, std::pair{std::string_view("@own"), kOwnName}})
      for (size_t at; (at = message.find(from)) != std::string::npos;) message.replace(at, from.size(), to);
  return messages;
}

// Whether the label reads the colour as markup.
bool ReadsTheColour(const Ui::Label& label) {
  if (!label.supportEncoding) return false;
  const std::string& text = label.text;
  for (size_t i = 0; i < text.size();) {
    const size_t n = Ui::Label::SymbolLength(text, i);
    if (n == 0) {
      ++i;
      continue;
    }
    std::string symbol = text.substr(i, n);
    std::transform(symbol.begin(), symbol.end(), symbol.begin(), [](unsigned char c) { return std::tolower(c); });
    if (symbol == kColour) return true;
    i += n;
  }
  return false;
}

std::string ObjectPath(const Engine::GameObject* object) {
  std::string path;
  for (const Engine::Transform* t = object->transform(); t; t = t->parent())
    path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
  return path;
}

ModelSet& Models() { return *DataPool::instance->models; }

// The front of a model's list; null when the messages left it empty.
template <class List>
auto Front(const List& list) {
  return list.empty() ? typename List::value_type() : list.front();
}

// How the screens whose opener configures them are configured, from the models the messages
// filled; a screen may be tried in more than one way (a page, a kind of list).
struct Opener {
  int32_t panelId;
  const char* how;
  std::function<void(Engine::GameObject*)> configure;
};

// The configuration of a screen whose component is a T.
template <class T>
std::function<void(Engine::GameObject*)> As(std::function<void(T&)> configure) {
  return [configure](Engine::GameObject* screen) {
    T* panel = screen ? screen->GetComponent<T>() : nullptr;
    EXPECT_NE(panel, nullptr) << "not the screen its opener configures";
    if (panel) configure(*panel);
  };
}

std::vector<Opener> Openers() {
  using Rank = ShenYuanRankingPanel;
  return {
      {PANEL_ID::ShenYuanRankingPanel, "this season", As<Rank>([](Rank& p) { p.Create(false); })},
      {PANEL_ID::ShenYuanRankingPanel, "last season", As<Rank>([](Rank& p) { p.Create(true); })},
      {PANEL_ID::ShouLingZhanInfoPanel, "the boss", As<ShouLingZhanInfoPanel>([](ShouLingZhanInfoPanel& p) {
         p.Create(Front(Models().shouLingZhanModel->bossVos));
       })},
      {PANEL_ID::WuJinUpdateRecode1Panel, "a new record", As<WuJinUpdateRecodePanel>([](WuJinUpdateRecodePanel& p) {
         p.Create(Models().wujinModel->GetWuJinVo(1), 10, 10, false);
       })},
      {PANEL_ID::ShenGeShiLianUpdateRecode1Panel, "a new record",
       As<ShenGeShiLianUpdateRecodePanel>(
           [](ShenGeShiLianUpdateRecodePanel& p) { p.Create(Models().bestDataModel.get(), 10, 10, false); })},
      {PANEL_ID::ZJWXBossUpdateRecode1Panel, "a new record",
       As<ZJWXBossUpdateRecodePanel>([](ZJWXBossUpdateRecodePanel& p) { p.Create(100, 100, 10, 10); })},
      {PANEL_ID::WuXianBossUpdateRecodePanel, "a new record",
       As<WuXianBossUpdateRecodePanel>([](WuXianBossUpdateRecodePanel& p) { p.Create(1000, 10); })},
      {PANEL_ID::ZhongJiWuXianTipPanel, "the greeting",
       As<ZhongJiWuXianTipPanel>([](ZhongJiWuXianTipPanel& p) { p.Create(ZhongJiWuXianTipPanel::kGreeting); })},
      {PANEL_ID::FriendBeiZhuPanel, "a friend",
       As<FriendBeiZhuPanel>([](FriendBeiZhuPanel& p) { p.Create({}, Front(Models().friendModel->roles)); })},
      {PANEL_ID::EmailInfoPanel, "a player's mail",
       As<EmailInfoPanel>([](EmailInfoPanel& p) { p.Create(Front(Models().emailModel->cells)); })},
      {PANEL_ID::XueZhanDianFengVSPanel, "the round of 32",
       As<XueZhanDianFengVSPanel>([](XueZhanDianFengVSPanel& p) { p.Create(32); })},
      {PANEL_ID::WeiMianZhanDianFengVSPanel, "the round of 64",
       As<WeiMianZhanDianFengVSPanel>([](WeiMianZhanDianFengVSPanel& p) { p.Create(64); })},
      {PANEL_ID::WeiMianZhanYaZhuInfoPanel, "a match", As<WeiMianZhanYaZhuInfoPanel>([](WeiMianZhanYaZhuInfoPanel& p) {
         p.Create(Front(Models().weiMianZhanBiWuModel->biwu64));
       })},
      {PANEL_ID::FriendPanel, "the requests",
       As<FriendPanel>([](FriendPanel& p) { p.ChangePage(FriendPanel::APPLY_LIST); })},
      {PANEL_ID::FriendPanel, "the search",
       As<FriendPanel>([](FriendPanel& p) { p.ChangePage(FriendPanel::ADD_FRIEND); })},
      {PANEL_ID::FriendPanel, "the black list",
       As<FriendPanel>([](FriendPanel& p) { p.ChangePage(FriendPanel::BLACK_LIST); })},
  };
}

// The screens that show another player's text or the player's own name in the hostile world: the
// sample must keep reaching them, or the test above would pass by showing nothing.
constexpr int32_t kScreensWithPlayerTexts[] = {
    // The main character, the settings, the formations; chat, friends and mail.
    PANEL_ID::MainCharactorPanel,
    PANEL_ID::SettingPanel,
    PANEL_ID::BuZhenPanel,
    PANEL_ID::ChatPanel,
    PANEL_ID::PersonalInfoPanel,
    PANEL_ID::FriendPanel,
    PANEL_ID::FriendBeiZhuPanel,
    PANEL_ID::EmailPanel,
    PANEL_ID::EmailInfoPanel,
    // The rankings, the arena, the weekly arena and the contest.
    PANEL_ID::RankingPanel,
    PANEL_ID::RankingShenGePanel,
    PANEL_ID::RankingShenHuaPanel,
    PANEL_ID::RankingShuangMianBossPanel,
    PANEL_ID::RankingWuXianBossPanel,
    PANEL_ID::RankingShouLingZhanPanel,
    PANEL_ID::PVPPanel,
    PANEL_ID::XueZhanPiPeiPanel,
    PANEL_ID::XueZhanZhanJiPanel,
    PANEL_ID::XueZhanDianFengPanel,
    PANEL_ID::XueZhanDianFengStartPanel,
    PANEL_ID::XueZhanDianFengResultPanel,
    PANEL_ID::XueZhanDianFengVSPanel,
    PANEL_ID::WeiMianZhanPiPeiPanel,
    PANEL_ID::WeiMianZhanRankingPanel,
    PANEL_ID::WeiMianZhanDianFengStartPanel,
    PANEL_ID::WeiMianZhanDianFengSeasonResultPanel,
    PANEL_ID::WeiMianZhanDianFengVSPanel,
    PANEL_ID::WeiMianZhanYaZhu64Panel,
    PANEL_ID::WeiMianZhanYaZhuInfoPanel,
    // The boss raid, the abyss, the tower, the two boss ladders and the race trial.
    PANEL_ID::ShouLingZhanPanel,
    PANEL_ID::ShouLingZhanInfoPanel,
    PANEL_ID::ShenYuanEnterPanel,
    PANEL_ID::ShenYuanChallengePanel,
    PANEL_ID::ShenYuanRankingPanel,
    PANEL_ID::ShenYuanPlayerInfoPanel,
    PANEL_ID::WuJinPanel,
    PANEL_ID::WuJinUpdateRecode1Panel,
    PANEL_ID::WuXianBossPanel,
    PANEL_ID::WuXianBossUpdateRecodePanel,
    PANEL_ID::ZhongJiWuXianPanel,
    PANEL_ID::ZhongJiWuXianTipPanel,
    PANEL_ID::ZJWXBossUpdateRecode1Panel,
    PANEL_ID::ShenGeShiLianChallengePanel,
    PANEL_ID::ShenGeShiLianUpdateRecode1Panel,
};

// The player's layers and packages, as the player runs them, with the sample world's tables.
class PlayerTextScreensTest : public ShippedScreenTest {
 protected:
  void SetUp() override {
    ShippedScreenTest::SetUp();
    LoadTables();
    DataPool::instance->Init();
    CreateManager();
  }

  // Every table of the loads from the shipped package, as the loading screen reads them.
  void LoadTables() {
    Settings& settings = Settings::Current();
    Assets::InitializeParameters parameters;
    parameters.shippedRoot = settings.Get("assets.shippedRoot");
    parameters.cacheRoot = (temp / "tables").string();
    parameters.publicKeyHex = settings.Get("assets.publicKey");
    parameters.fetch = [](const std::string&, std::chrono::milliseconds, Assets::FetchStop*) {
      return Assets::FetchResult{false, 0, {}, "offline"};
    };
    std::shared_ptr<Assets::Operation> opened = package.Initialize(parameters);
    ASSERT_EQ(opened->Status(), Assets::OperationStatus::Succeed) << opened->Error();
    tables = std::make_unique<StaticDataPool>();
    std::vector<std::string> urls;
    std::vector<TableTarget> targets;
    tables->CreateData(urls, targets);
    for (size_t i = 0; i < urls.size(); ++i) {
      Assets::AssetHandlePtr handle = package.LoadAssetSync("Assets/PackageResources/" + urls[i]);
      const Assets::TextAsset* text = handle ? handle->Get<Assets::TextAsset>() : nullptr;
      if (text)
        tables->LoadedAsset(text->text, targets[i]);
      else
        tables->AssetMissing(targets[i]);
    }
    tables->PublishLoad();
  }

  void Receive(const std::vector<std::string>& messages) {
    for (const std::string& message : messages) DataPool::instance->AddServerData(message);
    RunFrames(1);
  }

  // Every label of the scene and of the objects kept across scenes.
  static std::vector<Ui::Label*> Labels() {
    std::vector<Ui::Label*> labels;
    for (Engine::Scene* scene : {Engine::SceneManager::GetActiveScene(), Engine::SceneManager::GetKeptScene()}) {
      if (!scene) continue;
      for (Engine::GameObject* root : scene->GetRootGameObjects())
        for (Ui::Label* label : root->GetComponentsInChildren<Ui::Label>(true)) labels.push_back(label);
    }
    return labels;
  }

  std::unique_ptr<StaticDataPool> tables;
  Assets::Package package{"DefaultPackage"};
};

TEST_F(PlayerTextScreensTest, EveryScreenShowsWhatPlayersWroteAsTyped) {
  const std::vector<std::string> hostile = HostileMessages();
  Receive(hostile);
  const std::string escapeShown = UITool::EscapeMarkup("[");
  std::multimap<int32_t, Opener> openers;
  for (Opener& opener : Openers()) openers.emplace(opener.panelId, std::move(opener));
  std::set<int32_t> showing;
  std::set<int32_t> tried;
  for (const PanelEntry& entry : PanelIds::All()) {
    const std::string path = PanelCatalogue::GetPanelString(entry.code);
    if (path.empty() || !Assets::PrefabRegistry::Contains(path)) continue;
    std::vector<const Opener*> ways;
    auto [from, to] = openers.equal_range(entry.code);
    for (auto it = from; it != to; ++it) ways.push_back(&it->second);
    if (ways.empty()) ways.push_back(nullptr);
    for (const Opener* way : ways) {
      SCOPED_TRACE(path + (way ? std::string(" (") + way->how + ")" : std::string()));
      ASSERT_EQ(UIManager::Instance(), ui) << "a screen before this one took the screens down";
      Engine::GameObject* screen = OpenAsync(entry.code);
      tried.insert(entry.code);
      if (screen && way) way->configure(screen);
      Receive(hostile);
      RunFrames(10);
      for (Ui::Label* label : Labels()) {
        const std::string printed = label->printedText();
        EXPECT_FALSE(ReadsTheColour(*label))
            << ObjectPath(label->gameObject()) << " reads a player's text as markup: \"" << label->text << "\"";
        EXPECT_EQ(printed.find(escapeShown), std::string::npos)
            << ObjectPath(label->gameObject()) << " shows the escape: \"" << printed << "\"";
        if (printed.find(kColour) != std::string::npos) showing.insert(entry.code);
      }
      ui->ClearAllPanel();
      RunFrames(2);
    }
  }
  ASSERT_FALSE(tried.empty());
  for (int32_t id : kScreensWithPlayerTexts) {
    EXPECT_TRUE(tried.count(id)) << "screen " << id << " is not registered";
    EXPECT_TRUE(showing.count(id)) << "screen " << id << " showed no player's text";
  }
}

}  // namespace
}  // namespace Veyrun::Testing

#endif
