#pragma once
// The limited draw's result (114): one card reveals the draw's reward with a glow in its quality
// colour; when it is the target hero, the hero-obtained screen (1003) opens over the one-hero
// show (scene 102). The screen cannot be closed until the reveal has finished.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/DropVo.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class Transform;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class TweenController;
class ZhaoMuRewardSceneBase;
struct StaticHeroVo;
struct StaticItemVo;

class XianDingZhaoMuRewardCell : public Engine::Behaviour {
 public:
  static constexpr float kSkipDuration = 0.01f;

  DropVo reward;
  std::function<void(const DropVo&)> onClick;
  const StaticHeroVo* staticHeroVo = nullptr;
  const StaticItemVo* staticItemVo = nullptr;
  int32_t color = 1;

  Engine::Ref<Engine::GameObject> objHero, objSuiPian, btnInfo;
  Engine::Ref<Ui::Texture> imgIcon, imgIconItem, imgIconSuiPian;
  Engine::Ref<Ui::Label> txtName, txtNum, txtSuiPianNum;
  Engine::Ref<Ui::Sprite> imgColor, imgColor2, imgZhongZu, imgZhiYe;
  Engine::Ref<TweenController> tc;
  Engine::Ref<Engine::Transform> tsEft;
  CellAssets assetHandles;

  static Prefab::Node Describe();
  // The card's children under `root`, a node that already holds the card's script.
  static Prefab::Node Card(Prefab::Node root);

  void Start() override;
  void Create(const DropVo& reward, std::function<void(const DropVo&)> onClick);
  void Play(std::function<void()> onFinish);
  void ResetToBeginning();
  void Skip();
  void Finish();
  void BtnClick(Engine::GameObject* btn);

  static std::string GetColorIcon(int32_t color);
  static std::string GetColorIcon3(int32_t color);
  static std::string GetZhenYingIcon(int32_t zhongzu);
  static std::string GetZhiYeIcon(int32_t duty);
  static std::string GetEffect(int32_t color);

 private:
  void ShowView();
  bool started_ = false;
};

class XianDingZhaoMuResultPanel : public BasePanel {
 public:
  std::vector<DropVo> dropVo;
  int32_t targetHeroId = 0;
  int32_t requestId = 0;  // the notice's request, for the log of an empty answer
  std::function<void()> onDestroy;
  Engine::Ref<ZhaoMuRewardSceneBase> zhaoMuRewardScene;
  Engine::Ref<XianDingZhaoMuRewardCell> zhaoMuRewardCell;
  Engine::Ref<Engine::GameObject> groupSuccess, groupFail;

  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;

  void Create(std::vector<DropVo> dropVo, int32_t targetHeroId, std::function<void()> onDestroy);
  void OnPlayFinish();
  void ShowHeroGet(const StaticHeroVo& hero);
  void OnCellClick(const DropVo& reward);
  bool success() const;

 private:
  bool revealed_ = false;  // the reveal has finished (or there was nothing to reveal)
};

}  // namespace Veyrun
