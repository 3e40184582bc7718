/*
 * Parses an SVG document once with librsvg, then renders single elements of it through cairo into
 * bitmaps.
 */
#include "rasteriser.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include "content_build.h"

namespace kelvario {
namespace {

void ThrowIf(GError* error, const std::string& name) {
    if (error != nullptr) {
        // The text belongs to the error, so it is copied before the error is freed.
        const std::string message = error->message;
        g_error_free(error);
        throw ContentError(name, 1, message);
    }
}

}  // namespace

Rasteriser::Rasteriser(std::string name, const std::string& svg) : m_Name(std::move(name)) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    ThrowIf(error, m_Name);
    // The shared pointer remembers its deleter, which lets the header hold the handle as void
    // without including librsvg.
    m_Handle.reset(handle, &g_object_unref);
}

Bitmap Rasteriser::Draw(const std::string& id, Vec2 size, int width, int height) const {
    Bitmap picture(width, height);
    // Cairo paints straight into the picture's own pixels, so there must be at least one, and they
    // must stay in place until the surface is destroyed.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        &picture.pixels.front().r, CAIRO_FORMAT_ARGB32, width, height, width * static_cast<int>(sizeof(Pixel)));
    cairo_t* painter = cairo_create(surface);
    cairo_scale(painter, width / static_cast<double>(size.x), height / static_cast<double>(size.y));
    // No larger than needed: the library makes a surface of this size for every clipped or filtered group.
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    GError* error = nullptr;
    rsvg_handle_render_layer(static_cast<RsvgHandle*>(m_Handle.get()), painter, ("#" + id).c_str(), &viewport, &error);
    // Both are released before the check, which may throw.
    cairo_destroy(painter);
    cairo_surface_destroy(surface);
    ThrowIf(error, m_Name);
    // On little-endian machines cairo stores ARGB32 as blue, green, red, alpha. Alpha stays
    // premultiplied.
    for (Pixel& pixel : picture.pixels) {
        std::swap(pixel.r, pixel.b);
    }
    return picture;
}

}  // namespace kelvario
