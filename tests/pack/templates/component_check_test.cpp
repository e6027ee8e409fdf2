/*
 * Runs the packer on small layouts that use a component registered only by this test, and checks
 * what it reports. The fixture lays down two sprites and a model for the layouts to name, then the
 * table test writes one layout after another to the same path and compares the outcome of
 * Failure(). An empty outcome means that packing succeeded, so sound and unsound layouts go
 * through the same loop. A second test checks that a failed run leaves no packed screen behind.
 */
#include <gmock/gmock.h>

#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "pack/content_fixture.h"

namespace foothill::pack {
namespace {

using testing::HasSubstr;

// A component that the packer has never heard of, as any new one of the game's is.
class Pennant : public Component {
public:
    enum class Side { kLeft, kRight };

    // Names::kSprite and Names::kAsset make the packer look the value up, which is why a misspelt
    // picture or tune is reported. The words for side stand in the order of Side's enumerators, so
    // keep the two lists in step.
    static void Describe(Schema& schema) {
        schema.Add("picture", &Pennant::picture, Names::kSprite)
            .Add("tune", &Pennant::tune, Names::kAsset)
            .Add("height", &Pennant::height)
            .Choice("side", &Pennant::side, {"left", "right"});
    }

    std::string picture;
    std::string tune;
    float height = 0;
    Side side = Side::kLeft;
};

struct CheckCase {
    const char* what;
    const char* layout;
    const char* report;  // "" when the layout is sound.
};

// The number after a.xml is the line of the offending element, counted from 1: two line breaks
// before <Streamer/> give a.xml:3. Moving a \n in a layout therefore means changing its report.
const CheckCase kChecks[] = {
    {"a registered component with its settings, shorthand or not",
     "<node name=\"A\">\n<pennant picture=\"coin\" height=\"2.5\" side=\"right\" tune=\"hen_modelpkg\"/>\n"
     "<node><Pennant picture=\"hen\" tune=\"BuildResData/ResModel/ModelPKG/hen_modelpkg\" enabled=\"0\"/></node>\n"
     "<pennant picture=\"x\"/></node>",
     ""},
    {"a component that is not registered", "<node name=\"A\">\n\n<node><Streamer/></node></node>",
     "a.xml:3: <Streamer> is not a component"},
    {"a setting that the component does not have", "<node name=\"A\">\n<pennant colour=\"ffd95e\"/></node>",
     "a.xml:2: <Pennant> colour: there is no such setting"},
    {"a value of the wrong kind", "<node name=\"A\">\n<pennant height=\"tall\"/></node>",
     "a.xml:2: <Pennant> height: \"tall\" is not a number"},
    {"a choice that is not one", "<node name=\"A\">\n<pennant side=\"up\"/></node>",
     "a.xml:2: <Pennant> side: \"up\" is not one of left, right"},
    {"a sprite that no atlas has", "<node name=\"A\">\n<pennant picture=\"coins\"/></node>",
     "a.xml:2: <Pennant> picture: there is nothing called \"coins\""},
    {"an asset that nothing makes", "<node name=\"A\">\n<pennant tune=\"moo_soundpkg\"/></node>",
     "a.xml:2: <Pennant> tune: there is nothing called \"moo_soundpkg\""},
    {"a node setting that nodes do not have", "<node name=\"A\">\n<node at=\"1 2 3 4\"/></node>",
     "a.xml:2: <node> at: \"1 2 3 4\" is not 1 or 2 numbers"},
};

class ComponentCheckTest : public ContentFixture {
protected:
    static void SetUpTestSuite() { RegisterComponent<Pennant>("Pennant"); }

    // The ids coin and hen become sprite names, and models/hen.xml is what lets the tune
    // hen_modelpkg be found.
    void SetUp() override {
        Write("art/ui/a.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><svg id="coin" width="4" height="4"/></svg>)");
        Write("art/units/b.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg"><svg id="hen" width="4" height="4"/></svg>)");
        Write("models/hen.xml", R"(<node name="hen"/>)");
    }
};

TEST_F(ComponentCheckTest, ChecksComponentsSettingsAndTheNamesTheyGiveAgainstTheGamesRegistry) {
    for (const CheckCase& check : kChecks) {
        Write("layouts/a.xml", check.layout);
        const std::string report = Failure();
        if (*check.report == '\0') {
            EXPECT_EQ(report, "") << check.what;
        } else {
            // The full path is part of what is expected, so a report that names another file fails
            // too.
            EXPECT_THAT(report, HasSubstr((content / "layouts" / check.report).string())) << check.what;
        }
    }
}

TEST_F(ComponentCheckTest, AFailedCheckWritesNothing) {
    Write("layouts/a.xml", "<node name=\"A\">\n<pennant picture=\"coins\"/></node>");
    EXPECT_NE(Failure(), "");
    // The packed file is named after the root node, A, and not after the layout file, a.xml.
    EXPECT_FALSE(exists(assets / "BuildResData/ResUI/UIPKG/A_uipkg.xml"));
}

}  // namespace
}  // namespace foothill::pack
