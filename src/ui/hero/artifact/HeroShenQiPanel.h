#pragma once
// The artifact screen (83): one hero's artifact outside the detail screen, with level-up and
// breakthrough by tap (no hold, no one-key, no red dot), its attributes, skill and story. It
// redraws on the hero list (1025).

#include <cstdint>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class CommonNeedResource;
class HeroVo;
struct StaticHeroShenQiUpVo;
struct StaticHeroVo;
struct StaticShenQiVo;

class HeroShenQiPanel : public BasePanel {
 public:
  static constexpr const char* kRowPath = "UI/HeroPanel/HeroShenQiPanel/ShenQiShuXingBar";

  HeroVo* heroVo = nullptr;
  const StaticHeroVo* staticHeroVo = nullptr;
  const StaticShenQiVo* staticShenQiVo = nullptr;
  const StaticHeroShenQiUpVo* staticHeroShenQiUpVo = nullptr;
  const StaticHeroShenQiUpVo* nextHeroShenQiUpVo = nullptr;
  Engine::Ref<Ui::Texture> imgShenQi;
  Engine::Ref<Ui::Label> txtName, txtShotDesc;
  Engine::Ref<Ui::Sprite> imgZhiYe, imgZhenYing;
  Engine::Ref<Ui::Label> txtDuty;
  Engine::Ref<Ui::Sprite> imgProgress;
  Engine::Ref<Ui::Label> txtProgress, txtWeiJie;
  Engine::Ref<Ui::Sprite> imgWeiJie;
  Engine::Ref<Ui::Label> txtSkillName, txtDesc;
  Engine::Ref<Engine::GameObject> objSkillOpen;
  Engine::Color color1{1, 1, 1, 1};
  Engine::Color color2{0.3f, 0.9f, 0.3f, 1};
  Engine::Color colorGrey{0.5f, 0.5f, 0.5f, 1};
  Engine::Ref<Engine::GameObject> groupShengJie, btnShengJie;
  Engine::Ref<CommonNeedResource> needResource1;
  Engine::Ref<Engine::GameObject> groupTuPo, btnTuPo;
  Engine::Ref<CommonNeedResource> needResource2;
  Engine::Ref<Engine::GameObject> btnZhuanJi;
  Engine::Ref<Engine::Transform> tsShuXing;

  static Prefab::Node Describe();
  // The attribute row of this screen.
  static Prefab::Node DescribeRow();

  // Not the base start step: the screen is never marked as started.
  void Start() override;
  void OnDestroy() override;
  void Create(HeroVo* heroVo, const StaticShenQiVo* staticShenQiVo);
  void ShowStatic();
  void ShowView(const Payload& unused);
  void BtnClick(Engine::GameObject* button);

 private:
  bool subscribed_ = false;
  CellAssets rows_;
};

}  // namespace Veyrun
