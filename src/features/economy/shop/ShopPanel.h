#pragma once
// The shop screen (46): the daily resource, arena, guild, abyss and gem shops behind five tabs,
// goods three to a row. The daily shop can be refreshed for diamonds by a price ladder, asked
// about once a day; the gem shop groups its goods by the period after which their limits reset.
// The screen sends nothing when it opens: it shows the shop table and the purchase counters the
// shop model holds, and rebuilds on every shop response.
//
// While it is open, the extra purchases per good (`ShopLimits::xianGouNumUp`) follow the tab: the
// arena and abyss shops take the exhibit bonus, the others none; closing puts it back to 0.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class EndlessScrollView;
class SelectGroup;
struct StaticShopVo;

class ShopPanel : public BasePanel {
 public:
  static constexpr int32_t kShuaXinNum = 30;  // refreshes a day before the exhibit bonus
  static constexpr int32_t kGoalGuide = 9;    // the goal guide whose parameter names a good
  static constexpr const char* kFreeFleshKey = "_ZiYuanShopShuaXinFree_Confirm";
  static constexpr const char* kFleshKey = "_ZiYuanShopShuaXin_Confirm";

  // Authored.
  Engine::Ref<SelectGroup> selectGroup;  // button index = shop id 1, 2, 3, 4, 15
  Engine::Ref<Engine::GameObject> groupNormal, groupPVP, groupGongHui, groupShenYuan, groupBaoShi;
  Engine::Ref<Ui::Label> txtFleshNum, txtFreshPrice;
  Engine::Ref<Engine::GameObject> btnFlesh;
  Engine::Ref<Ui::Label> txtJinBi, txtZuanShi, txtJingJiBi, txtShenYuanBi;
  Engine::Ref<Engine::Transform> topPoint, btmPoint;  // the list fills the height between them
  Engine::Ref<EndlessScrollView> scrollView;

  int32_t nowSelect = 1;
  int32_t todayShuaXinNum = kShuaXinNum;
  bool moveToTop = false;

  static Prefab::Node Describe();
  // The diamonds of refresh number `n` of a day (1 the first).
  static int32_t RefreshPrice(int32_t n);
  // The per-account day keys of the free and the paid refresh question.
  static std::string FleshKey(bool free);
  // Whether the screen has a tab of that shop.
  static bool HasShop(int32_t shopId);

  // The shop to show, called before the screen starts; on a started screen the tab switches at
  // once. An id without a tab shows the daily shop.
  void InitType(int32_t nowSelect);
  void Init(int32_t nowType);

  void Start() override;
  void OnDestroy() override;
  void OnSelect(int32_t index);
  void ShowView(const Payload& unused = {});
  void OnRoleInfo(const Payload& unused = {});
  void BtnClick(Engine::GameObject* btn);
  void OnFlesh();
  void Flesh(const Payload& unused = {});

  // The goods of the plain list in the order shown (the goal guide's good first).
  std::vector<const StaticShopVo*> PlainGoods() const;

 private:
  void Choose(int32_t shopId, const char* who);
  void Fit();
  void ShowPlain();
  void ShowBaoShi();
  void Listen(bool on);
  bool listening_ = false;
  bool started_ = false;
};

}  // namespace Veyrun
