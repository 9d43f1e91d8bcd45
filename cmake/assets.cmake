# The target `assets` fills <build>/assets with the picture pack, the font and the sounds.
find_program(NODE node REQUIRED)

set(unpacked "${PROJECT_BINARY_DIR}/assets/unpacked.stamp")
add_custom_command(
    OUTPUT "${unpacked}"
    COMMAND "${NODE}" "${PROJECT_SOURCE_DIR}/tools/unpack_assets.mjs" "${PROJECT_BINARY_DIR}/assets"
    COMMAND "${CMAKE_COMMAND}" -E touch "${unpacked}"
    DEPENDS tools/unpack_assets.mjs package-lock.json
    COMMENT "Unpacking the pictures and the font"
    VERBATIM)
add_custom_target(assets ALL DEPENDS "${unpacked}")

include("${CMAKE_CURRENT_LIST_DIR}/sounds.cmake" OPTIONAL)
if(TARGET sounds)
    add_dependencies(assets sounds)
endif()

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS assets/settings.json)
file(READ assets/settings.json default_settings)
file(CONFIGURE OUTPUT generated/default_settings.inc CONTENT "R\"json(@default_settings@)json\"\n" @ONLY)
