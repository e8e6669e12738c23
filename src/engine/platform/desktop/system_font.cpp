/*
 * Asks fontconfig for the file that best matches a family name and reads that file into memory.
 * fontconfig is started and shut down inside each lookup, so only the path passes from
 * MatchFontFile() to LoadSystemFont().
 */
#include "engine/platform/system_font.h"

#include <fontconfig/fontconfig.h>

#include <fstream>
#include <iterator>

#include "engine/core/log.h"

namespace rb {
namespace {

std::string MatchFontFile(const std::string& family) {
    if (!FcInit()) return {};
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!pattern) {
        FcFini();
        return {};
    }
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // A family that is not installed usually still gets the nearest font, so a result does not
    // prove that the name matched.
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string path;
    FcChar8* file = nullptr;
    // The string belongs to match, so it is copied before the patterns are destroyed.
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
    std::ifstream file(path, std::ios::binary);
    if (path.empty() || !file) {
        Log::Error("No font file found for \"{0}\"", family);
        return {};
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace rb
