#pragma once
// The floor-list form of the tower screen: a list of the floors around the current one, small
// bars below it and big bars from it up. After a won fight the cleared floor's bar plays its
// appear animation and the list springs on to the current floor once the victory panel (or the
// record panel after a record) closes. No panel id opens this form: the system opens the 3D form
// (WuJinPanel2); it stays as an alternative layout of the same screen.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class SkeletonAnimation;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Label;
class Texture;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
class EndlessScrollView;
class HeroIcon;
class SelfCheckBox;
class TweenController;
class WuJinVo;
struct StaticBattleEnemyVo;
struct StaticWuJinVo;

class WuJinBar : public EndlessScrollBar {
 public:
  static constexpr int kItems = 4;

  Engine::Ref<Ui::Texture> iconZhanLi;
  Engine::Ref<Engine::GameObject> objNoZhanLi;
  Engine::Ref<Ui::Texture> iconFast;
  Engine::Ref<Engine::GameObject> objNoFast;
  Engine::Ref<Ui::Label> txtZhanLiName, txtFastName;
  Engine::Ref<Ui::Widget> widgetItem;
  std::vector<Engine::Ref<DropItem>> items;
  std::vector<Engine::Ref<Ui::Label>> txtLevel;
  std::shared_ptr<WuJinVo> wujinVo;
  std::shared_ptr<const StaticWuJinVo> staticWuJinVo;
  std::shared_ptr<const StaticBattleEnemyVo> staticBattleEnemyVo;
  std::vector<Assets::AssetHandlePtr> assetHandles;  // the portraits, released with the bar

  void Start() override;
  void OnDestroy() override;
  // Takes the floor's row (a shared const StaticWuJinVo); anything else is logged.
  void Create(const Payload& data) override;
  void BtnClick(Engine::GameObject* clicked) override;
  virtual void ShowView();
  virtual void OnBattleFail();
};

class WuJinBigBar : public WuJinBar {
 public:
  static constexpr int kEnemies = 5;
  static constexpr const char* kSmallPath = "UI/WuJinPanel/WuJinSmallBar";
  static constexpr const char* kBigPath = "UI/WuJinPanel/WuJinBigBar";

  Engine::Ref<TweenController> tweenController;
  Engine::Ref<Ui::Widget> fitWidget;
  std::vector<Engine::Ref<HeroIcon>> enemies;
  Engine::Ref<Engine::GameObject> btnChallenge, btnLianXuChallenge, objLock;
  Engine::Ref<Ui::Label> txtJianDesc, txtJianbuff;
  Engine::Ref<Engine::GameObject> objGuideTip;
  Engine::Ref<Ui::Label> txtZhuJueJingYan, txtJingBi, txtChenLiePinYuanShi;
  Engine::Ref<Engine::GameObject> btnJingYanInfo, btnJinBiInfo, btnYuanShiInfo;
  Engine::Ref<SelfCheckBox> ckeckSkipAnim, checkSkipBuZhen;

  // The small bar carries no continuous button, check boxes or guide tip.
  static Prefab::Node Describe(bool small);

  void Awake() override;
  void BtnClick(Engine::GameObject* clicked) override;
  void ShowView() override;
  void OnBattleFail() override;
  void PlayAnim();
  void ShowSkipBuZhen();
  void OnCheck(SelfCheckBox* box);
  void OnCheckSkipBuZhen(SelfCheckBox* box);
};

class WuJinPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/WuJinPanel/WuJinPanel";
  static constexpr const char* kScrollSound = "UI/23-mhsl-hd";

  float animDelay = 1;
  float springDuration = 0.3f;
  Engine::Ref<Engine::Transform> topPoint, bottomPoint;
  Engine::Ref<Engine::GameObject> btnRank, groupGuaJi, btnGuaJi;
  Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation;
  Engine::Ref<Ui::Label> txtGuaJi, txtDanChouQuan;
  Engine::Ref<EndlessScrollView> scrollView;
  std::shared_ptr<WuJinVo> nowWuJinVo;
  int32_t nowIndex = 0;
  bool init = true;
  int32_t lastZhanLi = 0;
  int32_t lastTime = 0;
  int32_t maxGuaDuration = 64800;
  int32_t nowState = 0;
  int32_t lastLevel = 0;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void RemovePanel() override;
  void ShowView(const Payload& unused = {});
  void OnPnClose(const Payload& closed);
  void PlayRecord(bool lianxu);
  void ScrollNext();
  void TestAnim();
  void BattleOnResult(const Payload& endList);
  bool CheckRecord();
  void ChangeBoxState();
  void BtnClick(Engine::GameObject* clicked);

 private:
  void FitList();
  void SpringOn(bool lockDrag);
  bool listening_ = false;
  bool hidHomeCity_ = false;
};

}  // namespace Veyrun
