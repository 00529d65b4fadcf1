#pragma once
// One hymn: its hero slots with their levels and red dots, the whole-team attributes of the
// current hero levels, the progress, the skill rows and the one-key advance. Everything is
// redrawn from the model on the server's hymn update (1213); the bag (1003) re-evaluates each
// slot's dot and a rise of the total power (1025) opens the power popup.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/list/EndlessScrollBar.h"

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

class CommonShuXingComponent;
class EndlessScrollView;
class HeroIcon;
class HeroVo;
class QunXingZanGeDataVo;
class QunXingZanGeVo;
struct StaticQunXingZanGeHeroVo;
struct StaticQunXingZanGeSkillVo;

// The data object of a skill row.
struct ZanGeSkillRow {
  int32_t id = 0;
  QunXingZanGeVo* hymn = nullptr;
};

class ZanGeHeroIcon : public Engine::Behaviour {
 public:
  static constexpr int32_t kStarGate = 10;

  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<HeroIcon> heroIcon;
  Engine::Ref<Ui::Label> txtLevel;
  Engine::Ref<Engine::GameObject> objTip;

  QunXingZanGeVo* qunXingZanGeVo = nullptr;
  int32_t heroId = 0;
  QunXingZanGeDataVo* qunXingZanGeHeroVo = nullptr;
  const StaticQunXingZanGeHeroVo* staticQunXingZanGeHeroVo = nullptr;
  Engine::Ref<HeroVo> heroVo;
  int32_t starLevel = 0;

  ZanGeHeroIcon();
  ~ZanGeHeroIcon() override;
  static Prefab::Node Describe(const std::string& name);
  void Create(QunXingZanGeVo* hymn, int32_t heroId);
  void ShowView();
  void OnCost(const Payload& unused = {});
  void BtnClick(Engine::GameObject* clicked);
  void Start() override;
  void OnDestroy() override;

 private:
  bool listening_ = false;
  int32_t starLoggedFor_ = 0;      // the hero whose missing star row was logged
  std::unique_ptr<HeroVo> stand_;  // the record of a hero the player does not own
};

class ZanGeSkillBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/ZanGePanel/ZanGeSkillBar";

  int32_t id = 0;
  QunXingZanGeVo* qunXingZanGeVo = nullptr;
  QunXingZanGeDataVo* qunXingZanGeDataVo = nullptr;
  const StaticQunXingZanGeSkillVo* staticQunXingZanGeSkillVo = nullptr;
  const StaticQunXingZanGeSkillVo* nextQunXingZanGeSkillVo = nullptr;

  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtSkillName;
  Engine::Ref<Ui::Label> txtLevel;
  Engine::Ref<Ui::Widget> fitName;
  std::vector<Engine::Ref<Ui::Widget>> fitNameList;
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Ui::Label> txtUp;
  Engine::Ref<Engine::GameObject> btnLevelUp;
  Engine::Ref<Engine::GameObject> ptLevelUp;

  static Prefab::Node Describe();
  // Takes a ZanGeSkillRow; anything else is logged and leaves the row as it was.
  void Create(const Payload& data) override;
  void ShowView();
  void BtnClick(Engine::GameObject* clicked) override;
  void Start() override;
  void OnDestroy() override;
};

class ZanGePanel : public BasePanel {
 public:
  static constexpr int kHeroSlots = 5;
  static constexpr int kAttDisplays = 6;

  QunXingZanGeVo* qunXingZanGeVo = nullptr;
  int64_t lastZhanLi = -1;

  Engine::Ref<Engine::Transform> topPoint;
  Engine::Ref<Engine::Transform> bottomPoint;
  Engine::Ref<Ui::Widget> fitWidget;
  std::vector<Engine::Ref<ZanGeHeroIcon>> heroIcons;
  std::vector<Engine::Ref<CommonShuXingComponent>> shuxingComponents;
  Engine::Ref<Ui::Texture> imgBg;
  Engine::Ref<Ui::Texture> imgName;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> txtProgress;
  Engine::Ref<Ui::Sprite> imgProgress;
  Engine::Ref<Engine::GameObject> btnYiJian;
  Engine::Ref<Engine::GameObject> ptShengJie;
  Engine::Ref<EndlessScrollView> scrollView;

  static Prefab::Node Describe();
  void Create(QunXingZanGeVo* hymn);
  void ShowView(const Payload& unused = {});
  void ShowZhanLi(const Payload& unused = {});
  void ShowStatic();
  void BtnClick(Engine::GameObject* clicked);
  void Start() override;
  void OnDestroy() override;

 private:
  bool listening_ = false;
  CellAssets pictures_;
};

}  // namespace Veyrun
