#include "ui/main/reddot/RedPointTool.h"

namespace Veyrun {

// Stubs until the predicates are written: every one answers false.

bool RedPointTool::WuJinJinJie() { return false; }
bool RedPointTool::EverydayFuBen(const EverydayFuBenVo&) { return false; }
bool RedPointTool::EverydayFuBen() { return false; }
bool RedPointTool::PVP() { return false; }
bool RedPointTool::WuXianBOSS() { return false; }
bool RedPointTool::ZhongJiWuXianBoss() { return false; }
bool RedPointTool::ShuangMianBoss() { return false; }
bool RedPointTool::ShouLingZhan() { return false; }
bool RedPointTool::ShouLingZhanBoss() { return false; }
bool RedPointTool::ShouLingZhanEmail() { return false; }
bool RedPointTool::ShenYuanCanZhan() { return false; }
bool RedPointTool::ShenYuanEveryday() { return false; }
bool RedPointTool::ShenGeShiLian() { return false; }
bool RedPointTool::ShenHuaShiLian() { return false; }
bool RedPointTool::JiTan() { return false; }
bool RedPointTool::XueZhan() { return false; }
bool RedPointTool::XueZhanBuZhen() { return false; }
bool RedPointTool::XueZhanBiWu() { return false; }
bool RedPointTool::XueZhanEmail() { return false; }
bool RedPointTool::WeiMianZhanBaoMing() { return false; }
bool RedPointTool::WeiMianZhanDuanWeiReward() { return false; }
bool RedPointTool::WeiMianZhanDailyReward() { return false; }
bool RedPointTool::WeiMianZhanBiWu() { return false; }
bool RedPointTool::WeiMianZhanEmail() { return false; }
bool RedPointTool::CaiCai() { return false; }
bool RedPointTool::TanSuoDiYuMode(const StaticTanSuoMapVo&) { return false; }
bool RedPointTool::TanSuoDiYu() { return false; }
bool RedPointTool::TanSuoProgressBox(const TanSuoMapVo&) { return false; }
bool RedPointTool::TanSuoProgressList(const TanSuoMapVo&) { return false; }
bool RedPointTool::TanSuoProgress(const TanSuoMapVo&) { return false; }

}  // namespace Veyrun
