# What `cmake --install` puts in place besides the programs: the desktop entry,
# the board's MIME type, the icon, the AppStream metainfo, the manual pages and
# the licence.

set(KELVANE_APP_ID org.kelvane.Kelvane)

# Manual pages and the changelog go in compressed, as Debian has them.
function(kelvane_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND gzip -9nc ${source} > ${output}
    DEPENDS ${source}
    VERBATIM)
endfunction()

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/man)
set(man_pages kelvane-arc.1)
if(KELVANE_BUILD_UI)
  list(APPEND man_pages kelvane.1)
endif()
set(compressed)
foreach(page IN LISTS man_pages)
  kelvane_gzip(${PROJECT_SOURCE_DIR}/docs/man/${page} ${PROJECT_BINARY_DIR}/man/${page}.gz)
  list(APPEND compressed ${PROJECT_BINARY_DIR}/man/${page}.gz)
  install(FILES ${PROJECT_BINARY_DIR}/man/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
kelvane_gzip(${PROJECT_SOURCE_DIR}/docs/changelog ${PROJECT_BINARY_DIR}/man/changelog.gz)
add_custom_target(kelvane_compressed_docs ALL DEPENDS ${compressed} ${PROJECT_BINARY_DIR}/man/changelog.gz)

install(FILES ${PROJECT_BINARY_DIR}/man/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

if(KELVANE_BUILD_UI)
  install(FILES res/${KELVANE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  # shared-mime-info reads the packages folder; Debian's trigger rebuilds its
  # database when the package is installed.
  install(FILES res/${KELVANE_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
          RENAME ${KELVANE_APP_ID}.xml)
  install(FILES res/${KELVANE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(DIRECTORY res/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()
