#pragma once
// The test bench's level picker (screen 1922), its template rows and its enemy cells. The bench
// carries them dormant: nothing opens the picker and nothing fills its list.

#if VEYRUN_DEV_TOOLS

#include <cstdint>
#include <optional>
#include <vector>

#include "base/BoundCallback.h"
#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/battle/BattleEnemyTables.h"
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
class SelectGroup;

// A row's data: the template and the callback that gets its id (a whole number).
struct CeShiPVERow {
  std::optional<StaticBattleEnemyVo> guanKaVo;
  CallBackFunctionWithObject callBack;
};

class CeShiPVESelectPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/CeShiPVPPanel/CeShiPVESelectPanel";
  static Prefab::Node Describe();

  // Authored.
  Engine::Ref<Ui::Label> txtShowNowGuanKaID;
  Engine::Ref<SelectGroup> selectGroupType;
  Engine::Ref<EndlessScrollView> scrollView;

  int32_t nowType = 0;
  std::vector<StaticBattleEnemyVo> guanKaVoList;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // Stores the type and shows it.
  void OnSelectType(int32_t index);
  // Does nothing: the picker is never filled.
  void ShowView();
  void ClickHeroCell(const Payload& object);
};

class CeShiPVEHeroBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/CeShiPVPPanel/CeShiPVEHeroBar";
  static Prefab::Node Describe();

  // Authored.
  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> txtDesc;

  std::optional<StaticBattleEnemyVo> guanKaVo;
  CallBackFunctionWithObject callBack;

  void Start() override;
  void OnDestroy() override;
  // Takes a CeShiPVERow; anything else is logged and leaves the row empty.
  void Create(const Payload& data) override;
  // A click on the row itself hands the template id to the callback.
  void BarBtnClick(Engine::GameObject* button);
};

// An enemy cell of a template, placed as a bench grid cell.
class CeShiPveItem : public Engine::Behaviour {
 public:
  static Prefab::Node Describe();

  // Authored.
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Ui::Label> txtHeroName;

  int32_t posId = -1;
  // The enemy row shown, -1 for none.
  int32_t nowTemplateID = -1;
  std::optional<EnemyBuZhenVo> enemybzVo;

  void Start() override;
  // Places the cell and empties it.
  void Create(int32_t cell);
  // With an entry whose enemy has a row: its name and icon; with an entry without one: empty but
  // the entry held; with none: empty.
  void ShowView(const EnemyBuZhenVo* entry);
  // Opens the enemy attribute screen (1923) for an entry with a row.
  void BtnClick(Engine::GameObject* btn);

 private:
  CellAssets assets_;
};

}  // namespace Veyrun

#endif
