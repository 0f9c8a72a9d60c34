# Fills SEEDS_DIR/<target> with the files of the built template folder SYSTEM_DIR that each fuzz
# target reads: tree lists, INI files, texts and the smaller pictures; KEPT_DIR is corpus/.
file(REMOVE_RECURSE "${SEEDS_DIR}")

function(take target)
  file(MAKE_DIRECTORY "${SEEDS_DIR}/${target}")
  foreach(pattern IN LISTS ARGN)
    file(GLOB found "${SYSTEM_DIR}/${pattern}")
    foreach(file IN LISTS found)
      file(SIZE "${file}" size)
      # Large pictures only slow the fuzzer down; the small ones hold every format.
      if(size LESS 20000)
        file(COPY "${file}" DESTINATION "${SEEDS_DIR}/${target}")
      endif()
    endforeach()
  endforeach()
endfunction()

take(fuzz_tree_list "*.txt" "*.fps")
take(fuzz_ini "*.ini" "*.fps")
take(fuzz_text "*.txt" "*.ini" "*.fps")
take(fuzz_picture "*.png" "*.gif" "*.jpg" "Стена.bmp" "Маска_Враг.bmp")
# Maps are not among the templates: these read the maps kept in corpus/, the lines target those
# of both map targets.
take(fuzz_map_file)
take(fuzz_level)
take(fuzz_map_lines)
file(GLOB kept_maps "${KEPT_DIR}/fuzz_map_file/*" "${KEPT_DIR}/fuzz_level/*")
file(COPY ${kept_maps} DESTINATION "${SEEDS_DIR}/fuzz_map_lines")
