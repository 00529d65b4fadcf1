#pragma once
// The title screen: tabs by title group, one row per title of the shown group (owned first, the
// new and then the worn one leading), the worn title's badge on top, and the wear and take-off
// buttons for the chosen title. Nothing changes on the client until the title answer (1086).

#include <cstdint>
#include <functional>
#include <memory>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class ChengHaoVo;
class EndlessScrollView;
class SelectGroup;
struct StaticChengHaoVo;

// What one title row is made with.
struct ChengHaoBarData {
  std::shared_ptr<const StaticChengHaoVo> staticChengHaoVo;
  std::function<void(int32_t id)> cb;
};

class ChengHaoBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/ChengHaoPanel/ChengHaoBar";

  std::shared_ptr<const StaticChengHaoVo> staticChengHaoVo;
  std::shared_ptr<ChengHaoVo> chengHaoVo;  // null: not owned
  std::function<void(int32_t id)> cb;

  // Authored.
  Engine::Ref<Engine::Transform> tsChengHao;
  Engine::Ref<Ui::Label> txtDesc;
  Engine::Ref<Engine::GameObject> objNew;
  Engine::Ref<Engine::GameObject> objNow;
  Engine::Ref<Engine::GameObject> objWeiHuoDe;
  Engine::Ref<Engine::GameObject> objSelect;
  Engine::Ref<Engine::GameObject> btnGoChengJiu;
  CellAssets assetHandles;

  static Prefab::Node Describe();
  // An owned title's level-up text with "(level/level+1)", else its plain description.
  static std::string DescOf(const StaticChengHaoVo& row, const ChengHaoVo* owned);

  void Start() override;
  // Takes a ChengHaoBarData; anything else is logged and leaves the row as it was.
  void Create(const Payload& data) override;
  void ShowView();
  void SetSelect(int32_t id);
  // A tap on the row: an owned title loses its new mark and is chosen.
  void BtnClick(Engine::GameObject* clicked) override;
  void BtnGoChengJiu(Engine::GameObject* clicked);
};

class ChengHaoPanel : public BasePanel {
 public:
  // The title chosen on the title screen; 0 none. Reset when a title screen wakes.
  static int32_t nowChoose;

  int32_t nowType = 0;

  // Authored.
  Engine::Ref<SelectGroup> selectGroup;
  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<Engine::Transform> tsNowChengHao;
  Engine::Ref<Engine::GameObject> objNoChengHao;
  Engine::Ref<Engine::GameObject> btnPeiDai;
  Engine::Ref<Engine::GameObject> btnXieXia;
  Engine::Ref<Engine::Transform> topPoint;
  Engine::Ref<Engine::Transform> bottomPoint;
  CellAssets assetHandles;

  static Prefab::Node Describe();
  // Owned before not owned; among owned: new first, then the worn one, then lower id; among the
  // others lower id.
  static bool Sort(const StaticChengHaoVo& a, const StaticChengHaoVo& b);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnSelect(int32_t index);
  void ShowView(const Payload& unused = {});
  void ShowNowChengHao(const Payload& unused = {});
  void SetSelect(int32_t index);
  void BtnClick(Engine::GameObject* clicked);

 private:
  bool listening_ = false;
};

}  // namespace Veyrun
