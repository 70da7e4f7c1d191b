#pragma once
// FakeNtpServer: a UDP time server on 127.0.0.1 (a port the kernel picks), served from a thread with
// poll time-outs; it stops when the test ends. Each request is answered with the bytes the test set
// (or not at all, or from a second socket, so the answer comes from another sender).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace game::testing {

inline int BindLoopbackUdp(uint16_t& port) {
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("socket failed");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) throw std::runtime_error("bind failed");
  socklen_t length = sizeof(address);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return fd;
}

// A valid server answer: mode 4, stratum 2, the given transmit bytes 40-47.
inline std::vector<uint8_t> NtpAnswer(std::vector<uint8_t> transmit, uint8_t first = 0x24, uint8_t stratum = 2) {
  std::vector<uint8_t> answer(48, 0);
  answer[0] = first;
  answer[1] = stratum;
  for (size_t i = 0; i < 8 && i < transmit.size(); ++i) answer[40 + i] = transmit[i];
  return answer;
}

class FakeNtpServer {
 public:
  enum class Mode { Answer, Silent, OtherSender };

  FakeNtpServer() : _socket(BindLoopbackUdp(_port)) {
    uint16_t unused = 0;
    _other = BindLoopbackUdp(unused);
    _thread = std::thread([this] { Serve(); });
  }
  ~FakeNtpServer() {
    _stop = true;
    _thread.join();
    ::close(_socket);
    ::close(_other);
  }
  FakeNtpServer(const FakeNtpServer&) = delete;
  FakeNtpServer& operator=(const FakeNtpServer&) = delete;

  uint16_t Port() const { return _port; }
  void Set(Mode mode, std::vector<uint8_t> answer = {}) { SetSequence(mode, {std::move(answer)}); }
  // Request i gets answers[i]; the last one answers every later request.
  void SetSequence(Mode mode, std::vector<std::vector<uint8_t>> answers) {
    std::lock_guard lock(_mutex);
    _mode = mode;
    _answers = std::move(answers);
  }
  int Requests() const { return _requests.load(); }
  std::vector<uint8_t> LastRequest() const {
    std::lock_guard lock(_mutex);
    return _lastRequest;
  }

 private:
  void Serve() {
    while (!_stop) {
      pollfd entry{_socket, POLLIN, 0};
      if (::poll(&entry, 1, 10) <= 0) continue;
      uint8_t buffer[512];
      sockaddr_in from{};
      socklen_t length = sizeof(from);
      const ssize_t got = ::recvfrom(_socket, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr*>(&from), &length);
      if (got < 0) continue;
      std::lock_guard lock(_mutex);
      _lastRequest.assign(buffer, buffer + got);
      ++_requests;
      if (_mode == Mode::Silent) continue;
      const int sender = _mode == Mode::OtherSender ? _other : _socket;
      if (_answers.empty()) continue;
      const auto& answer = _answers[std::min<size_t>(static_cast<size_t>(_requests - 1), _answers.size() - 1)];
      ::sendto(sender, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&from), length);
    }
  }

  uint16_t _port = 0;
  int _socket = -1;
  int _other = -1;
  mutable std::mutex _mutex;
  Mode _mode = Mode::Answer;
  std::vector<std::vector<uint8_t>> _answers;
  std::vector<uint8_t> _lastRequest;
  std::atomic<int> _requests{0};
  std::atomic<bool> _stop{false};
  std::thread _thread;
};

// A port nothing listens on: bound, its number read, then closed again.
inline uint16_t ClosedUdpPort() {
  uint16_t port = 0;
  ::close(BindLoopbackUdp(port));
  return port;
}

}  // namespace game::testing
