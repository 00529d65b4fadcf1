/*
 * Keeps the last address given to OpenURL in the shared application state; nothing is launched
 * here.
 */
#include "platform/engine/Application.h"

#include "platform/engine/detail/State.h"

namespace Veyrun::Engine {

void Application::OpenURL(std::string_view url) { detail::App().lastOpenedURL = std::string(url); }

const std::string& Application::lastOpenedURL() { return detail::App().lastOpenedURL; }

}  // namespace Veyrun::Engine
