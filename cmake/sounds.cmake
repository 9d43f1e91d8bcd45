# The target `sounds`: assets/sounds/correct-answer.txt becomes "Correct Answer.wav", and so on.
find_program(NODE_EXECUTABLE NAMES node nodejs REQUIRED)

function(quillon_add_sounds)
    set(synthesiser "${PROJECT_SOURCE_DIR}/tools/synthesise.mjs")
    set(folder "${PROJECT_BINARY_DIR}/assets/sounds")
    set(clips "")
    foreach(name IN LISTS ARGN)
        string(TOLOWER "${name}" stem)
        string(REPLACE " " "-" stem "${stem}")
        set(description "${PROJECT_SOURCE_DIR}/assets/sounds/${stem}.txt")
        add_custom_command(
            OUTPUT "${folder}/${name}.wav"
            COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
            COMMAND "${NODE_EXECUTABLE}" "${synthesiser}" "${description}" "${folder}/${name}.wav"
            DEPENDS "${synthesiser}" "${description}"
            COMMENT "Synthesising ${name}"
            VERBATIM)
        list(APPEND clips "${folder}/${name}.wav")
    endforeach()
    add_custom_target(sounds ALL DEPENDS ${clips})
endfunction()

quillon_add_sounds(
    "Animal Tap"
    "Breaking Glass"
    "Breaking Glasses"
    "Breaking The Eggs"
    "Correct Answer"
    "Level Completion"
    "Level Fail"
    "Loose Life"
    "Music")
