/*
 * Wraps a non-blocking IPv4 datagram socket whose sends and receives first poll with a zero
 * time-out, so they return at once. Connect fixes the peer, so send needs no address. Passing
 * conditions come back as WouldBlock; other socket errors go through Fail, which stores the text
 * but leaves the socket open.
 */
#include "platform/net/udp_socket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform::net {

UdpSocket::UdpSocket() {
  _socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (_socket < 0) _error = std::strerror(errno);
}

UdpSocket::~UdpSocket() { Close(); }

bool UdpSocket::Connect(Ipv4Address address, uint16_t port) {
  if (!IsOpen()) return false;
  sockaddr_in endpoint{};
  endpoint.sin_family = AF_INET;
  endpoint.sin_port = htons(port);
  endpoint.sin_addr.s_addr = htonl(address.hostOrder);
  // Connecting a datagram socket sends nothing, so success does not show that the peer exists.
  if (::connect(_socket, reinterpret_cast<const sockaddr*>(&endpoint), sizeof(endpoint)) != 0) {
    Fail(errno);
    return false;
  }
  return true;
}

SocketResult UdpSocket::TrySend(const std::vector<uint8_t>& datagram) {
  if (!IsOpen()) return SocketResult::Failed;
  pollfd entry{_socket, POLLOUT, 0};
  const int ready = ::poll(&entry, 1, 0);
  if (ready < 0) return errno == EINTR ? SocketResult::WouldBlock : Fail(errno);
  if (ready == 0) return SocketResult::WouldBlock;
  const ssize_t sent = ::send(_socket, datagram.data(), datagram.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  if (sent < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? SocketResult::WouldBlock : Fail(errno);
  return SocketResult::Done;
}

SocketResult UdpSocket::TryReceive(std::vector<uint8_t>& datagram, size_t maxSize) {
  if (!IsOpen()) return SocketResult::Failed;
  pollfd entry{_socket, POLLIN, 0};
  const int ready = ::poll(&entry, 1, 0);
  if (ready < 0) return errno == EINTR ? SocketResult::WouldBlock : Fail(errno);
  if (ready == 0) return SocketResult::WouldBlock;
  // The buffer must have its full size before recv writes into it. A longer datagram is cut: 600
  // bytes with maxSize 512 gives 512, and the rest is lost.
  datagram.assign(maxSize, 0);
  const ssize_t received = ::recv(_socket, datagram.data(), maxSize, MSG_DONTWAIT);
  if (received < 0) {
    datagram.clear();
    // A refused port comes back as an ICMP error on the connected socket: ECONNREFUSED here.
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? SocketResult::WouldBlock : Fail(errno);
  }
  // Zero received bytes is an empty datagram, not a closed connection, so it is still Done.
  datagram.resize(static_cast<size_t>(received));
  return SocketResult::Done;
}

void UdpSocket::Close() {
  if (_socket >= 0) ::close(_socket);
  // Resetting to -1 makes a second Close harmless and keeps it from closing a descriptor number
  // reused elsewhere.
  _socket = -1;
}

SocketResult UdpSocket::Fail(int error) {
  _error = std::strerror(error);
  return SocketResult::Failed;
}

}  // namespace platform::net
