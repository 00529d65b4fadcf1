/*
 * Lets the player pick exhibits whose fragments are given up for altar exp, and previews the level
 * and attributes this would bring. ShowView loads the level's row, selects everything that can be
 * offered and refills the list. A tap on a cell goes through the callback carried by its row to
 * OnSelect, which toggles the exhibit, redraws the marks and runs ShowLevel for the new preview.
 * The selection is one static list that the panel writes and the cells read. BtnClick sends it and
 * remembers the current row, which ShowView later compares with the new one to announce a level
 * change.
 */
#include "features/collections/altars/MuShenPanel.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/NumberFormat.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/packets/EconomyPackets.h"
#include "features/collections/altars/AltarParts.h"
#include "features/collections/altars/MuShenResultPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinModel.h"
#include "models/collections/ChenLiePinVo.h"
#include "models/events/MuShenModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/economy/GoalTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using P = MuShenPanel;

constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_MUSHENJITAN, &P::ShowView},
    {Opcodes::RESPONSE_ROLE_HERO_INFO, &P::ShowZhanLi},
};

constexpr int kCellWidth = 130;
constexpr const char* kFullTip = "母神祭坛已满级";

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

void SetFill(const Engine::Ref<Ui::Sprite>& sprite, float fill) {
  if (Ui::Sprite* s = sprite.Get()) s->fillAmount = fill;
}

const StaticMuShenPool* Levels() {
  const StaticDataPool* t = StaticDataPool::instance;
  return t ? t->staticMuShenPool.get() : nullptr;
}

// The level's row as a copy the screen keeps across table reloads; null without one.
std::shared_ptr<const StaticMuShenVo> LevelRow(int32_t level) {
  const StaticMuShenPool* pool = Levels();
  const StaticMuShenVo* row = pool ? pool->GetStaticDataVo(level) : nullptr;
  return row ? std::make_shared<const StaticMuShenVo>(*row) : nullptr;
}

// The exhibit's fragment item id; 0 without its table row.
int32_t FragmentId(ChenLiePinVo& exhibit) {
  const StaticChenLiePinVo* row = exhibit.staticChenLiePinVo();
  return row ? row->suipianId : 0;
}

// Compares pointers, not exhibit ids, which works because ShowView fills the list and the
// selection from the same shared_ptrs. A null exhibit, as in an empty cell, never counts as
// selected.
bool Selected(const std::shared_ptr<ChenLiePinVo>& exhibit) {
  const auto& chosen = MuShenPanel::selectChenLiePins;
  return exhibit && std::find(chosen.begin(), chosen.end(), exhibit) != chosen.end();
}

// The exp the current selection is worth; a fragment the exp table does not list adds nothing.
int64_t OfferedExp() {
  const StaticDataPool* t = StaticDataPool::instance;
  const StaticMuShenExpPool* worth = t ? t->staticMuShenExpPool.get() : nullptr;
  int64_t offered = 0;
  for (const auto& exhibit : MuShenPanel::selectChenLiePins) {
    if (!exhibit) continue;
    const StaticMuShenExpVo* row = worth ? worth->GetStaticDataVo(FragmentId(*exhibit)) : nullptr;
    // The count is widened first, so the product is formed in 64 bits. An exhibit offering 12
    // fragments worth 5 each adds 60.
    if (row) offered += int64_t{exhibit->GetXianJiNum()} * row->exp;
  }
  return offered;
}

// The level row the altar would reach with `total` exp gathered from the start of `now`.
const StaticMuShenVo* Projected(const StaticMuShenVo& now, int64_t total) {
  // The walk uses the rows of the table as loaded now, since the caller's row may be a copy from
  // before a reload. If the level is no longer listed, now itself comes back and no gain is
  // previewed.
  const StaticMuShenPool* pool = Levels();
  const StaticMuShenVo* row = pool ? pool->GetStaticDataVo(now.level) : nullptr;
  if (!row) return &now;
  // Levels only rise, so the walk ends within the table; the bound guards a table of repeats.
  for (size_t steps = 0; total >= 1 && steps <= pool->datapool.size(); ++steps) {
    // Each row's exp is the cost of leaving that level. With costs of 100, 150 and 200 from level
    // 3 on and a total of 260, 160 is left at level 4 and 10 at level 5, where the walk stops. A
    // total of exactly 100 ends at level 4 with nothing over.
    total -= row->exp;
    if (total < 0) break;
    const StaticMuShenVo* next = pool->GetStaticDataVo(row->level + 1);
    // Past the last level the surplus is dropped and the last row stands, which relies on the
    // table being ordered by level. The pointer belongs to the pool, so it is for use at once, not
    // for keeping.
    if (!next) return &pool->datapool.back();
    row = next;
  }
  return row;
}

Prefab::Node ButtonNode(const char* name, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(
      Node(name).At(x, y).Add(Sprite().Size(180, 64)).Add(BoxCollider({180, 64, 0})).Add(Button()).Bind(field));
}

Prefab::Node LabelNode(const char* name, float x, float y, Engine::Ref<Ui::Label> P::*field, int width = 200) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Label().Size(width, 30), field));
}

}  // namespace

// Shared by the panel and its cells; the shared_ptrs keep the chosen exhibits alive until the list
// is replaced or OnDestroy clears it.
std::vector<std::shared_ptr<ChenLiePinVo>> MuShenPanel::selectChenLiePins;

// ---------------------------------------------------------------------------------------------
// MuShenItemCell

Prefab::Node MuShenItemCell::Describe(const std::string& name) {
  VEYRUN_HOTFIX(&MuShenItemCell::Describe, name);
  using namespace Prefab;
  using C = MuShenItemCell;
  return std::move(Node(name)
                       .Add(Widget().Size(kCellWidth, 140))
                       .Add(BoxCollider({kCellWidth, 140, 0}))
                       .BindAt("dropItem", &C::dropItem)
                       .Children({
                           DropItem::Describe("dropItem"),
                           Node("objSelect").Add(Sprite().Size(120, 120).Depth(5)).Bind(&C::objSelect),
                       }));
}

// Takes taps on the cell's own collider; Start gives the item lying over it the same handling.
void MuShenItemCell::Awake() {
  VEYRUN_HOTFIX(&MuShenItemCell::Awake, this);
  Engine::Ref<MuShenItemCell> self(this);
  Ui::EventListener::Get(gameObject())->onClick = [self](Engine::GameObject*) {
    if (MuShenItemCell* cell = self.Get()) cell->BtnClick();
  };
}

void MuShenItemCell::Start() {
  VEYRUN_HOTFIX(&MuShenItemCell::Start, this);
  // The fragment covers the cell: a tap on it chooses the exhibit instead of opening the item's
  // detail (the item set its own handler when it was made).
  DropItem* item = dropItem.Get();
  if (!item) return;
  Engine::Ref<MuShenItemCell> self(this);
  Ui::EventListener::Get(item->gameObject())->onClick = [self](Engine::GameObject*) {
    if (MuShenItemCell* cell = self.Get()) cell->BtnClick();
  };
}

// Written for reuse: a null exhibit hides the item, and a later real one switches it on again
// before filling it. The hook line stays ahead of the moves, which leave both arguments empty.
void MuShenItemCell::Create(std::shared_ptr<ChenLiePinVo> exhibit, MuShenSelect select) {
  VEYRUN_HOTFIX(&MuShenItemCell::Create, this, exhibit, select);
  chenLiePinVo = std::move(exhibit);
  onSelect = std::move(select);
  if (DropItem* item = dropItem.Get()) {
    item->gameObject()->SetActive(chenLiePinVo != nullptr);
    if (chenLiePinVo) {
      const DropVo entry(ResourceType::DROP_COMMONITEM, FragmentId(*chenLiePinVo), chenLiePinVo->GetXianJiNum());
      item->Create(&entry);
    }
  }
  // Comes last, as it looks up the chenLiePinVo stored above.
  ShowSelect();
}

void MuShenItemCell::ShowSelect() {
  VEYRUN_HOTFIX(&MuShenItemCell::ShowSelect, this);
  ShowObject(objSelect, Selected(chenLiePinVo));
}

void MuShenItemCell::BtnClick() {
  VEYRUN_HOTFIX(&MuShenItemCell::BtnClick, this);
  if (chenLiePinVo && onSelect) onSelect(chenLiePinVo);
}

// ---------------------------------------------------------------------------------------------
// MuShenItemBar

Prefab::Node MuShenItemBar::Describe() {
  VEYRUN_HOTFIX(&MuShenItemBar::Describe);
  return AltarParts::BarNode<MuShenItemBar, MuShenItemCell>("MuShenItemBar", kCellWidth, 150);
}

void MuShenItemBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&MuShenItemBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const MuShenItemRow* row = data.As<MuShenItemRow>();
  if (!row) Engine::Debug::LogError("MuShenItemBar: row data that is no exhibit row; the row is empty");
  // Each cell gets the row's callback along with its exhibit. Cells beyond the row's entries get a
  // null exhibit, which clears what they showed before: a row with 3 entries leaves cells 3 and 4
  // empty.
  const Engine::Ref<MuShenItemCell>* cells[] = {&cell0, &cell1, &cell2, &cell3, &cell4};
  for (size_t i = 0; i < std::size(cells); ++i)
    if (MuShenItemCell* cell = cells[i]->Get())
      cell->Create(row && i < row->exhibits.size() ? row->exhibits[i] : nullptr, row ? row->onSelect : nullptr);
}

void MuShenItemBar::ShowSelect() {
  VEYRUN_HOTFIX(&MuShenItemBar::ShowSelect, this);
  for (const Engine::Ref<MuShenItemCell>* cell : {&cell0, &cell1, &cell2, &cell3, &cell4})
    if (MuShenItemCell* c = cell->Get()) c->ShowSelect();
}

// ---------------------------------------------------------------------------------------------
// MuShenPanel

Prefab::Node MuShenPanel::Describe() {
  VEYRUN_HOTFIX(&MuShenPanel::Describe);
  using namespace Prefab;
  // The two progress sprites have the same place and size. imgProgress has the higher depth, so
  // the preview in imgAddProgress shows just where it reaches past the real progress.
  return Node("MuShenPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "MuShenPanel";
        panel.intPanelId = PANEL_ID::MuShenPanel;
        // ShowLevel builds its colour tags from these two: color1 for current values, color2 for
        // gains.
        panel.color1 = {1, 0.945098f, 0.8f, 1};               // FFF1CC
        panel.color2 = {0.286275f, 0.917647f, 0.286275f, 1};  // 49EA49
      }))
      .BindAt("scrollView", &P::scrollView)
      .Children({
          Node("BtnClose")
              .At(320, 600)
              .Add(Sprite().Size(60, 60))
              .Add(BoxCollider({60, 60, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          LabelNode("txtLevel", -200, 500, &P::txtLevel),
          LabelNode("txtDeltaLevel", -80, 500, &P::txtDeltaLevel, 100),
          Node("imgAddProgress").At(60, 440).Add(Sprite().Size(400, 20).Depth(2).Fill(0), &P::imgAddProgress),
          Node("imgProgress").At(60, 440).Add(Sprite().Size(400, 20).Depth(3).Fill(0), &P::imgProgress),
          LabelNode("txtProgress", 60, 440, &P::txtProgress, 300),
          LabelNode("txtGongJi", -150, 380, &P::txtGongJi, 280),
          LabelNode("txtWuFang", 150, 380, &P::txtWuFang, 280),
          LabelNode("txtFaFang", -150, 340, &P::txtFaFang, 280),
          LabelNode("txtShengMing", 150, 340, &P::txtShengMing, 280),
          EndlessListNode("scrollView", 660, 700),
          ButtonNode("btnXianJi", 0, -520, &P::btnXianJi),
          ButtonNode("btnRule", 280, 520, &P::btnRule),
      });
}

void MuShenPanel::Start() {
  VEYRUN_HOTFIX(&MuShenPanel::Start, this);
  BasePanel::Start();
  AltarParts::Listen(this, kEvents, listening_, {btnXianJi.Get(), btnRule.Get()});
  ShowView();
  AltarParts::HideHomeCity(true);
}

void MuShenPanel::OnDestroy() {
  VEYRUN_HOTFIX(&MuShenPanel::OnDestroy, this);
  AltarParts::StopListening(this, kEvents, listening_);
  // The selection is static and would outlive the panel, so it is emptied here; otherwise the
  // exhibits would stay referenced after closing.
  selectChenLiePins.clear();
  BasePanel::OnDestroy();
}

void MuShenPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&MuShenPanel::ShowView, this, unused);
  selectChenLiePins = {};
  const MuShenModel* altar = ModelOf(&ModelSet::mushenModel);
  const int32_t level = altar ? altar->level : 0;
  nowJiTanVo = LevelRow(level);
  if (!nowJiTanVo)
    Engine::Debug::LogError("MuShenPanel: Config/MuShenJiTan has no row for level " + std::to_string(level) +
                            "; no progress or projection is shown and nothing can be offered");
  // BtnClick stores lastJiTanVo when an offering is sent. An offering made at level 4 that comes
  // back as level 6 opens the popup; one that stays at 4 does not. The callback copies both
  // pointers, so the rows survive until the popup is ready.
  if (lastJiTanVo && nowJiTanVo && lastJiTanVo->level != nowJiTanVo->level) {
    AltarParts::Open(PANEL_ID::MuShenResultPanel, [last = lastJiTanVo, now = nowJiTanVo](Engine::GameObject& panel) {
      if (auto* popup = panel.GetComponent<MuShenResultPanel>())
        popup->Create(last, now);
      else
        Engine::Debug::LogError("MuShenPanel: screen 196 is no level-up popup; the level change is not shown");
    });
  }
  ChenLiePinModel* exhibits = ModelOf(&ModelSet::chenLiePinModel);
  std::vector<std::shared_ptr<ChenLiePinVo>> offerable;
  if (exhibits)
    for (const auto& exhibit : exhibits->chenliepin)
      if (exhibit && exhibit->GetXianJiNum() > 0) offerable.push_back(exhibit);
  // Everything that can be offered starts out selected, so the first preview shows the full
  // offering. This must precede the refill, because cells read the selection while they are
  // filled.
  selectChenLiePins = offerable;
  Engine::Ref<P> self(this);
  const MuShenSelect select = [self](const std::shared_ptr<ChenLiePinVo>& exhibit) {
    if (P* panel = self.Get()) panel->OnSelect(exhibit);
  };
  // Rows is given a row that already carries the callback, which is how it reaches the cells; a
  // cell without one ignores taps.
  MuShenItemRow blank;
  blank.onSelect = select;
  AltarParts::Refill(scrollView.Get(), MuShenItemBar::kPrefabPath,
                     AltarParts::Rows(offerable, MuShenItemBar::kCells, &MuShenItemRow::exhibits, blank));
  ShowLevel();
}

void MuShenPanel::ShowLevel() {
  VEYRUN_HOTFIX(&MuShenPanel::ShowLevel, this);
  const MuShenModel* altar = ModelOf(&ModelSet::mushenModel);
  const int32_t level = altar ? altar->level : 0;
  const int64_t exp = altar ? altar->exp : 0;
  SetText(txtLevel, std::to_string(level) + "阶");
  const Engine::Ref<Ui::Label>* labels[] = {&txtGongJi, &txtWuFang, &txtFaFang, &txtShengMing};
  // The label text takes a bracketed colour as the start of a coloured part and [-] as its end, so
  // each opened tag has to be closed.
  const std::string open1 = "[" + UITool::ColorHex(color1, true) + "]";
  if (!nowJiTanVo) {
    // A level without its row: the level alone, empty bars, no gains.
    SetFill(imgProgress, 0);
    SetFill(imgAddProgress, 0);
    SetText(txtProgress, std::to_string(exp));
    SetText(txtDeltaLevel, "");
    for (const auto* label : labels) SetText(*label, open1 + "0[-]");
    return;
  }
  const StaticMuShenVo& now = *nowJiTanVo;
  SetFill(imgProgress, AltarParts::Fill(exp, now.exp));
  // With exp 40, a level cost of 100 and 30 offered, imgProgress gets 40 of 100, imgAddProgress
  // gets 70 of 100, and the text is 70/100. With nothing offered the text is 40/100 and both bars
  // get the same share.
  const int64_t offered = OfferedExp();
  const int64_t total = exp + offered;
  SetText(txtProgress, std::to_string(offered < 1 ? exp : total) + "/" + std::to_string(now.exp));
  SetFill(imgAddProgress, AltarParts::Fill(total, now.exp));
  const StaticMuShenVo& projected = *Projected(now, total);
  const int32_t delta = projected.level - now.level;
  SetText(txtDeltaLevel, delta >= 1 ? "+" + std::to_string(delta) : "");
  const std::string open2 = "[" + UITool::ColorHex(color2, true) + "]+";
  for (size_t i = 0; i < std::size(labels); ++i) {
    const int32_t code = AltarParts::kAttributes[i];
    const double current = AltarParts::AttValue(now.atts, code);
    std::string text = open1 + NumberFormat::General(current) + "[-]";
    // The cast drops the fraction: going from 12.5 to 20 shows a gain of 7, and a gain below 1
    // shows nothing.
    const auto gain = static_cast<int64_t>(AltarParts::AttValue(projected.atts, code) - current);
    if (gain != 0) text += open2 + std::to_string(gain) + "[-]";
    SetText(*labels[i], text);
  }
}

// Toggles one exhibit: a selected one is taken out, any other is put at the end of the selection.
// The list itself is not refilled, so a deselected exhibit stays visible and can be chosen again.
void MuShenPanel::OnSelect(const std::shared_ptr<ChenLiePinVo>& exhibit) {
  VEYRUN_HOTFIX(&MuShenPanel::OnSelect, this, exhibit);
  if (!exhibit) return;
  auto found = std::find(selectChenLiePins.begin(), selectChenLiePins.end(), exhibit);
  if (found != selectChenLiePins.end())
    selectChenLiePins.erase(found);
  else
    selectChenLiePins.push_back(exhibit);
  // This reaches the bars the list holds now; a bar filled later reads the selection in its cells'
  // Create. The cast gives null for an empty reference or another kind of bar, which is skipped.
  if (EndlessScrollView* list = scrollView.Get())
    for (const auto& bar : list->bars)
      if (auto* row = dynamic_cast<MuShenItemBar*>(bar.Get())) row->ShowSelect();
  ShowLevel();
}

void MuShenPanel::ShowZhanLi(const Payload& unused) {
  VEYRUN_HOTFIX(&MuShenPanel::ShowZhanLi, this, unused);
  Engine::Ref<P> self(this);
  AltarParts::TrackPower(lastZhanLi, [self](int64_t now) {
    if (P* panel = self.Get()) panel->lastZhanLi = now;
  });
}

void MuShenPanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&MuShenPanel::BtnClick, this, clicked);
  if (clicked && clicked == btnRule.Get()) {
    AltarParts::Open(PANEL_ID::MuShenRulePanel);
    return;
  }
  if (!clicked || clicked != btnXianJi.Get()) return;
  const MuShenModel* altar = ModelOf(&ModelSet::mushenModel);
  const int32_t level = altar ? altar->level : 0;
  if (!nowJiTanVo) {
    Engine::Debug::LogError("MuShenPanel: level " + std::to_string(level) +
                            " has no Config/MuShenJiTan row; the offering is not sent");
    return;
  }
  const StaticMuShenPool* pool = Levels();
  // A level without a following row counts as the last one: with rows up to 30, level 30 gets the
  // tip and sends nothing. The test comes before the empty-selection one, so a full altar gets the
  // tip either way.
  if (!pool || !pool->GetStaticDataVo(level + 1)) {
    if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(kFullTip);
    return;
  }
  if (selectChenLiePins.empty()) return;
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("MuShenPanel: no entry object; the offering is not sent");
    return;
  }
  // The counts are what the bag holds beyond star 25 now; the server checks each one.
  MuShenPacket packet;
  // itemIds and nums run in parallel: entry i of one belongs to entry i of the other, so both are
  // pushed together or, for a null exhibit, not at all.
  for (const auto& exhibit : selectChenLiePins) {
    if (!exhibit) continue;
    packet.itemIds.push_back(FragmentId(*exhibit));
    packet.nums.push_back(exhibit->GetXianJiNum());
  }
  main->Send(packet);
  // Kept for the popup: ShowView compares it with the row of the level the model holds after the
  // response.
  lastJiTanVo = nowJiTanVo;
}

}  // namespace Veyrun
