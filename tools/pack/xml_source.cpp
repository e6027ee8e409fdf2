/*
 * Parses XML and stamps each element with its file and line. The stamp is an ordinary attribute,
 * so it goes along with copies and into printed text. PlaceOf and Fail read it back, and give an
 * empty place for an element without one.
 */
#include "pack/xml_source.h"

#include <algorithm>
#include <sstream>

#include "pack/content_error.h"

namespace foothill::pack {
namespace {

// Gives the lines of offsets that are asked for in rising order.
class LineCounter {
public:
    explicit LineCounter(std::string_view text) : text_(text) {}

    int LineAt(ptrdiff_t offset) {
        const std::string_view passed = text_.substr(offset_, offset - offset_);
        offset_ += passed.size();
        return line_ += static_cast<int>(std::ranges::count(passed, '\n'));
    }

private:
    std::string_view text_;
    size_t offset_ = 0;
    int line_ = 1;
};

// The parser lets these pass.
void RejectRepeatedAttributes(pugi::xml_node element) {
    for (pugi::xml_attribute attribute : element.attributes()) {
        // Lookup by name finds the first match, so a repeat differs from it.
        if (element.attribute(attribute.name()) == attribute) continue;
        Fail(element, fmt::format("'{}' is given twice", attribute.name()));
    }
}

}  // namespace

pugi::xml_document ParseXml(std::string_view text, std::string_view file) {
    pugi::xml_document document;
    LineCounter lines(text);
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw ContentError(file, lines.LineAt(result.offset), result.description());
    // Parents come first, so offsets rise as LineCounter needs.
    ForEachElement(document, [&](pugi::xml_node element) {
        // Stamped before the check, whose Fail reads the place.
        SetAttribute(element, kOrigin, Place(file, lines.LineAt(element.offset_debug())));
        RejectRepeatedAttributes(element);
    });
    return document;
}

std::string PlaceOf(pugi::xml_node element) {
    return element.attribute(kOrigin).value();
}

void Fail(pugi::xml_node element, std::string_view message) {
    throw ContentError(PlaceOf(element), message);
}

void SetAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    pugi::xml_attribute attribute = element.attribute(name);
    (attribute ? attribute : element.append_attribute(name)).set_value(value.c_str());
}

std::string ToText(pugi::xml_node node, unsigned format) {
    std::ostringstream text;
    node.print(text, "  ", format);
    return std::move(text).str();
}

}  // namespace foothill::pack
