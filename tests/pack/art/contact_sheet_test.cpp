/*
 * Draws small sprite sheets to a PNG and checks the picture's size, then the messages when there
 * is nothing to draw. SetUp puts three sprites into the atlas 'ui', WriteContactSheet turns a
 * request into a picture on disk, and SizeOf reads that picture back, so the tests judge its
 * measures and not its pixels.
 */
#include "pack/art/contact_sheet.h"

#include <gmock/gmock.h>

#include "pack/content_fixture.h"

namespace foothill::pack {
namespace {

using testing::HasSubstr;

class ContactSheetTest : public ContentFixture {
protected:
    void SetUp() override {
        Write("art/ui/icons.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" data-density="2">
  <svg id="icon_coin" width="40" height="40"><circle cx="20" cy="20" r="18" fill="#f0a92e"/></svg>
  <svg id="icon_star" width="40" height="40"><rect width="40" height="40" fill="#ffd95e"/></svg>
  <svg id="ui_frame" width="300" height="300"><rect width="300" height="300" fill="#8a5a36"/></svg>
</svg>)");
    }

    // The width and height from the header of a PNG file.
    glm::ivec2 SizeOf(const Path& png) const {
        const std::string bytes = ReadFile(png);
        EXPECT_EQ(bytes.substr(1, 3), "PNG");
        const auto word = [&](size_t at) {
            int value = 0;
            // PNG stores the highest byte first. Where char is signed, a byte from 0x80 up would
            // without the cast widen to a negative int and overwrite the bytes before it.
            for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
            return value;
        };
        // The signature takes 8 bytes, the first chunk's length and type 4 each, so its width
        // starts at 16.
        return {word(16), word(20)};
    }

    Path picture = folder / "sheet.png";
};

TEST_F(ContactSheetTest, DrawsTheFilteredSpritesAtTheirTexelsTimesTheZoom) {
    WriteContactSheet(content, {.atlas = "ui", .filters = {"icon_"}, .zoom = 2}, picture);
    const glm::ivec2 icons = SizeOf(picture);
    // Two icons of 80 texels side by side, each 160 pixels at this zoom, but not the 600 of the frame.
    EXPECT_GE(icons.x, 2 * 160);
    EXPECT_GE(icons.y, 160);
    EXPECT_LT(icons.y, 600);

    WriteContactSheet(content, {.atlas = "ui", .zoom = 2}, picture);
    EXPECT_GE(SizeOf(picture).y, 600);
}

TEST_F(ContactSheetTest, NamesWhatItCannotFind) {
    // Returns an empty text when nothing is thrown, and then HasSubstr fails.
    const auto failure = [&](const ContactSheet& request) {
        try {
            WriteContactSheet(content, request, picture);
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_THAT(failure({.atlas = "town"}), HasSubstr("there is no atlas 'town'"));
    EXPECT_THAT(failure({.atlas = "ui", .filters = {"hero_"}}), HasSubstr("no sprite passes the filter"));
}

}  // namespace
}  // namespace foothill::pack
