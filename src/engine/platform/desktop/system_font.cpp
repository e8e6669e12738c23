/*
 * Turns a font family name into the bytes of a font file: fontconfig names the file, then
 * ReadBoundedFile loads it within the font limit. Both failures are logged and give an empty
 * vector.
 */
#include "engine/platform/system_font.h"

#include <fontconfig/fontconfig.h>

#include <optional>

#include "engine/core/log.h"
#include "engine/platform/bounded_file.h"

namespace rb {
namespace {

std::string MatchFontFile(const std::string& family) {
    if (!FcInit()) return {};
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!pattern) {
        FcFini();
        return {};
    }
    // FcFontMatch needs both substitutions done first; it then picks the closest font, which may
    // be of another family than the one asked for.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string path;
    FcChar8* file = nullptr;
    // `file` points into `match`, so the path is copied out before the pattern is destroyed.
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
        path = reinterpret_cast<char*>(file);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    FcFini();  // the file name is all we need; fontconfig's caches would outlive us otherwise
    return path;
}

}  // namespace

std::vector<uint8_t> LoadSystemFont(const std::string& family) {
    const std::string path = MatchFontFile(family);
    if (path.empty()) {
        Log::Error("No font file found for \"{0}\"", family);
        return {};
    }
    std::string refusal;
    const std::optional<std::string> bytes = ReadBoundedFile(path, FileLimits::kFont, refusal);
    if (!bytes) {
        Log::Error("The font file {0} for \"{1}\" {2}", path, family, refusal);
        return {};
    }
    return {bytes->begin(), bytes->end()};
}

}  // namespace rb
