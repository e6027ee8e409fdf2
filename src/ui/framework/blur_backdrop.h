// A frosted backdrop for a pop-up: each time its widget is shown, the cameras behind it are drawn into a small
// picture, which is blurred and shown on the widget. It is a still, taken at that moment.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/schema.h"

namespace foothill {

inline namespace engine {
class Camera;
struct Material;
class Texture;
}  // namespace engine
class UITexture;

class ZelUIBlur : public Component {
public:
    // What a capture changes on a camera and puts back: its layers, and its aspect (-1: it followed the screen).
    struct CameraParam {
        unsigned cullingMask = 0;
        float aspect = -1;
    };

    // The cameras that draw to the screen, each once, into a new picture of that size, blurred 2 x `blurTimes`
    // times. None when no picture can be made.
    static std::shared_ptr<Texture> CaptureScreenshot(const std::vector<Ref<Camera>>& cameras, int width, int height,
                                                      int blurTimes);
    // Makes the blur material first when there is none; none, with an error, while its shader is missing.
    static std::shared_ptr<Texture> CreateRenderTexture(int width, int height);
    static void ReleaseRenderTexture(std::shared_ptr<Texture>& texture) { texture.reset(); }

    static constexpr char kBlurShader[] = "Zel/ZelUIBlur";
    // The blur, made once from its shader and shared by every backdrop for the run.
    static std::shared_ptr<Material> mat;
};

class ZelUIBlurHelper : public Component {
public:
    static void Describe(Schema& schema);

    Ref<UITexture> mTexure;
    int width = 128;
    int height = 128;
    int blurTimes = 3;
    // With it, and without capturing every camera, only the cameras drawn before it are captured.
    Ref<Camera> OwnerCamera;
    bool UseAllCamerasCapture = true;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Release(); }
    void OnDestroy() override { Release(); }
    void Release();
};

}  // namespace foothill
