#pragma once
// UdpSocket: an IPv4 datagram socket that never blocks, for exchanges polled once per frame.
//
//   UdpSocket socket;                                  // opened at once; check Error()
//   socket.Connect(address, 123);                      // the kernel now drops datagrams from anyone else
//   socket.TrySend(request);                           // Done, WouldBlock or Failed (see Error())
//   std::vector<uint8_t> answer;
//   socket.TryReceive(answer, 48);                     // Done with the datagram, or WouldBlock
//
// Every call looks without waiting (poll 0 ms, MSG_DONTWAIT). Errors read as strerror text
// ("Connection refused"). The descriptor closes with Close() or the destructor. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/ipv4_address.h"

namespace platform::net {

enum class SocketResult { Done, WouldBlock, Failed };

class UdpSocket {
 public:
  UdpSocket();
  ~UdpSocket();
  UdpSocket(const UdpSocket&) = delete;
  UdpSocket& operator=(const UdpSocket&) = delete;

  bool IsOpen() const { return _socket >= 0; }
  // Why the last call failed; empty while nothing failed.
  const std::string& Error() const { return _error; }

  bool Connect(Ipv4Address address, uint16_t port);
  SocketResult TrySend(const std::vector<uint8_t>& datagram);
  // Reads one datagram of at most maxSize bytes into `datagram` (a longer one is cut, as recv does).
  SocketResult TryReceive(std::vector<uint8_t>& datagram, size_t maxSize);
  void Close();

 private:
  SocketResult Fail(int error);

  int _socket = -1;
  std::string _error;
};

}  // namespace platform::net
