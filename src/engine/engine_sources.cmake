# The engine: runtimes, the worker loop, Action sending, and the status hot key dispatch.
list(APPEND QUILL_ENGINE_SOURCES
  builtin_sounds.cpp
  builtin_sounds.h
  engine_host.h
  profile_on_timer.cpp
  profile_on_timer.h
  send_key.cpp
  send_key.h
  send_keys.cpp
  send_keys.h
  sender.cpp
  sender.h
  sender_thread.cpp
  sender_thread.h
  senders.cpp
  senders.h
  sent_code_description.cpp
  sent_code_description.h
  shuffle_order.cpp
  shuffle_order.h
  status_hot_key_dispatcher.cpp
  status_hot_key_dispatcher.h
)
