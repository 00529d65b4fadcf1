#pragma once
// The matching show between a challenge request and its battle: the own side, fake opponents
// rolled every half second under a five-second countdown, then the real opponent for two
// seconds under the VS sign and the battle screen replaying the server's battle. A refusal of
// the challenge or a lost connection closes it and ends a series.

#include <cstdint>
#include <vector>

#include "base/Payload.h"
#include "features/competitive/weekly/WeeklyParts.h"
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

class HeroIcon;
class XueZhanZhuZhanCell;

class XueZhanPiPeiPanel : public BasePanel {
 public:
  static constexpr int kHeroes = 10;
  static constexpr int kAssists = 5;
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
  int64_t zhanliMe = 0;

  Engine::Ref<Ui::Label> txtNameMe, txtJiFenMe, txtZhanLiMe;
  Engine::Ref<Ui::Texture> imgHeadMe;
  std::vector<Engine::Ref<HeroIcon>> buzhenHeroMe;
  std::vector<Engine::Ref<XueZhanZhuZhanCell>> zhuzhanHeroMe;
  Engine::Ref<Ui::Label> txtNameEnemy, txtJiFenEnemy, txtZhanLiEnemy;
  Engine::Ref<Ui::Texture> imgHeadEnemy;
  std::vector<Engine::Ref<HeroIcon>> buzhenHeroEnemy;
  std::vector<Engine::Ref<XueZhanZhuZhanCell>> zhuzhanHeroEnemy;
  Engine::Ref<Ui::Sprite> imgCountDown, imgVS;
  Engine::Ref<Ui::TweenScale> tcCountDown;
  // The records the opponent's icons show, held while they show them.
  std::vector<WeeklyParts::OpponentHero> enemyHeroes;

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
  CellAssets textures_;
  bool listening_ = false;
  bool hooked_ = false;
  bool entered_ = false;
};

}  // namespace Veyrun
