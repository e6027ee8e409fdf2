/*
 * Draws a set of cameras into an off-screen picture, blurs it and puts it on a UITexture. Enabling
 * the helper chooses the cameras, drops the picture it held and asks CaptureScreenshot for a new
 * one; disabling or destroying it drops the picture again. The capture borrows live cameras: it
 * records their layers and aspect, renders them into the picture, and puts the settings back
 * before the blur runs.
 */
#include "ui/framework/blur_backdrop.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/draw/camera.h"
#include "engine/draw/material.h"
#include "engine/draw/render_requests.h"
#include "engine/draw/shader.h"
#include "engine/draw/texture.h"
#include "engine/platform/device.h"
#include "widgets/ui_root.h"
#include "widgets/ui_texture.h"

namespace foothill {

namespace {

bool Taken(const std::vector<Ref<Camera>>& taken, const Ref<Camera>& camera) {
    return std::ranges::find(taken, camera) != taken.end();
}

}  // namespace

std::shared_ptr<Material> ZelUIBlur::mat;

std::shared_ptr<Texture> ZelUIBlur::CreateRenderTexture(int width, int height) {
    if (!mat) {
        const std::shared_ptr<const Shader> shader = Shader::Find(kBlurShader);
        if (!shader) {
            Log::Error("ZelUIBlur CreateRenderTexture  Shader.Find(Zel/ZelUIBlur) =null ");
            return nullptr;
        }
        mat = std::make_shared<Material>();
        mat->shader = shader;
    }
    if (width <= 0 || height <= 0) return nullptr;
    return Texture::RenderTarget({width, height});
}

std::shared_ptr<Texture> ZelUIBlur::CaptureScreenshot(const std::vector<Ref<Camera>>& cameras, int width, int height,
                                                      int blurTimes) {
    const Vec2i screen = Display::RenderSize();
    const float screen_aspect = screen.y > 0 ? static_cast<float>(screen.x) / static_cast<float>(screen.y) : 1;
    std::vector<Ref<Camera>> taken;
    std::vector<CameraParam> saved;
    for (const Ref<Camera>& camera : cameras) {
        // A camera with a target of its own is left out, which is why the restore below can simply
        // clear the target.
        if (!camera || !camera->IsLive() || camera->target || Taken(taken, camera)) continue;
        taken.push_back(camera);
        // On a 1920 x 1080 screen (about 1.78), an aspect of 0 or of that same ratio is stored as
        // -1 and comes back as 0; an aspect of 1.5 is stored and comes back as 1.5.
        saved.push_back({camera->layers, camera->aspect != 0 && camera->aspect != screen_aspect ? camera->aspect : -1});
    }
    // Made before a camera is changed, so a failure can return with nothing to undo.
    std::shared_ptr<Texture> target = CreateRenderTexture(width, height);
    if (!target) return nullptr;
    // Each camera keeps the shape of its view in the square picture, and head-up labels stay out of it.
    for (const Ref<Camera>& camera : taken) {
        camera->aspect = camera->Aspect();
        camera->target = target;
        camera->layers &= ~MaskOf(Layer::kHeadBar);
        camera->Render();
    }
    for (std::size_t i = 0; i < taken.size(); ++i) {
        Camera& camera = *taken[i];
        camera.layers = saved[i].cullingMask;
        camera.target = nullptr;
        camera.aspect = saved[i].aspect < 0 ? 0 : saved[i].aspect;
    }
    // `mat` is set by now, because CreateRenderTexture returns a picture only once it has a
    // material. A `blurTimes` of 3 passes 6.
    if (blurTimes > 0) RenderRequests::ApplyShader(target, *mat->shader, 2 * blurTimes);
    return target;
}

void ZelUIBlurHelper::Describe(Schema& schema) {
    schema.Add("width", &ZelUIBlurHelper::width)
        .Add("height", &ZelUIBlurHelper::height)
        .Add("blurTimes", &ZelUIBlurHelper::blurTimes)
        .Add("OwnerCamera", &ZelUIBlurHelper::OwnerCamera)
        .Add("UseAllCamerasCapture", &ZelUIBlurHelper::UseAllCamerasCapture);
}

void ZelUIBlurHelper::OnCreate() {
    mTexure = Owner().TryGet<UITexture>();
    if (!mTexure) Log::Error("Can't find UITexture.");
}

void ZelUIBlurHelper::OnEnable() {
    if (!mTexure) {
        Log::Error("Can't find UITexture.");
        return;
    }
    if (!UIRoot::Current()) {
        Log::Error("Can't find UIRoot.");
        return;
    }
    std::vector<Ref<Camera>> all = Camera::All();
    std::vector<Ref<Camera>> below;
    for (const Ref<Camera>& camera : all) {
        // The comparison is strict, so the owner itself and cameras at its depth stay out; with no
        // owner, every camera is in.
        if (!OwnerCamera || OwnerCamera->depth > camera->depth) below.push_back(camera);
    }
    Release();
    mTexure->SetTexture(ZelUIBlur::CaptureScreenshot(UseAllCamerasCapture ? all : below, width, height, blurTimes));
    mTexure->SetEnabled(true);
}

void ZelUIBlurHelper::Release() {
    // Only a render target is cleared; an ordinary texture on the widget stays.
    if (mTexure && mTexure->GetTexture() && mTexure->GetTexture()->IsRenderTarget()) mTexure->SetTexture(nullptr);
}

}  // namespace foothill
