/*
 * Accepts loopback connections on one background thread and handles them one after another, so a
 * test can point a real HTTP client at it. The constructor has the socket listening before the
 * thread starts, and the destructor joins the thread before it closes the descriptors. The test
 * and the thread share the recorded lines under a mutex and the stop flag as an atomic.
 */
#pragma once
// FakeHttpServer: a TCP server on 127.0.0.1 (a port the kernel picks) that reads each request head,
// records its request line and answers a canned status with Content-Length 0, or stays silent. Paths
// "/redirect/N" answer 302 to "/redirect/N-1", and "/redirect/0" to "/". Served from a thread with poll
// time-outs; it stops when the test ends.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace game::testing {

class FakeHttpServer {
 public:
  explicit FakeHttpServer(int status = 200, bool silent = false) : _status(status), _silent(silent) {
    _socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (_socket < 0) throw std::runtime_error("socket failed");
    const int yes = 1;
    ::setsockopt(_socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) throw std::runtime_error("bind");
    socklen_t length = sizeof(address);
    ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    ::listen(_socket, 8);
    // Started last, when _port is set and the socket listens: a client that connects before the
    // first accept waits in the backlog.
    _thread = std::thread([this] { Serve(); });
  }
  ~FakeHttpServer() {
    _stop = true;
    // An idle Serve looks at _stop about every 10 ms, so the join is short. After it, _held needs
    // no lock, as no other thread is left to touch it.
    _thread.join();
    for (int client : _held) ::close(client);
    ::close(_socket);
  }
  FakeHttpServer(const FakeHttpServer&) = delete;
  FakeHttpServer& operator=(const FakeHttpServer&) = delete;

  std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
  std::vector<std::string> RequestLines() const {
    std::lock_guard lock(_mutex);
    return _lines;
  }

 private:
  void Serve() {
    while (!_stop) {
      pollfd entry{_socket, POLLIN, 0};
      if (::poll(&entry, 1, 10) <= 0) continue;
      const int client = ::accept(_socket, nullptr, nullptr);
      if (client < 0) continue;
      std::string head;
      char buffer[1024];
      while (head.find("\r\n\r\n") == std::string::npos && !_stop) {
        pollfd in{client, POLLIN, 0};
        if (::poll(&in, 1, 10) <= 0) continue;
        const ssize_t got = ::recv(client, buffer, sizeof(buffer), 0);
        if (got <= 0) break;
        head.append(buffer, static_cast<size_t>(got));
      }
      const std::string line = head.substr(0, head.find("\r\n"));
      {
        // Recorded before the answer goes out, so a client that has its response finds its line in
        // RequestLines.
        std::lock_guard lock(_mutex);
        _lines.push_back(line);
      }
      if (_silent) {
        // Kept open until the destructor: a close here would end the client's wait at once instead
        // of leaving it to its own time-out.
        _held.push_back(client);
        continue;
      }
      std::string response;
      const std::string prefix = "HEAD /redirect/";
      if (line.rfind(prefix, 0) == 0) {
        // For "HEAD /redirect/2 HTTP/1.1" the rest is "2 HTTP/1.1"; stoi stops at the space and
        // gives 2, so Location becomes "/redirect/1". A request with another method does not match
        // the prefix and gets the canned status.
        const int n = std::stoi(line.substr(prefix.size()));
        const std::string next = n > 0 ? "/redirect/" + std::to_string(n - 1) : "/";
        response = "HTTP/1.1 302 Found\r\nLocation: " + next + "\r\nContent-Length: 0\r\n\r\n";
      } else {
        response = "HTTP/1.1 " + std::to_string(_status) + " Canned\r\nContent-Length: 0\r\n\r\n";
      }
      ::send(client, response.data(), response.size(), MSG_NOSIGNAL);
      ::close(client);
    }
  }

  int _status;
  bool _silent;
  int _socket = -1;
  uint16_t _port = 0;
  std::vector<int> _held;
  mutable std::mutex _mutex;
  std::vector<std::string> _lines;
  std::atomic<bool> _stop{false};
  std::thread _thread;
};

}  // namespace game::testing
