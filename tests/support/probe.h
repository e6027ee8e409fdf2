// A component that writes each of its hooks into a journal, and can be given something to do in any of them.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/schema.h"

namespace foothill {

class Probe : public Component {
public:
    static void Describe(Schema& schema) { schema.Add("label", &Probe::label).Add("partner", &Probe::partner); }

    // Every hook of every probe, as "label:hook".
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    static void Register() { RegisterComponent<Probe>("Probe"); }

    explicit Probe(std::string name = "probe") : label(std::move(name)) {}

    std::string label;
    Ref<Node> partner;
    int order = 0;
    // Runs after the hook of that name was written down.
    std::function<void(Probe&)> on_create, on_start, on_update, on_late_update;

protected:
    void OnCreate() override { Note("create", on_create); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start", on_start); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocus(bool has_focus) override { Note(has_focus ? "focus" : "blur"); }
    void OnQuit() override { Note("quit"); }
    void OnSceneLoaded(const std::string& name) override { Note("loaded " + name); }
    int UpdateOrder() const override { return order; }

private:
    void OnUpdate() override { Note("update", on_update); }
    void OnLateUpdate() override { Note("late", on_late_update); }

    void Note(const std::string& hook, const std::function<void(Probe&)>& then = nullptr) {
        Journal().push_back(label + ":" + hook);
        if (then) then(*this);
    }
};

// Runs the frames and answers what the probes wrote in them.
template <class Run>
std::vector<std::string> JournalOf(Run&& run) {
    Probe::Journal().clear();
    run();
    return std::exchange(Probe::Journal(), {});
}

}  // namespace foothill
