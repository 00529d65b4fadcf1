#include "ui/battle/BattlePanel.h"

#include "framework/prefab/Prefab.h"
#include "battle/view/EffectLoadTool.h"

namespace Veyrun {

Engine::Ref<BattlePanel> BattlePanel::instance;

Prefab::Node BattlePanel::Describe() {
  using namespace Prefab;
  return Node("BattlePanel").Add(Panel(0)).Add(Script<BattlePanel>());
}

BattlePanel::BattlePanel() = default;
BattlePanel::~BattlePanel() = default;

void BattlePanel::CreatePVE(int32_t battleType, int32_t buzhenId, std::shared_ptr<const StaticBattleEnemyVo> enemyVo, ModelsByCell myModels, ModelsByCell enemyModels, Engine::GameObject* mapObj, Handles* handles, int32_t chushiNuQi) { }
void BattlePanel::CreateManHuangSecJinJiePVE(int32_t battleType, int32_t buzhenId, std::shared_ptr<const StaticBattleEnemyVo> enemyVo) { }
void BattlePanel::CreatePVEShenHuaBoss(int32_t battleType, int32_t buzhenId, const ShenHuaShiLianVo& shenHuaShiLianVo, std::shared_ptr<const StaticBattleEnemyVo> enemyVo, ModelsByCell myModels, ModelsByCell enemyModels, Engine::GameObject* mapObj, Handles* handles) { }
void BattlePanel::CreateEVE(int32_t battleType, std::vector<SkillMainLevelVo> skillMains, std::vector<std::shared_ptr<HeroVo>> heroVos, std::shared_ptr<const StaticBattleEnemyVo> enemyVo, ModelsByCell myModels, ModelsByCell enemyModels, Engine::GameObject* mapObj, Handles* handles) { }
void BattlePanel::CreatePVEShenYuan(int32_t battleType, int32_t buzhenId, std::shared_ptr<const StaticBattleEnemyVo> enemyVo, int32_t zhujueNuQi, const std::vector<HeroBattleDataVo>& heroes, ModelsByCell myModels, ModelsByCell enemyModels, Engine::GameObject* mapObj, Handles* handles) { }
void BattlePanel::CreatePVESPlayVideo(int32_t battleType) { }
void BattlePanel::CreatePVP(int32_t battleType, int32_t buzhenId, std::shared_ptr<PVPRoleVo> pvpRoleVo, ModelsByCell myModels, ModelsByCell enemyModels, Engine::GameObject* mapObj, Handles* handles) { }
void BattlePanel::CreateQieCuo(int32_t battleType, int32_t buzhenId, std::shared_ptr<PVPRoleVo> pvpRoleVo, ModelsByCell myModels, ModelsByCell enemyModels, Engine::GameObject* mapObj, Handles* handles) { }
void BattlePanel::CreatePiPeiWeiMianZhan(int32_t index, int32_t battleType) { }
void BattlePanel::CreatePiPeiXueZhan(int32_t battleType) { }
void BattlePanel::CreateDianFengXueZhan(int32_t battleType) { }
void BattlePanel::CreateCaiCai(int32_t battleType) { }
#if VEYRUN_DEV_TOOLS
void BattlePanel::CreateCeShi(Engine::GameObject* mapObj) { }
#endif
bool BattlePanel::GetIfEnemyModeCanUse(const BatVideoRoleVo& sideB, const ModelsByCell& enemyModels) { return false; }
void BattlePanel::ShowZuJianUIView() { }
void BattlePanel::ShowZuJianUIViewWhenManHuangLuXiang() { }
void BattlePanel::AddTanSuoBuffFxAtBattleStart() { }
void BattlePanel::MakePVEChangePVEBOSS(const Payload& payload) { }
void BattlePanel::Awake() { }
void BattlePanel::Start() { }
void BattlePanel::Update() { }
void BattlePanel::OnDestroy() { }
void BattlePanel::RemovePanel() { }
void BattlePanel::OnBattlePabnelPause() { }
void BattlePanel::WhenBattleJumpBattleFx() { }
void BattlePanel::WhenBattleEnd() { }
void BattlePanel::BtnClick(Engine::GameObject* button) { }
void BattlePanel::OnResult(const Payload& payload) { }
void BattlePanel::CreateResultPanel(const BattleEndReport& report) { }
void BattlePanel::SuccessTip(const Payload& payload) { }
Engine::Vector3 BattlePanel::GetRandomUIV3() { return {}; }
void BattlePanel::CreateGuidePane(BattleGuidePanel* guidePanel) { }
void BattlePanel::AddNumberFxByList() { }
HeadStateBar* BattlePanel::BossFuXueTiao() { return nullptr; }
Engine::GameObject* BattlePanel::GetOneHeadStateBar(Engine::Vector3 pos) { return nullptr; }
void BattlePanel::ShowTxtHpChangeValue(Engine::Vector3 convasPos, int64_t damage, int64_t recover, int32_t type, int32_t ifAboutHuDun) { }

}  // namespace Veyrun
