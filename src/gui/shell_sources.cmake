# The main window shell: the window and its controllers, the compact view, the Find Send To
# window, and the bridges that bring the engine's calls and global hot key presses to the GUI
# thread. gui_main is the program's entry over the X11 desktop.
set(QUILL_HOME_PAGE_NAME "Quillane Web Site" CACHE STRING "Caption of the Help menu's home page item")
set(QUILL_HOME_PAGE_URL "" CACHE STRING "Home page opened from the Help menu; empty: the item is disabled")
set(QUILL_DISCORD_URL "" CACHE STRING "Chat channel invitation opened from the Help menu; empty: disabled")
set(QUILL_GUIDES_URL "" CACHE STRING "Guides page opened from the Help menu; empty: disabled")
configure_file(${CMAKE_CURRENT_LIST_DIR}/shell_links.h.in ${CMAKE_BINARY_DIR}/src/gui/shell_links.h @ONLY)

list(APPEND QUILL_GUI_SOURCES
  compact_view.cpp
  compact_view.h
  engine_host_bridge.cpp
  engine_host_bridge.h
  files_controller.cpp
  files_controller.h
  find_send_to_dialog.cpp
  find_send_to_dialog.h
  hot_key_bridge.cpp
  hot_key_bridge.h
  main_window.cpp
  main_window.h
  main_window_ui.cpp
  main_window_ui.h
  menu_commands.cpp
  menu_commands.h
  notification_text.cpp
  notification_text.h
  quillane_shell.cpp
  quillane_shell.h
  send_to_combo.cpp
  send_to_combo.h
  shell_glyphs.cpp
  shell_glyphs.h
  start_stop_controller.cpp
  start_stop_controller.h
  start_stop_hot_key_panel.cpp
  start_stop_hot_key_panel.h
)

if(QUILL_BUILD_X11)
  add_library(quill_gui_main STATIC gui_main.cpp gui_main.h screenshot_mode.cpp screenshot_mode.h)
  target_link_libraries(quill_gui_main PUBLIC quill_gui PRIVATE quill_platform_x11)
endif()
