# Fails when a source under src/ includes what stands above it: a layer above its own
# (engine < game < content < app), or inside game an area above its own in game_areas.
# Every include, quoted or angle-bracketed, is resolved to its file first (next to the including
# file, then under src/), so "../../game/x.h" is judged like "game/x.h"; what resolves to no file
# under src/ (the standard library, other libraries) is not ours to judge.
# Run as a build step, so a wrong include stops the build before anything compiles; also run by
# the tests on planted trees. Usage: cmake -DSOURCE_DIR=<checkout> -P check_layers.cmake
cmake_policy(VERSION 3.16)
set(layers engine game content app)
# The areas of src/game, bottom to top; each may use those below it. The reasons, one line per
# area, are in docs/architecture.md.
set(game_areas
    profile    # the player's saved profile: plain data on disk
    level      # the vocabulary: enums, constants, item catalogue, words, LevelState, the event bus
    input      # what the devices say: key bindings, game actions, sticks, on-screen controls
    settings   # the user's preferences, key bindings among them
    effects    # sound, blood, particles, shakes and fades that anything in play may set off
    body       # a ragdoll: parts, muscles, health, hit rules, trigger relays
    animation  # poses that steer a body's muscles
    fighters   # a fighter: body, animation, behaviour, its parts' hits, the weapons in its hands
    terrain    # breakable tile ground, where a fighter may stand, what breaks it
    explosives # blasts: TNT, bottles, their push
    flow       # a level's run: GameManager, missions and their tasks, world bounds, the camera
    ai         # zombies that hunt the level's fighters and come back through its enemy template
    control    # the user's hand on the level: dragging, the palette, a fighter's weapon keys
    replay     # recording, instant replay, challenge codes
    services   # adverts and the version check
    interface  # menus, store, panels, the in-level interface
    statics    # resets every area's statics between runs
)
set(failures "")
set(src "${SOURCE_DIR}/src")

# Sets out_layer and out_area (empty outside game or in no folder of it) for a path under src/;
# a folder inside an area belongs to that area.
function(place_of path)
    file(RELATIVE_PATH relative "${src}" "${path}")
    string(REPLACE "/" ";" parts "${relative}")
    list(GET parts 0 layer)
    set(area "")
    list(LENGTH parts depth)
    if(layer STREQUAL "game" AND depth GREATER 2)
        list(GET parts 1 area)
    endif()
    set(out_layer "${layer}" PARENT_SCOPE)
    set(out_area "${area}" PARENT_SCOPE)
endfunction()

# Sets out_line to the number of the first line of source that reads text.
function(line_of source text)
    file(READ "${source}" content)
    string(FIND "${content}" "${text}" at)
    string(SUBSTRING "${content}" 0 ${at} before)
    string(REGEX MATCHALL "\n" breaks "${before}")
    list(LENGTH breaks count)
    math(EXPR line "${count} + 1")
    set(out_line ${line} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources "${src}/*.h" "${src}/*.cpp")
foreach(source ${sources})
    place_of("${source}")
    set(from_layer "${out_layer}")
    set(from_area "${out_area}")
    list(FIND layers "${from_layer}" from_rank)
    if(from_rank EQUAL -1)
        continue()
    endif()
    file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
    if(from_area)
        list(FIND game_areas "${from_area}" from_area_rank)
        if(from_area_rank EQUAL -1)
            string(APPEND failures "\n  ${shown}: its folder game/${from_area} is not in game_areas")
            continue()
        endif()
    endif()
    get_filename_component(folder "${source}" DIRECTORY)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
    foreach(include_line ${includes})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*" "\\1" name "${include_line}")
        set(target "")
        foreach(base "${folder}" "${src}")
            get_filename_component(candidate "${name}" ABSOLUTE BASE_DIR "${base}")
            if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
                set(target "${candidate}")
                break()
            endif()
        endforeach()
        if(NOT target)
            continue()
        endif()
        file(RELATIVE_PATH target_in_src "${src}" "${target}")
        if(target_in_src MATCHES "^\\.\\./")
            continue()
        endif()
        place_of("${target}")
        list(FIND layers "${out_layer}" to_rank)
        set(reason "")
        if(to_rank GREATER from_rank)
            set(reason "${from_layer} includes ${out_layer}, a layer above it (engine < game < content < app)")
        elseif(from_area AND out_area AND NOT from_area STREQUAL out_area)
            list(FIND game_areas "${out_area}" to_area_rank)
            if(to_area_rank GREATER from_area_rank)
                set(reason "game/${from_area} includes game/${out_area}, an area above it in game_areas")
            endif()
        endif()
        if(reason)
            line_of("${source}" "${include_line}")
            string(APPEND failures "\n  ${shown}:${out_line}: ${include_line}  (${reason})")
        endif()
    endforeach()
endforeach()
if(failures)
    message(FATAL_ERROR "Includes against the layers and the order of game's areas (cmake/check_layers.cmake); "
                        "move the code down or pass what it needs from above:${failures}")
endif()
