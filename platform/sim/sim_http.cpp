#include "platform/sim/sim_http.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "base/ascii.h"

namespace sim {

std::string HttpReplyHead::Header(const std::string& name) const {
  for (const auto& [n, v] : headers)
    if (EqualsNoCase(n, name)) return v;
  return "";
}

bool HttpReplyHead::Has(const std::string& name) const {
  for (const auto& [n, v] : headers)
    if (EqualsNoCase(n, name)) return true;
  return false;
}

std::string HttpReplyHead::Raw() const {
  if (!received) return "\r\n";
  std::string raw = version + " " + std::to_string(status) + (reason.empty() ? "" : " " + reason) + "\r\n";
  for (const auto& [n, v] : headers) raw += n + ": " + v + "\r\n";
  return raw + "\r\n";
}

void SetHeader(HeaderList& headers, const std::string& name, const std::string& value) {
  for (auto& [n, v] : headers)
    if (EqualsNoCase(n, name)) {
      v = value;
      return;
    }
  headers.emplace_back(name, value);
}

void AddHeaderLines(HeaderList& headers, const std::string& block) {
  size_t at = 0;
  while (at < block.size()) {
    size_t end = block.find('\n', at);
    std::string line = block.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? block.size() : end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t colon = line.find(':');
    if (colon == std::string::npos || colon == 0) continue;
    SetHeader(headers, Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
  }
}

std::string ResolveLoopback(const std::string& host,
                            const std::vector<std::pair<std::string, std::string>>& hosts) {
  std::string h = AsciiLower(host);
  for (const auto& [name, ip] : hosts)
    if (EqualsNoCase(name, h)) return ip;
  if (h == "localhost") return "127.0.0.1";
  in_addr a{};
  if (inet_pton(AF_INET, h.c_str(), &a) == 1 && (ntohl(a.s_addr) >> 24) == 127) return h;
  return "";
}

HttpConnection::~HttpConnection() {
  if (fd_ >= 0) ::close(fd_);
}

bool HttpConnection::Wait(short events, int timeoutMs, const plat::NetIdle& idle) {
  int64_t deadline = core_.nowUs + int64_t(timeoutMs) * 1000;
  if (deadlineUs) {
    if (core_.nowUs >= deadlineUs) return false;
    deadline = std::min(deadline, deadlineUs);
  }
  int silentMs = 0;
  for (;;) {
    pollfd p{fd_, events, 0};
    int slice = silentMs < policy_.realGraceMs ? std::min(10, policy_.realGraceMs - silentMs) : policy_.sliceRealMs;
    int r = ::poll(&p, 1, slice);
    if (r > 0) return true;
    if (r < 0 && errno != EINTR) return false;
    silentMs += slice;
    if (silentMs < policy_.realGraceMs) continue;
    // The server is silent: virtual time runs on, and with it the window's timers.
    int64_t target = std::min(core_.nowUs + int64_t(policy_.sliceVirtualMs) * 1000, deadline);
    while (core_.RunNext(target)) {
    }
    if (core_.nowUs < target) core_.nowUs = target;
    if (idle) idle();
    if (core_.nowUs >= deadline) return false;
  }
}

bool HttpConnection::Connect(const std::string& ip, int port, const plat::NetIdle& idle) {
  fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd_ < 0) return false;
  ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(uint16_t(port));
  if (inet_pton(AF_INET, ip.c_str(), &addr.sin_addr) != 1) return false;
  int r = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  if (r == 0) return true;
  if (errno != EINPROGRESS) return false;
  if (!Wait(POLLOUT, connectMs, idle)) return false;
  int err = 0;
  socklen_t len = sizeof err;
  ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len);
  return err == 0;
}

bool HttpConnection::Send(const std::string& bytes, const plat::NetIdle& idle) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += size_t(n);
      continue;
    }
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!Wait(POLLOUT, sendMs, idle)) return false;
      continue;
    }
    return false;
  }
  return true;
}

int HttpConnection::Fill(const plat::NetIdle& idle) {
  if (closed_) return 0;
  for (;;) {
    char tmp[16384];
    ssize_t n = ::recv(fd_, tmp, sizeof tmp, 0);
    if (n > 0) {
      buf_.append(tmp, size_t(n));
      return 1;
    }
    if (n == 0) {
      closed_ = true;
      return 0;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (!Wait(POLLIN, receiveMs, idle)) return -1;
      continue;
    }
    if (errno == EINTR) continue;
    return -1;
  }
}

bool HttpConnection::ReadHead(bool headRequest, HttpReplyHead& head, const plat::NetIdle& idle) {
  head = HttpReplyHead{};
  size_t end;
  for (;;) {
    if (buf_.size() >= 5 && buf_.compare(0, 5, "HTTP/") != 0) {
      // Not HTTP at all: everything is the body of an old-style reply.
      head.received = true;
      head.version = "HTTP/1.0";
      head.status = 200;
      head.reason = "OK";
      framing_ = Framing::UntilClose;
      return true;
    }
    end = buf_.find("\r\n\r\n");
    if (end != std::string::npos) break;
    int r = Fill(idle);
    if (r < 0) return false;
    if (r == 0) return true;  // hung up without an answer
  }
  std::string text = buf_.substr(0, end + 2);
  buf_.erase(0, end + 4);
  size_t lineEnd = text.find("\r\n");
  std::string status = text.substr(0, lineEnd);
  size_t sp1 = status.find(' ');
  head.version = status.substr(0, sp1);
  if (sp1 != std::string::npos) {
    size_t sp2 = status.find(' ', sp1 + 1);
    head.status = std::atoi(status.substr(sp1 + 1, sp2 - sp1 - 1).c_str());
    head.reason = sp2 == std::string::npos ? "" : status.substr(sp2 + 1);
  }
  for (size_t at = lineEnd + 2; at < text.size();) {
    size_t e = text.find("\r\n", at);
    std::string line = text.substr(at, e - at);
    at = e + 2;
    size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    head.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
  }
  head.received = true;
  if (headRequest || head.status == 204 || head.status == 304 || (head.status >= 100 && head.status < 200)) {
    framing_ = Framing::None;
    done_ = true;
  } else if (AsciiLower(head.Header("Transfer-Encoding")).find("chunked") != std::string::npos) {
    framing_ = Framing::Chunked;
  } else if (head.Has("Content-Length")) {
    framing_ = Framing::Length;
    remaining_ = std::strtoull(head.Header("Content-Length").c_str(), nullptr, 10);
    done_ = remaining_ == 0;
  } else {
    framing_ = Framing::UntilClose;
  }
  return true;
}

int HttpConnection::ReadSome(size_t max, std::string& out, const plat::NetIdle& idle) {
  while (buf_.empty()) {
    int r = Fill(idle);
    if (r <= 0) return r;
  }
  size_t take = std::min(max, buf_.size());
  out.append(buf_, 0, take);
  buf_.erase(0, take);
  return 1;
}

int HttpConnection::ReadBody(size_t max, std::string& out, const plat::NetIdle& idle) {
  if (done_ || framing_ == Framing::None || max == 0) return 0;
  switch (framing_) {
    case Framing::Length: {
      if (remaining_ == 0) return 0;
      std::string piece;
      int r = ReadSome(size_t(std::min<uint64_t>(max, remaining_)), piece, idle);
      // A server that hangs up early just ends the body here, as WinINet has it; the
      // caller compares the length it got with the length announced.
      if (r <= 0) {
        done_ = true;
        return r;
      }
      remaining_ -= piece.size();
      out += piece;
      return 1;
    }
    case Framing::UntilClose: {
      int r = ReadSome(max, out, idle);
      if (r <= 0) done_ = true;
      return r;
    }
    case Framing::Chunked: {
      if (remaining_ == 0) {
        // The end of the previous chunk's data, then the next size line.
        auto line = [&](std::string& into) -> int {
          size_t e;
          while ((e = buf_.find("\r\n")) == std::string::npos) {
            int r = Fill(idle);
            if (r <= 0) return -1;  // a chunked body cut short is a failed read
          }
          into = buf_.substr(0, e);
          buf_.erase(0, e + 2);
          return 1;
        };
        std::string text;
        if (chunkStarted_ && line(text) < 0) return -1;
        chunkStarted_ = true;
        if (line(text) < 0) return -1;
        remaining_ = std::strtoull(text.c_str(), nullptr, 16);
        if (remaining_ == 0) {
          while (line(text) > 0 && !text.empty()) {
          }
          done_ = true;
          return 0;
        }
      }
      std::string piece;
      int r = ReadSome(size_t(std::min<uint64_t>(max, remaining_)), piece, idle);
      if (r <= 0) return -1;
      remaining_ -= piece.size();
      out += piece;
      return 1;
    }
    default:
      return 0;
  }
}

}  // namespace sim
