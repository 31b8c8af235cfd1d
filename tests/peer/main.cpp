// zelqa_peer PORTFILE STATEDIR: the stand-in of the maker's web services as a process.
// Listens on 127.0.0.1 at a free port, writes the port number to PORTFILE once ready,
// reads STATEDIR/control.txt before every request and appends to STATEDIR/requests.log.
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

#include "tests/peer/peer.h"

static volatile std::sig_atomic_t gStop = 0;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: zelqa_peer PORTFILE STATEDIR\n");
    return 2;
  }
  std::signal(SIGTERM, [](int) { gStop = 1; });
  std::signal(SIGINT, [](int) { gStop = 1; });
  peer::Peer p(argv[2]);
  if (!p.Start(0)) {
    std::fprintf(stderr, "zelqa_peer: cannot listen\n");
    return 1;
  }
  std::string tmp = std::string(argv[1]) + ".tmp";
  {
    std::ofstream out(tmp);
    out << p.Port() << "\n";
  }
  std::rename(tmp.c_str(), argv[1]);
  while (!gStop) pause();
  p.Stop();
  return 0;
}
