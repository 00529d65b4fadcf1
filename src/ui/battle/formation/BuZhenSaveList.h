#pragma once
// The formation screen's side list of the player's saved formations (indexes 1 … 100), two to a
// row as small grid pictures, with an add button after the last one. A tap on a formation makes
// it the edited one (BuZhenSaveChange); in the tower's background run it only copies the saved
// formation into the run's formation 160.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class TweenPosition;
}  // namespace Veyrun::Ui

namespace Veyrun {

class BuZhenVo;
class EndlessScrollView;
class Payload;

// One row: two places (null for an empty one), the row number, the total the add button is
// compared with, and the selected formation index.
struct BuZhenSaveRow {
  std::shared_ptr<BuZhenVo> vos[2];
  int32_t row = 0;
  int32_t total = 0;
  int32_t selected = 0;
};

class BuZhenSaveList : public Engine::Behaviour {
 public:
  static constexpr int32_t kHouTaiIndex = 160;  // the tower background run's formation
  static constexpr int32_t kWuJin = 3;

  // ---- Authored.
  Engine::Ref<Ui::TweenPosition> tp;
  Engine::Ref<EndlessScrollView> scrollView;
  Engine::Ref<Engine::GameObject> labelHouTai;

  bool open = false;  // slid out
  int32_t nowSelectIndex = 1;
  // The rows last drawn.
  std::vector<BuZhenSaveRow> rows;

  static Prefab::Node Describe();
  // The rows of the saved formations as the model holds them.
  static std::vector<BuZhenSaveRow> Rows(int32_t selected);
  // The tower's background run: battle type 3 set up in the background.
  static bool HouTaiRun();

  void PlayTween(bool open);
  void ShowView(const Payload& obj);
  void OnBuZhenSaveChange(const Payload& obj);

  void Start() override;
  void OnDestroy() override;

 private:
  void Listen(bool on);
};

class BuZhenSaveCell : public Engine::Behaviour {
 public:
  static constexpr int32_t kPictureCells = 20;

  // ---- Authored.
  Engine::Ref<Engine::GameObject> btnAdd;
  Engine::Ref<Engine::GameObject> btnName;
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Sprite> imgBg;
  std::vector<Engine::Ref<Ui::Sprite>> imgPoses;
  Engine::Color selectColor1{1, 0.95f, 0.6f, 1};
  Engine::Color selectColor2{1, 0.7f, 0.2f, 1};
  Engine::Color unselectColor1{1, 1, 1, 1};
  Engine::Color unselectColor2{0.7f, 0.7f, 0.7f, 1};

  std::shared_ptr<BuZhenVo> buzhenVo;

  static Prefab::Node Describe(const char* name);
  void Create(std::shared_ptr<BuZhenVo> vo, int32_t index, int32_t totalNum, int32_t nowIndex);
  void BtnClick(Engine::GameObject* clicked);
  // The add button: a new formation at the smallest free index, named through the name dialog.
  static void AddFormation();
  // The name dialog accepted `name` for the new formation `vo`.
  static void OnNewName(const std::shared_ptr<BuZhenVo>& vo, const std::string& name);
  // The formation button in the tower's background run: copies `vo` into formation 160.
  static void CopyToHouTai(const BuZhenVo& vo);

  void Awake() override;
  void Start() override;
};

class BuZhenSaveListBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/BuZhenPanel/BuZhenSaveListBar";

  Engine::Ref<BuZhenSaveCell> cell0;
  Engine::Ref<BuZhenSaveCell> cell1;

  static Prefab::Node Describe();
  void Create(const Payload& obj) override;
};

}  // namespace Veyrun
