/*
 * Keeps painters in one process-wide list, in order of first registration; nothing is painted
 * here.
 */
#include "engine/render/picture_catalog.h"

namespace rb {
namespace {
std::vector<PictureCatalog::Entry>& Catalog() {
    // Created on first use, so registering during static initialisation works.
    static std::vector<PictureCatalog::Entry> entries;
    return entries;
}
}  // namespace

void PictureCatalog::Register(std::string name, Painter paint) {
    for (Entry& entry : Catalog())
        if (entry.name == name) {
            // The entry keeps its place in the list.
            entry.paint = std::move(paint);
            return;
        }
    Catalog().push_back({std::move(name), std::move(paint)});
}

const std::vector<PictureCatalog::Entry>& PictureCatalog::Entries() {
    return Catalog();
}

void PictureCatalog::Clear() {
    Catalog().clear();
}

}  // namespace rb
