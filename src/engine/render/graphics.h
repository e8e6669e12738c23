#pragma once
// The drawing resources of the process: the backend drawn into, the atlas of start-up pictures and
// the default font (DejaVu Sans) with its glyph cache. Without Init everything still runs: sprites
// come back invalid, text measures as nothing and renderers draw into a list nobody submits.
#include <memory>
#include <string_view>

#include "engine/render/render_backend.h"
#include "engine/render/sprite.h"

namespace rb {

class GlyphCache;
class SpriteAtlas;

class Graphics {
public:
    // Paints the built-in and registered pictures (PictureCatalog) into the atlas on `backend` and
    // opens the default font. `backend` must outlive Shutdown. A second Init replaces the first.
    static void Init(RenderBackend& backend);
    static void Shutdown();

    static RenderBackend* Backend();
    static SpriteAtlas* Atlas();
    // Null when no font could be opened (logged once at Init).
    static GlyphCache* Glyphs();
    // An invalid sprite when the picture is unknown or Graphics is not set up.
    static const Sprite& GetSprite(std::string_view name);
    static const Sprite& White();
    // The built-in disc, looked up once per Init: capsules and circles draw from it every frame.
    static const Sprite& Circle();
};

}  // namespace rb
