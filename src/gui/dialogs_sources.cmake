# The dialogs and shared GUI services: hints, preferences, compatibility note, mouse position,
# export and import, help and about; the built-in files they show.
include(GNUInstallDirs)
set(QUILL_COMPATIBILITY_HELP_URL
    "file://${CMAKE_INSTALL_FULL_DATADIR}/doc/quillane/manual/index.html#compatibility"
    CACHE STRING "Page opened by the compatibility note's link")
set(QUILL_UPDATE_URL "" CACHE STRING "Page where newer versions are published; empty: this build checks none")
configure_file(${CMAKE_CURRENT_LIST_DIR}/help_links.h.in ${CMAKE_BINARY_DIR}/src/gui/help_links.h @ONLY)

list(APPEND QUILL_GUI_SOURCES
  about_box.cpp
  about_box.h
  control_hints.cpp
  control_hints.h
  dialog_placement.cpp
  dialog_placement.h
  export_dialog.cpp
  export_dialog.h
  gui_resources.cpp
  gui_resources.h
  hint_texts.cpp
  hint_texts.h
  import_dialog.cpp
  import_dialog.h
  locale_decimal.cpp
  locale_decimal.h
  manual_dialog.cpp
  manual_dialog.h
  mouse_coords_dialog.cpp
  mouse_coords_dialog.h
  preferences_dialog.cpp
  preferences_dialog.h
  resources/quillane.qrc
  stay_on_top.cpp
  stay_on_top.h
  typed_char_filter.cpp
  typed_char_filter.h
  update_notice.cpp
  update_notice.h
  xp_mode_dialog.cpp
  xp_mode_dialog.h
)
