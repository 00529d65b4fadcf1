/*
 * Shows long lists with few row objects. Rows are entries in datas, their sizes are summed in
 * extents_, and the ones near the clip window have a live object in bars. Rows wait for their
 * template to load; Init and the MoveTo calls check again on later frames and lay out once the
 * templates have arrived. After that, movement of the clip panel adds rows at either end, and when
 * the list has settled after a drag or spring, Update returns rows outside the window to a pool
 * kept by template path.
 */
#include "ui/common/list/EndlessScrollView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "framework/assets/ResourceManager.h"
#include "framework/assets/YooAssetManager.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/UiTools.h"
#include "platform/ui/Widget.h"
#include "ui/common/list/EndlessScrollViewBarTween.h"
#include "ui/common/tweens/ClipTweens.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using Engine::Vector2;
using Engine::Vector3;

// The engine's vector equality: squared distance under 1e-10.
bool SameOffset(Vector2 a, Vector2 b) {
  float dx = a.x - b.x;
  float dy = a.y - b.y;
  return dx * dx + dy * dy < 1e-10f;
}

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// A live row's drawn size.
Ui::Widget* WidgetOf(EndlessScrollBar* bar) {
  if (Ui::Widget* w = bar->widget.Get()) return w;
  return bar->gameObject()->GetComponent<Ui::Widget>();
}
float BarHeight(EndlessScrollBar* bar) {
  Ui::Widget* w = WidgetOf(bar);
  return w ? static_cast<float>(w->height) : 0.0f;
}
float BarWidth(EndlessScrollBar* bar) {
  Ui::Widget* w = WidgetOf(bar);
  return w ? static_cast<float>(w->width) : 0.0f;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Creation, size and records

void EndlessScrollView::Awake() {
  VEYRUN_HOTFIX(&EndlessScrollView::Awake, this);
  // References that are already set are kept. The momentum is read here, before a spring sets it
  // to 0, so that OnSpringFinish has the starting value to give back. Resize comes last because it
  // needs both the panel and the scroll view.
  if (!panel) panel = gameObject()->GetComponent<Ui::Panel>();
  if (!scrollView) scrollView = gameObject()->GetComponent<Ui::ScrollView>();
  if (Ui::ScrollView* view = scrollView.Get()) originMomentumAmount = view->momentumAmount;
  Ui::SpringPanel* spring = gameObject()->GetComponent<Ui::SpringPanel>();
  if (!spring) spring = gameObject()->AddComponent<Ui::SpringPanel>();
  spring->SetEnabled(false);
  springPanel = spring;
  Resize();
}

// Defaults for a vertical list whose first child is the content. A page is one window high, and
// the drag that turns it is a tenth of that but at least 1: a height of 640 gives 64, one of 9
// gives 1.
void EndlessScrollView::Reset() {
  VEYRUN_HOTFIX(&EndlessScrollView::Reset, this);
  scrollView = gameObject()->GetComponent<Ui::ScrollView>();
  if (Ui::ScrollView* view = scrollView.Get()) {
    view->movement = Ui::ScrollView::Movement::Vertical;
    view->disableDragIfFits = true;
  }
  panel = gameObject()->GetComponent<Ui::Panel>();
  if (transform()->childCount() > 0) dragObject = transform()->GetChild(0);
  pageCurl = false;
  int height = panel ? static_cast<int>(panel->baseClipRegion().height) : 0;
  pageDis = height;
  sensitive = height < 10 ? 1 : height / 10;
}

// Sets up the coordinates the layout counts in: a clip region centred on the panel, the panel's
// resting place in originPos, and the content's origin on the window's starting edge.
void EndlessScrollView::Resize() {
  VEYRUN_HOTFIX(&EndlessScrollView::Resize, this);
  Ui::Panel* p = panel.Get();
  if (!p) {
    Debug::LogError("EndlessScrollView: " + gameObject()->name() + " has no clipping panel");
    return;
  }
  Ui::ClipRegion region = p->baseClipRegion();
  // An off-centre region is folded into the panel's position, so the window covers the same area:
  // a region at y -50 on a panel at y 0 becomes a centred one on a panel at y -50. originPos must
  // be read after this shift.
  if (region.x != 0 || region.y != 0) {
    Engine::Transform* t = p->transform();
    t->SetLocalPosition(t->localPosition() + Vector3(region.x, region.y, 0));
    p->SetBaseClipRegion({0, 0, region.width, region.height});
  }
  originPos = p->transform()->localPosition();
  Engine::Ref<EndlessScrollView> self(this);
  p->onClipMove = [self](Ui::Panel* moved) {
    if (EndlessScrollView* list = self.Get()) list->OnScrollViewDragging(moved);
  };
  if (Ui::ScrollView* view = scrollView.Get(); view && view->movement == Ui::ScrollView::Movement::Vertical)
    vertical = true;
  // Extents are heights or widths depending on the direction, so sums made for the other direction
  // are rebuilt.
  if (vertical != extentsVertical_) RebuildExtents();
  if (Engine::Transform* content = dragObject.Get()) {
    const Ui::ClipRegion& r = p->baseClipRegion();
    // A window 400 high puts the content at y 200, the window's top edge. A clip offset of y -300
    // then means that the window starts 300 into the content, which lets the code below compare
    // offsets and row positions directly. A horizontal list uses the left edge in the same way.
    content->SetLocalPosition(vertical ? Vector3(0, r.height * 0.5f, 0) : Vector3(r.width * -0.5f, 0, 0));
  }
}

int EndlessScrollView::ExtentOf(const EndlessScrollBarVo& record) const {
  VEYRUN_HOTFIX(&EndlessScrollView::ExtentOf, this, record);
  return vertical ? record.height() : record.width;
}

void EndlessScrollView::RebuildExtents() {
  VEYRUN_HOTFIX(&EndlessScrollView::RebuildExtents, this);
  extentsVertical_ = vertical;
  extents_.Clear();
  for (size_t i = 0; i < datas.size(); ++i) {
    if (const auto& record = datas[i]) {
      extents_.Append(ExtentOf(*record));
    } else {
      const RowRun* run = RunOf(static_cast<int>(i));
      extents_.Append(run ? (vertical ? run->height : run->width) : 0);
    }
  }
}

void EndlessScrollView::OnRecordResized(EndlessScrollBarVo& record) {
  VEYRUN_HOTFIX(&EndlessScrollView::OnRecordResized, this, record);
  if (record.owner_ == this) extents_.Set(record.slot_, ExtentOf(record));
}

// Where the row starts along the list: with extents of 100, 150 and 80, index 2 starts at 250.
int64_t EndlessScrollView::ExtentBefore(int index) const {
  VEYRUN_HOTFIX(&EndlessScrollView::ExtentBefore, this, index);
  return extents_.Prefix(index);
}

// datas and extents_ grow together, so slot_ is the record's index in both. A record whose
// template has yet to come goes in with an extent of 0.
void EndlessScrollView::Append(const std::shared_ptr<EndlessScrollBarVo>& record) {
  VEYRUN_HOTFIX(&EndlessScrollView::Append, this, record);
  record->owner_ = this;
  record->slot_ = static_cast<int>(datas.size());
  datas.push_back(record);
  extents_.Append(ExtentOf(*record));
}

// Returns the cached template or builds it from the asset: one inactive copy, the probe, whose
// widget gives the row size. Null means that the asset is no prefab or built nothing; this is
// logged once per path, and a later call may try again.
EndlessScrollView::RowTemplate* EndlessScrollView::TemplateFor(const std::string& path, const Assets::Asset* asset) {
  VEYRUN_HOTFIX(&EndlessScrollView::TemplateFor, this, path, asset);
  auto it = templates_.find(path);
  if (it != templates_.end() && it->second.probe) return &it->second;
  const auto* prefab = asset ? asset->As<Assets::PrefabAsset>() : nullptr;
  if (!prefab) {
    if (!loggedMissing_[path])
      Debug::LogError("EndlessScrollView: no row template at " + path + "; its rows stay empty");
    loggedMissing_[path] = true;
    return nullptr;
  }
  if (!templateRoot_) {
    // Kept inactive, so the copies the sizes are read from never start.
    Engine::GameObject* root = Engine::GameObject::Create("RowTemplates", transform());
    root->SetActive(false);
    templateRoot_ = root;
  }
  Engine::GameObject* probe = prefab->Instantiate(templateRoot_->transform());
  if (!probe) {
    if (!loggedMissing_[path]) Debug::LogError("EndlessScrollView: the row template " + path + " built nothing");
    loggedMissing_[path] = true;
    return nullptr;
  }
  RowTemplate& entry = templates_[path];
  entry.asset = asset;
  entry.probe = probe;
  Ui::Widget* widget = probe->GetComponent<Ui::Widget>();
  entry.widget = widget;
  entry.width = widget ? widget->width : 0;
  entry.height = widget ? widget->height : 0;
  return &entry;
}

// Ends the wait of one record. The record must have gone through Append first, since SetHeight
// reaches the list's sums through its owner; totalHeight is kept apart from those sums and is
// added to here.
void EndlessScrollView::MarkArrived(EndlessScrollBarVo& record, const RowTemplate* entry) {
  VEYRUN_HOTFIX(&EndlessScrollView::MarkArrived, this, record, entry);
  // Counted even when the template is missing, as such a row would otherwise hold up Init and the
  // MoveTo calls for good.
  record.arrived_ = true;
  ++arrived_;
  if (!entry || !entry->probe) return;
  // The template's widget and sizes, read once when it came (SetWidget's reading).
  record.barObj = entry->probe;
  record.widget = entry->widget;
  record.width = entry->width;
  record.SetHeight(entry->height);
  totalHeight += static_cast<float>(ExtentOf(record));
}

void EndlessScrollView::AddChild(const std::string& path, const Payload& data) {
  VEYRUN_HOTFIX(&EndlessScrollView::AddChild, this, path, data);
  auto record = std::make_shared<EndlessScrollBarVo>(path, data);
  Append(record);
  // A template is loaded once: a row of a template that is in arrives at once, one of a template
  // on its way waits for that load.
  if (auto it = templates_.find(path); it != templates_.end() && it->second.probe) {
    MarkArrived(*record, &it->second);
    return;
  }
  // Listed before the load starts, because LoadTemplate can answer within the call and
  // OnTemplateLoaded then looks for the waiting rows. loading_ lets the first row of a path start
  // the load while later ones just join the wait.
  waiting_[path].push_back(record->slot_);
  if (loading_.insert(path).second) LoadTemplate(path);
}

// Uses loadTemplate where it is set and the asset manager otherwise. With no manager it reports a
// missing template at once, so the rows do not wait for an answer that cannot come. If the list is
// gone when the load ends, the handle is released on the spot.
void EndlessScrollView::LoadTemplate(const std::string& path) {
  VEYRUN_HOTFIX(&EndlessScrollView::LoadTemplate, this, path);
  Engine::Ref<EndlessScrollView> self(this);
  TemplateDone done = [self, path](const Assets::Asset* asset, Assets::AssetHandlePtr handle) {
    EndlessScrollView* list = self.Get();
    if (!list) {
      if (handle) handle->Release();
      return;
    }
    list->OnTemplateLoaded(path, asset, std::move(handle));
  };
  if (loadTemplate) {
    loadTemplate(path, std::move(done));
    return;
  }
  YooAssetManager* loader = YooAssetManager::Instance.Get();
  if (!loader) {
    Debug::LogError("EndlessScrollView: no asset manager to load " + path);
    done(nullptr, nullptr);
    return;
  }
  loader->LoadAsync(path, Assets::AssetKind::Prefab, YooAssetManager::OnAssetHandle(std::move(done)), false);
}

void EndlessScrollView::OnTemplateLoaded(const std::string& path, const Assets::Asset* asset,
                                         Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&EndlessScrollView::OnTemplateLoaded, this, path, asset, handle);
  loading_.erase(path);
  auto held = templates_.find(path);
  // Read before TemplateFor, which may create the entry; afterwards a template built by this load
  // would look the same as one that was already there.
  const bool known = held != templates_.end() && held->second.probe;
  RowTemplate* entry = TemplateFor(path, asset);
  // The template's one handle holds the asset its probe and rows are made from; a load that
  // built no template, or one a synchronous load beat, holds nothing needed.
  if (handle) {
    if (entry && !known)
      assetHandles.push_back(std::move(handle));
    else
      handle->Release();
  }
  // Every row of the path waiting now, those added since a Remove included; a template that is
  // missing leaves them without one, and the next row of the path asks again.
  for (RowRun& run : runs_)
    if (!run.arrived && run.path == path) MarkRunArrived(run, entry);
  auto waiting = waiting_.find(path);
  if (waiting == waiting_.end()) return;
  // These slots fit the present datas, as Remove empties both together, and AddChild lists only
  // slots that hold a record, so the dereference below finds one.
  const std::vector<int> slots = std::move(waiting->second);
  waiting_.erase(waiting);
  for (int slot : slots) {
    EndlessScrollBarVo& record = *datas[static_cast<size_t>(slot)];
    if (!record.arrived_) MarkArrived(record, entry);
  }
}

// Adds many rows of one template without a record for each: datas gets null entries, and AddBar
// has a record made when a row is shown. With 20 rows present and a count of 1000, the run covers
// indices 20 to 1019.
void EndlessScrollView::AddRows(const std::string& path, int count, RowSource source) {
  VEYRUN_HOTFIX(&EndlessScrollView::AddRows, this, path, count, source);
  if (count <= 0) return;
  RowRun& run = runs_.emplace_back();
  run.first = static_cast<int>(datas.size());
  run.count = count;
  run.path = path;
  run.source = std::move(source);
  datas.resize(datas.size() + static_cast<size_t>(count));
  auto it = templates_.find(path);
  const RowTemplate* entry = it != templates_.end() && it->second.probe ? &it->second : nullptr;
  // A template that is in gives the rows their extent at once; one on its way, when it comes.
  const int extent = entry ? (vertical ? entry->height : entry->width) : 0;
  for (int k = 0; k < count; ++k) extents_.Append(extent);
  if (entry) {
    MarkRunArrived(run, entry);
    return;
  }
  // The run and its extents must be in place by now, since the load may answer within this call.
  if (loading_.insert(path).second) LoadTemplate(path);
}

// A binary search that relies on AddRows appending runs in ascending order of first. The candidate
// is the last run starting at or before index: a run of 5 from index 3 holds 3 to 7, so 8 gives
// null unless another run starts there.
const EndlessScrollView::RowRun* EndlessScrollView::RunOf(int index) const {
  VEYRUN_HOTFIX(&EndlessScrollView::RunOf, this, index);
  auto after = std::upper_bound(runs_.begin(), runs_.end(), index,
                                [](int i, const RowRun& run) { return i < run.first; });
  if (after == runs_.begin()) return nullptr;
  const RowRun& run = *std::prev(after);
  return index < run.first + run.count ? &run : nullptr;
}

// Does for a whole run what MarkArrived does for one record: 50 rows of 120 add 6000 to
// totalHeight. Without a template the rows still count as arrived, but they are not marked
// templated and AddBar passes them over.
void EndlessScrollView::MarkRunArrived(RowRun& run, const RowTemplate* entry) {
  VEYRUN_HOTFIX(&EndlessScrollView::MarkRunArrived, this, run, entry);
  run.arrived = true;
  arrived_ += run.count;
  if (!entry || !entry->probe) return;
  run.templated = true;
  run.width = entry->width;
  run.height = entry->height;
  const int extent = vertical ? run.height : run.width;
  for (int k = 0; k < run.count; ++k) extents_.Set(run.first + k, extent);
  totalHeight += static_cast<float>(extent) * static_cast<float>(run.count);
}

// Makes a new record each time the row is shown, asking source for the position inside the run:
// index 25 of a run from 20 asks for 5. The record has no owner and stays out of datas, so its
// SetHeight does not touch the list's sums.
std::shared_ptr<EndlessScrollBarVo> EndlessScrollView::RunRecord(const RowRun& run, int index) {
  VEYRUN_HOTFIX(&EndlessScrollView::RunRecord, this, run, index);
  auto record = std::make_shared<EndlessScrollBarVo>(run.path, run.source ? run.source(index - run.first) : Payload());
  if (auto it = templates_.find(run.path); it != templates_.end() && it->second.probe) {
    record->barObj = it->second.probe;
    record->widget = it->second.widget;
    record->width = run.width;
    record->SetHeight(run.height);
  }
  return record;
}

std::shared_ptr<EndlessScrollBarVo> EndlessScrollView::AddChildSync(const std::string& path, const Payload& data) {
  VEYRUN_HOTFIX(&EndlessScrollView::AddChildSync, this, path, data);
  auto record = std::make_shared<EndlessScrollBarVo>(path, data);
  RowTemplate* entry = nullptr;
  if (auto it = templates_.find(path); it != templates_.end() && it->second.probe) {
    entry = &it->second;
  } else {
    std::shared_ptr<const Assets::Asset> asset = ResourceManager::StartLoadResource(path);
    entry = TemplateFor(path, asset.get());
    // This path has no handle to put in assetHandles, so the template entry itself keeps the asset
    // alive.
    if (entry) entry->owned = std::move(asset);
  }
  // Append comes first, so that the SetHeight in MarkArrived reaches the row's slot in the sums.
  Append(record);
  MarkArrived(*record, entry);
  return record;
}

// For changes after arrival, such as a row unfolding: SetHeight updates extents_ but not
// totalHeight.
void EndlessScrollView::AddTotalHeight(int deltaHeight) {
  VEYRUN_HOTFIX(&EndlessScrollView::AddTotalHeight, this, deltaHeight);
  totalHeight += static_cast<float>(deltaHeight);
}

// ---------------------------------------------------------------------------------------------
// Waiting for templates

void EndlessScrollView::Init() {
  VEYRUN_HOTFIX(&EndlessScrollView::Init, this);
  StartWait(&EndlessScrollView::CheckInit);
}

void EndlessScrollView::MoveToIndex(int index) {
  VEYRUN_HOTFIX(&EndlessScrollView::MoveToIndex, this, index);
  asyncIndex = index;
  StartWait(&EndlessScrollView::CheckMoveToIndex);
}

// The index is worked out now, so rows added while the wait lasts do not move the target.
void EndlessScrollView::MoveToEnd() {
  VEYRUN_HOTFIX(&EndlessScrollView::MoveToEnd, this);
  MoveToIndex(static_cast<int>(datas.size()) - 1);
}

void EndlessScrollView::MoveToOffset(Vector2 offset) {
  VEYRUN_HOTFIX(&EndlessScrollView::MoveToOffset, this, offset);
  asyncOffset = offset;
  StartWait(&EndlessScrollView::CheckMoveToOffset);
}

void EndlessScrollView::CheckInit() {
  VEYRUN_HOTFIX(&EndlessScrollView::CheckInit, this);
  if (WaitOver(&EndlessScrollView::CheckInit)) InitSync();
}

void EndlessScrollView::CheckMoveToIndex() {
  VEYRUN_HOTFIX(&EndlessScrollView::CheckMoveToIndex, this);
  if (WaitOver(&EndlessScrollView::CheckMoveToIndex)) MoveToIndexSync(asyncIndex);
}

void EndlessScrollView::CheckMoveToOffset() {
  VEYRUN_HOTFIX(&EndlessScrollView::CheckMoveToOffset, this);
  if (WaitOver(&EndlessScrollView::CheckMoveToOffset)) MoveToOffsetSync(asyncOffset);
}

// Hooks the check to the frame and also runs it at once. The hook must go in first, because
// WaitOver removes it again when the templates are already there. Without a frame manager the
// check runs just this once.
void EndlessScrollView::StartWait(WaitCheck check) {
  VEYRUN_HOTFIX(&EndlessScrollView::StartWait, this, check);
  // One hook per kind: registering it again keeps one, and a later call only moves the target.
  if (FrameCenterManager* d = FrameCenterManager::instance)
    d->AddListener(gameObject(), FrameAction::Make(this, check));
  (this->*check)();
}

bool EndlessScrollView::WaitOver(WaitCheck check) {
  VEYRUN_HOTFIX(&EndlessScrollView::WaitOver, this, check);
  if (!AllArrived()) return false;
  if (FrameCenterManager* d = FrameCenterManager::instance)
    d->RemoveListener(gameObject(), FrameAction::Make(this, check));
  return true;
}

void EndlessScrollView::RemoveWaits() {
  VEYRUN_HOTFIX(&EndlessScrollView::RemoveWaits, this);
  FrameCenterManager* d = FrameCenterManager::instance;
  if (!d) return;
  d->RemoveListener(gameObject(), FrameAction::Make(this, &EndlessScrollView::CheckInit));
  d->RemoveListener(gameObject(), FrameAction::Make(this, &EndlessScrollView::CheckMoveToIndex));
  d->RemoveListener(gameObject(), FrameAction::Make(this, &EndlessScrollView::CheckMoveToOffset));
}

// ---------------------------------------------------------------------------------------------
// Laying out

float EndlessScrollView::WindowLength() const {
  VEYRUN_HOTFIX(&EndlessScrollView::WindowLength, this);
  const Ui::Panel* p = panel.Get();
  if (!p) return 0;
  return vertical ? p->baseClipRegion().height : p->baseClipRegion().width;
}

Vector2 EndlessScrollView::ClipOffset() const {
  VEYRUN_HOTFIX(&EndlessScrollView::ClipOffset, this);
  const Ui::Panel* p = panel.Get();
  return p ? p->clipOffset() : Vector2();
}

// Moves the panel against the clip offset, so the window keeps its place while the content slides:
// an offset of y -300 raises the panel by 300 and lowers its clip region by the same amount.
void EndlessScrollView::SetOffset(Vector2 c) {
  VEYRUN_HOTFIX(&EndlessScrollView::SetOffset, this, c);
  Ui::Panel* p = panel.Get();
  if (!p) return;
  p->transform()->SetLocalPosition(originPos - Vector3(c.x, c.y, 0));
  p->SetClipOffset(c);
}

void EndlessScrollView::StopSpringBack() {
  VEYRUN_HOTFIX(&EndlessScrollView::StopSpringBack, this);
  if (Ui::ScrollView* view = scrollView.Get()) Ui::SpringPanel::Stop(view->gameObject());
}

// Lays out from the first row and leaves the clip offset as it is. Rows are added while their
// summed length is at most the window, which leaves one to spare: a window of 500 and rows of 100
// give rows 0 to 5.
void EndlessScrollView::InitSync() {
  VEYRUN_HOTFIX(&EndlessScrollView::InitSync, this);
  clicked = false;
  const float window = WindowLength();
  int64_t s = 0;
  const int count = static_cast<int>(datas.size());
  for (int i = 0; i < count && static_cast<float>(s) <= window; ++i) {
    AddBar(i);
    s += extents_.Get(i);
  }
  startOffSet = {};
  if (playTween && !playedTween) PlayTween();
}

// Brings the start of the row to the start of the window, with the index clamped into the list.
// Vertical offsets run negative: with rows of 100 and barOffsetTop at 0, index 3 asks for y -300.
void EndlessScrollView::MoveToIndexSync(int index) {
  VEYRUN_HOTFIX(&EndlessScrollView::MoveToIndexSync, this, index);
  const int count = static_cast<int>(datas.size());
  if (count == 0) return;
  index = std::clamp(index, 0, count - 1);
  float s = static_cast<float>(extents_.Prefix(index));
  if (vertical)
    MoveToOffsetSync({0, -s - barOffsetTop.y});
  else
    MoveToOffsetSync({s + barOffsetTop.x, 0});
}

void EndlessScrollView::MoveToEndSync() {
  VEYRUN_HOTFIX(&EndlessScrollView::MoveToEndSync, this);
  MoveToIndexSync(static_cast<int>(datas.size()) - 1);
}

// Keeps the window inside the content; content that fits gives offset 0. With a total of 1000 and
// a window of 400, y -800 would show 200 past the end and becomes 400 - 1000 = -600. A horizontal
// offset runs from 0 to 600 instead.
Vector2 EndlessScrollView::ClampOffset(Vector2 offset, float total, float window, bool vertical) {
  VEYRUN_HOTFIX(&EndlessScrollView::ClampOffset, offset, total, window, vertical);
  Vector2 c;
  if (vertical) {
    if (total > window) {
      c.y = std::min(offset.y, 0.0f);
      if (window - c.y > total) c.y = window - total;
    }
  } else if (total > window) {
    c.x = std::max(offset.x, 0.0f);
    if (c.x > total - window) c.x = total - window;
  }
  return c;
}

// Jumps without animation. The templates should be in by now, as totalHeight limits the clamp. The
// live rows are pooled before new ones are added, so that AddBar can reuse their objects.
void EndlessScrollView::MoveToOffsetSync(Vector2 offset) {
  VEYRUN_HOTFIX(&EndlessScrollView::MoveToOffsetSync, this, offset);
  const float window = WindowLength();
  const Vector2 c = ClampOffset(offset, totalHeight, window, vertical);
  StopSpringBack();
  RestoreAll();
  // Rows whose far edge lies before the window's start are skipped by the walk; it starts at
  // the first row that reaches it.
  const double start = vertical ? -static_cast<double>(c.y) : static_cast<double>(c.x);
  const int count = static_cast<int>(datas.size());
  int i = extents_.FirstReaching(start);
  int64_t s = extents_.Prefix(i);
  int64_t a = 0;
  for (; i < count && static_cast<float>(a) <= window; ++i) {
    int64_t extent = extents_.Get(i);
    // A row counts from the point where its middle reaches start. With rows of 100, a start of 250
    // and a window of 400, rows 2 to 6 are added; a start of 260 begins with row 3.
    if (static_cast<double>(s + extent - extent / 2) >= start) {
      AddBar(i);
      a += extent;
    }
    s += extent;
  }
  SetOffset(c);
  startOffSet = c;
  if (CheckEnd() && moveEndCallBack) moveEndCallBack();
  if (playTween && !playedTween) PlayTween();
}

// Finds the first row with a template from index on, going forward or back by step. It gives -1
// when the search leaves the list or begins outside it, so callers can pass first - 1 or last + 1
// unchecked.
int EndlessScrollView::NextWithTemplate(int index, int step) const {
  VEYRUN_HOTFIX(&EndlessScrollView::NextWithTemplate, this, index, step);
  const int count = static_cast<int>(datas.size());
  for (; index >= 0 && index < count; index += step) {
    const auto& record = datas[static_cast<size_t>(index)];
    if (record ? static_cast<bool>(record->barObj) : RunTemplated(index)) return index;
  }
  return -1;
}

// Makes one row live: takes or builds an object, places it and hands it the record. An index out
// of range, a row already live or a row without a template is passed over, so callers can ask for
// the same row again.
void EndlessScrollView::AddBar(int index) {
  VEYRUN_HOTFIX(&EndlessScrollView::AddBar, this, index);
  if (index < 0 || index >= static_cast<int>(datas.size()) || GetBar(index)) return;
  std::shared_ptr<EndlessScrollBarVo> record = datas[static_cast<size_t>(index)];
  if (!record) {
    const RowRun* run = RunOf(index);
    if (!run || !run->templated) return;
    record = RunRecord(*run, index);
  }
  Engine::GameObject* probe = record->barObj.Get();
  Engine::Transform* content = dragObject.Get();
  auto entry = templates_.find(record->path);
  if (!probe || !content || entry == templates_.end()) return;
  const float s = static_cast<float>(extents_.Prefix(index));

  Engine::GameObject* go = nullptr;
  if (auto pool = initObjs.find(record->path); pool != initObjs.end() && !pool->second.empty()) {
    std::vector<Engine::Ref<Engine::GameObject>>& list = pool->second;
    std::erase_if(list, [](const Engine::Ref<Engine::GameObject>& o) { return !o; });
    const std::string prefix = std::to_string(index);
    // An object whose name starts with this index, as set further down, is preferred; failing that
    // the first in the pool is taken, since Create fills it for the new record.
    auto own = std::find_if(list.begin(), list.end(), [&prefix](const Engine::Ref<Engine::GameObject>& o) {
      return o->name().starts_with(prefix);
    });
    if (own == list.end() && !list.empty()) own = list.begin();
    if (own != list.end()) {
      go = own->Get();
      list.erase(own);
      go->SetActive(true);
    }
  }
  if (!go) {
    const Assets::Asset* asset = entry->second.asset;
    go = Ui::AddChild(content->gameObject(), [asset](Engine::Transform* parent) -> Engine::GameObject* {
      const auto* prefab = asset ? asset->As<Assets::PrefabAsset>() : nullptr;
      return prefab ? prefab->Instantiate(parent) : nullptr;
    });
    if (!go) return;
  }
  // The position is the row's centre: with rows 100 high, row 2 starts at 200 and sits at y -250.
  go->transform()->SetLocalPosition(vertical ? Vector3(0, -s - static_cast<float>(record->height()) * 0.5f, 0)
                                             : Vector3(s + static_cast<float>(record->width) * 0.5f, 0, 0));
  EndlessScrollBar* bar = go->GetComponent<EndlessScrollBar>();
  if (!bar) {
    Debug::LogError("EndlessScrollView: the row template " + record->path +
                    " has no row component; a plain one shows it");
    bar = go->AddComponent<EndlessScrollBar>();
    bar->Reset();
  }
  bar->InitIndex(index);
  bar->vo = record;
  bar->Create(record->data);
  go->SetName(std::to_string(index) + ": " + probe->name());
  // Must follow Create and the setting of vo: it reads the record's unfold state and corrects the
  // height a reused object still has.
  bar->ResetUnfolding();
  bars.emplace_back(bar);
}

void EndlessScrollView::RestoreObj(const std::string& path, Engine::GameObject* obj) {
  VEYRUN_HOTFIX(&EndlessScrollView::RestoreObj, this, path, obj);
  if (!obj) return;
  initObjs[path].emplace_back(obj);
  obj->SetActive(false);
}

void EndlessScrollView::RestoreAll() {
  VEYRUN_HOTFIX(&EndlessScrollView::RestoreAll, this);
  for (const Engine::Ref<EndlessScrollBar>& ref : bars)
    if (EndlessScrollBar* bar = ref.Get()) RestoreObj(bar->vo ? bar->vo->path : std::string(), bar->gameObject());
  bars.clear();
}

// Empties the list for new rows. The pool and the loaded templates are kept for reuse, and the
// panel returns to its resting place with a clip offset of 0.
void EndlessScrollView::Remove() {
  VEYRUN_HOTFIX(&EndlessScrollView::Remove, this);
  RemoveWaits();
  StopSpringBack();
  totalHeight = 0;
  RestoreAll();
  // Callers may still hold these records; without an owner, a later SetHeight no longer reaches
  // this list's sums.
  for (const auto& record : datas)
    if (record) record->owner_ = nullptr;
  datas.clear();
  runs_.clear();
  waiting_.clear();  // the loads on their way stay, for the rows added next
  extents_.Clear();
  arrived_ = 0;
  if (Ui::Panel* p = panel.Get()) {
    p->transform()->SetLocalPosition(originPos);
    p->SetClipOffset({0, 0});
  }
}

// Searches the live rows alone, so null can also mean a valid row that has no object at the
// moment.
EndlessScrollBar* EndlessScrollView::GetBar(int index) {
  VEYRUN_HOTFIX(&EndlessScrollView::GetBar, this, index);
  for (const Engine::Ref<EndlessScrollBar>& ref : bars)
    if (EndlessScrollBar* bar = ref.Get(); bar && bar->index == index) return bar;
  return nullptr;
}

// True once the window's far edge reaches the end of the content: a window of 400 at y -600 just
// does with a total of 1000. Content shorter than the window is at its end from the start.
bool EndlessScrollView::CheckEnd() {
  VEYRUN_HOTFIX(&EndlessScrollView::CheckEnd, this);
  Vector2 c = ClipOffset();
  const float window = WindowLength();
  return vertical ? window - c.y >= totalHeight : c.x + window >= totalHeight;
}

// Runs when the clip panel moves and adds at most one row at either end. It works outward from the
// outermost live rows, so with bars empty it has nothing to start from.
void EndlessScrollView::OnScrollViewDragging(Ui::Panel* movedPanel) {
  VEYRUN_HOTFIX(&EndlessScrollView::OnScrollViewDragging, this, movedPanel);
  if (!ifCallDragFunction || bars.empty()) return;
  createList.clear();
  EndlessScrollBar* first = nullptr;  // top-most (vertical) or left-most
  EndlessScrollBar* last = nullptr;   // bottom-most or right-most
  for (const Engine::Ref<EndlessScrollBar>& ref : bars) {
    EndlessScrollBar* bar = ref.Get();
    if (!bar) continue;
    Vector3 p = bar->transform()->localPosition();
    // Ties go to the later entry.
    if (vertical) {
      if (!first || p.y >= first->transform()->localPosition().y) first = bar;
      if (!last || p.y <= last->transform()->localPosition().y) last = bar;
    } else {
      if (!first || p.x <= first->transform()->localPosition().x) first = bar;
      if (!last || p.x >= last->transform()->localPosition().x) last = bar;
    }
  }
  if (!first) return;
  const Vector2 c = movedPanel ? movedPanel->clipOffset() : ClipOffset();
  const float window = WindowLength();
  const Vector3 fp = first->transform()->localPosition();
  const Vector3 lp = last->transform()->localPosition();
  if (vertical) {
    // c.y is the window's top edge. A first row centred at -350 and 100 high has its top edge at
    // -300, and the row above is added once c.y reaches that. A barOffsetBottom.y of 50 adds it 50
    // earlier, at -350.
    if (c.y >= fp.y + BarHeight(first) * 0.5f - barOffsetBottom.y) createList.push_back(first->index - 1);
    if (c.y - window <= lp.y - BarHeight(last) * 0.5f + barOffsetTop.y) createList.push_back(last->index + 1);
  } else {
    if (c.x <= fp.x - BarWidth(first) * 0.5f + barOffsetBottom.x) createList.push_back(first->index - 1);
    if (c.x + window >= lp.x + BarWidth(last) * 0.5f - barOffsetTop.x) createList.push_back(last->index + 1);
  }
  // Rows without a template take no room: the next row with one stands in their place.
  const int firstIndex = first->index;
  for (int index : createList) {
    int next = NextWithTemplate(index, index < firstIndex ? -1 : 1);
    if (next >= 0) AddBar(next);
  }
  if (Ui::ScrollView* view = scrollView.Get()) {
    // The live rows cover just a part of the content, so the view is restricted only while the
    // window is at one of the content's two ends.
    view->restrictWithinPanel =
        vertical ? (c.y >= 0 || c.y - window <= -totalHeight) : (c.x <= 0 || c.x + window >= totalHeight);
  }
}

void EndlessScrollView::CheckRemove() {
  VEYRUN_HOTFIX(&EndlessScrollView::CheckRemove, this);
  const Vector2 c = ClipOffset();
  const float window = WindowLength();
  // Going backwards keeps the indices still to be visited valid after an erase. One entry is left
  // wherever it lies, because OnScrollViewDragging needs a live row to work from.
  for (int k = static_cast<int>(bars.size()) - 1; k >= 0 && bars.size() > 1; --k) {
    EndlessScrollBar* bar = bars[static_cast<size_t>(k)].Get();
    if (!bar) {
      bars.erase(bars.begin() + k);
      continue;
    }
    Vector3 p = bar->transform()->localPosition();
    bool out;
    if (vertical) {
      float half = BarHeight(bar) / 2;
      // The 0.1 spares a row that just touches the edge. With the offsets at 0, a row 0 that is
      // 100 high is removed once c.y is below -100.1, while dragging adds it back at -100, so at
      // the edge itself the two do not undo each other.
      out = c.y < p.y - half - 0.1f - barOffsetBottom.y || c.y - window > p.y + half + 0.1f + barOffsetTop.y;
    } else {
      float half = BarWidth(bar) / 2;
      out = c.x > p.x + half + 0.1f + barOffsetBottom.x || p.x - half - 0.1f - barOffsetTop.x > c.x + window;
    }
    if (!out) continue;
    bars.erase(bars.begin() + k);
    RestoreObj(bar->vo ? bar->vo->path : std::string(), bar->gameObject());
  }
}

// ---------------------------------------------------------------------------------------------
// Enter animation

void EndlessScrollView::PlayTween() {
  VEYRUN_HOTFIX(&EndlessScrollView::PlayTween, this);
  playedTween = true;
  TimeLine* timeline = TimeLine::GetInstance();
  for (size_t i = 0; i < bars.size(); ++i) {
    EndlessScrollBar* bar = bars[i].Get();
    EndlessScrollViewBarTween* enter = bar ? bar->gameObject()->GetComponent<EndlessScrollViewBarTween>() : nullptr;
    if (!enter) continue;
    enter->Init();
    if (!timeline) continue;
    // The delay counts places in bars, including rows without a tween: with a tweenDelay of 0.05
    // the third place starts after 0.1. The events are tied to this object, by which ResetTween
    // removes them.
    timeline->AddTimeEvent(TimeLineCall::Named(enter, "EndlessScrollViewBarTween.PlayForward",
                                               [enter](const Payload&) { enter->PlayForward(); }),
                           tweenDelay * static_cast<float>(i), {}, gameObject());
  }
}

void EndlessScrollView::ResetTween() {
  VEYRUN_HOTFIX(&EndlessScrollView::ResetTween, this);
  playedTween = false;
  // Starts still pending are cancelled before the live rows are finished, so none of them begins
  // its tween afterwards.
  if (TimeLine* timeline = TimeLine::GetInstance()) timeline->RemoveTimeEventByGameobject(gameObject());
  for (const Engine::Ref<EndlessScrollBar>& ref : bars)
    if (EndlessScrollBar* bar = ref.Get())
      if (auto* enter = bar->gameObject()->GetComponent<EndlessScrollViewBarTween>()) enter->Finish();
}

// ---------------------------------------------------------------------------------------------
// Springs and paging

TweenScrollView* EndlessScrollView::FetchTween() {
  VEYRUN_HOTFIX(&EndlessScrollView::FetchTween, this);
  TweenScrollView* t = tween.Get();
  if (!t) t = gameObject()->GetComponent<TweenScrollView>();
  if (!t) t = gameObject()->AddComponent<TweenScrollView>();
  t->pn = panel;
  t->scrollView = scrollView;
  tween = t;
  return t;
}

// Moves the clip offset from where it is now to target. The tween and the spring panel both report
// to OnSpringFinish, which gives back the momentum that the two callers set to 0.
void EndlessScrollView::StartTween(Vector2 target, float duration) {
  VEYRUN_HOTFIX(&EndlessScrollView::StartTween, this, target, duration);
  TweenScrollView* t = FetchTween();
  t->Stop();
  t->duration = duration;
  t->from = ClipOffset();
  t->to = target;
  t->PlayForward();
  Engine::Ref<EndlessScrollView> self(this);
  auto finish = [self] {
    if (EndlessScrollView* list = self.Get()) list->OnSpringFinish();
  };
  t->SetOnFinished(finish);
  if (Ui::SpringPanel* spring = springPanel.Get()) spring->onFinished = finish;
}

// Unlike MoveToIndexSync, this ignores an index out of range instead of clamping it.
void EndlessScrollView::SpringToIndex(int index, float duration) {
  VEYRUN_HOTFIX(&EndlessScrollView::SpringToIndex, this, index, duration);
  if (index < 0 || index >= static_cast<int>(datas.size())) return;
  StopSpringBack();
  float s = static_cast<float>(extents_.Prefix(index));
  StartTween(vertical ? Vector2(0, -s) : Vector2(s, 0), duration);
  if (Ui::ScrollView* view = scrollView.Get()) view->momentumAmount = 0;
}

// Springs by delta from the present offset, kept within the content. A push beyond an end already
// reached returns early, without a tween and without cbSpringStarted.
void EndlessScrollView::SpringOffset(Vector2 delta, float duration) {
  VEYRUN_HOTFIX(&EndlessScrollView::SpringOffset, this, delta, duration);
  const Vector2 c = ClipOffset();
  const float window = WindowLength();
  const float total = totalHeight;
  Vector2 target;
  if (vertical) {
    if ((delta.y < 0 && c.y - window <= -total) || (delta.y > 0 && c.y >= 0)) return;
    target = {0, c.y + delta.y};
    // The start limit on the next line comes second, so it wins for content shorter than the
    // window: a total of 300 and a window of 400 raise y to 100 here, then it is cut to 0. With a
    // total of 1000, y -800 stops at -600.
    if (target.y < window - total) target.y = window - total;
    if (target.y > 0) target.y = 0;
  } else {
    if ((delta.x > 0 && c.x + window >= total) || (delta.x < 0 && c.x <= 0)) return;
    target = {c.x + delta.x, 0};
    if (target.x > total - window) target.x = total - window;
    if (target.x < 0) target.x = 0;
  }
  StopSpringBack();
  StartTween(target, duration);
  if (cbSpringStarted) cbSpringStarted(Payload(TopIndex()));
  if (Ui::ScrollView* view = scrollView.Get()) view->momentumAmount = 0;
}

void EndlessScrollView::OnSpringFinish() {
  VEYRUN_HOTFIX(&EndlessScrollView::OnSpringFinish, this);
  // Has Update pool the rows left behind and call moveEndCallBack once the offset stands still.
  clicked = true;
  if (cbSpringFinished) cbSpringFinished(Payload(TopIndex()));
  if (Ui::ScrollView* view = scrollView.Get()) view->momentumAmount = originMomentumAmount;
}

// The lowest live row whose far edge lies past the window's start. With rows of 100, an offset of
// y -250 gives row 2, which ends at -300; at exactly -300 it is row 3. With no live row the result
// is the last index, or -1 for an empty list.
int EndlessScrollView::TopIndex() {
  VEYRUN_HOTFIX(&EndlessScrollView::TopIndex, this);
  int top = static_cast<int>(datas.size()) - 1;
  const Vector2 c = ClipOffset();
  for (const Engine::Ref<EndlessScrollBar>& ref : bars) {
    EndlessScrollBar* bar = ref.Get();
    if (!bar) continue;
    Vector3 p = bar->transform()->localPosition();
    bool reached = vertical ? c.y > p.y - BarHeight(bar) * 0.5f : c.x < p.x + BarWidth(bar) * 0.5f;
    if (reached) top = std::min(top, bar->index);
  }
  return top;
}

// The highest live row that starts before the window's end. With rows of 100, a window of 400 and
// an offset of y -250, the window ends at -650 and row 6, starting at -600, is the result. It is 0
// when no row is live.
int EndlessScrollView::BottomIndex() {
  VEYRUN_HOTFIX(&EndlessScrollView::BottomIndex, this);
  int bottom = 0;
  const Vector2 c = ClipOffset();
  const float window = WindowLength();
  for (const Engine::Ref<EndlessScrollBar>& ref : bars) {
    EndlessScrollBar* bar = ref.Get();
    if (!bar) continue;
    Vector3 p = bar->transform()->localPosition();
    bool reached = vertical ? c.y - window < p.y + BarHeight(bar) * 0.5f : c.x + window > p.x - BarWidth(bar) * 0.5f;
    if (reached) bottom = std::max(bottom, bar->index);
  }
  return bottom;
}

// Turns the release of a drag into whole pages. It compares this frame with the last one, so
// Update must call it before it stores lastFrameDragging.
void EndlessScrollView::PagingStep(bool dragging) {
  VEYRUN_HOTFIX(&EndlessScrollView::PagingStep, this, dragging);
  const Vector2 c = ClipOffset();
  if (lastFrameDragging && !dragging && !SameOffset(c, startOffSet)) {
    sensitive = std::max(sensitive, 1);
    // Also keeps the page count below from dividing by 0.
    pageDis = std::max(pageDis, 1);
    // A drag that cut a spring short may have begun between two pages, so pages counted from its
    // start need not end on one. The list springs to the nearest live row instead.
    if (springInterrupted) {
      float best = 1e9f;
      int nearest = -1;
      for (const Engine::Ref<EndlessScrollBar>& ref : bars) {
        EndlessScrollBar* bar = ref.Get();
        if (!bar) continue;
        Ui::Widget* w = WidgetOf(bar);
        int halfW = w ? w->width / 2 : 0;
        int halfH = w ? w->height / 2 : 0;
        Vector3 p = bar->transform()->localPosition();
        float d = Length(Vector2(p.x - static_cast<float>(halfW), p.y - static_cast<float>(halfH)) - c);
        if (d < best) {
          best = d;
          nearest = bar->index;
        }
      }
      if (nearest >= 0) SpringToIndex(nearest, 0.2f);
      springInterrupted = false;
    } else {
      Vector2 delta = startOffSet - c;
      // The length of the drag in whole pages, plus one: with a pageDis of 400, a drag of 100
      // makes 1 page and one of 450 makes 2.
      int pages = static_cast<int>(Length(delta)) / pageDis + 1;
      float& d = vertical ? delta.y : delta.x;
      const float turn = static_cast<float>(pages * pageDis);
      if (d >= static_cast<float>(sensitive)) {
        // d refers into delta, which points back to the start of the drag, so the target becomes
        // that start plus whole pages. A drag from 0 to y -100 with a pageDis of 400 has d at 100;
        // it becomes -300, and -100 - 300 lands on -400.
        d -= turn;
        SpringOffset(delta, 0.3f);
      } else if (d <= -static_cast<float>(sensitive)) {
        d += turn;
        SpringOffset(delta, 0.3f);
      } else if (d != 0) {
        // A drag shorter than sensitive keeps delta as it is, which leads back to where the drag
        // began.
        SpringOffset(delta, 0.2f);
      }
    }
  }
  if (!lastFrameDragging && dragging) startOffSet = c;
  // A new drag takes over from a running tween, and the flag sends its release to the nearest row.
  if (TweenScrollView* t = tween.Get(); t && t->start && dragging) {
    t->Stop();
    clicked = false;
    springInterrupted = true;
  }
}

void EndlessScrollView::Update() {
  VEYRUN_HOTFIX(&EndlessScrollView::Update, this);
  const bool dragging = scrollView && scrollView->isDragging;
  if (pageCurl) PagingStep(dragging);
  if (lastFrameDragging && !dragging) clicked = true;
  lastFrameDragging = dragging;
  if (!clicked) return;
  const Vector2 c = ClipOffset();
  // Two checks in a row with the same offset mean that the list is at rest. Rows are pooled and
  // the callback runs only then, after which clicked is cleared until the next release or finished
  // spring.
  if (SameOffset(c, lastOffsetRemove)) {
    CheckRemove();
    if (moveEndCallBack) moveEndCallBack();
    clicked = false;
  }
  lastOffsetRemove = c;
}

void EndlessScrollView::OnDestroy() {
  VEYRUN_HOTFIX(&EndlessScrollView::OnDestroy, this);
  Assets::ReleaseAll(assetHandles);
  RemoveWaits();
  // Records can outlive the list in a caller's hands; clearing the owner keeps a later SetHeight
  // from calling into a destroyed object.
  for (const auto& record : datas)
    if (record) record->owner_ = nullptr;
}

}  // namespace Veyrun
