#pragma once
// The hero-obtained screen (1003): a hero just received, with its name art, name, voice actor,
// race and class badges, quality frames, up to four skills and a details button; optionally the
// fragments a duplicate turned into. One hero at a time (`Create`: the caller owns the 3D show
// behind it) or a queue of heroes and fragments shown one after another (`CreateItem`: the screen
// owns the show and closes after the last entry). When destroyed it runs `destroyCallBack`, then
// raises PnClose with itself.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DropVo.h"
#include "features/recruit/DrawTargets.h"
#include "framework/ui/BasePanel.h"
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

class ZhaoMuRewardSceneBase;
struct StaticHeroVo;
struct StaticSkillVo;

class HeroGetPanel : public BasePanel, public HeroGetTarget {
 public:
  static constexpr const char* kHighSound = "UI/27-ck-ck";
  static constexpr const char* kSound = "UI/26-hdjs";
  static constexpr int32_t kHeroType = 8;

  // Authored.
  Engine::Ref<Ui::Texture> imgName;
  Engine::Ref<Ui::Label> txtName, txtCV, txtZhongZu, txtZhiYe;
  Engine::Ref<Ui::Sprite> imgZhongZu, imgZhiYe, imgColor, imgColor2;
  Engine::Ref<Engine::GameObject> groupHuoDe;
  Engine::Ref<Engine::GameObject> objSuiPian;
  Engine::Ref<Ui::Texture> imgSuiPianIcon;
  Engine::Ref<Ui::Label> txtSuiPianNum;
  Engine::Ref<Engine::GameObject> btnXiangQing;
  Engine::Ref<Ui::Widget> groupSkill;
  Engine::Ref<Ui::Texture> skill1, skill2, skill3, skillShenQi;
  // Active, passive 1, passive 2, artifact.
  std::vector<Engine::Ref<Ui::Widget>> skillWidgets;

  // A copy of the hero shown; empty before the first.
  std::shared_ptr<const StaticHeroVo> staticHeroVo;
  std::vector<DropVo> nextList;
  std::function<void()> destroyCallBack;
  std::array<std::shared_ptr<const StaticSkillVo>, 4> staticSkillVos;
  // Queue use only: the show this screen made and destroys.
  Engine::Ref<ZhaoMuRewardSceneBase> zhaoMuRewardScene;
  // Every picture of the hero shown; a later entry's show drops the loads of an earlier one.
  CellAssets loads;

  static Prefab::Node Describe();
  static std::string GetColorIcon(int32_t color);
  static std::string GetColorIcon2(int32_t color);
  static std::string GetZhenYingIcon(int32_t zhongzu);
  static std::string GetZhiYeIcon(int32_t duty);

  void Start() override;
  void OnDestroy() override;
  void ClickCloseBg(Engine::GameObject* goObj) override;

  void Create(const StaticHeroVo* hero, std::function<void()> destroyCallBack, bool showHuoDe,
              bool showSuiPian) override;
  void CreateItem(std::vector<DropVo> dropHeros, std::function<void()> destroyCallBack);
  void ShowView();
  void ShowNext();
  void OnClickNext();
  void BtnClick(Engine::GameObject* btn);
  // The fragment group with the hero's fragment icon and "x" + count.
  void ShowSuiPian(int64_t count);

 private:
  void OnSceneLoaded(Engine::GameObject* scene);

  bool queued_ = false;
  bool sceneRequested_ = false;
};

}  // namespace Veyrun
