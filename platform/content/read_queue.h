#pragma once
// Internal to platform/content: files being read a slice per frame for asynchronous loads.
// Shared between the store and its engine phase handler, so a frame that runs while the store dies
// never reads freed memory.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/content_store.h"

namespace platform::content::detail {

class ReadQueue {
 public:
  void Add(std::filesystem::path file, ReadCallbacks callbacks);
  void AddFailure(std::string error, ReadCallbacks callbacks);
  // Reads one slice of every pending file, then delivers the loads that finished.
  void Step();
  size_t Count() const { return _reads.size(); }
  void SetBytesPerFrame(size_t bytes) { _bytesPerFrame = bytes < 1 ? 1 : bytes; }

 private:
  struct Read {
    std::filesystem::path file;
    ReadCallbacks callbacks;
    std::ifstream stream;
    std::uintmax_t size = 0;
    std::string bytes;
    std::string error;
    bool finished = false;
  };
  void Advance(Read& read) const;

  std::vector<std::unique_ptr<Read>> _reads;
  size_t _bytesPerFrame = ContentStore::kDefaultBytesPerFrame;
};

}  // namespace platform::content::detail
