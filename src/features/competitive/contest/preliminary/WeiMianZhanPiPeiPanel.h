#pragma once
// The contest's matching show: both players' three team powers and ranks, fake opponents rolled
// from the third team's power, then the real opponent of the server's fight and the battle
// screen replaying team 1's battle.

#include <cstdint>

#include "features/competitive/MatchingPanel.h"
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

struct StaticZhuJueWeiJieVo;

class WeiMianZhanPiPeiPanel : public MatchingPanel {
 public:
  static constexpr int32_t kBattleType = 26;

  Engine::Ref<Ui::Label> txtNameMe, txtJiFenMe, txtWeiJieMe, txtWeiJieLevelMe;
  Engine::Ref<Ui::Label> txtZhanLiMe1, txtZhanLiMe2, txtZhanLiMe3;
  Engine::Ref<Ui::Texture> imgHeadMe;
  Engine::Ref<Ui::Sprite> imgWeiJieMe;
  Engine::Ref<Ui::Label> txtNameEnemy, txtJiFenEnemy, txtWeiJieEnemy, txtWeiJieLevelEnemy;
  Engine::Ref<Ui::Label> txtZhanLiEnemy1, txtZhanLiEnemy2, txtZhanLiEnemy3;
  Engine::Ref<Ui::Texture> imgHeadEnemy;
  Engine::Ref<Ui::Sprite> imgWeiJieEnemy;

  static Prefab::Node Describe();

  // The player's name, points, rank and three team powers.
  void ShowSelf() override;
  // The third team's power rolls the fake row; teams 1 and 2 scale by factors of their own.
  void ShowPiPei() override;
  // The opponent of the fight's first battle, with the opponent's power in each of the three.
  void ShowPiPeiResult() override;
  // Team 1's battle replays; the fight's record is emptied once the replay has it.
  void EnterBattle() override;
  // The fight (1131) has come.
  void OnBattleResult(const Payload& unused = {});

 protected:
  // The daily challenge, the season points before it kept.
  void SendChallenge() override;
  void Listen(bool on) override;
  int32_t ChallengeRequest() const override;
  void EndSeries() override;

 private:
  // The rank text, step and emblem of a rank row; the opponent's side swaps text and step.
  void ShowRank(const StaticZhuJueWeiJieVo* row, bool me);
};

}  // namespace Veyrun
