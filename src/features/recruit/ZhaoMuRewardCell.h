#pragma once
// One card of the single-draw result (a hero, or the fragments a duplicate turns into): its
// picture, name, count, quality frames, race and class badges, the replace button while the
// pool has replacements, and the reveal tween with its quality effect.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DropVo.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class ParticleSystem;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class ChouJiangVo;
class TweenController;
struct StaticHeroVo;
struct StaticItemVo;

class ZhaoMuRewardCell : public Engine::Behaviour {
 public:
  static constexpr float kSkipDuration = 0.01f;

  int32_t index = 0;
  std::shared_ptr<ChouJiangVo> zhaoMuVo;
  DropVo showReward;
  DropVo reward;
  const StaticHeroVo* staticHeroVo = nullptr;
  const StaticItemVo* staticItemVo = nullptr;
  int32_t color = 1;
  std::function<void(const StaticHeroVo*)> onClick;
  std::function<void(int32_t)> onChangeEnd;
  bool changed = false;
  // The quality effect's systems, and their times kept while the card is inactive.
  std::vector<Engine::Ref<Engine::ParticleSystem>> particles;
  std::vector<float> nowEftPlayingTime;

  Engine::Ref<Ui::Texture> imgIcon, imgIconSuiPian;
  Engine::Ref<Engine::GameObject> objSuiPian, objHero;
  Engine::Ref<Ui::Label> txtNum, txtName;
  Engine::Ref<Ui::Sprite> imgColor, imgColor2, imgZhongZu, imgZhiYe;
  Engine::Ref<Engine::GameObject> btnInfo, btnChange;
  Engine::Ref<TweenController> tc;
  Engine::Ref<Engine::Transform> tsEft;
  CellAssets assetHandles;

  static Prefab::Node Describe();
  // The card's children under `root`, a node that already holds the card's script.
  static Prefab::Node Card(Prefab::Node root);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Create(int32_t index, std::shared_ptr<ChouJiangVo> zhaoMuVo, std::function<void(const StaticHeroVo*)> onClick,
              std::function<void(int32_t)> onChangeEnd);
  void ShowView();
  void Play(std::function<void()> onFinish);
  void ResetToBeginning();
  void Skip();
  void Finish();
  void BtnClick(Engine::GameObject* btn);
  // The swap request was sent for this card's hero.
  void ChangeSent();

  static std::string GetColorIcon(int32_t color);
  static std::string GetColorIcon3(int32_t color);
  static std::string GetZhenYingIcon(int32_t zhongzu);
  static std::string GetZhiYeIcon(int32_t duty);
  static std::string GetEffect(int32_t color);

 private:
  bool started_ = false;
};

}  // namespace Veyrun
