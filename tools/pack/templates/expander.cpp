/*
 * Expands a template tree into a new document, resolving pieces, includes, repeats, conditions and
 * placeholders while the source stays as it is. ExpandFile collects the file's own pieces, then an
 * Expander walks the source recursively and appends to the target. Each repeat or include works in
 * a separate Expander, so variables set inside never reach the elements around it.
 */
#include "pack/templates/expander.h"

#include <cmath>

#include <fmt/core.h>

#include "pack/content_error.h"
#include "pack/placeholders.h"
#include "pack/xml_source.h"

namespace foothill::pack {
namespace {

// The file itself is at depth 0, so 16 nested includes pass and a 17th fails.
constexpr int kMaxIncludeDepth = 16;
constexpr int kMaxRepeatBound = 100'000;

// Attributes that steer the expansion and mean nothing after it.
bool IsDirective(pugi::xml_attribute attribute) {
    const std::string_view name = attribute.name();
    return name == "if" || name == kOrigin;
}

// Expands elements with one set of variables. Repeats and includes go on in a changed copy.
class Expander {
public:
    Expander(const PieceLibrary& own, const PieceLibrary& shared) : own_(&own), shared_(&shared) {}

    void ExpandChildren(pugi::xml_node source, pugi::xml_node target) const {
        for (pugi::xml_node child : source.children()) {
            if (child.type() != pugi::node_element) Fail(source, "text belongs in an attribute");
            Expand(child, target);
        }
    }

    void Expand(pugi::xml_node source, pugi::xml_node target) const {
        // A definition yields output only where an include names it.
        if (Is(source, "piece")) return;
        // Comes before repeats and includes, so a false `if` also skips their other attributes and
        // can end a recursive include.
        if (source.attribute("if") && !IsTruthy(Value(source, "if"))) return;
        if (Is(source, "repeat")) return Repeat(source, target);
        if (Is(source, "include")) return Include(source, target);

        pugi::xml_node copy = target.append_child(source.name());
        SetAttribute(copy, kOrigin, Trail(source));
        for (pugi::xml_attribute attribute : source.attributes()) {
            if (!IsDirective(attribute)) CopyAttribute(source, attribute, copy);
        }
        ExpandChildren(source, copy);
    }

private:
    void Repeat(pugi::xml_node repeat, pugi::xml_node target) const {
        const std::string variable = Value(repeat, "var");
        Expander turn = *this;
        // Both bounds are read once, in the outer scope, and both are included: 1 to 3 gives three
        // turns, 3 to 1 gives none.
        for (int i = Bound(repeat, "from"), last = Bound(repeat, "to"); i <= last; ++i) {
            turn.variables_[variable] = std::to_string(i);
            turn.ExpandChildren(repeat, target);
        }
    }

    void Include(pugi::xml_node include, pugi::xml_node target) const {
        const pugi::xml_node piece = FindPiece(include);
        // Marks where the target ended, so that the piece's output can be told from earlier
        // siblings.
        const pugi::xml_node before = target.last_child();
        Enter(piece, include).ExpandChildren(piece, target);

        const pugi::xml_node first = before ? before.next_sibling() : target.first_child();
        // Called only when there is something to add, so a plain include may bring in several
        // roots or none.
        const auto root = [&] {
            if (!first || first.next_sibling())
                Fail(include, "only a piece with one root takes attributes or children");
            return first;
        };
        for (pugi::xml_attribute attribute : include.attributes()) {
            const bool used =
                IsDirective(attribute) || attribute == include.attribute("piece") || IsParameter(piece, attribute);
            if (!used) CopyAttribute(include, attribute, root());
        }
        // These children are expanded with the includer's variables, not the piece's, and follow
        // the children that the piece gave its root.
        if (include.first_child()) ExpandChildren(include, root());
    }

    pugi::xml_node FindPiece(pugi::xml_node include) const {
        const std::string name = Value(include, "piece");
        if (depth_ == kMaxIncludeDepth) throw ContentError(PlaceOf(include), fmt::format("'{}' includes itself", name));
        // The file's own pieces come first, so they hide shared ones of the same name.
        for (const PieceLibrary* library : {own_, shared_}) {
            if (const pugi::xml_node piece = library->Find(name)) return piece;
        }
        Fail(include, fmt::format("there is no piece '{}'", name));
    }

    // A piece sees its parameters and nothing else; a default may use the parameters before it.
    Expander Enter(pugi::xml_node piece, pugi::xml_node include) const {
        // Compares the nodes, not the names, because a file's own piece may share a name with a
        // shared one. Inside a shared piece both libraries are the shared one, so it can't reach
        // the pieces of the file that includes it.
        const bool isShared = piece == shared_->Find(piece.attribute("name").value());
        Expander inside(isShared ? *shared_ : *own_, *shared_);
        inside.includes_ = Trail(include) + ": ";
        inside.depth_ = depth_ + 1;
        for (pugi::xml_attribute parameter : piece.attributes()) {
            if (!IsParameter(piece, parameter)) continue;
            const char* name = parameter.name();
            // A given value is filled in the includer's scope, a default in the new one. If `h`
            // defaults to the earlier `w`, an include with `w="9"` gets 9 for both.
            inside.variables_[name] = include.attribute(name) ? Value(include, name) : inside.Value(piece, name);
        }
        return inside;
    }

    // Looks the name up on the piece, so it accepts an attribute of either the piece or the
    // include.
    static bool IsParameter(pugi::xml_node piece, pugi::xml_attribute attribute) {
        const pugi::xml_attribute declared = piece.attribute(attribute.name());
        return declared && declared != piece.attribute("name") && !IsDirective(declared);
    }

    // A placeholder that comes out empty sets nothing, which is what makes a parameter optional.
    void CopyAttribute(pugi::xml_node source, pugi::xml_attribute attribute, pugi::xml_node target) const {
        const std::string value = Value(source, attribute.name());
        // An attribute written as empty still counts as set and is copied; only one whose text
        // became empty is dropped.
        if (!value.empty() || value == attribute.value()) SetAttribute(target, attribute.name(), value);
    }

    std::string Value(pugi::xml_node element, const char* name) const {
        const pugi::xml_attribute attribute = element.attribute(name);
        if (!attribute) Fail(element, fmt::format("<{}> needs '{}'", element.name(), name));
        try {
            return FillPlaceholders(attribute.value(), variables_);
        } catch (const std::invalid_argument& error) {
            Fail(element, error.what());
        }
    }

    int Bound(pugi::xml_node repeat, const char* name) const {
        const auto number = ParseNumber(Value(repeat, name));
        // Runs before the cast, which is undefined for a double outside int's range. "-3" passes,
        // "2.5" and "100001" fail.
        if (!number || *number != std::trunc(*number) || std::abs(*number) > kMaxRepeatBound) {
            Fail(repeat, fmt::format("'{}' must be a whole number up to {}", name, kMaxRepeatBound));
        }
        return static_cast<int>(*number);
    }

    // A mistake inside a piece is often in the include's parameters, so a place starts with the includes that led
    // there.
    std::string Trail(pugi::xml_node element) const { return includes_ + PlaceOf(element); }

    [[noreturn]] void Fail(pugi::xml_node element, std::string_view message) const {
        throw ContentError(Trail(element), message);
    }

    // Copies of an Expander share these libraries, which must outlive them all.
    const PieceLibrary* own_;
    const PieceLibrary* shared_;
    Variables variables_;
    std::string includes_;
    int depth_ = 0;
};

}  // namespace

void PieceLibrary::AddFrom(pugi::xml_node root) {
    // A root that is itself a piece may have sibling pieces, so the search then starts from its
    // parent.
    for (pugi::xml_node piece : (Is(root, "piece") ? root.parent() : root).children("piece")) {
        const std::string name = piece.attribute("name").value();
        if (name.empty()) Fail(piece, "a piece needs a name");
        // On a duplicate, emplace keeps the first piece, and `known` points to it for the message.
        // The map holds node handles, so the source document must outlive the library.
        const auto [known, added] = pieces_.emplace(name, piece);
        if (!added) Fail(piece, fmt::format("'{}' is already a piece at {}", name, PlaceOf(known->second)));
    }
}

// A miss gives a null node, which tests as false.
pugi::xml_node PieceLibrary::Find(const std::string& name) const {
    const auto piece = pieces_.find(name);
    return piece != pieces_.end() ? piece->second : pugi::xml_node();
}

pugi::xml_document ExpandFile(pugi::xml_node root, const PieceLibrary& shared) {
    PieceLibrary own;
    own.AddFrom(root);
    pugi::xml_document trees;
    // The children of `<templates>` are the trees; any other root is a tree itself and is reached
    // through its parent, along with its siblings.
    Expander(own, shared).ExpandChildren(Is(root, "templates") ? root : root.parent(), trees);
    return trees;
}

}  // namespace foothill::pack
