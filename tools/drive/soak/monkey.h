// A player who taps, drags, leaves and changes the clock at random, and every so often closes what it opened.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "drive/soak/soak.h"

namespace foothill::soak {

class Monkey {
public:
    // Starts on a town that stands; its HUD is what shows now.
    Monkey(Driver& driver, std::uint32_t seed);

    // Plays for that many frames, closing the windows every `close_every` frames.
    void Play(long frames, int close_every);
    const MonkeyFigures& Figures() const { return figures_; }

private:
    void Act();
    void Tap();
    void Drag();
    void LeaveAWhile();
    void JumpTheClock();
    void Wait(int frames);
    void Close();
    void Check();
    void Note(std::string action);
    void Fault(const std::string& what);
    int Uniform(int low, int high);

    Driver& driver_;
    std::mt19937 random_;
    std::vector<std::string> hud_;
    MonkeyFigures figures_;
    // The last actions, to repeat a fault by.
    std::deque<std::string> recent_;
    int exceptions_;
    int missing_;
};

}  // namespace foothill::soak
