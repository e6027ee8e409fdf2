/*
 * Feeds mistakes to the packer and to ReadCsv and checks that the reports name the file and line
 * at fault. A table of cases drives the whole packer: for each case the content folder is emptied,
 * the case's files are written, and the text from Failure is searched for the expected report. The
 * other tests check that one report gathers the mistakes of two files, and call ReadCsv directly
 * on malformed and well-formed tables.
 */
#include <vector>

#include <gmock/gmock.h>

#include "pack/content_fixture.h"
#include "pack/csv.h"

namespace foothill::pack {
namespace {

using testing::HasSubstr;

struct SourceFile {
    const char* path;
    const char* text;
};

// One mistake with all the files that show it; a case cannot lean on files of the case before, as
// those are deleted.
struct BadInput {
    const char* what;
    std::vector<SourceFile> files;
    // Sought as a part of the packer's text, so it may stop early where the place is what matters,
    // as "layouts/shop.xml:3: " does.
    const char* report;  // Follows the folder of the content, which also stands for each @.
};

constexpr char kSheetHead[] = R"(<svg xmlns="http://www.w3.org/2000/svg">)";

const BadInput kBadInputs[] = {
    {"a layout that is no XML",
     {{"layouts/shop.xml", "<panel name=\"ShopUI\">\n  <node name=\"a\">\n</panel>\n"}},
     "layouts/shop.xml:3: "},
    {"a layout that includes a piece that does not exist",
     {{"layouts/shop.xml", "<panel name=\"ShopUI\">\n\n  <include piece=\"nothing\"/>\n</panel>\n"}},
     "layouts/shop.xml:3: there is no piece 'nothing'"},
    {"a sum that cannot be worked out, inside a piece",
     {{"pieces/frames.xml",
       "<pieces>\n  <piece name=\"box\" width=\"10\">\n    <node at=\"{{width * }} 0\"/>\n"
       "  </piece>\n</pieces>\n"},
      {"layouts/shop.xml", "<panel name=\"ShopUI\">\n  <include piece=\"box\"/>\n</panel>\n"}},
     "layouts/shop.xml:2: @pieces/frames.xml:3: in {{width * }}: a value is missing"},
    {"a piece file that is no XML",
     {{"pieces/frames.xml", "<pieces>\n  <piece name=\"box\">\n</pieces>\n"}},
     "pieces/frames.xml:3: "},
    {"two layouts of one name",
     {{"layouts/a.xml", "<panel name=\"ShopUI\"/>"}, {"layouts/b.xml", "\n<panel name=\"ShopUI\"/>"}},
     "layouts/b.xml:2: 'ShopUI_uipkg' is already made at "},
    {"a model whose root has no name",
     {{"models/hen.xml", "<node>\n</node>"}},
     "models/hen.xml:1: the root needs a name"},
    {"an SVG sheet that is no XML",
     {{"art/ui/icons.svg",
       "<svg xmlns=\"http://www.w3.org/2000/svg\">\n  <svg id=\"coin\" width=\"16\" height=\"16\">\n"
       "  <circle r=\"4\"/>\n</svg>\n"}},
     "art/ui/icons.svg:4: Start-end tags mismatch"},
    {"a sprite without a size",
     {{"art/ui/icons.svg",
       "<svg xmlns=\"http://www.w3.org/2000/svg\">\n\n  <svg id=\"coin\" height=\"16\"/>\n</svg>\n"}},
     "art/ui/icons.svg:3: 'width' must be a number above 0"},
    {"a border wider than its sprite",
     {{"art/ui/frames.svg",
       "<svg xmlns=\"http://www.w3.org/2000/svg\">\n<svg id=\"f\" width=\"20\" height=\"20\" data-border=\"12 1 12 "
       "1\"/></svg>"}},
     "art/ui/frames.svg:2: the border is larger than the sprite"},
    {"a row of a page group that leaves no room for what lies on every page of the group",
     {{"art/units/folk.svg",
       "<svg xmlns=\"http://www.w3.org/2000/svg\" data-page-group=\"folk\">\n<svg id=\"giant\" width=\"2040\" "
       "height=\"2040\"><rect width=\"2040\" height=\"2040\"/></svg></svg>"},
      {"art/units/tools.svg",
       "<svg xmlns=\"http://www.w3.org/2000/svg\">\n<svg id=\"hoe\" width=\"40\" height=\"40\" "
       "data-every-page=\"folk\"><rect width=\"40\" height=\"40\"/></svg></svg>"}},
     "art/units/folk.svg:2: 'giant' and what lies on every page of 'folk' do not fit one page"},
    {"a family row with a cell too few",
     {{"art/units/hens.svg",
       "<svg xmlns=\"http://www.w3.org/2000/svg\">\n<svg id=\"hen_{{name}}\" width=\"16\" "
       "height=\"16\"><rect width=\"4\" height=\"4\" fill=\"{{coat}}\"/></svg></svg>"},
      {"art/units/hens.csv", "name,coat\nwhite,#fff\n# brown\nblack\n"}},
     "art/units/hens.csv:4: 1 cells under a header of 2"},
    {"a family sheet that names a column that is not there",
     {{"art/units/hens.svg",
       "<svg xmlns=\"http://www.w3.org/2000/svg\">\n\n<svg id=\"hen_{{name}}\" width=\"16\" "
       "height=\"{{size}}\"/></svg>"},
      {"art/units/hens.csv", "name\nwhite\n"}},
     "art/units/hens.svg:3: in {{size}}: 'size' is not defined"},
    {"a family row that names a definition that is not there",
     {{"art/units/_hats.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><defs><rect id=\"hat-cap\"/></defs></svg>"},
      {"art/units/hens.svg",
       "<svg xmlns=\"http://www.w3.org/2000/svg\">\n<svg id=\"hen_{{hat}}\" width=\"8\" height=\"8\">\n"
       "  <use href=\"#hat-{{hat}}\"/></svg></svg>"},
      {"art/units/hens.csv", "hat\ncap\ntop\n"}},
     "art/units/hens.svg:3: '#hat-top' is not defined"},
    {"one sprite name in two atlases",
     {{"art/ui/a.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\">\n<svg id=\"coin\" width=\"4\" height=\"4\"/></svg>"},
      {"art/units/b.svg",
       "<svg xmlns=\"http://www.w3.org/2000/svg\">\n\n<svg id=\"coin\" width=\"4\" height=\"4\"/></svg>"}},
     "art/units/b.svg:3: 'coin' is already a sprite of the atlas 'ui'"},
    {"a score with a bar of the wrong length",
     {{"sound/tick.abc", "X:1\nT:tick\nM:4/4\nL:1/4\nK:C\nCDEF|GAB|c4|\n"}},
     "sound/tick.abc:6: Track 0 Bar 1 has 3 time units while the time signature has 4"},
    {"a score that asks to be louder",
     {{"sound/tick.abc", "X:1\nT:tick\n%%gain 3\nM:4/4\nL:1/4\nK:C\nCDEF|\n"}},
     "sound/tick.abc:3: %%gain takes decibels, 0 or below"},
    {"a loop that changes its metre",
     {{"sound/waltz.abc", "X:1\nT:waltz\n%%loop\nM:4/4\nL:1/4\nK:C\nCDEF|\n[M:3/4]GAB|\n"}},
     "sound/waltz.abc:8: a loop keeps to one tempo and metre"},
    {"a loop with a length",
     {{"sound/waltz.abc", "X:1\nT:waltz\n%%loop\n%%length 2\nM:3/4\nL:1/4\nK:C\nCDE|\n"}},
     "sound/waltz.abc:4: a loop has no %%length"},
    {"an instrument that General MIDI does not have",
     {{"sound/tick.abc", "X:1\nT:tick\nM:4/4\nL:1/4\n%%MIDI program 2 40\n%%MIDI program 128 % a flute\nK:C\nCDEF|\n"}},
     "sound/tick.abc:6: %%MIDI program takes whole numbers from 0 to 127"},
    {"a drum kit that the instruments do not have",
     {{"sound/tick.abc", "X:1\nT:tick\nM:4/4\nL:1/4\n%%MIDI channel 10\n%%MIDI program 100\nK:C\nCDEF|\n"}},
     "sound/tick.abc:6: Instrument not found on channel 9 [bank=128 prog=100]"},
    {"a score with no tune", {{"sound/tick.abc", "T:tick\n"}}, "sound/tick.abc:2: No tune processed"},
};

class BadInputTest : public ContentFixture {};

// A failed expectation does not end the loop, and it prints the case's own description, so one run
// shows all the cases that fail.
TEST_F(BadInputTest, StopsThePackingAndNamesFileAndLine) {
    for (const BadInput& input : kBadInputs) {
        // Files left from the case before would add their own mistakes, or clash with names in
        // this one. The assets folder is not emptied between cases.
        remove_all(content);
        for (const SourceFile& file : input.files) Write(file.path, file.text);
        // Inside the loop this hides the fixture's member of the same name, which is the parent of
        // the content folder.
        const std::string folder = content.string() + '/';
        std::string report = folder + input.report;
        // A mistake inside a piece is reported with two places, the include and the piece, and
        // both carry the full path: "layouts/shop.xml:2: @pieces/frames.xml:3: " gets the folder
        // in front and again at the @. The search starts from the beginning after each
        // replacement, so the path of the folder must hold no @ itself.
        for (size_t at; (at = report.find('@')) != std::string::npos;) report.replace(at, 1, folder);
        EXPECT_THAT(Failure(), HasSubstr(report)) << input.what;
    }
}

// Each layout asks for a different missing piece on a different line, so neither message can pass
// for the other. Both must come from a single run, which means that the first mistake does not end
// the step.
TEST_F(BadInputTest, ReportsEveryBrokenFileOfAStepAtOnce) {
    Write("layouts/a.xml", "<panel name=\"A\">\n<include piece=\"x\"/></panel>");
    Write("layouts/b.xml", "<panel name=\"B\">\n\n<include piece=\"y\"/></panel>");
    const std::string report = Failure();
    EXPECT_THAT(report, HasSubstr("a.xml:2: there is no piece 'x'"));
    EXPECT_THAT(report, HasSubstr("b.xml:3: there is no piece 'y'"));
}

TEST_F(BadInputTest, AMalformedTableNamesItsLine) {
    const struct {
        const char* text;
        const char* report;
    } kTables[] = {
        {"id,name\n1,\"Inn\n2,Forge\n", "ItemConfig.csv:2: a quote is never closed"},
        {"id,name\n\n1,In\"n\"\n", "ItemConfig.csv:3: a quote is out of place"},
        {"id,name\n1,Inn,3\n", "ItemConfig.csv:2: 3 cells under a header of 2"},
        {"# nothing but a comment\n", "ItemConfig.csv:1: there is no header"},
    };
    for (const auto& table : kTables) {
        // Writes over the table of the round before, so the file name in the reports stays the
        // same.
        Write("tables/ItemConfig.csv", table.text);
        try {
            ReadCsv(content / "tables/ItemConfig.csv");
            // Reached only when ReadCsv returns without throwing; without it a table that is
            // wrongly accepted would pass unnoticed.
            ADD_FAILURE() << table.text << " was taken";
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr(table.report));
        }
    }
}

TEST_F(BadInputTest, ATableKeepsQuotedCellsCommentsAndLines) {
    Write("tables/ItemConfig.csv", "# the goods\nid,name\n\n1,\"Inn, \"\"old\"\"\"\n# 2,gone\n3, Forge \n");
    const CsvFile csv = ReadCsv(content / "tables/ItemConfig.csv");
    EXPECT_EQ(csv.header.cells, (std::vector<std::string>{"id", "name"}));
    // Must be an ASSERT, as the lines below index both rows and would read past the end if one
    // were missing.
    ASSERT_EQ(csv.rows.size(), 2U);
    EXPECT_EQ(csv.rows[0].line, 4);
    EXPECT_EQ(csv.rows[0].cells[1], "Inn, \"old\"");
    EXPECT_EQ(csv.rows[1].line, 6);
    EXPECT_EQ(csv.rows[1].cells[1], "Forge");
}

}  // namespace
}  // namespace foothill::pack
