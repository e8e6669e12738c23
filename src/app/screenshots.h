#pragma once
// F12 (or the key bound to screenshots) saves the frame as a PNG in the pictures folder and shows a
// short notice over the game for a few seconds; the notice itself is never in the picture.
#include <filesystem>
#include <string>

#include "engine/core/math.h"
#include "engine/render/render_backend.h"

namespace rb {

class RenderBackend;

class Screenshots {
public:
    static constexpr float kNoticeSeconds = 2.5f;

    explicit Screenshots(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Call after the scene is drawn and before the frame is presented: takes the picture when the
    // key went down in this frame, then draws the notice while it lasts.
    void AfterDraw(RenderBackend& backend, float realDelta);
    // Where a notice of `text` is drawn on a picture of `size`, in screen pixels from the bottom.
    static Rect NoticeArea(PixelSize size, const std::string& text);
    // The notice after a picture saved into `folder`, in the user's language.
    static std::string SavedNotice(const std::string& path);
    // The last notice's text; empty once it has gone.
    const std::string& notice() const { return notice_; }

private:
    void Take(RenderBackend& backend);

    std::filesystem::path folder_;
    std::string notice_;
    float noticeLeft_ = 0;
};

}  // namespace rb
