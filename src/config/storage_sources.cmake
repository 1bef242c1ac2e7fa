# Storage: the component stream, the encrypted file format, the application settings and the
# configuration's file and text forms.
set(QUILL_CONFIG_PASSPHRASE "9b27f1d5-8c60-4e2a-b7d9-31fa06ce5a82" CACHE STRING
    "Pass phrase of the configuration files' key")
set(QUILL_SETTINGS_PASSPHRASE "7e91bc04-2d6f-4a8b-9c13-f5e2a70d4b66" CACHE STRING
    "Pass phrase of the application settings file's key")
configure_file(${CMAKE_CURRENT_LIST_DIR}/passphrases.h.in ${CMAKE_BINARY_DIR}/src/config/passphrases.h @ONLY)

list(APPEND QUILL_CONFIG_SOURCES
  atomic_file.cpp
  atomic_file.h
  bool_text.cpp
  bool_text.h
  byte_stream.cpp
  byte_stream.h
  cipher_framing.cpp
  cipher_framing.h
  colour_names.cpp
  colour_names.h
  component_stream.cpp
  component_stream.h
  configuration_file.cpp
  configuration_file.h
  export_real_text.cpp
  export_real_text.h
  export_text.cpp
  export_text.h
  extended_real.cpp
  extended_real.h
  group_line.h
  group_line_reader.cpp
  group_line_writer.cpp
  message_format.cpp
  message_format.h
  passphrase_digest.cpp
  passphrase_digest.h
  pi_fraction_bytes.cpp
  pi_fraction_bytes.h
  recent_files.cpp
  recent_files.h
  settings_io_quillane.cpp
  settings_io_quillane.h
  shared_settings_io.cpp
  shared_settings_io.h
  stored_classes.cpp
  stored_classes.h
  streamed_object.h
)
