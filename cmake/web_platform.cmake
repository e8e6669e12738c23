# Browsers: Emscripten, with the libraries scripts/build-web-deps.sh built from Debian's sources
# into RAGBRAWL_WEB_DEPS. Tests and benchmarks stay on the desktop; the browser test drives the page.
set(RAGBRAWL_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH "Where the web dependencies are")
set(RAGBRAWL_WEB_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" CACHE FILEPATH "The bundled font")
# The page carries only the font's letters it can need: the game's texts (English, Russian, their
# punctuation, arrows, shapes) and room for names in Latin-based languages. A fifth of the download.
set(RAGBRAWL_WEB_FONT_LETTERS "U+0020-007E,U+00A0-017F,U+0400-04FF,U+2000-206F,U+20AC,U+2190-21FF,U+2212,U+25A0-25FF,U+2660-2667,U+FFFD")
find_program(PYFTSUBSET pyftsubset REQUIRED)
set(RAGBRAWL_WEB_FONT_SUBSET "${CMAKE_BINARY_DIR}/fonts/DejaVuSans.ttf")
add_custom_command(OUTPUT ${RAGBRAWL_WEB_FONT_SUBSET}
    COMMAND ${PYFTSUBSET} ${RAGBRAWL_WEB_FONT} --unicodes=${RAGBRAWL_WEB_FONT_LETTERS} --notdef-outline
        --output-file=${RAGBRAWL_WEB_FONT_SUBSET}
    DEPENDS ${RAGBRAWL_WEB_FONT}
    COMMENT "Keeping the font's letters the page needs")
add_custom_target(ragbrawl_web_font DEPENDS ${RAGBRAWL_WEB_FONT_SUBSET})
set(RAGBRAWL_TESTS OFF CACHE BOOL "" FORCE)
# Emscripten searches no system folders; stb's headers (Debian's libstb-dev) suit every platform.
set(STB_INCLUDE_DIR "/usr/include/stb" CACHE PATH "Where stb's headers are")
list(APPEND CMAKE_FIND_ROOT_PATH "${RAGBRAWL_WEB_DEPS}")
list(APPEND CMAKE_PREFIX_PATH "${RAGBRAWL_WEB_DEPS}")

# A phone downloads the page: optimised for size, at compile and link time (the figures are in the
# README's browser section: the download shrinks and the frame's work stays well inside its budget).
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG")
add_link_options(-Os)

# The game throws; Emscripten turns exceptions off unless asked, at compile and at link time.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# libc++ 13 has only the experimental coroutines clang 14 calls deprecated; EM_ASM's JavaScript
# names its arguments $0, $1.
add_compile_options(-Wno-deprecated-experimental-coroutine -Wno-dollar-in-identifier-extension)

# Emscripten's own sysroot offers an SDL2 that would fetch its sources: only ours is wanted.
foreach(package SDL2 SDL2_ttf box2d)
    find_package(${package} CONFIG REQUIRED PATHS "${RAGBRAWL_WEB_DEPS}/lib/cmake" NO_DEFAULT_PATH)
endforeach()

add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES IMPORTED_LOCATION "${RAGBRAWL_WEB_DEPS}/lib/libsqlite3.a"
    INTERFACE_INCLUDE_DIRECTORIES "${RAGBRAWL_WEB_DEPS}/include")
# Header-only here, so no library of fmt needs building.
add_library(fmt::fmt INTERFACE IMPORTED)
set_target_properties(fmt::fmt PROPERTIES INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY
    INTERFACE_INCLUDE_DIRECTORIES "${RAGBRAWL_WEB_DEPS}/include")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${RAGBRAWL_WEB_DEPS}/include")
add_library(CLI11::CLI11 INTERFACE IMPORTED)
set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${RAGBRAWL_WEB_DEPS}/include")

# OpenAL and the lasting file storage come with Emscripten itself.
add_library(ragbrawl_web_runtime INTERFACE)
target_link_options(ragbrawl_web_runtime INTERFACE -lopenal -lidbfs.js)
set(PLATFORM_LIBRARIES SDL2_ttf::SDL2_ttf-static SDL2::SDL2-static ragbrawl_web_runtime)
set(RAGBRAWL_ASSETS_DIR "/assets")

# Links `target` as the page's script and puts the page beside it: index.html, <target>.js,
# .wasm, and .data with the assets and the font.
function(ragbrawl_web_page target)
    set(web "${CMAKE_SOURCE_DIR}/web")
    set_target_properties(${target} PROPERTIES SUFFIX ".js")
    target_link_options(${target} PRIVATE
        -sALLOW_MEMORY_GROWTH=1
        -sMAX_WEBGL_VERSION=2
        "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/sdl_js_funcs.json"
        "SHELL:--pre-js ${web}/pre.js"
        "SHELL:--pre-js ${web}/frame_budget.js"
        "SHELL:--js-library ${web}/pixel_ratio.js"
        "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
        "SHELL:--preload-file ${RAGBRAWL_WEB_FONT_SUBSET}@/fonts/DejaVuSans.ttf")
    add_dependencies(${target} ragbrawl_web_font)
    file(GLOB_RECURSE assets CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${web}/pre.js" "${web}/pixel_ratio.js" "${web}/frame_budget.js" "${web}/sdl_js_funcs.json" ${RAGBRAWL_WEB_FONT_SUBSET} ${assets})
    configure_file("${web}/index.html" "${CMAKE_CURRENT_BINARY_DIR}/index.html" COPYONLY)
    configure_file("${web}/manifest.webmanifest" "${CMAKE_CURRENT_BINARY_DIR}/manifest.webmanifest" COPYONLY)
    file(COPY "${web}/icons" DESTINATION "${CMAKE_CURRENT_BINARY_DIR}")
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -DWEB=${CMAKE_CURRENT_BINARY_DIR} -DWORKER=${web}/service-worker.js
            -DBUILD_ID_HEADER=${CMAKE_BINARY_DIR}/generated/ragbrawl_build_id.h -P ${CMAKE_SOURCE_DIR}/cmake/web_offline.cmake
        COMMENT "Naming the offline cache and precompressing the page")
endfunction()
