#pragma once
// Shown by the battle screen after each battle of a three-team contest fight: the six teams and
// the score so far after battles 1 and 2 (closing it starts the next battle), and after battle 3
// the fight's outcome once the server has given it: points gained in the preliminary, or the
// knockout outcome of a replayed match. In a preliminary series it closes itself after 3 s and,
// after battle 3, starts the next challenge.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/battle/result/BattleResultPanels.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class BattleModel;
class BattleVideoModel;
class HeroVo;
class SkillLevelVo;
class WeiMianZhanBattleModel;
class WeiMianZhanCommonTeamBar;

// One team of the six: played (its fighters as they ended, win or lose), next to fight, or not
// fought yet.
class WeiMianZhanChallengeResultBar : public Engine::Behaviour {
 public:
  Engine::Ref<WeiMianZhanCommonTeamBar> teamBar;
  Engine::Ref<Engine::GameObject> objWin, objLose, objJiJiangDengChang, objWeiDengChang;

  std::shared_ptr<BattleModel> battleModel;
  std::shared_ptr<BattleVideoModel> battleVideoModel;
  int32_t camp = 0;
  int32_t teamId = 0;
  int32_t nowId = 0;

  // The row's subtree under `name`; the screen adds the row's script with its own field.
  static Prefab::Node Describe(const std::string& name);
  // Appends the hero template's two passive skills and its artefact skill at level 1, each when
  // it is set and not yet in `skills`.
  static void AddAllSkill(std::vector<SkillLevelVo>& skills, int32_t heroTemplateId);

  void Create(std::shared_ptr<BattleModel> battleModel, std::shared_ptr<BattleVideoModel> battleVideoModel,
              int32_t camp, int32_t teamId, int32_t nowId);
  void ShowView();

 private:
  // The records the team bar shows, held while it shows them.
  std::vector<std::shared_ptr<HeroVo>> heroes_;
};

class WeiMianZhanChallengeResultPanel : public WeiMianZhanResultPanelBase {
 public:
  static constexpr int32_t kPreliminary = 26;
  static constexpr float kAutoClose = 3;
  static constexpr float kPollEvery = 3;
  static constexpr int32_t kMaxPolls = 20;
  static constexpr const char* kAutoText = "秒后继续";

  int32_t battleType = 0;
  int32_t team = 0;
  WeiMianZhanBattleModel* weiMianZhanBattleModel = nullptr;
  float lastGetResultTime = 0;
  float lastAutoTime = 0;
  int32_t polls = 0;

  Engine::Ref<Ui::Label> txtName0, txtName1;
  Engine::Ref<Ui::Texture> imgIcon0, imgIcon1;
  Engine::Ref<WeiMianZhanChallengeResultBar> resultBar0_1, resultBar1_1, resultBar2_1;
  Engine::Ref<WeiMianZhanChallengeResultBar> resultBar0_2, resultBar1_2, resultBar2_2;
  Engine::Ref<Engine::GameObject> groupInGame, groupChallenge, groupDianFeng, groupAuto;
  Engine::Ref<Ui::Label> txtPoint1, txtPoint2, txtJiFen1, txtJiFen2, txtJingJi, txtAuto;
  Engine::Ref<Engine::GameObject> objChallengeWin, objChallengeFail, objCamp1Win, objCamp2Win;

  static Prefab::Node Describe();
  // Points gained as written: "+" before 1 and more, 0 as "0", a loss with its minus sign.
  static std::string PointsText(int32_t gained);
  // A battle's winner counts for side 1 or 2; anything else for neither (logged).
  static int32_t Winner(const BattleModel* battle, int32_t number);

  void Awake() override;
  void Create(int32_t battleType, int32_t team, std::shared_ptr<BattleModel> battleModel) override;
  void OnDestroy() override;
  void ShowView(const std::shared_ptr<BattleModel>& battleModel);
  void ShowHero();
  void ShowPoint();
  void StartAuto();
  void GetResult();
  void ShowResult();
  void OnFrameCheckBattleEnd();
  void OnFrameAutoChallenge();
  void OnNetDrop(const Payload& unused = {});

 private:
  // The last battle the fight carries: 3, or fewer when the server sent fewer replays.
  int32_t LastBattle() const;
  void Hook(bool check, bool on);
  void GiveUpWaiting(const char* why);
  CellAssets textures_;
  bool checkHooked_ = false;
  bool autoHooked_ = false;
  bool listening_ = false;
  bool stopSeries_ = false;
};

}  // namespace Veyrun
