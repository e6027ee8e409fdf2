// Small functions that the whole game shares: asset folders, the level gift, the scene tree, geometry and text.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_path.h"
#include "core/singleton.h"
#include "engine/base/checked.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/draw/material.h"
#include "engine/scene/node.h"

namespace foothill {

class GlobalFunction {
public:
    static constexpr char LevelGifttag[] = "LevelGifttag";
    static inline std::vector<std::string> IosXRModelList;

    // The folder of the built-in assets of a kind; "" for kinds without one.
    static std::string GetResourcePath(EAssetType eType);
    static std::string GetAssetDocumentPath(EAssetType eType);
    static std::string GetResourceSuffix(EAssetType eType);

    // A gift waits while the stored gift level is below the town level; a stored level above it comes down to it.
    static bool BHaveLevelGift();
    static void AddLevelGiftTag();

    // This node and all below it.
    static void SetLayerRecurrence(const Ref<Node>& Obj, Layer LayerName);
    static void SetLayerRecurrence(const Ref<Node>& Obj, const Ref<Node>& ParentTrans);
    // The children go at the end of the frame, the last first.
    static void ClearChild(const Ref<Node>& go);
    static Ref<Node> FindChild(const Ref<Node>& trans, const std::string& name);
    // The materials at and below `obj`, depth first; with a name, only those whose picture's name holds it.
    static std::vector<std::shared_ptr<Material>> GatherMaterials(const Ref<Node>& obj, const std::string& name);
    static void FixupEditorMaterials() {}
    static void FixupEditorMaterials(const Ref<Node>&) {}

    // The plain distance in the ground plane, not its square.
    static float XZSqrMagnitude(Vec3 a, Vec3 b);
    // Rectangles that only touch overlap.
    static bool BRectOverLap(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);

    static void WorldObjPositionToScreenObjPosition(const Ref<Node>& worldobj, const Ref<Node>& screenobj);
    // A widget's rectangle in its parent's space; else a clipping panel's clip; else the widgets under the node.
    static void GetWidgetInfo(const Ref<Node>& node, Rect& mRect, bool noUsePanel);
    static bool IsIphoneX();
    static void AddIosModel(const std::string& newmodel);

    // "RGBA(r, g, b, a)"; false leaves white.
    static bool TryParse(const std::string& s, Color& c);
    // "(x, y, z)"; false leaves zero.
    static bool TryParse(const std::string& s, Vec3& v);
    static void InitSetting();
    static std::string GetAppVersionName();
    // The body of the answer, or "" after logging the failure. No credentials go with the request.
    static std::string httpRequest(const std::string& path, int timeOut);
};

// Short texts for large numbers: 1,000; 12.3K; 123.4M.
class Function {
public:
    static std::string GetNumShowStr(int num);
};

class GlobalAtt : public Singleton<GlobalAtt> {
public:
    static constexpr int kCount = 25;

    void Reset() { GAtt.assign(kCount, 0); }
    int GetGlobalAtt(int type) const { return At(GAtt, type); }

    std::vector<int> GAtt = std::vector<int>(kCount, 0);

private:
    friend class Singleton<GlobalAtt>;
    GlobalAtt() = default;
};

}  // namespace foothill
