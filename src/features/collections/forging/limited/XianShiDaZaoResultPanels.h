#pragma once
// The set views of limited forging: one exhibit at a star level (`XianShiDaZaoCLPShowItem`), the
// target set's details (448), the forging result (446, also the screen of the task box reward
// 449), a full-star preview and a failure screen that no screen opens yet. Details and a won set
// show the four exhibits with their stars, their summed attributes and the set's tier rows at star
// 0 or 25, switched by a check box; a failure shows the consolation count.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/DropVo.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class ChenLiePinStarAttBar2;
class ChenLiePinTaoZhuangData;
class CommonShuXingBar;
class SelfCheckBox;
struct StaticChenLiePinTaoZhuangVo;
struct StaticChenLiePinVo;

class XianShiDaZaoCLPShowItem : public Engine::Behaviour {
 public:
  static constexpr int32_t kTopStar = 25;

  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Texture> imgIcon;
  std::vector<Engine::Ref<Ui::Sprite>> imgStars;
  Engine::Ref<Ui::Sprite> imgColor;
  std::shared_ptr<const StaticChenLiePinVo> staticChenLiePinVo;
  int32_t showStar = 0;
  CellAssets assetHandles;

  // The item as authored, named `name`; the caller binds the script.
  static Prefab::Node Describe(const std::string& name);
  void Create(std::shared_ptr<const StaticChenLiePinVo> row, int32_t star);
  void ShowView();
};

// The set view that the details and the result share.
class XianShiDaZaoSetView : public BasePanel {
 public:
  static constexpr int32_t kMembers = 4;
  static constexpr int32_t kAttBars = 5;
  static constexpr int32_t kTierRows = 6;

  std::shared_ptr<const StaticChenLiePinTaoZhuangVo> staticTaozhuangVo;
  std::vector<std::shared_ptr<const StaticChenLiePinVo>> staticCLPVoList;
  int32_t nowShowStar = 0;
  Engine::Ref<SelfCheckBox> checkBoxSel;
  std::vector<Engine::Ref<XianShiDaZaoCLPShowItem>> itemList;
  std::vector<Engine::Ref<CommonShuXingBar>> attBars;
  std::vector<Engine::Ref<ChenLiePinStarAttBar2>> starBars;
  Engine::Ref<Ui::Widget> containerBottom;

  // The items, bars and tier rows at `nowShowStar`; only a set of exactly four member rows.
  void ShowSetView();
  void OnCheck(SelfCheckBox* box);

 protected:
  // The check box, the four items, the bars and tier rows stacked in containerBottom.
  static std::vector<Prefab::Node> SetViewNodes();
  void BindCheckBox();
};

class XianShiDaZaoCLPShowSXPanel : public XianShiDaZaoSetView {
 public:
  Engine::Ref<Ui::Label> txtTaoZhuangName, txtShotDesc;

  static Prefab::Node Describe();
  void Start() override;
  void Create(int32_t taoZhuangId);
};

class XianShiDaZaoResultPanel : public XianShiDaZaoSetView {
 public:
  static constexpr const char* kSound = "UI/29-hd-clp";
  static constexpr const char* kFailEffect = "Effects/UIFX/Fx_10lianpaiOrange";

  Engine::Ref<Engine::GameObject> groupSucess, groupFail, btnClose;
  Engine::Ref<Ui::Label> txtName, txtNum;
  Engine::Ref<Engine::Transform> tsEft;
  std::shared_ptr<const StaticChenLiePinTaoZhuangVo> nowUseTaoZhuang;
  std::shared_ptr<ChenLiePinTaoZhuangData> taoZhuangData;
  DropVo firstDropVo;
  CellAssets effectHandles;

  // 446; `DescribeTaskReward` is the same screen under 449.
  static Prefab::Node Describe();
  static Prefab::Node DescribeTaskReward();
  void Start() override;
  void Create(const std::vector<DropVo>& tempVos, std::shared_ptr<const StaticChenLiePinTaoZhuangVo> staticCLPTZVo);

 private:
  static Prefab::Node DescribeAs(const char* name, int32_t panelId);
};

// A full-star preview of a set; it has no panel id and no opener.
class XianShiDaZaoCLPZJPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/XianShiDaZaoPanel/XianShiDaZaoCLPZJPanel";

  Engine::Ref<Ui::Label> txtTaoZhuangName, txtShotDesc, txtDesc;
  std::vector<Engine::Ref<XianShiDaZaoCLPShowItem>> itemList;
  std::shared_ptr<const StaticChenLiePinTaoZhuangVo> taozhuangVo;

  static Prefab::Node Describe();
  void Create(std::shared_ptr<const StaticChenLiePinTaoZhuangVo> data);
};

// A separate failure screen with its widgets only: the failure shows inside the result screen.
class XianShiDaZaoFailPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/XianShiDaZaoPanel/XianShiDaZaoFailPanel";

  Engine::Ref<Ui::Label> txtNum, txtName;
  Engine::Ref<Ui::Sprite> imgColor;
  Engine::Ref<Ui::Texture> imgIcon, imgIcon2;

  static Prefab::Node Describe();
};

}  // namespace Veyrun
