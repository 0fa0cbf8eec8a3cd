# The portable folder for Windows, with the layout of the Linux install:
# bin/ holds the programs with every DLL they load and Qt's plugins in
# folders beside them (there is no windeployqt here, so they are listed),
# share/mirute/ the beep and the IPA fonts the program loads itself.
set(MIRUTE_WINDOWS_QT "" CACHE PATH "Qt for Windows (its bin/ and plugins/)")

set(qt_dlls Core Gui Widgets Svg PrintSupport Charts Network WebSockets HttpServer)
list(TRANSFORM qt_dlls PREPEND ${MIRUTE_WINDOWS_QT}/bin/Qt6)
list(TRANSFORM qt_dlls APPEND .dll)
install(FILES ${qt_dlls} DESTINATION ${CMAKE_INSTALL_BINDIR})

# Qt loads these from folders named by kind beside the program: the
# Windows platform (offscreen for checks without a screen), the style of
# the toolkit's own dialogs, SVG and icon pictures.
foreach(plugin platforms/qwindows platforms/qoffscreen styles/qwindowsvistastyle
               imageformats/qsvg imageformats/qico iconengines/qsvgicon)
  get_filename_component(kind ${plugin} DIRECTORY)
  install(FILES ${MIRUTE_WINDOWS_QT}/plugins/${plugin}.dll DESTINATION ${CMAKE_INSTALL_BINDIR}/${kind})
endforeach()

# Qt's own Japanese words for the dialogs it draws itself (message boxes'
# buttons, the menus of text boxes), which the summary window loads as on
# Linux: with its DLLs beside the program, Qt looks in translations/ there.
install(FILES ${MIRUTE_WINDOWS_QT}/translations/qtbase_ja.qm DESTINATION ${CMAKE_INSTALL_BINDIR}/translations)

# The compiler's own runtime, where the compiler says it is.
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}")
    find_file(found ${runtime} PATHS /usr/x86_64-w64-mingw32/lib NO_DEFAULT_PATH NO_CACHE)
  endif()
  if(NOT EXISTS "${found}")
    message(FATAL_ERROR "The mingw runtime ${runtime} is not found")
  endif()
  install(FILES ${found} DESTINATION ${CMAKE_INSTALL_BINDIR})
  unset(found)
endforeach()

# The IPA fonts the windows ask for, with their licence: Windows has none
# of them, and another Japanese font would sit the texts differently.
set(ipa_fonts
  /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf
  /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf
  /usr/share/fonts/opentype/ipafont-mincho/ipam.ttf
  /usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf)
install(FILES ${ipa_fonts} DESTINATION ${CMAKE_INSTALL_DATADIR}/mirute/fonts)
install(FILES /usr/share/doc/fonts-ipafont-gothic/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mirute/fonts RENAME IPA_Font_License.txt)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
