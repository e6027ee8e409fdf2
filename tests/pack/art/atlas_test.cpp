#include <algorithm>
#include <cstdio>
#include <set>

#include <gmock/gmock.h>

#include "pack/art/page_layout.h"
#include "pack/content_fixture.h"
#include "pack/xml_source.h"

namespace foothill::pack {
namespace {

using testing::ElementsAre;

TEST(PageLayout, FillsPagesUpToTheirSideWithoutOverlap) {
    const std::vector<glm::ivec2> sizes{{900, 900}, {900, 900}, {900, 900}, {900, 900}, {900, 900}, {40, 2000}, {7, 9}};
    const std::vector<PageLayout> pages = LayOutPages(sizes, 2048);
    ASSERT_EQ(pages.size(), 2U);
    std::set<size_t> placed;
    for (const PageLayout& page : pages) {
        EXPECT_LE(std::max(page.size.x, page.size.y), 2048);
        for (const Placement& a : page.placements) {
            placed.insert(a.index);
            const glm::ivec2 end = a.corner + sizes[a.index];
            EXPECT_TRUE(a.corner.x >= 0 && a.corner.y >= 0 && end.x <= page.size.x && end.y <= page.size.y);
            for (const Placement& b : page.placements) {
                if (a.index == b.index) continue;
                const glm::ivec2 other = b.corner + sizes[b.index];
                const bool apart =
                    end.x <= b.corner.x || other.x <= a.corner.x || end.y <= b.corner.y || other.y <= a.corner.y;
                EXPECT_TRUE(apart) << a.index << " overlaps " << b.index;
            }
        }
    }
    EXPECT_EQ(placed.size(), sizes.size());
}

class AtlasTest : public ContentFixture {
protected:
    // name -> the sprite's attributes, and the page it is on.
    struct Entry {
        std::string rect, size, trim, border, page;
    };
    std::map<std::string, Entry> ReadIndex(const std::string& atlas) {
        index_ = ParseXml(Read("atlases/" + atlas + ".xml"), atlas);
        std::map<std::string, Entry> entries;
        for (pugi::xml_node page : index_.child("atlas").children("page")) {
            pages.push_back(page.attribute("size").value());
            for (pugi::xml_node sprite : page.children("sprite")) {
                entries[sprite.attribute("name").value()] = {
                    sprite.attribute("rect").value(), sprite.attribute("size").value(),
                    sprite.attribute("trim").value(), sprite.attribute("border").value(),
                    page.attribute("file").value()};
            }
        }
        return entries;
    }

    std::vector<std::string> pages;

private:
    pugi::xml_document index_;
};

TEST_F(AtlasTest, TrimsEmptyMarginsKeepsBordersAndSplitsPagesAtTheirLimit) {
    Write("art/icons/sheet.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" data-density="2">
  <svg id="dot" width="16" height="16" viewBox="0 0 16 16"><rect x="4" y="6" width="8" height="4" fill="#e00"/></svg>
  <svg id="frame" width="32" height="32" data-density="1" data-border="8 9 10 11">
    <rect x="4" y="4" width="24" height="24" fill="#0e0"/>
  </svg>
  <svg id="sky" width="750" height="750"><rect width="750" height="750" fill="#00e"/></svg>
  <svg id="sea" width="750" height="750"><rect width="750" height="750" fill="#00e"/></svg>
</svg>)");
    PackAll();
    const auto sprites = ReadIndex("icons");

    // 8 x 4 texels of colour and a texel round them for the filter to fade into.
    EXPECT_THAT(sprites.at("dot").rect, testing::EndsWith(" 18 10"));
    EXPECT_EQ(sprites.at("dot").size, "16 16");
    EXPECT_EQ(sprites.at("dot").trim, "3.5 5.5 3.5 5.5");
    EXPECT_THAT(sprites.at("frame").rect, testing::EndsWith(" 32 32"));
    EXPECT_EQ(sprites.at("frame").trim, "0 0 0 0");
    EXPECT_EQ(sprites.at("frame").border, "8 9 10 11");
    EXPECT_THAT(sprites.at("sky").rect, testing::EndsWith(" 1500 1500"));

    ASSERT_EQ(pages.size(), 2U);
    EXPECT_NE(sprites.at("sky").page, sprites.at("sea").page);
    for (const std::string& size : pages) {
        int width = 0;
        int height = 0;
        ASSERT_EQ(std::sscanf(size.c_str(), "%d %d", &width, &height), 2);
        EXPECT_LE(std::max(width, height), 2048) << size;
    }
    for (const auto& [name, sprite] : sprites) EXPECT_TRUE(exists(assets / "atlases" / sprite.page)) << name;
}

TEST_F(AtlasTest, AFamilyIsItsSheetOnceForEachRowWithSumsAndConditions) {
    // The hat sits above the body only where the row names one, so it shows in the empty margin that is trimmed.
    Write("art/units/_shapes.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><defs>
  <rect id="hat-tall" x="4" y="0" width="8" height="6" fill="#3a2a24"/>
</defs></svg>)");
    Write("art/units/hens.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
  <svg id="hen_{{name}}" width="{{8 * size}}" height="16">
    <rect x="0" y="8" width="{{8 * size}}" height="8" fill="{{coat}}"/>
    <use href="#hat-{{hat}}" if="{{hat}}"/>
  </svg>
</svg>)");
    Write("art/units/hens.csv", "name,coat,hat,size\nwhite,#fff6d8,tall,2\nbrown,#8a5a36,,1\n");
    PackAll();
    const auto sprites = ReadIndex("units");
    ASSERT_EQ(sprites.size(), 2U);
    EXPECT_EQ(sprites.at("hen_white").size, "16 16");
    EXPECT_EQ(sprites.at("hen_white").trim, "0 0 0 0");
    EXPECT_EQ(sprites.at("hen_brown").size, "8 16");
    EXPECT_EQ(sprites.at("hen_brown").trim, "0 7 0 0");
}

}  // namespace
}  // namespace foothill::pack
