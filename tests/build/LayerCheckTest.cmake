# Runs the layer check on two small trees: one whose folders include only downwards, which
# passes, and one with an upward include, which must fail and name the file.
set(work "${WORK}")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}/good/save" "${work}/good/shop" "${work}/bad/save" "${work}/bad/shop")
file(WRITE "${work}/good/save/Store.h" "#pragma once\n#include \"engine/core/Value.h\"\n")
file(WRITE "${work}/good/shop/Shop.cpp" "#include \"shop/Shop.h\"\n#include \"save/Store.h\"\n")
file(WRITE "${work}/bad/shop/Shop.h" "#pragma once\n")
file(WRITE "${work}/bad/save/Store.cpp" "#include \"save/Store.h\"\n  #  include \"shop/Shop.h\"\n")

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${work}/good -DLAYERS=save,shop -DSTAMP=${work}/good.stamp
                        -P ${CHECK} RESULT_VARIABLE good OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT good EQUAL 0)
  message(FATAL_ERROR "a tree that includes only downwards was refused:\n${out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${work}/bad -DLAYERS=save,shop -DSTAMP=${work}/bad.stamp
                        -P ${CHECK} RESULT_VARIABLE bad OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(bad EQUAL 0)
  message(FATAL_ERROR "an upward include from save/ to shop/ passed the check")
endif()
if(NOT out MATCHES "save/Store.cpp: includes shop/")
  message(FATAL_ERROR "the refusal does not name the file and the folder:\n${out}")
endif()
if(EXISTS "${work}/bad.stamp")
  message(FATAL_ERROR "a refused tree was stamped as checked")
endif()

# The graph form: shop and lab both build on save and not on each other; the engine includes no
# game folder.
file(MAKE_DIRECTORY "${work}/graph/save" "${work}/graph/shop" "${work}/graph/lab" "${work}/graph/engine/core")
file(WRITE "${work}/graph/save/Store.h" "#pragma once\n")
file(WRITE "${work}/graph/shop/Shop.cpp" "#include \"save/Store.h\"\n")
file(WRITE "${work}/graph/lab/Lab.cpp" "#include \"save/Store.h\"\n#include \"shop/Shop.h\"\n")
file(WRITE "${work}/graph/engine/core/Log.cpp" "#include \"engine/core/Log.h\"\n#include \"save/Store.h\"\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${work}/graph -DLAYERS=save,shop,lab -DGRAPH=ON -DSEES_save=
                        -DSEES_shop=save -DSEES_lab=save -DSTAMP=${work}/graph.stamp -P ${CHECK}
                RESULT_VARIABLE graph OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(graph EQUAL 0)
  message(FATAL_ERROR "an include between sibling folders and one from the engine passed the check")
endif()
foreach(expected "lab/Lab.cpp: includes shop/" "engine/core/Log.cpp: the engine includes the game's save/")
  if(NOT out MATCHES "${expected}")
    message(FATAL_ERROR "the refusal does not name ${expected}:\n${out}")
  endif()
endforeach()
if(out MATCHES "shop/Shop.cpp")
  message(FATAL_ERROR "an include the graph allows was refused:\n${out}")
endif()
