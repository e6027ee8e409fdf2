// A picture that can be drawn: an atlas page, a loaded texture or something rendered.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/assets/assets.h"
#include "engine/base/math.h"
#include "engine/draw/image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace foothill::inline engine {

class Texture : public Asset {
public:
    // A picture that changes (a page of the glyph cache) is uploaded again at its next draw after EditPicture.
    explicit Texture(Image image);
    // A picture that a camera draws into; see Camera::target. It is clear until then.
    static std::shared_ptr<Texture> RenderTarget(Vec2i size);
    // Throws, naming the file, when it cannot be read.
    static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file);
    // The same, but read only when it is first drawn or looked at, so that the pages of atlases cost nothing until
    // they are used. A file that cannot be read, or is not of that size, is logged and gives a clear picture.
    static std::shared_ptr<Texture> FromFileLater(const std::filesystem::path& file, Vec2i size);
    ~Texture() override;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // In texels.
    Vec2i Size() const { return size_; }
    bool IsRenderTarget() const { return render_target_; }
    // Smooth textures are filtered when scaled, where the renderer can; glyphs, drawn one texel to a pixel, are not.
    void SetSmooth(bool smooth) { smooth_ = smooth; }

    // None for a render target. A picture from a file is let go once the renderer has it, and read again here.
    const Image& Picture() const;
    Image& EditPicture();

    // The texture as `renderer` knows it, made or refreshed when needed. For the renderer alone.
    SDL_Texture* On(SDL_Renderer* renderer) const;
    // The renderer is going away, and its textures with it.
    static void ForgetRenderer(SDL_Renderer* renderer);

private:
    explicit Texture(Vec2i target_size);
    void Release() const;
    void ReadLater() const;
    void ForgetPicture() const;

    Vec2i size_{0};
    mutable Image image_;
    mutable std::filesystem::path unread_;  // the file of a picture not read yet
    mutable std::filesystem::path file_;    // the file that still holds the picture, unless it was edited
    bool render_target_ = false;
    bool smooth_ = true;
    mutable bool stale_ = true;
    mutable SDL_Texture* uploaded_ = nullptr;
    mutable SDL_Renderer* uploaded_for_ = nullptr;
};

// For the assets: a PNG as a texture.
std::shared_ptr<Asset> LoadTexture(const std::filesystem::path& file);

}  // namespace foothill::inline engine
