// What the tests of these screens share: a game driven by taps, and the toasts it has shown.
#pragma once

#include <string>
#include <vector>

#include "support/play_test.h"

namespace foothill {

class MoreScreenTest : public PlayTest {
protected:
    void Tap(const std::string& path) { Script("click " + path + "\nframes 10\n"); }
    std::string Print(const std::string& path) { return Script("print " + path + "\n"); }
    // The texts of the toasts on screen, oldest first.
    static std::vector<std::string> Toasts();
    // True while a panel of that name is open.
    bool IsOpen(const std::string& panel);
    // The node at a panel's path, or none.
    static Ref<Node> At(const std::string& panel, const std::string& path);
};

}  // namespace foothill
