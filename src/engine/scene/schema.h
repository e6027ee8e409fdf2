// Components by name: what a layout may set on each, which is also what a copy inherits.
//
//     void Spinner::Describe(Schema& schema) {
//         schema.Add("speed", &Spinner::speed).Add("target", &Spinner::target);
//     }
//     RegisterComponent<Spinner>("Spinner");
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/curve.h"
#include "engine/scene/node_copier.h"

namespace foothill::inline engine {

// What a text setting names, so that the packer can check that it exists.
enum class Names { kNothing, kSprite, kSpritePrefix, kAtlas, kAsset };

struct Setting {
    std::string name;
    Names names = Names::kNothing;
    std::function<void(Component&, std::string_view text)> parse;
    std::function<void(const Component& from, Component& to, const NodeCopier&)> copy;
};

// The text form of each kind of value. All throw std::invalid_argument on a malformed text.
void ParseSetting(std::string_view text, bool& value);
void ParseSetting(std::string_view text, int& value);
void ParseSetting(std::string_view text, float& value);
void ParseSetting(std::string_view text, std::string& value);
void ParseSetting(std::string_view text, Vec2& value);  // "x y", or one number for both
void ParseSetting(std::string_view text, Vec3& value);
void ParseSetting(std::string_view text, Color& value);
void ParseSetting(std::string_view text, Curve& value);
std::vector<std::string_view> SplitWords(std::string_view text);
int ParseChoice(std::string_view text, const std::vector<std::string_view>& choices);

class Schema {
public:
    // A value of one of the kinds above, a Ref to a node or component (given as a path), or a vector of either.
    template <class C, class Value>
    Schema& Add(std::string name, Value C::*field, Names names = Names::kNothing) {
        const auto parse = [field](Component& component, std::string_view text) {
            Parse(text, static_cast<C&>(component).*field, component.Owner());
        };
        settings_.push_back({std::move(name), names, parse, Copier(field)});
        return *this;
    }

    // An enumeration whose values count from 0, written by these names.
    template <class C, class Enum>
    Schema& Choice(std::string name, Enum C::*field, std::vector<std::string_view> choices) {
        const auto parse = [field, choices = std::move(choices)](Component& component, std::string_view text) {
            static_cast<C&>(component).*field = static_cast<Enum>(ParseChoice(text, choices));
        };
        settings_.push_back({std::move(name), Names::kNothing, parse, Copier(field)});
        return *this;
    }

    // State that a copy inherits but no layout sets.
    template <class C, class Value>
    Schema& Carry(Value C::*field) {
        settings_.push_back({.copy = Copier(field)});
        return *this;
    }

    const std::vector<Setting>& Settings() const { return settings_; }

private:
    template <class Value>
    static void Parse(std::string_view text, Value& value, const Node&) {
        ParseSetting(text, value);
    }
    template <class T>
    static void Parse(std::string_view path, Ref<T>& value, const Node& origin) {
        if constexpr (std::same_as<T, Node>) {
            value = origin.Child(path);
        } else {
            value = origin.Get<T>(path);
        }
    }
    template <class Value>
    static void Parse(std::string_view text, std::vector<Value>& values, const Node& origin) {
        values.clear();
        for (const std::string_view word : SplitWords(text)) Parse(word, values.emplace_back(), origin);
    }

    template <class Value>
    static void Redirect(Value&, const NodeCopier&) {}
    template <class T>
    static void Redirect(Ref<T>& value, const NodeCopier& copier) {
        if (value) value = static_cast<T*>(copier.Counterpart(value.Pointer()));
    }
    template <class Value>
    static void Redirect(std::vector<Value>& values, const NodeCopier& copier) {
        for (Value& value : values) Redirect(value, copier);
    }

    template <class C, class Value>
    static auto Copier(Value C::*field) {
        return [field](const Component& from, Component& to, const NodeCopier& copier) {
            Redirect(static_cast<C&>(to).*field = static_cast<const C&>(from).*field, copier);
        };
    }

    std::vector<Setting> settings_;
};

struct ComponentType {
    std::unique_ptr<Component> (*make)() = nullptr;
    Schema schema;
};

const ComponentType& AddComponentType(std::string name, ComponentType type);
const ComponentType* FindComponentType(std::string_view name);

template <class T>
void RegisterComponent(std::string name) {
    if (registered_type<T>) return;
    ComponentType type{[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); }};
    T::Describe(type.schema);
    registered_type<T> = &AddComponentType(std::move(name), std::move(type));
}

}  // namespace foothill::inline engine
