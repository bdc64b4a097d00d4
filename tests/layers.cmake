# The layer order of the game's folders, lowest first (SPADES_MODULES): a folder includes only
# from itself and the folders before it. An include allowed to cross the order anyway is listed
# here in layer_FOLDER_exceptions, as "source>header" with a comment saying why it may.

# None for the engine: it declares what it asks of the table's views (the bid bubbles, South's
# hint highlight, the teams' intro) and the table scene hands it the table's own.
set(layer_engine_exceptions)

# One test per folder: FOLDER_includes_nothing_above_it.
function(spades_add_layer_checks)
  set(below "")
  foreach(module IN LISTS SPADES_MODULES)
    list(PREPEND below ${module})
    list(JOIN below "|" allowed)
    list(JOIN layer_${module}_exceptions "," except)
    add_test(NAME ${module}_includes_nothing_above_it
      COMMAND "${CMAKE_COMMAND}" -DROOT=${CMAKE_SOURCE_DIR} -DDIR=${CMAKE_SOURCE_DIR}/${module}
        "-DALLOWED=${allowed}" "-DEXCEPT=${except}" -P "${CMAKE_SOURCE_DIR}/tests/check_layer.cmake")
    set_tests_properties(${module}_includes_nothing_above_it PROPERTIES LABELS unit)
  endforeach()
endfunction()
