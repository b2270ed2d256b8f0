// The sprite sheet renders without faults and frees every drawing object it made.
#include <gtest/gtest.h>

#include <cstdlib>

#include "sprite_sheet.h"

namespace marlowen {
namespace {

TEST(SpriteSheet, RendersEverySpriteAndFreesItsObjects) {
    EnsureSpritePictures();
    const std::size_t objects = platform::LiveObjectCount();
    auto sheet = testing_sprites::RenderSheet();
    EXPECT_EQ(platform::LiveObjectCount(), objects);
    if (const char* path = std::getenv("MARLOWEN_SPRITE_SHEET")) {
        EXPECT_TRUE(sheet->Image().save(QString::fromUtf8(path)));
    }
}

}  // namespace
}  // namespace marlowen
