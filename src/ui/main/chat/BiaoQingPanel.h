#pragma once
// The emoji picker (screen 3004): the emoji of one type, three to a row on an endless list,
// with a tab per type (a tab's index is the type it shows). Free and unlocked emoji hand their
// row to the chat input; locked ones carry a lock mark and do nothing. The list always ends with
// at least one empty row and has at least four.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/list/EndlessScrollBar.h"
#include "ui/main/chat/ChatPanel.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Assets {
struct Asset;
}
namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun {

class EndlessScrollView;
class SelectGroup;
struct StaticBiaoQingVo;

using BiaoQingChoice = std::function<void(const StaticBiaoQingVo&)>;

// One picker row: up to three emoji (null for an empty cell) and the choice callback.
struct BiaoQingRow {
  std::array<const StaticBiaoQingVo*, 3> vos{};
  BiaoQingChoice cb;
};

class BiaoQingPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/ChatPanel/BiaoQingPanel";
  static constexpr const char* kAtlas = ChatPanel::kAtlas;
  static constexpr int kPerRow = 3;
  static constexpr int kMinRows = 4;
  // The tabs the template carries, each showing the type of its index.
  static constexpr int32_t kTypes[] = {1, 2, 3};

  // Authored.
  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<SelectGroup> selectGroup;

  BiaoQingChoice cb;
  std::function<void()> cbClose;
  int32_t nowType = 1;
  bool move = false;  // a tab change is rebuilding the list

  // `choice` gets each unlocked emoji tapped; `close` runs when the picker closes.
  void Create(std::function<void(const StaticBiaoQingVo&)> choice, std::function<void()> close);
  // The rows of `nowType`; the argument is ignored.
  void ShowView(const Payload& obj = {});
  void OnSelected(int32_t index);
  // The rows for `count` emoji: max(4, ⌈count / 3⌉ + 1).
  static int RowCount(int count);

  void Awake() override;
  void OnDestroy() override;

  static Prefab::Node Describe();
};

class BiaoQingCell : public Engine::Behaviour {
 public:
  static constexpr const char* kEffectRoot = "Effects/BiaoQing/";

  // Authored.
  Engine::Ref<Engine::Transform> tsBiaoQing;
  Engine::Ref<Engine::GameObject> imgLock;

  const StaticBiaoQingVo* staticBiaoQingVo = nullptr;
  BiaoQingChoice cb;
  std::vector<Assets::AssetHandlePtr> assetHandles;

  void Start() override;
  void OnDestroy() override;
  void Create(const StaticBiaoQingVo* vo, BiaoQingChoice choice);
  // Hidden without a row; else the emoji's effect and, unless free or unlocked, the lock.
  void ShowView();
  void BtnClick(Engine::GameObject* btn);
  // What a locked emoji would lead to: nothing.
  void GoGet();
  // Free, or its id is in the unlocked list.
  bool Usable() const;

 private:
  void PlaceEffect(const Assets::Asset* asset, uint32_t serial);
  uint32_t loadSerial_ = 0;  // a load answered after the cell changed its row places nothing
};

class BiaoQingBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/ChatPanel/BiaoQingBar";

  // Authored, three.
  std::vector<Engine::Ref<BiaoQingCell>> cells;

  // Takes a BiaoQingRow; anything else is logged and leaves every cell empty.
  void Create(const Payload& data) override;

  static Prefab::Node Describe();
};

}  // namespace Veyrun
