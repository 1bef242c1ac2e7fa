list(APPEND QUILL_ENGINE_SOURCES
  send_to_lookup.cpp
  send_to_lookup.h
  send_to_picking.cpp
  send_to_picking.h
)
