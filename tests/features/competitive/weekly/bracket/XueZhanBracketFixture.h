#pragma once
// The bracket-side screens over the weekly arena's fixture: the records, the peak replay result,
// the announcements, the rules rows and the mailbox as the features layer installs them; two
// portrait heroes of their own pictures (templates kHeroA "pa" and kHeroB "pb"); a reward table
// "Config/XueZhanYaZhu" listed from rank 32 down; and a round of 32 of 31 players and one bye.
//
// Bracket: match i (0..15) sets player 2i against 2i + 1, except match 15 where player 30 has a
// bye. Player k is "P<k>" (role id "r<k>"), points 1000 - 10k, power 5000 - k, portrait kHeroA
// for even k and kHeroB for odd.

#include <memory>
#include <string>
#include <vector>

#include "features/competitive/weekly/XueZhanFixture.h"
#include "features/competitive/weekly/XueZhanZhanJiPanel.h"
#include "features/competitive/weekly/bracket/XueZhanBiWuResultPanel.h"
#include "features/competitive/weekly/bracket/XueZhanDianFengResultPanel.h"
#include "features/competitive/weekly/bracket/XueZhanRewardPanel.h"
#include "models/competitive/XueZhanBiWuModel.h"
#include "models/competitive/XueZhanEmailModel.h"
#include "models/competitive/XueZhanZhanJiModel.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Testing {

class XueZhanBracketTest : public XueZhanTest {
 protected:
  static constexpr int32_t kHeroA = 90000001;
  static constexpr int32_t kHeroB = 90000002;
  static constexpr int kPlayers = 31;
  // Rank, reward, five prices.
  static constexpr const char* kYaZhu =
      "32,1|0|32,0,0,0,0,0\r\n16,1|0|16,0,0,0,0,0\r\n8,1|0|8,0,0,0,0,0\r\n4,1|0|4,0,0,0,0,0\r\n"
      "2,1|0|2#3|0|2,0,0,0,0,0\r\n1,1|0|1#3|0|1,0,0,0,0,0\r\n";

  void SetUp() override {
    XueZhanTest::SetUp();
    StaticDataPool& t = *StaticDataPool::instance;
    StaticHeroPool& heroes = *t.staticHeroPool;
    const StaticHeroVo base = *heroes.GetStaticDataVo(kHeroTemplate);
    for (auto [id, icon] : {std::pair{kHeroA, "pa"}, std::pair{kHeroB, "pb"}}) {
      StaticHeroVo row = base;
      row.id = id;
      row.icon = icon;
      heroes.datapool.push_back(row);
    }
    t.staticXueZhanYaZhuPool = Table<StaticXueZhanYaZhuPool>("Config/XueZhanYaZhu", kYaZhu);
    for (int32_t id : {PANEL_ID::XueZhanBiWuResultPanel, PANEL_ID::XueZhanDianFengStartPanel,
                       PANEL_ID::XueZhanDianFengVSPanel, PANEL_ID::XueZhanDianFengResultPanel,
                       PANEL_ID::XueZhanDianFengRulePanel, PANEL_ID::XueZhanRewardPanel})
      UsePrefab(PathOf(id));
    for (const char* path : {XueZhanDianFengResultBar::kPrefabPath, XueZhanRewardBar::kPrefabPath}) UsePrefab(path);
    for (const char* file : {"PicRes/heroIcon/pa_tx.tex", "PicRes/heroIcon/pb_tx.tex"})
      AddAsset(file, Assets::AssetKind::Texture, "36 36\nPIXELS");
    models->roleVo->roleId = "r3";
  }

  XueZhanBiWuModel& Bracket() { return *models->xueZhanBiWuModel; }
  XueZhanEmailModel& Mails() { return *models->xueZhanEmailModel; }

  static std::shared_ptr<XueZhanBiWuRoleVo> Player(int k) {
    auto card = std::make_shared<XueZhanBiWuRoleVo>();
    card->roleId = "r" + std::to_string(k);
    card->roleName = "P" + std::to_string(k);
    card->jifen = 1000 - 10 * k;
    card->zhanli = 5000 - k;
    card->templateId = k % 2 == 0 ? kHeroA : kHeroB;
    return card;
  }
  // The round of 32 drawn; `players` of them (from 0), the last match a bye when odd.
  void DrawRound(int players = kPlayers) {
    Bracket().biwu32.clear();
    for (int i = 0; 2 * i < players; ++i) {
      auto match = std::make_shared<XueZhanBiWuVo>();
      match->index = i + 1;
      match->roleVo1 = Player(2 * i);
      match->roleId1 = match->roleVo1->roleId;
      if (2 * i + 1 < players) {
        match->roleVo2 = Player(2 * i + 1);
        match->roleId2 = match->roleVo2->roleId;
      } else {
        match->roleVo2 = std::make_shared<XueZhanBiWuRoleVo>();  // the bye's empty card
      }
      Bracket().biwu32.push_back(match);
    }
  }
  // The texture the portrait shows once loaded ("" before).
  std::string Picture(const UiObject& object) {
    auto* texture = object ? object.get()->GetComponent<Ui::Texture>() : nullptr;
    return texture ? texture->mainTexture : "";
  }
};

}  // namespace Veyrun::Testing
