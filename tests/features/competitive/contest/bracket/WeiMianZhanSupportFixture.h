/*
 * Prepares the contest screen test for the support screens: SetUp installs what they need, loads
 * their prefabs, fills the tables and fixes the clock, and TearDown undoes what would outlive a
 * test. The static builders nest: heroes and skills go into a card, two cards into a match, and
 * matches into the bracket message, which enters through Respond like a server answer. Tests
 * derive from the class, open a screen, feed it messages, and then read its widgets, the models or
 * the sent requests. The base SetUp has to run first, because the pools are hung on its tables.
 */
#pragma once
// The contest's support screens and lists over the contest screen test: the features' screens
// and rows, the real hero view, replay fighters, hand-made stake, points and main-skill rows,
// textures for the skill pictures, and server messages for matches, cards, rankings and records.
// The schedule is January 2025's (UTC+8).

#include <cstdint>
#include <functional>
#include <map>
#include <tuple>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/InstallScope.h"
#include "base/HotFix.h"
#include "base/Json.h"
#include "battle/fighter/ReplayFighterFactory.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/contest/WeiMianZhanFixture.h"
#include "features/competitive/contest/bracket/WeiMianZhanYaZhu64Panel.h"
#include "features/competitive/contest/bracket/WeiMianZhanYaZhuInfoPanel.h"
#include "features/competitive/contest/bracket/WeiMianZhanYaZhuPanel.h"
#include "features/competitive/contest/preliminary/WeiMianZhanRankingPanel.h"
#include "features/competitive/contest/preliminary/WeiMianZhanZhanJiPanel.h"
#include "models/contest/WeiMianZhanBiWuModel.h"
#include "models/role/RoleVo.h"
#include "platform/assets/AssetTypes.h"
#include "tables/battle/SkillTables.h"
#include "tables/competitive/CompetitiveTables.h"
#include "tables/hero/RankTables.h"
#include "ui/hero/skills/HeroSkillScreens.h"

namespace Veyrun::Testing {

// GoogleTest builds a new fixture object for each test, so the members start fresh. The filled
// method slot and the panel's static choices do not, which is why TearDown resets them by hand.
class WeiMianZhanSupportTest : public WeiMianZhanScreensTest {
 protected:
  void SetUp() override {
    WeiMianZhanScreensTest::SetUp();
    InstallReplayFighters(fighters);
    heroScreens = InstallScope::Claim("WeiMianZhanSupportTest", "ui");
    HeroSkillScreens::Install(heroScreens);
    for (int32_t id : {PANEL_ID::WeiMianZhanYaZhuPanel, PANEL_ID::WeiMianZhanYaZhu64Panel,
                       PANEL_ID::WeiMianZhanYaZhuInfoPanel, PANEL_ID::WeiMianZhanRankingPanel,
                       PANEL_ID::WeiMianZhanZhanJiPanel, PANEL_ID::HeroChaKanPanel})
      UsePrefab(PathOf(id));
    for (const char* row :
         {WeiMianZhanYaZhu64Bar::kPrefabPath, WeiMianZhanRankingBar::kPrefabPath, WeiMianZhanZhanJiBar::kPrefabPath})
      UsePrefab(row);
    // Stakes of rounds 32 down to the final and third place; 64 is the picks' own.
    tables->staticWeiMianZhanYaZhuPool = std::make_shared<StaticWeiMianZhanYaZhuPool>();
    // The second and third prices are two and three times the first, so round 16 costs 150, 300 or
    // 450. Rounds 2 and 3 share their prices, so an amount alone cannot tell the final from the
    // third-place match.
    for (auto [round, p1, p2, p3] : std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>>{
             {32, 100, 200, 300}, {16, 150, 300, 450}, {8, 200, 400, 600}, {4, 250, 500, 750}, {2, 300, 600, 900},
             {3, 300, 600, 900}}) {
      StaticWeiMianZhanYaZhuVo vo;
      vo.rank = round, vo.price1 = p1, vo.price2 = p2, vo.price3 = p3;
      tables->staticWeiMianZhanYaZhuPool->datapool.push_back(vo);
    }
    // Points bands 0–999 "dw1", 1000–1999 "dw2", 2000–2999 "dw3".
    tables->staticWeiMianZhanJiFenPool = std::make_shared<StaticWeiMianZhanJiFenPool>();
    // Each band ends one short of the next start, so a score falls into at most one row: 999 is in
    // the first, 1000 in the second, and 3000 in none.
    for (int32_t band = 0; band < 3; ++band) {
      StaticWeiMianZhanJiFenVo vo;
      vo.id = band + 1, vo.startJiFen = band * 1000, vo.endJiFen = band * 1000 + 999;
      vo.lLevel = band + 1, vo.sLevel = 1, vo.icon = "dw" + std::to_string(band + 1);
      tables->staticWeiMianZhanJiFenPool->datapool.push_back(vo);
    }
    tables->staticZhuJueWeiJiePool = std::make_shared<StaticZhuJueWeiJiePool>();
    StaticZhuJueWeiJieVo weiJie;
    weiJie.level = 60, weiJie.lLevel = 2, weiJie.sLevel = 3;
    tables->staticZhuJueWeiJiePool->datapool.push_back(weiJie);
    // The main-skill table answers from `skillRows`.
    tables->staticMainSkillPool = std::make_shared<StaticMainSkillPool>();
    // The slot is global and its lambda captures this fixture, so it must be cleared before the
    // fixture goes away. The last argument is ignored: an id has one row whatever is passed there,
    // and an unknown id answers null. The returned pointer leads into a std::map, whose entries
    // keep their address when more rows are added.
    HotFix::MethodSlot<&StaticMainSkillPool::GetStaticDataVo>().Fill(
        [this](const StaticMainSkillPool*, int32_t id, int32_t) -> const StaticSkillVo* {
          auto it = skillRows.find(id);
          return it == skillRows.end() ? nullptr : &it->second;
        });
    // The first three ids are the skills SimpleCard gives its teams. A card with a skill outside
    // these five needs its own MainSkillRow call, or the lookup answers null.
    for (int32_t id : {60001, 60002, 60003, 60011, 60012}) MainSkillRow(id);
    // The clock is set before SetTargetTime so that the target times are worked out for January
    // 2025. The 10th lies before the support windows, so a test that needs an open one moves the
    // clock itself.
    SetNow(Utc8(2025, 1, 10, 12));
    contest().SetTargetTime();
    // Match's default cards belong to "p1" and "p2", so the player is not a contestant unless a
    // test changes an id.
    models->roleVo->roleId = "me";
  }
  // The slot goes first because its lambda reads this fixture's rows. The two scopes end after the
  // base teardown, mirroring SetUp, where the base came before them.
  void TearDown() override {
    HotFix::MethodSlot<&StaticMainSkillPool::GetStaticDataVo>().Clear();
    WeiMianZhanScreensTest::TearDown();
    heroScreens.End();
    fighters.End();
    // These are static members of the panel, so a side chosen in one test would otherwise still be
    // chosen in the next.
    WeiMianZhanYaZhuPanel::chooseCamp = 0;
    WeiMianZhanYaZhuPanel::lastChoose = 0;
  }

  // Adds the row together with the picture its icon names: 60001 gets the icon "s60001" and the
  // asset PicRes/skillIcon/s60001.tex. A second call for the same id overwrites the row in place.
  void MainSkillRow(int32_t id) {
    StaticSkillVo row;
    row.id = id, row.level = 1, row.icon = "s" + std::to_string(id);
    skillRows[id] = row;
    AddAsset("PicRes/skillIcon/s" + std::to_string(id) + ".tex", Assets::AssetKind::Texture, "36 36\nPIXELS");
  }

  // A hero of a contest card: template 1000 + index, power 100 × index.
  static Json Hero(int32_t index) {
    // The literal supplies a value for every key, then three are replaced by ones that depend on
    // the index: hero 3 has "a" 1003, "b" 3 and "j" 300.
    Json hero = Json::parse(R"({"a":0,"b":0,"c":1,"d":2,"e":3,"f":4,"g":5,"h":6,"i":7,
        "attProVos":[],"skills":[],"j":100,"k":8,"l":9,"n":10})");
    hero["a"] = 1000 + index;
    hero["b"] = index;
    hero["j"] = 100 * index;
    return hero;
  }
  static Json Skill(int32_t id) { return {{"a", id}, {"b", 1}}; }
  // A card: its heroes, and per team its cells (hero index per cell), skills and power.
  struct Team {
    std::vector<int32_t> cells;
    std::vector<int32_t> skills;
    int32_t power = 0;
  };
  static Json Card(const std::string& roleId, const std::string& name, std::vector<int32_t> heroes,
                   std::vector<Team> teams) {
    Json card = {{"a", 30001}, {"b", name}, {"c", 60}, {"d", roleId}, {"f", 1500}, {"e", Json::array()}};
    for (int32_t index : heroes) card["e"].push_back(Hero(index));
    // Missing teams become empty ones with power 0 and extra ones are dropped, so the keys for
    // teams 1 to 3 are present however many the caller passes.
    teams.resize(3);
    for (size_t t = 0; t < 3; ++t) {
      const std::string n = std::to_string(t + 1);
      card["z" + n] = teams[t].power;
      card["b" + n] = teams[t].cells;
      card["s" + n] = Json::array();
      for (int32_t id : teams[t].skills) card["s" + n].push_back(Skill(id));
    }
    return card;
  }
  // Teams 1–3 with heroes 1–2, 3–4, 5–6 of `base` + index and one skill each.
  static Json SimpleCard(const std::string& roleId, const std::string& name, int32_t base = 0) {
    // The base keeps the heroes of two cards apart: 0 gives heroes 1 to 6, 10 gives 11 to 16.
    // Skills and team powers do not depend on it, so the powers add up to 6000 on every such card.
    return Card(roleId, name, {base + 1, base + 2, base + 3, base + 4, base + 5, base + 6},
                {{{base + 1, base + 2}, {60001}, 1000}, {{base + 3, base + 4}, {60002}, 2000}, {{base + 5, base + 6}, {60003}, 3000}});
  }
  // A match of a round with its supporters and the player's own stake.
  static Json Match(int32_t index, int32_t round, int32_t ren1 = 0, int32_t ren2 = 0, int32_t ya1 = 0, int32_t ya2 = 0,
                    Json card1 = SimpleCard("p1", "甲"), Json card2 = SimpleCard("p2", "乙", 10)) {
    // Entries of a braced list are evaluated left to right, so the role ids are read before the
    // cards are moved into "g" and "h". Putting the moves earlier would lose the ids. The empty
    // "k" leaves the match without a winner.
    return {{"a", card1.value("d", "")}, {"b", 0}, {"c", card2.value("d", "")}, {"d", 0}, {"e", ren1}, {"f", ren2},
            {"i", round}, {"j", index}, {"k", ""}, {"ya1", ya1}, {"ya2", ya2}, {"g", std::move(card1)},
            {"h", std::move(card2)}};
  }
  static std::string Bracket(std::vector<Json> matches, int32_t operate = 4) {
    Json list = Json::array();
    for (Json& m : matches) list.push_back(std::move(m));
    return Json{{"pd", Opcodes::RESPONSE_WEIMIANZHAN_BIWU}, {"operate", operate}, {"day", 23}, {"biwuList", list}}.dump();
  }
  void RespondBracket(std::vector<Json> matches, int32_t operate = 4) {
    Respond(Bracket(std::move(matches), operate));
    RunFrames(3);
  }
  std::shared_ptr<WeiMianZhanBiWuVo> MatchVo(int32_t index) const { return models->weiMianZhanBiWuModel->GetBiWuVo(index); }

  // A whole 1134 whose own record carries these round-of-64 picks.
  static std::string ContestState(std::vector<int32_t> ya64) {
    Json own = {{"a", true}, {"b", 1200}, {"c", 4}, {"d", Json::array()}, {"f", true}, {"g", 7}, {"h", ya64}, {"i", 1500}};
    // Only the listed hero and team keys are copied from the card, because its other keys, such as
    // "b" and "f", mean something else in this record and would overwrite the values set above.
    Json teams = SimpleCard("me", "我");
    for (const char* key : {"e", "z1", "z2", "z3", "b1", "b2", "b3", "s1", "s2", "s3"}) own[key] = teams[key];
    return Json{{"pd", Opcodes::RESPONSE_WEIMIANZHAN_DATA}, {"a", 9}, {"b", 23}, {"c", true}, {"e", 64}, {"d", own}}.dump();
  }

  // Opens a screen as its opener does: CreateAsync, then `setUp` in the completion callback.
  template <class Panel>
  Panel* OpenWith(int32_t id, std::function<void(Panel&)> setUp) {
    ui->CreateAsync(id, [setUp](Engine::GameObject* go) {
      // The callback does nothing if no object arrives or it lacks the wanted component. The
      // function then returns null as well, so callers should assert on the result.
      if (Panel* panel = go ? go->GetComponent<Panel>() : nullptr; panel && setUp) setUp(*panel);
    });
    UiObject screen = WeiMianZhanScreensTest::Shown(id);
    RunFrames(2);
    return screen ? screen.get()->GetComponent<Panel>() : nullptr;
  }

  // The round's support window: phase 1 and 2.
  int64_t Opens(int32_t round) const { return contest().GetTargetTime(round, 1); }
  int64_t Closes(int32_t round) const { return contest().GetTargetTime(round, 2); }

  InstallScope fighters;
  InstallScope heroScreens;
  std::map<int32_t, StaticSkillVo> skillRows;
};

}  // namespace Veyrun::Testing
