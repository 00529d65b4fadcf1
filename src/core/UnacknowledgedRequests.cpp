/*
 * Tracks sent requests in two queues: kept texts, which outlive a connection, and waiting numbers,
 * which belong to the current one. A nonzero id links a waiting entry to its kept text, so an
 * acknowledgement erases exactly that text. After ConnectionEnded, TakeForResend hands the kept
 * texts out and queues them as waiting again.
 */
#include "core/UnacknowledgedRequests.h"

#include <algorithm>
#include <iterator>

namespace Veyrun {

void UnacknowledgedRequests::Sent(int32_t pIn, std::string_view text, bool keep, int32_t pktId) {
  uint64_t id = 0;
  if (keep) {
    id = nextId_++;
    kept_.push_back({id, pktId, pIn, std::string(text), true});
  }
  waiting_.push_back({pktId, pIn, id});
}

void UnacknowledgedRequests::Acknowledged(int32_t pIn) {
  auto named = std::find_if(waiting_.begin(), waiting_.end(), [pIn](const Waiting& w) { return w.pIn == pIn; });
  if (named == waiting_.end()) return;
  // Copied now because replacing waiting_ below invalidates the iterator.
  const uint64_t id = named->kept;
  // With 5 (kept), 6 (not kept) and 7 (kept) waiting, acknowledging 7 drops 6 and 7 and leaves 5
  // in front.
  std::deque<Waiting> rest;
  std::copy_if(waiting_.begin(), named, std::back_inserter(rest), [](const Waiting& w) { return w.kept != 0; });
  rest.insert(rest.end(), std::next(named), waiting_.end());
  waiting_ = std::move(rest);
  if (id != 0) std::erase_if(kept_, [id](const Kept& k) { return k.id == id; });
}

std::vector<UnacknowledgedRequests::Unkept> UnacknowledgedRequests::Unanswered() const {
  std::vector<Unkept> unanswered;
  for (const Waiting& w : waiting_)
    if (w.kept == 0) unanswered.push_back({w.pktId, w.pIn});
  return unanswered;
}

void UnacknowledgedRequests::ConnectionEnded() {
  waiting_.clear();
  for (Kept& k : kept_) k.sentOnThisConnection = false;
}

bool UnacknowledgedRequests::AwaitingResend() const {
  return std::any_of(kept_.begin(), kept_.end(), [](const Kept& k) { return !k.sentOnThisConnection; });
}

std::vector<std::string> UnacknowledgedRequests::TakeForResend() {
  std::vector<std::string> texts;
  for (Kept& k : kept_) {
    if (k.sentOnThisConnection) continue;
    k.sentOnThisConnection = true;
    waiting_.push_back({k.pktId, k.pIn, k.id});
    texts.push_back(k.text);
  }
  return texts;
}

std::vector<std::string> UnacknowledgedRequests::Texts() const {
  std::vector<std::string> texts;
  for (const Kept& k : kept_) texts.push_back(k.text);
  return texts;
}

// nextId_ runs on, so an id is not reused after a logout.
void UnacknowledgedRequests::Clear() {
  kept_.clear();
  waiting_.clear();
}

}  // namespace Veyrun
