#pragma once
// The kinds a reward, a price or a cost can be: the first of the three numbers of a reward
// item, as the static tables and the server messages write it. Also the currencies' display
// names and icons, and whether the player can pay a list of costs.

#include <cstdint>
#include <string>
#include <vector>

namespace Veyrun {

class DropVo;

class ResourceType {
 public:
  static constexpr int32_t DROP_JINBI = 1;
  static constexpr int32_t DROP_TILI = 2;
  static constexpr int32_t DROP_ZUANSHI = 3;
  static constexpr int32_t DROP_JINGJIBI = 4;
  static constexpr int32_t DROP_COMMONITEM = 5;  // a bag item, named by its item template id
  static constexpr int32_t DROP_EQUIP = 6;
  static constexpr int32_t DROP_HERO_EXP = 7;
  static constexpr int32_t DROP_HERO = 8;
  static constexpr int32_t DROP_JJCTIME = 9;
  static constexpr int32_t DROP_HUNLI = 10;
  static constexpr int32_t DROP_WEIMIANBI = 11;
  static constexpr int32_t DROP_BAOSHI = 12;
  static constexpr int32_t BOX = 13;
  static constexpr int32_t DROP_ROLE_EXP = 14;
  static constexpr int32_t DROP_CAICAIBI = 15;
  static constexpr int32_t DROP_HUANLEBI = 16;
  static constexpr int32_t VIP_EXP = 17;
  static constexpr int32_t DROP_WUXIANBI = 18;
  static constexpr int32_t DROP_XUEJING = 19;
  static constexpr int32_t DROP_LIANZHI_EXP = 20;
  static constexpr int32_t DROP_SHOULINGBI = 22;
  static constexpr int32_t DROP_DATIEBI = 25;
  static constexpr int32_t DROP_GONGHUIBI = 26;
  static constexpr int32_t DROP_CHENGHAO = 28;
  static constexpr int32_t DROP_TAOZHUANGSUIPIAN = 29;
  static constexpr int32_t DROP_LAXIANGBI = 30;
  static constexpr int32_t DROP_ShenQiSuiPian = 32;
  static constexpr int32_t DROP_PIFU = 33;
  static constexpr int32_t DROP_SHENYUANBI = 34;
  static constexpr int32_t DROP_YUANZHENGBUFF = 35;
  static constexpr int32_t DROP_ZHUANGBAN = 39;
  static constexpr int32_t DROP_ZHENYINGBI = 40;
  static constexpr int32_t DROP_SHUANGMIANBI = 41;
  static constexpr int32_t DROP_TANSUOBUFF = 51;
  static constexpr int32_t DROP_WEIMIANJIEJING = 99;
  static constexpr int32_t DROP_CHENLIEPIN = 101;

  // The item-source screen.
  static constexpr int32_t kItemGetMethodPanelId = 88;

  // "" for a type that is not a named currency.
  static std::string GetResourceName(int32_t type);
  static std::string GetResourceIcon(int32_t type);

  // True when the player can pay every cost. Costs of the same type and id are summed first,
  // so a resource listed twice is checked against its total. At the first shortfall, with
  // `withTip`, the item-source screen opens on `layer` for that cost.
  static bool GetResourceEnough(const std::vector<DropVo>& dropVos, bool withTip, int32_t layer);
};

}  // namespace Veyrun
