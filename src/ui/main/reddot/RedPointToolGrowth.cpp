#include "ui/main/reddot/RedPointTool.h"

namespace Veyrun {

// Stubs until the predicates are written: every one answers false.

bool RedPointTool::HeroWeiJie(const HeroVo&) { return false; }
bool RedPointTool::HeroStar(const HeroVo&) { return false; }
bool RedPointTool::HeroShenQiUp(const HeroVo&) { return false; }
bool RedPointTool::HeroShenHua(const HeroVo&) { return false; }
bool RedPointTool::HeroShouHuXing(const HeroVo&) { return false; }
bool RedPointTool::HeroEquip(const HeroVo&, int32_t) { return false; }
bool RedPointTool::HeroEquip(const HeroVo&) { return false; }
bool RedPointTool::BaoShi(const HeroVo&) { return false; }
bool RedPointTool::BaoShiHeCheng() { return false; }
bool RedPointTool::HeroQingYi(const HeroVo&) { return false; }
bool RedPointTool::HeroShenQiTask() { return false; }
bool RedPointTool::MainSkill(const SkillMainLevelVo&) { return false; }
bool RedPointTool::MainSkill() { return false; }
bool RedPointTool::MainWeiJie() { return false; }
bool RedPointTool::TuJianHero(const HeroVo&) { return false; }
bool RedPointTool::TuJianHero() { return false; }
bool RedPointTool::BuZhen() { return false; }
bool RedPointTool::QunXingZanGeSkill(const QunXingZanGeVo&) { return false; }
bool RedPointTool::QunXingZanGeHero(const QunXingZanGeVo&) { return false; }
bool RedPointTool::QunXingZanGe() { return false; }
bool RedPointTool::ChenLiePin(const ChenLiePinVo&) { return false; }

}  // namespace Veyrun
