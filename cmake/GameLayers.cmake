# The game's layers, as the graph they form. Each row names a folder and the folders it builds
# on directly; the engine is under all of them. From this one table come
#   - each folder's link line: yugemi_<folder> links the libraries of the folders it names;
#   - the include check (cmake/CheckLayers.cmake): a folder includes only its own headers, the
#     engine's and those of the folders it builds on, directly or through them; the engine
#     includes no game folder.
# A new folder adds its row here (after the rows of the folders it builds on) and its
# add_subdirectory comes from the same list.
set(YUGEMI_LAYER_ROWS
  "bridge:"
  "save:bridge"
  "catalogue:save"
  "common:catalogue"
  "tutorial:common"
  "kit:tutorial"
  "objectives:kit"
  "workplace:objectives"
  "shop:workplace"
  "lab:workplace"
  "rewards:objectives"
  "app:shop,lab,rewards"
  # The program's own folder: it builds on the whole game (yugemi_game) and links it itself.
  "platform:app"
)

# YUGEMI_GAME_LAYERS: the folders, bottom up. YUGEMI_USES_<folder>: what a folder builds on
# directly. YUGEMI_SEES_<folder>: all it may include, directly or through those.
set(YUGEMI_GAME_LAYERS "")
foreach(row IN LISTS YUGEMI_LAYER_ROWS)
  string(REPLACE ":" ";" parts "${row}")
  list(GET parts 0 folder)
  list(LENGTH parts count)
  set(uses "")
  if(count GREATER 1)
    list(GET parts 1 uses)
    string(REPLACE "," ";" uses "${uses}")
  endif()
  set(sees "")
  foreach(below IN LISTS uses)
    if(NOT YUGEMI_HAS_ROW_${below})
      message(FATAL_ERROR "cmake/GameLayers.cmake: ${folder} builds on ${below}, which has no row above it")
    endif()
    list(APPEND sees ${below} ${YUGEMI_SEES_${below}})
  endforeach()
  list(REMOVE_DUPLICATES sees)
  list(APPEND YUGEMI_GAME_LAYERS ${folder})
  set(YUGEMI_HAS_ROW_${folder} TRUE)
  set(YUGEMI_USES_${folder} ${uses})
  set(YUGEMI_SEES_${folder} ${sees})
endforeach()

# Links each folder's library to those of the folders it builds on (the engine at the bottom).
function(yugemi_link_layers)
  foreach(folder IN LISTS YUGEMI_GAME_LAYERS)
    if(NOT TARGET yugemi_${folder} OR folder STREQUAL "platform")
      continue()
    endif()
    set(libraries "")
    foreach(below IN LISTS YUGEMI_USES_${folder})
      list(APPEND libraries yugemi_${below})
    endforeach()
    if(NOT libraries)
      set(libraries yugemi_engine)
    endif()
    target_link_libraries(yugemi_${folder} PUBLIC ${libraries})
    add_dependencies(yugemi_${folder} yugemi_layer_check)
  endforeach()
endfunction()

# The check's arguments: -DLAYERS=a,b,..., -DGRAPH=ON and -DSEES_<folder>=x,y,... for every folder.
function(yugemi_layer_check_arguments out)
  string(REPLACE ";" "," layers "${YUGEMI_GAME_LAYERS}")
  set(arguments "-DLAYERS=${layers}" "-DGRAPH=ON")
  foreach(folder IN LISTS YUGEMI_GAME_LAYERS)
    string(REPLACE ";" "," sees "${YUGEMI_SEES_${folder}}")
    list(APPEND arguments "-DSEES_${folder}=${sees}")
  endforeach()
  set(${out} ${arguments} PARENT_SCOPE)
endfunction()
