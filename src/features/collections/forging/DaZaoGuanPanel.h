#pragma once
// The forging hall (31, and the second hall 33 with its own draw ids): exhibits drawn with raw
// stones one or ten at a time, a stone shortfall bought with diamonds after a question, the free
// ten-draw while the server's counter allows it, the forging animation and the result screens.
//
// A draw request is owed an answer: the mask and `ifClick` are released by the result, by a
// refusal notice for the draw, by a lost connection, or after `kAnswerWait` seconds.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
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
}  // namespace Veyrun::Ui
namespace Veyrun::Engine {
class SkeletonAnimation;
}

namespace Veyrun {

class ChenLiePinVo;
class ChouJiangVo;
class CommonResourceCell;
struct StaticChouJiangVo;

namespace Forging {

// The notice of a draw's result carries this request id; its `param1` names the draw id.
constexpr int32_t kResultRequestId = 6;
constexpr int32_t kBaoDiTimes = 20;
constexpr const char* kNoDiamondTip = "钻石不足。";

// What a draw costs with `owned` stones: by stones, or `price` diamonds for `stones` stones.
struct DrawCost {
  bool byStones = false;
  int64_t price = 0;
  int64_t stones = 0;
};
// A single draw short of stones buys one whole draw; a ten-draw buys the draws the stones do not
// cover. A row whose `num` is 0 cannot be paid by stones: the whole draw is offered.
DrawCost CostOf(const StaticChouJiangVo& row, int64_t owned, bool single);
// "陈列品原石不足，是否立即消耗<price>钻石购买<stones>颗陈列品原石并打造"
std::string ShortfallText(int64_t price, int64_t stones);
// Runs `action` at once when the stones pay, else after the diamond question and check.
void PayThen(const StaticChouJiangVo* row, int64_t owned, bool single, std::function<void()> action);
// Sends the draw; false when nothing was sent.
bool SendDraw(int32_t id);
// The draw row of that id; null (logged) without one.
const StaticChouJiangVo* DrawRow(int32_t id);
// The exhibit show (2016) for `vo`, with no close callback.
void OpenShow(std::shared_ptr<ChenLiePinVo> vo);

}  // namespace Forging

// One recent exhibit of the hall: filled with an exhibit, empty and inert without one.
class DaZaoGuanPackageCell : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/DaZaoGuanPanel/DaZaoGuanPackageCell";
  Engine::Ref<Engine::GameObject> objActive, objInactive, objNew, btn;
  Engine::Ref<Ui::Sprite> imgBg;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtName;
  std::shared_ptr<ChenLiePinVo> chenLiePinVo;
  CellAssets assetHandles;

  static Prefab::Node Describe(const std::string& name);
  void Start() override;
  void Create(std::shared_ptr<ChenLiePinVo> vo);
  void OnClick();
  void OnDestroy() override;
};

class DaZaoGuanPanel : public BasePanel {
 public:
  static constexpr float kAnswerWait = 10;
  static constexpr int kPackageCells = 6;
  // The raw-stone item the stone cell counts, as the screen asset configures it.
  static constexpr int32_t kStoneItem = 10030;

  // A draw sent from the hall or from the ten results is under way; one for the process.
  static bool ifClick;

  // Settings the screen asset may override.
  int32_t ChouJiangId = 2;
  int32_t ZhaoMuId1 = 3;
  int32_t ZhaoMuId2 = 4;
  float danchouDelay = 1;
  float shilianDelay = 2;

  Engine::Ref<Engine::GameObject> objMask, btnOne, btnTen, btnInfo, btnChenLiePin, btnShop, btnActive, btnReturnActive,
      ptDaZao;
  Engine::Ref<Ui::Label> txtBaoDi, txtOne, txtTen;
  Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation;
  Engine::Ref<CommonResourceCell> danchouquanCell;
  std::vector<Engine::Ref<DaZaoGuanPackageCell>> packageCells;

  std::shared_ptr<ChouJiangVo> chouJiangVo;
  const StaticChouJiangVo* staticChouJiangVo1 = nullptr;
  const StaticChouJiangVo* staticChouJiangVo10 = nullptr;

  // The first hall (31) or the second (33, draw ids 5 and 6).
  static Prefab::Node Describe(int32_t panelId);

  void Start() override;
  void OnDestroy() override;
  void ShowLabels(const Payload& unused);
  void ShowPackage(const Payload& unused);
  void BtnClick(Engine::GameObject* btn);
  void OnSuccess(const Payload& unused);
  void OnNetDrop(const Payload& unused);
  void OnAnswerTimeout(const Payload& serial);
  void OpenSingle(const Payload& drop);
  void OpenTen(const Payload& drops);
  int64_t Stones() const;

 private:
  void Listen(bool on);
  void Sent();
  void Release(const char* why);
  void Play(const char* name, bool loop);

  bool listening_ = false;
  int32_t serial_ = 0;
};

}  // namespace Veyrun
