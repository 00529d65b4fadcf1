#pragma once
// Command buffers as state records: a pass records target acquisitions, releases and blits, and
// the render context runs them in order when it executes the buffer. Blits land in
// Graphics::blits() with the buffer's name; temporaries are held by property id until released,
// and the totals of both are kept so a frame's balance can be read. Main thread only.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/media/Rendering.h"

namespace Veyrun::Engine {

struct RenderTextureDescriptor {
  int width = 0;
  int height = 0;
  int depthBufferBits = 0;
};

// A render target as a command names it: a texture, or the temporary held under a property id.
class RenderTargetIdentifier {
 public:
  RenderTargetIdentifier() = default;
  RenderTargetIdentifier(RenderTexture* texture) : texture_(texture) {}  // NOLINT: as engines convert
  static RenderTargetIdentifier Temporary(int nameId) {
    RenderTargetIdentifier id;
    id.nameId_ = nameId;
    return id;
  }
  RenderTexture* texture() const { return texture_; }
  int nameId() const { return nameId_; }
  // What it names now; null for a temporary not held.
  RenderTexture* Resolve() const;
  friend bool operator==(const RenderTargetIdentifier&, const RenderTargetIdentifier&) = default;

 private:
  RenderTexture* texture_ = nullptr;
  int nameId_ = -1;
};

class CommandBuffer {
 public:
  explicit CommandBuffer(std::string name = {}) : name(std::move(name)) {}
  std::string name;

  // A temporary of that size (no less than 1 × 1), held under `nameId` until released.
  void GetTemporaryRT(int nameId, const RenderTextureDescriptor& descriptor, FilterMode filter);
  void ReleaseTemporaryRT(int nameId);
  void Blit(RenderTargetIdentifier source, RenderTargetIdentifier dest, const Material* material = nullptr,
            int pass = -1);
  void Clear() { commands_.clear(); }
  size_t commandCount() const { return commands_.size(); }

  // Runs the commands in order, as a context executing the buffer does. A blit naming a
  // temporary not held, or a release of one, is skipped with an error line.
  void Run() const;

  // The temporary held under a property id, or null.
  static RenderTexture* HeldTemporary(int nameId);
  static int heldTemporaryCount();
  // Acquisitions and releases run since the engine's reset.
  static int temporariesAcquired();
  static int temporariesReleased();

 private:
  enum class Kind { Acquire, Release, Blit };
  struct Command {
    Kind kind = Kind::Blit;
    int nameId = -1;
    RenderTextureDescriptor descriptor;
    FilterMode filter = FilterMode::Bilinear;
    RenderTargetIdentifier source, dest;
    const Material* material = nullptr;
    int pass = -1;
  };
  std::vector<Command> commands_;
};

// Buffers lent for one use; a buffer comes back cleared.
class CommandBufferPool {
 public:
  static CommandBuffer* Get(std::string_view name);
  static void Release(CommandBuffer* buffer);
  // Buffers lent and not yet given back.
  static int lentCount();
};

// What a pass renders through: it executes command buffers at once (counted).
class ScriptableRenderContext {
 public:
  void ExecuteCommandBuffer(const CommandBuffer& buffer);
  int executedBuffers = 0;
};

namespace detail {
// Drops every held temporary, lent buffer and total (with the engine).
void ResetCommandBuffers();
}  // namespace detail

}  // namespace Veyrun::Engine
