#include "battle/view/BattleFxCenter.h"

#include "battle/view/NormalActive.h"

// Placeholder bodies so the effect components link; the centre's own work replaces them.
namespace Veyrun {

BattleFxCenter* BattleFxCenter::instance = nullptr;

void BattleFxCenter::Awake() { Base3DScene::Awake(); }
void BattleFxCenter::Start() { Base3DScene::Start(); }
void BattleFxCenter::Update() {}
void BattleFxCenter::OnDestroy() { Base3DScene::OnDestroy(); }
void BattleFxCenter::OnRemove() { Base3DScene::OnRemove(); }
void BattleFxCenter::InitBattleFxCenter(std::vector<Assets::AssetHandlePtr>*, BattleControl*, Engine::GameObject*) {}
void BattleFxCenter::WhenBattleStartFxStart(int32_t) {}
void BattleFxCenter::UpdateTheLogFrame(int64_t) {}
void BattleFxCenter::ChangeShowAniAndFxSpeed(float) {}
void BattleFxCenter::WhenBattleFxZanTing() {}
void BattleFxCenter::WhenBattleFxJixu(float) {}
void BattleFxCenter::WantJumpBattle() {}
void BattleFxCenter::WhenBattleEndClearActives() {}
void BattleFxCenter::AddActiveByPfbAndVoToBattleCenter(Engine::GameObject*, std::shared_ptr<BattleRoleVo>) {}
void BattleFxCenter::AddNormalActorByVoToBattle(std::shared_ptr<BattleRoleVo>) {}
std::shared_ptr<BaseActive> BattleFxCenter::GetNormalActiveByBattleRoleVo(std::shared_ptr<BattleRoleVo>) {
  return nullptr;
}
std::vector<std::shared_ptr<BaseActive>> BattleFxCenter::GetAllActiveList() const { return {}; }
float BattleFxCenter::BattleSpeed() const { return 1; }
void BattleFxCenter::GetFxObjBySkillTypeAndPos(const std::string&, int32_t, BaseActive*, BaseActive*, const BattleV2&,
                                               const BattleV2&, const BattleV2&, const BattleV2&, int32_t, bool,
                                               SpawnCallback) {}
void BattleFxCenter::GetFxObjSkillBaoDianBySkillUrl(const std::string&, int32_t, BaseActive*, bool) {}
void BattleFxCenter::AddZhanShaSkiBaoDianBySkillUrl(const std::string&, BaseActive*) {}
void BattleFxCenter::AddWaitBaoDianList() {}
void BattleFxCenter::AddPuGongBaoDianFx(BaseActive*, BaseActive*, int32_t) {}
void BattleFxCenter::AddBaoDianToFx(BaseActive*, Engine::GameObject*) {}
void BattleFxCenter::AddPuGongZiDanFx(BaseActive*, BaseActive*, int32_t) {}
void BattleFxCenter::AddZhiFeiLuoDiBaoDianToFx(Engine::Vector3, Engine::GameObject*) {}
void BattleFxCenter::AddFuHuoFx(const BattleV2&, Engine::GameObject*) {}
void BattleFxCenter::AddKuiLeiZhaoHuanFx(ConfigActive*) {}
DeleteEft* BattleFxCenter::GetSkiXuLiFxObjByPfb(Engine::GameObject*, Engine::Transform*, bool) { return nullptr; }
void BattleFxCenter::AddTiaoYueFxToActor(BaseActive*, Engine::GameObject*) {}
Engine::AudioSource* BattleFxCenter::GetAduioWhenInBattle(const std::string&) { return nullptr; }
Engine::AudioSource* BattleFxCenter::GetAduioWhenInBattleNoSpeed(const std::string&) { return nullptr; }
void BattleFxCenter::AddRandomBoxToMainTrs(const BattleV2&) {}
void BattleFxCenter::AddRandomWuXianBiToMainTrs(const std::string&) {}
Engine::Vector3 BattleFxCenter::GetFxRandomV3() { return randomV3; }

}  // namespace Veyrun
