#pragma once
// The contest peak tournament's announcements over the contest screen test: the three panels and
// their rows, two portrait heroes with pictures (templates kHeroA "pa" and kHeroB "pb"), a season
// reward table for places 1 to 5 only, and a round of 64 written straight into the live bracket.
// Player k is "P<k>" (role id "r<k>"), season points 10000 - 10k, power 5000 - k in team 1, portrait
// kHeroA for even k and kHeroB for odd; match i of the round holds players 2i and 2i + 1, so
// before any decision player k stands in position k.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/DropVo.h"
#include "features/competitive/contest/WeiMianZhanFixture.h"
#include "features/competitive/contest/bracket/WeiMianZhanDianFengSeasonResultPanel.h"
#include "features/competitive/contest/bracket/WeiMianZhanDianFengStartPanel.h"
#include "features/competitive/contest/bracket/WeiMianZhanDianFengVSPanel.h"
#include "models/contest/WeiMianZhanBiWuModel.h"
#include "models/role/RoleVo.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/competitive/CompetitiveTables.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun::Testing {

class WeiMianZhanAnnounceTest : public WeiMianZhanScreensTest {
 protected:
  static constexpr int32_t kHeroA = 90000001;
  static constexpr int32_t kHeroB = 90000002;

  void SetUp() override {
    WeiMianZhanScreensTest::SetUp();
    tables->staticHeroPool = std::make_shared<StaticHeroPool>();
    for (auto [id, icon] : {std::pair{kHeroA, "pa"}, std::pair{kHeroB, "pb"}}) {
      StaticHeroVo row;
      row.id = id;
      row.icon = icon;
      tables->staticHeroPool->datapool.push_back(row);
    }
    for (const char* file : {"PicRes/heroIcon/pa_tx.tex", "PicRes/heroIcon/pb_tx.tex"})
      AddAsset(file, Assets::AssetKind::Texture, "36 36\nPIXELS");
    // Places 1 and 2 two items, 3 to 5 one; no row from 6 on.
    tables->staticWeiMianZhanYaZhuPool = std::make_shared<StaticWeiMianZhanYaZhuPool>();
    for (int32_t place = 1; place <= 5; ++place) {
      StaticWeiMianZhanYaZhuVo vo;
      vo.rank = place;
      vo.juesaiWinReward.emplace_back(1, 0, 100 * place);
      if (place <= 2) vo.juesaiWinReward.emplace_back(3, 0, place);
      tables->staticWeiMianZhanYaZhuPool->datapool.push_back(vo);
    }
    for (int32_t id : {PANEL_ID::WeiMianZhanDianFengStartPanel, PANEL_ID::WeiMianZhanDianFengVSPanel,
                       PANEL_ID::WeiMianZhanDianFengSeasonResultPanel})
      UsePrefab(PathOf(id));
    for (const char* row : {WeiMianZhanDianFengStartBar::kPrefabPath, WeiMianZhanDianFengVSBar::kPrefabPath,
                            WeiMianZhanDianFengSeasonResultBar::kPrefabPath})
      UsePrefab(row);
    models->roleVo->roleId = "me";
  }

  WeiMianZhanBiWuModel& Live() const { return *models->weiMianZhanBiWuModel; }

  // Player k; the one numbered `own` carries the player's role id "me".
  static std::shared_ptr<WeiMianZhanBiWuRoleVo> Player(int32_t k, int32_t own = -1) {
    auto card = std::make_shared<WeiMianZhanBiWuRoleVo>();
    card->roleId = k == own ? "me" : "r" + std::to_string(k);
    card->roleName = "P" + std::to_string(k);
    card->saijiJifen = 10000 - 10 * k;
    card->zhanli1 = 5000 - k;
    card->templateId = k % 2 == 0 ? kHeroA : kHeroB;
    return card;
  }
  // `players` players in the round of 64 (an odd count leaves the last match's second side
  // empty), none decided; player `own` is the player.
  void DrawRound(int32_t players = 64, int32_t own = -1) {
    Live().Clear();
    for (int32_t i = 0; 2 * i < players; ++i) {
      auto match = std::make_shared<WeiMianZhanBiWuVo>();
      match->index = i + 1;
      match->rank = 64;
      match->roleVo1 = Player(2 * i, own);
      match->roleId1 = match->roleVo1->roleId;
      if (2 * i + 1 < players) {
        match->roleVo2 = Player(2 * i + 1, own);
        match->roleId2 = match->roleVo2->roleId;
      }
      Live().biwuList.push_back(match);
      Live().AddToAllList(match);
    }
  }

  UiObject OpenPanel(int32_t id) {
    UiObject screen = Open(id);
    RunFrames(3);
    return screen;
  }
  // Opens a screen as its opener does: CreateAsync, then `setUp` in the completion callback.
  template <class Panel>
  Panel* OpenWith(int32_t id, std::function<void(Panel&)> setUp) {
    ui->CreateAsync(id, [setUp](Engine::GameObject* go) {
      if (Panel* panel = go ? go->GetComponent<Panel>() : nullptr; panel && setUp) setUp(*panel);
    });
    UiObject screen = WeiMianZhanScreensTest::Shown(id);
    RunFrames(3);
    return screen ? screen.get()->GetComponent<Panel>() : nullptr;
  }
  void Close(int32_t id) {
    ui->Destroy(id);
    RunFrames(3);
  }
  // The rows the list has made, in list order.
  template <class Bar>
  static std::vector<Bar*> Rows(UiObject screen) {
    std::vector<Bar*> rows;
    for (Bar* bar : screen.Find("scrollView").get()->template GetComponentsInChildren<Bar>(false)) rows.push_back(bar);
    std::sort(rows.begin(), rows.end(), [](Bar* a, Bar* b) { return a->index < b->index; });
    return rows;
  }
};

}  // namespace Veyrun::Testing
