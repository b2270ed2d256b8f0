/*
 * Keeps the pens, brushes and fonts that drawing code refers to by number. The Create functions
 * fill in an ObjectInfo and store it in one registry shared by the whole process, which hands back
 * the handle. GetObjectInfo looks the handle up until DeleteObject removes it.
 */
#include "platform/surface.h"

#include <unordered_map>

namespace marlowen::platform {

namespace {

struct Registry {
    std::unordered_map<Handle, ObjectInfo> objects;
    Handle next = 1;
    Handle Add(ObjectInfo info) {
        Handle h = next++;
        // Skips 0 when the counter wraps, since 0 means no handle.
        if (next == 0) next = 1;
        objects[h] = std::move(info);
        return h;
    }
};

// Built on first use, so it is ready even for a call made during static initialisation.
Registry& Objects() {
    static Registry registry;
    return registry;
}

}  // namespace

Handle CreatePen(std::int32_t width, Colour colour) {
    ObjectInfo info;
    info.kind = ObjectKind::kPen;
    // A width of 0 or less becomes 1, and the colour keeps its low 24 bits.
    info.pen = {width < 1 ? 1 : width, colour & 0xFFFFFF};
    return Objects().Add(std::move(info));
}

Handle CreateSolidBrush(Colour colour) {
    ObjectInfo info;
    info.kind = ObjectKind::kBrush;
    info.brush = colour & 0xFFFFFF;
    return Objects().Add(std::move(info));
}

Handle CreateFontA(std::int32_t height, std::int32_t /*width*/, std::int32_t escapement,
                   std::int32_t /*orientation*/, std::int32_t weight, bool italic, bool underline,
                   bool strikeout, const std::string& face) {
    ObjectInfo info;
    info.kind = ObjectKind::kFont;
    info.font = {height, escapement, weight, italic, underline, strikeout, face};
    return Objects().Add(std::move(info));
}

bool DeleteObject(Handle handle) {
    // False for a handle that is not registered, such as one already deleted.
    return Objects().objects.erase(handle) == 1;
}

std::size_t LiveObjectCount() {
    return Objects().objects.size();
}

ObjectInfo GetObjectInfo(Handle handle) {
    auto it = Objects().objects.find(handle);
    return it == Objects().objects.end() ? ObjectInfo{} : it->second;
}

}  // namespace marlowen::platform
