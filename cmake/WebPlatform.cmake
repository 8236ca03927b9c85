# The web build (emscripten): the engine's services come from the browser (the `web/` folders
# of the engine and the page's own script in web/), since emscripten's ports (SDL, FreeType)
# are downloads this build does without.
option(GGP_WEB_TEST "Give the page the scripted-run hook of the browser tests" OFF)
set(GGP_WEB_ASSETS "${CMAKE_SOURCE_DIR}/build/release/assets" CACHE PATH "The generated assets the page bundles")
set(GGP_WEB_PAGE_DIR "${CMAKE_BINARY_DIR}/page" CACHE PATH "Where the page is put together")

# The script and option readers catch the exceptions of bad numbers.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

add_library(ggp_platform_libraries INTERFACE)
set(GGP_SOUND_LIBRARIES)
set(GGP_RENDER_LIBRARIES ggp_platform_libraries)
set(GGP_DESKTOP_ONLY "/(sdl|desktop|sandbox|hosted|services|android)/")
