// The aquariums of a house, which its file holds.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "data/list.h"
#include "engine/base/binary.h"
#include "engine/base/math.h"

namespace foothill {

// Decorations of the second set are numbered from this and drawn as "f"; those of the first set as "p".
constexpr int kSecondDecorationSet = 100;
std::string DecorationSprite(int id);

// A decoration or a fish.
struct FishTankItem {
    int UID = 0;  // unique within its list
    int ID = 0;   // a fish's item id, or a decoration's number
    int X = 0;
    int Y = 0;
};

struct FishTankTableData {
    static constexpr std::array TankColor{Color::Bytes(130, 100, 255), Color::Bytes(100, 180, 255),
                                          Color::Bytes(100, 255, 255), Color::Bytes(130, 100, 152),
                                          Color::Bytes(221, 221, 0),   Color::Bytes(255, 155, 100),
                                          Color::Bytes(255, 100, 123), Color::Bytes(130, 100, 255),
                                          Color::Bytes(207, 0, 207),   Color::Bytes(255, 255, 255)};
    static constexpr int tankWaterBgMax = 5;
    static constexpr int tankBottomBgMax = 15;

    // By kind of tank.
    static constexpr std::array tankZhuangshiNum{2, 4, 6};  // decorations at most
    static constexpr std::array tankFishNum{6, 12, 20};     // the largest sum of `fishsize`
    static constexpr std::array tankW{128, 256, 384};       // the swimming area
    static constexpr std::array tankH{120, 120, 120};
};

class FishTankData {
public:
    // The build id of the tank of kind 0.
    static constexpr int kFirstTankId = 2201;

    std::shared_ptr<FishTankItem> GetZsItem(int uid) const;
    std::shared_ptr<FishTankItem> GetFishItem(int uid) const;

    void Save(BinaryWriter& writer) const;
    void Load(BinaryReader& reader);

    int UID = 0;                                 // of the piece of furniture
    int ID = 0;                                  // its build id
    int Type = 0;                                // the kind; the editor sets it
    List<std::shared_ptr<FishTankItem>> ZSList;  // decorations
    List<std::shared_ptr<FishTankItem>> fishList;
    int fishNUM = 0;  // the sum of the fishes' sizes; the editor sets it
    int w1 = 0;       // glass colour
    int w2 = 0;       // water background
    int w3 = 0;       // bottom
    bool bNull = false;
};

class FishTank {};

}  // namespace foothill
