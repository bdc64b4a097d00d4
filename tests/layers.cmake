# The layer order of the game's folders, lowest first (SPADES_MODULES): a folder includes only
# from itself and the folders before it. The includes that cross the order anyway are listed
# here by folder, each as "source>header" with a comment saying why it may.

# The engine drives a table view directly: the controller plays the start animation.
set(layer_engine_exceptions
  engine/spades.cpp>table/spades_start_anim_handler.h)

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
