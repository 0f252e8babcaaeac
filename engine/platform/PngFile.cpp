/*
 * Encodes a surface as PNG into a memory stream, then passes the finished bytes to replaceFile, so
 * a failed encoding doesn't touch the target.
 */
#include "engine/platform/PngFile.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

#include "engine/io/FileWrite.h"

namespace tw {

bool savePngFile(SDL_Surface* surface, const std::string& file, std::string& error) {
  char* bytes = nullptr;
  std::size_t size = 0;
  std::FILE* memory = open_memstream(&bytes, &size);
  if (!memory) {
    error = "no memory for the picture";
    return false;
  }
  bool encoded = false;
  // SDL_FALSE leaves MEMORY open when OUT is closed; the fclose below must be its only close.
  if (SDL_RWops* out = SDL_RWFromFP(memory, SDL_FALSE)) {
    encoded = IMG_SavePNG_RW(surface, out, 0) == 0;
    if (!encoded) error = IMG_GetError();
    SDL_RWclose(out);
  } else {
    error = SDL_GetError();
  }
  std::fclose(memory);  // sets BYTES and SIZE
  const bool ok = encoded && replaceFile(file, std::string_view(bytes, size), error);
  // The buffer of open_memstream belongs to the caller, also after a failed encoding.
  std::free(bytes);
  return ok;
}

}  // namespace tw
