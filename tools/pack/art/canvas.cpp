/*
 * Renders SVG sprites, plain rectangles and text with cairo and librsvg. A Canvas starts out
 * transparent, the drawing calls paint onto its surface in turn, and ToImage converts the
 * premultiplied pixels to the straight alpha that Image holds. Rasterise does all of this for one
 * sprite at its own texel size.
 */
#include "pack/art/canvas.h"

#include <librsvg/rsvg.h>

#include "pack/content_error.h"

namespace foothill::pack {
namespace {

constexpr unsigned kOpaque = 255;

// Adding half of alpha rounds to the nearest value: a channel of 64 at alpha 128 gives (16320 +
// 64) / 128 = 128. Clear pixels return early, as there is nothing to divide by.
Texel Unpremultiply(uint32_t argb) {
    const unsigned alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<uint8_t>(std::min(kOpaque, ((argb >> shift & 0xff) * kOpaque + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

}  // namespace

Canvas::Canvas(glm::ivec2 size)
    : size_(size),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y)),
      cairo_(cairo_create(surface_.get())) {
    // cairo_create on a failed surface gives a context in an error state, so this one check covers
    // both.
    if (const cairo_status_t status = cairo_status(cairo_.get()))
        throw std::runtime_error(cairo_status_to_string(status));
}

void Canvas::Fill(Area area, Texel colour) {
    SetColour(colour);
    cairo_rectangle(cairo_.get(), area.corner.x, area.corner.y, area.size.x, area.size.y);
    cairo_fill(cairo_.get());
}

void Canvas::Draw(const SpriteSource& sprite, Area area) {
    const glm::dvec2 corner = area.corner;
    const glm::dvec2 size = area.size;
    const RsvgRectangle viewport{corner.x, corner.y, size.x, size.y};
    GError* failure = nullptr;
    const Handle<RsvgHandle, g_object_unref> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(sprite.svg.data()), sprite.svg.size(), &failure));
    if (svg && rsvg_handle_render_document(svg.get(), cairo_.get(), &viewport, &failure)) return;
    // Owns the error while its message is formatted, and frees it as the exception leaves.
    const Handle<GError, g_error_free> error(failure);
    throw ContentError(sprite.place, fmt::format("'{}' cannot be drawn: {}", sprite.name, error->message));
}

void Canvas::Write(const std::string& text, glm::ivec2 baseline, int height, Texel colour) {
    SetColour(colour);
    cairo_select_font_face(cairo_.get(), "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo_.get(), height);
    cairo_move_to(cairo_.get(), baseline.x, baseline.y);
    cairo_show_text(cairo_.get(), text.c_str());
    // cairo_show_text leaves a current point behind, which is cleared before the next shape.
    cairo_new_path(cairo_.get());
}

Image Canvas::ToImage() const {
    cairo_surface_flush(surface_.get());
    const unsigned char* rows = cairo_image_surface_get_data(surface_.get());
    // Rows may be padded, so they are found by stride and not by width.
    const ptrdiff_t stride = cairo_image_surface_get_stride(surface_.get());
    Image image(size_);
    for (int y = 0; y < size_.y; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(rows + y * stride);
        for (int x = 0; x < size_.x; ++x) image.At(x, y) = Unpremultiply(row[x]);
    }
    return image;
}

void Canvas::SetColour(Texel colour) {
    constexpr double kScale = 1.0 / kOpaque;
    // Cairo takes straight alpha here and premultiplies by itself.
    cairo_set_source_rgba(cairo_.get(), colour.r * kScale, colour.g * kScale, colour.b * kScale, colour.a * kScale);
}

Image Rasterise(const SpriteSource& sprite) {
    Canvas canvas(sprite.texels);
    canvas.Draw(sprite, {.size = sprite.texels});
    return canvas.ToImage();
}

}  // namespace foothill::pack
