#pragma once
// A WebSocket server for tests, standing in for the logic server: it listens on 127.0.0.1 on
// an ephemeral port (ws, or wss with a PEM certificate and key), answers each text message
// through a script, takes cues from the test (send, close, drop) and records what arrived.
//
// Connections are numbered 0, 1, 2… in the order their WebSocket handshakes complete. Replies
// and cues for one connection go out in the order they were given. The script runs on the
// server's I/O thread; the cues and readers may be called from any thread, Stop() and the
// destructor from the test's own thread once nothing else calls in.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Veyrun::Testing {

class ScriptedLogicServer {
 public:
  struct Options {
    bool secure = false;
    std::string certFile;  // PEM, for secure
    std::string keyFile;   // PEM, for secure
    // Accept TCP connections but never answer the opening handshake (for open time-outs).
    bool holdHandshakes = false;
  };

  // What the server does with a message it received: send these texts, then maybe end.
  struct Reply {
    enum class Then { Stay, Close, Abort };
    std::vector<std::string> texts;
    Then then = Then::Stay;
    int closeCode = 1000;
  };
  using Script = std::function<Reply(int connection, const std::string& text)>;
  // Sends every text straight back.
  static Script Echo();
  // The login road's logic server: the key (1006), the login answer (1000) and a whole role
  // record to the login request, response 1139 to entering the world; nothing else.
  static Script LoginRoad();
  // The same road with a role of its own: the key and then `login` (a login answer and the role's
  // records) to the login request, `world` and then response 1139 to entering the world.
  static Script LoginRoad(std::vector<std::string> login, std::vector<std::string> world);

  // Starts listening at once; a server that cannot listen fails the running test.
  ScriptedLogicServer();
  explicit ScriptedLogicServer(Options options, Script script = {});
  ~ScriptedLogicServer();
  ScriptedLogicServer(const ScriptedLogicServer&) = delete;
  ScriptedLogicServer& operator=(const ScriptedLogicServer&) = delete;

  // Drops every connection and joins the I/O thread. Also done by the destructor.
  void Stop();
  void SetScript(Script script);

  uint16_t port() const { return port_; }
  // "ws://127.0.0.1:PORT" or "wss://…"; `host` replaces 127.0.0.1 (e.g. "localhost").
  std::string url(const std::string& host = "127.0.0.1") const;

  // Cues, queued behind whatever the connection is still sending. A cue for a connection not
  // open yet waits for it; ended connections ignore them.
  void Send(int connection, std::string text);
  void SendBinary(int connection, std::size_t bytes);
  void Close(int connection, int code = 1000, std::string reason = {});
  // Drops the TCP connection without a close frame.
  void Abort(int connection);
  // The link goes dead without ending: from now on what arrives is thrown away unanswered
  // (pings included), later cues are dropped and nothing more is sent. The client ending its
  // side still ends the connection here.
  void Silence(int connection);

  // Texts received on `connection`, or on all connections in arrival order for -1.
  std::vector<std::string> Received(int connection = -1) const;
  // WebSocket connections opened so far.
  int Connections() const;
  // The connection has ended, however it ended.
  bool Ended(int connection) const;
  // The code of the client's close frame; nullopt while open or when it ended without one.
  std::optional<int> CloseCode(int connection) const;
  // Pings read (and answered) on `connection`; a silenced connection reads none.
  int Pings(int connection) const;

  // Evaluates `predicate` (without the server's lock held) whenever something happens and
  // every few milliseconds, until it holds or the timeout passes.
  bool WaitFor(const std::function<bool()>& predicate,
               std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
  bool WaitForReceived(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
  bool WaitForConnections(int count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

 private:
  // The I/O side, in support/logicserver/: compiled once for the tests and the development
  // program, which report a failure each in their own way.
  struct Impl;
  struct ImplDeleter {
    void operator()(Impl* impl) const;
  };
  struct Record {
    bool ended = false;
    std::optional<int> closeCode;
    int pings = 0;
  };

  // Starts the I/O side listening, or says why it cannot.
  std::string Listen(const Options& options);
  // Called on the I/O thread.
  int Opened();
  Script Arrived(int connection, const std::string& text);
  void Finished(int connection, std::optional<int> closeCode);
  void Pinged(int connection);

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  uint64_t version_ = 0;
  Script script_;
  std::vector<std::pair<int, std::string>> received_;
  std::vector<Record> records_;
  uint16_t port_ = 0;
  std::unique_ptr<Impl, ImplDeleter> impl_;
};

}  // namespace Veyrun::Testing
