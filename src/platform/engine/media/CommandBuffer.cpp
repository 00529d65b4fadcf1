/*
 * Keeps one shared state behind the command buffers: the temporaries held by id, the running
 * totals and the pool's buffers. The recording calls only append commands; Run carries them out
 * against that state, so a temporary acquired by one buffer can be used or released by another.
 * The pool owns its buffers throughout and hands out plain pointers, moving each buffer between
 * its free and lent lists.
 */
#include "platform/engine/media/CommandBuffer.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/engine/Debug.h"

namespace Veyrun::Engine {
namespace {

// acquired minus released equals the size of held; each path that changes held must count it.
struct BufferState {
  std::map<int, RenderTexture*> held;
  int acquired = 0;
  int released = 0;
  std::vector<std::unique_ptr<CommandBuffer>> free;
  std::vector<std::unique_ptr<CommandBuffer>> lent;
};

BufferState& State() {
  static BufferState state;
  return state;
}

std::string NameOf(int nameId) {
  const std::string& name = Shader::PropertyName(nameId);
  return name.empty() ? "#" + std::to_string(nameId) : name;
}

}  // namespace

RenderTexture* RenderTargetIdentifier::Resolve() const {
  // A direct texture wins over the id. The id is looked up at the time of the call, so a blit sees
  // whatever is held when it runs, not when it was recorded.
  if (texture_) return texture_;
  return CommandBuffer::HeldTemporary(nameId_);
}

void CommandBuffer::GetTemporaryRT(int nameId, const RenderTextureDescriptor& descriptor, FilterMode filter) {
  Command c;
  c.kind = Kind::Acquire;
  c.nameId = nameId;
  c.descriptor = descriptor;
  c.filter = filter;
  commands_.push_back(c);
}

void CommandBuffer::ReleaseTemporaryRT(int nameId) {
  Command c;
  c.kind = Kind::Release;
  c.nameId = nameId;
  commands_.push_back(c);
}

void CommandBuffer::Blit(RenderTargetIdentifier source, RenderTargetIdentifier dest, const Material* material,
                         int pass) {
  Command c;
  c.source = source;
  c.dest = dest;
  // Only the pointer is kept, so the material must outlive the last run of this buffer.
  c.material = material;
  c.pass = pass;
  commands_.push_back(c);
}

// The commands stay in the buffer, so running it twice without Clear repeats them all.
void CommandBuffer::Run() const {
  BufferState& state = State();
  for (const Command& c : commands_) {
    switch (c.kind) {
      case Kind::Acquire: {
        if (auto it = state.held.find(c.nameId); it != state.held.end()) {
          // Asked again while held: the old one goes, as the engine replaces it.
          RenderTexture::ReleaseTemporary(it->second);
          state.held.erase(it);
          // A replaced temporary counts as a release, which keeps the totals balanced: two
          // acquisitions of one id leave 2 acquired, 1 released and 1 held.
          ++state.released;
        }
        RenderTexture* texture =
            RenderTexture::GetTemporary(c.descriptor.width, c.descriptor.height, c.descriptor.depthBufferBits);
        texture->filterMode = c.filter;
        state.held[c.nameId] = texture;
        ++state.acquired;
        break;
      }
      case Kind::Release: {
        auto it = state.held.find(c.nameId);
        if (it == state.held.end()) {
          Debug::LogError("CommandBuffer \"" + name + "\": no temporary " + NameOf(c.nameId) + " to release");
          break;
        }
        RenderTexture::ReleaseTemporary(it->second);
        state.held.erase(it);
        ++state.released;
        break;
      }
      case Kind::Blit: {
        RenderTexture* source = c.source.Resolve();
        RenderTexture* dest = c.dest.Resolve();
        if (!source || !dest) {
          // Names the target that failed to resolve; when both did, the source.
          Debug::LogError("CommandBuffer \"" + name + "\": a blit names a temporary not held (" +
                          (source ? NameOf(c.dest.nameId()) : NameOf(c.source.nameId())) + ")");
          break;
        }
        Graphics::Blit(source, dest, c.material, c.pass, name);
        break;
      }
    }
  }
}

RenderTexture* CommandBuffer::HeldTemporary(int nameId) {
  const auto& held = State().held;
  auto it = held.find(nameId);
  return it == held.end() ? nullptr : it->second;
}

int CommandBuffer::heldTemporaryCount() { return static_cast<int>(State().held.size()); }
int CommandBuffer::temporariesAcquired() { return State().acquired; }
int CommandBuffer::temporariesReleased() { return State().released; }

CommandBuffer* CommandBufferPool::Get(std::string_view name) {
  BufferState& state = State();
  std::unique_ptr<CommandBuffer> buffer;
  if (state.free.empty()) {
    buffer = std::make_unique<CommandBuffer>();
  } else {
    buffer = std::move(state.free.back());
    state.free.pop_back();
  }
  buffer->name = std::string(name);
  // Moving the unique_ptr leaves the buffer at the same address, so the pointer returned stays
  // valid until a reset destroys lent buffers, though after Release it may be lent to someone
  // else.
  state.lent.push_back(std::move(buffer));
  return state.lent.back().get();
}

void CommandBufferPool::Release(CommandBuffer* buffer) {
  BufferState& state = State();
  // Matched by address among the lent buffers, so giving one back twice ends in the error below
  // unless it was lent again in between.
  auto it = std::find_if(state.lent.begin(), state.lent.end(), [buffer](const auto& b) { return b.get() == buffer; });
  if (it == state.lent.end()) {
    Debug::LogError("CommandBufferPool.Release: not a lent buffer");
    return;
  }
  (*it)->Clear();
  // The move leaves an empty entry in lent, which the erase must remove before the next search or
  // count.
  state.free.push_back(std::move(*it));
  state.lent.erase(it);
}

int CommandBufferPool::lentCount() { return static_cast<int>(State().lent.size()); }

void ScriptableRenderContext::ExecuteCommandBuffer(const CommandBuffer& buffer) {
  ++executedBuffers;
  buffer.Run();
}

void detail::ResetCommandBuffers() {
  // The textures themselves go with the engine's temporaries.
  BufferState& state = State();
  state.held.clear();
  state.acquired = 0;
  state.released = 0;
  // Destroys buffers still lent, so pointers to them must not be used afterwards. Buffers in the
  // free list stay for reuse.
  state.lent.clear();
}

}  // namespace Veyrun::Engine
