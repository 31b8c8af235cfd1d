#pragma once
// The program's one HTTP client.
#include <string>

class Program;

class WebClient {
 public:
  explicit WebClient(Program& prog) : prog_(prog) {}
  ~WebClient() { Destroy(); }
  void Destroy() { responseBody.clear(); }

  std::string responseBody;

 private:
  [[maybe_unused]] Program& prog_;
};
