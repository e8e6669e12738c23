# After the page's link: the service worker with its cache named after the build (the build id and
# a hash of the files it keeps), and each file precompressed beside itself for hosts that serve
# .br and .gz. Run with -DWEB=<page folder> -DWORKER=<service-worker.js> -DBUILD_ID_HEADER=<header>.
file(STRINGS ${BUILD_ID_HEADER} id_line REGEX "RAGBRAWL_BUILD_ID")
string(REGEX REPLACE ".*\"(.*)\".*" "\\1" build_id "${id_line}")
set(kept index.html ragbrawl.js ragbrawl.wasm ragbrawl.data manifest.webmanifest icons/192.png icons/512.png)
set(hashes "")
foreach(name ${kept})
    file(SHA256 ${WEB}/${name} hash)
    string(APPEND hashes ${hash})
endforeach()
string(SHA256 files_hash "${hashes}")
string(SUBSTRING ${files_hash} 0 12 files_hash)
set(CACHE_NAME "ragbrawl-${build_id}-${files_hash}")
configure_file(${WORKER} ${WEB}/service-worker.js @ONLY)

find_program(BROTLI brotli REQUIRED)
find_program(GZIP gzip REQUIRED)
foreach(name index.html ragbrawl.js ragbrawl.wasm ragbrawl.data manifest.webmanifest service-worker.js)
    execute_process(COMMAND ${GZIP} -9 -n -k -f ${WEB}/${name} COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${BROTLI} -q 11 -f -k ${WEB}/${name} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
