/*
 * Lays a message out as word and emoticon nodes cloned under its owner, and scrolls such a message
 * across the screen. The layout takes two passes: estring first splits the text into mStrList,
 * with mOffset as the running width that decides the cuts, then places the pieces in order at
 * mOffsetx and mOffsety. The scroller reads mOffsetx as the message width when it starts, so the
 * text has to be laid out before that.
 */
#include "ui/framework/rich_label.h"

#include <fmt/format.h>

#include "core/battle_funcion.h"
#include "engine/base/text.h"
#include "engine/platform/clock.h"
#include "widgets/label_widget.h"
#include "widgets/sprite.h"

namespace foothill {

namespace {

constexpr int kEmoticons = 21;
constexpr int kShortMessage = 400;
constexpr char kWordName[] = "word";
constexpr char kSpriteName[] = "sprite";

// Underlined, in the colour of its quality.
Color QualityColour(int quality) {
    switch (quality) {
        case 0:
            return Color::Bytes(54, 67, 80);
        case 1:
            return Color::Bytes(6, 199, 0);
        case 2:
            return Color::Bytes(91, 166, 250);
        case 3:
            return Color::Bytes(211, 106, 255);
        case 4:
            return colors::kRed;
        case 5:
            return Color::Bytes(252, 210, 34);
        default:
            return colors::kWhite;
    }
}

// The opening "[" is left to the caller, which passes text that begins with one. "[FF0000]"
// passes; "[FF00]" fails on its length.
bool IsColourCode(std::string_view code) {
    if (code.size() != 8 || code[7] != ']') return false;
    for (const char c : code.substr(1, 6)) {
        // The cast matters because bytes of multi-byte UTF-8 characters can be negative as char,
        // which isxdigit does not accept.
        if (std::isxdigit(static_cast<unsigned char>(c)) == 0) return false;
    }
    return true;
}

// Counts code points, not bytes, so a character stored in three bytes counts once.
int Count(const std::string& text) {
    return static_cast<int>(DecodeUtf8(text).size());
}

}  // namespace

ELabel::ELabel() {
    for (int i = 1; i <= kEmoticons; ++i) {
        // The number is padded to two digits, so that with the "::" marker each code has the four
        // characters Split cuts off: 5 gives "::05". A longer marker would need another
        // kCodeLength.
        mEEName.push_back(fmt::format("{:02}", i));
        mETextCode.push_back(mSpecialStr + mEEName.back());
    }
}

void ELabel::Describe(Schema& schema) {
    schema.Add("mFontSize_w", &ELabel::mFontSize_w)
        .Add("mFontSize_h", &ELabel::mFontSize_h)
        .Add("mSpriteSize", &ELabel::mSpriteSize)
        .Add("mPadding", &ELabel::mPadding)
        .Add("mNextline", &ELabel::mNextline)
        .Add("mIsme", &ELabel::mIsme)
        .Add("mIsEquipment", &ELabel::mIsEquipment)
        .Add("mEquipmentStr", &ELabel::mEquipmentStr)
        .Add("mEquipmentQuality", &ELabel::mEquipmentQuality)
        .Add("mLabel", &ELabel::mLabel)
        .Add("mSprite", &ELabel::mSprite);
}

int ELabel::CharacterWidth(char32_t character) const {
    const auto width_in = [character](const std::string& set, const std::vector<int>& widths) -> int {
        const std::u32string letters = DecodeUtf8(set);
        const std::size_t at = letters.find(character);
        // -1 stands for a character that is not in the set or has no width at its place, and sends
        // the loop on to the next set. "A1" measures 22 + 10 = 32, while a character in none of
        // the sets takes mFontSize_w.
        return at != std::u32string::npos && at < widths.size() ? widths[at] : -1;
    };
    for (const auto& [set, widths] : {std::pair{&muppercase, &muppersize}, std::pair{&mlowcase, &mlowsize},
                                      std::pair{&mnumber, &mnumbersize}, std::pair{&mspeicalstr, &mspecialsize}}) {
        if (const int width = width_in(*set, *widths); width >= 0) return width;
    }
    return mFontSize_w;
}

// Takes off "[u]", "[/u]" and colours from the first "[" on, and stops at the first "[" that starts anything else.
std::string ELabel::RemoveMarkup(std::string text) {
    // Searching from the start again is enough, since only plain text is left before the first
    // "[". "a[u]b[x]c[/u]" becomes "ab[x]c[/u]": the unknown "[x]" ends the work, and the later
    // tag stays.
    for (std::size_t at = text.find('['); at != std::string::npos; at = text.find('[')) {
        const std::string_view rest = std::string_view(text).substr(at);
        std::size_t length = 0;
        if (rest.starts_with("[u]")) length = 3;
        if (rest.starts_with("[/u]")) length = 4;
        if (IsColourCode(rest.substr(0, 8))) length = 8;
        if (length == 0) break;
        text.erase(at, length);
    }
    return text;
}

int ELabel::VisibleWidth(const std::string& text) const {
    int width = 0;
    for (const char32_t character : DecodeUtf8(RemoveMarkup(text))) width += CharacterWidth(character);
    return width;
}

bool ELabel::IsCode(const std::string& piece) const {
    return std::ranges::find(mETextCode, piece) != mETextCode.end();
}

void ELabel::estring(std::string text) {
    // Line breaks in the input are dropped, so lines break by width alone.
    std::erase(text, '\n');
    std::erase(text, '\r');
    displayStr = RemoveMarkup(text);
    mOffset = 0;
    mOffsetx = 0;
    mNeedNewLine = false;
    mStrList.clear();
    bool equipment = false;
    // The equipment name is taken out of the text and put first, which is why piece 0 is the one
    // to be styled below. With the name "Sword", "Got Sword!" gives the pieces "Sword" and "Got
    // !".
    if (mIsEquipment && text.find(mEquipmentStr) != std::string::npos) {
        mStrList.push_back(mEquipmentStr);
        text.erase(text.find(mEquipmentStr), mEquipmentStr.size());
        equipment = true;
    }
    Split(DecodeUtf8(text));
    for (std::size_t i = 0; i < mStrList.size(); ++i) {
        if (IsCode(mStrList[i])) {
            PlaceEmoticon(mStrList[i]);
        } else {
            PlaceWord(mStrList[i], equipment && i == 0);
        }
    }
    // A message that stayed on one line is pushed right by the room it left, so that it ends at
    // the line's end: with a line of 550 and a width of 150 the node moves by 400.
    if (!mNeedNewLine && mIsme) Owner().SetX(Owner().Position().x + static_cast<float>(mNextline - mOffsetx));
}

void ELabel::Split(std::u32string text) {
    const std::u32string marker = DecodeUtf8(mSpecialStr);
    while (!text.empty()) {
        const std::size_t at = text.find(marker);
        // A tail shorter than a whole code cannot hold an emoticon, so all that is left goes on as
        // text. "hi::05yo" splits into "hi", "::05" and "yo".
        if (at == std::u32string::npos || text.size() - at < kCodeLength) {
            isNeedNewLine(std::move(text));
            return;
        }
        if (at > 0) isNeedNewLine(text.substr(0, at));
        const std::string code = EncodeUtf8(text.substr(at, kCodeLength));
        if (IsCode(code)) {
            mStrList.push_back(code);
            mOffset += mSpriteSize;
        } else {
            // A marker without a known code after it, such as "::99", is kept as ordinary text.
            isNeedNewLine(DecodeUtf8(code));
        }
        text.erase(0, at + kCodeLength);
    }
}

// A run that does not fit the line is cut where the running width, markup and all, first reaches the line's end.
void ELabel::isNeedNewLine(std::u32string run) {
    const std::string text = EncodeUtf8(run);
    const int width = VisibleWidth(text);
    // A run that exactly fills the line goes on to the cut, which sets mOffset back to 0; Advance
    // likewise starts a new line at exactly mNextline.
    if (mOffset + width < mNextline) {
        mStrList.push_back(text);
        mOffset += width;
        return;
    }
    int running = mOffset;
    std::size_t cut = 0;
    while (cut < run.size() && running < mNextline) running += CharacterWidth(run[cut++]);
    // The character that reaches the end stays on this line. From 500 on a line of 550, characters
    // of 24 run to 524, 548 and 572, so three are taken. The rest starts at 0 and takes at least
    // one character a turn, which ends the recursion as long as mNextline is above 0.
    mStrList.push_back(EncodeUtf8(run.substr(0, cut)));
    mOffset = 0;
    if (cut < run.size()) isNeedNewLine(run.substr(cut));
}

void ELabel::Advance(int width) {
    mOffsetx += width;
    // The piece just placed stays where it is; only the next one moves down. An emoticon of 36
    // placed at 540 reaches 576, so the next piece starts at x 0, one mPadding lower.
    if (mOffsetx < mNextline) return;
    mNeedNewLine = true;
    mOffsetx = 0;
    mOffsety -= mPadding;
}

void ELabel::PlaceWord(const std::string& piece, bool equipment) {
    if (!mLabel) return;
    Node& word = mLabel->Clone(Owner());
    word.SetName(kWordName);
    word.SetScale(1);
    word.SetPosition({static_cast<float>(mOffsetx), static_cast<float>(mOffsety)});
    word.Show();
    LabelWidget& label = word.Get<LabelWidget>();
    label.SetPivot(Pivot::kLeft);
    // The box allows the full font width for each character, while the next piece follows by
    // measured widths: "Hi" gets a box of 48 but advances only 20 + 7 = 27.
    label.SetSize({static_cast<float>(mFontSize_w * Count(RemoveMarkup(piece))), static_cast<float>(mFontSize_h)});
    if (equipment) {
        label.SetText(fmt::format("[u]{}[/u]", piece));
        label.SetColor(QualityColour(mEquipmentQuality));
    } else {
        label.SetText(piece);
    }
    Advance(VisibleWidth(piece));
}

void ELabel::PlaceEmoticon(const std::string& piece) {
    if (!mSprite) return;
    Node& face = mSprite->Clone(Owner());
    face.SetName(kSpriteName);
    face.SetScale(1);
    face.SetPosition({static_cast<float>(mOffsetx), static_cast<float>(mOffsety)});
    face.Show();
    Sprite& sprite = face.Get<Sprite>();
    sprite.SetPivot(Pivot::kLeft);
    sprite.SetSize(Vec2(static_cast<float>(mSpriteSize)));
    // The sprite is named by the digits alone: "::05" shows "05".
    sprite.SetSprite(piece.substr(mSpecialStr.size()));
    Advance(mSpriteSize);
}

void UIBulletScreenMono::Describe(Schema& schema) {
    schema.Add("from", &UIBulletScreenMono::from)
        .Add("to", &UIBulletScreenMono::to)
        .Add("speed", &UIBulletScreenMono::speed);
}

// Longer messages move faster.
void UIBulletScreenMono::OnStart() {
    label = Owner().TryGet<ELabel>();
    labelWidth = label ? static_cast<float>(label->mOffsetx) : 0;
    // The random part is added to the set speed, with the higher range for messages wider than
    // 400.
    speed += static_cast<float>(labelWidth <= kShortMessage ? BattleFuncion::GetRandom(0, 9)
                                                            : BattleFuncion::GetRandom(10, 29));
}

void UIBulletScreenMono::Init() {
    Owner().SetPosition(from);
    move = true;
    showAll = false;
    end = false;
    moveX = from.x;
}

void UIBulletScreenMono::OnUpdate() {
    // Nothing moves until Init has set the start and OnStart has found the label.
    if (!move || !label || end) return;
    moveX -= speed * Clock::Delta();
    // The message has moved by more than its own width, so its tail has passed the starting point.
    if (!showAll && from.x - moveX > labelWidth) showAll = true;
    // The position is the message's left end, so this waits until the right end has reached `to`:
    // with to.x at -400 and a width of 300, it goes at -700.
    if (to.x - moveX >= labelWidth) {
        end = true;
        Owner().Destroy();
    }
    Owner().SetPosition({moveX, from.y});
}

}  // namespace foothill
