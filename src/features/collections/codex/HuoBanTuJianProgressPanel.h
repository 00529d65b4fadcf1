#pragma once
// The codex collection progress panel (128): a hero's first-get reward, then its star milestones
// in table order, with the bonus granted so far beside the bonus after the next claim. A claim is
// sent to the server, which decides it; the panel changes only when the codex message arrives, then
// shows the attributes gained and, when nothing is left to claim here, moves on to the first hero
// of the quick guide.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/hero/AttributeVo.h"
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

class HeroIcon;
class HeroVo;
class TuJianHeroVo;
struct StaticHeroVo;
struct StaticTuJianHeroVo;
struct StaticTuJianHeroXingJiVo;

class HuoBanTuJianProgressCell : public Engine::Behaviour {
 public:
  static constexpr int kStars = 5;

  Engine::Ref<Ui::Widget> widget;
  Engine::Ref<Engine::GameObject> objMask;
  std::vector<Engine::Ref<Ui::Sprite>> imgStars;
  Engine::Ref<Ui::Texture> texHero;
  Engine::Ref<Ui::Sprite> imgColor;
  Engine::Ref<Ui::Label> txtName;
  std::vector<Engine::Ref<Ui::Label>> txtAtts;  // life, attack, physical and magic defence
  const StaticHeroVo* staticHeroVo = nullptr;
  const StaticTuJianHeroVo* staticTuJianHeroVo = nullptr;
  const StaticTuJianHeroXingJiVo* staticTuJianHeroXingJiVo = nullptr;
  CellAssets assetHandles;

  static Prefab::Node Describe(const std::string& name);
  // The hero with its first-get row, or with none (masked).
  void Create(const StaticHeroVo* hero, const StaticTuJianHeroVo* row);
  // The hero with a star row: the first-get and star rewards up to that row.
  void CreateXing(const StaticHeroVo* hero, const StaticTuJianHeroXingJiVo* row);
  void ShowView();
  // The attributes the cell sums, merged by code.
  std::vector<AttributeVo> Atts() const;
};

class HuoBanTuJianProgressPanel : public BasePanel {
 public:
  static constexpr int kSpacing = 228;

  const StaticHeroVo* staticHeroVo = nullptr;
  Engine::Ref<HeroVo> heroVo;  // looked up by Create only
  std::shared_ptr<TuJianHeroVo> tuJianHeroVo;
  const StaticTuJianHeroVo* targetHeroVo = nullptr;
  const StaticTuJianHeroXingJiVo* targetHeroXingJiVo = nullptr;

  Engine::Ref<HuoBanTuJianProgressCell> huoBanTuJianProgressCell1, huoBanTuJianProgressCell2;
  Engine::Ref<Engine::GameObject> groupArrow;
  Engine::Ref<Ui::Widget> fitWidget;
  Engine::Ref<Ui::Label> txtProgress;
  Engine::Ref<Engine::GameObject> btnLingQu, btnYiLingQu, redpoint;
  Engine::Ref<Engine::GameObject> groupQuickGuide;
  Engine::Ref<Ui::Widget> widgetQuickGuide;
  std::vector<Engine::Ref<Ui::Widget>> widgetQuickGuides;
  std::vector<Engine::Ref<Engine::GameObject>> btnQuickGuide;
  std::vector<Engine::Ref<HeroIcon>> heroIcons;
  std::vector<int32_t> staticHeroVos;
  bool checkNext = false;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
  // A null hero is logged and changes nothing.
  void Create(const StaticHeroVo* hero);
  void ShowView(const Payload& unused = {});
  void ShowGroupGuide(const Payload& unused = {});
  void BtnClick(Engine::GameObject* clicked);
  void BtnQuickGuideClick(Engine::GameObject* pressed);

 private:
  void Layout(bool both);
  bool listening_ = false;
  // Heroes already logged as having a claimed first-get and no star rows.
  std::vector<int32_t> loggedNoStars_;
};

}  // namespace Veyrun
