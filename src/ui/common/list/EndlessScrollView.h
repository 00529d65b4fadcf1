#pragma once
// The endless list: one record per data item, row objects only for the rows near the visible
// window, reused from a pool per row template path. It sits on the object that carries the
// toolkit's clipping panel and scroll view; the toolkit moves the content while the player
// drags, the list decides which rows exist, where they stand and what the caller is told.
//
// Coordinates are local to `dragObject`, which stands at the window's top edge (vertical) or
// left edge (horizontal). Row i of a vertical list stands at (0, −S(i) − h(i)/2), S(i) being the
// summed heights of the rows before it; the window spans y from c.y − H to c.y, c being the
// panel's clip offset. A horizontal list is the same along x, c.x growing further on.
//
// Row templates load through the asset manager (or `loadTemplate`), once per path: the list holds
// one handle per template until it goes, and a row of a template that is in arrives at once. A
// template that is missing counts as arrived: its rows are laid out with no extent and get no
// object. A long list adds its rows as a run (AddRows): rows of one template whose data is asked
// for when each is laid out, so the list holds no record for a row it does not show (its entry
// in `datas` stays empty). Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/Payload.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/list/EndlessScrollBar.h"
#include "ui/common/list/RowExtents.h"

namespace Veyrun::Assets {
struct Asset;
}

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun::Ui {
class Panel;
class ScrollView;
class SpringPanel;
}  // namespace Veyrun::Ui

namespace Veyrun {

class TweenScrollView;

class EndlessScrollView : public Engine::Behaviour {
 public:
  using TemplateDone = std::function<void(const Assets::Asset* asset, Assets::AssetHandlePtr handle)>;
  // Starts the asynchronous load of a row template; `done` runs once, on the main thread.
  using TemplateLoader = std::function<void(const std::string& path, TemplateDone done)>;
  using SpringCallback = std::function<void(const Payload& topIndex)>;
  // The data of a run's row, by its place in the run (0 for the run's first row).
  using RowSource = std::function<Payload(int index)>;

  // Authored.
  Engine::Vector2 barOffsetTop;
  Engine::Vector2 barOffsetBottom;
  Engine::Ref<Engine::Transform> dragObject;
  Engine::Ref<Ui::Panel> panel;
  Engine::Ref<Ui::ScrollView> scrollView;
  Engine::Ref<TweenScrollView> tween;
  bool playTween = false;
  float tweenDelay = 0;
  bool pageCurl = false;
  int sensitive = 0;
  int pageDis = 0;

  // Run time.
  std::vector<std::shared_ptr<EndlessScrollBarVo>> datas;
  std::vector<Engine::Ref<EndlessScrollBar>> bars;
  std::unordered_map<std::string, std::vector<Engine::Ref<Engine::GameObject>>> initObjs;
  float totalHeight = 0;
  bool vertical = false;
  Engine::Vector3 originPos;
  std::function<void()> moveEndCallBack;
  std::vector<int> createList;
  bool clicked = false;
  Engine::Vector2 lastOffsetRemove;
  bool ifCallDragFunction = true;
  bool lastFrameDragging = false;
  bool springInterrupted = false;
  Engine::Vector2 startOffSet;
  SpringCallback cbSpringStarted;
  SpringCallback cbSpringFinished;
  Engine::Ref<Ui::SpringPanel> springPanel;
  float originMomentumAmount = 35;
  bool playedTween = false;
  std::vector<Assets::AssetHandlePtr> assetHandles;
  int asyncIndex = 0;
  Engine::Vector2 asyncOffset;
  // Empty: the asset manager, without input blocking.
  TemplateLoader loadTemplate;

  void AddChild(const std::string& path, const Payload& data);
  std::shared_ptr<EndlessScrollBarVo> AddChildSync(const std::string& path, const Payload& data);
  // `count` rows of the template `path` after the rows held, row k of them showing `source(k)`:
  // asked each time the row is laid out, so a row shows its data as it is then. A run's row has
  // its template's size, and its record lives only while the row is shown.
  void AddRows(const std::string& path, int count, RowSource source);
  void Init();
  void InitSync();
  void MoveToIndex(int index);
  void MoveToEnd();
  void MoveToOffset(Engine::Vector2 offset);
  void MoveToIndexSync(int index);
  void MoveToEndSync();
  void MoveToOffsetSync(Engine::Vector2 offset);
  void Remove();
  void Resize();
  void AddTotalHeight(int deltaHeight);
  void PlayTween();
  void ResetTween();
  bool CheckEnd();
  void CheckRemove();
  EndlessScrollBar* GetBar(int index);
  void OnScrollViewDragging(Ui::Panel* movedPanel);
  void AddBar(int index);
  void RestoreObj(const std::string& path, Engine::GameObject* obj);

  // Springs and paging.
  void SpringToIndex(int index, float duration);
  void SpringOffset(Engine::Vector2 delta, float duration);
  void SetSpringOnStarted(SpringCallback callback) { cbSpringStarted = std::move(callback); }
  void SetSpringOnFinished(SpringCallback callback) { cbSpringFinished = std::move(callback); }
  void OnSpringFinish();
  int TopIndex();
  int BottomIndex();

  // The summed extent of the rows before `index` (S(index)).
  int64_t ExtentBefore(int index) const;
  // The window's length along the scroll axis: the clipping panel's height (vertical) or width.
  float WindowLength() const;
  // Where a move to `offset` stands over content `total` long in a window `window` long: at the
  // start while the content fits, else at most to either end (MoveToOffsetSync's clamp).
  static Engine::Vector2 ClampOffset(Engine::Vector2 offset, float total, float window, bool vertical);
  // The defaults of a newly added list: the scroll view (vertical, no drag when the content
  // fits) and panel of its object, the first child as content root, one page per panel height.
  void Reset();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  friend class EndlessScrollBarVo;
  struct RowTemplate {
    const Assets::Asset* asset = nullptr;
    std::shared_ptr<const Assets::Asset> owned;  // synchronous loads hold their own
    Engine::Ref<Engine::GameObject> probe;       // an inactive copy the sizes are read from
    Engine::Ref<Ui::Widget> widget;              // the probe's, with its sizes
    int width = 0;
    int height = 0;
  };

  // Rows added by AddRows: `datas` holds no record for them.
  struct RowRun {
    int first = 0;
    int count = 0;
    std::string path;
    RowSource source;
    bool arrived = false;
    bool templated = false;  // arrived with a template: its rows have its size and objects
    int width = 0;
    int height = 0;
  };

  void Append(const std::shared_ptr<EndlessScrollBarVo>& record);
  // The run that row `index` belongs to, if it is a run's.
  const RowRun* RunOf(int index) const;
  // The template of `run` is in (or missing): its rows take its size.
  void MarkRunArrived(RowRun& run, const RowTemplate* entry);
  // The record a run's row shows while it is laid out.
  std::shared_ptr<EndlessScrollBarVo> RunRecord(const RowRun& run, int index);
  bool RunTemplated(int index) const {
    const RowRun* run = RunOf(index);
    return run && run->templated;
  }
  void LoadTemplate(const std::string& path);
  // The template of `path` came back: every row of it waiting arrives.
  void OnTemplateLoaded(const std::string& path, const Assets::Asset* asset, Assets::AssetHandlePtr handle);
  // The template of a path, built once; null (logged once per path) when it is not one.
  RowTemplate* TemplateFor(const std::string& path, const Assets::Asset* asset);
  void MarkArrived(EndlessScrollBarVo& record, const RowTemplate* entry);
  void OnRecordResized(EndlessScrollBarVo& record);
  int ExtentOf(const EndlessScrollBarVo& record) const;
  void RebuildExtents();
  bool AllArrived() const { return arrived_ == static_cast<int>(datas.size()); }
  using WaitCheck = void (EndlessScrollView::*)();
  // Hooks the check on the rendered frames and runs it once now.
  void StartWait(WaitCheck check);
  // Every template has arrived: the check's hook goes.
  bool WaitOver(WaitCheck check);
  void CheckInit();
  void CheckMoveToIndex();
  void CheckMoveToOffset();
  void RemoveWaits();
  void StopSpringBack();
  void SetOffset(Engine::Vector2 c);
  void RestoreAll();
  void PagingStep(bool dragging);
  TweenScrollView* FetchTween();
  void StartTween(Engine::Vector2 target, float duration);
  // The next record from `index` on in `step`'s direction that has a template; −1 past the ends.
  int NextWithTemplate(int index, int step) const;
  Engine::Vector2 ClipOffset() const;

  RowExtents extents_;
  std::vector<RowRun> runs_;  // in order of their rows
  bool extentsVertical_ = false;
  int arrived_ = 0;
  std::unordered_map<std::string, RowTemplate> templates_;
  std::unordered_set<std::string> loading_;                    // paths whose template load is on its way
  std::unordered_map<std::string, std::vector<int>> waiting_;  // the rows of each, by slot
  std::unordered_map<std::string, bool> loggedMissing_;
  Engine::Ref<Engine::GameObject> templateRoot_;
};

}  // namespace Veyrun
