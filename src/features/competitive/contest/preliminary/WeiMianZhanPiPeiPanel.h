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

  void ShowSelf() override;
  void ShowPiPei() override;
  void ShowPiPeiResult() override;
  void EnterBattle() override;
  void OnBattleResult(const Payload& unused = {});

 protected:
  void SendChallenge() override;
  void Listen(bool on) override;
  int32_t ChallengeRequest() const override;
  void EndSeries() override;

 private:
  // The rank text, step and emblem of a rank row; the opponent's side swaps text and step.
  void ShowRank(const StaticZhuJueWeiJieVo* row, bool me);
  bool listening_ = false;
};

}  // namespace Veyrun
