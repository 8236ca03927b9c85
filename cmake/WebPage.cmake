# The page: the game's wasm and its glue, the assets as one preloaded bundle, the page's own
# script and services, all in GGP_WEB_PAGE_DIR.
add_executable(ghoulglam_web app/web_main.cpp app/GameEntry.cpp app/web/WebHostBridge.cpp)
target_link_libraries(ghoulglam_web PRIVATE game platform)
target_include_directories(ghoulglam_web PRIVATE ${CMAKE_SOURCE_DIR})
set(GGP_WEB_SERVICES ${CMAKE_SOURCE_DIR}/web/ggp-services.js)
# ASYNCIFY: the browser decodes pictures only asynchronously, and the engine asks for them
# synchronously; its stack outgrows the default while a frame is suspended.
target_link_options(ghoulglam_web PRIVATE
  -sENVIRONMENT=web -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=1048576
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=262144
  -sFORCE_FILESYSTEM=1 "-sEXPORTED_RUNTIME_METHODS=['ccall','FS']" "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']"
  --js-library ${GGP_WEB_SERVICES})
set_target_properties(ghoulglam_web PROPERTIES OUTPUT_NAME ghoulglam SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${GGP_WEB_PAGE_DIR} LINK_DEPENDS ${GGP_WEB_SERVICES})
if(GGP_WEB_TEST)
  target_compile_definitions(ghoulglam_web PRIVATE GGP_WEB_TEST)
  set(GGP_WEB_TEST_SCRIPT "<script src=\"ggp-test-hook.js\"></script>\n")
  configure_file(web/ggp-test-hook.js ${GGP_WEB_PAGE_DIR}/ggp-test-hook.js COPYONLY)
else()
  set(GGP_WEB_TEST_SCRIPT "")
endif()
configure_file(web/index.html ${GGP_WEB_PAGE_DIR}/index.html @ONLY)
configure_file(web/ggp-page.js ${GGP_WEB_PAGE_DIR}/ggp-page.js COPYONLY)
configure_file(web/ggp-gate.js ${GGP_WEB_PAGE_DIR}/ggp-gate.js COPYONLY)

# The generated assets, then the repository's hand-made ones over them, into one bundle the
# page preloads into /assets (and keeps in the browser's IndexedDB for the next visit, until
# the bundle changes).
file(GLOB_RECURSE GGP_WEB_ASSET_FILES CONFIGURE_DEPENDS ${GGP_WEB_ASSETS}/* ${CMAKE_SOURCE_DIR}/assets/*)
list(FILTER GGP_WEB_ASSET_FILES EXCLUDE REGEX "/\\.recipes/|/launcher/|contact-sheet\\.png$|/README\\.md$")
set(stage ${CMAKE_BINARY_DIR}/asset-stage)
add_custom_command(OUTPUT ${GGP_WEB_PAGE_DIR}/assets.data ${GGP_WEB_PAGE_DIR}/assets.js
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${GGP_WEB_ASSETS} ${stage}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${stage}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}/.recipes ${stage}/contact-sheet.png ${stage}/README.md ${stage}/launcher
  COMMAND python3 ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py ${GGP_WEB_PAGE_DIR}/assets.data
          --preload ${stage}@/assets --js-output=${GGP_WEB_PAGE_DIR}/assets.js --no-heap-copy --use-preload-cache >/dev/null
  DEPENDS ${GGP_WEB_ASSET_FILES}
  COMMENT "Bundling the assets for the page")
add_custom_target(web_assets ALL DEPENDS ${GGP_WEB_PAGE_DIR}/assets.data)
