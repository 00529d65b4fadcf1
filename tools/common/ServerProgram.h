#pragma once
// What the stand-in server programs share: the signals that stop them and the port they report,
// on stdout and in the file of --port-file, which the player and the tests wait for.

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>

namespace Veyrun::Tools {

inline std::atomic<bool> stopping{false};

// From now on SIGINT and SIGTERM set `stopping`; the program's loop ends on it.
inline void StopOnSignals() {
  std::signal(SIGINT, [](int) { stopping = true; });
  std::signal(SIGTERM, [](int) { stopping = true; });
}

// A bad command line: named on stderr with the usage, exit status 2.
inline int Usage(std::string_view program, std::string_view usage, std::string_view error) {
  std::cerr << program << ": " << error << "\nusage: " << program << " " << usage << "\n";
  return 2;
}

// Prints "port N" and the address; writes "N\n" to `portFile` (unless empty) whole, through a
// file beside it that is renamed, so a reader never sees part of it. False, said on stderr,
// when the file cannot be written.
inline bool ReportPort(std::string_view program, int port, std::string_view url, const std::string& portFile) {
  std::cout << "port " << port << "\n" << url << std::endl;
  if (portFile.empty()) return true;
  const std::string part = portFile + ".part";
  bool written = static_cast<bool>(std::ofstream(part) << port << "\n");
  std::error_code ec;
  if (written) std::filesystem::rename(part, portFile, ec);
  if (written && !ec) return true;
  std::cerr << program << ": cannot write the port file " << portFile << "\n";
  std::filesystem::remove(part, ec);
  return false;
}

}  // namespace Veyrun::Tools
