// Placement mode: the preview of a newly bought piece follows the finger over the map in whole tiles, shows whether
// its spot is free, and is put down by the confirm bar, or taken away by its cancel button.
#pragma once

#include <string>

#include "core/singleton.h"
#include "data/tables/row.h"
#include "data/tables/town_records.h"
#include "engine/base/math.h"
#include "engine/scene/node.h"

namespace foothill {

// The depth of the preview's panel: above every map object.
inline constexpr int kPreviewDepth = 2800;

class EditManager : public Singleton<EditManager> {
public:
    void AddEditStart(int addID);
    // The drag, once a frame while the town is in placement.
    void CheckTouch();
    void CheckPos(float x1, float y1);
    void CheckEdit();
    bool BCanAdd() const { return bCanAdd; }
    void EditOK();
    void EditCan();

    // Colours every sprite below `t`: white on a free spot, red on a taken one; a sprite named "bg" is see-through.
    static void SetTransColor(Node& t, bool b);
    static Vec2 ScreenPos_to_KivPos(Vec2 screen);
    // The frame asset of a footprint, such as "se2x2_modelpkg".
    static std::string FrameAsset(int columns, int rows);

    // The preview's point in map pixels and its top-left tile (column, row with the row positive).
    Vec2 PreviewPoint() const { return {startx + offx, starty + offy}; }
    int PreviewColumn() const;
    int PreviewRow() const;

    int EID = 0;
    Ref<Node> ModelObj;
    Ref<Node> EidtTrans;
    Ref<Node> SeTrans;
    int w = 0;
    int h = 0;
    Row<BuildConfig> config;
    // The house floor shown before a floor's preview, put back when it is cancelled.
    int lastDibanID = 0;
    bool bCanAdd = false;
    float startx = 0;
    float starty = 0;
    float offx = 0;
    float offy = 0;
    int lastx = 0;
    int lasty = 0;
    int offfx = 0;
    int offfy = 0;
    Vec2 lastpos{0};
    bool btouchdown = false;

private:
    friend class Singleton<EditManager>;
    EditManager();

    void ModelArrived(const Ref<Node>& root);
    void FrameArrived(const Ref<Node>& root);
    void ShowTypeLook(Node& model) const;
    bool SpotIsFree(int column, int row) const;
    bool HouseSpotIsFree(int column, int row) const;
    Node& MapUnitRoot() const;
    Vec3 PlayerPosition() const;
    void BackToNormal();
    void ShowBridgeShore(int column, int row) const;
    bool StaysOpen() const;
    void StepOn();
    void Leave();
    void DropPreview();
};

}  // namespace foothill
