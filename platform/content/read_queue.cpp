/*
 * Reads queued files slice by slice and reports the outcome through callbacks. Failures known at
 * the start are queued like reads, so they too are delivered from Step and not from inside the
 * call that added them.
 */
#include "platform/content/read_queue.h"

#include <algorithm>

#include "platform/base/format.h"

namespace platform::content::detail {

void ReadQueue::Add(std::filesystem::path file, ReadCallbacks callbacks) {
  auto read = std::make_unique<Read>();
  read->file = std::move(file);
  read->callbacks = std::move(callbacks);
  std::error_code ec;
  read->size = std::filesystem::file_size(read->file, ec);
  // A failed file_size returns a huge value; zero instead makes Step skip progress reports for
  // this read.
  if (ec) read->size = 0;
  read->stream.open(read->file, std::ios::binary);
  if (!read->stream) read->error = Format("cannot open {0} for reading", read->file.string());
  _reads.push_back(std::move(read));
}

void ReadQueue::AddFailure(std::string error, ReadCallbacks callbacks) {
  auto read = std::make_unique<Read>();
  read->callbacks = std::move(callbacks);
  read->error = std::move(error);
  _reads.push_back(std::move(read));
}

void ReadQueue::Advance(Read& read) const {
  if (!read.error.empty()) {
    read.finished = true;
    return;
  }
  const size_t before = read.bytes.size();
  read.bytes.resize(before + _bytesPerFrame);
  read.stream.read(read.bytes.data() + before, static_cast<std::streamsize>(_bytesPerFrame));
  // Trims the buffer to what really arrived. With 64 KiB slices, a 150 KiB file grows to 64, 128
  // and then 150 KiB.
  read.bytes.resize(before + static_cast<size_t>(read.stream.gcount()));
  if (read.stream.bad()) {
    read.error = Format("reading {0} failed", read.file.string());
    read.finished = true;
  } else if (read.stream.eof() || read.stream.peek() == std::ifstream::traits_type::eof()) {
    // Peeking finishes a file whose last slice ended exactly at its end, a frame early.
    read.finished = true;
  }
}

void ReadQueue::Step() {
  // Only the reads present now advance; callbacks below may add more for the next step.
  std::vector<std::unique_ptr<Read>> finished;
  // Progress callbacks run inside this loop, so they must not add reads.
  for (auto& read : _reads) {
    Advance(*read);
    if (read->finished) {
      finished.push_back(std::move(read));
    } else if (read->callbacks.progress && read->size > 0) {
      const float fraction = static_cast<float>(read->bytes.size()) / static_cast<float>(read->size);
      // Capped below 1 because the read isn't finished yet, even if the file has outgrown its
      // measured size.
      read->callbacks.progress(std::min(fraction, 0.99f));
    }
  }
  // Drops the slots emptied by the moves above before callbacks can append new reads.
  std::erase(_reads, nullptr);

  for (auto& read : finished) {
    if (read->error.empty()) {
      if (read->callbacks.done) read->callbacks.done(read->file, std::move(read->bytes));
    } else if (read->callbacks.fail) {
      read->callbacks.fail(std::move(read->error));
    }
  }
}

}  // namespace platform::content::detail
