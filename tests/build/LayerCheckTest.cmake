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
