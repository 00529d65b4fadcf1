#include "base/JsonMessage.h"

#include <nlohmann/json.hpp>
#include <simdjson.h>

namespace Veyrun {

struct JsonMessage::Document {
  simdjson::dom::document dom;
};

namespace {

constexpr std::size_t kKeptCapacity = std::size_t{1} << 20;

// One parser per thread: its buffers grow to the largest text seen and are reused.
simdjson::dom::parser& ParserFor(std::size_t limit) {
  thread_local simdjson::dom::parser parser;
  thread_local std::size_t depth = 0;
  if (depth != limit) {
    // Its depth limit counts levels as NestedDeeperThan does: `limit` levels pass, one more fails.
    if (parser.allocate(4096, limit) == simdjson::SUCCESS) depth = limit;
  }
  return parser;
}

}  // namespace

std::shared_ptr<const JsonMessage> JsonMessage::Parse(std::string text, std::size_t limit) {
  std::shared_ptr<JsonMessage> message(new JsonMessage());
  message->text_ = std::move(text);
  auto document = std::make_unique<Document>();
  simdjson::dom::parser& parser = ParserFor(limit);
  const bool parsed = parser.max_depth() == limit &&
                      parser.parse_into_document(document->dom, message->text_.data(), message->text_.size())
                              .error() == simdjson::SUCCESS;
  // A large text's working buffers (several bytes for each of its bytes) are not kept for the next.
  if (parser.capacity() > kKeptCapacity) {
    // Should the small buffers fail, the next parse allocates what it needs.
    const simdjson::error_code shrunk = parser.allocate(4096, limit);
    static_cast<void>(shrunk);
  }
  if (parsed) {
    message->document_ = std::move(document);
    message->ok_ = true;
    return message;
  }
  // The tree parser decides what the fast one declined, exactly as it always did.
  Json tree = ParseOutsideJson(message->text_, &message->refusal_, limit);
  if (tree.is_discarded()) return message;
  message->ok_ = true;
  message->tree_ = std::make_unique<Json>(std::move(tree));
  return message;
}

JsonMessage::JsonMessage(Json tree) : ok_(!tree.is_discarded()), tree_(std::make_unique<Json>(std::move(tree))) {}

JsonMessage::~JsonMessage() = default;

JsonView JsonMessage::View() const {
  if (!ok_) return {};
  // The root value follows the tape's root word.
  if (document_) return JsonView(&document_->dom, 1);
  return JsonView(*tree_);
}

const Json& JsonMessage::Tree() const {
  std::call_once(treeBuilt_, [this] {
    if (tree_) return;
    tree_ = std::make_unique<Json>(document_ ? View().ToTree() : Json(Json::value_t::discarded));
  });
  return *tree_;
}

const Json& MessageTree(const JsonMessage& message) { return message.Tree(); }

}  // namespace Veyrun
