# Writes the list of every text the game's code shows, for the start-up check that each has its
# English form. Run as
#   cmake -DROOT=<source dir> -DFOLDERS=app,kit,... -DOUTPUT=<file.cpp> -P CollectCodeTexts.cmake
# A text is the string literal (or adjacent literals) written as the first argument of
# CodeTexts::shown, CodeTexts::format or CodeTexts::marked; it is copied into the list as
# written, escapes and all, so the compiler reads it exactly as at its call.
string(REPLACE "," ";" FOLDERS "${FOLDERS}")
set(literal "\"([^\"\\\\\n]|\\\\.)*\"")
set(call "CodeTexts::(shown|format|marked)\\([ \t\r\n]*${literal}([ \t\r\n]*${literal})*")
set(texts "")
foreach(folder IN LISTS FOLDERS)
  file(GLOB sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  list(SORT sources)
  foreach(source IN LISTS sources)
    file(READ "${source}" code)
    # List separators and brackets inside a text would split or join CMake's list items.
    string(REPLACE ";" "@SEMICOLON@" code "${code}")
    string(REPLACE "[" "@OPEN@" code "${code}")
    string(REPLACE "]" "@CLOSE@" code "${code}")
    string(REGEX MATCHALL "${call}" found "${code}")
    foreach(match IN LISTS found)
      string(REGEX REPLACE "^CodeTexts::[a-z]+\\([ \t\r\n]*" "" text "${match}")
      list(APPEND texts "${text}")
    endforeach()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES texts)
set(body "")
foreach(text IN LISTS texts)
  string(REPLACE "@SEMICOLON@" ";" text "${text}")
  string(REPLACE "@OPEN@" "[" text "${text}")
  string(REPLACE "@CLOSE@" "]" text "${text}")
  string(APPEND body "    ${text},\n")
endforeach()
set(content "// Written by cmake/CollectCodeTexts.cmake from the game's sources: do not edit.
#include \"catalogue/CodeTexts.h\"

const std::vector<const char*>& CodeTexts::all()
{
    static const std::vector<const char*> texts = {
${body}    };
    return texts;
}
")
# Written only when it changed, so an edit elsewhere rebuilds nothing.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" before)
  if(before STREQUAL content)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${content}")
