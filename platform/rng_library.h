#pragma once
// An outside random-number library loaded at run time by file name: one call that
// seeds it with a 32-bit value and one that draws a real in [0, 1).
#include <cstdint>
#include <string>

namespace marlowen::platform {

class RngLibrary {
  public:
    RngLibrary() = default;
    RngLibrary(const RngLibrary&) = delete;
    RngLibrary& operator=(const RngLibrary&) = delete;
    ~RngLibrary();

    // Loads `path` and finds the two entry points. False (and nothing loaded) when the
    // file is missing or lacks either name; `error` then says why.
    bool Load(const std::string& path, const char* seed_name, const char* draw_name,
              std::string& error);
    bool Loaded() const { return handle_ != nullptr; }
    void Unload();

    void Seed(std::int32_t seed) const { seed_(seed); }
    double Draw() const { return draw_(); }

  private:
    void* handle_ = nullptr;
    void (*seed_)(std::int32_t) = nullptr;
    double (*draw_)() = nullptr;
};

}  // namespace marlowen::platform
