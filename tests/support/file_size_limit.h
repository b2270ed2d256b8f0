#pragma once
// A limit on the size of every file this process writes, for as long as the object
// lives: a write beyond it fails as on a full disk ("Disk full"), without the signal
// that would end the process.
#include <sys/resource.h>

#include "platform/safe_save.h"

namespace marlowen::testing {

class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        platform::IgnoreFileSizeSignal();
        ::getrlimit(RLIMIT_FSIZE, &old_);
        const rlimit limit{bytes, old_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &old_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit old_{};
};

}  // namespace marlowen::testing
