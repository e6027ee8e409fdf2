/*
 * Keeps shaders by name in one table shared by the whole program; holders of a found shader keep
 * it alive after replacement or removal.
 */
#include "engine/draw/shader.h"

#include <map>

namespace foothill::inline engine {

namespace {

std::map<std::string, std::shared_ptr<const Shader>, std::less<>>& Known() {
    static std::map<std::string, std::shared_ptr<const Shader>, std::less<>> known;
    return known;
}

}  // namespace

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    const auto found = Known().find(name);
    return found == Known().end() ? nullptr : found->second;
}

void Shader::Add(Shader shader) {
    // Copied first, because the shader is moved from in the call that also needs its name.
    std::string name = shader.name;
    Known().insert_or_assign(std::move(name), std::make_shared<const Shader>(std::move(shader)));
}

void Shader::Remove(std::string_view name) {
    if (const auto found = Known().find(name); found != Known().end()) Known().erase(found);
}

}  // namespace foothill::inline engine
