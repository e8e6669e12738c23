#include "app/screenshots.h"

#include <fmt/format.h>

#include "engine/core/log.h"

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
// In the bottom-left corner, clear of the hearts, the banners and the corner buttons; a little smaller
// on a small window, so it stays under the menu's buttons there.
constexpr float kNoticeSize = 22;
constexpr float kNoticeShare = 0.03f;
constexpr float kMinNoticeSize = 14;
constexpr float kMargin = 8;
constexpr float kNoticeWidthShare = 0.45f;
TextStyle NoticeStyle(PixelSize size) {
    TextStyle style;
    style.size = Mathf::Clamp(static_cast<float>(size.height) * kNoticeShare, kMinNoticeSize, kNoticeSize);
    style.anchor = TextAnchor::UpperLeft;
    style.maxWidth = static_cast<float>(size.width) * kNoticeWidthShare;
    return style;
}
}  // namespace

Rect Screenshots::NoticeArea(PixelSize size, const std::string& text) {
    const Vec2 extent = Text::Measure(text, NoticeStyle(size));
    return {kMargin, kMargin, extent.x, extent.y};
}

std::string Screenshots::SavedNotice(const std::string& path) {
    // The file's name alone keeps the notice short in its corner; the log has the whole path.
    return fmt::format("{0}: {1}", SystemInfo::isRussian() ? "Снимок экрана сохранён" : "Screenshot saved",
                       std::filesystem::path(path).filename().string());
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
    if (!path.empty()) Log::Info("Screenshot saved as {0}", path);
    const bool ru = SystemInfo::isRussian();
    notice_ = path.empty() ? (ru ? "Не удалось сохранить снимок экрана" : "Could not save the screenshot")
                           : SavedNotice(path);
    noticeLeft_ = kNoticeSeconds;
}

}  // namespace rb
