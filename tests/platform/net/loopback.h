#pragma once
// A TCP socket on 127.0.0.1 with a port the kernel picks, for probes that must stay on the loopback.
// Bound but not listening it refuses every handshake; after Listen() it completes them.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>

namespace net_test {

class LoopbackPort {
 public:
  LoopbackPort() {
    _socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (_socket < 0) throw std::runtime_error("socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
      throw std::runtime_error("bind failed");
    }
    socklen_t length = sizeof(address);
    ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
  }
  ~LoopbackPort() { ::close(_socket); }
  LoopbackPort(const LoopbackPort&) = delete;
  LoopbackPort& operator=(const LoopbackPort&) = delete;

  void Listen(int backlog = 8) {
    if (::listen(_socket, backlog) != 0) throw std::runtime_error("listen failed");
  }
  uint16_t Port() const { return _port; }
  int Socket() const { return _socket; }

 private:
  int _socket = -1;
  uint16_t _port = 0;
};

}  // namespace net_test
