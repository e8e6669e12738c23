# Plants includes in small source trees and runs the layer check on each: every form of a wrong
# include (quoted, angle-bracketed, relative; across areas and across layers) must fail naming
# the file and line, and a tree of right includes must pass.
# Usage: cmake -DCHECK=<check_layers.cmake> -DWORK=<scratch folder> -P check_layers_test.cmake
cmake_policy(VERSION 3.16)

# Each case: name | planted file under src/ | its third line | whether the check passes.
set(cases
    "right_includes|game/body/planted.cpp|#include \"../level/enums.h\"|pass"
    "relative_below|game/fighters/planted.cpp|#include \"../../game/body/../level/enums.h\"|pass"
    "quoted_area_above|game/body/planted.cpp|#include \"game/fighters/player.h\"|fail"
    "angled_area_above|game/body/planted.cpp|#include <game/fighters/player.h>|fail"
    "relative_area_above|game/body/planted.cpp|#include \"../fighters/player.h\"|fail"
    "spaced_directive|game/body/planted.cpp|  #  include \"game/fighters/player.h\"|fail"
    "quoted_layer_above|game/body/planted.cpp|#include \"content/thing.h\"|fail"
    "angled_layer_above|engine/core/planted.cpp|#include <game/level/enums.h>|fail"
    "relative_layer_above|engine/core/planted.cpp|#include \"../../game/level/enums.h\"|fail"
    "area_not_in_order|game/unlisted/planted.cpp|#include \"engine/core/base.h\"|fail"
    "inside_own_subfolder|game/fighters/hands/planted.cpp|#include \"../player.h\"|pass"
    "subfolder_below|game/fighters/planted.cpp|#include \"game/body/parts/limb.h\"|pass"
    "from_subfolder_area_above|game/body/parts/planted.cpp|#include \"game/fighters/player.h\"|fail"
    "into_subfolder_area_above|game/body/planted.cpp|#include \"game/fighters/hands/grip.h\"|fail")

set(failed "")
foreach(case ${cases})
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 name)
    list(GET fields 1 planted)
    list(GET fields 2 include_line)
    list(GET fields 3 expected)
    set(tree "${WORK}/${name}")
    file(REMOVE_RECURSE "${tree}")
    file(WRITE "${tree}/src/engine/core/base.h" "#pragma once\n")
    file(WRITE "${tree}/src/game/level/enums.h" "#pragma once\n#include \"engine/core/base.h\"\n")
    file(WRITE "${tree}/src/game/fighters/player.h" "#pragma once\n#include \"game/level/enums.h\"\n")
    # Folders inside an area belong to it.
    file(WRITE "${tree}/src/game/body/parts/limb.h" "#pragma once\n#include \"../../level/enums.h\"\n")
    file(WRITE "${tree}/src/game/fighters/hands/grip.h" "#pragma once\n#include \"game/fighters/player.h\"\n")
    file(WRITE "${tree}/src/content/thing.h" "#pragma once\n#include <vector>\n")
    file(WRITE "${tree}/src/${planted}" "// Planted.\n#include <vector>\n${include_line}\n")
    execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${tree} -P "${CHECK}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(REGEX REPLACE "[ \n]+" " " output "${output}")
    if(expected STREQUAL "pass" AND NOT result EQUAL 0)
        string(APPEND failed "\n  ${name}: the check failed a right tree: ${output}")
    elseif(expected STREQUAL "fail")
        if(result EQUAL 0)
            string(APPEND failed "\n  ${name}: the check passed '${include_line}'")
        elseif(name STREQUAL "area_not_in_order")
            if(NOT output MATCHES "src/game/unlisted/planted.cpp: its folder game/unlisted is not in game_areas")
                string(APPEND failed "\n  ${name}: the failure does not name the folder: ${output}")
            endif()
        elseif(NOT output MATCHES "src/${planted}:3: ")
            string(APPEND failed "\n  ${name}: the failure does not name src/${planted}:3: ${output}")
        endif()
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "The layer check misjudged:${failed}")
endif()
