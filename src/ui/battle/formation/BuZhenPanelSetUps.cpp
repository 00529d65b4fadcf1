// The formation screen's set-up per mode and the mode pieces its steps call.
#include "ui/battle/formation/BuZhenPanel.h"

namespace Veyrun {

void BuZhenPanel::InitBattle(int32_t, EnemyRow, FormationStartCallBack, bool) {}
void BuZhenPanel::InitSingle(int32_t) {}
void BuZhenPanel::InitBattlePVP(int32_t, std::shared_ptr<PVPRoleVo>, FormationStartCallBack) {}
void BuZhenPanel::InitBattleXueZhan() {}
void BuZhenPanel::InitHouTaiManHuang(EnemyRow, FormationStartCallBack, bool) {}
void BuZhenPanel::InitHouTaiJinJieA(EnemyRow, EnemyRow, FormationStartCallBack, bool) {}
void BuZhenPanel::InitHouTaiJinJieB(EnemyRow, EnemyRow, FormationStartCallBack, bool) {}
void BuZhenPanel::InitJinJieShiLian(EnemyRow, EnemyRow, FormationStartCallBack, bool) {}
void BuZhenPanel::InitShenGeShiLian(std::shared_ptr<const StaticShenGeShiLianVo>, EnemyRow, FormationStartCallBack,
                                    bool) {}
void BuZhenPanel::InitShenHuaBoss(std::shared_ptr<const StaticShenHuaBossVo>, EnemyRow, FormationStartCallBack) {}
void BuZhenPanel::InitXianDingZhaoMu(std::shared_ptr<const StaticXianDingZhaoMuFuBenVo>, EnemyRow,
                                     FormationStartCallBack) {}
void BuZhenPanel::InitWeiMianZhan(int32_t) {}
void BuZhenPanel::OnSelectJinJieShiLian(int32_t) {}
void BuZhenPanel::OnSelectWeiMianZhanTeam(int32_t) {}
void BuZhenPanel::BtnWeiMianCloseClick(Engine::GameObject*) {}
void BuZhenPanel::CheckShenYuanHP() {}
void BuZhenPanel::CheckHuaCuBuff(const StaticBattleEnemyVo&) {}
void BuZhenPanel::OnWuJinJinJieBattle1Reset(const Payload&) {}
void BuZhenPanel::InitModeExtras() {}

}  // namespace Veyrun
