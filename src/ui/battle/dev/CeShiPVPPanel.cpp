/*
 * Runs the battle test bench: a grid of cells holds two camps of heroes, and the buttons fill the
 * grid, start battles or play replays. Cells are filled by hand through ChangeNowSelectItem(), the
 * hero list and ShangChang(), by dragging, at random, from a recorded text, or from a level's
 * enemy template. The cells are the working state; UpdateTheCeShiBuildList() copies them into the
 * two camps of BattleCeShiModel, which must happen before a battle reads that model. FindPve() and
 * ApplyPve() set ceShiPveBattleId, and its value decides whether the start button fights a
 * template or the second camp. Start() restores the saved model and OnDestroy() saves it.
 */
#include "ui/battle/dev/CeShiPVPPanel.h"

#if VEYRUN_DEV_TOOLS

#include <filesystem>
#include <limits>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>

#include "base/HotFix.h"
#include "base/TextScan.h"
#include "base/LocalStorage.h"
#include "base/NumberParse.h"
#include "battle/space/BatTool.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/formation/BattleCeShiModel.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/exploration/TowerTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/dev/CeShiBalanceRuns.h"
#include "ui/battle/dev/CeShiPVPHeroList.h"
#include "ui/battle/dev/CeShiPvPItem.h"
#include "ui/battle/dev/CeShiSetDataComponent.h"
#include "ui/battle/dev/CeShiShuXingPanel.h"
#include "ui/battle/dev/CeShiTiBuItem.h"
#include "ui/battle/formation/BattleStartTool.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun {

// Claimed in Awake() and given up in OnDestroy(); the hero list reaches the bench through it.
Engine::Ref<CeShiPVPPanel> CeShiPVPPanel::instance;

namespace {

using Engine::Debug;
using P = CeShiPVPPanel;

constexpr const char* kTipNoHeroes = "上阵伙伴不能为0";
constexpr const char* kTipNoHeroesForTest = "随机测试时不能没有上阵角色";
constexpr const char* kTipNoPve = "没有可用的PVE战斗表格敌人关卡";
// Where the drag icon waits while nothing is dragged.
constexpr Engine::Vector3 kIconParked{-700, 0, 0};
// The random line-up: seven heroes a camp, at most 50 draws a camp; cells 19 and 39 never.
constexpr int32_t kRandomPerCamp = 7;
constexpr int32_t kRandomDraws = 50;
// A line-up line: the seed part, then up to 14 slots.
constexpr size_t kLineUpParts = 14;
// The practice targets and the target team are hero 1.
constexpr int32_t kTargetHero = 1;

BattleCeShiModel* Bench() { return ModelOf(&ModelSet::battleCeShiModel); }
const StaticDataPool* TablesNow() { return StaticDataPool::instance; }

void Tip(std::string_view text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

// A field that holds no whole number reads 0.
int32_t WholeOr0(std::string_view text) {
  // Zero also means "no level" to FindPve(), so an unusable text and a typed 0 end the same way.
  int32_t value = 0;
  return NumberParse::Int32(text, value) ? value : 0;
}

// Null when the tables are not loaded or the id is unknown. Callers either stop there or pass the
// null on to ShowView(), which empties the cell.
std::shared_ptr<const StaticHeroVo> HeroRow(int32_t id) {
  const StaticDataPool* tables = TablesNow();
  if (!tables || !tables->staticHeroPool) return nullptr;
  const StaticHeroVo* row = tables->staticHeroPool->GetStaticDataVo(id);
  return row ? tables->staticHeroPool->Hold(row) : nullptr;
}

std::string Without(std::string text, std::string_view part) {
  // Each search starts again from the front, so a match formed by an erase goes too: taking "ab"
  // out of "aabb" leaves nothing. `part` must not be empty, since an empty match erases nothing
  // and the loop would not end.
  for (size_t at; (at = text.find(part)) != std::string::npos;) text.erase(at, part.size());
  return text;
}

// The switch boxes with their labels and the model flags they set.
struct Switch {
  // Member pointers let one table serve the binding in Start(), the display in ShowSwitches() and
  // the clicks in OnCheckUpdateState(), so the three cannot drift apart.
  Engine::Ref<SelfCheckBox> P::*box;
  Engine::Ref<Ui::Label> P::*label;
  bool BattleCeShiModel::*flag;
};
// The table holds the pairing, not the names: checkIfManNu, for one, sets ceShiIfWuXianHuoLi.
constexpr Switch kSwitches[] = {
    {&P::checkIfBoss, &P::txtIfBoss, &BattleCeShiModel::ceShiIfBOSS},
    {&P::checkIfPVE, &P::txtIfPVE, &BattleCeShiModel::ceShiIfPVE},
    {&P::checkIfZiDong, &P::txtIfZiDong, &BattleCeShiModel::ceShiIfZiDong},
    {&P::checkIfWuDi, &P::txtIfWuDi, &BattleCeShiModel::ceShiIfWuDi},
    {&P::checkIfManNu, &P::txtIfManNu, &BattleCeShiModel::ceShiIfWuXianHuoLi},
};

// Start() binds clicks from this list; a new button needs an entry here as well as a branch in
// BtnClick().
constexpr Engine::Ref<Engine::GameObject> P::*kButtons[] = {
    &P::btnLeave,   &P::btnStart,   &P::btnXuNiTiaoZhan, &P::btnCloseSelect, &P::btnShuaXinGuanKa,
    &P::btnSuiJiPVP, &P::btnAddBaZi, &P::btnOpenSet,      &P::btnClearAll,    &P::btnQiangDuCeShi,
    &P::btnBugCeShi, &P::btnLuBao,   &P::btnPVPLuBao,
};

// Reading at the start and storing both build the keys here, so the two sides agree.
std::string GuanKaKey() { return std::string(BattleCeShiModel::ceShiKey) + "guanKaId"; }
std::string FuBenKey() { return std::string(BattleCeShiModel::ceShiKey) + "fubenBatId"; }

}  // namespace

Prefab::Node CeShiPVPPanel::Describe() {
  VEYRUN_HOTFIX(&CeShiPVPPanel::Describe);
  using namespace Prefab;
  auto button = [](const char* name, const char* text, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
    return std::move(Node(name).At(x, y).Add(Sprite().Size(150, 56)).Add(Button()).Bind(field).Children({
        Node("Label").Add(Label(text).Size(140, 40)),
    }));
  };
  auto check = [](const char* name, const char* text, float y, Engine::Ref<SelfCheckBox> P::*box,
                  Engine::Ref<Ui::Label> P::*label) {
    return std::move(Node(name)
                         .At(315, y)
                         .Add(Sprite().Size(60, 40))
                         .Add(BoxCollider({60, 40, 0}))
                         .Add(Script<SelfCheckBox>(), box)
                         .Children({
                             Node("select").Add(Sprite().Size(30, 30)).Bind(&SelfCheckBox::select),
                             Node("noSelect").Add(Sprite().Size(30, 30)).Bind(&SelfCheckBox::noSelect),
                             Node("name").At(0, 28).Add(Label(text).Size(80, 24)),
                             Node("txtState").At(0, -30).Add(Label().Size(80, 24), label),
                         }));
  };
  auto field = [](const char* name, float x, float y, Engine::Ref<Ui::Input> P::*input) {
    return std::move(Node(name).At(x, y).Add(Sprite().Size(140, 50)).Add(Input(), input).Children({
        Node("Label").Add(Label().Size(130, 40)),
    }));
  };
  Node grid = std::move(Node("grid").Children({CeShiPvPItem::Describe().Repeat(kCells)}));
  // Bound in ascending order, because Cell() takes the position in ceShiPvPItems as the cell
  // number.
  for (int32_t i = 0; i < kCells; ++i) grid.BindAt("item" + std::to_string(i), &P::ceShiPvPItems);
  return Node("CeShiPVPPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& bench) {
        bench.panelIdString = "CeShiPVPPanel";
        bench.intPanelId = PANEL_ID::CeShiPVPPanel;
        bench.useDestroyTween = false;
      }))
      .BindAt("setDataComponent", &P::setDataComponent)
      .Children({
          Node("leftAnchor").At(-360, 0).Bind(&P::leftAnchor),
          Node("bottomAnchor").At(0, -640).Bind(&P::bottomAnchor),
          Node("bench").Children({
              std::move(grid),
              field("txtGuanKaLv", -250, 560, &P::txtGuanKaLv),
              field("txtFuBenBoss", -90, 560, &P::txtFuBenBoss),
              Node("txtShowPveDesc").At(-170, 500).Add(Label().Size(300, 36), &P::txtShowPveDesc),
              button("btnShuaXinGuanKa", "刷新关卡", 80, 560, &P::btnShuaXinGuanKa),
              button("btnLeave", "离开", 290, 590, &P::btnLeave),
              button("btnStart", "开始战斗", -270, -420, &P::btnStart),
              button("btnXuNiTiaoZhan", "虚拟战斗", -90, -420, &P::btnXuNiTiaoZhan),
              button("btnSuiJiPVP", "随机布阵", 90, -420, &P::btnSuiJiPVP),
              button("btnAddBaZi", "添加靶子", 270, -420, &P::btnAddBaZi),
              button("btnOpenSet", "设置", -270, -490, &P::btnOpenSet),
              button("btnClearAll", "清空", -90, -490, &P::btnClearAll),
              button("btnQiangDuCeShi", "强度测试", 90, -490, &P::btnQiangDuCeShi),
              button("btnBugCeShi", "数量测试", 270, -490, &P::btnBugCeShi),
              button("btnLuBao", "PVE录像", -90, -560, &P::btnLuBao),
              button("btnPVPLuBao", "PVP录像", 90, -560, &P::btnPVPLuBao),
              check("checkIfBoss", "BOSS", 400, &P::checkIfBoss, &P::txtIfBoss),
              check("checkIfPVE", "PVE", 320, &P::checkIfPVE, &P::txtIfPVE),
              check("checkIfZiDong", "自动", 240, &P::checkIfZiDong, &P::txtIfZiDong),
              check("checkIfWuDi", "无敌", 160, &P::checkIfWuDi, &P::txtIfWuDi),
              check("checkIfManNu", "满怒", 80, &P::checkIfManNu, &P::txtIfManNu),
              Node("tempIcon").At(kIconParked).Add(Texture().Size(80, 80), &P::tempIcon),
          }),
          Node("panelSelectObj")
              .Bind(&P::panelSelectObj)
              .BindAt("ceShiPVPHeroList", &P::ceShiPVPHeroList)
              .Children({
                  CeShiPVPHeroList::Describe(),
                  button("btnCloseSelect", "关闭", 290, 300, &P::btnCloseSelect),
              }),
          CeShiSetDataComponent::Describe().Inactive(),
          // The headless bulk and strength tests, outside the shown bench.
          Node("xuNiCeShi")
              .Add(Script<BattleShuLiangCeShi>(), &P::bugNumCs)
              .Add(Script<GuDingZhenRongCeShi>(), &P::ceShiCs)
              .Add(Script<BattleXuNiCeShi>()),
      });
}

// ---------------------------------------------------------------------------------------------
// Engine and panel steps

void CeShiPVPPanel::Awake() {
  VEYRUN_HOTFIX(&CeShiPVPPanel::Awake, this);
  BasePanel::Awake();
  // A second bench leaves the first one in place.
  if (!instance.Get()) instance = Engine::Ref<CeShiPVPPanel>(this);
}

void CeShiPVPPanel::Start() {
  VEYRUN_HOTFIX(&CeShiPVPPanel::Start, this);
  BasePanel::Start();
  // The handlers hold a Ref instead of a plain pointer, so one that outlives the bench finds null
  // and does nothing.
  Engine::Ref<P> self(this);
  for (auto member : kButtons)
    BindClick((this->*member).Get(), [self](Engine::GameObject* clicked) {
      if (P* bench = self.Get()) bench->BtnClick(clicked);
    });
  for (const Switch& s : kSwitches)
    if (SelfCheckBox* box = (this->*s.box).Get())
      box->callback = [self](SelfCheckBox* clicked) {
        if (P* bench = self.Get()) bench->OnCheckUpdateState(clicked);
      };

  BattleCeShiModel* model = Bench();
  // The saved data must be in the model before the next steps: the switches read its flags and the
  // cells its camps.
  if (model) model->WhenCeShiGetSaveLocalData();
  ShowSwitches();

  for (int32_t i = 0; i < kCells; ++i)
    if (CeShiPvPItem* cell = Cell(i)) cell->Create(i);
  if (model)
    for (const auto* camp : {&model->heroesCamp1, &model->heroesCamp2})
      for (const std::shared_ptr<CeShiHeroVo>& hero : *camp)
        if (CeShiPvPItem* cell = hero ? Cell(hero->posId) : nullptr) cell->ShowView(hero->staticHeroVo);

  ShowHeroList(false);
  const Engine::Transform* left = leftAnchor.Get();
  const Engine::Transform* bottom = bottomAnchor.Get();
  // Update() adds this to the scaled pointer to move the origin from the screen corner to the
  // centre. The z part stays 0.
  tempCanvas_C_V3 = {left ? left->localPosition().x : 0, bottom ? bottom->localPosition().y : 0, 0};
  UIManager* ui = UIManager::Instance();
  // Update() divides by the scale, so a missing manager or a scale of 0 or less falls back to 1.
  uiScreenScale = ui && ui->uiScreenScale > 0 ? ui->uiScreenScale : 1;
  // Comes after the saved camps are placed: a stored level that is found clears the second half of
  // the grid and puts its enemies there.
  CreateShowAboutPVE();
}

void CeShiPVPPanel::OnDestroy() {
  VEYRUN_HOTFIX(&CeShiPVPPanel::OnDestroy, this);
  StorePveFields();
  // Saves the model as it stands. Cells changed since the last UpdateTheCeShiBuildList() are not
  // gathered here; the leave button gathers them before it closes the panel.
  if (BattleCeShiModel* model = Bench()) model->WhenCeShiSaveData();
  // Cleared only by the bench that holds it, so destroying a second one does not cut off the
  // first.
  if (instance.Get() == this) instance = Engine::Ref<CeShiPVPPanel>();
  BasePanel::OnDestroy();
}

// ---------------------------------------------------------------------------------------------
// Cells, hero list and attributes

CeShiPvPItem* CeShiPVPPanel::Cell(int32_t index) const {
  VEYRUN_HOTFIX(&CeShiPVPPanel::Cell, this, index);
  // Callers lean on this check: -1 stands for "no cell" in nowSelPos and nowLinePosId, and both
  // are passed in unchecked. A valid index can still give null if its Ref no longer resolves.
  if (index < 0 || index >= static_cast<int32_t>(ceShiPvPItems.size())) return nullptr;
  return ceShiPvPItems[static_cast<size_t>(index)].Get();
}

void CeShiPVPPanel::EmptyCells(int32_t from, int32_t to) {
  VEYRUN_HOTFIX(&CeShiPVPPanel::EmptyCells, this, from, to);
  // Both ends are included, so the last cell is passed as kCells - 1.
  for (int32_t i = from; i <= to; ++i)
    if (CeShiPvPItem* cell = Cell(i)) cell->ShowView(nullptr);
}

void CeShiPVPPanel::ShowHeroList(bool shown) {
  VEYRUN_HOTFIX(&CeShiPVPPanel::ShowHeroList, this, shown);
  ShowObject(panelSelectObj, shown);
}

void CeShiPVPPanel::ChangeNowSelectItem(CeShiPvPItem* cell) {
  VEYRUN_HOTFIX(&CeShiPVPPanel::ChangeNowSelectItem, this, cell);
  if (!cell) return;
  // One cell waits at a time: the mark of one chosen before goes.
  if (CeShiPvPItem* before = Cell(nowSelPos); before && before != cell) before->ChangeShowSelOrNot(false);
  // ShangChang() finds the waiting cell through this number when a hero is picked in the list.
  // Choosing a cell also drops any substitute choice.
  nowSelPos = cell->posId;
  ifTiBu = false;
  nowSelTiBuID = -1;
  cell->ChangeShowSelOrNot(true);
  ShowHeroList(true);
  if (CeShiPVPHeroList* list = ceShiPVPHeroList.Get()) list->UpdateView(true);
}

void CeShiPVPPanel::ShangChang(std::shared_ptr<const StaticHeroVo> staticHeroVo) {
  VEYRUN_HOTFIX(&CeShiPVPPanel::ShangChang, this, staticHeroVo);
  CeShiPvPItem* cell = Cell(nowSelPos);
  if (!cell) return;
  cell->ShowView(std::move(staticHeroVo));
  ShowHeroList(false);
  // No cell waits any more, so another pick finds none and changes nothing until a cell is chosen
  // again.
  nowSelPos = -1;
}

void CeShiPVPPanel::ChangeNowSelectTiBu(CeShiTiBuItem* item) {
  VEYRUN_HOTFIX(&CeShiPVPPanel::ChangeNowSelectTiBu, this, item);
}

void CeShiPVPPanel::OpenShuXing(std::shared_ptr<CeShiHeroVo> ceShiHeroVo) {
  VEYRUN_HOTFIX(&CeShiPVPPanel::OpenShuXing, this, ceShiHeroVo);
  UIManager* ui = UIManager::Instance();
  if (!ui || !ceShiHeroVo) return;
  // The panel arrives later; the captured shared_ptr keeps the hero data alive until then. If no
  // object arrives, nothing is set up.
  ui->CreateAsync(PANEL_ID::CeShiShuXingPanel, [ceShiHeroVo](Engine::GameObject* go) {
    if (auto* panel = go ? go->GetComponent<CeShiShuXingPanel>() : nullptr) panel->InitCeShiByCeShiVo(ceShiHeroVo);
  });
}

// ---------------------------------------------------------------------------------------------
// Drag

void CeShiPVPPanel::StartSelectLineItem(CeShiPvPItem* cell) {
  VEYRUN_HOTFIX(&CeShiPVPPanel::StartSelectLineItem, this, cell);
  // A drag under way is not replaced by a second one, and an empty cell cannot start one.
  if (tempSelectItem.Get() || !cell || !cell->HasHero()) return;
  tempSelectItem = Engine::Ref<CeShiPvPItem>(cell);
  Ui::Texture* icon = tempIcon.Get();
  const Ui::Texture* from = cell->imgIcon.Get();
  if (icon && from) icon->mainTexture = from->mainTexture;
  ifInBuildMoveState = true;
  // The first held frame places the drag wherever the pointer is, moved or not.
  tempMousePos = {std::numeric_limits<float>::quiet_NaN(), 0, 0};
}

void CeShiPVPPanel::Update() {
  VEYRUN_HOTFIX(&CeShiPVPPanel::Update, this);
  if (ifHadBeZheZhao || !ifInBuildMoveState) return;
  if (Engine::Input::GetMouseButton(0)) {
    const Engine::Vector3 mouse = Engine::Input::mousePosition();
    // While the pointer rests, the icon and nowLinePosId keep their last values, so there is
    // nothing to work out.
    if (mouse.x == tempMousePos.x && mouse.y == tempMousePos.y && mouse.z == tempMousePos.z) return;
    tempMousePos = mouse;
    // From screen pixels to the bench's centred units. With a scale of 2 and the anchors at -360
    // and -640, a pointer at (720, 1280) gives (360 - 360, 640 - 640) = (0, 0).
    uiV3 = {mouse.x / uiScreenScale + tempCanvas_C_V3.x, mouse.y / uiScreenScale + tempCanvas_C_V3.y,
            mouse.z / uiScreenScale + tempCanvas_C_V3.z};
    if (Ui::Texture* icon = tempIcon.Get()) icon->transform()->SetLocalPosition(uiV3);
    // Remembered on held frames, because the release below does not work out a position of its
    // own.
    nowLinePosId = BatTool::GetIntPosFiveEightByCamPos(uiV3.x, uiV3.y);
    return;
  }
  if (!Engine::Input::GetKeyUp(Engine::KeyCode::Mouse0)) return;
  if (Ui::Texture* icon = tempIcon.Get()) icon->transform()->SetLocalPosition(kIconParked);
  // Cleared before the dragged cell is looked up, so the drag ends even if that cell is gone.
  ifInBuildMoveState = false;
  CeShiPvPItem* dragged = tempSelectItem.Get();
  if (!dragged) return;
  // The board also answers 40-44 for a pointer between y 450 and 550, past the cells: off the grid.
  CeShiPvPItem* target = Cell(nowLinePosId);
  // Letting go off the grid takes the hero off the bench.
  if (!target) {
    dragged->ShowView(nullptr);
  } else {
    // Both heroes are read before either cell is redrawn, since the first ShowView() replaces what
    // the target held. An empty target gives null, so the drop is then a plain move; a drop on the
    // starting cell shows the same hero again.
    std::shared_ptr<const StaticHeroVo> hero = dragged->ceShiHeroVo ? dragged->ceShiHeroVo->staticHeroVo : nullptr;
    std::shared_ptr<const StaticHeroVo> former = target->ceShiHeroVo ? target->ceShiHeroVo->staticHeroVo : nullptr;
    target->ShowView(hero);
    dragged->ShowView(former);
  }
  // The next drag must not inherit this one's target.
  nowLinePosId = -1;
  dragged->ChangeShowSelOrNot(false);
  tempSelectItem = Engine::Ref<CeShiPvPItem>();
  // Gathered after the swap, because the cell a hero now stands in decides its camp.
  UpdateTheCeShiBuildList();
}

void CeShiPVPPanel::EndDrag() {
  VEYRUN_HOTFIX(&CeShiPVPPanel::EndDrag, this);
  // Cancels without moving a hero, unlike a release in Update(): the mark goes, the cell is
  // forgotten and the icon is parked.
  ifInBuildMoveState = false;
  if (CeShiPvPItem* dragged = tempSelectItem.Get()) dragged->ChangeShowSelOrNot(false);
  tempSelectItem = Engine::Ref<CeShiPvPItem>();
  if (Ui::Texture* icon = tempIcon.Get()) icon->transform()->SetLocalPosition(kIconParked);
}

void CeShiPVPPanel::ClearOldSelectItem() {
  VEYRUN_HOTFIX(&CeShiPVPPanel::ClearOldSelectItem, this);
  EndDrag();
}

// ---------------------------------------------------------------------------------------------
// Line-ups

void CeShiPVPPanel::UpdateTheCeShiBuildList() {
  VEYRUN_HOTFIX(&CeShiPVPPanel::UpdateTheCeShiBuildList, this);
  BattleCeShiModel* model = Bench();
  if (!model) return;
  // Both camps are rebuilt from nothing, in cell order, so a hero that left the grid also leaves
  // the model. The entries are the cells' own hero objects, and initCamp picks the list.
  model->heroesCamp1.clear();
  model->heroesCamp2.clear();
  for (int32_t i = 0; i < kCells; ++i) {
    CeShiPvPItem* cell = Cell(i);
    if (!cell || !cell->HasHero()) continue;
    (cell->initCamp == 1 ? model->heroesCamp1 : model->heroesCamp2).push_back(cell->ceShiHeroVo);
  }
}

void CeShiPVPPanel::YiJianShangZhen() {
  VEYRUN_HOTFIX(&CeShiPVPPanel::YiJianShangZhen, this);
  // A set drops repeated draws, so it can take more than seven draws to get seven cells; the cap
  // on draws keeps the loops from running on.
  std::set<int32_t> drawn;
  for (int32_t n = 0; n < kRandomDraws && drawn.size() < kRandomPerCamp; ++n) drawn.insert(Engine::Random::Range(0, 19));
  // The size counts both camps together, which is why the limit here is twice the number for one
  // camp.
  for (int32_t n = 0; n < kRandomDraws && drawn.size() < 2 * kRandomPerCamp; ++n)
    drawn.insert(Engine::Random::Range(20, 39));
  const StaticDataPool* tables = TablesNow();
  StaticHeroPool* heroes = tables ? tables->staticHeroPool.get() : nullptr;
  const StaticHeroPool::RandomRange random = [](int32_t from, int32_t to) { return Engine::Random::Range(from, to); };
  for (int32_t i = 0; i < kCells; ++i) {
    CeShiPvPItem* cell = Cell(i);
    if (!cell) continue;
    // A cell that was not drawn gets null and is emptied, so the whole former line-up is replaced.
    // Cells 10 to 30 pass false as the first argument, the others true.
    const StaticHeroVo* row = drawn.count(i) && heroes ? heroes->GetStaticDataVoByIndex(i < 10 || i > 30, random) : nullptr;
    cell->ShowView(row ? heroes->Hold(row) : nullptr);
  }
  // The panel and the model get the same fixed seed, so a seed left from an earlier line-up does
  // not carry over.
  remSuiJiShu = kRandomSeed;
  if (BattleCeShiModel* model = Bench()) model->remberSeed = kRandomSeed;
}

void CeShiPVPPanel::YiJianBuZhenDuQu() {
  VEYRUN_HOTFIX(&CeShiPVPPanel::YiJianBuZhenDuQu, this);
  // Emptied before the text is read: what cannot be read leaves its cell empty instead of showing
  // the former hero.
  EmptyCells(0, kCells - 1);
  const std::vector<std::string_view> parts = TextScan::Split(chunShuJu_JiLu, '#');
  // The seed is read only from a text of at least 14 parts; a shorter one keeps the present seed,
  // though its slots are still placed.
  if (parts.size() >= kLineUpParts) {
    // Strips both labels wherever they stand, so "布阵:随机数123" becomes "123".
    const std::string seedText = Without(Without(std::string(parts[0]), "随机数"), "布阵:");
    int32_t seed = 0;
    std::string reason;
    if (NumberParse::Int32(seedText, seed, &reason)) {
      remSuiJiShu = seed;
      if (BattleCeShiModel* model = Bench()) model->remberSeed = seed;
    } else {
      Debug::LogWarning("CeShiPVPPanel: the line-up text's seed is " + reason + "; the seed stays");
    }
  }
  // The slots present stand; a text that runs out ends there.
  for (size_t i = 1; i <= kLineUpParts && i < parts.size(); ++i) {
    const std::vector<std::string_view> slot = TextScan::Split(parts[i], '|');
    // A part that does not split in two, such as an empty one after a last '#', is passed over
    // without a warning.
    if (slot.size() != 2) continue;
    int32_t heroId = 0, cellId = 0;
    if (!NumberParse::Int32(slot[0], heroId) || !NumberParse::Int32(slot[1], cellId)) {
      Debug::LogWarning("CeShiPVPPanel: line-up slot " + std::to_string(i) + " \"" + std::string(parts[i]) +
                        "\" is not a hero id and a cell; skipped");
      continue;
    }
    // Hero 0 marks a slot with nobody in it, so it is no error.
    if (heroId == 0) continue;
    CeShiPvPItem* cell = Cell(cellId);
    if (!cell) {
      Debug::LogWarning("CeShiPVPPanel: line-up slot " + std::to_string(i) + " names cell " + std::to_string(cellId) +
                        ", not one of the 40; skipped");
      continue;
    }
    // For "12|5" this puts hero 12 in cell 5. An unknown hero empties the cell, and if two slots
    // name the same cell the later one stands.
    cell->ShowView(HeroRow(heroId));
  }
}

void CeShiPVPPanel::TianJiaBaZi() {
  VEYRUN_HOTFIX(&CeShiPVPPanel::TianJiaBaZi, this);
  std::shared_ptr<const StaticHeroVo> target = HeroRow(kTargetHero);
  // Without the target's row the grid is left untouched, not emptied.
  if (!target) return;
  // Even cells from 20 to 38 get a target, ten in all; odd cells from 19 to 39 are emptied, and
  // cells 0 to 18 keep their heroes.
  for (int32_t i = 19; i < kCells; ++i)
    if (CeShiPvPItem* cell = Cell(i)) cell->ShowView(i % 2 == 0 ? target : nullptr);
}

void CeShiPVPPanel::YiJianMoBan() {
  VEYRUN_HOTFIX(&CeShiPVPPanel::YiJianMoBan, this);
  std::shared_ptr<const StaticHeroVo> target = HeroRow(kTargetHero);
  if (!target) return;
  // Replaces the whole grid: cells below 20 are emptied and the rest each get a target.
  for (int32_t i = 0; i < kCells; ++i)
    if (CeShiPvPItem* cell = Cell(i)) cell->ShowView(i >= 20 ? target : nullptr);
}

// ---------------------------------------------------------------------------------------------
// Table enemies

CeShiPVPPanel::PveChoice CeShiPVPPanel::FindPve(int32_t level, int32_t dungeon) const {
  VEYRUN_HOTFIX(&CeShiPVPPanel::FindPve, this, level, dungeon);
  // Written to only when a row is found; otherwise the caller gets the default values, which is
  // how it can tell that nothing matched.
  PveChoice choice;
  const StaticDataPool* tables = TablesNow();
  if (!tables) return choice;
  // The level goes first. If it has a row, the dungeon is not looked at and stays at its default;
  // if it is 0 or unknown, the dungeon gets its turn.
  const StaticWuJinVo* floor =
      level != 0 && tables->staticWuJinPool ? tables->staticWuJinPool->GetStaticDataVo(level) : nullptr;
  if (floor) {
    choice.level = level;
    choice.battleId = floor->battleId;
    // Can stay null while battleId is set; ShowTemplate() then logs and shows no enemies.
    if (tables->staticBattleWuJinPool) choice.enemies = tables->staticBattleWuJinPool->GetStaticDataVoById(floor->battleId);
    return choice;
  }
  // Dungeon numbers are typed without the base that the template ids carry; the sum is both the
  // lookup key and the battle id.
  const StaticBattleEnemyVo* meiRi = dungeon != 0 && tables->staticBattleMeiRiPool
                                         ? tables->staticBattleMeiRiPool->GetStaticDataVoById(dungeon + kMeiRiTemplateBase)
                                         : nullptr;
  if (meiRi) {
    choice.dungeon = dungeon;
    choice.battleId = dungeon + kMeiRiTemplateBase;
    choice.enemies = meiRi;
  }
  return choice;
}

void CeShiPVPPanel::ApplyPve(const PveChoice& choice) {
  VEYRUN_HOTFIX(&CeShiPVPPanel::ApplyPve, this, choice);
  // The boxes are rewritten with what was found, so a number that matched nothing does not stay on
  // screen as if it were in use.
  SetField(txtGuanKaLv, std::to_string(choice.level));
  SetField(txtFuBenBoss, std::to_string(choice.dungeon));
  if (BattleCeShiModel* model = Bench()) model->ceShiPveBattleId = choice.battleId;
  // The id is stored first, even when it is -1, so an earlier level no longer counts. The cells
  // are left alone here; a caller that wants them empty does that itself.
  if (choice.battleId == -1) return;
  // A template touches only the cells it names, so the rest of the second half has to be emptied
  // first.
  EmptyCells(kCells / 2, kCells - 1);
  ShowTemplate(choice.enemies);
}

void CeShiPVPPanel::CreateShowAboutPVE() {
  VEYRUN_HOTFIX(&CeShiPVPPanel::CreateShowAboutPVE, this);
  if (BattleCeShiModel* model = Bench()) model->ceShiPveBattleId = -1;
  // When the stored numbers match nothing there is no tip, and the second half keeps the saved
  // heroes, unlike after UpdateWuJinGuanKa().
  ApplyPve(FindPve(WholeOr0(localStorage::getItem(GuanKaKey())), WholeOr0(localStorage::getItem(FuBenKey()))));
}

void CeShiPVPPanel::UpdateWuJinGuanKa() {
  VEYRUN_HOTFIX(&CeShiPVPPanel::UpdateWuJinGuanKa, this);
  // Both boxes are read here, before ApplyPve() overwrites them.
  const PveChoice choice = FindPve(WholeOr0(FieldText(txtGuanKaLv)), WholeOr0(FieldText(txtFuBenBoss)));
  ApplyPve(choice);
  if (choice.level != 0) {
    SetText(txtShowPveDesc, "蛮荒" + std::to_string(choice.level) + "关");
  } else if (choice.dungeon != 0) {
    SetText(txtShowPveDesc, "副本" + std::to_string(choice.battleId));
  } else {
    SetText(txtShowPveDesc, "无正确关卡");
    EmptyCells(kCells / 2, kCells - 1);
    Tip(kTipNoPve);
  }
  // Stored after ApplyPve(), so the storage gets the numbers that were found and not those typed.
  StorePveFields();
}

void CeShiPVPPanel::ShowTemplate(const StaticBattleEnemyVo* enemies) {
  VEYRUN_HOTFIX(&CeShiPVPPanel::ShowTemplate, this, enemies);
  if (!enemies) {
    Debug::LogWarning("CeShiPVPPanel: the chosen level has no enemy template; no enemies are shown");
    return;
  }
  const StaticDataPool* tables = TablesNow();
  const StaticEnemyShuXingPool* stats = tables ? tables->staticEnemyShuXingPool.get() : nullptr;
  for (const EnemyBuZhenVo& enemy : enemies->buZhenVos) {
    CeShiPvPItem* cell = Cell(enemy.posId);
    if (!cell) {
      Debug::LogWarning("CeShiPVPPanel: template " + std::to_string(enemies->tempLateId) + " places enemy " +
                        std::to_string(enemy.enemyHeroId) + " at cell " + std::to_string(enemy.posId) +
                        ", not one of the 40; not shown");
      continue;
    }
    // Without the stats table or the enemy's row the cell is still called, with null.
    cell->ShowViewPVE(stats ? stats->GetStaticDataVo(enemy.enemyHeroId) : nullptr);
  }
}

void CeShiPVPPanel::SetField(const Engine::Ref<Ui::Input>& field, const std::string& text) {
  VEYRUN_HOTFIX(&CeShiPVPPanel::SetField, this, field, text);
  if (Ui::Input* input = field.Get()) input->Set(text);
}

std::string CeShiPVPPanel::FieldText(const Engine::Ref<Ui::Input>& field) const {
  VEYRUN_HOTFIX(&CeShiPVPPanel::FieldText, this, field);
  const Ui::Input* input = field.Get();
  // A missing box gives an empty text; once stored, that reads back as 0, so no level.
  return input ? input->value() : std::string();
}

void CeShiPVPPanel::StorePveFields() const {
  VEYRUN_HOTFIX(&CeShiPVPPanel::StorePveFields, this);
  localStorage::setItem(GuanKaKey(), FieldText(txtGuanKaLv));
  localStorage::setItem(FuBenKey(), FieldText(txtFuBenBoss));
}

void CeShiPVPPanel::TryStartStaticBattleEnemy() {
  VEYRUN_HOTFIX(&CeShiPVPPanel::TryStartStaticBattleEnemy, this);
  BattleCeShiModel* model = Bench();
  if (!model) return;
  // Both lists are cleared, so heroes gathered earlier for camp 2 do not go into a template
  // battle.
  model->heroesCamp1.clear();
  model->heroesCamp2.clear();
  // Camp 2 is the template's, built by the battle.
  for (int32_t i = 0; i < kCells; ++i)
    if (CeShiPvPItem* cell = Cell(i); cell && cell->initCamp == 1 && cell->HasHero())
      model->heroesCamp1.push_back(cell->ceShiHeroVo);
  if (model->heroesCamp1.empty()) return;
  // A template battle starts from the fixed seed; the start button's other route keeps the one
  // already in the model.
  model->remberSeed = kRandomSeed;
  StartShownBattle();
}

void CeShiPVPPanel::StartShownBattle() {
  VEYRUN_HOTFIX(&CeShiPVPPanel::StartShownBattle, this);
  BattleCeShiModel* model = Bench();
  if (!model) return;
  model->MakeDebugLogDataString(model->remberSeed);
  Debug::Log("开始实体播放战斗!");
  // The battle gets nothing from the panel as an argument, so what it needs must be in the model
  // before this point.
  ClosePanel(this);
  std::make_shared<BattleStartTool>()->InitShiYanZhanDou();
}

// ---------------------------------------------------------------------------------------------
// Replay

void CeShiPVPPanel::PlayTheVideo(bool ifPvp) {
  VEYRUN_HOTFIX(&CeShiPVPPanel::PlayTheVideo, this, ifPvp);
  const std::string where = std::string("CeShiPVPPanel.PlayTheVideo: ") + kReplayFile;
  // Sized before it is read: a replay larger than any record is refused unread.
  std::error_code ec;
  const std::filesystem::path file = std::filesystem::path(Engine::Application::persistentDataPath()) / kReplayFile;
  // The error_code overload does not throw. For a missing file it sets `ec`, the size test is
  // skipped, and the empty read below reports the failure.
  if (const auto size = std::filesystem::file_size(file, ec); !ec && size > BattleVideoModel::kMaxReplayTextBytes) {
    Debug::LogError(where + " holds " + std::to_string(size) + " bytes, over the " +
                    std::to_string(BattleVideoModel::kMaxReplayTextBytes) + " of a replay; not read");
    return;
  }
  std::string text;
  for (const std::string& line : Tools::LoadFile(".", kReplayFile)) {
    // Puts back the line breaks between lines. Empty lines at the very start add nothing, since
    // the text is still empty then.
    if (!text.empty()) text += "\n";
    text += line;
  }
  if (text.empty()) {
    Debug::Log("读取失败");
    return;
  }
  // A whole battle: its size only.
  Debug::Log(where + ": " + std::to_string(text.size()) + " bytes read");
  Debug::Log("开始战斗");
  BattleVideoModel* video = ModelOf(&ModelSet::battleVideoModel);
  // The record is taken in before the panel closes, so a bad one leaves the user on the bench.
  if (!video || !video->UpdateByIntStr(text)) {
    Debug::LogError(where + " is not a replay record; no replay starts and the bench stays open");
    return;
  }
  Debug::Log(std::string("开始实体播放") + (ifPvp ? "PVP" : "PVE") + "录像带战斗!");
  ClosePanel(this);
  auto tool = std::make_shared<BattleStartTool>();
  // The record is already in the model; the flag only picks which player reads it.
  if (ifPvp)
    tool->PLAYthePVPBatDataStrBattle();
  else
    tool->PLAYtheManHuangBatDataStrBattle();
}

// ---------------------------------------------------------------------------------------------
// Buttons and switches

void CeShiPVPPanel::ShowSwitches() {
  VEYRUN_HOTFIX(&CeShiPVPPanel::ShowSwitches, this);
  const BattleCeShiModel* model = Bench();
  for (const Switch& s : kSwitches) {
    // Without a model the switches show as off.
    const bool on = model && model->*s.flag;
    if (SelfCheckBox* box = (this->*s.box).Get()) box->SetSelected(on);
    SetText(this->*s.label, on ? kOn : kOff);
  }
}

void CeShiPVPPanel::OnCheckUpdateState(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&CeShiPVPPanel::OnCheckUpdateState, this, box);
  BattleCeShiModel* model = Bench();
  for (const Switch& s : kSwitches) {
    // A box that is not in the table matches no entry, so nothing changes; a null box is turned
    // away here too.
    if (!box || (this->*s.box).Get() != box) continue;
    if (model) model->*s.flag = box->Selected();
    SetText(this->*s.label, box->Selected() ? kOn : kOff);
  }
}

bool CeShiPVPPanel::ListsReady(const char* tip) {
  VEYRUN_HOTFIX(&CeShiPVPPanel::ListsReady, this, tip);
  // Gathered first, because the check below reads the model's camps and not the cells.
  UpdateTheCeShiBuildList();
  const BattleCeShiModel* model = Bench();
  // True implies that there is a model; the callers in BtnClick() use theirs without a check on
  // the strength of this.
  if (model && model->GetCeShiZhanDouIfCouldStart()) return true;
  Tip(tip);
  return false;
}

void CeShiPVPPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&CeShiPVPPanel::BtnClick, this, button);
  // Also needed for the comparisons below: a button field that does not resolve gives null, and a
  // null click would match it.
  if (!button) return;
  BattleCeShiModel* model = Bench();
  if (button == btnLeave.Get()) {
    UpdateTheCeShiBuildList();
    ClosePanel(this);
  } else if (button == btnStart.Get()) {
    // A positive id means a table level is chosen, so camp 2 comes from its template. With -1 the
    // two camps on the grid fight each other.
    if (model && model->ceShiPveBattleId > 0) {
      TryStartStaticBattleEnemy();
      return;
    }
    if (!ListsReady(kTipNoHeroes)) return;
    remSuiJiShu = model->remberSeed;
    StartShownBattle();
  } else if (button == btnXuNiTiaoZhan.Get()) {
    if (!ListsReady(kTipNoHeroes)) return;
    remSuiJiShu = model->remberSeed;
    model->MakeDebugLogDataString(model->remberSeed);
    Debug::Log("开始虚拟播放战斗!");
    // While this is set, the strength and bulk test buttons turn back.
    inBattleXuNi = true;
    if (BattleShuLiangCeShi* bulk = bugNumCs.Get())
      bulk->XuNiZhanDouYiCi();
    else
      Debug::LogWarning("CeShiPVPPanel: no bulk-test component on the bench; no virtual battle runs");
  } else if (button == btnCloseSelect.Get()) {
    // The list closes only when a cell is waiting, and that cell loses its mark.
    if (CeShiPvPItem* cell = Cell(nowSelPos)) {
      cell->ChangeShowSelOrNot(false);
      ShowHeroList(false);
    }
  } else if (button == btnShuaXinGuanKa.Get()) {
    UpdateWuJinGuanKa();
  } else if (button == btnSuiJiPVP.Get()) {
    // Lets go of the table level, so the next start fights the line-up placed here and not a
    // template.
    if (model) model->ceShiPveBattleId = -1;
    SetField(txtGuanKaLv, "0");
    SetField(txtFuBenBoss, "0");
    SetText(txtShowPveDesc, "不使用表格");
    // A recorded line-up goes before a random one; the clear button empties the text and so brings
    // the random draw back.
    if (!chunShuJu_JiLu.empty())
      YiJianBuZhenDuQu();
    else
      YiJianShangZhen();
  } else if (button == btnAddBaZi.Get()) {
    TianJiaBaZi();
  } else if (button == btnOpenSet.Get()) {
    if (CeShiSetDataComponent* settings = setDataComponent.Get()) {
      // The settings node is authored inactive, so it is switched on before it is filled.
      settings->gameObject()->SetActive(true);
      settings->InitWhenPanelOpen();
    }
  } else if (button == btnClearAll.Get()) {
    chunShuJu_JiLu.clear();
    EmptyCells(0, kCells - 1);
    SetField(txtGuanKaLv, "0");
    SetField(txtFuBenBoss, "0");
    if (model) model->ceShiPveBattleId = -1;
    // Saves the zeros just set, so the next opening finds no stored level to bring back.
    StorePveFields();
  } else if (button == btnQiangDuCeShi.Get()) {
    if (!ceShiCs.Get() || inBattleXuNi) return;
    // With a recorded text this button only lays that line-up out and returns; the test itself
    // runs when the text is empty.
    if (!chunShuJu_JiLu.empty()) {
      YiJianBuZhenDuQu();
      return;
    }
    if (!ListsReady(kTipNoHeroesForTest)) return;
    inBattleXuNi = true;
    Debug::Log("开始数量测试战斗");
    if (GuDingZhenRongCeShi* strength = ceShiCs.Get()) strength->StartQiangDuPVPNoModelBattle();
  } else if (button == btnBugCeShi.Get()) {
    if (!bugNumCs.Get() || inBattleXuNi) return;
    // Unlike the strength test, this one starts without gathering the cells or checking that the
    // camps have heroes.
    inBattleXuNi = true;
    if (BattleShuLiangCeShi* bulk = bugNumCs.Get()) bulk->KaiShiCeShiWuMoXingZhanDou();
  } else if (button == btnLuBao.Get()) {
    PlayTheVideo(false);
  } else if (button == btnPVPLuBao.Get()) {
    PlayTheVideo(true);
  }
}

}  // namespace Veyrun

#endif
