# Writes the build's identity (version, source commit, and whether the sources differ from it) into
# OUT, touching the file only when it changed: a recording names the build that made it.
execute_process(COMMAND git -C "${SOURCE_DIR}" rev-parse --short=12 HEAD
    OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
if(failed OR commit STREQUAL "")
    set(commit "unknown")
else()
    execute_process(COMMAND git -C "${SOURCE_DIR}" diff --quiet HEAD -- src assets
        RESULT_VARIABLE changed ERROR_QUIET)
    if(changed)
        string(APPEND commit "-changed")
    endif()
endif()
set(text "#define RAGBRAWL_BUILD_ID \"${VERSION}+${commit}\"\n#define RAGBRAWL_SOURCE_COMMIT \"${commit}\"\n")
if(EXISTS "${OUT}")
    file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
    file(WRITE "${OUT}" "${text}")
endif()
