/*
 * Holds the process's drawing resources in one static State that Init fills and Shutdown empties.
 * Init runs the catalog's painters into a new atlas, uploads it, then opens the font and puts a
 * glyph cache on top. The getters only read the State, so before Init they give null or an invalid
 * sprite.
 */
#include "engine/render/graphics.h"

#include "engine/core/log.h"
#include "engine/platform/system_font.h"
#include "engine/render/builtin_pictures.h"
#include "engine/render/font_face.h"
#include "engine/render/glyph_cache.h"
#include "engine/render/picture_catalog.h"
#include "engine/render/sprite_atlas.h"

namespace rb {
namespace {

struct State {
    RenderBackend* backend = nullptr;
    std::unique_ptr<SpriteAtlas> atlas;
    std::unique_ptr<FontFace> font;
    std::unique_ptr<GlyphCache> glyphs;
    Sprite circle;
};

State& Current() {
    static State state;
    return state;
}

// The font file is read once per process: fontconfig and the disk are slow next to a frame.
std::unique_ptr<FontFace> OpenDefaultFont() {
    // An empty result is kept as well, so a font that was not found is not searched for again.
    static const std::vector<uint8_t> bytes = LoadSystemFont("DejaVu Sans");
    if (bytes.empty()) return nullptr;
    auto face = FontFace::FromMemory(bytes);
    if (!face) Log::Error("The default font could not be opened; text will not show");
    return face;
}

}  // namespace

void Graphics::Init(RenderBackend& backend) {
    // The old textures must be freed on the old backend before the pointer is replaced. On a first
    // Init there is nothing to release.
    Shutdown();
    State& s = Current();
    s.backend = &backend;
    RegisterBuiltinPictures();
    s.atlas = std::make_unique<SpriteAtlas>();
    for (const PictureCatalog::Entry& entry : PictureCatalog::Entries())
        s.atlas->Add(entry.name, entry.paint());
    s.atlas->Build(backend);
    s.circle = s.atlas->Find("Circle");
    s.font = OpenDefaultFont();
    if (s.font) s.glyphs = std::make_unique<GlyphCache>(*s.font, backend);
}

void Graphics::Shutdown() {
    State& s = Current();
    // The glyph cache refers to the font and frees its pages on the backend, so it goes first; the
    // atlas also needs the backend, whose pointer is cleared last.
    s.glyphs.reset();
    s.font.reset();
    if (s.atlas && s.backend) s.atlas->Release(*s.backend);
    s.atlas.reset();
    s.circle = {};
    s.backend = nullptr;
}

RenderBackend* Graphics::Backend() {
    return Current().backend;
}
SpriteAtlas* Graphics::Atlas() {
    return Current().atlas.get();
}
GlyphCache* Graphics::Glyphs() {
    return Current().glyphs.get();
}

const Sprite& Graphics::GetSprite(std::string_view name) {
    // Static because the function returns a reference.
    static const Sprite kMissing;
    return Current().atlas ? Current().atlas->Find(name) : kMissing;
}

const Sprite& Graphics::White() {
    return GetSprite(SpriteAtlas::kWhite);
}

const Sprite& Graphics::Circle() {
    return Current().circle;
}

}  // namespace rb
