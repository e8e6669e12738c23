#include "engine/ui/text_metrics.h"

namespace rb {
namespace {
constexpr float kEstimatedAdvance = 0.5f;
constexpr float kEstimatedLineHeight = 1.2f;

const TextMetrics*& Installed() {
    static const TextMetrics* metrics = nullptr;
    return metrics;
}
}  // namespace

const TextMetrics& TextMetrics::Current() {
    static const EstimatedTextMetrics estimate;
    const TextMetrics* installed = Installed();
    return installed ? *installed : estimate;
}

void TextMetrics::Use(const TextMetrics* metrics) { Installed() = metrics; }

int CountCodePoints(std::string_view utf8) {
    int count = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

float EstimatedTextMetrics::LineWidth(std::string_view utf8, float fontSize) const {
    return static_cast<float>(CountCodePoints(utf8)) * kEstimatedAdvance * fontSize;
}

float EstimatedTextMetrics::LineHeight(float fontSize) const { return kEstimatedLineHeight * fontSize; }

}  // namespace rb
