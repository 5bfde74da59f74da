# Builds small throwaway trees, each with one include against the layer order, and expects the
# layer check to refuse each with a message naming the include; a tree of allowed includes passes.
function(layer_tree name)
  file(REMOVE_RECURSE ${WORK}/${name})
  foreach(entry IN LISTS ARGN)
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 0 file)
    list(GET pair 1 include)
    file(WRITE ${WORK}/${name}/${file} "// fixture\n#include \"${include}\"\n")
  endforeach()
endfunction()

function(expect_check name should_fail expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -DLAYER_ROOT=${WORK}/${name} -P ${CHECK_SCRIPT}
                  RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
  if(should_fail AND result EQUAL 0)
    message(FATAL_ERROR "${name}: the layer check accepted a wrong include")
  endif()
  if(NOT should_fail AND NOT result EQUAL 0)
    message(FATAL_ERROR "${name}: the layer check refused allowed includes:\n${errors}")
  endif()
  string(REPLACE "\n" " " flat "${errors}")
  string(REGEX REPLACE " +" " " flat "${flat}")
  if(expected AND NOT flat MATCHES "${expected}")
    message(FATAL_ERROR "${name}: the message does not name the include:\n${errors}")
  endif()
endfunction()

layer_tree(allowed "shell/a.cpp=dialogs/b.h" "dialogs/b.h=markup/c.h" "markup/c.h=document/d.h"
           "document/d.h=platform/e.h" "platform/e.h=base/f.h" "platform/qt/g.cpp=platform/e.h" "base/f.h=<vector>")
expect_check(allowed FALSE "")

layer_tree(upward "markup/a.cpp=shell/app_state.h")
expect_check(upward TRUE "markup/a.cpp includes shell/app_state.h")

layer_tree(backend_reaching "platform/qt/w.cpp=resources/accelerators.h")
expect_check(backend_reaching TRUE "platform/qt/w.cpp includes resources/accelerators.h")

layer_tree(interface_on_backend "platform/x.h=platform/qt/y.h")
expect_check(interface_on_backend TRUE "platform/x.h includes platform/qt/y.h")

layer_tree(same_tier_cycle "markup/a.cpp=dialogs/x.h" "dialogs/b.cpp=settings/c.h" "settings/c.h=dialogs/d.h")
expect_check(same_tier_cycle TRUE "dialogs/ and settings/ include each other")

layer_tree(base_on_platform "base/a.cpp=platform/platform.h")
expect_check(base_on_platform TRUE "base/a.cpp includes platform/platform.h")
