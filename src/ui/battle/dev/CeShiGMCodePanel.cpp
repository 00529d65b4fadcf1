/*
 * Turns picked or typed numbers into command lines: "GM:type|id|count" for a grant, "GMLevel:n"
 * and "MHLv:n" for a level. A click on a list row runs the callback the panel put into it, which
 * lands in CallBack and writes the number into an input. The send buttons read the inputs and not
 * the last pick, so picked and typed values take the same way through ReadWhole and SendLine. Type
 * rows come from kTypes, entry rows from the static tables through EachEntry.
 */
#include "ui/battle/dev/CeShiGMCodePanel.h"

#if VEYRUN_DEV_TOOLS

#include <array>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/NumberParse.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/packets/AccountPackets.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/PublicTool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/collections/TitleTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun {

namespace {

struct GMType {
  int32_t id;
  const char* name;
};

// The type list, in the order it shows.
constexpr std::array<GMType, 16> kTypes{{
    {1, "金币"},    {2, "体力"},     {3, "钻石"},       {4, "竞技币"},  {5, "道具"},   {101, "陈列品"},
    {8, "伙伴"},    {7, "伙伴经验"}, {9, "竞技场次数"}, {19, "血精"},   {26, "工会币"}, {32, "神器碎片"},
    {34, "深渊币"}, {14, "主角经验"}, {28, "称号"},      {99, "位面结晶"},
}};

// List kinds as carried in CeShiGMCodeRow::barType, not resource types: items are kind 1 here but
// type 5 in a command. kTypeRow also serves as the answer "no entry list".
enum BarType : int32_t { kTypeRow = 0, kItem = 1, kHero = 2, kExhibit = 3, kTitle = 4 };

// These must match the ids in kTypes, since EntryBarOf and SendAll compare the picked or typed
// type with them.
constexpr int32_t kItemType = 5;
constexpr int32_t kHeroType = 8;
constexpr int32_t kExhibitType = 101;
constexpr int32_t kTitleType = 28;

// A pool that is null counts as a table without rows, so callers need no check of their own.
template <class Pool, class Fn>
void EachRow(const std::shared_ptr<Pool>& pool, Fn&& fn) {
  if (pool)
    for (const auto& row : pool->datapool) fn(row);
}

// Every row of an entry table as (id, name), in table order.
template <class Fn>
void EachEntry(int32_t barType, Fn&& fn) {
  const StaticDataPool* store = StaticDataPool::instance;
  if (!store) return;
  switch (barType) {
    case kItem: EachRow(store->staticItemPool, [&](const StaticItemVo& r) { fn(r.recordId, r.name); }); break;
    case kHero: EachRow(store->staticHeroPool, [&](const StaticHeroVo& r) { fn(r.id, r.name); }); break;
    case kExhibit:
      EachRow(store->staticChenLiePinPool, [&](const StaticChenLiePinVo& r) { fn(r.id, r.name); });
      break;
    case kTitle: EachRow(store->staticChengHaoPool, [&](const StaticChengHaoVo& r) { fn(r.id, r.name); }); break;
    default: break;
  }
}

// The entry list a type shows, or kTypeRow for none.
int32_t EntryBarOf(int32_t type) {
  switch (type) {
    case kExhibitType: return kExhibit;
    case kHeroType: return kHero;
    case kItemType: return kItem;
    case kTitleType: return kTitle;
    default: return kTypeRow;
  }
}

std::string TextOf(const Engine::Ref<Ui::Input>& input) {
  const Ui::Input* in = input.Get();
  return in ? in->value() : std::string();
}

void SetText(const Engine::Ref<Ui::Input>& input, std::string text) {
  if (Ui::Input* in = input.Get()) in->Set(std::move(text));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CeShiGMCodePanel

std::string CeShiGMCodePanel::TypeName(int32_t type) {
  VEYRUN_HOTFIX(&CeShiGMCodePanel::TypeName, type);
  for (const GMType& t : kTypes)
    if (t.id == type) return t.name;
  return {};
}

std::string CeShiGMCodePanel::EntryName(int32_t barType, int32_t id) {
  VEYRUN_HOTFIX(&CeShiGMCodePanel::EntryName, barType, id);
  // Type rows have no table: (0, 5) gives "道具" from kTypes, while (1, 5) asks the item table for
  // id 5.
  if (barType == kTypeRow) return TypeName(id);
  std::string found;
  bool done = false;
  // EachEntry cannot be stopped early, so the flag keeps the first match if an id occurs twice.
  // Testing for an empty name would not do, as the matching row's own name may be empty.
  EachEntry(barType, [&](int32_t rowId, const std::string& name) {
    if (!done && rowId == id) found = name, done = true;
  });
  return found;
}

Prefab::Node CeShiGMCodePanel::Describe() {
  VEYRUN_HOTFIX(&CeShiGMCodePanel::Describe);
  using namespace Prefab;
  using P = CeShiGMCodePanel;
  auto field = [](const char* name, float x, float y, Engine::Ref<Ui::Input> P::*input) {
    return std::move(Node(name).At(x, y).Add(Sprite().Size(200, 50)).Add(Input(), input).Children({
        Node("Label").Add(Label().Size(190, 40)),
    }));
  };
  // The button is kept as a GameObject because BtnClick tells the buttons apart by comparing the
  // clicked object with these fields.
  auto button = [](const char* name, const char* text, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
    return std::move(Node(name).At(x, y).Add(Sprite().Size(160, 56)).Add(Button()).Bind(field).Children({
        Node("Label").Add(Label(text).Size(150, 40)),
    }));
  };
  // The two lists stand 320 apart, at -340 and -20, so the clip width of 300 leaves a gap of 20.
  // The rows are 280 wide and fit inside it.
  auto list = [](const char* name, float x, Engine::Ref<EndlessScrollView> P::*field) {
    return std::move(Node(name)
                         .At(x, 0)
                         .Add(Script<Ui::Panel>([](Ui::Panel& panel) {
                           panel.SetAuthoredDepth(1);
                           panel.clipping = Ui::Panel::Clipping::SoftClip;
                           panel.SetBaseClipRegion({0, 0, 300, 800});
                         }))
                         .Add(ScrollView())
                         .Add(Script<EndlessScrollView>(), field)
                         .Children({Node("Content").At(0, 380).Bind(&EndlessScrollView::dragObject)}));
  };
  return Node("CeShiGMCodePanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "CeShiGMCodePanel";
        panel.intPanelId = PANEL_ID::CeShiGMCodePanel;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(1000, 1100)),
          list("scrollViewType", -340, &P::scrollViewType),
          list("scrollViewId", -20, &P::scrollViewId),
          field("inputSearch", 300, 420, &P::inputSearch),
          field("inputType", 300, 340, &P::inputType),
          field("inputId", 300, 260, &P::inputId),
          field("inputNum", 300, 180, &P::inputNum),
          button("btnSend", "发送", 300, 100, &P::btnSend),
          button("btnSendAll", "全部发送", 300, 20, &P::btnSendAll),
          field("inputMainLevel", 300, -100, &P::inputMainLevel),
          button("btnSendMainLevel", "主角等级", 300, -180, &P::btnSendMainLevel),
          button("btnSendWuJin", "无尽等级", 300, -260, &P::btnSendWuJin),
          Node("BtnClose").At(440, 500).Add(Sprite().Size(60, 60)).Add(Button()).Bind(&BasePanel::btnCloseBgs),
      });
}

void CeShiGMCodePanel::Start() {
  VEYRUN_HOTFIX(&CeShiGMCodePanel::Start, this);
  using P = CeShiGMCodePanel;
  // The handlers outlive this call, so they capture a tracked reference and check it instead of a
  // raw this that could dangle.
  Engine::Ref<P> self(this);
  for (auto member : {&P::btnSend, &P::btnSendAll, &P::btnSendMainLevel, &P::btnSendWuJin})
    BindClick((this->*member).Get(), [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  if (Ui::Input* search = inputSearch.Get())
    search->onChange.push_back([self](const std::string&) {
      if (P* panel = self.Get()) panel->OnChange();
    });
  BasePanel::Start();
  ShowView(Payload());
  // Picks the item type in code, as if its row had been clicked, so the panel opens with 5 in the
  // type input and the items in the entry list.
  CallBack(kTypeRow, kItemType);
}

// Type and entry rows share this function, since its first argument tells CallBack which list the
// click came from. A row that outlives the panel calls into nothing.
std::function<void(int32_t, int32_t)> CeShiGMCodePanel::RowCallback() {
  VEYRUN_HOTFIX(&CeShiGMCodePanel::RowCallback, this);
  Engine::Ref<CeShiGMCodePanel> self(this);
  return [self](int32_t type, int32_t id) {
    if (CeShiGMCodePanel* panel = self.Get()) panel->CallBack(type, id);
  };
}

void CeShiGMCodePanel::ShowView(const Payload& obj) {
  VEYRUN_HOTFIX(&CeShiGMCodePanel::ShowView, this, obj);
  EndlessScrollView* list = scrollViewType.Get();
  if (!list) return;
  const Ui::Panel* clip = list->panel.Get();
  // The offset has to be read before the rows are removed, so that the rebuilt list can return to
  // where the user had scrolled. Without a clip panel it is zero.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  list->Remove();
  for (const GMType& t : kTypes)
    list->AddChild(kBarPath, Payload::Of(CeShiGMCodeRow{kTypeRow, t.id, RowCallback()}));
  list->MoveToOffset(offset);
}

void CeShiGMCodePanel::CallBack(int32_t type, int32_t id) {
  VEYRUN_HOTFIX(&CeShiGMCodePanel::CallBack, this, type, id);
  // These record the last pick from either list, so nowType holds a BarType and not a resource
  // type: picking item 12 stores 1 and 12.
  nowType = type;
  nowId = id;
  if (type != kTypeRow) {
    SetText(inputId, std::to_string(id));
    return;
  }
  SetText(inputType, std::to_string(id));
  EndlessScrollView* list = scrollViewId.Get();
  if (!list) return;
  // The old entries go before the new type is examined, so a type without a table, such as 3, ends
  // with an empty list and the id 0.
  list->Remove();
  const int32_t entries = EntryBarOf(id);
  if (entries == kTypeRow) {
    SetText(inputId, "0");
    return;
  }
  const std::string search = TextOf(inputSearch);
  EachEntry(entries, [&](int32_t rowId, const std::string& name) {
    // The filter is a case-sensitive substring test on the name; ids are not searched. The row
    // carries the list kind and not the type, so its click takes the entry branch above.
    if (search.empty() || name.find(search) != std::string::npos)
      list->AddChild(kBarPath, Payload::Of(CeShiGMCodeRow{entries, rowId, RowCallback()}));
  });
  list->MoveToOffset({});
}

void CeShiGMCodePanel::OnChange() {
  VEYRUN_HOTFIX(&CeShiGMCodePanel::OnChange, this);
  CallBack(nowType, nowId);
}

// Callers read their fields before their first SendLine, so a failed read means that no part of
// the command goes out and the logged "nothing sent" holds.
std::optional<int32_t> CeShiGMCodePanel::ReadWhole(const Engine::Ref<Ui::Input>& input,
                                                   std::string_view field) const {
  VEYRUN_HOTFIX(&CeShiGMCodePanel::ReadWhole, this, input, field);
  const std::string text = TextOf(input);
  int32_t value = 0;
  std::string reason;
  if (NumberParse::Int32(text, value, &reason)) return value;
  Engine::Debug::LogError("CeShiGMCodePanel: " + std::string(field) + " \"" + text + "\" is " +
                          (reason.empty() ? std::string("not a whole number") : reason) + "; nothing sent");
  return std::nullopt;
}

void CeShiGMCodePanel::SendLine(const std::string& msg) const {
  VEYRUN_HOTFIX(&CeShiGMCodePanel::SendLine, this, msg);
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("CeShiGMCodePanel: no connection to send \"" + msg + "\" on");
    return;
  }
  ChatPacket packet;
  packet.chanel = ChatPacket::WORLD_CHAT;
  packet.msg = msg;
  packet.targetRoleName.clear();
  main->Send(packet);
}

void CeShiGMCodePanel::BtnClick(Engine::GameObject* tapped) {
  VEYRUN_HOTFIX(&CeShiGMCodePanel::BtnClick, this, tapped);
  if (!tapped) return;
  const DataPool* pool = DataPool::instance;
  // A missing pool, model set or role gives an empty name, which passes the length test below.
  const RoleVo* role = pool && pool->models ? pool->models->roleVo.get() : nullptr;
  const std::string name = role ? role->roleName : std::string();
  // The length counts UTF-16 units, not bytes: six common Chinese characters count as 6 and pass,
  // while seven Latin letters count as 7 and open the role creation panel instead of sending.
  if (PublicTool::Utf16Length(name) > kMaxNameLength) {
    if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::CreateRolePanel);
    return;
  }
  if (tapped == btnSend.Get())
    SendOne();
  else if (tapped == btnSendAll.Get())
    SendAll();
  else if (tapped == btnSendMainLevel.Get())
    SendLevel("GMLevel:");
  else if (tapped == btnSendWuJin.Get())
    SendLevel("MHLv:");
}

// Every field is re-written from its parsed number, so typed text can add no field to a command.
void CeShiGMCodePanel::SendOne() {
  VEYRUN_HOTFIX(&CeShiGMCodePanel::SendOne, this);
  const std::optional<int32_t> type = ReadWhole(inputType, "type");
  if (!type) return;
  const std::optional<int32_t> id = ReadWhole(inputId, "id");
  if (!id) return;
  std::optional<int32_t> count = ReadWhole(inputNum, "count");
  if (!count) return;
  // Heroes have an upper limit: a count of 50 becomes 22, and the input is rewritten to show the
  // number sent. Other types keep the count as typed.
  if (*type == kHeroType && *count > kMaxHeroCount) {
    count = kMaxHeroCount;
    SetText(inputNum, std::to_string(kMaxHeroCount));
  }
  // Type 5, id 1001 and count 3 give "GM:5|1001|3".
  SendLine("GM:" + std::to_string(*type) + "|" + std::to_string(*id) + "|" + std::to_string(*count));
}

// Sends one chat line per chosen table row. The id input and the search text play no part, so a
// filtered list does not narrow what goes out. Items use the typed count, heroes and exhibits 1.
void CeShiGMCodePanel::SendAll() {
  VEYRUN_HOTFIX(&CeShiGMCodePanel::SendAll, this);
  const std::optional<int32_t> type = ReadWhole(inputType, "type");
  if (!type) return;
  const std::string head = "GM:" + std::to_string(*type) + "|";
  const StaticDataPool* store = StaticDataPool::instance;
  switch (*type) {
    case kItemType: {
      // Read once ahead of the loop, so a bad count stops the run before the first line.
      const std::optional<int32_t> count = ReadWhole(inputNum, "count");
      if (!count) return;
      EachEntry(kItem, [&](int32_t id, const std::string&) {
        SendLine(head + std::to_string(id) + "|" + std::to_string(*count));
      });
      return;
    }
    case kHeroType:
      // The pool is walked directly because EachEntry passes on just id and name, while the choice
      // of heroes needs the ifTuJianGuan flag.
      if (store && store->staticHeroPool)
        for (const StaticHeroVo& hero : store->staticHeroPool->datapool)
          if (hero.ifTuJianGuan) SendLine(head + std::to_string(hero.id) + "|1");
      return;
    case kExhibitType:
      EachEntry(kExhibit, [&](int32_t id, const std::string&) { SendLine(head + std::to_string(id) + "|1"); });
      return;
    // Titles end here too: type 28 has an entry list but no bulk sending.
    default:
      if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(kTipNoSendAll);
      return;
  }
}

// Both level buttons read the same input and differ by prefix alone: 30 goes out as "GMLevel:30"
// or "MHLv:30".
void CeShiGMCodePanel::SendLevel(std::string_view prefix) {
  VEYRUN_HOTFIX(&CeShiGMCodePanel::SendLevel, this, prefix);
  const std::optional<int32_t> level = ReadWhole(inputMainLevel, "level");
  if (!level) return;
  SendLine(std::string(prefix) + std::to_string(*level));
}

// ---------------------------------------------------------------------------------------------
// CeShiGMCodeBar

Prefab::Node CeShiGMCodeBar::Describe() {
  VEYRUN_HOTFIX(&CeShiGMCodeBar::Describe);
  using namespace Prefab;
  return Node("CeShiGMCodeBar")
      .Add(Widget().Size(280, 48), &EndlessScrollBar::widget)
      .Add(BoxCollider({280, 48, 0}))
      .Add(Script<CeShiGMCodeBar>())
      .Children({Node("txtName").Add(Label().Size(260, 36), &CeShiGMCodeBar::txtName)});
}

void CeShiGMCodeBar::OnDestroy() {
  VEYRUN_HOTFIX(&CeShiGMCodeBar::OnDestroy, this);
  callback = {};
}

void CeShiGMCodeBar::Create(const Payload& obj) {
  VEYRUN_HOTFIX(&CeShiGMCodeBar::Create, this, obj);
  EndlessScrollBar::Create(obj);
  const CeShiGMCodeRow* row = obj.As<CeShiGMCodeRow>();
  if (!row) Engine::Debug::LogError("CeShiGMCodeBar: row data that is no game-master row; the row is empty");
  barType = row ? row->barType : 0;
  id = row ? row->id : 1;
  callback = row ? row->callback : nullptr;
  // The early return matters: the fallback values 0 and 1 form a valid pair, and ShowView would
  // label the row "金币", the name of type 1.
  if (!row) {
    if (Ui::Label* name = txtName.Get()) name->text.clear();
    return;
  }
  ShowView();
}

void CeShiGMCodeBar::ShowView() {
  VEYRUN_HOTFIX(&CeShiGMCodeBar::ShowView, this);
  if (Ui::Label* name = txtName.Get()) name->text = CeShiGMCodePanel::EntryName(barType, id);
}

void CeShiGMCodeBar::BtnClick(Engine::GameObject* tapped) {
  VEYRUN_HOTFIX(&CeShiGMCodeBar::BtnClick, this, tapped);
  EndlessScrollBar::BtnClick(tapped);
  // A type row's click rebuilds the entry list and an entry row's click rebuilds neither list, so
  // the panel does not remove a row while that row's callback runs.
  if (callback) callback(barType, id);
}

}  // namespace Veyrun

#endif
