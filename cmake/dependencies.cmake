find_package(PkgConfig REQUIRED)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle)
pkg_check_modules(UUID REQUIRED IMPORTED_TARGET uuid)

set(font_folders /usr/share/fonts/truetype/quicksand /usr/share/fonts/truetype/dejavu)
find_file(FONT_MAIN Quicksand-Medium.ttf PATHS ${font_folders} REQUIRED)
find_file(FONT_MAIN_BOLD Quicksand-Bold.ttf PATHS ${font_folders} REQUIRED)
find_file(FONT_FALLBACK DejaVuSans.ttf PATHS ${font_folders} REQUIRED)
find_file(FONT_FALLBACK_BOLD DejaVuSans-Bold.ttf PATHS ${font_folders} REQUIRED)

# Feature macros that SDL's own dependencies ask for; they would rule out the shared precompiled header.
set_property(TARGET PkgConfig::SDL PROPERTY INTERFACE_COMPILE_OPTIONS "")
