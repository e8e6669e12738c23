#include "engine/platform/system_font.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/platform/bounded_file.h"

namespace rb {

// Browsers lend no font files: the build bundles each family as /fonts/<family without spaces>.ttf.
std::vector<uint8_t> LoadSystemFont(const std::string& family) {
    std::string name = family;
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    const std::string path = "/fonts/" + name + ".ttf";
    std::string refusal;
    const std::optional<std::string> bytes = ReadBoundedFile(path, FileLimits::kFont, refusal);
    if (!bytes) {
        Log::Error("The bundled font file {0} for \"{1}\" {2}", path, family, refusal);
        return {};
    }
    return {bytes->begin(), bytes->end()};
}

}  // namespace rb
