#pragma once
// The pictures of the store pages: the padlock over a locked item, the video marker of the get
// button, and the three faces of the action button (one atlas).
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"

#include <memory>

namespace hf::content {

inline constexpr const char* kStoreLockPath = "Assets/Store/Lock";
inline constexpr const char* kStoreVideoPath = "Assets/Store/Video";
inline constexpr const char* kStoreFacesPath = "Assets/Store/ButtonFaces";  // a SpriteAtlas
// The cells of the button atlas.
inline constexpr const char* kFaceGet = "face_get";
inline constexpr const char* kFaceSelect = "face_select";
inline constexpr const char* kFaceSelected = "face_selected";

void RegisterStoreArt();

}  // namespace hf::content
