# Read by cpack for each generator. Without dpkg-shlibdeps the Debian package would name no
# dependencies at all, and dpkg would install it on a machine that cannot run it.
if(CPACK_GENERATOR STREQUAL "DEB")
  find_program(LEDGERWICK_DPKG_SHLIBDEPS dpkg-shlibdeps)
  if(NOT LEDGERWICK_DPKG_SHLIBDEPS)
    message(FATAL_ERROR "The Debian package needs dpkg-shlibdeps: apt-get install dpkg-dev")
  endif()
endif()
