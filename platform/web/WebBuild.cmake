# The browser build, included by the top-level CMakeLists.txt under the `web` preset: the web host,
# the game compiled to WebAssembly (game.js + game.wasm), and the site around it in build/web/site:
# the page, the SQLite WebAssembly build from npm, and the content packed for phones from a native
# build's staged tree (tools/web/pack_content.py).
set(STARSHOP_SITE ${CMAKE_BINARY_DIR}/site)
set(STARSHOP_PAGE ${CMAKE_SOURCE_DIR}/platform/web/page)

# The GPU renderer compiled for WebGL 2 (OpenGL ES 3.0 in the browser): emscripten's own GL layer,
# no ports.
starshop_library(platform_gl platform/gl LINKS platform platform_soft)
starshop_library(platform_web platform/web LINKS platform platform_soft platform_gl)
# The scene table and the persistent object; the command line, scripts and the desktop's store
# checks stay native.
starshop_library(app app
  FILES BackGesture.cpp BackGesture.h GalleryPageBuilder.cpp GalleryPageBuilder.h ObjectPoint.cpp ObjectPoint.h
        PersistentObject.cpp PersistentObject.h Scenes.cpp Scenes.h StateDump.cpp StateDump.h TouchTarget.cpp
        TouchTarget.h
  LINKS platform platform_web platform_soft platform_gl ui audio ads story_data events_data gallery_data core work_data widgets settings
        story events gallery home work tutorial)

add_executable(starshop app/main_web.cpp)
target_link_libraries(starshop PRIVATE ${STARSHOP_LIBRARIES} nlohmann_json::nlohmann_json)
# Into the build's own files (build/web/pack/build), which the packer puts into the site under the
# build's id (tools/web/stamp_build.py).
set(STARSHOP_STAGE ${CMAKE_BINARY_DIR}/pack/build)
set_target_properties(starshop PROPERTIES OUTPUT_NAME game SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${STARSHOP_STAGE})
target_link_options(starshop PRIVATE
  -sENVIRONMENT=web
  -sMODULARIZE=1 -sEXPORT_NAME=createStarshop
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_starshop_query,_starshop_face_arrived
  -sEXPORTED_RUNTIME_METHODS=FS,ccall
  -sFORCE_FILESYSTEM=1
  -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=2
  # SHELL: keeps each flag with its file (CMake folds repeated options into one).
  "SHELL:--pre-js ${STARSHOP_PAGE}/host.js"
  "SHELL:--pre-js ${STARSHOP_PAGE}/transfer.js")
set_property(TARGET starshop APPEND PROPERTY LINK_DEPENDS ${STARSHOP_PAGE}/host.js ${STARSHOP_PAGE}/transfer.js)

# The page, the store's SQLite build and the packed content, beside game.js.
find_program(STARSHOP_HOST_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(STARSHOP_SQLITE_WASM ${CMAKE_SOURCE_DIR}/node_modules/@sqlite.org/sqlite-wasm/sqlite-wasm/jswasm)
# Runs at every build; the packer itself redoes only what changed.
add_custom_target(site ALL
  COMMAND ${STARSHOP_HOST_PYTHON} ${CMAKE_SOURCE_DIR}/tools/web/pack_content.py
          --content ${STARSHOP_NATIVE_CONTENT} --page ${STARSHOP_PAGE} --sqlite ${STARSHOP_SQLITE_WASM}
          --site ${STARSHOP_SITE} --stage ${STARSHOP_STAGE} --work ${CMAKE_BINARY_DIR}/pack
  COMMENT "Packing the content and the page for the browser"
  VERBATIM)
add_dependencies(site starshop)
# The software renderer's pixel loops in WebAssembly SIMD (about a fifth off the busy work frame
# here). Browsers without it (Safari before 16.4, Chrome before 91) cannot start the game.
target_compile_options(platform_soft PRIVATE -msimd128)
