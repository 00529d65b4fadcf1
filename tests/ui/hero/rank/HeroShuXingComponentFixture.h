#pragma once
// The attributes page (page 0) inside the hero detail screen: the real page and the real rank
// confirm and result screens; recording screens at the ids the page opens (sheet 9, guide 8,
// biography 6, bonds 27, reset 139, unlock popup 95) and the guide's mask (5007). Rank rows
// cost 100 gold a step; main-character ranks have ten steps a tier.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/ResourceType.h"
#include "core/services/IItemGetMethodPanel.h"
#include "core/services/StandIns.h"
#include "framework/tools/jump/IHeroBiographySetUp.h"
#include "models/role/RoleVo.h"
#include "tables/battle/SkillTables.h"
#include "tables/hero/RankTables.h"
#include "ui/battle/formation/HeroInfoPanels.h"
#include "ui/common/dialogs/TagConfirmPanel.h"
#include "ui/hero/HeroScreensFixture.h"
#include "ui/hero/rank/HeroJinJieConfirmPanel.h"
#include "ui/hero/rank/HeroJinJieResultPanel.h"
#include "ui/hero/rank/HeroJinJieResultShuXingBar.h"
#include "ui/hero/rank/HeroShengXingConfirmShuXingBar.h"
#include "ui/hero/rank/HeroShuXingComponent.h"
#include "ui/hero/rank/IHeroRankPageTargets.h"
#include "ui/hero/rank/IHeroSystemOpenTarget.h"

namespace Veyrun::Testing {

// What the recording screens were given: "<id>:<hero index>" and the unlock rows' ids.
struct RankPageRecord {
  std::vector<std::string> opened;
  std::vector<std::vector<int32_t>> unlocks;
  // The callback the page handed to the reset screen, kept so that a test can run it as if the
  // reset had succeeded.
  std::function<void()> resetSuccess;
  static RankPageRecord& Get() {
    static RankPageRecord record;
    return record;
  }
};

class FixtureSheet final : public HeroShuXingPanelBase {
 public:
  // Writes "9:<index>:<battle type>", one part more than the other recorders, and index 0 when it
  // is given no hero.
  void Create(HeroVo* hero, int32_t battleType) override {
    RankPageRecord::Get().opened.push_back("9:" + std::to_string(hero ? hero->index : 0) + ":" +
                                           std::to_string(battleType));
  }
};
class FixtureGongLve final : public BasePanel, public IHeroGongLveTarget {
 public:
  void Create(HeroVo* hero) override { RankPageRecord::Get().opened.push_back("8:" + std::to_string(hero->index)); }
};
class FixtureQingYi final : public BasePanel, public IHeroQingYiTarget {
 public:
  void Create(HeroVo* hero) override { RankPageRecord::Get().opened.push_back("27:" + std::to_string(hero->index)); }
};
class FixtureReset final : public BasePanel, public IHeroResetTarget {
 public:
  void Create(HeroVo* hero, std::function<void()> onResetSuccess) override {
    RankPageRecord::Get().opened.push_back("139:" + std::to_string(hero->index));
    RankPageRecord::Get().resetSuccess = std::move(onResetSuccess);
  }
};
class FixtureUnlock final : public BasePanel, public IHeroSystemOpenTarget {
 public:
  // Adds one list per opening, even an empty one, so the size of `unlocks` counts the openings.
  void Create(HeroVo*, const std::vector<const StaticHeroSystemOpenVo*>& rows) override {
    std::vector<int32_t> ids;
    for (const StaticHeroSystemOpenVo* row : rows) ids.push_back(row->id);
    RankPageRecord::Get().unlocks.push_back(ids);
  }
};

class RankPageTest : public HeroScreensTest {
 protected:
  static constexpr int32_t kGold = ResourceType::DROP_JINBI;
  static constexpr int32_t kPuGong = 9001;

  void SetUp() override {
    HeroScreensTest::SetUp();
    RankPageRecord::Get() = {};
    UsePrefab(PathOf(PANEL_ID::HeroJinJieConfirmPanel));
    UsePrefab(PathOf(PANEL_ID::HeroJinJieResultPanel));
    UsePrefab(HeroShengXingConfirmShuXingBar::kPrefabPath);
    UsePrefab(HeroJinJieResultShuXingBar::kPrefabPath);
    AddPrefab(HeroJinJieResultPanel::kSmallEffect, Prefab::Node("Fx_weijieUpXiao"));
    AddPrefab(HeroJinJieResultPanel::kBigEffect, Prefab::Node("Fx_weijieUp"));
    Recording<FixtureSheet>(PANEL_ID::HeroShuXingPanel, "HeroShuXingPanel");
    Recording<FixtureGongLve>(PANEL_ID::HeroGongLvePanel, "HeroGongLvePanel");
    // A plain BasePanel writes nothing to the record; a test can ask only whether such a screen is
    // open.
    Recording<BasePanel>(PANEL_ID::HeroZhuanJiPanel, "HeroZhuanJiPanel");
    Recording<FixtureQingYi>(PANEL_ID::HeroQingYiPanel, "HeroQingYiPanel");
    Recording<FixtureReset>(PANEL_ID::HeroResetPanel, "HeroResetPanel");
    Recording<FixtureUnlock>(PANEL_ID::HeroSystemOpenPanel, "HeroSystemOpenPanel");
    Recording<BasePanel>(PANEL_ID::GuideMaskPanel, "GuideMaskPanel");
    AddScreen(PANEL_ID::TagConfirmPanel, TagConfirmPanel::Describe());
    AddScreen(PANEL_ID::ItemGetMethodPanel,
              ScreenBuilder({.name = "ItemGetMethodPanel", .intPanelId = PANEL_ID::ItemGetMethodPanel}));
    HeroBiographySetUpSeam::standIn().calls.clear();
    ItemGetMethodSeam::standIn().configured.clear();

    // The commas join the three assignments into one statement, so all of them belong to the loop.
    for (StaticHeroVo& row : tables->staticHeroPool->datapool)
      row.maxLevel = 140, row.sudu = 95, row.skillIdPuGong = kPuGong;
    for (StaticHeroWeiJieVo& row : tables->staticHeroWeiJiePool->datapool) row.needResources = {DropVo(kGold, 0, 100)};
    // Replaces the whole skill pool, which leaves level 1 of kPuGong, the id given to each hero
    // above, as its single row.
    auto skills = std::make_shared<StaticSkillPool>();
    StaticSkillVo puGong;
    puGong.id = kPuGong, puGong.level = 1, puGong.skilDis = 350;
    skills->datapool.push_back(puGong);
    tables->staticSkillPool = skills;
    // Main-character ranks 1–60: tier (level − 1) / 10 + 1, step (level − 1) mod 10 + 1.
    auto zhuJue = std::make_shared<StaticZhuJueWeiJiePool>();
    // Level 30 gives tier 29 / 10 + 1 = 3 and step 29 % 10 + 1 = 10; level 31 starts tier 4 at
    // step 1.
    for (int32_t level = 1; level <= 60; ++level) {
      StaticZhuJueWeiJieVo row;
      row.level = level, row.lLevel = (level - 1) / 10 + 1, row.sLevel = (level - 1) % 10 + 1;
      zhuJue->datapool.push_back(row);
    }
    tables->staticZhuJueWeiJiePool = zhuJue;
    // Starts empty, so a test that wants an unlock popup adds its own rows.
    tables->staticHeroSystemOpenPool = std::make_shared<StaticHeroSystemOpenPool>();
    models->roleVo->level = 30;
    Gold(100000);
    // Kept in a field because TearDown must pass the same handle to remove it. The lambda captures
    // this test, so it must not stay registered once the test is gone.
    failGuide = CallBackFunctionWithObject::Named(nullptr, "fails", [this](const Payload&) { ++fails; });
    EventCenter::instance().AddListener(GameEventTypeDefine::FailGuideEventCommon, failGuide);
  }
  void TearDown() override {
    EventCenter::instance().RemoveListener(GameEventTypeDefine::FailGuideEventCommon, failGuide);
    RankPageRecord::Get() = {};
    HeroBiographySetUpSeam::standIn().calls.clear();
    ItemGetMethodSeam::standIn().configured.clear();
    HeroScreensTest::TearDown();
  }
  // Page 0 is the real one under test; the other six are fixture pages, so the detail screen finds
  // a prefab at each path.
  void AddPages() override {
    using namespace Prefab;
    UsePrefab(HeroPanel::kPagePaths[0]);
    AddPrefab(HeroPanel::kPagePaths[1], Node("HeroEquipComponent").Add(Script<FixturePage<1>>()));
    AddPrefab(HeroPanel::kPagePaths[2], Node("HeroXingJieComponent").Add(Script<FixturePage<2>>()));
    AddPrefab(HeroPanel::kPagePaths[3], Node("HeroShenQiComponent").Add(Script<FixturePage<3>>()));
    AddPrefab(HeroPanel::kPagePaths[4], Node("HeroShenHuaComponent").Add(Script<FixturePage<4>>()));
    AddPrefab(HeroPanel::kPagePaths[5], Node("HeroShouHuXingComponent").Add(Script<FixturePage<5>>()));
    AddPrefab(HeroPanel::kPagePaths[6], Node("HeroBaoShiComponent").Add(Script<FixturePage<6>>()));
  }
  // The destroy tween is switched off, so closing a recorder does not depend on an animation.
  template <class T>
  void Recording(int32_t id, const std::string& name) {
    AddScreen(id, ScreenBuilder<T>({.name = name, .intPanelId = id, .useDestroyTween = false}));
  }

  void Gold(int64_t amount) { models->roleVo->jinbi = amount; }
  // Formation `team` holds these hero indexes (saved, as the server sends it).
  void Team(int32_t team, const std::vector<int32_t>& heroIndexes) {
    auto vo = std::make_shared<BuZhenVo>();
    vo->index = team;
    int32_t cell = 0;
    // Cells run from 0 to 4 and then start again, so a sixth hero would share cell 0 with the
    // first.
    for (int32_t index : heroIndexes) vo->poses.emplace_back(index, cell++ % 5, 0);
    auto& all = models->buZhenModel->buzhenVos;
    // Drops an earlier formation with this index, so a second call replaces the team instead of
    // adding a duplicate.
    std::erase_if(all, [&](const std::shared_ptr<BuZhenVo>& v) { return v->index == team; });
    all.push_back(vo);
  }

  // Opens the detail screen on the hero and waits for page 0.
  HeroShuXingComponent* OpenPage(HeroVo* hero, bool capture = true, bool start = true) {
    // Pass false for `start` or `capture` when the test has already done that step. The result is
    // null if the screen or page 0 does not come up, so callers check it first.
    if (start) Start();
    if (capture) CaptureSends();
    screen = Open(PANEL_ID::HeroPanel);
    detail = screen ? screen.get()->GetComponent<HeroPanel>() : nullptr;
    if (!detail) return nullptr;
    detail->Create(hero);
    if (!RunUntil([this] { return detail->pages[0].Get() != nullptr; })) return nullptr;
    RunFrames(1);
    page = UiObject(detail->pages[0].Get());
    return detail->pages[0].Get()->GetComponent<HeroShuXingComponent>();
  }

  // Reply 1025 as the server writes it: the hero's record with its new level and attributes.
  static std::string HeroReply(const HeroVo& hero, int32_t chongzhiTime = 0) {
    // Each attribute goes out as its code in "a" and its value in "c", with "b" fixed at 0.
    Json atts = Json::array();
    for (const AttributeVo& att : hero.atts) atts.push_back({{"a", att.attLogic}, {"b", 0}, {"c", att.attValue}});
    Json record = {{"a", hero.templateId}, {"b", hero.index}, {"c", hero.level}, {"d", hero.xing}, {"e", 0},
                   {"f", 0},  {"g", 0}, {"h", 0}, {"i", 0}, {"attProVos", atts}, {"skills", Json::array()},
                   {"j", hero.zhanli}, {"k", 0}, {"l", 0}, {"n", 0}};
    return Json({{"pd", 1025}, {"a", chongzhiTime}, {"heros", Json::array({record})}}).dump();
  }
  // The server took `steps` rank steps of the hero and charged them.
  void Rise(HeroVo& hero, int32_t steps = 1) {
    // Works on a copy: the new values reach the model through the reply, as they would from the
    // server. Two steps give level +2, power +20, each attribute +10 and gold −200.
    HeroVo next = hero;
    next.level += steps;
    next.zhanli += 10 * steps;
    for (AttributeVo& att : next.atts) att.attValue += 5 * steps;
    // Charged before the reply is delivered, so whatever redraws on it already sees the reduced
    // stock.
    models->roleVo->jinbi -= 100 * steps;
    Respond(HeroReply(next));
  }
  std::vector<Json> RankRequests() const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      // With exceptions off, a text that is not JSON yields a discarded value; is_object() is then
      // false and the text is skipped.
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == 101) out.push_back(packet);
    }
    return out;
  }
  // Also answers false when there is no UI manager.
  bool IsOpen(int32_t id) const { return UIManager::Instance() && UIManager::Instance()->HadOpenPanel(id); }

  UiObject screen;
  UiObject page;
  HeroPanel* detail = nullptr;
  CallBackFunctionWithObject failGuide;
  int fails = 0;
};

}  // namespace Veyrun::Testing
