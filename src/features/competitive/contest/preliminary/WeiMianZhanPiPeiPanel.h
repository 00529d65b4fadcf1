#pragma once
// The contest's matching show: the challenge goes out on opening; fake opponents roll twice a
// second under a five-second countdown; once the countdown is over and the server's fight has
// come, the real opponent shows for two seconds under the VS sign, then the battle screen replays
// team 1's battle. A refusal of the challenge or a lost connection closes it and ends a series.

#include <cstdint>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
class TweenScale;
}  // namespace Veyrun::Ui

namespace Veyrun {

struct StaticZhuJueWeiJieVo;

class WeiMianZhanPiPeiPanel : public BasePanel {
 public:
  static constexpr int32_t kBattleType = 26;
  static constexpr const char* kMusic = "bgm/xueshiwangzuo";

  float timePiPei = 5;
  float timeReflash = 0.5f;
  float timeStart = 2;
  float targetResultTime = 0;
  float targetPiPeiTime = 0;
  float targetStartTime = 0;
  int32_t nowSec = -1;
  bool showResult = false;
  bool battleStart = false;

  Engine::Ref<Ui::Label> txtNameMe, txtJiFenMe, txtWeiJieMe, txtWeiJieLevelMe;
  Engine::Ref<Ui::Label> txtZhanLiMe1, txtZhanLiMe2, txtZhanLiMe3;
  Engine::Ref<Ui::Texture> imgHeadMe;
  Engine::Ref<Ui::Sprite> imgWeiJieMe;
  Engine::Ref<Ui::Label> txtNameEnemy, txtJiFenEnemy, txtWeiJieEnemy, txtWeiJieLevelEnemy;
  Engine::Ref<Ui::Label> txtZhanLiEnemy1, txtZhanLiEnemy2, txtZhanLiEnemy3;
  Engine::Ref<Ui::Texture> imgHeadEnemy;
  Engine::Ref<Ui::Sprite> imgWeiJieEnemy;
  Engine::Ref<Ui::Sprite> imgCountDown, imgVS;
  Engine::Ref<Ui::TweenScale> tcCountDown;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void ShowSelf();
  void ShowPiPei();
  void ShowPiPeiResult();
  void EnterBattle();
  void OnFrame();
  void OnBattleResult(const Payload& unused = {});
  void OnNotice(const Payload& unused = {});
  void OnNetDrop(const Payload& unused = {});

 private:
  void Unhook();
  void GiveUp(const char* why);
  void Portrait(int32_t templateId, const Engine::Ref<Ui::Texture>& target);
  // The rank text, step and emblem of a rank row; the opponent's side swaps text and step.
  void ShowRank(const StaticZhuJueWeiJieVo* row, bool me);
  CellAssets textures_;
  bool listening_ = false;
  bool hooked_ = false;
  bool entered_ = false;
};

}  // namespace Veyrun
