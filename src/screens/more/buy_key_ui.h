// The key pop-up: one key or ten keys of the package's chosen kind, bought with bones.
#pragma once

#include <array>

#include "ui/framework/ui_logic_base.h"

namespace foothill {

class BuyKeyUI final : public UILogic<BuyKeyUI> {
public:
    static constexpr int kFirstKey = 1003;
    static constexpr int kNotEnoughBones = 2052;
    static constexpr float kCloseDelay = 0.2f;

    void Awake(UIBindingBase& uibase) override;
    // Only takes the key kind: the pop-up has no screen of its own to ask for.
    void Open(int id);

    int keyid = kFirstKey;
    int temp = 0;
    std::array<int, 3> key1{300, 1000, 3000};
    std::array<int, 3> key10{2700, 9000, 27000};

private:
    void ShowPrice(const char* path, int price);
    void buyone();
    void buyten();
    void Buy(int price, int count);
    void Close();
};

}  // namespace foothill
