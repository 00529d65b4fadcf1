#pragma once
// The forging hall's result screens: one reward (69), whose new exhibit flies away once its show
// has closed; and ten cards (70) revealed one after another, the chain stopping at every new
// exhibit until its show has closed, with skip and draw-again.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "core/DropVo.h"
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
class TweenPosition;
class TweenScale;
}  // namespace Veyrun::Ui
namespace Veyrun::Engine {
class Transform;
}

namespace Veyrun {

class CommonResourceCell;
class DropItem;
class TweenController;
struct StaticChouJiangVo;

class DaZaoGuanRewardPanel : public BasePanel {
 public:
  float deleteTime = 2;
  Engine::Ref<Engine::GameObject> btnPlay;
  Engine::Ref<DropItem> dropItem;
  Engine::Ref<Ui::TweenPosition> tp;
  Engine::Ref<Ui::TweenScale> ts;
  Engine::Ref<Engine::Transform> tsChenLiePin;
  DropVo dropVo;

  static Prefab::Node Describe();
  void Start() override;
  void OnDestroy() override;
  void Create(const DropVo& drop);
  void ShowView();
  void BtnClick(Engine::GameObject* btn);
  void OnPnClose(const Payload& closed);
  void CloseNow(const Payload& unused);

 private:
  void ListenClose(bool on);
  bool listening_ = false;
  bool flying_ = false;
};

// One card of the ten results.
class DaZaoGuanTenRewardCell : public Engine::Behaviour {
 public:
  static constexpr float kSkipDuration = 0.01f;
  Engine::Ref<Engine::GameObject> btnInfo, txtNumObject;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Sprite> imgColor, imgColor2;
  Engine::Ref<Ui::Label> txtName, txtNum;
  Engine::Ref<TweenController> tc;
  Engine::Ref<Engine::Transform> tsEft;
  std::optional<DropVo> dropVo;
  int32_t color = 1;
  std::function<void(const DropVo&)> onClick;
  CellAssets assetHandles;
  // Whether the drop names an exhibit with a table row (a card the chain may stop at).
  bool exhibit = false;

  static Prefab::Node Describe(const std::string& name);
  void Start() override;
  void Create(const DropVo* drop, std::function<void(const DropVo&)> click);
  void Fill();
  void Play(std::function<void()> finished);
  void Skip();
  void OnClick();
  void OnDestroy() override;
};

class DaZaoGuanTenRewardPanel : public BasePanel {
 public:
  static constexpr int kCards = 10;
  static constexpr int32_t kGuideStepNoEnd = 16;

  std::vector<Engine::Ref<DaZaoGuanTenRewardCell>> items;
  int32_t nowIndex = 0;
  bool blClose = false;
  Engine::Ref<TweenController> tc;
  Engine::Ref<Engine::GameObject> tcObject, btnSkip, btnOne, btnTen, ptDaZao;
  Engine::Ref<Ui::Label> txtOne, txtTen;
  Engine::Ref<CommonResourceCell> danchouquanCell;
  std::vector<DropVo> dropVos;
  int32_t zhaomuId1 = 3, zhaomuId2 = 4;
  const StaticChouJiangVo* staticChouJiangVo1 = nullptr;
  const StaticChouJiangVo* staticChouJiangVo10 = nullptr;

  static Prefab::Node Describe();
  void Start() override;
  void OnDestroy() override;
  void Create(std::vector<DropVo> drops, int32_t id1, int32_t id2);
  void PlayNext();
  void OnCardFinished();
  void OnPnClose(const Payload& closed);
  void BtnClick(Engine::GameObject* btn);
  void OnCellClick(const DropVo& drop);
  // The background closes the screen only once the chain has ended.
  void ClickCloseBg(Engine::GameObject* goObj) override;
  // The cards that show a result: min(cards, results).
  int32_t CardCount() const;

 private:
  void ListenClose(bool on);
  void Draw(int32_t id);
  bool listening_ = false;
};

}  // namespace Veyrun
