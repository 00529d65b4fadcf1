#pragma once
// A UI panel: the unit that orders and batches widgets. Its depth orders it against the other
// panels; the depth authored in the asset is kept apart, since screens compute their current
// depth from it. Draw calls are filled when the panel is drawn (render queues from
// `startingRenderQueue`), so effects can sort themselves between them.
//
// Batching: the panel's widgets in depth order, a new draw call wherever the material changes
// (a sprite's atlas, a texture's image, labels' text). Effects registered as sorters take blocks
// of consecutive render queues between the draw calls by their depth, and the next automatic
// panel starts after them. A panel with an explicit queue draws everything, effects too, on it.
//
// A clipping panel shows the region `baseClipRegion` (centre x, centre y, width, height) moved
// by `clipOffset`; every change of either tells `onClipMove`.

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/Widget.h"

namespace Veyrun::Ui {

struct ClipRegion {
  float x = 0, y = 0, width = 0, height = 0;
  friend constexpr bool operator==(const ClipRegion& a, const ClipRegion& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
  }
};

class Panel;

// An effect shown among a panel's widgets: the depth it belongs at, how many queues above its
// own it uses, and where it is told its queue.
class RenderQueueSorter {
 public:
  virtual ~RenderQueueSorter() = default;
  virtual int SorterDepth() const = 0;
  virtual int MaxRenderQueue() const = 0;
  virtual void SetRenderQueue(int queue) = 0;
};

class Panel final : public Engine::Behaviour {
 public:
  enum class RenderQueue { Automatic, StartAt, Explicit };

  // Sets the authored and the current depth (prefab builders).
  void SetAuthoredDepth(int value) {
    authoredDepth_ = value;
    depth = value;
  }
  int authoredDepth() const { return authoredDepth_; }
  int depth = 0;
  RenderQueue renderQueue = RenderQueue::Automatic;
  int startingRenderQueue = 3000;
  float alpha = 1;
  std::vector<std::shared_ptr<DrawCall>> drawCalls;

  // Sorted by depth, ascending (equal depths in no defined order).
  std::vector<RenderQueueSorter*> selfRenderQueueList;
  // Queues reserved for the sorters beyond the draw calls.
  int selfRenderQueueCount = 0;
  void AddRenderQueue(RenderQueueSorter* sorter);
  void SortRenderQueue();
  void RemoveRenderQueue(RenderQueueSorter* sorter);
  static int SortSelfNGUIRenderQueueSorter(const RenderQueueSorter* l, const RenderQueueSorter* r);

  enum class Clipping { None, SoftClip };
  Clipping clipping = Clipping::None;
  bool hasClipping() const { return clipping != Clipping::None; }
  // Width and depth of the soft edge, in pixels.
  Engine::Vector2 clipSoftness;
  // The shown region as centre x, centre y and half sizes.
  Engine::Vector4 drawCallClipRange() const;
  const ClipRegion& baseClipRegion() const { return baseClipRegion_; }
  void SetBaseClipRegion(ClipRegion region);
  Engine::Vector2 clipOffset() const { return clipOffset_; }
  void SetClipOffset(Engine::Vector2 offset);
  std::function<void(Panel*)> onClipMove;

  // The panel on `t`'s object or its nearest ancestor's; none is created.
  static Panel* Find(const Engine::Transform* t);
  // The nearest panel above this one.
  Panel* parentPanel() const;
  // `alpha` times that of every panel above.
  float finalAlpha() const;

  // Every panel of the active scene on an active object, lowest depth first (ties: older first).
  static std::vector<Panel*> SortedList();
  // Fills the draw calls of every active panel in depth order, queues counting up from 3000 (or
  // from the panel's own start), places the sorters between them and sets each widget's drawCall.
  static void DrawAll();

 private:
  // The sorters' queues and the draw calls' from `start`; returns the queues used.
  int AssignQueues(int start);

  int authoredDepth_ = 0;
  ClipRegion baseClipRegion_;
  Engine::Vector2 clipOffset_;
};

}  // namespace Veyrun::Ui
