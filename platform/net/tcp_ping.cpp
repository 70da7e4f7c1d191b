/*
 * Probes a host by opening a non-blocking TCP connection and watching how it ends. The constructor
 * sets the deadline and starts the connect, which may settle the result at once; otherwise Poll
 * asks the kernel without waiting. The status leaves Running once and then stays, and the paths
 * that end a probe release the descriptor through CloseSocket.
 */
#include "platform/net/tcp_ping.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/app/time.h"

namespace platform::net {

TcpPing::TcpPing(const PingTarget& target, std::function<double()> realtime) : _realtime(std::move(realtime)) {
  if (!_realtime) _realtime = [] { return platform::app::Time::RealtimeSinceStartup(); };
  _deadline = _realtime() + target.timeoutSeconds;

  _socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (_socket < 0) {
    Fail(std::strerror(errno));
    return;
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(target.port);
  address.sin_addr.s_addr = htonl(target.address.hostOrder);
  if (::connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
    // A loopback handshake may finish inside connect itself.
    _status = PingStatus::Completed;
    CloseSocket();
    return;
  }
  // EINPROGRESS means the handshake goes on in the background, so the status stays Running and
  // Poll collects the result.
  if (errno != EINPROGRESS) Fail(std::strerror(errno));
}

TcpPing::~TcpPing() { CloseSocket(); }

PingStatus TcpPing::Poll() {
  if (_status != PingStatus::Running) return _status;
  pollfd entry{_socket, POLLOUT, 0};
  // The socket is looked at before the clock, so an answer that arrived before a late Poll still
  // counts past the deadline. An interrupted poll is treated as no answer yet.
  const int ready = ::poll(&entry, 1, 0);
  if (ready < 0 && errno != EINTR) {
    Fail(std::strerror(errno));
  } else if (ready > 0) {
    // Readiness only says that the connect has ended, for better or worse; SO_ERROR tells which.
    int error = 0;
    socklen_t length = sizeof(error);
    if (::getsockopt(_socket, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
    if (error == 0) {
      _status = PingStatus::Completed;
      CloseSocket();
    } else {
      Fail(std::strerror(error));
    }
  } else if (_realtime() >= _deadline) {
    Fail("timed out");
  }
  return _status;
}

void TcpPing::Destroy() {
  if (_status == PingStatus::Running) Fail("destroyed");
  CloseSocket();
}

void TcpPing::Fail(std::string reason) {
  _status = PingStatus::Failed;
  _failure = std::move(reason);
  CloseSocket();
}

void TcpPing::CloseSocket() {
  if (_socket >= 0) ::close(_socket);
  // The -1 makes repeated calls harmless: a second close could hit a descriptor number already
  // reused elsewhere.
  _socket = -1;
}

TcpPingFactory::TcpPingFactory(std::function<double()> realtime) : _realtime(std::move(realtime)) {}

std::unique_ptr<IPing> TcpPingFactory::StartPing(const PingTarget& target) {
  return std::make_unique<TcpPing>(target, _realtime);
}

}  // namespace platform::net
