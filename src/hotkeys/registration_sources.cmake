# Registration of global hot keys with the system.
list(APPEND QUILL_HOTKEYS_SOURCES
  hot_key_registration.cpp
  hot_key_registration.h
)
