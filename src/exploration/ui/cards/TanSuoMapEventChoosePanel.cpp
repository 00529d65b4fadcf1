/*
 * Asks the question a map event ends with and starts the event that belongs to the chosen answer.
 * ShowView cuts the asking event's parameter into a question and answers, and keeps the accepted
 * ids in eventId so that an id and its button share one index. BtnClick uses that index to find
 * the follow-up's row and loads its timeline beside the asking event. Once loaded,
 * OnFollowUpLoaded hands over the map, the end callback and the cells, then closes the panel. The
 * asking event must live until then, which is why it is checked again after each wait.
 */
#include "exploration/ui/cards/TanSuoMapEventChoosePanel.h"

#include <charconv>
#include <memory>
#include <string>
#include <string_view>

#include "base/HotFix.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DBaseCell.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/MapCellTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using P = TanSuoMapEventChoosePanel;

// Empty parts are kept and the result has at least one part: "a##b" gives "a", "" and "b", and an
// empty text gives one empty part. The parts are views, so the text must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// Outer spaces are dropped and the rest must be a number to its last character: " 12 " gives 12,
// while "12a", "+5", an empty text and a value beyond 32 bits are refused. On failure `out` may
// still have been written ("12a" leaves 12), so use it only after true.
bool ParseId(std::string_view text, int32_t& out) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && ptr == end;
}

const StaticTanSuoMapEventPool* EventPool() {
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables ? tables->staticTanSuoMapEventPool.get() : nullptr;
}

void Close() {
  if (UIManager* ui = UIManager::Instance()) ui->Destroy(PANEL_ID::TanSuoMapEventChoosePanel);
}

}  // namespace

void TanSuoMapEventChoosePanel::Start() {
  VEYRUN_HOTFIX(&TanSuoMapEventChoosePanel::Start, this);
  Engine::Ref<P> self(this);
  // One handler serves all buttons; BtnClick works out which answer was tapped from the object it
  // receives.
  auto onClick = [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  };
  for (const auto& btn : btnChoose) BindClick(btn.Get(), onClick);
}

void TanSuoMapEventChoosePanel::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoMapEventChoosePanel::OnDestroy, this);
  BasePanel::OnDestroy();
}

void TanSuoMapEventChoosePanel::Create(TanSuo3DCellAnim* origin, TanSuo3DScene* map) {
  VEYRUN_HOTFIX(&TanSuoMapEventChoosePanel::Create, this, origin, map);
  // Both are held as tracked references, so later steps can notice that the event or the map has
  // gone.
  origin3DAnim = origin;
  now3DMap = map;
  ShowView();
}

void TanSuoMapEventChoosePanel::ShowView() {
  VEYRUN_HOTFIX(&TanSuoMapEventChoosePanel::ShowView, this);
  // The ids and buttons start from nothing on each call, because the next free button is taken
  // from eventId's size and an earlier answer must not stay visible.
  eventId.clear();
  for (const auto& btn : btnChoose) ShowObject(btn, false);
  const TanSuo3DCellAnim* origin = origin3DAnim.Get();
  const StaticTanSuoMapEventVo* row = origin ? origin->staticTanSuoMapEventVo.get() : nullptr;
  if (!row) {
    Engine::Debug::LogError("TanSuoMapEventChoosePanel: no asking event; no answers");
    if (Ui::Label* desc = txtDesc.Get()) desc->text.clear();
    return;
  }
  // The views point into the row's own string, which the asking event holds. front() is valid
  // because Split never returns an empty list.
  const std::vector<std::string_view> items = Split(row->finishParam, '#');
  if (Ui::Label* desc = txtDesc.Get()) desc->text = std::string(items.front());
  UITool::Widgets shown;
  const std::string source = "TanSuoMapEventChoosePanel: map event " + std::to_string(row->id) + " answer ";
  // Item 0 is the question, so answers start at 1. From "Q#12|Yes#x|No#15|Later", 12 and 15 take
  // buttons 0 and 1, and "x|No" is logged without leaving a gap.
  for (size_t k = 1; k < items.size(); ++k) {
    const std::vector<std::string_view> fields = Split(items[k], '|');
    int32_t id = 0;
    if (fields.size() < 2 || !ParseId(fields[0], id)) {
      Engine::Debug::LogError(source + std::to_string(k) + " \"" + std::string(items[k]) +
                              "\" is not \"event id|text\"; left out");
      continue;
    }
    // Answers fill the buttons in order; the layout has no place for more.
    const size_t slot = eventId.size();
    if (slot >= btnChoose.size()) {
      Engine::Debug::LogError(source + std::to_string(k) + " has no button (the layout has " +
                              std::to_string(btnChoose.size()) + "); left out");
      continue;
    }
    // An id is added only once it has a button, which keeps eventId[i] matched to btnChoose[i] as
    // BtnClick needs.
    eventId.push_back(id);
    if (slot < txtChoose.size())
      if (Ui::Label* label = txtChoose[slot].Get()) label->text = std::string(fields[1]);
    ShowObject(btnChoose[slot], true);
    if (slot < widgetChoose.size())
      if (Ui::Widget* widget = widgetChoose[slot].Get()) shown.push_back(widget);
  }
  // Only the widgets of filled buttons are passed on, so hidden ones take no part in the centring.
  if (Ui::Widget* box = container.Get()) UITool::SetWidgetCenter(box, shown, false, 0);
}

void TanSuoMapEventChoosePanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&TanSuoMapEventChoosePanel::BtnClick, this, btn);
  // Loading takes time, and without the flag a second tap would start a second follow-up for the
  // same cells.
  if (!btn || chosen) return;
  // The button count stands for "not found". The second test below also turns away a button that
  // has no answer.
  size_t index = btnChoose.size();
  for (size_t i = 0; i < btnChoose.size(); ++i)
    if (btnChoose[i].Get() == btn) index = i;
  if (index >= btnChoose.size() || index >= eventId.size()) return;
  const StaticTanSuoMapEventPool* pool = EventPool();
  const StaticTanSuoMapEventVo* row = pool ? pool->GetStaticDataVo(eventId[index]) : nullptr;
  // `chosen` is still false here, so the panel stays open and another answer can be tapped.
  if (!row) {
    Engine::Debug::LogError("TanSuoMapEventChoosePanel: the answer's map event " + std::to_string(eventId[index]) +
                            " has no row; nothing plays");
    return;
  }
  TanSuo3DCellAnim* origin = origin3DAnim.Get();
  // The follow-up is placed under the asking event's parent; without the event there is neither a
  // place nor cells to hand over, so the panel closes.
  Engine::Transform* parent = origin ? origin->transform()->parent() : nullptr;
  if (!parent) {
    Engine::Debug::LogError("TanSuoMapEventChoosePanel: the asking event is gone; map event " +
                            std::to_string(row->id) + " does not play");
    Close();
    return;
  }
  chosen = true;
  Engine::Ref<P> self(this);
  // The callback shares ownership of the row, so the row lasts until loading ends whatever happens
  // to the panel.
  std::shared_ptr<const StaticTanSuoMapEventVo> held = pool->Hold(row);
  Tools::CreateGameObjectAsync2(kTimelinePrefix + row->animPath, parent, {0, 0, 0}, {1, 1, 1},
                                [self, held](Engine::GameObject* copy, Assets::AssetHandlePtr handle) {
                                  P* panel = self.Get();
                                  if (!panel) {
                                    // Closed meanwhile: the follow-up is not played half-bound.
                                    if (handle) handle->Release();
                                    if (copy) Engine::Object::Destroy(copy);
                                    return;
                                  }
                                  // The handle joins the panel's list before the next call,
                                  // because OnFollowUpLoaded ends in Close on both of its paths.
                                  if (handle) panel->assetHandles.push_back(std::move(handle));
                                  panel->OnFollowUpLoaded(copy, held);
                                });
}

void TanSuoMapEventChoosePanel::OnFollowUpLoaded(Engine::GameObject* copy,
                                                 std::shared_ptr<const StaticTanSuoMapEventVo> row) {
  VEYRUN_HOTFIX(&TanSuoMapEventChoosePanel::OnFollowUpLoaded, this, copy, row);
  TanSuo3DCellAnim* follow = copy ? copy->GetComponent<TanSuo3DCellAnim>() : nullptr;
  TanSuo3DCellAnim* origin = origin3DAnim.Get();
  // The asking event may have vanished during loading, or the loaded object may lack the event
  // component. Either way the copy is destroyed so that it does not stay in the scene unused.
  if (!follow || !origin) {
    Engine::Debug::LogError("TanSuoMapEventChoosePanel: map event " + std::to_string(row ? row->id : 0) +
                            (follow ? " lost its asking event" : " has no event timeline at \"" +
                                                                     std::string(kTimelinePrefix) +
                                                                     (row ? row->animPath : std::string()) + "\"") +
                            "; nothing plays");
    if (copy) Engine::Object::Destroy(copy);
    Close();
    return;
  }
  // Create runs before cells are added, so they join an event that already has its row and map.
  // The asking event's end callback is passed on with them.
  follow->Create(row, now3DMap.Get(), origin->endCallback);
  for (const Engine::Ref<TanSuo3DBaseCell>& ref : origin->cells)
    if (TanSuo3DBaseCell* cell = ref.Get()) follow->AddCell(cell);
  Close();
}

Prefab::Node TanSuoMapEventChoosePanel::Describe() {
  VEYRUN_HOTFIX(&TanSuoMapEventChoosePanel::Describe);
  using namespace Prefab;
  // One answer node is repeated for the three buttons, and its bindings fill three lists. ShowView
  // uses one slot number for all of them, so their order must agree.
  Node answer = Node("btnChoose")
                    .Add(Sprite().Size(420, 80), &P::widgetChoose)
                    .Add(Button())
                    .Bind(&P::btnChoose)
                    .Children({Node("txtChoose").Add(Label().Size(400, 60), &P::txtChoose)})
                    .Repeat(P::kButtons);
  return Node("TanSuoMapEventChoosePanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "TanSuoMapEventChoosePanel";
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("bg").Add(Sprite().Size(1280, 720)),
          Node("txtDesc").At(0, 200).Add(Label().Size(800, 80).FontSize(26), &P::txtDesc),
          Node("container").At(0, -20).Add(Widget().Size(420, 240), &P::container).Children({std::move(answer)}),
      });
}

}  // namespace Veyrun
