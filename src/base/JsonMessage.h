#pragma once
// One server text parsed once, on whichever thread received it, and read on the main thread:
// the models fill their records from its fast document through JsonView; a listener that wants
// the message as a tree gets one built from the document the first time it asks.
//
// The fast parser takes every text the tree parser takes, within the same depth limit; a text it
// declines (an integer past 64 bits, say) goes through the tree parser as before, which either
// takes it (the message is then read from that tree) or refuses it with the same reason as
// always. So a text means the same whichever parser read it.

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "base/Json.h"
#include "base/JsonView.h"
#include "base/OutsideJson.h"

namespace Veyrun {

class JsonMessage {
 public:
  // `text` parsed with the outside-JSON depth limit; any thread. Never null.
  static std::shared_ptr<const JsonMessage> Parse(std::string text, std::size_t limit = kMaxOutsideJsonDepth);
  // A message already a tree (tests, scripts, the stand-in servers).
  explicit JsonMessage(Json tree);
  ~JsonMessage();
  JsonMessage(const JsonMessage&) = delete;
  JsonMessage& operator=(const JsonMessage&) = delete;

  // False when the text was no JSON or nested too deep; `refusal` then says which (as ParseOutsideJson).
  bool ok() const { return ok_; }
  const std::string& refusal() const { return refusal_; }
  const std::string& text() const { return text_; }
  // The whole value; absent when not ok.
  JsonView View() const;
  // The whole value as a tree, built on first use (main thread); discarded when not ok.
  const Json& Tree() const;

 private:
  struct Document;
  JsonMessage() = default;

  std::string text_;
  std::string refusal_;
  bool ok_ = false;
  std::unique_ptr<Document> document_;  // the fast parser's, when it read the text
  mutable std::unique_ptr<Json> tree_;
  mutable std::once_flag treeBuilt_;
};

using JsonMessagePtr = std::shared_ptr<const JsonMessage>;

}  // namespace Veyrun
