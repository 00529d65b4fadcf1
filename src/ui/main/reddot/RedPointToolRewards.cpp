#include "ui/main/reddot/RedPointTool.h"

namespace Veyrun {

// Stubs until the predicates are written: every one answers false.

bool RedPointTool::Active15() { return false; }
bool RedPointTool::Active30() { return false; }
bool RedPointTool::ChengJiu() { return false; }
bool RedPointTool::WeiJieTarget() { return false; }
bool RedPointTool::ChengHao() { return false; }
bool RedPointTool::EverydayTask() { return false; }
bool RedPointTool::WuJinTask() { return false; }
bool RedPointTool::ZhanLing() { return false; }
bool RedPointTool::ZhanLingTask() { return false; }
bool RedPointTool::QianDao() { return false; }
bool RedPointTool::QianDao30() { return false; }
bool RedPointTool::ShouChong() { return false; }
bool RedPointTool::LeiChong() { return false; }
bool RedPointTool::MeiRiChongZhi() { return false; }
bool RedPointTool::MeiRiTeHuiLiBao() { return false; }
bool RedPointTool::QiYue() { return false; }
bool RedPointTool::MobileAD() { return false; }
void RedPointTool::XianDingZhaoMu(bool& blTask, bool& blZhuanJi) {
  blTask = false;
  blZhuanJi = false;
}
void RedPointTool::XianDingZhaoMu2(bool& blTask, bool& blZhuanJi) {
  blTask = false;
  blZhuanJi = false;
}
void RedPointTool::XianShiDaZao(bool& blTask, bool& blZhuanJi) {
  blTask = false;
  blZhuanJi = false;
}
bool RedPointTool::XianDingZhaoMuShop() { return false; }
bool RedPointTool::XianDingZhaoMuShop2() { return false; }
bool RedPointTool::XianShiDaZaoShop() { return false; }
bool RedPointTool::Package(const PackageVo&) { return false; }
bool RedPointTool::Package() { return false; }
bool RedPointTool::DaZao() { return false; }
bool RedPointTool::ZhaoMu() { return false; }
bool RedPointTool::Friend() { return false; }
bool RedPointTool::YouXiang() { return false; }

}  // namespace Veyrun
