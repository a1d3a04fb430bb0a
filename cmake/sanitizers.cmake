# -DCORVESSA_SANITIZE=ON builds with AddressSanitizer and UndefinedBehaviorSanitizer.
option(CORVESSA_SANITIZE "Build with ASan and UBSan" OFF)
if(CORVESSA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
