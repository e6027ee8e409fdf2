// Opens the loading panel, settles the language and, a tenth of a second later, starts the Main step.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace foothill {

class Timer;

class GameStartLogic : public Component {
public:
    static constexpr float kStartDelay = 0.1f;

    void LoginUICreateBack() { Destroy(); }

    // The language of a device locale such as "zh_TW": 1 to 7, English for any other.
    static int LanguageOfLocale(const std::string& locale);

protected:
    void OnStart() override;

private:
    void StartMain(Timer& timer);
};

}  // namespace foothill
