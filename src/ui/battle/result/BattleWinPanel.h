#pragma once
// The victory panel (2012): the MVP show in the result 3D scene, then the server's success notice
// with the rewards, the main character's experience bar with its rank-ups, the verification
// wait and failure, and the follow-ups of the continuous tower and trial runs. It waits for two
// independent things, the show's end (`playEnd`) and the notice (`successTip`); whichever comes
// second shows the rewards.
//
// The close backgrounds come only after the reward row (and the bar, when there is experience)
// and never during a continuous run. So that the panel can always be left, they also come once
// the verification failure is confirmed, or when no notice answered within
// `battle.resultNoticeTimeoutSeconds` of the show's end; a notice after either is ignored.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "core/DropVo.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/battle/result/BattleResultPanels.h"

namespace Veyrun::Assets {
struct Asset;
}
namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class BattleResultScene;
class DropItem;
class HeroIcon;
class TweenController;

class BattleWinPanel : public BattleResultPanelBase {
 public:
  static constexpr const char* kDropItemPath = "UI/PublicPanel/DropItem";
  static constexpr const char* kShowSound = "UI/238-sI-MVP-001";
  static constexpr int32_t kRoleExpType = 14;
  static constexpr int32_t kDefaultNoticeTimeout = 20;
  // The fixed rewards of the test battle (type 20).
  static constexpr const char* kCeShiRewards = "7|0|999#1|0|999#14|0|10";
  static constexpr const char* kFailText = "未通过校验，本场战斗无效。若有疑问请联系客服QQ：";
  static constexpr const char* kFailTextEnd = "（使用外挂者将被封号）";

  static Prefab::Node Describe();

  // Authored.
  Engine::Ref<Engine::GameObject> objUI;
  Engine::Ref<Engine::GameObject> objShenYuanGet;
  Engine::Ref<Engine::GameObject> objWinTxt;
  Engine::Ref<Engine::GameObject> objGeiItemTxt;
  float lianXuStartDuration = 3;
  float startDelay = 0.9f;
  float progressStopTime = 0.5f;
  Engine::Ref<TweenController> tweenExp;
  Engine::Ref<TweenController> tweenItem;
  Engine::Ref<Engine::GameObject> btnShowSetting;
  Engine::Ref<Engine::GameObject> btnLog;
  Engine::Ref<Engine::GameObject> btnSkip;
  Engine::Ref<Engine::GameObject> groupItem;
  Engine::Ref<Engine::GameObject> groupExp;
  Engine::Ref<Ui::Label> txtExp;
  Engine::Ref<Ui::Label> txtExpProgress;
  Engine::Ref<Ui::Sprite> imgExpProgress;
  Engine::Ref<Ui::Sprite> imgWeiJie;
  Engine::Ref<Ui::Label> txtWeiJieLevel;
  Engine::Ref<Ui::Label> txtWeiJie;
  Engine::Ref<Engine::GameObject> groupWuJinLianXu;
  Engine::Ref<Ui::Label> txtWuJinLianXu;
  Engine::Ref<Ui::Widget> widgetItem;
  Engine::Ref<HeroIcon> heroIconMVP;

  // State.
  int64_t nowExp = 0;
  int64_t targetExp = 0;
  int64_t fullExp = 0;
  float stopTargetTime = 0;
  int64_t deltaExp = 0;
  bool blPlayFinish = false;
  int32_t battleId = 0;
  int32_t battleType = 0;
  std::vector<DropVo> dropVos;
  std::vector<Engine::Ref<DropItem>> dropItems;
  int64_t addExp = 0;
  bool playEnd = false;
  bool successTip = false;
  bool blCheckWuJin = false;
  bool blCheckShenGeShiLian = false;
  bool blCheckWuJinJinJie = false;
  bool blStartCheckBattle = false;
  bool blFailCheckBattle = false;
  float lianXuStartTime = 0;
  Engine::Ref<BattleResultScene> battleResultScene;
  std::shared_ptr<BattleModel> battleModel;
  // No notice is taken any more: the failure was confirmed or the wait timed out.
  bool noticeClosed = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // Closes the battle screen, sends the rewards flying and removes the result scene.
  void RemovePanel() override;
  void Create(const std::string& dropStr, int32_t battleType, int32_t battleId,
              std::shared_ptr<BattleModel> batModel) override;
  void BtnClick(Engine::GameObject* goObj);

  // The flag of the continuous run that belongs to this battle type.
  bool LianXuOn() const;
  // Whether a notice's (request, battle type) pair answers this battle.
  bool AnswersThisBattle(int32_t requestId) const;

  void SuccessTip(const Payload& payload);
  void ShowUI();
  void StartAnim();
  void CheckStartBattle();
  void CheckFailBattle();
  void ShowDropItem();
  void ShowByType();
  void PlayItemTween();
  void PlayAnim(float delay);
  void ShowCloseBgs();

 private:
  void OnWuJin(const Payload& payload);
  void OnShenGeShiLian(const Payload& payload);
  void OnWuJinJinJie(const Payload& payload);
  // Opens the mode's result panel once its message has arrived and the show has ended.
  void CheckModeResult(bool arrived, int32_t type, int32_t panelId);
  void CheckModeResults();
  void OnFailConfirmed(const Payload& unused);
  void OnNoticeTimeout(const Payload& unused);
  // The follow-up panels' close, heard only while one is awaited.
  void ListenPnClose(bool on);
  void OnPnClose(const Payload& payload);
  void OnItemTweenEnd();
  void AfterItemTween();
  void StartItemTween(const Payload& unused);
  void PlaceCells(const Assets::Asset* cellTemplate, const std::vector<DropVo>& shown);
  void BarStep();
  void ShowBar(int64_t value);
  void ShowRank(int32_t level);
  void StartLianXuCountdown();
  void LianXuStep();
  void Subscribe(bool on);
  // The abyss battle's own drops, which win over the notice's rewards when there are any.
  std::vector<DropVo> AbyssDrops() const;

  bool waitingExhibit_ = false;
  bool waitingWeiJieUp_ = false;
  bool itemTweenHooked_ = false;
  bool itemTweenEnded_ = false;
  bool rewardsShown_ = false;
  bool countdownStarted_ = false;
  bool barHooked_ = false;
};

}  // namespace Veyrun
