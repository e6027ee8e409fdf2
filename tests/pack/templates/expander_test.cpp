/*
 * Expands template XML with includes, parameters, repeats and conditions, and compares the result
 * with the exact text expected. Expand() does the work for the tables: it parses the shared pieces
 * into a library, expands the file against it, turns the trees into the packed form and strips the
 * stamps that tell where an element came from. The stamps have a test of their own, which calls
 * ExpandFile directly to keep them. The mistakes table goes through Expand() too, but expects an
 * exception whose text names the place.
 */
#include "pack/templates/expander.h"

#include <gmock/gmock.h>

#include "pack/templates/canonical.h"
#include "pack/xml_source.h"

namespace foothill::pack {
namespace {

using testing::HasSubstr;

// Expands a file against shared pieces and gives its trees in the packed form, without their stamps.
std::string Expand(std::string_view file, std::string_view pieces = "<pieces/>") {
    // Pugi nodes are handles into their document, so shared and source are kept as locals that
    // live until the text is built.
    const pugi::xml_document shared = ParseXml(pieces, "pieces.xml");
    PieceLibrary library;
    library.AddFrom(shared.document_element());
    const pugi::xml_document source = ParseXml(file, "screen.xml");
    pugi::xml_document trees = ExpandFile(source.document_element(), library);
    std::string text;
    for (pugi::xml_node root : trees.children()) {
        // Expansion leaves shorthand such as <sprite> in place; this step makes it a node that
        // holds a <Sprite>. The stamps go next, as they would otherwise show up in the compared
        // text, and format_raw adds no indents or line breaks to it.
        MakeCanonical(root);
        ForEachElement(root, [](pugi::xml_node element) { element.remove_attribute(kOrigin); });
        text += ToText(root, pugi::format_raw);
    }
    return text;
}

struct ExpansionCase {
    const char* what;
    const char* source;
    const char* expected;
};

constexpr char kPieces[] = R"(<pieces>
  <piece name="button" text="" width="200">
    <sprite name="Button" src="ui_button" size="{{width}} 72"><label name="Label" text="{{text}}"/></sprite>
  </piece>
  <piece name="pair" gap="10">
    <node name="a" at="{{-gap / 2}} 0"/><node name="b" at="{{gap / 2}} 0"/>
  </piece>
  <piece name="fade"><TweenAlpha from="0" to="1"/></piece>
  <piece name="framed" outer="100" inner="{{outer - 8}}">
    <sprite src="frame" size="{{outer}}"><include piece="button" width="{{inner}}"/></sprite>
  </piece>
</pieces>)";

// Worked sums: 150 + 50 * 2 is 250, as multiplication binds tighter. For framed, outer 60 gives
// inner 60 - 8 = 52, which becomes the button's width. For pair, gap 3 * (2 + 2) = 12 puts the
// nodes at -6 and 6. The repeat runs i through 0, 1, 2, 3; i % 2 keeps 1 and 3, and i * 10 - 15
// places them at -5 and 15.
const ExpansionCase kExpansions[] = {
    {"a shorthand node takes its component's settings", R"(<sprite name="coin" src="coin" at="1 2" color="ffd95e"/>)",
     R"(<node name="coin" at="1 2"><Sprite src="coin" color="ffd95e"/></node>)"},
    {"an include sets parameters, its other attributes go on the piece's root and its children into it",
     R"(<node name="w"><include piece="button" text="OK" width="{{150 + 50 * 2}}" at="0 -9"><Button/></include></node>)",
     R"(<node name="w"><node name="Button" at="0 -9"><Sprite src="ui_button" size="250 72"/><node name="Label">)"
     R"(<Label text="OK"/></node><Button/></node></node>)"},
    {"defaults apply and may use the parameters before them; a piece may include pieces",
     R"(<node name="w"><include piece="framed" outer="60"/></node>)",
     R"(<node name="w"><node><Sprite src="frame" size="60"/><node name="Button"><Sprite src="ui_button" size="52 72"/>)"
     R"(<node name="Label"><Label/></node></node></node></node>)"},
    {"a piece of several roots, and one of a bare component",
     R"(<node name="w"><include piece="pair" gap="{{3 * (2 + 2)}}"/><include piece="fade"/></node>)",
     R"(<node name="w"><node name="a" at="-6 0"/><node name="b" at="6 0"/><TweenAlpha from="0" to="1"/></node>)"},
    {"repeat counts from and to, inclusive, and if drops what is empty or 0",
     R"(<node name="row"><repeat var="i" from="0" to="3"><node name="{{i}}" at="{{i * 10 - 15}} 0" if="{{i % 2}}"/>)"
     R"(</repeat><node name="gone" if=""/><node name="kept" if="yes"/></node>)",
     R"(<node name="row"><node name="1" at="-5 0"/><node name="3" at="15 0"/><node name="kept"/></node>)"},
    {"an attribute whose placeholder comes out empty is left out",
     R"(<piece name="tip" hint=""><label text="{{hint}}" font="20"/></piece><node name="t"><include piece="tip"/></node>)",
     R"(<node name="t"><node><Label font="20"/></node></node>)"},
    {"a file's own piece hides a shared one of that name",
     R"(<templates><piece name="fade"><TweenScale to="2"/></piece><node name="a"><include piece="fade"/></node>)"
     R"(<node name="b"><include piece="fade"/></node></templates>)",
     R"(<node name="a"><TweenScale to="2"/></node><node name="b"><TweenScale to="2"/></node>)"},
};

TEST(TemplateExpansion, ExpandsIncludesParametersRepeatsConditionsAndSums) {
    for (const ExpansionCase& expansion : kExpansions) {
        EXPECT_EQ(Expand(expansion.source, kPieces), expansion.expected) << expansion.what;
    }
}

TEST(TemplateExpansion, StampsEveryElementWithTheIncludesThatLedToIt) {
    const pugi::xml_document shared = ParseXml(kPieces, "pieces.xml");
    PieceLibrary library;
    library.AddFrom(shared.document_element());
    const pugi::xml_document source = ParseXml("<node name=\"w\">\n\n  <include piece=\"button\"/>\n</node>", "w.xml");
    const pugi::xml_document trees = ExpandFile(source.document_element(), library);
    // The trees are not made canonical here, so the path uses the shorthand names sprite and
    // label.
    const pugi::xml_node label = trees.first_child().child("sprite").child("label");
    EXPECT_EQ(PlaceOf(trees.first_child()), "w.xml:1");
    EXPECT_EQ(PlaceOf(label), "w.xml:3: pieces.xml:3");
}

struct MistakeCase {
    const char* source;
    const char* report;
};

// Reports are matched as substrings. An include of pair cannot take at, because that piece has two
// roots and neither is the obvious one to receive it. The last case expects only the place, which
// leaves the wording of the XML parser's message open.
const MistakeCase kMistakes[] = {
    {"<node name=\"w\">\n<include piece=\"nothing\"/></node>", "screen.xml:2: there is no piece 'nothing'"},
    {"<node name=\"w\">\n<include piece=\"button\" width=\"{{wide}}\"/></node>",
     "screen.xml:2: in {{wide}}: 'wide' is not defined"},
    {"<node name=\"w\">\n\n<node at=\"{{(1 + 2}}\"/></node>", "screen.xml:3: in {{(1 + 2}}: a bracket is not closed"},
    {"<node name=\"w\">\n<repeat var=\"i\" from=\"0\" to=\"2.5\"/></node>",
     "screen.xml:2: 'to' must be a whole number"},
    {"<node name=\"w\">\n<include piece=\"pair\" at=\"0 0\"/></node>",
     "screen.xml:2: only a piece with one root takes"},
    {"<node name=\"w\">\n<piece name=\"loop\"><include piece=\"loop\"/></piece><include piece=\"loop\"/></node>",
     "'loop' includes itself"},
    {"<node name=\"w\">\n<Sprite src=\"a\"><node/></Sprite></node>",
     "screen.xml:2: <Sprite> is a component, so it holds nothing"},
    {"<node name=\"w\">\n  <node name=\"a\" name=\"b\"/></node>", "screen.xml:2: 'name' is given twice"},
    {"<node name=\"w\">\n\n  <node name=\"a\"></nod></node>", "screen.xml:3: "},
};

TEST(TemplateExpansion, AMistakeNamesFileAndLine) {
    for (const MistakeCase& mistake : kMistakes) {
        // Reaching ADD_FAILURE means that the mistake was accepted; it records the failure without
        // ending the loop, so the remaining cases still run.
        try {
            Expand(mistake.source, kPieces);
            ADD_FAILURE() << mistake.source << " was taken";
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr(mistake.report));
        }
    }
}

}  // namespace
}  // namespace foothill::pack
