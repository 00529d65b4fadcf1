#pragma once
// The exhibit hall: four colour tabs, each listing that colour's sets as rows (picture, name,
// short text, owned members, collection degree, full-star and red-dot marks), a strip of quick
// icons to sets with something to raise, and the process-wide ordered list of sets that the set
// screen's arrows and quick icons walk.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Panel;
class Sprite;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class ChenLiePinTaoZhuangData;
class ChenLiePinVo;
class EndlessScrollView;
struct StaticChenLiePinVo;

// A quick icon to a set.
class ChenLiePinTaoZhuangIcon : public Engine::Behaviour {
 public:
  std::shared_ptr<ChenLiePinTaoZhuangData> data;
  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Sprite> imgColor;
  CellAssets assetHandles;

  static Prefab::Node Describe(const std::string& name);
  void Create(std::shared_ptr<ChenLiePinTaoZhuangData> set);
  void ShowView();
};

class ChenLiePinListBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/ChenLiePinPanel/ChenLiePinListBar";

  std::shared_ptr<ChenLiePinTaoZhuangData> data;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Sprite> imgColor, imgProgress;
  Engine::Ref<Ui::Label> txtName, txtDesc, txtYiShouJi, txtProgress;
  Engine::Ref<Engine::GameObject> objGray, objYiManXing, objRedpoint;
  CellAssets assetHandles;

  static Prefab::Node Describe();
  void Start() override;
  // Takes Payload::Of(std::shared_ptr<ChenLiePinTaoZhuangData>); anything else hides the row.
  void Create(const Payload& data) override;
  void ShowView();
  void CheckState(const std::vector<std::shared_ptr<ChenLiePinVo>>& vos,
                  const std::vector<std::shared_ptr<const StaticChenLiePinVo>>& rows);
  void BtnClick(Engine::GameObject* clicked) override;
};

class ChenLiePinListPanel : public BasePanel {
 public:
  static constexpr int kQuickIcons = 4;
  static constexpr int32_t kGuideId = 8;

  // The hall's sets in the set order, replaced each time a hall starts; kept for the set screen.
  static std::vector<std::shared_ptr<ChenLiePinTaoZhuangData>> chenliepinList;

  int32_t nowColor = 1;
  bool moveToTop = true;
  std::vector<std::shared_ptr<ChenLiePinTaoZhuangData>> quickDatas;

  std::vector<Engine::Ref<Engine::GameObject>> selectGroup;  // tabs of colours 1..4
  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<Ui::Panel> scrollPanel;  // the list's clip
  Engine::Ref<Ui::Widget> fitBg;       // as high as the clip
  Engine::Ref<Engine::Transform> topPoint, btmPoint;  // the list is fitted between them
  Engine::Ref<Ui::Label> txtColor, txtNum;
  Engine::Ref<Ui::Sprite> imgBg;
  Engine::Ref<Engine::GameObject> redpoint1, redpoint2, redpoint3, redpoint4;
  Engine::Ref<Engine::GameObject> btnDaZao, btnXianShiDaZao, groupQuickGuide;
  std::vector<Engine::Ref<ChenLiePinTaoZhuangIcon>> quickIcons;

  static Prefab::Node Describe();
  // Negative when a comes first, positive when b does, 0 on a tie.
  static int SortData(const ChenLiePinTaoZhuangData& a, const ChenLiePinTaoZhuangData& b);
  // A stable sort by SortData.
  static void Sort(std::vector<std::shared_ptr<ChenLiePinTaoZhuangData>>& sets);

  void Start() override;
  void OnDestroy() override;
  // Between the anchors, below the screen's notch; the backdrop follows the clip.
  void FitList();
  void ShowView(const Payload& unused = {});
  void OnSelect(int32_t colour);
  void UpdateTaoZhuangList();
  void ShowGroupGuide(const Payload& unused = {});
  void SetGuideSpecialColor();
  void SetGuideSpecialList(std::vector<std::shared_ptr<ChenLiePinTaoZhuangData>>& rows);
  void BtnClick(Engine::GameObject* clicked);
  void BtnQuickGuideClick(Engine::GameObject* clicked);

 private:
  bool listening_ = false;
};

// Opens the set screen on `set`.
void OpenChenLiePinTaoZhuang(std::shared_ptr<ChenLiePinTaoZhuangData> set);

}  // namespace Veyrun
