#pragma once
// The formation screen (62) every battle mode passes before a fight, and which feature screens
// open to edit a formation: the formation scene over a battle map, the hero list, the main-skill
// slots, the saved formations, the power comparison and the unit card around it. Every edit goes
// to the server at once through BuZhenModel; the start runs the checks, then hands the
// FormationStartList to the start callback, or first sends the mode's battle request and waits
// for the battle record (1011).
//
// Opening: the caller opens the panel by id, calls InitMap in the creation callback and one
// set-up (Init*) in the map's callback, so the scene exists when Init redraws the grid.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/battle/formation/FormationStartList.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class BuZhenGuideComponent;
class BuZhenHeroInfo;
class BuZhenHeroList;
class BuZhenHeroSkillComponent;
class BuZhenPosVo;
class HeroVo;
class BuZhenSaveList;
class BuZhenScene;
class BuZhenSkillList;
class BuZhenVo;
class BuZhenXueZhanZhuZhanComponent;
class BuZhenZhanLiComponent;
class PVPRoleVo;
class SelectGroup;
struct StaticBattleEnemyVo;
struct StaticShenGeShiLianVo;
struct StaticShenHuaBossVo;
struct StaticXianDingZhaoMuFuBenVo;

class BuZhenPanel : public BasePanel {
 public:
  using MapFinish = std::function<void(Engine::GameObject* map)>;
  using EnemyRow = std::shared_ptr<const StaticBattleEnemyVo>;

  static constexpr const char* kPrefabPath = "UI/BuZhenPanel/BuZhenPanel";
  static Prefab::Node Describe();

  // ---- Authored.
  Engine::Ref<BuZhenScene> buZhenScene;  // set once the scene exists
  Engine::Ref<Engine::GameObject> groupManHuang;
  Engine::Ref<Engine::GameObject> groupSave;
  Engine::Ref<Engine::GameObject> groupZhuZhan;
  Engine::Ref<Engine::GameObject> groupBuff;
  Engine::Ref<Engine::GameObject> groupJinJieShiLian;
  Engine::Ref<Engine::GameObject> objJinJieTeam1TongGuo;
  Engine::Ref<SelectGroup> selectGroupJinJieShiLian;
  Engine::Ref<Engine::GameObject> groupWeiMianZhan;
  Engine::Ref<SelectGroup> selectGroupWeiMianZhan;
  Engine::Ref<Engine::GameObject> btnWeiMianZhanZhengTiHuan;
  Engine::Ref<BuZhenGuideComponent> buZhenGuideComponent;
  Engine::Ref<BuZhenHeroSkillComponent> buZhenHeroSkillComponent;
  Engine::Ref<BuZhenHeroList> buZhenHeroList;
  Engine::Ref<BuZhenSkillList> buZhenSkillList;
  Engine::Ref<BuZhenSaveList> buZhenSaveList;
  Engine::Ref<BuZhenHeroInfo> buZhenHeroInfo;
  Engine::Ref<BuZhenZhanLiComponent> buZhenZhanLiComponent;
  Engine::Ref<BuZhenXueZhanZhuZhanComponent> xueZhanZhuZhanComponent;
  Engine::Ref<Engine::GameObject> btnStart;
  Engine::Ref<Engine::GameObject> btnJinJieShiLianGoNext;
  Engine::Ref<Ui::Label> LabelStart;
  Engine::Ref<Engine::GameObject> btnLianXuTiaoZhan;
  Engine::Ref<Engine::GameObject> btnSaveUp1;
  Engine::Ref<Engine::GameObject> btnSaveUp2;
  Engine::Ref<Engine::GameObject> btnSaveDown;
  Engine::Ref<Engine::GameObject> btnBuff1;
  Engine::Ref<Engine::GameObject> btnBuff2;
  Engine::Ref<Engine::GameObject> btnEditSaveName;
  Engine::Ref<Engine::GameObject> btnYiJianShangZhen;
  Engine::Ref<Ui::Label> txtSaveName;
  Engine::Ref<Ui::Label> txtUpNum;
  Engine::Ref<Ui::Label> txtSkillUpNum;
  Engine::Ref<Ui::Label> txtManHuang;
  Engine::Ref<Engine::GameObject> buzhenPt;
  Engine::Ref<Engine::GameObject> yijianPt;

  // ---- State.
  int32_t nowIndex = -1;
  std::shared_ptr<BuZhenVo> nowBuZhenVo;
  int32_t battleType = 0;
  EnemyRow staticBattleEnemyVo;
  EnemyRow staticBattleEnemyVo1;
  EnemyRow staticBattleEnemyVo2;
  EnemyRow staticBattleAllyVo;
  std::shared_ptr<PVPRoleVo> pvpRoleVo;
  FormationStartCallBack startBattleCallBack;
  bool initMap = false;
  std::shared_ptr<const StaticXianDingZhaoMuFuBenVo> staticXianDingZhaoMuFuBenVo;
  bool loadFinish = false;
  bool autoChallenge = false;
  bool doStart = false;
  int32_t weimianzhanNowTeam = 1;
  // Held from a battle request until its record hands it on; after a refused or timed-out
  // request until the panel goes, which destroys its models.
  std::shared_ptr<FormationStartList> battleStartArrayList;

  // ---- Engine and panel steps.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void RemovePanel() override;

  // ---- Called from outside.
  void InitMap(const std::string& path, MapFinish onFinish);
  void Init(const Payload& index);
  void StartBattle();
  std::vector<SkillMainLevelVo> RestoreForOurSkillList();

  // ---- Set-up per mode; each ends with Init(index).
  void InitBattle(int32_t type, EnemyRow enemy, FormationStartCallBack callback, bool autoChallenge);
  void InitSingle(int32_t index);
  void InitBattlePVP(int32_t type, std::shared_ptr<PVPRoleVo> pvpRoleVo, FormationStartCallBack callback);
  void InitBattleXueZhan();
  void InitHouTaiManHuang(EnemyRow enemy, FormationStartCallBack callback, bool autoChallenge);
  void InitHouTaiJinJieA(EnemyRow enemy1, EnemyRow enemy2, FormationStartCallBack callback, bool autoChallenge);
  void InitHouTaiJinJieB(EnemyRow enemy1, EnemyRow enemy2, FormationStartCallBack callback, bool autoChallenge);
  void InitJinJieShiLian(EnemyRow enemy1, EnemyRow enemy2, FormationStartCallBack callback, bool autoChallenge);
  void InitShenGeShiLian(std::shared_ptr<const StaticShenGeShiLianVo> row, EnemyRow enemy,
                         FormationStartCallBack callback, bool autoChallenge);
  void InitShenHuaBoss(std::shared_ptr<const StaticShenHuaBossVo> row, EnemyRow enemy, FormationStartCallBack callback);
  void InitXianDingZhaoMu(std::shared_ptr<const StaticXianDingZhaoMuFuBenVo> row, EnemyRow enemy,
                          FormationStartCallBack callback);
  void InitWeiMianZhan(int32_t team);

  // ---- Mode pieces the panel calls.
  void OnSelectJinJieShiLian(int32_t index);
  void OnSelectWeiMianZhanTeam(int32_t team);
  void BtnWeiMianCloseClick(Engine::GameObject* button);
  void CheckShenYuanHP();
  void CheckHuaCuBuff(const StaticBattleEnemyVo& enemy);
  void OnWuJinJinJieBattle1Reset(const Payload& payload);
  // Inside Init, after the stored formation was copied: the extras of battle types 11, 17, 21, 26.
  void InitModeExtras();

  // The race trial's type, part of the skip-formation key of battle type 19.
  int32_t skipSubType = 0;

 private:
  static constexpr int32_t kJinJieFirst = 700;  // the advance trial's fight 1; fight 2 is 701
  static constexpr int32_t kJinJieMostHeroes = 7;

  void Subscribe(bool on);
  void WaitModels();
  std::string SkipKey() const;
  int32_t PlacementLimit() const;
  std::vector<std::pair<int32_t, int32_t>> AllyCells() const;
  const std::vector<std::shared_ptr<HeroVo>>* ListedHeroes() const;
  void OnHeroCellClick(const Payload& payload);
  void PlaceHero(const HeroVo& hero);
  void SendOtherRemoval(const BuZhenVo& other, const BuZhenPosVo& pos);
  void OnSkillCellClick(const Payload& payload);
  void YiJianShangZhen(bool tutorial);
  void TutorialFill();
  void RefreshHeroList(bool sort);
  void RefreshSkills();
  void OnBuZhenUpdate(const Payload& payload);
  void OnBuZhenResponse(const Payload& payload);
  void OnShowHeroInfo(const Payload& payload);
  void OnChangeEnd(const Payload& payload);
  void BtnClick(Engine::GameObject* button);
  void CheckStart();
  bool CheckJinJieFights();
  void AskThenStart();
  std::shared_ptr<BuZhenVo> FormationOf(int32_t index) const;
  std::shared_ptr<FormationStartList> BuildStartList();
  // Sends the battle request of the modes the server resolves; false for the others.
  bool SendBattleRequest();
  void OnBattleResult(const Payload& payload);
  void OnServerNotice(const Payload& payload);
  void OnBattleRequestTimeout(const Payload& serial);
  // A battle request lost with the link gets no record: the screen can close again.
  void OnNetDrop(const Payload& unused);
  void EndWait();
  // Destroys the models of a held start list that no battle screen took over.
  void DestroyHeldModels();

  int32_t pendingRequest_ = 0;  // request code of the battle request waiting; 0 none
  int64_t requestSerial_ = 0;   // which request a time-out belongs to

  // ---- Set-up helpers.
  // Inside Init for the limited dungeon: its fixed hero at its cell, its first skills in the slots.
  void PlaceXianDingZhaoMuHero();
  // A frame hook of a set-up run before the scene existed: Init again once it is there.
  void RedrawOnceSceneExists();
  // The goal guide's pointer at the one-key fill button.
  void PointAtYiJianShangZhen(const Payload& param);
};

}  // namespace Veyrun
