#pragma once
// The battle test bench (screen 1920): two teams on a 40-cell grid (cells 0-19 camp 1, 20-39
// camp 2), run as a rendered test battle, against the enemies of a tower or daily-dungeon
// template, or as a replay of "SendJsonToServer.txt" in the persistent data folder. Heroes come
// from the hero list into a clicked empty cell and move by drag; a drop off the grid (or past
// its 40 cells) empties the dragged cell.
//
// The settings live in BattleCeShiModel: the record is loaded when the bench starts and saved,
// with the two level fields, when it goes. The headless test components run the virtual battle
// and the bulk and strength tests; their buttons do nothing while they are absent.

#if VEYRUN_DEV_TOOLS

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/BasePanel.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Input;
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class BattleCeShiModel;
class BattleShuLiangCeShi;
class CeShiPVPHeroList;
class CeShiPvPItem;
class CeShiSetDataComponent;
class CeShiTiBuItem;
class GuDingZhenRongCeShi;
class SelfCheckBox;
struct CeShiHeroVo;
struct StaticBattleEnemyVo;
struct StaticHeroVo;

class CeShiPVPPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/CeShiPVPPanel/CeShiPVPPanel";
  static constexpr int32_t kCells = 40;
  static constexpr int32_t kRandomSeed = 7869786;
  static constexpr int32_t kMeiRiTemplateBase = 500000;
  static constexpr const char* kReplayFile = "SendJsonToServer.txt";
  static constexpr const char* kOn = "当前开启";
  static constexpr const char* kOff = "当前关闭";
  static Prefab::Node Describe();

  // The open bench, or none.
  static Engine::Ref<CeShiPVPPanel> instance;

  // ---- Authored.
  std::vector<Engine::Ref<CeShiPvPItem>> ceShiPvPItems;
  Engine::Ref<Ui::Input> txtGuanKaLv;
  Engine::Ref<Ui::Input> txtFuBenBoss;
  Engine::Ref<Ui::Label> txtShowPveDesc;
  Engine::Ref<CeShiSetDataComponent> setDataComponent;
  Engine::Ref<CeShiPVPHeroList> ceShiPVPHeroList;
  Engine::Ref<Engine::GameObject> panelSelectObj;
  Engine::Ref<Ui::Texture> tempIcon;
  Engine::Ref<Engine::Transform> leftAnchor;
  Engine::Ref<Engine::Transform> bottomAnchor;
  Engine::Ref<SelfCheckBox> checkIfBoss;
  Engine::Ref<SelfCheckBox> checkIfPVE;
  Engine::Ref<SelfCheckBox> checkIfZiDong;
  Engine::Ref<SelfCheckBox> checkIfWuDi;
  Engine::Ref<SelfCheckBox> checkIfManNu;
  Engine::Ref<Ui::Label> txtIfBoss;
  Engine::Ref<Ui::Label> txtIfPVE;
  Engine::Ref<Ui::Label> txtIfZiDong;
  Engine::Ref<Ui::Label> txtIfWuDi;
  Engine::Ref<Ui::Label> txtIfManNu;
  Engine::Ref<Engine::GameObject> btnLeave;
  Engine::Ref<Engine::GameObject> btnStart;
  Engine::Ref<Engine::GameObject> btnXuNiTiaoZhan;
  Engine::Ref<Engine::GameObject> btnCloseSelect;
  Engine::Ref<Engine::GameObject> btnShuaXinGuanKa;
  Engine::Ref<Engine::GameObject> btnSuiJiPVP;
  Engine::Ref<Engine::GameObject> btnAddBaZi;
  Engine::Ref<Engine::GameObject> btnOpenSet;
  Engine::Ref<Engine::GameObject> btnClearAll;
  Engine::Ref<Engine::GameObject> btnQiangDuCeShi;
  Engine::Ref<Engine::GameObject> btnBugCeShi;
  Engine::Ref<Engine::GameObject> btnLuBao;
  Engine::Ref<Engine::GameObject> btnPVPLuBao;

  // ---- The headless virtual battle and bulk test, and the strength test; their buttons are
  // inert while these are unset.
  Engine::Ref<BattleShuLiangCeShi> bugNumCs;
  Engine::Ref<GuDingZhenRongCeShi> ceShiCs;

  // ---- State.
  // A line-up line ("随机数" seed "布阵:" and "#id|cell" slots) that the random button restores
  // instead of drawing; the bench only ever empties it.
  std::string chunShuJu_JiLu;
  int32_t remSuiJiShu = 0;
  // A headless run was started; never cleared while the bench lives.
  bool inBattleXuNi = false;
  int32_t nowSelPos = -1;
  int32_t nowSelTiBuID = -1;
  bool ifTiBu = false;
  bool ifInBuildMoveState = false;
  Engine::Ref<CeShiPvPItem> tempSelectItem;
  int32_t nowLinePosId = -1;
  Engine::Vector3 tempCanvas_C_V3;
  float uiScreenScale = 1;
  Engine::Vector3 uiV3;
  Engine::Vector3 tempMousePos;
  // Another test panel covers the bench: pointer moves and releases are not handled.
  bool ifHadBeZheZhao = false;

  // ---- Engine and panel steps.
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // ---- Called by the cells, the list and the other test panels.
  void ChangeNowSelectItem(CeShiPvPItem* cell);
  // Puts the hero into the cell waiting for one.
  void ShangChang(std::shared_ptr<const StaticHeroVo> staticHeroVo);
  void StartSelectLineItem(CeShiPvPItem* cell);
  // Cancels a drag under way.
  void ClearOldSelectItem();
  // A substitute slot asks to be chosen; it does nothing.
  void ChangeNowSelectTiBu(CeShiTiBuItem* item);
  // Opens the attribute screen (1921) on the slot.
  void OpenShuXing(std::shared_ptr<CeShiHeroVo> ceShiHeroVo);

  // ---- Operations of the buttons.
  void BtnClick(Engine::GameObject* button);
  void OnCheckUpdateState(SelfCheckBox* box);
  void UpdateWuJinGuanKa();
  void TryStartStaticBattleEnemy();
  void UpdateTheCeShiBuildList();
  void YiJianShangZhen();
  void TianJiaBaZi();
  void YiJianBuZhenDuQu();
  void YiJianMoBan();
  void PlayTheVideo(bool ifPvp);

 private:
  // The template of the stored or typed level: a tower level wins over a dungeon number.
  struct PveChoice {
    int32_t level = 0;    // tower level found, else 0
    int32_t dungeon = 0;  // dungeon number found, else 0
    int32_t battleId = -1;
    const StaticBattleEnemyVo* enemies = nullptr;
  };
  PveChoice FindPve(int32_t level, int32_t dungeon) const;
  // Applies a choice to the fields and the model and shows its enemies in cells 20-39.
  void ApplyPve(const PveChoice& choice);
  void CreateShowAboutPVE();
  void ShowTemplate(const StaticBattleEnemyVo* enemies);
  void EmptyCells(int32_t from, int32_t to);
  CeShiPvPItem* Cell(int32_t index) const;
  void SetField(const Engine::Ref<Ui::Input>& field, const std::string& text);
  std::string FieldText(const Engine::Ref<Ui::Input>& field) const;
  void StorePveFields() const;
  void EndDrag();
  void ShowSwitches();
  // The enemy battle or the test battle: the line-up line, the log, the bench closes, the battle opens.
  void StartShownBattle();
  void ShowHeroList(bool shown);
  // Rebuilds the camp lists; false with `tip` shown when a camp is empty.
  bool ListsReady(const char* tip);
};

}  // namespace Veyrun

#endif
