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
TextStyle NoticeStyle(PixelSize size) {
    TextStyle style;
    style.size = kNoticeSize;
    style.anchor = TextAnchor::UpperLeft;
    style.maxWidth = static_cast<float>(size.width) - 2 * kMargin;
    return style;
}
}  // namespace

Rect Screenshots::NoticeArea(PixelSize size, const std::string& text) {
    const Vec2 extent = Text::Measure(text, NoticeStyle(size));
    return {kMargin, static_cast<float>(size.height) - kMargin - extent.y, extent.x, extent.y};
}

std::string Screenshots::SavedNotice(const std::string& path) {
    return fmt::format("{0}: {1}", SystemInfo::isRussian() ? "Снимок экрана сохранён" : "Screenshot saved",
                       path);
}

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
    TextStyle style = NoticeStyle(size);
    const float alpha = Mathf::Clamp01(noticeLeft_);
    const Rect area = NoticeArea(size, notice_);
    const Vec2 at{area.x, area.y + area.height};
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
    if (!folder_.empty() && backend.ReadPixels(frame)) path = SaveTimestampedPng(frame, folder_, "ragbrawl");
    const bool ru = SystemInfo::isRussian();
    notice_ = path.empty() ? (ru ? "Не удалось сохранить снимок экрана" : "Could not save the screenshot")
                           : SavedNotice(path);
    noticeLeft_ = kNoticeSeconds;
}

}  // namespace rb
