#pragma once
// The in-battle screen (panel 4): one set-up per kind of battle creates the battle 3D scene,
// binds its BattleControl and BattleFxCenter, puts the right bars on screen and starts the
// simulation; then it queues the floating numbers, hands out head bars, pauses, skips and
// routes the end report to the result panel of the battle type. While open it answers the
// shown fighters through BattlePanelSeam.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BoundCallback.h"
#include "battle/core/BattleControl.h"
#include "battle/view/BattleScreenSeams.h"
#include "battle/view/EffectLoadTool.h"
#include "framework/ui/BasePanel.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class BatVideoRoleVo;
class BattleFxCenter;
class BattleGuidePanel;
class BattleModel;
class BattleNorComponent;
class BattlePVPSkiCells;
class BattleStateBoss;
class BattleStatePVE;
class BattleStatePVP;
class BuZhenVo;
class HeroVo;
class PVPRoleVo;
class ShenHuaShiLianVo;
class SkillMainLevelVo;
struct BattleEndReport;
struct BattleSetUpRow;
struct HeroBattleDataVo;
struct StaticBattleEnemyVo;

class BattlePanel : public BasePanel, public IBattlePanel {
 public:
  using ModelsByCell = BattleControl::ModelsByCell;
  using Handles = std::vector<Assets::AssetHandlePtr>;
  static constexpr const char* kPrefabPath = "UI/BattlePanel/BattlePanel";
  // The map of the battles whose caller brings none.
  static constexpr const char* kManHuangMapPath = "Model/BattleMap/MHSC";
  static constexpr const char* kNumberPath = "Effects/UIFX/NumberEftFxTxt";
  // The battle screen's sprites.
  static constexpr const char* kAtlas = "BattleAtlas";

  // The open battle screen; empty once it is destroyed.
  static Engine::Ref<BattlePanel> instance;

  // ---- Per battle, written by the set-up.
  int32_t nowBattleType = -1;
  int32_t battleId = -1;
  std::shared_ptr<BuZhenVo> tempBuZhenVo;
  std::shared_ptr<PVPRoleVo> tempPvpRoleVo;
  std::shared_ptr<const StaticBattleEnemyVo> tempEnemyVo;
  std::vector<int32_t> batBuffIds;
  std::shared_ptr<BatVideoRoleVo> xueZhanRoleVoA;
  std::shared_ptr<BatVideoRoleVo> xueZhanRoleVoB;
  int32_t shenHuaShiLianType = 0;
  int32_t wmzTempId = -1;
  Handles assetHandleList;
  Engine::Ref<BattleControl> battleControl;
  Engine::Ref<BattleFxCenter> battleFxCenter;

  // ---- Lifecycle.
  // The retry action of the start sequence, handed to the pause dialog.
  std::function<void()> onRestart;
  bool ifHadKuaiJie = false;
  // 0 won, 1 lost; -1 before a result.
  int32_t resulType = -1;
  // Oldest first from numberFxHead; the storage is kept, so a steady stream allocates nothing.
  std::vector<NumberEffectLoadedVo> numberFxList;
  size_t numberFxHead = 0;

  // ---- Authored.
  Engine::Ref<Engine::Transform> tsDamage;
  // Where the chat strip is built when the chat screens hand one (BattleChatStrip).
  Engine::Ref<Engine::Transform> chatSimpleTrans;
  Engine::Ref<Engine::GameObject> headBarObj;
  Engine::Ref<Engine::GameObject> groupJumpBattle;
  Engine::Ref<Engine::GameObject> btnWin;
  Engine::Ref<Engine::GameObject> btnDefeat;
  Engine::Ref<Engine::GameObject> btnPR;
  Engine::Ref<Engine::GameObject> btnOwnBuff;
  Engine::Ref<Engine::GameObject> btnEnemyBuff;
  Engine::Ref<Engine::Transform> trsOwnBuffFx;
  Engine::Ref<Engine::Transform> trsEnemyBuffFx;
  Engine::Ref<BattleNorComponent> tongyongZuJian;
  Engine::Ref<BattleStatePVE> pveZuJian;
  Engine::Ref<BattleStatePVP> pvpZuJian;
  Engine::Ref<BattleStateBoss> bossZuJian;
  Engine::Ref<BattlePVPSkiCells> pvpSkiCells;

  static Prefab::Node Describe();

  BattlePanel();
  ~BattlePanel() override;

  // ---- Set-up per kind of battle; each finishes once the battle scene has loaded.
  void CreatePVE(int32_t battleType, int32_t buzhenId, std::shared_ptr<const StaticBattleEnemyVo> enemyVo,
                 ModelsByCell myModels, ModelsByCell enemyModels, Engine::GameObject* mapObj, Handles* handles,
                 int32_t chushiNuQi);
  void CreateManHuangSecJinJiePVE(int32_t battleType, int32_t buzhenId,
                                  std::shared_ptr<const StaticBattleEnemyVo> enemyVo);
  void CreatePVEShenHuaBoss(int32_t battleType, int32_t buzhenId, const ShenHuaShiLianVo& shenHuaShiLianVo,
                            std::shared_ptr<const StaticBattleEnemyVo> enemyVo, ModelsByCell myModels,
                            ModelsByCell enemyModels, Engine::GameObject* mapObj, Handles* handles);
  void CreateEVE(int32_t battleType, std::vector<SkillMainLevelVo> skillMains,
                 std::vector<std::shared_ptr<HeroVo>> heroVos, std::shared_ptr<const StaticBattleEnemyVo> enemyVo,
                 ModelsByCell myModels, ModelsByCell enemyModels, Engine::GameObject* mapObj, Handles* handles);
  // The anger and hero list are not used.
  void CreatePVEShenYuan(int32_t battleType, int32_t buzhenId, std::shared_ptr<const StaticBattleEnemyVo> enemyVo,
                         int32_t zhujueNuQi, const std::vector<HeroBattleDataVo>& heroes, ModelsByCell myModels,
                         ModelsByCell enemyModels, Engine::GameObject* mapObj, Handles* handles);
  // Always runs as type 1000.
  void CreatePVESPlayVideo(int32_t battleType);
  void CreatePVP(int32_t battleType, int32_t buzhenId, std::shared_ptr<PVPRoleVo> pvpRoleVo, ModelsByCell myModels,
                 ModelsByCell enemyModels, Engine::GameObject* mapObj, Handles* handles);
  void CreateQieCuo(int32_t battleType, int32_t buzhenId, std::shared_ptr<PVPRoleVo> pvpRoleVo,
                    ModelsByCell myModels, ModelsByCell enemyModels, Engine::GameObject* mapObj, Handles* handles);
  void CreatePiPeiWeiMianZhan(int32_t index, int32_t battleType);
  void CreatePiPeiXueZhan(int32_t battleType);
  void CreateDianFengXueZhan(int32_t battleType);
  void CreateCaiCai(int32_t battleType);
#if VEYRUN_DEV_TOOLS
  void CreateCeShi(Engine::GameObject* mapObj);
#endif
  // Whether the preview's enemy models are side B's fighters, cell for cell.
  static bool GetIfEnemyModeCanUse(const BatVideoRoleVo& sideB, const ModelsByCell& enemyModels);
  void ShowZuJianUIView();
  void ShowZuJianUIViewWhenManHuangLuXiang();
  void AddTanSuoBuffFxAtBattleStart();
  void MakePVEChangePVEBOSS(const Payload& payload);

  // ---- Lifecycle.
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void RemovePanel() override;
  void OnBattlePabnelPause();
  void WhenBattleJumpBattleFx();
  void WhenBattleEnd();
  void BtnClick(Engine::GameObject* button);
  void OnResult(const Payload& payload);
  void CreateResultPanel(const BattleEndReport& report);
  void SuccessTip(const Payload& payload);
  Engine::Vector3 GetRandomUIV3();
  void CreateGuidePane(BattleGuidePanel* guidePanel);
  // The per-frame step: starts at most one waiting number.
  void AddNumberFxByList();

  // ---- What the shown fighters use (IBattlePanel).
  Engine::Transform* DamageLayer() override { return tsDamage.Get(); }
  HeadStateBarBase* BossFuXueTiao() override;
  Engine::GameObject* GetOneHeadStateBar(Engine::Vector3 pos) override;
  void ShowTxtHpChangeValue(Engine::Vector3 convasPos, int64_t damage, int64_t recover, int32_t type,
                            int32_t ifAboutHuDun) override;

  // The running battle's model; null before the set-up.
  BattleModel* battleModel() const;

 private:
  struct Pending;
  struct InFlightNumber {
    uint64_t sequence = 0;
    NumberEffectLoadedVo vo;
  };
  // What a Create* member gathered, run once the scene has loaded.
  void SetUp(std::shared_ptr<Pending> pending);
  void OnSceneLoaded(const std::shared_ptr<Pending>& pending, Engine::GameObject* root);
  void StartSimulation(const Pending& pending);
  void LoadManHuangMap(std::shared_ptr<Pending> pending);
  void ResetPerBattle(int32_t battleType);
  // The common start of the members with a formation: the handles, the per-battle fields, the
  // formation record and what the set-up will need.
  std::shared_ptr<Pending> Begin(int32_t battleType, int32_t buzhenId, Handles* handles, ModelsByCell myModels,
                                 ModelsByCell enemyModels, Engine::GameObject* mapObj);
  void TakeVideoSides();
  // The matches played from a server record on the match map; wmzId is the contest battle index.
  void StartMatch(int32_t battleType, int32_t wmzId);
  // The enemy row's id, buffs and record; the boss bar is asked for once the battle starts.
  void TakeEnemyRow(Pending& pending, std::shared_ptr<const StaticBattleEnemyVo> enemyVo);
  void OnNumberLoaded(Engine::GameObject* obj, const Payload& param);

  // The first accepted report only: a second one of the same battle routes nothing.
  bool resultRouted_ = false;
  Payload resultPayload_;
  bool musicResumed_ = false;
  // Numbers asked of the pool whose objects have not arrived, by sequence number.
  std::array<InFlightNumber, 32> numberInFlight_{};
  uint64_t numberSequence_ = 0;
  CallBackGameObject numberLoaded_;
  // Kept as a string so a request builds none.
  std::string numberPath_ = kNumberPath;
};

}  // namespace Veyrun
