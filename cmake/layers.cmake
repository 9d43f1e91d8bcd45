# quillon_layer(NAME PUBLIC libraries... [PRIVATE libraries...]) makes the library quillon_NAME of src/NAME.
function(quillon_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${name}/*.cpp")
    add_library(quillon_${name} STATIC ${sources})
    target_include_directories(quillon_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(quillon_${name} ${ARGN})
endfunction()
