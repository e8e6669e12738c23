/*
 * Turns a key press into a saved picture and a fading on-screen message. Both happen in one call
 * per frame: the pixels are read first and the message is drawn afterwards, which keeps even an
 * earlier message still showing out of a new picture. The message and its remaining time are the
 * only state carried between frames.
 */
#include "app/screenshots.h"

#include <fmt/format.h>

#include "engine/platform/picture_file.h"
#include "engine/platform/system_info.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/render_backend.h"
#include "engine/render/text.h"
#include "engine/render/view.h"
#include "game/input/key_bindings.h"

namespace rb {

namespace {
constexpr float kNoticeSize = 22;
constexpr float kMargin = 16;
}  // namespace

void Screenshots::AfterDraw(RenderBackend& backend, float realDelta) {
    if (KeyBindings::Pressed(GameAction::Screenshot)) Take(backend);
    if (noticeLeft_ <= 0) return;
    noticeLeft_ -= realDelta;
    if (noticeLeft_ <= 0) {
        notice_.clear();
        return;
    }
    const PixelSize size = backend.OutputSize();
    DrawList list;
    list.SetView(View::Screen(size));
    TextStyle style;
    style.size = kNoticeSize;
    style.anchor = TextAnchor::UpperLeft;
    // Seconds left double as opacity: the text is solid until the last second, then fades, so 0.4
    // s left gives 0.4.
    const float alpha = Mathf::Clamp01(noticeLeft_);
    const Vec2 at{kMargin, static_cast<float>(size.height) - kMargin};
    // A shadow keeps it readable over a bright sky.
    style.color = Color{0, 0, 0, alpha};
    Text::Draw(list, notice_, at + Vec2{2, -2}, style);
    style.color = Color{1, 1, 1, alpha};
    Text::Draw(list, notice_, at, style);
    list.Submit(backend);
}

void Screenshots::Take(RenderBackend& backend) {
    Image frame;
    std::string path;
    // The path stays empty when there is no folder or the pixels can't be read, and an empty path
    // selects the failure message below.
    if (!folder_.empty() && backend.ReadPixels(frame)) path = SaveTimestampedPng(frame, folder_, "ragbrawl");
    const bool ru = SystemInfo::isRussian();
    notice_ = path.empty()
                  ? (ru ? "Не удалось сохранить снимок экрана" : "Could not save the screenshot")
                  : fmt::format("{0}: {1}", ru ? "Снимок экрана сохранён" : "Screenshot saved", path);
    noticeLeft_ = kNoticeSeconds;
}

}  // namespace rb
