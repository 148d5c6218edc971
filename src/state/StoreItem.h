#pragma once
// One entry of the store catalogue: a ball or an arena, its picture and its lock state.
#include <cstdint>
#include <string>

namespace hf {

class StoreItem {
public:
    StoreItem(std::int32_t inId, std::string inTexture, std::int32_t inLocked, std::int32_t inOpened)
        : _id(inId), _texture(std::move(inTexture)), _locked(inLocked), _opened(inOpened) {}

    std::int32_t id() const { return _id; }                  // the entry's index in its list
    const std::string& texture() const { return _texture; }  // resource path of its picture
    std::int32_t locked() const { return _locked; }          // 1 locked, 0 unlocked; any non-zero is locked
    void SetLocked(std::int32_t value) { _locked = value; }
    std::int32_t opened() const { return _opened; }  // -1 never recorded, 1 unlocked by an advert
    void SetOpened(std::int32_t value) { _opened = value; }

private:
    std::int32_t _id;
    std::string _texture;
    std::int32_t _locked;
    std::int32_t _opened;
};

}  // namespace hf
