/*
 * Keeps script assets in maps and plays the asset loader from them. Both text loads end in Find:
 * the synchronous one looks in the default texts, the asynchronous one tries the hot-fix texts
 * first. With Answer::Later a load is queued in pending_ until AnswerAll, and its text is looked
 * up then, so changes made to the maps in between are seen.
 */
#include "framework/lua/ScriptAssets.h"

#include <algorithm>

#include "base/HotFix.h"
#include "base/SeamStandIn.h"
#include "core/LogText.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

std::optional<std::string> MemoryScriptAssets::Find(std::string_view path, bool hotFixFirst) {
  VEYRUN_HOTFIX(&MemoryScriptAssets::Find, this, path, hotFixFirst);
  // A name missing from the hot-fix texts falls through to the default ones; the error is logged
  // when neither has it.
  if (hotFixFirst)
    if (auto it = hotFixTexts.find(path); it != hotFixTexts.end()) return it->second;
  if (auto it = texts.find(path); it != texts.end()) return it->second;
  Engine::Debug::LogError("资源不存在：" + SafeLogText(path));
  return std::nullopt;
}

std::optional<std::string> MemoryScriptAssets::LoadText(std::string_view path) {
  VEYRUN_HOTFIX(&MemoryScriptAssets::LoadText, this, path);
  return Find(path, false);
}

void MemoryScriptAssets::LoadTextAsync(std::string_view path, TextDone onDone) {
  VEYRUN_HOTFIX(&MemoryScriptAssets::LoadTextAsync, this, path, onDone);
  // Recorded before the answer, so a load started from inside onDone is listed after this one.
  asked.emplace_back(path);
  if (answer == Answer::Now) {
    if (onDone) onDone(Find(path, true));
    return;
  }
  pending_.emplace_back(std::string(path), std::move(onDone));
}

std::optional<std::string> MemoryScriptAssets::LoadAtlas(std::string_view path) {
  VEYRUN_HOTFIX(&MemoryScriptAssets::LoadAtlas, this, path);
  if (atlases.count(path)) return std::string(path);
  return std::nullopt;
}

std::optional<std::string> MemoryScriptAssets::LoadTexture(std::string_view path) {
  VEYRUN_HOTFIX(&MemoryScriptAssets::LoadTexture, this, path);
  if (textures.count(path)) return std::string(path);
  return std::nullopt;
}

size_t MemoryScriptAssets::Pending() const {
  VEYRUN_HOTFIX(&MemoryScriptAssets::Pending, this);
  return pending_.size();
}

void MemoryScriptAssets::AnswerAll(bool reverse) {
  VEYRUN_HOTFIX(&MemoryScriptAssets::AnswerAll, this, reverse);
  // Answers may start further loads; those wait for the next call.
  auto batch = std::move(pending_);
  // A moved-from vector has no guaranteed contents, so it is emptied explicitly before callbacks
  // can add to it.
  pending_.clear();
  if (reverse) std::reverse(batch.begin(), batch.end());
  for (auto& [path, onDone] : batch)
    if (onDone) onDone(Find(path, true));
}

template class Seam<IScriptAssets, MemoryScriptAssets>;

}  // namespace Veyrun
