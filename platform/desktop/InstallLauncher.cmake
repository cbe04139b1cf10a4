# Run by `cmake --install`: writes the launcher entry for the prefix being installed to (which
# --prefix may change after the build was configured) and installs it. Expects TEMPLATE,
# OUTPUT, YUGEMI_APP_ID, BINDIR and DATADIR.
set(program "${CMAKE_INSTALL_PREFIX}/${BINDIR}/yugemi")
if(IS_ABSOLUTE "${BINDIR}")
  set(program "${BINDIR}/yugemi")
endif()
# The launcher entry's quoting: a path with a space is quoted whole.
if(program MATCHES " ")
  set(YUGEMI_INSTALLED_PROGRAM "\"${program}\"")
else()
  set(YUGEMI_INSTALLED_PROGRAM "${program}")
endif()
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${DATADIR}/applications" TYPE FILE FILES "${OUTPUT}")
