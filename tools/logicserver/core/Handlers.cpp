/*
 * Handlers sit in a map keyed by request code and operate, with kAnyOperate as the wildcard that
 * Find tries second. Request fields are read tolerantly: a missing key or a value of another type
 * gives the default.
 */
#include "logicserver/core/Handlers.h"

namespace Veyrun::StandIn {

int32_t Request::Int(const char* key, int32_t fallback) const {
  const auto it = body.find(key);
  return it != body.end() && it->is_number_integer() ? it->get<int32_t>() : fallback;
}

std::string Request::Text(const char* key) const {
  const auto it = body.find(key);
  return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void Handlers::Add(int32_t pktId, Handler handler) { Add(pktId, kAnyOperate, std::move(handler)); }

// Adding the same pair again replaces its earlier handler.
void Handlers::Add(int32_t pktId, int32_t operate, Handler handler) { handlers_[{pktId, operate}] = std::move(handler); }

const Handler* Handlers::Find(int32_t pktId, int32_t operate) const {
  auto it = handlers_.find({pktId, operate});
  if (it == handlers_.end()) it = handlers_.find({pktId, kAnyOperate});
  return it == handlers_.end() ? nullptr : &it->second;
}

}  // namespace Veyrun::StandIn
