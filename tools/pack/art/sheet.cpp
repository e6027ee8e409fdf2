/*
 * Turns SVG files into sprites that each carry a whole SVG document. ReadSheet fills in the file's
 * text once per CSV row, parses it, drops the elements whose condition fails and adds the rest as
 * a level of definitions over the shared ones. The <svg> elements directly under the root then
 * become the sprites, while ReadPicture takes a whole file as one. Both end in ReadSprite, which
 * measures the sprite and has DocumentOf build its document. Sizes and borders are in the sheet's
 * own units; texels are those units times the density.
 */
#include "pack/art/sheet.h"

#include <cmath>
#include <sstream>

#include "pack/art/svg_definitions.h"
#include "pack/content_error.h"
#include "pack/csv.h"
#include "pack/placeholders.h"
#include "pack/xml_source.h"

namespace foothill::pack {
namespace {

float PositiveNumber(pugi::xml_node element, const char* name) {
    const auto number = ParseNumber(element.attribute(name).value());
    if (!number || !(*number > 0)) Fail(element, fmt::format("'{}' must be a number above 0", name));
    return static_cast<float>(*number);
}

// Climbs to the nearest element that sets a density and gives 1 once it runs out of parents. A
// nearer value replaces an outer one instead of multiplying it: 2 inside 3 is 2.
float DensityOf(pugi::xml_node element) {
    if (!element) return 1;
    return element.attribute("data-density") ? PositiveNumber(element, "data-density") : DensityOf(element.parent());
}

// The attribute of the element or of the nearest parent that has it.
std::string Inherited(pugi::xml_node element, const char* name) {
    for (; element; element = element.parent()) {
        // An empty attribute ends the search too, so a sprite can step out of its sheet's page
        // group with an empty data-page-group.
        if (const pugi::xml_attribute attribute = element.attribute(name)) return attribute.value();
    }
    return {};
}

glm::ivec2 TexelsOf(pugi::xml_node sprite, glm::vec2 size) {
    const glm::vec2 exact = size * DensityOf(sprite);
    // Checked before rounding, so that no huge value reaches lround.
    if (exact.x > kMaxPageSide || exact.y > kMaxPageSide) {
        Fail(sprite, fmt::format("{} x {} texels is more than {} a side", exact.x, exact.y, kMaxPageSide));
    }
    // A sprite of 10.4 x 0.2 at density 2 comes to 20.8 x 0.4 and becomes 21 x 1; the floor of 1
    // keeps a thin sprite from vanishing.
    return {std::max(1L, std::lround(exact.x)), std::max(1L, std::lround(exact.y))};
}

Margins BorderOf(pugi::xml_node sprite, glm::vec2 size) {
    std::istringstream numbers(sprite.attribute("data-border").as_string("0 0 0 0"));
    Margins border{};
    for (float& side : border) {
        if (!(numbers >> side) || side < 0) Fail(sprite, "'data-border' must be \"left top right bottom\"");
    }
    const auto [left, top, right, bottom] = border;
    // Opposite margins may meet but not overlap: on a width of 10, 4 and 6 pass while 5 and 6
    // fail.
    if (left + right > size.x || top + bottom > size.y) Fail(sprite, "the border is larger than the sprite");
    return border;
}

// The sprite inside a root that stretches it over whole texels and hands down the sheet's attributes.
std::string DocumentOf(pugi::xml_node sprite, glm::vec2 size, const SvgDefinitions& definitions) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("svg");
    for (pugi::xml_attribute attribute : sprite.parent().attributes()) root.append_copy(attribute);
    // These measure the whole sheet. The viewBox below carries the sprite's size instead.
    root.remove_attribute("width");
    root.remove_attribute("height");
    SetAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
    SetAttribute(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    SetAttribute(root, "viewBox", fmt::format("0 0 {} {}", size.x, size.y));
    // Rounding to texels can change the proportions slightly, so each axis has to scale by itself.
    SetAttribute(root, "preserveAspectRatio", "none");

    // The x and y of the copy are its position on the sheet. Kept, they would shift it away from
    // the viewBox, which starts at 0 0.
    pugi::xml_node copy = root.append_copy(sprite);
    // A sprite may well have the name of the definition that it shows.
    for (const char* name : {"id", "x", "y"}) copy.remove_attribute(name);
    // Has to follow the removal of the id: Complete takes an id that it sees in the root as
    // defined, so a sprite that shows its namesake would never get that definition copied in.
    definitions.Complete(root);
    return ToText(root, pugi::format_raw);
}

SpriteSource ReadSprite(pugi::xml_node sprite, std::string name, const SvgDefinitions& definitions,
                        std::string bundle = {}) {
    if (name.empty()) Fail(sprite, "a sprite needs an id");
    const glm::vec2 size{PositiveNumber(sprite, "width"), PositiveNumber(sprite, "height")};
    SpriteSource source{.name = std::move(name),
                        .place = PlaceOf(sprite),
                        .svg = DocumentOf(sprite, size, definitions),
                        .size = size,
                        .texels = TexelsOf(sprite, size),
                        .border = BorderOf(sprite, size),
                        .page_group = Inherited(sprite, "data-every-page"),
                        .bundle = std::move(bundle)};
    source.on_every_page = !source.page_group.empty();
    // data-every-page both names the group and marks the sprite, so data-page-group counts only
    // where the former is missing or empty.
    if (!source.on_every_page) source.page_group = Inherited(sprite, "data-page-group");
    return source;
}

void DropUnwanted(pugi::xml_node parent) {
    for (pugi::xml_node child = parent.first_child(), next; child; child = next) {
        // Fetched before the child may be removed, since a removed node has no siblings to go on
        // from. A dropped element takes its whole subtree along, whatever conditions that holds.
        next = child.next_sibling();
        if (IsTruthy(child.attribute("if").as_string("1"))) {
            DropUnwanted(child);
        } else {
            parent.remove_child(child);
        }
    }
}

// Line by line, so that a mistake has a place.
std::string FillSheet(const std::string& text, const Path& file, const Variables& variables) {
    std::istringstream lines(text);
    std::string filled;
    int number = 1;
    try {
        // A line break follows each filled line, so while no value contains one, line numbers in
        // the result match those in the file.
        for (std::string line; std::getline(lines, line); ++number) filled += FillPlaceholders(line, variables) + '\n';
    } catch (const std::invalid_argument& error) {
        throw ContentError(file.string(), number, error.what());
    }
    return filled;
}

// The values for each expansion of a sheet. One that is no family is expanded once.
std::vector<Variables> VariantsOf(Path sheet) {
    // The path is a copy because replace_extension changes it: hats.svg looks for hats.csv beside
    // it. A CSV with a header and no rows gives no variants, and so no sprites.
    if (!exists(sheet.replace_extension(".csv"))) return {Variables{}};
    const CsvFile csv = ReadCsv(sheet);
    std::vector<Variables> variants;
    for (const CsvRow& row : csv.rows) {
        Variables& variables = variants.emplace_back();
        // ReadCsv has made sure that a row has as many cells as the header, so i is valid in both.
        for (size_t i = 0; i < row.cells.size(); ++i) variables[csv.header.cells[i]] = row.cells[i];
    }
    return variants;
}

}  // namespace

std::vector<SpriteSource> ReadSheet(const Path& file, const SvgDefinitions& shared) {
    const std::string text = ReadFile(file);
    std::vector<SpriteSource> sprites;
    const std::vector<Variables> variants = VariantsOf(file);
    for (size_t row = 0; row < variants.size(); ++row) {
        const Variables& variables = variants[row];
        const std::string bundle = fmt::format("{} {}", file.string(), row);
        pugi::xml_document document = ParseXml(FillSheet(text, file, variables), file.string());
        DropUnwanted(document.document_element());
        // A new level for each row, because the rows repeat the same ids and would clash in a
        // shared one. The sprite nodes live in it, but it may go at the end of the round, as a
        // SpriteSource keeps only text and numbers.
        SvgDefinitions definitions(&shared);
        for (pugi::xml_node sprite : definitions.Add(std::move(document)).children("svg")) {
            sprites.push_back(ReadSprite(sprite, sprite.attribute("id").value(), definitions, bundle));
        }
    }
    return sprites;
}

// Names the sprite after the file, not after its id. No placeholders or conditions are handled
// here, and the bundle stays empty.
SpriteSource ReadPicture(const Path& file, const SvgDefinitions& shared) {
    const pugi::xml_document document = ParseXml(ReadFile(file), file.string());
    return ReadSprite(document.document_element(), file.stem().string(), shared);
}

}  // namespace foothill::pack
