/*
 * Checks how sprites are placed on pages, first through the layout function alone and then through
 * the whole pack step. The atlas tests write small SVG sheets and CSV tables, pack everything, and
 * read back the XML index that names each page and the sprites on it. They compare positions,
 * sizes and trims as the text found in that index, and mostly look at sizes and page membership,
 * so the packer stays free to choose corners.
 */
#include <algorithm>
#include <cstdio>
#include <set>

#include <gmock/gmock.h>

#include "pack/art/page_layout.h"
#include "pack/content_fixture.h"
#include "pack/xml_source.h"

namespace foothill::pack {
namespace {

using std::string_literals::operator""s;
using testing::ElementsAre;

TEST(PageLayout, FillsPagesUpToTheirSideWithoutOverlap) {
    // Two squares of 900 take 1800 of the 2048, so a page holds four of them and the fifth forces
    // a second page. The strip of 40 x 2000 and the tiny piece fit in what is left over.
    const std::vector<glm::ivec2> sizes{{900, 900}, {900, 900}, {900, 900}, {900, 900}, {900, 900}, {40, 2000}, {7, 9}};
    const std::vector<PageLayout> pages = LayOutPages(sizes, 2048);
    ASSERT_EQ(pages.size(), 2U);
    std::set<size_t> placed;
    for (const PageLayout& page : pages) {
        EXPECT_LE(std::max(page.size.x, page.size.y), 2048);
        for (const Placement& a : page.placements) {
            placed.insert(a.index);
            const glm::ivec2 end = a.corner + sizes[a.index];
            // The bound is the page's own size, which may be smaller than the limit checked above.
            EXPECT_TRUE(a.corner.x >= 0 && a.corner.y >= 0 && end.x <= page.size.x && end.y <= page.size.y);
            for (const Placement& b : page.placements) {
                if (a.index == b.index) continue;
                const glm::ivec2 other = b.corner + sizes[b.index];
                // Two rectangles are apart if one ends before the other begins on either axis.
                // Touching edges count as apart, since `end` is the first texel beyond the
                // rectangle.
                const bool apart =
                    end.x <= b.corner.x || other.x <= a.corner.x || end.y <= b.corner.y || other.y <= a.corner.y;
                EXPECT_TRUE(apart) << a.index << " overlaps " << b.index;
            }
        }
    }
    // Placements carry the index of their size, so a size that was left out would make this set
    // smaller than the input.
    EXPECT_EQ(placed.size(), sizes.size());
}

class AtlasTest : public ContentFixture {
protected:
    // name -> the sprite's attributes, and the page it is on.
    struct Entry {
        std::string rect, size, trim, border, page;
    };
    // Keyed by name, so a sprite that stands on several pages keeps only the last one read;
    // NamesByPage serves that case. The page sizes are added to `pages`, which is not cleared
    // first.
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

    // The names on each page, in the order of the pages.
    std::vector<std::multiset<std::string>> NamesByPage(const std::string& atlas) {
        const pugi::xml_document index = ParseXml(Read("atlases/" + atlas + ".xml"), atlas);
        std::vector<std::multiset<std::string>> names;
        for (pugi::xml_node page : index.child("atlas").children("page")) {
            names.emplace_back();
            for (pugi::xml_node sprite : page.children("sprite")) names.back().insert(sprite.attribute("name").value());
        }
        return names;
    }

    std::vector<std::string> pages;

private:
    pugi::xml_document index_;
};

TEST_F(AtlasTest, TrimsEmptyMarginsKeepsBordersAndSplitsPagesAtTheirLimit) {
    // The sheet's density of 2 doubles the texels of each sprite in it, except for "frame", which
    // sets its own density of 1.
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
    // Trim is in the sprite's units, not in texels. The colour starts 4 units from the left, and
    // the extra texel is half a unit at density 2, so 4 - 0.5 = 3.5 is cut; from the top it is 6 -
    // 0.5 = 5.5.
    EXPECT_EQ(sprites.at("dot").trim, "3.5 5.5 3.5 5.5");
    // The drawing leaves 4 empty units on each side, but a sprite with a border is not trimmed:
    // the border is measured from its full edges.
    EXPECT_THAT(sprites.at("frame").rect, testing::EndsWith(" 32 32"));
    EXPECT_EQ(sprites.at("frame").trim, "0 0 0 0");
    EXPECT_EQ(sprites.at("frame").border, "8 9 10 11");
    // 750 units at density 2 are 1500 texels. Two of these need 3000 along one axis, so they
    // cannot share a page of 2048.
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
    // Each CSV row fills the double braces once: size 2 makes the white hen 8 * 2 = 16 wide, size
    // 1 the brown one 8. An empty hat cell makes the `if` false and drops the element.
    Write("art/units/hens.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
  <svg id="hen_{{name}}" width="{{8 * size}}" height="16">
    <rect x="0" y="8" width="{{8 * size}}" height="8" fill="{{coat}}"/>
    <use href="#hat-{{hat}}" if="{{hat}}"/>
  </svg>
</svg>)");
    Write("art/units/hens.csv", "name,coat,hat,size\nwhite,#fff6d8,tall,2\nbrown,#8a5a36,,1\n");
    PackAll();
    const auto sprites = ReadIndex("units");
    // Only the two hens count as sprites; the shapes sheet lends its hat without adding an entry.
    ASSERT_EQ(sprites.size(), 2U);
    EXPECT_EQ(sprites.at("hen_white").size, "16 16");
    EXPECT_EQ(sprites.at("hen_white").trim, "0 0 0 0");
    EXPECT_EQ(sprites.at("hen_brown").size, "8 16");
    // Without a hat the top 8 rows are empty, and one texel stays for the filter, so 7 are cut.
    // The body reaches the other three edges, so nothing is cut there. The white hen's hat starts
    // at row 0, which leaves no top margin at all.
    EXPECT_EQ(sprites.at("hen_brown").trim, "0 7 0 0");
}

TEST_F(AtlasTest, APageGroupKeepsEachRowOnOnePageAndCopiesWhatIsOnEveryPageOntoEachOfThem) {
    // Each row's body takes most of a page, so that each row needs a page of its own.
    Write("art/crowd/folk.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" data-page-group="folk">
  <svg id="{{name}}_body" width="1500" height="1500"><rect width="1500" height="1500" fill="{{coat}}"/></svg>
  <svg id="{{name}}_hat" width="300" height="300"><rect width="300" height="300" fill="{{coat}}"/></svg>
</svg>)");
    Write("art/crowd/folk.csv", "name,coat\nann,#e00\nbob,#0e0\ncat,#00e\n");
    Write("art/crowd/tools.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
  <svg id="hoe" width="40" height="40" data-every-page="folk"><rect width="40" height="40" fill="#888"/></svg>
  <svg id="pebble" width="200" height="200"><rect width="200" height="200" fill="#444"/></svg>
</svg>)");
    PackAll();
    const std::vector<std::multiset<std::string>> names = NamesByPage("crowd");

    // The pebble, of no group, fills what room a page of the group leaves rather than taking a page of its own.
    ASSERT_EQ(names.size(), 3U);
    int pebbles = 0;
    for (size_t page = 0; page < names.size(); ++page) {
        // Exactly one copy on each page: a missing one and a doubled one both fail.
        EXPECT_EQ(names[page].count("hoe"), 1U) << page;
        pebbles += static_cast<int>(names[page].count("pebble"));
    }
    EXPECT_EQ(pebbles, 1);
    for (const char* row : {"ann", "bob", "cat"}) {
        // Finds the page by the row's body and then looks for the hat on that same page, so the
        // order in which rows took their pages does not matter.
        const auto page = std::ranges::find_if(names, [&](const auto& on) { return on.contains(row + "_body"s); });
        ASSERT_NE(page, names.end()) << row;
        EXPECT_TRUE(page->contains(row + "_hat"s)) << row;
    }
}

}  // namespace
}  // namespace foothill::pack
