#include "engine/platform/system_font.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"

namespace rb {

// Browsers lend no font files: the build bundles each family as /fonts/<family without spaces>.ttf.
std::vector<uint8_t> LoadSystemFont(const std::string& family) {
    std::string name = family;
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    const std::string path = "/fonts/" + name + ".ttf";
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("No bundled font file {0} for \"{1}\"", path, family);
        return {};
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace rb
