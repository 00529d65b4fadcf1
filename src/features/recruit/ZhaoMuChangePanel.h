#pragma once
// Hero replacement (screen 102): the high-quality heroes of the drawn hero's pool, five to a
// row, with race and class filters, the hero chosen in the last swap of this pool marked (and
// put first when it is no candidate), whether each is owned and how many fragments the player
// holds towards its next star. A tap asks to confirm the swap (126), a hero whose fragments
// already cover every remaining star is warned about once a day (105), then the swap request
// goes out and the screen closes. A press held 0.5 s opens the hero's codex page (138).
//
// Beyond the plain rules: the swap is busy until its answer (1035), a refusal notice for the
// draw request, a lost connection or 10 s; while busy no second swap is sent. A swap that did
// not come back (refused, lost, timed out) runs the caller's `swapFailedCallBack`, so the
// result screen can give the card back its replace button.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "features/recruit/DrawTargets.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollView;
class HeroVo;
class SelectGroup;
class SelfCheckBox;
struct StaticHeroVo;

class ZhaoMuChangeCell : public Engine::Behaviour {
 public:
  // Authored.
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtName, txtNum;
  Engine::Ref<Engine::GameObject> objLast;
  Engine::Color huodeColor{0.4f, 1, 0.4f, 1};
  Engine::Color weihuodeColor{0.6f, 0.6f, 0.6f, 1};
  float longPressTime = 0.5f;

  const StaticHeroVo* staticHeroVo = nullptr;
  Engine::Ref<HeroVo> heroVo;
  int32_t lastId = 0;
  int32_t originId = 0;
  std::function<void(int32_t)> callBack;
  float startPressTime = 0;
  Engine::Vector3 startPos;
  CellAssets assetHandles;

  static Prefab::Node Body(const std::string& name);
  // The squared pointer movement since the press, over the UI scale, below which a press stays
  // a tap.
  static constexpr float kMoveLimit = 15;

  void Awake() override;
  void OnDestroy() override;
  void Create(const StaticHeroVo* staticHeroVo, std::function<void(int32_t)> callBack, int32_t lastId,
              int32_t originId);
  void ShowView();
  void OnPress(Engine::GameObject* go, bool pressed);
  void OpenInfo(const Payload& unused);
  void BtnClick();

 private:
  bool StayedPut() const;
  // The long press has come due: the release is no tap, whatever the clock's rounding says.
  bool longPressDue_ = false;
};

// A row: five heroes (null where the row is short), the choose callback, the last-chosen hero
// and the hero being replaced.
struct ZhaoMuChangeRow {
  std::array<const StaticHeroVo*, 5> heros{};
  std::function<void(int32_t)> onChange;
  int32_t lastId = 0;
  int32_t originId = 0;
};

class ZhaoMuChangeBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/ZhaoMuPanel/ZhaoMuChangePanel/ZhaoMuChangeBar";

  Engine::Ref<ZhaoMuChangeCell> cell0, cell1, cell2, cell3, cell4;

  static Prefab::Node Describe();
  // Takes a ZhaoMuChangeRow; anything else is logged and leaves the row empty.
  void Create(const Payload& data) override;
};

class ZhaoMuChangePanel : public BasePanel, public ZhaoMuChangeTarget {
 public:
  static constexpr int kPerRow = 5;
  static constexpr const char* kLastHeroKey = "_ZhaoMuChange_LastHero_";
  static constexpr const char* kMaxStarKey = "_ZhaoMuChange_MaxStar";

  // Authored.
  Engine::Ref<SelfCheckBox> checkAll;
  Engine::Ref<SelectGroup> selectGroupZhongZu;  // button index = race 0..3
  Engine::Ref<SelectGroup> selectGroupZhiYe;    // button index = class 1..7
  Engine::Ref<EndlessScrollView> scrollView;

  int32_t poolId = 0;
  int32_t originId = 0;
  std::function<void()> changedCallBack;
  std::function<void()> swapFailedCallBack;
  int32_t nowZhongZu = -1;
  int32_t nowZhiYe = -1;

  static Prefab::Node Describe();
  // Per-account storage keys.
  static std::string LastHeroKey(int32_t poolId);
  static std::string MaxStarKey();

  void Create(int32_t poolId, int32_t originId, std::function<void()> changedCallBack,
              std::function<void()> swapFailedCallBack) override;
  void Start() override;
  void OnCheck(SelfCheckBox* box);
  void OnSelectZongZu(int32_t index);
  void OnSelectZhiYe(int32_t index);
  void ShowView();
  void OnChange(int32_t id);
  void SendPacket(int32_t id);

  // The candidates of the last rebuild, in order, before the filters (the last-chosen hero
  // first when it is put there), and the stored last-chosen hero it read.
  const std::vector<const StaticHeroVo*>& candidates() const { return candidates_; }
  int32_t lastId() const { return lastId_; }

 private:
  std::vector<const StaticHeroVo*> candidates_;
  int32_t lastId_ = 0;
};

// The swap request in flight, process-wide: one at a time.
class ZhaoMuChangeSwap : public Engine::Behaviour {
 public:
  static constexpr float kTimeoutSeconds = 10;

  // Whether a swap is waiting for its answer.
  static bool Busy();
  // Starts waiting; `failed` runs when the swap is refused, the connection drops or the time
  // runs out.
  static void Begin(std::function<void()> failed);

  std::function<void()> failed;

  void Awake() override;
  void OnDestroy() override;
  void OnAnswer(const Payload& unused);
  void OnNotice(const Payload& unused);
  void OnLost(const Payload& unused);
  void OnTimeout(const Payload& unused);

 private:
  void End(bool done, const char* why);
  bool subscribed_ = false;
};

}  // namespace Veyrun
