// Chat-like text: a row of word and emoticon pieces ("::01" to "::21") wrapped by fixed character widths, and a
// message that scrolls across the screen and goes once it has left.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/schema.h"

namespace foothill {

class ELabel : public Component {
public:
    static void Describe(Schema& schema);

    static constexpr int kCodeLength = 4;

    // Lays the text out as pieces under this node, placed from its left.
    void estring(std::string text);
    int offsetX() const { return mOffsetx; }
    int offsety() const { return mOffsety; }
    int padding() const { return mPadding; }
    // The line width when the message wrapped, else the width it takes.
    int wight() const { return mNeedNewLine ? mNextline : mOffsetx; }
    void wight(int width) { mNextline = width; }
    void isme(bool value) { mIsme = value; }
    void isEquipment(bool is_equipment) { mIsEquipment = is_equipment; }
    void equipmentStr(std::string name) { mEquipmentStr = std::move(name); }
    void equipmentQuality(int quality) { mEquipmentQuality = quality; }

    // The known widths: each character counts at its first place in the first set that holds it.
    int CharacterWidth(char32_t character) const;
    // Without its markup.
    int VisibleWidth(const std::string& text) const;
    static std::string RemoveMarkup(std::string text);

    // G stands twice and J not at all, so J takes the width of any other character.
    std::string muppercase = "ABCDEFGHIGKLMNOPQRSTUVWXYZ";
    std::string mlowcase = "abcdefghijklmnopqrstuvwxyz";
    std::string mnumber = "0123456789";
    std::string mspeicalstr = " ,./?:@+-*/&][";
    std::vector<int> muppersize = {22, 19, 20, 20, 19, 17, 22, 20, 8,  22, 19, 16, 24,
                                   20, 22, 19, 22, 20, 19, 17, 20, 20, 27, 20, 20, 18};
    std::vector<int> mlowsize = {18, 18, 16, 18, 16, 18, 18, 18, 7,  7,  18, 7,  25,
                                 18, 18, 18, 18, 17, 17, 15, 18, 17, 21, 17, 19, 16};
    std::vector<int> mnumbersize = {20, 10, 20, 20, 20, 20, 20, 20, 20, 20};
    std::vector<int> mspecialsize = {7, 8, 9, 8, 15, 8, 27, 16, 12, 8, 20, 20, 8, 8};
    std::vector<std::string> mETextCode;
    std::vector<std::string> mEEName;
    std::string mSpecialStr = "::";
    int mFontSize_w = 24;
    int mFontSize_h = 24;
    int mSpriteSize = 36;
    int mPadding = 36;
    int mNextline = 550;
    bool mIsme = true;
    bool mIsEquipment = false;
    std::string mEquipmentStr;
    int mEquipmentQuality = 0;
    Ref<Node> mLabel;
    Ref<Node> mSprite;

    int mOffset = 0;
    int mOffsetx = 0;
    int mOffsety = 0;
    bool mNeedNewLine = false;
    std::vector<std::string> mStrList;
    std::string displayStr;

    ELabel();

private:
    void Split(std::u32string text);
    void isNeedNewLine(std::u32string run);
    bool IsCode(const std::string& piece) const;
    void PlaceWord(const std::string& piece, bool equipment);
    void PlaceEmoticon(const std::string& piece);
    void Advance(int width);
};

class UIBulletScreenMono : public Component {
public:
    static void Describe(Schema& schema);

    // Puts the message at `from` and sets it moving.
    void Init();

    Vec2 from{0};
    Vec2 to{0};
    float speed = 80;
    bool move = false;
    bool showAll = false;
    bool end = false;
    float moveX = 0;
    Ref<ELabel> label;
    float labelWidth = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace foothill
