#pragma once
// The weekly arena's matching show: the own line-up with its assists, fake opponents rolled from
// its power, then the real opponent's line-up and the battle screen replaying the server's
// battle.

#include <cstdint>
#include <vector>

#include "features/competitive/MatchingPanel.h"
#include "features/competitive/weekly/WeeklyParts.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class HeroIcon;
class XueZhanZhuZhanCell;

class XueZhanPiPeiPanel : public MatchingPanel {
 public:
  static constexpr int kHeroes = 10;
  static constexpr int kAssists = 5;

  int64_t zhanliMe = 0;

  Engine::Ref<Ui::Label> txtNameMe, txtJiFenMe, txtZhanLiMe;
  Engine::Ref<Ui::Texture> imgHeadMe;
  std::vector<Engine::Ref<HeroIcon>> buzhenHeroMe;
  std::vector<Engine::Ref<XueZhanZhuZhanCell>> zhuzhanHeroMe;
  Engine::Ref<Ui::Label> txtNameEnemy, txtJiFenEnemy, txtZhanLiEnemy;
  Engine::Ref<Ui::Texture> imgHeadEnemy;
  std::vector<Engine::Ref<HeroIcon>> buzhenHeroEnemy;
  std::vector<Engine::Ref<XueZhanZhuZhanCell>> zhuzhanHeroEnemy;
  // The records the opponent's icons show, held while they show them.
  std::vector<WeeklyParts::OpponentHero> enemyHeroes;

  static Prefab::Node Describe();

  // The player's line-up with its assists, and its power with their bonus.
  void ShowSelf() override;
  // The line-up's power rolls the fake row.
  void ShowPiPei() override;
  // The opponent of the battle record with its line-up and assists.
  void ShowPiPeiResult() override;
  void EnterBattle() override;
  // Only a battle record of the weekly type starts the battle; another is ignored.
  void OnBattleResult(const Payload& unused = {});

 protected:
  // The battle request, the points before it kept.
  void SendChallenge() override;
  void Listen(bool on) override;
  int32_t ChallengeRequest() const override;
  void EndSeries() override;
};

}  // namespace Veyrun
