# The configuration model: the configuration, its Groups and Actions.
list(APPEND QUILL_CONFIG_SOURCES
  property_makers.h
  settings_user.cpp
  settings_user.h
  settings_user_field_value.cpp
  settings_user_key_send.cpp
  settings_user_key_send.h
  settings_user_profile.cpp
  settings_user_profile.h
  settings_user_types.h
)
