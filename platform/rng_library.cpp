/*
 * Opens a shared library and keeps its two functions only when both resolve, so the object holds
 * all or nothing.
 */
#include "platform/rng_library.h"

#include <dlfcn.h>

namespace marlowen::platform {

RngLibrary::~RngLibrary() {
    Unload();
}

bool RngLibrary::Load(const std::string& path, const char* seed_name, const char* draw_name,
                      std::string& error) {
    // A failed load therefore also drops the earlier library.
    Unload();
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        // Reading dlerror clears it, so one call's result is kept.
        const char* why = dlerror();
        error = why != nullptr ? why : "cannot load " + path;
        return false;
    }
    void* seed = dlsym(handle, seed_name);
    void* draw = dlsym(handle, draw_name);
    if (seed == nullptr || draw == nullptr) {
        error = path + " lacks " + (seed == nullptr ? seed_name : draw_name);
        dlclose(handle);
        return false;
    }
    handle_ = handle;
    // dlsym gives no types; the library must match these signatures.
    seed_ = reinterpret_cast<void (*)(std::int32_t)>(seed);
    draw_ = reinterpret_cast<double (*)()>(draw);
    return true;
}

void RngLibrary::Unload() {
    if (handle_ != nullptr) dlclose(handle_);
    // Cleared so that a second Unload does nothing.
    handle_ = nullptr;
    seed_ = nullptr;
    draw_ = nullptr;
}

}  // namespace marlowen::platform
