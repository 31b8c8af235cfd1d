#pragma once
// The program's one text-encoding object (it has no state).
class TextCodec {
 public:
  void Destroy() {}
};
