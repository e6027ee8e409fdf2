/*
 * Answers small questions from stored preferences, the scene tree, the screen and plain
 * arithmetic. The functions that take nodes return early on a null one. BHaveLevelGift compares a
 * stored gift level with the town level, and AddLevelGiftTag raises that same stored level by one.
 * Both TryParse overloads set their default first and then read through ParseNumbers, so a failed
 * parse leaves the default in place.
 */
#include "core/global_function.h"

#include <algorithm>
#include <cmath>

#include "core/core_port.h"
#include "core/global_scripts.h"
#include "core/global_variable.h"
#include "engine/base/text.h"
#include "engine/draw/texture.h"
#include "engine/platform/device.h"
#include "engine/platform/prefs.h"
#include "widgets/panel.h"
#include "widgets/widget.h"

namespace foothill {
namespace {

constexpr float kIphoneXAspect = 1.8277777f;

int StoredGiftLevel() {
    // Nothing stored counts as 1, so a town at level 1 has no gift waiting and one at level 2 has.
    return Prefs::GetInt(GlobalFunction::LevelGifttag, 1);
}

// The result is a view into the caller's text and must not outlive it. The casts matter because
// isspace is undefined for a negative char.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// The numbers between "(" and ")", when there are exactly `count` of them.
bool ParseNumbers(std::string_view text, std::size_t count, float* numbers) {
    // The size check comes first because front() and back() are undefined on empty text, and it
    // keeps size() - 2 from wrapping round.
    if (text.size() < 2 || text.front() != '(' || text.back() != ')') return false;
    const auto fields = Split(text.substr(1, text.size() - 2), ',');
    if (fields.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        const auto number = TryParseFloat(Trimmed(fields[i]));
        // A failure here may leave `numbers` partly filled, so callers read it after a true result
        // and not otherwise.
        if (!number) return false;
        numbers[i] = *number;
    }
    return true;
}

// The digits of `value` with `mark` put at position `at`.
std::string Marked(int value, std::size_t at, char mark) {
    // `at` must not exceed the number of digits, or insert throws. GetNumShowStr passes values of
    // at least three digits, so its positions fit.
    std::string digits = std::to_string(value);
    digits.insert(at, 1, mark);
    return digits;
}

}  // namespace

bool GlobalFunction::BHaveLevelGift() {
    const int gift = StoredGiftLevel();
    const int level = CorePort::Current().TownLevel();
    if (gift < level) return true;
    // A stored 12 with the town at 10 becomes 10, so reaching level 11 brings a gift again.
    if (gift > level) Prefs::SetInt(LevelGifttag, level);
    return false;
}

void GlobalFunction::AddLevelGiftTag() {
    Prefs::SetInt(LevelGifttag, StoredGiftLevel() + 1);
}

void GlobalFunction::SetLayerRecurrence(const Ref<Node>& Obj, Layer LayerName) {
    if (!Obj) return;
    Obj->SetLayer(LayerName);
    for (const Ref<Node>& child : Obj->Children()) SetLayerRecurrence(child, LayerName);
}

void GlobalFunction::SetLayerRecurrence(const Ref<Node>& Obj, const Ref<Node>& ParentTrans) {
    if (Obj && ParentTrans) SetLayerRecurrence(Obj, ParentTrans->EffectiveLayer());
}

void GlobalFunction::ClearChild(const Ref<Node>& go) {
    if (!go) return;
    // A copy of the list, so that destroying a child cannot disturb the walk, and its references
    // keep the nodes alive meanwhile.
    const std::vector<Ref<Node>> children = go->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->Destroy();
}

// Depth first, the node itself before its children, and the first match wins: an X inside the
// first child is found before an X that is the second child.
Ref<Node> GlobalFunction::FindChild(const Ref<Node>& trans, const std::string& name) {
    if (!trans) return nullptr;
    if (trans->Name() == name) return trans;
    for (const Ref<Node>& child : trans->Children()) {
        if (child->Name() == name) return child;
        if (Ref<Node> found = FindChild(child, name)) return found;
    }
    return nullptr;
}

std::vector<std::shared_ptr<Material>> GlobalFunction::GatherMaterials(const Ref<Node>& obj, const std::string& name) {
    std::vector<std::shared_ptr<Material>> found;
    if (!obj) return found;
    for (const Ref<MaterialQuad>& quad : obj->GetAllBelow<MaterialQuad>()) {
        const Texture* picture = quad->material ? quad->material->Picture() : nullptr;
        // An empty name takes the material of each quad, null ones included, while a name needs a
        // picture to compare with. A material shared by two quads is listed twice.
        if (name.empty() || (picture && picture->name.find(name) != std::string::npos)) found.push_back(quad->material);
    }
    return found;
}

// mRect is written when a rectangle is found and otherwise keeps the caller's value.
void GlobalFunction::GetWidgetInfo(const Ref<Node>& node, Rect& mRect, bool noUsePanel) {
    if (!node) return;
    if (const Ref<Widget> widget = node->TryGet<Widget>()) {
        mRect = node->LocalTransform() * widget->Area();
        return;
    }
    // A panel without a clip ends the search with mRect unchanged. With noUsePanel the panel is
    // passed over and the widgets below are measured.
    if (const Ref<Panel> panel = node->TryGet<Panel>(); panel && !noUsePanel) {
        if (const auto clip = panel->Clip()) mRect = *clip;
        return;
    }
    // Empty until the first widget, so that the union does not take in a default rectangle at the
    // origin.
    std::optional<Rect> bounds;
    const Affine into_node = node->WorldTransform().Inverse();
    for (const Ref<Widget>& below : node->GetAllBelow<Widget>()) {
        // Each area goes out to world space and back into the node's own space, unlike the widget
        // case above, which answers in the parent's space.
        const Rect area = into_node * below->Owner().WorldTransform() * below->Area();
        bounds = bounds ? bounds->Union(area) : area;
    }
    if (bounds) mRect = *bounds;
}

// Height is left out: (0, 9, 0) and (3, 0, 4) are 5 apart.
float GlobalFunction::XZSqrMagnitude(Vec3 a, Vec3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

bool GlobalFunction::BRectOverLap(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
    return x2 + w2 >= x1 && x1 + w1 >= x2 && y2 + h2 >= y1 && y1 + h1 >= y2;
}

void GlobalFunction::WorldObjPositionToScreenObjPosition(const Ref<Node>& worldobj, const Ref<Node>& screenobj) {
    if (!worldobj || !screenobj) return;
    Vec2 viewport;
    // When no viewport position can be had, the screen object stays where it was.
    if (!CorePort::Current().WorldToViewport(worldobj->WorldPosition(), viewport)) return;
    const int width = GlobalScripts::ScreenWidth();
    const int height = GlobalScripts::ScreenHeight();
    // Moves the origin from the corner to the middle of the screen: on a width of 1280, viewport x
    // 0.75 gives 960 - 640 = 320.
    screenobj->SetPosition({viewport.x * static_cast<float>(width) - static_cast<float>(width / 2),
                            viewport.y * static_cast<float>(height) - static_cast<float>(height / 2)});
}

bool GlobalFunction::IsIphoneX() {
    const Vec2i size = Display::NativeSize();
    // The casts keep the fraction: 1125 by 2436 gives about 2.17 and passes, 1080 by 1920 gives
    // about 1.78 and does not.
    return static_cast<float>(size.y) / static_cast<float>(size.x) > kIphoneXAspect;
}

void GlobalFunction::AddIosModel(const std::string& newmodel) {
    if (std::ranges::find(IosXRModelList, newmodel) == IosXRModelList.end()) IosXRModelList.push_back(newmodel);
}

bool GlobalFunction::TryParse(const std::string& s, Color& c) {
    c = colors::kWhite;
    float numbers[4];
    // The first four characters are skipped without being compared, and six is the least that
    // leaves room for "()" after them.
    if (s.size() < 6 || !ParseNumbers(std::string_view(s).substr(4), 4, numbers)) return false;
    c = {numbers[0], numbers[1], numbers[2], numbers[3]};
    return true;
}

bool GlobalFunction::TryParse(const std::string& s, Vec3& v) {
    v = Vec3(0);
    float numbers[3];
    if (!ParseNumbers(s, 3, numbers)) return false;
    v = {numbers[0], numbers[1], numbers[2]};
    return true;
}

void GlobalFunction::InitSetting() {
    const std::string shake = Prefs::GetText(GlobalVariable::key_shake);
    // With nothing stored BShake keeps its value; any stored text but "0" turns it on.
    if (!shake.empty()) GlobalVariable::BShake = shake != "0";
}

std::string GlobalFunction::GetAppVersionName() {
    return Device::AppVersion();
}

// Digits are cut, not rounded: 1234 gives "1,234", 12,399 gives "12.3K", 9,999,999 gives "9999.9K"
// and 10,000,000 gives "10.0M". Negative numbers take the first branch and stay plain.
std::string Function::GetNumShowStr(int num) {
    if (num < 1000) return std::to_string(num);
    if (num < 10000) return Marked(num, 1, ',');
    if (num <= 9999999) {
        const int hundreds = num / 100;
        return Marked(hundreds, std::to_string(hundreds).size() - 1, '.') + "K";
    }
    const int lakhs = num / 100000;
    return Marked(lakhs, std::to_string(lakhs).size() - 1, '.') + "M";
}

}  // namespace foothill
