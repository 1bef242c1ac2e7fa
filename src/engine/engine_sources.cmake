list(APPEND QUILL_ENGINE_SOURCES
  builtin_sounds.cpp
  builtin_sounds.h
  engine_host.h
)
