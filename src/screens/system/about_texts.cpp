// The about text in each language but simplified Chinese, whose text is the layout's own.
#include <array>
#include <string>
#include <string_view>

#include "data/language.h"
#include "screens/system/about_ui.h"
#include "screens/system/build_settings.h"

namespace foothill {
namespace {

// One language's text, cut into the pieces that TextFor joins, so that the wish can be tinted and
// the art line dropped without touching the rest. The entries of kTexts are filled by position, so
// the order of the fields here must match the order of the strings there. The views point at
// string literals, which last as long as the program.
struct AboutText {
    std::string_view opening;
    std::string_view wish;
    // Several lines in one piece, parted by line breaks of their own. The last line has none,
    // since TextFor adds the break after the piece; `later` is built the same way.
    std::string_view subjects;
    // Holds "{}" where the shop's address goes; left out when the build names no shop.
    std::string_view art;
    std::string_view later;
    std::string_view thanks;
};

// The entries stand in the order of the language numbers, from traditional Chinese to French,
// because TextFor finds one by its distance from the first. A further language needs its entry at
// the matching place and a wider range check there. Neighbouring literals join into one string, so
// the commas alone part the fields: a lost comma would run two fields together and leave `thanks`
// empty.
constexpr std::array<AboutText, 6> kTexts{{
    {"在群山腳下的小鎮裡，你開墾田地、種植作物，到湖邊釣魚，再深入礦洞尋找礦石；勇者們會來到小鎮購物、休息，然後出發遠"
     "征。",
     "願你在這裡找到平靜與快樂，從忙碌的生活中好好休息一下。",
     "[小鎮] 建造房屋與商店，小鎮隨著收穫和製作而升級。\n"
     "[田地] 播種、澆水、收穫；小精靈會幫你照料作物。\n"
     "[釣魚] 數十種魚等你解鎖，還能養在魚缸裡。\n"
     "[礦洞] 挖出礦石，在工坊把它們打造成更好的裝備。\n"
     "[勇者] 發布遠征告示，勇者報名出發，帶回金幣與寶箱。",
     "[美術素材] 部分美術素材購自 {}，其他地方出現相似的圖片並非侵權。",
     "[未來] 更多活動與玩法、更多武器和怪物，還有地下世界。\n"
     "[廣告] 廣告是為了給開發帶來一點收入。",
     "感謝你的遊玩！"},
    {"In a little town at the foot of the mountains you clear fields and grow crops, fish at the lake and dig for ore "
     "deep in the mines; heroes come to town to shop and rest before they set out on expeditions.",
     "May you find calm and joy here, and a rest from a busy life.",
     "[Town] Build houses and shops; the town grows with every harvest and every thing you make.\n"
     "[Fields] Sow, water and harvest; the elves tend the crops for you.\n"
     "[Fishing] Dozens of fish to unlock, and a tank to keep them in.\n"
     "[Mines] Dig up ores and have the workshops forge them into better gear.\n"
     "[Heroes] Post an expedition; heroes sign up, set out and bring back gold and chests.",
     "[Art] Part of the art was bought at {}, so look-alike pictures elsewhere are no infringement.",
     "[Future] More events and play, more weapons and monsters, and a world under the ground.\n"
     "[Ads] The ads are meant to bring a little income to the development.",
     "Thank you for playing!"},
    {"山のふもとの小さな町で、畑を耕して作物を育て、湖で釣りをし、鉱山の奥で鉱石を掘りましょう。勇者たちは町で買い物を"
     "して休み、遠征へ出発します。",
     "ここで穏やかな楽しいひとときを過ごし、忙しい毎日から一息ついてください。",
     "[町] 家やお店を建てましょう。収穫や製作で町のレベルが上がります。\n"
     "[畑] 種をまき、水をやり、収穫します。精霊たちが作物の世話を手伝います。\n"
     "[釣り] 何十種類もの魚を解放し、水槽で飼うこともできます。\n"
     "[鉱山] 鉱石を掘り、工房でより良い装備に鍛えます。\n"
     "[勇者] 遠征を掲示すると勇者が集まって出発し、金貨や宝箱を持ち帰ります。",
     "[素材] 一部の素材は {} で購入したものです。よそで似た絵を見かけても権利の侵害ではありません。",
     "[今後] イベントや遊び方、武器とモンスター、そして地下の世界を追加予定です。\n"
     "[広告] 広告は開発にわずかな収入をもたらすためのものです。",
     "遊んでくれてありがとう！"},
    {"산기슭의 작은 마을에서 밭을 일구고 작물을 기르며, 호수에서 낚시를 하고 광산 깊은 곳에서 광석을 캐세요. 용사들은 "
     "마을에서 쇼핑하고 쉰 뒤 원정을 떠납니다.",
     "이곳에서 평온과 즐거움을 찾고, 바쁜 일상에서 잠시 쉬어 가세요.",
     "[마을] 집과 가게를 지으세요. 수확하고 만들수록 마을이 성장합니다.\n"
     "[밭] 씨를 뿌리고 물을 주고 수확하세요. 정령들이 작물을 돌봐 줍니다.\n"
     "[낚시] 수십 종의 물고기를 열고 수조에서 기를 수도 있습니다.\n"
     "[광산] 광석을 캐서 공방에서 더 좋은 장비로 만드세요.\n"
     "[용사] 원정을 게시하면 용사들이 모여 출발하고 금화와 상자를 가져옵니다.",
     "[아트] 일부 아트는 {}에서 구입했으므로 다른 곳의 비슷한 그림은 침해가 아닙니다.",
     "[앞으로] 더 많은 이벤트와 놀이, 무기와 몬스터, 그리고 지하 세계가 추가됩니다.\n"
     "[광고] 광고는 개발에 약간의 수입을 주기 위한 것입니다.",
     "플레이해 주셔서 감사합니다!"},
    {"In einem kleinen Ort am Fuß der Berge bestellst du Felder und ziehst Pflanzen, angelst am See und gräbst tief in "
     "den "
     "Minen nach Erz; Helden kommen zum Einkaufen und Ausruhen und brechen dann zu Expeditionen auf.",
     "Mögest du hier Ruhe und Freude finden und eine Pause vom vollen Alltag.",
     "[Ort] Baue Häuser und Läden; der Ort wächst mit jeder Ernte und allem, was du herstellst.\n"
     "[Felder] Säen, gießen, ernten; die Elfen pflegen die Pflanzen für dich.\n"
     "[Angeln] Dutzende Fische zum Freischalten und ein Becken für sie.\n"
     "[Minen] Grabe Erze aus und lass sie in den Werkstätten zu besserer Ausrüstung schmieden.\n"
     "[Helden] Schreibe eine Expedition aus; Helden melden sich, ziehen los und bringen Gold und Truhen mit.",
     "[Grafik] Ein Teil der Grafik wurde bei {} gekauft; ähnliche Bilder anderswo sind also keine Verletzung von "
     "Rechten.",
     "[Zukunft] Mehr Ereignisse und Spiel, mehr Waffen und Monster und eine Welt unter der Erde.\n"
     "[Werbung] Die Werbung soll der Entwicklung ein kleines Einkommen bringen.",
     "Danke fürs Spielen!"},
    {"Dans un petit bourg au pied des montagnes, tu défriches des champs et fais pousser des cultures, tu pêches au "
     "lac "
     "et tu creuses le minerai au fond des mines ; les héros viennent faire leurs achats et se reposer avant de partir "
     "en "
     "expédition.",
     "Puisses-tu trouver ici le calme et la joie, et un répit loin d'une vie bien remplie.",
     "[Bourg] Bâtis maisons et boutiques ; le bourg grandit à chaque récolte et à chaque objet fabriqué.\n"
     "[Champs] Semer, arroser, récolter ; les elfes soignent les cultures pour toi.\n"
     "[Pêche] Des dizaines de poissons à découvrir, et un aquarium pour les garder.\n"
     "[Mines] Extrais du minerai et fais-le forger en meilleur équipement dans les ateliers.\n"
     "[Héros] Affiche une expédition ; les héros s'inscrivent, partent et rapportent or et coffres.",
     "[Graphismes] Une partie des graphismes a été achetée sur {} : des images semblables ailleurs ne sont pas une "
     "contrefaçon.",
     "[Avenir] Plus d'événements et de jeu, plus d'armes et de monstres, et un monde souterrain.\n"
     "[Publicité] La publicité doit apporter un petit revenu au développement.",
     "Merci d'avoir joué !"},
}};

// Goes right before the wish, with kColourEnd right after it; the two belong together, so that the
// colour stops where the wish does.
constexpr std::string_view kWishColour = "[90FF9B]";
constexpr std::string_view kColourEnd = "[-]";

// Puts the address in place of the first "{}": "bought at {}, so" with "X" becomes "bought at X,
// so". A line without the mark comes back unchanged. The work is done on a copy, as the table
// itself is constant.
std::string WithAddress(std::string_view line, std::string_view address) {
    std::string text(line);
    // The 2 is the length of the mark "{}".
    if (const auto at = text.find("{}"); at != std::string::npos) text.replace(at, 2, address);
    return text;
}

}  // namespace

// Joins the pieces in a fixed order, with a line break after each but the last. An empty result
// tells AboutUI::Awake to leave the label's text alone.
std::string AboutUI::TextFor(int language) {
    // Keeps the index below inside the table: traditional Chinese gives 0, and a smaller number
    // would give a negative index.
    if (language < Language::kTraditionalChinese || language > Language::kFrench) return {};
    const AboutText& about = kTexts[language - Language::kTraditionalChinese];
    // The views are copied into strings first, because + does not join a string_view to a literal.
    std::string text = std::string(about.opening) + "\n";
    text += std::string(kWishColour) + std::string(about.wish) + std::string(kColourEnd) + "\n";
    text += std::string(about.subjects) + "\n";
    // Only a build that bought art names the shop; otherwise the line would be untrue.
    if (const std::string_view shop = BuildSettings::AssetShop(); !shop.empty()) {
        text += WithAddress(about.art, shop) + "\n";
    }
    text += std::string(about.later) + "\n";
    // += takes a view directly, and no line break follows the closing line.
    text += about.thanks;
    return text;
}

}  // namespace foothill
