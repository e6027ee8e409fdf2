#include "engine/draw/texture.h"

#include <stdexcept>
#include <unordered_set>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <SDL.h>
#include <fmt/core.h>

#include "engine/base/log.h"

namespace foothill::inline engine {
namespace {

// Those that hold an SDL texture, so that a renderer can take its own back before it goes.
std::unordered_set<const Texture*>& Uploaded() {
    static std::unordered_set<const Texture*> textures;
    return textures;
}

SDL_Texture* Made(SDL_Texture* texture) {
    if (!texture) throw std::runtime_error(fmt::format("cannot make a texture: {}", SDL_GetError()));
    return texture;
}

}  // namespace

Texture::Texture(Image image) : size_(image.Size()), image_(std::move(image)) {}

Texture::Texture(Vec2i target_size) : size_(glm::max(target_size, Vec2i(1))), render_target_(true) {}

std::shared_ptr<Texture> Texture::RenderTarget(Vec2i size) {
    return std::shared_ptr<Texture>(new Texture(size));
}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file) {
    auto texture = std::make_shared<Texture>(Image::Read(file));
    texture->file_ = file;
    return texture;
}

std::shared_ptr<Texture> Texture::FromFileLater(const std::filesystem::path& file, Vec2i size) {
    auto texture = std::make_shared<Texture>(Image());
    texture->size_ = size;
    texture->unread_ = file;
    texture->file_ = file;
    return texture;
}

// A page that cannot be read is logged once and stays clear, so that the rest of the screen is still drawn.
void Texture::ReadLater() const {
    if (unread_.empty()) return;
    try {
        Image image = Image::Read(unread_);
        if (image.Size() != size_) {
            throw std::runtime_error(fmt::format("{} is {} x {}, not {} x {} as its index says", unread_.string(),
                                                 image.Size().x, image.Size().y, size_.x, size_.y));
        }
        image_ = std::move(image);
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
        image_ = Image(size_);
        file_.clear();
    }
    unread_.clear();
}

const Image& Texture::Picture() const {
    ReadLater();
    return image_;
}

Image& Texture::EditPicture() {
    ReadLater();
    file_.clear();
    stale_ = true;
    return image_;
}

Texture::~Texture() {
    Release();
}

// Once uploaded, a picture that its file still holds is kept only by the renderer, which has its own copy of the
// pixels; the file is read again should anyone look at it or another renderer need it.
void Texture::ForgetPicture() const {
    if (file_.empty()) return;
    image_ = Image();
    unread_ = file_;
#if defined(__GLIBC__)
    // Once a few pages have come and gone, the C library keeps pictures of their size inside its heap, where a
    // freed one stays resident unless the heap is handed back to the system.
    malloc_trim(0);
#endif
}

void Texture::Release() const {
    if (!uploaded_) return;
    SDL_DestroyTexture(uploaded_);
    uploaded_ = nullptr;
    uploaded_for_ = nullptr;
    Uploaded().erase(this);
}

SDL_Texture* Texture::On(SDL_Renderer* renderer) const {
    if (uploaded_for_ != renderer) {
        Release();
        const int access = render_target_ ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
        uploaded_ = Made(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, size_.x, size_.y));
        uploaded_for_ = renderer;
        Uploaded().insert(this);
        SDL_SetTextureBlendMode(uploaded_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(uploaded_, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        stale_ = true;
        if (render_target_) {
            SDL_Texture* before = SDL_GetRenderTarget(renderer);
            SDL_SetRenderTarget(renderer, uploaded_);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
            SDL_RenderClear(renderer);
            SDL_SetRenderTarget(renderer, before);
        }
    }
    if (stale_ && !render_target_) {
        SDL_UpdateTexture(uploaded_, nullptr, Picture().Bytes(), size_.x * 4);
        ForgetPicture();
    }
    stale_ = false;
    return uploaded_;
}

std::shared_ptr<Asset> LoadTexture(const std::filesystem::path& file) {
    return Texture::FromFile(file);
}

void Texture::ForgetRenderer(SDL_Renderer* renderer) {
    std::vector<const Texture*> owned;
    for (const Texture* texture : Uploaded()) {
        if (texture->uploaded_for_ == renderer) owned.push_back(texture);
    }
    for (const Texture* texture : owned) texture->Release();
}

}  // namespace foothill::inline engine
