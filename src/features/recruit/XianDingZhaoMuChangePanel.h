#pragma once
// The limited recruitment's target change (115): the event's candidate heroes five to a row,
// filtered by race and class, and the featured hero's card. A tap on a hero asks to confirm,
// then sends the change (operate 2 with the hero's template id) and closes; the new target
// reaches the event screen with the next state answer.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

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
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollView;
class HeroVo;
class SelectGroup;
class SelfCheckBox;
struct StaticHeroVo;
struct StaticSkillVo;
struct StaticXianDingZhaoMuVo;

using XianDingZhaoMuChangeCallBack = std::function<void(const StaticHeroVo*)>;

class XianDingZhaoMuChangeCell : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtName;
  const StaticHeroVo* staticHeroVo = nullptr;
  XianDingZhaoMuChangeCallBack callBack;
  CellAssets assetHandles;

  static Prefab::Node Body(const std::string& name);

  void Start() override;
  void OnDestroy() override;
  virtual void BtnClick(Engine::GameObject* btn);
  virtual void Create(const StaticHeroVo* staticHeroVo, XianDingZhaoMuChangeCallBack callBack);
  virtual void ShowView();

 private:
  bool started_ = false;
};

// A row: five heroes (null in the short last row's trailing slots) and the tap callback.
struct XianDingZhaoMuChangeRow {
  std::array<const StaticHeroVo*, 5> heros{};
  XianDingZhaoMuChangeCallBack callBack;
};

class XianDingZhaoMuChangeBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/XianDingZhaoMuPanel/XianDingZhaoMuChangePanel/XianDingZhaoMuChangeBar";

  Engine::Ref<XianDingZhaoMuChangeCell> cell0, cell1, cell2, cell3, cell4;

  static Prefab::Node Describe();
  // Takes a XianDingZhaoMuChangeRow; anything else is logged and leaves the row empty.
  void Create(const Payload& data) override;
};

class XianDingZhaoMuChangePanel : public BasePanel {
 public:
  static constexpr int kPerRow = 5;
  static constexpr const char* kNoNeedTip = "当前无需更换";
  static constexpr const char* kChangedTip = "更换成功";

  Engine::Ref<Engine::GameObject> btnNowHero;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtName, txtZhiYe, txtZhongZu;
  Engine::Ref<Ui::Sprite> imgZhiYe, imgZhenYing;
  std::vector<Engine::Ref<Ui::Texture>> imgSkills;  // active, first and second passive, artifact
  Engine::Ref<SelfCheckBox> checkAll;
  Engine::Ref<SelectGroup> selectGroupZhongZu;  // button index = race 0..3
  Engine::Ref<SelectGroup> selectGroupZhiYe;    // button index = class 1..7
  Engine::Ref<EndlessScrollView> scrollView;

  int32_t nowZhongZu = -1;
  int32_t nowZhiYe = -1;
  const StaticXianDingZhaoMuVo* staticXianDingZhaoMuVo = nullptr;
  const StaticHeroVo* staticHeroVo = nullptr;  // the featured hero
  const StaticSkillVo* staticSkillVo1 = nullptr;
  const StaticSkillVo* staticSkillVo2 = nullptr;
  const StaticSkillVo* staticSkillVo3 = nullptr;
  const StaticSkillVo* staticSkillVo4 = nullptr;

  static Prefab::Node Describe();

  void Start() override;
  void OnCheck(SelfCheckBox* box);
  void OnSelectZongZu(int32_t index);
  void OnSelectZhiYe(int32_t index);
  void ShowList();
  void ShowNowHero();
  void OnCellClick(const StaticHeroVo* hero);
  void BtnClick(Engine::GameObject* btn);
  // Skill icon 0 to 3 tapped.
  void OnSkillClick(int32_t index);

  // The candidates the last rebuild kept, in order.
  const std::vector<const StaticHeroVo*>& shown() const { return shown_; }

 private:
  std::vector<const StaticHeroVo*> shown_;
  CellAssets assetHandles_;
  CellAssets skillIcons_;
  std::shared_ptr<HeroVo> unowned_;  // the record the artifact page shows when the hero is not owned
};

}  // namespace Veyrun
