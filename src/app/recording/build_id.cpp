/*
 * Exposes RAGBRAWL_BUILD_ID to the program as a string view.
 */
#include "app/recording/build_id.h"

#include "ragbrawl_build_id.h"

namespace rb {

std::string_view BuildId() {
    return RAGBRAWL_BUILD_ID;
}

}  // namespace rb
